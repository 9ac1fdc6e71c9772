// The key control window's check-out and check-in pages: the employee and key look-ups on
// leaving their boxes, the keys the employee may take or has out, and the issue and return.
#include "keycontrol/frmKeyControl.h"

#include "app/ErrorBoxes.h"
#include "common/modCommonKeys.h"
#include "keycontrol/KeyImport.h"
#include "keycontrol/KeyIssue.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Stores the label in the array by index, which is how the look-ups reach it later. Word wrap with
// a minimum width of 1 lets a long name or description wrap instead of forcing the window wider.
QLabel* infoLabel(int index, QWidget* parent, std::array<QLabel*, 9>& labels) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblData(%1)").arg(index));
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    label->setFrameShape(QFrame::StyledPanel);
    labels[size_t(index)] = label;
    return label;
}

QWidget* listBox(const QString& caption, FlexGrid* grid, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    (new QVBoxLayout(box))->addWidget(grid);
    return box;
}
} // namespace

// Check out (page 1) or check in (page 2): the employee and key boxes with their labels, the
// lists and the button.
QWidget* frmKeyControl::buildCheckOutPage() {
    // Box 9 takes the employee number and box 1 the key number. Labels 0 and 1 show the employee,
    // 2 and 3 the key.
    auto* page = new QWidget(this);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Employee Number:", page), 0, 0);
    form->addWidget(dataBox(9, page), 0, 1);
    form->addWidget(infoLabel(0, page, lblData), 0, 2);
    form->addWidget(infoLabel(1, page, lblData), 0, 3);
    form->addWidget(new QLabel("Key Number:", page), 1, 0);
    form->addWidget(dataBox(1, page), 1, 1);
    form->addWidget(infoLabel(2, page, lblData), 1, 2);
    form->addWidget(infoLabel(3, page, lblData), 1, 3);
    cmdSave[0] = makeButton("Check Out", "cmdSave(0)", page);
    form->addWidget(cmdSave[0], 1, 4);
    form->setColumnStretch(2, 1);
    form->setColumnStretch(3, 1);
    grdKeysIn = makeGrid("grdKeysIn", page);
    grdKeysAO = makeGrid("grdKeysAO", page);
    auto* lists = new QHBoxLayout;
    lists->addWidget(listBox("Available Keys", grdKeysIn, page));
    lists->addWidget(listBox("Keys Checked Out", grdKeysAO, page));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(lists, 1);
    // The index is captured by value because each handler runs long after the loop variable is
    // gone.
    for (int i : {9, 1}) RunOnLeaving(txtData[size_t(i)], [this, i] { txtData_LostFocus(i); });
    connect(cmdSave[0], &QPushButton::clicked, this, [this] { cmdSave_Click(0); });
    connect(grdKeysIn, &FlexGrid::doubleClicked, this, [this] { grdKeysIn_DblClick(grdKeysIn->mouseRow()); });
    return page;
}

