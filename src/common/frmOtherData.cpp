/*
 * Edits one lookup list, chosen by its type name, through a dialog with a list, a value box and
 * Add, Change and Delete. Picking an entry copies its stored text and ID into two hidden labels,
 * and Change and Delete work from those labels, not from the list's current row. Each successful
 * edit sets m_changed, empties the boxes and refills the list. Close passes m_changed on through
 * the shared request, from which EditLookupList learns whether to refill the opener's combo box.
 */
#include "common/frmOtherData.h"

#include "common/ColumnLimits.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/frmAbout.h"
#include "common/modCommonKeys.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/TextRules.h"
#include "app/modDatabaseOther.h"
#include "platform/Clock.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QStyle>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmOtherData");
const QString kExists = QStringLiteral("The Value already exists in the list of available values.");
const QString kTable = QStringLiteral("Other");

void stampActivity() { App().LastActivityTime = Clock::now(); }

} // namespace

// The first text is the window caption, the second the title over the list. The key must match
// exactly, capitals included; an unknown type gives two empty texts.
std::pair<QString, QString> frmOtherData::captionsFor(const QString& listType) {
    static const QHash<QString, std::pair<QString, QString>> captions = {
        {"Area", {"Maintain Contact Areas", "Contact Areas"}},
        {"Category", {"Maintain Rental Categories", "Rental Categories"}},
        {"CCType", {"Maintain Credit Card Types", "Credit Card Types"}},
        {"Contacted", {"Maintain Last Contact Type", "Last Contact Type"}},
        {"Diary", {"Maintain Diary Groups", "Diary Groups"}},
        {"Disposal", {"Maintain Lost/Found Dispositions", "Lost/Found Dispositions"}},
        {"GroupMgr", {"Maintain Group Managers", "Group Managers"}},
        {"KeyGroup", {"Maintain Key Groups", "Key Groups"}},
        {"Language", {"Maintain Language Skills", "Language Skills"}},
        {"LFCategory", {"Maintain Lost/Found Categories", "Lost/Found Categories"}},
        {"LFLocation", {"Maintain Lost/Found Locations", "Lost/Found Locations"}},
        {"LFReturns", {"Maintain Lost/Found Return Types", "Lost/Found Return Types"}},
        {"LFStorage", {"Maintain Lost/Found Storage Places", "Lost/Found Storage Places"}},
        {"Notified", {"Maintain Notification Methods", "Notification Methods"}},
        {"ProType", {"Maintain Profile Types", "Profile Types"}},
        {"Result", {"Maintain Contact Results", "Contact Results"}},
        {"ResType", {"Maintain Reservation Types", "Reservation Types"}},
        {"SalesMgr", {"Maintain Sales Managers", "Sales Managers"}},
        {"Salutation", {"Maintain Salutations", "Salutations"}},
        {"TaskType", {"Maintain Task Categories", "Task Categories"}},
        {"TService", {"Maintain Timed Services", "Timed Services Categories"}},
        {"TSVenue", {"Maintain Timed Services", "Timed Services Locations"}},
        {"Venue", {"Maintain Meeting Rooms", "Meeting Rooms"}},
        {"Where", {"Maintain Scheduling Locations", "Scheduling Locations"}},
    };
    return captions.value(listType);
}

