/*
 * Maintains the list of contact types in a dialog: a click in the grid copies a type into the
 * boxes, and one button either adds or saves. The hidden lblTypeId decides which, "0" standing for
 * a new type and another number for the type being edited. ChosenKind holds the one-letter kind
 * and ChangesPending tells whether there is anything to ask about, so both have to move together
 * with the boxes. Saving, deleting and resequencing end in refresh(), which refills the grid,
 * while clearing and closing first pass through askAndSave().
 */
#include "contacts/frmContactType.h"

#include "app/AppState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactItems.h"
#include "contacts/Keywords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

namespace {

// The kind each choice stores (its caption is for the eye only): telephone, e-mail, internet,
// other.
const char* const kKindCodes[] = {"T", "E", "I", "O"};

void stampContactType() { App().LastActivityTime = Clock::now(); }

// The typed sequence as a whole number ("," a thousands separator, a half to the even
// neighbour); nothing when it is not a number of that range.
std::optional<qint32> sequenceNumber(const QString& text) {
    QString t = text.trimmed();
    // Commas are dropped wherever they stand, so "1,250" gives 1250. By the rounding below, "2.5"
    // gives 2 and "3.5" gives 4.
    t.remove(',');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    // Tested after rounding and before the cast, because casting a double outside the range of the
    // integer is undefined. For example, 2147483647.4 rounds down and passes, while 2147483647.5
    // rounds up and is refused.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return qint32(r);
}

} // namespace

frmContactType::frmContactType(QWidget* parent) : QDialog(parent) {
    setObjectName("frmContactType");
    setWindowTitle("Maintain Contact Types");
    resize(560, 400);
    grdTypes = new FlexGrid(this);
    grdTypes->setObjectName("grdTypes");
    grdTypes->setCols(5);
    grdTypes->setRows(1);
    grdTypes->setFixedRows(1);
    // Columns 3 and 4 have no width: they carry the type's id and its kind for grdTypes_Click
    // without showing them. Column 2 is never filled.
    const std::pair<const char*, int> cols[] = {{"Order", 750}, {"Contact Type", 2550}, {"", 195}, {"0", 0}, {"Type of Type", 0}};
    for (int c = 0; c < 5; ++c) {
        grdTypes->setTextMatrix(0, c, cols[c].first);
        grdTypes->setColWidth(c, cols[c].second);
        grdTypes->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    txtType = new QLineEdit(this);
    txtType->setObjectName("txtType");
    LimitToColumn(txtType, QStringLiteral("ContactType"), QStringLiteral("ContactType"));
    txtSequence = new QLineEdit(this);
    txtSequence->setObjectName("txtSequence");
    lblTypeId = new QLabel("0", this);
    lblTypeId->setObjectName("lblTypeId");
    lblTypeId->hide();
    auto* fra = new QGroupBox("Type of Contact Type", this);
    auto* fraLayout = new QVBoxLayout(fra);
    // The captions must keep the order of kKindCodes, since a button's index picks its code: 0 is
    // "T", 1 is "E", 2 is "I" and 3 is "O".
    const char* kinds[] = {"Telephone Number", "E-Mail Address", "Internet Address", "Other Contact Type"};
    for (int i = 0; i < 4; ++i) {
        optTypeType[i] = new QRadioButton(kinds[i], fra);
        optTypeType[i]->setObjectName(QString("optTypeType(%1)").arg(i));
        fraLayout->addWidget(optTypeType[i]);
        connect(optTypeType[i], &QRadioButton::clicked, this, [this, i] { optTypeType_Click(i); });
    }
    // Agrees with ChosenKind, which starts as "T". Checking a button from code does not emit
    // clicked, so this does not count as a change.
    optTypeType[0]->setChecked(true);
    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    cmdSave = button("&Add", "cmdSave");
    cmdDelete = button("&Delete", "cmdDelete");
    cmdClear = button("C&lear", "cmdClear");
    cmdResequence = button("Resequence the List", "cmdResequence");
    cmdExit = button("&Close", "cmdExit");

    auto* form = new QFormLayout;
    form->addRow("Type Description:", txtType);
    form->addRow("Display Sequence Number:", txtSequence);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(fra);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Click to Select:", this));
    left->addWidget(grdTypes);
    left->addWidget(cmdResequence);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClear, cmdExit}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(grdTypes, &FlexGrid::clicked, this, &frmContactType::grdTypes_Click);
    // textEdited reports the user's typing only. Filling the boxes with setText, as grdTypes_Click
    // does, therefore leaves ChangesPending alone.
    for (QLineEdit* box : {txtType, txtSequence})
        connect(box, &QLineEdit::textEdited, this, [this] {
            cmdSave->setDefault(true);
            ChangesPending = true;
        });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmContactType::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdResequence, &QPushButton::clicked, this, &frmContactType::cmdResequence_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmContactType::cmdExit_Click);
    cmdDelete->setEnabled(false);
    fillGrid();
}