// Mirrors the check-out page with box 2 for the employee and box 3 for the key. It has a single
// list, and an extra label, 8, for the time the key went out.
QWidget* frmKeyControl::buildCheckInPage() {
    auto* page = new QWidget(this);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Employee Number:", page), 0, 0);
    form->addWidget(dataBox(2, page), 0, 1);
    form->addWidget(infoLabel(4, page, lblData), 0, 2);
    form->addWidget(infoLabel(5, page, lblData), 0, 3);
    form->addWidget(new QLabel("Key Number:", page), 1, 0);
    form->addWidget(dataBox(3, page), 1, 1);
    form->addWidget(infoLabel(6, page, lblData), 1, 2);
    form->addWidget(infoLabel(7, page, lblData), 1, 3);
    form->addWidget(infoLabel(8, page, lblData), 2, 2);
    cmdSave[1] = makeButton("Check In", "cmdSave(1)", page);
    form->addWidget(cmdSave[1], 1, 4);
    form->setColumnStretch(2, 1);
    form->setColumnStretch(3, 1);
    grdKeysOut = makeGrid("grdKeysOut", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(listBox("Keys Checked Out", grdKeysOut, page), 1);
    for (int i : {2, 3}) RunOnLeaving(txtData[size_t(i)], [this, i] { txtData_LostFocus(i); });
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
    connect(grdKeysOut, &FlexGrid::doubleClicked, this, [this] { grdKeysOut_DblClick(grdKeysOut->mouseRow()); });
    return page;
}

// Passes each box to its look-up with page 0 for check-out or 1 for check-in; other indexes do
// nothing. Errors from a look-up are shown here, so they do not escape into Qt's event handling.
void frmKeyControl::txtData_LostFocus(int index) {
    try {
        if (index == 9) lookUpHolder(0);
        else if (index == 2) lookUpHolder(1);
        else if (index == 1) lookUpKey(0);
        else if (index == 3) lookUpKey(1);
    } catch (const std::exception& e) {
        ShowKeyFormError(QStringLiteral("txtData_LostFocus"), asProcError(e));
    }
}

// The employee of the page's number box: its name and job title, and its lists.
void frmKeyControl::lookUpHolder(int page) {
    QLineEdit* box = txtData[page == 0 ? 9 : 2];
    const QString typed = box->text().trimmed();
    // Leaving an empty box is no look-up: the employee in hand and the lists stay as they are.
    if (typed.isEmpty()) return;
    if (chkRemoveZeros->isChecked()) {
        box->setText(RemovePrecedingZeros(typed));
        // Stripping zeros can leave nothing to search for, so the text is tested a second time.
        if (box->text().isEmpty()) return;
    }
    const HolderLookup holder = KeyCheckEmployeeNumber(box->text());
    // Stored even when it is 0, so an unknown number also takes the previous employee out of hand
    // and cmdSave_Click then does nothing.
    m_holderId[size_t(page)] = holder.id;
    QLabel* name = lblData[page == 0 ? 0 : 4];
    QLabel* title = lblData[page == 0 ? 1 : 5];
    name->setText(holder.name);
    title->setText(holder.jobTitle);
    if (holder.id == 0) return;
    if (page == 0) {
        fillAssigned(0, QStringLiteral("I"), grdKeysIn);
        fillAssigned(0, QStringLiteral("O"), grdKeysAO);
    } else {
        fillAssigned(1, QStringLiteral("O"), grdKeysOut);
    }
}

// The key of the page's number box, in when checking out, out when checking in.
void frmKeyControl::lookUpKey(int page) {
    QLineEdit* box = txtData[page == 0 ? 1 : 3];
    if (box->text().trimmed().isEmpty()) return;
    // Status "I" asks for a key that is in, "O" for one that is out. The holder's ID goes along so
    // the answer can say whether the key is assigned to that employee.
    const KeyLookup key =
        KeyCheckKeyNumber(box->text(), page == 0 ? QStringLiteral("I") : QStringLiteral("O"), m_holderId[size_t(page)]);
    m_keyId[size_t(page)] = key.id;
    // Kept whole, not just its ID, because KeyCheckIn is given the very issue that the page
    // displayed.
    if (page == 1) m_shownIssue = key;
    if (page == 0) {
        // There are three outcomes: no such key in stock, a key not assigned to this employee, and
        // a key that may be taken. The first leaves m_keyId at 0, which makes Check Out do
        // nothing.
        if (key.id == 0) {
            lblData[2]->setText(QStringLiteral("Key Number is Invalid"));
            lblData[3]->setText(QStringLiteral("OR: Key is Checked Out"));
        } else if (!key.assigned) {
            // m_keyId still holds the key here, so a Check Out passes the test for zero and is
            // decided by the search of the Available Keys list.
            lblData[2]->setText(key.group + QStringLiteral(": ") + key.description);
            lblData[3]->setText(QStringLiteral("Not Available for Checkout"));
        } else {
            lblData[2]->setText(key.group);
            lblData[3]->setText(key.description);
        }
        return;
    }
    if (key.id == 0) {
        lblData[6]->setText(QStringLiteral("Key Number is Invalid"));
        lblData[7]->setText(QStringLiteral("OR: Key is Not Checked Out"));
        lblData[8]->clear();
    } else {
        lblData[6]->setText(key.group);
        lblData[7]->setText(key.description);
        lblData[8]->setText(key.dateTimeOut);
    }
}

// The other pages change what this one lists (a key checked in or out there, a key assigned to
// the employee in hand): coming back, the employee's lists and the key's labels are read again.
void frmKeyControl::refreshIssuePage(int page) {
    // With no employee in hand there are no lists to bring up to date, and the key is left alone
    // as well.
    if (m_holderId[size_t(page)] == 0) return;
    if (page == 0) {
        fillAssigned(0, QStringLiteral("I"), grdKeysIn);
        fillAssigned(0, QStringLiteral("O"), grdKeysAO);
    } else {
        fillAssigned(1, QStringLiteral("O"), grdKeysOut);
    }
    // Looks the key up again under its present status; an empty key box makes this return without
    // change.
    lookUpKey(page);
}

void frmKeyControl::fillAssigned(int page, const QString& status, FlexGrid* grid) {
    const auto rows = KeyGetAssigned(status, m_holderId[size_t(page)]);
    // When no result comes back the grid keeps its rows. An empty result is different and clears
    // the list down to its heading.
    if (!rows) return;
    // The cells must follow the columns of kAssignedKeys: the number first, the blank narrow
    // column fourth, then the two IDs.
    std::vector<QStringList> cells;
    for (const AssignedKeyRow& r : *rows)
        cells.push_back({r.number, r.group, r.description, QString(), QString::number(r.holderId), QString::number(r.keyId)});
    // Stopping at column 3 matters for more than colour: FillKeyGrid also widens columns up to
    // that point, and the ID columns after it have to stay at width 0.
    FillKeyGrid(*grid, cells, 3);
}

// Works as if the key number had been typed: it is copied into the key box, looked up, and the
// focus goes to Check Out. The heading and clicks outside the rows are ignored.
void frmKeyControl::grdKeysIn_DblClick(int row) {
    if (row < 1 || row >= grdKeysIn->rows()) return;
    grdKeysIn->setRow(row);
    txtData[1]->setFocus();
    txtData[1]->setText(grdKeysIn->textMatrix(row, 0));
    // Called directly so that m_keyId and the labels belong to this key before the button takes
    // the focus.
    lookUpKey(0);
    cmdSave[0]->setFocus();
}

void frmKeyControl::grdKeysOut_DblClick(int row) {
    if (row < 1 || row >= grdKeysOut->rows()) return;
    grdKeysOut->setRow(row);
    txtData[3]->setFocus();
    txtData[3]->setText(grdKeysOut->textMatrix(row, 0));
    // Sets m_shownIssue along with the key's ID; Check In needs both.
    lookUpKey(1);
    cmdSave[1]->setFocus();
}

namespace {
// Compares whole numbers without regard to case, so "a12" finds "A12" but not "A123". The heading
// row is skipped.
bool listed(const FlexGrid& grid, const QString& number) {
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, 0).compare(number, Qt::CaseInsensitive) == 0) return true;
    return false;
}
} // namespace