frmOtherData::frmOtherData(std::shared_ptr<OtherDataRequest> request, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)) {
    setObjectName(kForm);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);

    lstOtherValue = new QListWidget(this);
    lstOtherValue->setObjectName("lstOtherValue");

    txtOtherValue = new QLineEdit(this);
    txtOtherValue->setObjectName("txtOtherValue");
    // An entry is stored once more wherever a window chooses it: it takes no more than the
    // narrowest of those columns holds.
    const auto [valueTable, valueColumn] = NarrowestColumnOf(m_request ? m_request->list : QString());
    LimitToColumn(txtOtherValue, valueTable, valueColumn);

    lblOtherValue1 = new QLabel(QStringLiteral("Abbreviation:"), this);
    lblOtherValue1->setObjectName("lblOtherValue1");
    txtOtherValue1 = new QLineEdit(this);
    txtOtherValue1->setObjectName("txtOtherValue1");
    LimitToColumn(txtOtherValue1, kTable, QStringLiteral("OtherValue1"));
    // Room for a short code; the value box keeps the rest of the line.
    txtOtherValue1->setFixedWidth(txtOtherValue1->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")));

    // The two hidden labels hold the picked entry: its text as stored, and its ID. The ID "0"
    // means that nothing is picked, which cmdDelete_Click tests for.
    lblOtherValue = new QLabel(this);
    lblOtherValue->setObjectName("lblOtherValue");
    lblOtherValue->hide();
    lblOtherID = new QLabel(QStringLiteral("0"), this);
    lblOtherID->setObjectName("lblOtherID");
    lblOtherID->hide();

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // A dialog lets auto-default buttons take over Enter as the focus moves. With that off,
        // setDefaultButton alone decides which button Enter presses.
        b->setAutoDefault(false);
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("Add"));
    cmdChange = button("cmdChange", QStringLiteral("Change"));
    cmdDelete = button("cmdDelete", QStringLiteral("Delete"));
    cmdClose = button("cmdClose", QStringLiteral("Close"));
    // Both need a picked entry, so they stay off until lstOtherValue_Click turns them on.
    cmdChange->setEnabled(false);
    cmdDelete->setEnabled(false);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    OpenAboutOnClick(Image1);

    // The list with its title above and the value line below; the buttons to the right,
    // Add level with the top of the list and Close level with the value line.
    auto* valueLine = new QHBoxLayout;
    valueLine->addWidget(txtOtherValue, 1);
    valueLine->addWidget(lblOtherValue1);
    valueLine->addWidget(txtOtherValue1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdChange);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(Image1);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTitle, 0, 0);
    layout->addWidget(lstOtherValue, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addLayout(valueLine, 2, 0);
    layout->addWidget(cmdClose, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    resize(460, 290);

    // Filling the list moves its current row too; m_filling keeps such moves from being taken for
    // a choice of the user.
    connect(lstOtherValue, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling) lstOtherValue_Click();
    });
    // A click on the row that is already current changes no row, yet should bring the stored text
    // back over whatever was typed, so clicks are handled as well.
    connect(lstOtherValue, &QListWidget::itemClicked, this, [this] { lstOtherValue_Click(); });
    connect(txtOtherValue, &QLineEdit::textChanged, this, [this] { txtOtherValue_Change(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    Form_Load();
}

// Sets the window up for the requested list type. Without a request the type is an empty text.
void frmOtherData::Form_Load() {
    m_listType = m_request ? m_request->list : QString();
    const QString& listType = m_listType;
    const auto [caption, title] = captionsFor(listType);
    setWindowTitle(caption);
    lblTitle->setText(title);

    // Profile types carry an abbreviation: its label and box join the value line.
    m_abbreviations = listType == "ProType";
    // The flag decides more than what is visible: it also selects the abbreviation forms of the
    // add, change and column checks.
    lblOtherValue1->setVisible(m_abbreviations);
    txtOtherValue1->setVisible(m_abbreviations);

    m_changed = false;
    fillList();
    stampActivity();
}

void frmOtherData::fillList() {
    m_filling = true;
    GetOtherData(m_listType, lstOtherValue, false, false, true);
    // No row is current after a fill, so the next pick is a real change and the boxes do not show
    // an entry nobody chose.
    lstOtherValue->setCurrentRow(-1);
    m_filling = false;
}

void frmOtherData::setDefaultButton(QPushButton* button) {
    // The loop also takes the default away from the other three, so one button at most has it.
    for (QPushButton* b : {cmdAdd, cmdChange, cmdDelete, cmdClose}) b->setDefault(b == button);
}

void frmOtherData::showMessage(const QString& text) { Ui().msgBox(text, vb::vbOKOnly); }

// Makes the current entry the one to change or delete: its text goes into the box for editing and,
// with its ID, into the hidden labels, which keep the original while the user types.
void frmOtherData::lstOtherValue_Click() {
    QListWidgetItem* item = lstOtherValue->currentItem();
    // There is no current item when the row is -1, and the earlier state then stays.
    if (!item) return;
    // The value and abbreviation as stored, never split from the shown text.
    const QString value = item->data(kOtherValueRole).toString();
    if (m_abbreviations) txtOtherValue1->setText(item->data(kOtherAbbreviationRole).toString());
    txtOtherValue->setText(value);
    lblOtherValue->setText(value);
    lblOtherID->setText(QString::number(item->data(Qt::UserRole).toInt()));
    cmdChange->setEnabled(true);
    cmdDelete->setEnabled(true);
    // Setting the text above may already have run this, but with Change still disabled it would
    // have chosen Add. Run again after the buttons are enabled, it makes Change the default.
    txtOtherValue_Change();
}

// While an entry is picked, Enter changes it; otherwise Enter adds the typed text as a new one.
void frmOtherData::txtOtherValue_Change() { setDefaultButton(cmdChange->isEnabled() ? cmdChange : cmdAdd); }

// Adds the typed text as a new entry after three checks: not blank, not in the list yet, and not
// too long for its columns. Each refusal leaves the boxes as they are, so the user can correct the
// text.
void frmOtherData::cmdAdd_Click() {
    const QString value = txtOtherValue->text();
    if (value.trimmed().isEmpty()) {
        showMessage(QStringLiteral("Cannot Add a Blank Value."));
        txtOtherValue->setFocus();
        return;
    }
    // The check ignores blanks around the value, so " Spa" cannot add a second "Spa".
    if (GetTheOtherID(m_listType, value) != 0 || GetTheOtherID(m_listType, value.trimmed()) != 0) {
        showMessage(kExists);
        txtOtherValue->setFocus();
        return;
    }
    // An entry with an abbreviation is stored without outer blanks; other types pass the text on
    // as typed.
    const QString stored = m_abbreviations ? value.trimmed() : value;
    if (!fitsColumns(stored)) return;
    // A failed add keeps what was typed (its box was shown).
    if (!(m_abbreviations ? InsertOtherDataAll(m_listType, stored, txtOtherValue1->text().trimmed())
                          : InsertOtherData(m_listType, stored)))
        return;
    ReloadList();
    stampActivity();
}

// Does one of two things, depending on whether the new text is already in the list. If it is not,
// the picked entry is renamed, together with its uses. If it is, the only change allowed is a new
// abbreviation for that same entry; anything else is refused as a duplicate.
void frmOtherData::cmdChange_Click() {
    try {
        const QString value = txtOtherValue->text();
        if (value.trimmed().isEmpty()) {
            showMessage(QStringLiteral("Cannot Change to a Blank Value."));
            txtOtherValue->setFocus();
            return;
        }
        // Taken from the hidden label, so it is the entry whose text was loaded into the box.
        const qint32 pickedId = lblOtherID->text().toInt();
        // The text as typed, then the cleaned form a rename would store: a rename never
        // makes a second entry of the same text.
        QString name = value.trimmed();
        qint32 id = GetTheOtherID(m_listType, value);
        // An ID of 0 means not found. "Bed & Breakfast" may be new as typed while its cleaned form
        // "Bed and Breakfast" is already there; the second lookup finds that one, and name then
        // holds the form that matched.
        if (id == 0) {
            name = CleanStoredText(value);
            id = GetTheOtherID(m_listType, name);
        }
        if (id == 0) {
            // A rename stores the cleaned text ("&" as "and"), which may be longer than typed.
            if (!fitsColumns(CleanStoredText(value))) return;
            // A failed rename (an entry deleted meanwhile, its box shown) keeps what was typed.
            if (!UpdateOtherDataAndUses(m_listType, pickedId, lblOtherValue->text(), value)) return;
        } else {
            // Only the picked entry's own abbreviation can be changed this way.
            if (!m_abbreviations || id != pickedId) {
                showMessage(kExists);
                txtOtherValue->setFocus();
                return;
            }
            const QString abbreviation = txtOtherValue1->text().trimmed();
            // The text is the picked entry's own and the abbreviation is the stored one, so there
            // is nothing to change. With "CO" stored, typing "CO" again is refused and "CORP" goes
            // on to the update.
            if (abbreviation == GetProfileTypeAbbreviation(name)) {
                showMessage(kExists);
                txtOtherValue->setFocus();
                return;
            }
            // The length check comes first, and the update is not tried when it fails.
            if (!fitsColumns(name) || !UpdateOtherDataAll(pickedId, name, abbreviation)) return;
        }
        ReloadList();
        stampActivity();
    } catch (const std::exception& e) {
        // An exception from any step above ends in an error box. ReloadList has then not emptied
        // the boxes, unless it was the step that failed.
        ShowFormError("cmdChange_Click", kForm, asProcError(e));
    }
}

void frmOtherData::cmdDelete_Click() {
    // The button is disabled while nothing is picked; this test covers a direct call of the
    // method.
    if (lblOtherID->text() == "0") {
        showMessage(QStringLiteral("Pleae select the value to be deleted.  Thank you"));
        return;
    }
    // The entry that would be deleted is counted, whatever the value box holds by now.
    const qint32 uses = CountOtherData(m_listType, lblOtherValue->text());
    // An entry in use is never deleted; the message gives the count, with its own wording for
    // exactly one.
    if (uses > 0) {
        const QString used = uses == 1 ? QStringLiteral("This value is being used in 1 entry.")
                                       : QStringLiteral("This value is being used in %1 entries.").arg(uses);
        showMessage(used + "\nWe cannot delete it.  Thank you");
        txtOtherValue->setFocus();
        return;
    }
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Value.\nPress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    DeleteOtherData(lblOtherID->text().toInt());
    // Marked as changed so that Close tells the opener to refill its box.
    m_changed = true;
    txtOtherValue->clear();
    txtOtherValue1->clear();
    cmdChange->setEnabled(false);
    cmdDelete->setEnabled(false);
    // Must come after the boxes are emptied: clearing the text runs txtOtherValue_Change, which
    // picks another default button.
    setDefaultButton(cmdClose);
    // The deleted ID is forgotten, so a further Delete finds nothing picked.
    lblOtherID->setText(QStringLiteral("0"));
    fillList();
}

// Gathers every column the value would go into, the list's own and those of the tables that store
// its entries, and has them checked in one call. The text to be stored is passed in because it can
// be longer than the typed one: "&" takes one character, "and" takes three.
bool frmOtherData::fitsColumns(const QString& storedValue) {
    std::vector<TextToStore> texts{{txtOtherValue, lblTitle->text(), kTable, QStringLiteral("OtherValue"), storedValue}};
    for (const auto& [table, column] : ColumnsStoringEntriesOf(m_listType))
        texts.push_back({txtOtherValue, lblTitle->text(), table, column, storedValue});
    // The abbreviation has its own box and column, and is checked trimmed, as it is stored.
    if (m_abbreviations)
        texts.push_back({txtOtherValue1, lblOtherValue1->text(), kTable, QStringLiteral("OtherValue1"),
                         txtOtherValue1->text().trimmed()});
    return TextsFitColumns(texts);
}

// Follows a successful add or change: notes the change, forgets the picked entry and shows the
// list as it now stands, with the cursor ready for the next value.
void frmOtherData::ReloadList() {
    m_changed = true;
    txtOtherValue->clear();
    txtOtherValue1->clear();
    lblOtherValue->clear();
    txtOtherValue->setFocus();
    cmdChange->setEnabled(false);
    cmdDelete->setEnabled(false);
    // Set after the clearing above, whose text signal would otherwise have the last word on the
    // default button.
    setDefaultButton(cmdClose);
    lblOtherID->setText(QStringLiteral("0"));
    fillList();
}

void frmOtherData::cmdClose_Click() {
    // The request is shared with the opener, so the result can still be read once this window is
    // gone.
    if (m_changed && m_request) m_request->changed = true;
    stampActivity();
    accept();
}

// Opens the editor for one list and returns true when the request comes back marked as changed.
// The box is optional; without one the caller only gets the result.
bool EditLookupList(const QString& listType, QComboBox* box, QWidget* parent) {
    const auto request = std::make_shared<OtherDataRequest>(OtherDataRequest{listType});
    {
        frmOtherData editor(request, parent);
        // The inner block ends the editor window before the box is refilled, while the shared
        // request lives on for the test below.
        Ui().showModal(&editor);
    }
    if (!request->changed) return false;
    if (box) GetOtherData(listType, box, false, false, false);
    return true;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmOtherData.cpp"