void frmContactType::fillGrid() {
    grdTypes->setRows(1);
    for (const ContactTypeRow& t : GetContactTypes()) {
        const int r = grdTypes->rows();
        grdTypes->setRows(r + 1);
        grdTypes->setTextMatrix(r, 0, QString::number(t.sequence));
        grdTypes->setTextMatrix(r, 1, t.description);
        grdTypes->setTextMatrix(r, 3, QString::number(t.typeId));
        grdTypes->setTextMatrix(r, 4, t.kind);
    }
    // Row 0 is the heading, so no type is selected after a refill; grdTypes_Click ignores that
    // row.
    grdTypes->setRow(0);
}

// Brings the clicked type into the boxes. Putting its id into lblTypeId is what turns the next
// save from an insert into an update, and the button's caption changes with it.
void frmContactType::grdTypes_Click() {
    const int r = grdTypes->row();
    if (grdTypes->rows() < 2 || r < 1) return;
    cmdSave->setEnabled(true);
    cmdDelete->setEnabled(!IsInVLTypes(grdTypes->textMatrix(r, 1)));
    lblTypeId->setText(grdTypes->textMatrix(r, 3));
    txtSequence->setText(grdTypes->textMatrix(r, 0));
    txtType->setText(grdTypes->textMatrix(r, 1));
    for (int i = 0; i < 4; ++i)
        if (kKindCodes[i] == grdTypes->textMatrix(r, 4)) {
            optTypeType[i]->setChecked(true);
            ChosenKind = grdTypes->textMatrix(r, 4);
            break;
        }
    cmdSave->setText("&Save");
    // The boxes now match the stored row, so there is nothing to ask about until the user edits
    // something.
    ChangesPending = false;
}

void frmContactType::optTypeType_Click(int index) {
    ChosenKind = QString::fromLatin1(kKindCodes[index]);
    ChangesPending = true;
}

// Stops at the first problem, says what is wrong and puts the focus there. A blank sequence gets
// its own message before the text is tried as a number. cmdSave_Click relies on a true result
// meaning that the sequence can be read.
bool frmContactType::entryCheck() {
    if (txtType->text().trimmed().isEmpty()) {
        Ui().msgBox("Please enter a description for this Type.");
        txtType->setFocus();
        return false;
    }
    if (txtSequence->text().trimmed().isEmpty()) {
        Ui().msgBox("Please enter the sequence number to\rindicate where this Contact Type should\rappear in the list of "
                    "available Contact Types.");
        txtSequence->setFocus();
        return false;
    }
    // Empty after clearBoxes(), so from then on a kind has to be chosen for a new type; only a
    // freshly opened dialog starts with one.
    if (ChosenKind.trimmed().isEmpty()) {
        Ui().msgBox("Please select the Type of Contact Type.");
        optTypeType[0]->setFocus();
        return false;
    }
    if (!sequenceNumber(txtSequence->text())) {
        Ui().msgBox("Please enter the sequence number as a whole number.");
        txtSequence->setFocus();
        return false;
    }
    return true;
}