void frmKeyControl::cmdSave_Click(int index) {
    if (index == 0 || index == 1) {
        const size_t page = size_t(index);
        // Both IDs come from the look-ups; a 0 in either means there is no valid key or employee,
        // and the click is ignored.
        if (m_keyId[page] == 0 || m_holderId[page] == 0) return;
        FlexGrid* grid = index == 0 ? grdKeysIn : grdKeysOut;
        QLineEdit* keyBox = txtData[index == 0 ? 1 : 3];
        // Composed once, with the employee's name from the page's label, and used both for a key
        // missing from the list and for a refusal by the store.
        const QString refusal = index == 0 ? QStringLiteral("This key is not available for Check Out by ") + lblData[0]->text()
                                           : QStringLiteral("This key is not Checked Out by ") + lblData[4]->text();
        // Checks the text now in the box against the list on screen, before anything is written.
        if (!listed(*grid, keyBox->text())) {
            Ui().msgBox(refusal, vb::vbOKOnly);
            return;
        }
        const KeyMove done = index == 0 ? KeyCheckOut(m_keyId[0], m_holderId[0]) : KeyCheckIn(m_keyId[1], m_shownIssue);
        // Another desk moved the key since the page showed it: the refusal and fresh lists.
        if (done == KeyMove::Refused) Ui().msgBox(refusal, vb::vbOKOnly);
        // Runs after a refusal too. With the ID at 0 a second click cannot repeat the move, while
        // the employee stays in hand so the next key can follow straight away.
        keyBox->clear();
        m_keyId[page] = 0;
        if (index == 0) {
            lblData[2]->clear();
            lblData[3]->clear();
            // Both lists follow the key: the holder's keys out show the one just issued.
            fillAssigned(0, QStringLiteral("I"), grdKeysIn);
            fillAssigned(0, QStringLiteral("O"), grdKeysAO);
        } else {
            for (int i : {6, 7, 8}) lblData[size_t(i)]->clear();
            fillAssigned(1, QStringLiteral("O"), grdKeysOut);
        }
        return;
    }
    // Indexes above 1 belong to the Save buttons of the maintenance pages.
    saveMaintenance(index);
}

} // namespace brv
