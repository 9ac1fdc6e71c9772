/*
 * Searches the contacts by name, address or keyword and lets the user pick one from a grid. The
 * picked id is left in App().Handover.CurrentContactID, which the constructor sets to 0, so a
 * dialog closed without a pick leaves 0 there. m_mode follows the search choice, 0 for name, 1 for
 * address and 2 for keyword, and steers both the entry shown and the criterion that is built. A
 * text given to the constructor is searched for when the dialog is first shown.
 */
#include "contacts/frmGetContact.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/PickerSearchBar.h"
#include "contacts/ContactPickerUi.h"
#include "contacts/ContactSearch.h"
#include "contacts/Keywords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

void stampActivityGetContact() { App().LastActivityTime = Clock::now(); }

// Widths are in twips. The last two columns have none and stay out of sight; column 6 carries the
// contact's id, which grdSearch_Pick reads.
const std::pair<const char*, int> kColumns[] = {{"Primary Name", 3000}, {"Contact Data", 1980}, {"Address", 1980},
                                                {"City", 1380},         {"Keyword Set", 2610},  {"", 245},
                                                {"0", 0},               {"0", 0}};

} // namespace

frmGetContact::frmGetContact(QWidget* parent, const QString& searchText) : QDialog(parent), m_searchText(searchText) {
    setObjectName("frmGetContact");
    setWindowTitle("Select Contact to Display");
    resize(920, 480);

    m_searchBar = new PickerSearchBar(this, {"fraSelectBy", {"Primary Name", "Address", "Keyword"}, "Enter Primary Name:",
                                             "cmdGetData", "&Close", PickerSearchBar::ClosePlace::AfterSearch});
    optAccess = m_searchBar->optAccess;
    for (int i = 0; i < 3; ++i)
        connect(optAccess[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAccess_Click(i); });
    lblSelect0 = m_searchBar->lblSelect;
    txtSelect0 = m_searchBar->txtSelect;
    cboSelect0 = m_searchBar->cboSelect;
    cmdGetData = m_searchBar->cmdSearch;
    cmdClose = m_searchBar->cmdClose;
    lblContactID = new QLabel("0", this);
    lblContactID->setObjectName("lblContactID");
    lblContactID->hide();
    grdSearch = new FlexGrid(this);
    grdSearch->setObjectName("grdSearch");
    grdSearch->installEventFilter(this);
    // A key press goes to the widget that has the focus, which may be one inside the grid, so the
    // children are watched as well.
    for (QWidget* child : grdSearch->findChildren<QWidget*>()) child->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_searchBar);
    layout->addWidget(grdSearch, 1);

    connect(cmdGetData, &QPushButton::clicked, this, &frmGetContact::cmdGetData_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGetContact::cmdClose_Click);
    connect(grdSearch, &FlexGrid::doubleClicked, this, &frmGetContact::grdSearch_Pick);

    // Load: at the top left, searching by name, nothing picked yet.
    move(0, 0);
    App().Handover.CurrentContactID = 0;
    FormatGrid();
}

void frmGetContact::FormatGrid() {
    grdSearch->setRows(1);
    grdSearch->setCols(8);
    int total = 0;
    for (const auto& [heading, width] : kColumns) total += width;
    for (int c = 0; c < 8; ++c) {
        grdSearch->setTextMatrix(0, c, kColumns[c].first);
        grdSearch->setColWidth(c, kColumns[c].second);
        grdSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        // Each column's part of the total is kept for fitColumns(). The widths add up to 11195, so
        // the name's 3000 is a share of about 0.268.
        m_shares[size_t(c)] = double(kColumns[c].second) / total;
    }
    if (GetOption(opt::CrossStreets)) grdSearch->setTextMatrix(0, 3, "Cross Streets");
}