void frmContactType::refresh() {
    fillGrid();
    // A dynamic property on the parent tells it that the types have changed and that any list it
    // built from them is out of date. Without a parent only the grid is refilled.
    if (auto* editor = parentWidget()) editor->setProperty("contactTypesChanged", true);
    ChangesPending = false;
}

// The result matters to askAndSave(), which lets the dialog be cleared or closed only when this
// returns true. On a refusal or a failed write the boxes and ChangesPending stay as they are, so
// the user can try again.
bool frmContactType::cmdSave_Click() {
    if (!entryCheck()) return false;
    QString description = txtType->text();
    description = CleanText(description, false);
    // The cleaned text ("&" as "and") may be longer than typed.
    if (!TextsFitColumns({{txtType, QStringLiteral("Type Description:"), QStringLiteral("ContactType"),
                           QStringLiteral("ContactType"), description}}))
        return false;
    // Has a value here, because entryCheck() has already read the same text.
    const qint32 sequence = *sequenceNumber(txtSequence->text());
    const qint32 id = lblTypeId->text().toInt();
    // The two calls report differently: UpdateType's result is used as it is, while InsertType
    // must return a number above 0.
    const bool ok = id != 0 ? UpdateType(id, description, ChosenKind, sequence)
                            : InsertType(description, ChosenKind, sequence) > 0;
    if (!ok) return false;
    refresh();
    clearBoxes();
    stampContactType();
    return true;
}

void frmContactType::cmdDelete_Click() {
    const qint32 id = lblTypeId->text().toInt();
    if (id <= 0) {
        Ui().msgBox("Please select the Contact Type to delete.");
        return;
    }
    if (Ui().msgBox("Do You Wish to Delete this Contact Type?", vb::vbYesNoCancel) != vb::vbYes) return;
    const auto count = CountConData(id);
    // Without a count the user could not be told how many entries would go with the type, so the
    // deletion stops here. A count of 0 is a valid answer and goes on without the second question.
    if (!count) {
        Ui().msgBox("The entries using this Contact Type could not be counted.  The Contact Type was not deleted.");
        return;
    }
    if (*count > 0 &&
        Ui().msgBox("There are " + QString::number(*count) +
                        " entries using this Contact Type.  To Delete this Contact Type and all Entries using this type "
                        "select <Yes>.  To Retain this Type select <No>.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    // The grid is read again after a failure too, so it shows what is stored.
    if (DeleteTypeAndData(id) != 0) Ui().msgBox("The Contact Type could not be deleted.");
    refresh();
    clearBoxes();
    stampContactType();
}

void frmContactType::cmdResequence_Click() {
    ResequenceTypes();
    refresh();
    stampContactType();
}

void frmContactType::clearBoxes() {
    lblTypeId->setText("0");
    txtType->clear();
    txtSequence->clear();
    for (QRadioButton* o : optTypeType) {
        // A button in an exclusive group cannot be unchecked while it is the chosen one, so the
        // exclusivity is lifted for the moment.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    ChosenKind.clear();
    cmdSave->setText("&Add");
    cmdDelete->setEnabled(false);
    ChangesPending = false;
    txtType->setFocus();
}

// Yes hands over to cmdSave_Click, so an entry it refuses keeps the dialog as it is. No returns
// true without saving and leaves ChangesPending set.
bool frmContactType::askAndSave() {
    if (!ChangesPending) return true;
    const int answer = Ui().msgBox("Do You Wish to Save Your Changes?", vb::vbYesNoCancel);
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbYes) return cmdSave_Click();
    return true;
}

bool frmContactType::cmdClear_Click() {
    if (!askAndSave()) return false;
    clearBoxes();
    return true;
}

void frmContactType::cmdExit_Click() {
    if (!askAndSave()) return;
    stampContactType();
    // Set before done(), so that a close event that follows does not ask again. After a No,
    // ChangesPending is still true and the question would otherwise come twice.
    m_closingByCode = true;
    done(QDialog::Accepted);
}

void frmContactType::closeEvent(QCloseEvent* event) {
    if (!m_closingByCode && !askAndSave()) {
        // Ignoring the event keeps the dialog open after Cancel or a save that did not go through.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmContactType.cpp"