void frmGetContact::fitColumns() {
    // The grid's width is turned into twips, less 600 that are held back from the columns. If
    // 10000 remain, the name column gets 2680.
    const int width = grdSearch->width() * FlexGrid::TwipsPerPixel - 2 * 15 * 20;
    if (width <= 0) return;
    for (int c = 0; c < 8; ++c) {
        const int twips = int(std::lround(width * m_shares[size_t(c)]));
        // Columns without a share are skipped and keep the zero width that FormatGrid gave them.
        if (twips > 0) grdSearch->setColWidth(c, twips);
    }
}

void frmGetContact::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitColumns();
}

void frmGetContact::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmGetContact::Form_Activate() {
    // A dialog can be shown more than once, and only the first time may start the search; a later
    // one would overwrite what the user has since typed and found.
    if (m_activated) return;
    m_activated = true;
    if (m_searchText.trimmed().isEmpty()) return;
    txtSelect0->setText(m_searchText);
    cmdGetData_Click();
}

// Switches the prompt and the kind of entry. The keyword list is read from GetAllKeywords() on
// each change to that choice, with the id stored beside each keyword.
void frmGetContact::optAccess_Click(int index) {
    if (index < 0 || index > 2) return;
    m_mode = index;
    optAccess[size_t(index)]->setChecked(true);
    static const char* const prompts[] = {"Enter Primary Name:", "Enter Address Data:", "Select Keyword:"};
    m_searchBar->clearEntry(QString::fromLatin1(prompts[index]));
    if (index < 2) {
        m_searchBar->showText();
        return;
    }
    for (const KeywordItem& item : GetAllKeywords()) cboSelect0->addItem(item.keyword, item.id);
    m_searchBar->showChoices();
}

void frmGetContact::cmdGetData_Click() {
    lblContactID->setText("0");
    const UserState& user = App().User;
    // An authorized user and the one named "Guest Viewer" may search without holding the right.
    if (!user.IsAuthorized && user.CurrentConcierge != "Guest Viewer" && !CheckSecurity(right::contacts::SearchForContacts, App().User)) {
        Ui().msgBox(RightRefusal(right::contacts::SearchForContacts));
        return;
    }
    const std::optional<QString> keyword = m_searchBar->chosen();
    QString cleaned;
    const auto criterion = BuildWhereGetContact(m_mode, txtSelect0->text(), keyword, &cleaned);
    // No criterion means that the entry gives nothing to search for; the focus goes back to the
    // list or the text box, whichever the mode uses.
    if (!criterion) {
        (m_mode == 2 ? static_cast<QWidget*>(cboSelect0) : txtSelect0)->setFocus();
        stampActivityGetContact();
        return;
    }
    if (m_mode < 2) txtSelect0->setText(cleaned);
    const std::vector<PickerRow> rows = GetTheContactsB(*criterion, App().Options.CurrentLanguageID, App().User);
    ShowPickerRows(*grdSearch, rows, 6);
    if (!rows.empty()) {
        // Row 1 is the first contact below the heading. The selection runs over all eight columns,
        // and with the focus in the grid Enter picks this row at once.
        grdSearch->setRow(1);
        grdSearch->setCol(0);
        grdSearch->setRowSel(1);
        grdSearch->setColSel(7);
        grdSearch->setHighLight(true);
        grdSearch->setFocus();
    }
    stampActivityGetContact();
}

void frmGetContact::grdSearch_Pick() {
    // Keeps a second call from picking again while the first is still at work.
    if (m_picking) return;
    m_picking = true;
    const int r = grdSearch->row();
    // The heading row cannot be picked; the dialog then stays open with the handover unchanged.
    if (r > 0 && grdSearch->rows() > 1) {
        App().Handover.CurrentContactID = grdSearch->textMatrix(r, 6).toInt();
        accept();
    }
    m_picking = false;
}

void frmGetContact::cmdClose_Click() {
    stampActivityGetContact();
    reject();
}

bool frmGetContact::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Control) {
            grdSearch_Pick();
            // The key is consumed even when no row could be picked; passed on, Enter could also
            // press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmGetContact.cpp"
