// The key control window's maintenance pages: the key list, the employee list with the key
// assignments, the imports, and the administration page with the history purge and the
// zero-stripping setting.
#include "keycontrol/frmKeyControl.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Settings.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "keycontrol/KeyImport.h"
#include "keycontrol/KeyIssue.h"
#include "keycontrol/KeyReports.h"
#include "keycontrol/KeyStore.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmKeyAssign.h"
#include "requests/frmOtherData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace brv {

namespace {
// Names the list both for filling the combo box and for the editor behind cmdOther, so the two
// work on the same entries.
const QString kGroupList = QStringLiteral("KeyGroup");

QPlainTextEdit* instructions(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new PlainTextBox(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaximumHeight(90);
    return box;
}
} // namespace

// The boxes are known by their index in txtData throughout the window: 4 is the key number, 5 the
// description and 0 the duration. cmdClear_Click, grdKeyMaster_DblClick and saveMaintenance rely
// on the same numbers.
QWidget* frmKeyControl::buildKeyListPage() {
    auto* page = new QWidget(this);
    cboKeyGroup = new QComboBox(page);
    cboKeyGroup->setObjectName("cboKeyGroup");
    cboKeyGroup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboKeyGroup->setMinimumContentsLength(16);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Key Group:", page), 0, 0);
    form->addWidget(cboKeyGroup, 0, 1);
    form->addWidget(new QLabel("Key Number:", page), 1, 0);
    form->addWidget(dataBox(4, page), 1, 1);
    form->addWidget(new QLabel("Description:", page), 2, 0);
    form->addWidget(dataBox(5, page), 2, 1, 1, 3);
    form->addWidget(new QLabel("Checkout Duration:", page), 3, 0);
    form->addWidget(dataBox(0, page), 3, 1);
    // Guards the typing; saveMaintenance still reads the text through WholeNumberIn before it uses
    // the number.
    AcceptDigitsOnly(txtData[0]);
    auto* units = new QHBoxLayout;
    // Index 0 is Hours and 1 is Days, as DurationUnit and grdKeyMaster_DblClick expect. Qt makes
    // radio buttons with the same parent exclusive, so a further one placed directly on this page
    // would join the pair.
    for (int i = 0; i < 2; ++i) {
        optDuration[size_t(i)] = new QRadioButton(i == 0 ? "Hours" : "Days", page);
        optDuration[size_t(i)]->setObjectName(QStringLiteral("optDuration(%1)").arg(i));
        units->addWidget(optDuration[size_t(i)]);
    }
    optDuration[0]->setChecked(true);
    form->addLayout(units, 3, 2);
    cmdSave[4] = makeButton("Save", "cmdSave(4)", page);
    cmdDelete4 = makeButton("Delete", "cmdDelete(4)", page);
    cmdOther = new QToolButton(page);
    cmdOther->setObjectName("cmdOther");
    cmdOther->setText("...");
    cmdOther->setToolTip("Key Groups");
    form->addWidget(cmdOther, 0, 2, Qt::AlignLeft);
    txtImport[0] = instructions("txtImport(0)",
                                "Place KeyList.csv in the database folder with the five columns Key Number, Key Group, "
                                "Description, Checkout Duration, Hours or Days; the first row holds the column headings.",
                                page);
    cmdImport[0] = makeButton("Import Key Information", "cmdImport(0)", page);
    cmdClear[0] = makeButton("Clear", "cmdClear(0)", page);
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    cmdSave[3] = makeButton("Save && Repeat", "cmdSave(3)", page);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave[4], cmdDelete4, cmdClear[0], cmdSave[3]}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdImport[0]);
    grdKeyMaster = makeGrid("grdKeyMaster", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdKeyMaster, 1);
    layout->addWidget(txtImport[0]);
    connect(cmdSave[4], &QPushButton::clicked, this, [this] { cmdSave_Click(4); });
    connect(cmdSave[3], &QPushButton::clicked, this, [this] { cmdSave_Click(3); });
    connect(cmdDelete4, &QPushButton::clicked, this, [this] { cmdDelete_Click(4); });
    connect(cmdClear[0], &QPushButton::clicked, this, [this] { cmdClear_Click(0); });
    connect(cmdOther, &QToolButton::clicked, this, &frmKeyControl::cmdOther_Click);
    connect(cmdImport[0], &QPushButton::clicked, this, [this] { cmdImport_Click(0); });
    connect(grdKeyMaster, &FlexGrid::doubleClicked, this, [this] { grdKeyMaster_DblClick(grdKeyMaster->mouseRow()); });
    return page;
}

// Here txtData 6 is the name, 8 the number and 7 the job title; the form shows them in the order
// 6, 8, 7, which is also the order of the first three list columns.
QWidget* frmKeyControl::buildEmployeePage() {
    auto* page = new QWidget(this);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Employee Name:", page), 0, 0);
    form->addWidget(dataBox(6, page), 0, 1);
    form->addWidget(new QLabel("Number:", page), 1, 0);
    form->addWidget(dataBox(8, page), 1, 1);
    form->addWidget(new QLabel("Job Title:", page), 2, 0);
    form->addWidget(dataBox(7, page), 2, 1);
    // Room for a long name or job title whole, as the list under them shows it.
    for (int i : {6, 8, 7})
        txtData[size_t(i)]->setMinimumWidth(txtData[size_t(i)]->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('x'))));
    form->setColumnStretch(2, 1);
    cmdSave[5] = makeButton("Save", "cmdSave(5)", page);
    cmdShowKeys = makeButton("Show Key Assignments", "cmdShowKeys", page);
    cmdDelete5 = makeButton("Delete", "cmdDelete(5)", page);
    txtImport[1] = instructions("txtImport(1)",
                                "Place EmployeeList.csv in the database folder with the three columns Employee Name, "
                                "Employee Number, Job Title; the first row holds the column headings.",
                                page);
    cmdImport[1] = makeButton("Import Employee Information", "cmdImport(1)", page);
    cmdClear[1] = makeButton("Clear", "cmdClear(1)", page);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave[5], cmdShowKeys, cmdDelete5, cmdClear[1]}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdImport[1]);
    grdEmployee = makeGrid("grdEmployee", page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdEmployee, 1);
    layout->addWidget(txtImport[1]);
    connect(cmdSave[5], &QPushButton::clicked, this, [this] { cmdSave_Click(5); });
    connect(cmdDelete5, &QPushButton::clicked, this, [this] { cmdDelete_Click(5); });
    connect(cmdClear[1], &QPushButton::clicked, this, [this] { cmdClear_Click(1); });
    connect(cmdShowKeys, &QPushButton::clicked, this, &frmKeyControl::cmdShowKeys_Click);
    connect(cmdImport[1], &QPushButton::clicked, this, [this] { cmdImport_Click(1); });
    connect(grdEmployee, &FlexGrid::doubleClicked, this, [this] { grdEmployee_DblClick(grdEmployee->mouseRow()); });
    connect(grdEmployee, &FlexGrid::clicked, this,
            [this] { headerClick(grdEmployee, grdEmployee->mouseRow(), grdEmployee->mouseCol()); });
    return page;
}

QWidget* frmKeyControl::buildAdministrationPage() {
    auto* page = new QWidget(this);
    chkRemoveZeros = new QCheckBox("Remove preceding zeros when searching Employee list.", page);
    chkRemoveZeros->setObjectName("chkRemoveZeros");
    // toggled is also raised when code changes the state of the box, so loading a different value
    // into it runs chkRemoveZeros_Click and writes the setting, unless signals are blocked.
    connect(chkRemoveZeros, &QCheckBox::toggled, this, &frmKeyControl::chkRemoveZeros_Click);
    auto* purge = new QGroupBox("Delete All Key History Entries Prior to Selected Date", page);
    purge->setObjectName("fraPurge");
    cmdDeleteTS = makeButton("Delete All Key History Entries Prior to ->", "cmdDeleteTS", purge);
    txtSelect[2] = new QLineEdit(purge);
    txtSelect[2]->setObjectName("txtSelect(2)");
    InstallDateStepKeys(txtSelect[2]);
    SelectAllOnFocus(txtSelect[2]);
    picDropDown[2] = new QToolButton(purge);
    picDropDown[2]->setObjectName("picDropDown(2)");
    picDropDown[2]->setArrowType(Qt::DownArrow);
    auto* row = new QHBoxLayout(purge);
    row->addWidget(cmdDeleteTS);
    row->addWidget(txtSelect[2]);
    row->addWidget(picDropDown[2]);
    row->addStretch(1);
    grdKeyDelete = makeGrid("grdKeyDelete", page);
    // Never laid out on the page: the grid carries the purge's rows from KeyActivityReportD to
    // CreateCSVFile, which takes a grid.
    grdKeyDelete->hide();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkRemoveZeros);
    layout->addWidget(new QLabel("(Ex. Treat 0000123 as 123.)", page));
    layout->addWidget(purge);
    layout->addStretch(1);
    connect(cmdDeleteTS, &QPushButton::clicked, this, &frmKeyControl::cmdDeleteTS_Click);
    connect(picDropDown[2], &QToolButton::clicked, this, [this] { picDropDown_Click(2); });
    return page;
}

// These texts go into the key record, and grdKeyMaster_DblClick compares the stored unit with
// "Hours" letter for letter. A changed spelling here has to be changed there too.
QString frmKeyControl::DurationUnit() const { return optDuration[0]->isChecked() ? QStringLiteral("Hours") : QStringLiteral("Days"); }

// Leaves no group chosen, so a choice made before the refill is lost and saveMaintenance asks for
// it again.
void frmKeyControl::fillKeyGroups() {
    GetOtherData(kGroupList, cboKeyGroup, false, false, false);
    cboKeyGroup->setCurrentIndex(-1);
}

void frmKeyControl::fillKeys() {
    const auto keys = KeyGetAllKeys();
    if (!keys) return;
    std::vector<QStringList> rows;
    // The cells lie as group, number, description, a blank, duration, unit and ID, at 0 to 6.
    // grdKeyMaster_DblClick reads them back by these positions, so a moved column must be moved
    // there as well.
    for (const KeyRow& k : *keys)
        rows.push_back({k.group, k.number, k.description, QString(), QString::number(k.duration), k.unit, QString::number(k.id)});
    FillKeyGrid(*grdKeyMaster, rows, 3);
}

void frmKeyControl::fillEmployees() {
    const auto holders = KeyGetAllEmployees();
    if (!holders) return;
    std::vector<QStringList> rows;
    // The ID sits at index 4 behind a blank cell; grdEmployee_DblClick takes it from there.
    for (const HolderRow& h : *holders) rows.push_back({h.name, h.number, h.jobTitle, QString(), QString::number(h.id)});
    FillKeyGrid(*grdEmployee, rows, 3);
}

// 0 resets the key page and any other index the employee page. The ID set to 0 is what matters
// most: it turns the next save from an update of the loaded record into an insert, and it makes
// Delete find nothing to delete.
void frmKeyControl::cmdClear_Click(int index) {
    if (index == 0) {
        cboKeyGroup->setCurrentIndex(-1);
        for (int i : {4, 5, 0}) txtData[size_t(i)]->clear();
        optDuration[0]->setChecked(true);
        m_keyId[2] = 0;
        // Undoes the lock that loading a key puts on its number.
        txtData[4]->setReadOnly(false);
        cboKeyGroup->setFocus();
    } else {
        for (int i : {6, 7, 8}) txtData[size_t(i)]->clear();
        m_holderId[2] = 0;
        txtData[7]->setReadOnly(false);
        txtData[6]->setFocus();
    }
}

void frmKeyControl::grdKeyMaster_DblClick(int row) {
    // Row 0 is the heading, and a double click outside the rows can give a row that does not
    // exist.
    if (row < 1 || row >= grdKeyMaster->rows()) return;
    grdKeyMaster->setRow(row);
    // The key's group as stored; one the list no longer holds gets an entry of its own, so that
    // a save keeps it rather than the group the box showed before.
    const QString stored = grdKeyMaster->textMatrix(row, 0);
    // Letter case counts: with "Inactive" in the list and "inactive" stored, the search fails and
    // the stored spelling gets its own entry. A looser match would let the next save change the
    // key's group.
    int group = cboKeyGroup->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (group < 0 && !stored.isEmpty()) {
        // Goes into this combo box alone; the stored list of groups is not changed.
        cboKeyGroup->addItem(stored);
        group = cboKeyGroup->count() - 1;
    }
    // A blank stored group with no blank entry in the list arrives here as -1, and saveMaintenance
    // then insists on a group.
    cboKeyGroup->setCurrentIndex(group);
    txtData[4]->setText(grdKeyMaster->textMatrix(row, 1));
    // The number of a loaded key cannot be typed over. Clear, or a successful Save & Repeat, opens
    // the box again.
    txtData[4]->setReadOnly(true);
    txtData[5]->setText(grdKeyMaster->textMatrix(row, 2));
    txtData[0]->setText(grdKeyMaster->textMatrix(row, 4));
    // Whatever is not exactly "Hours" shows as Days, a blank unit included.
    optDuration[grdKeyMaster->textMatrix(row, 5) == QLatin1String("Hours") ? 0 : 1]->setChecked(true);
    // From here on a save updates this key instead of inserting one. toInt gives 0 for a cell that
    // is no number, which counts as no key loaded.
    m_keyId[2] = grdKeyMaster->textMatrix(row, 6).toInt();
}

void frmKeyControl::grdEmployee_DblClick(int row) {
    if (row < 1 || row >= grdEmployee->rows()) return;
    grdEmployee->setRow(row);
    txtData[6]->setText(grdEmployee->textMatrix(row, 0));
    txtData[8]->setText(grdEmployee->textMatrix(row, 1));
    txtData[7]->setText(grdEmployee->textMatrix(row, 2));
    // Of the three boxes the job title is the one locked; the name stays open, which the advice in
    // cmdDelete_Click to add 'Inactive' to it depends on.
    txtData[7]->setReadOnly(true);
    m_holderId[2] = grdEmployee->textMatrix(row, 4).toInt();
    txtData[6]->setFocus();
}

// Save & Repeat (3), Save (4) of the key page; Save (5) of the employee page. A refused or
// failed save keeps the boxes.
void frmKeyControl::saveMaintenance(int index) {
    const auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text, vb::vbOKOnly);
        focus->setFocus();
    };
    // The checks run in the order of the form and stop at the first blank box, so there is one
    // message at a time with the focus on its cause.
    if (index == 3 || index == 4) {
        if (cboKeyGroup->currentIndex() < 0) return refuse(QStringLiteral("Please select the Key Group.  Thank you."), cboKeyGroup);
        if (txtData[4]->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter the Key (or Key Set) Number.  Thank you."), txtData[4]);
        if (txtData[5]->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter the Key (or Key Set) Description.  Thank you."), txtData[5]);
        if (txtData[0]->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter the number of Hours or Days to elapse before this Key (or Key Set) "
                                         "is due back.  Thank you."),
                          txtData[0]);
        // A duration that is no whole number is refused in plain words, the boxes as typed.
        const std::optional<qint32> duration =
            WholeNumberIn(txtData[0], QStringLiteral("Checkout Duration:"), 0, std::numeric_limits<qint32>::max());
        if (!duration) return;
        // The trimmed texts serve the blank checks only; the values are handed on as they were
        // typed.
        const KeyValues key{txtData[4]->text(), cboKeyGroup->currentText(), txtData[5]->text(), *duration, DurationUnit()};
        // A loaded key has a nonzero ID and is updated; with 0 a new one is inserted, which counts
        // as saved when the call returns a value.
        const bool saved = m_keyId[2] ? KeyUpdateKey(m_keyId[2], key) : KeyInsertKey(key).has_value();
        // Refilled after a failed save too, so the list shows what is stored now while the boxes
        // keep what was typed.
        fillKeys();
        if (!saved) return;
        if (index == 4) {
            cmdClear_Click(0);
        } else {
            // Save & Repeat keeps the texts but forgets the key. After saving number 101, changing
            // it to 102 and saving again inserts a second key with the same group, description and
            // duration; with the ID kept, it would rename 101.
            txtData[4]->setReadOnly(false);
            m_keyId[2] = 0;
        }
        return;
    }
    if (index != 5) return;
    if (txtData[6]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Employee Name.  Thank you."), txtData[6]);
    if (txtData[8]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Employee Number.  Thank you."), txtData[8]);
    if (txtData[7]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Job Title.  Thank you."), txtData[7]);
    const HolderValues holder{txtData[6]->text(), txtData[8]->text(), txtData[7]->text()};
    // The same rule as for keys: a nonzero ID updates the employee loaded, 0 inserts a new one.
    const bool saved = m_holderId[2] ? KeyUpdateEmployee(m_holderId[2], holder) : KeyInsertEmployee(holder).has_value();
    fillEmployees();
    if (saved) cmdClear_Click(1);
}

// 4 deletes the key loaded and any other index the employee loaded. A record with history is kept;
// one without is deleted, after which the page is cleared and its list read again.
void frmKeyControl::cmdDelete_Click(int index) {
    const bool isKey = index == 4;
    const qint32 id = isKey ? m_keyId[2] : m_holderId[2];
    // With nothing loaded no delete is tried, but the boxes are still cleared and the list
    // refilled.
    if (id != 0) {
        const QString last = isKey ? KeyCheckKeyHistory(id) : KeyCheckEmployeeHistory(id);
        // The history check answers with the last check out date as text; a blank one means that
        // no history holds the record.
        if (!last.trimmed().isEmpty()) {
            const QString what = isKey ? QStringLiteral("Key") : QStringLiteral("Employee");
            // One arg call fills all three places in a single pass, so a percent sign inside a
            // value is not taken for another marker. For a key, %1 reads "Key" and %3 reads "key".
            Ui().msgBox(QStringLiteral("This %1 has History attached to it.\nThe last Check Out date is %2\n"
                                       "When the history has been deleted through this date the %3 may be deleted.\n\n")
                                .arg(what, last, what.toLower()) +
                            (isKey ? QStringLiteral("We recommend that you change the Key Group to 'Inactive' or 'Missing'\n"
                                                    "until this key may be deleted.")
                                   : QStringLiteral("We recommend that you add the word 'Inactive' to the Name\n"
                                                    "until this employee may be deleted.")),
                        vb::vbOKOnly);
            return;
        }
        // A delete that fails leaves the record loaded, so it can be tried again.
        if (!(isKey ? KeyDeleteKey(id) : KeyDeleteEmployee(id))) return;
    }
    // Drops the ID along with the boxes; kept, it would make the next save try to update a record
    // that is gone.
    cmdClear_Click(isKey ? 0 : 1);
    if (isKey) fillKeys();
    else fillEmployees();
}

void frmKeyControl::cmdOther_Click() {
    // Without a true result the box is not refilled and keeps the group chosen.
    if (EditOtherDataList(this, kGroupList)) fillKeyGroups();
}

void frmKeyControl::cmdShowKeys_Click() {
    if (m_holderId[2] == 0) {
        Ui().msgBox(QStringLiteral("Please select an Employee.  Thank you."), vb::vbOKOnly);
        return;
    }
    // The ID is that of the employee loaded, while name and title are taken from the boxes as they
    // read now, saved or not.
    OpenModal(win::frmKeyAssign, this, {m_holderId[2], txtData[6]->text(), txtData[7]->text()});
}

void frmKeyControl::cmdImport_Click(int index) {
    if (index == 0) {
        // The result of the import is not consulted: the page is refreshed either way, so rows
        // that did get in are shown. The groups are read again as well, since the file has a Key
        // Group column.
        ImportKeyList(App().DatabaseFolder);
        fillKeyGroups();
        cmdClear_Click(0);
        fillKeys();
    } else {
        ImportEmployeeList(App().DatabaseFolder);
        cmdClear_Click(1);
        fillEmployees();
    }
}

// The purge: the rows it takes are written to "DeletedKeyHistory.csv" first, whole, and
// exactly those rows are deleted; a failed write deletes nothing.
void frmKeyControl::cmdDeleteTS_Click() {
    // Kept as typed because the question and the closing message repeat it; the date itself is
    // read from the trimmed text.
    const QString typed = txtSelect[2]->text();
    const QDate date = ReadDateText(typed.trimmed());
    if (!date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter the Date to be used for this mass delete.  Thank you."), vb::vbOKOnly);
        txtSelect[2]->setFocus();
        return;
    }
    // daysTo counts forward from today: today gives 0 and is accepted, tomorrow gives 1 and is
    // refused.
    if (Clock::today().daysTo(date) > 0) {
        Ui().msgBox(QStringLiteral("The date selected to be used for deleting the Key Control\n"
                                   "Information cannot be a future date.  Thank you."),
                    vb::vbOKOnly);
        txtSelect[2]->setFocus();
        return;
    }
    if (Ui().msgBox(QStringLiteral("Do you wish to delete ALL Key History entries prior to ") + typed, vb::vbYesNo) != vb::vbYes)
        return;
    const auto gathered = KeyActivityReportD(date);
    if (!gathered) return;
    // Filled before the check for an empty result, so rows of an earlier purge do not stay behind
    // in the hidden grid.
    FillKeyGrid(*grdKeyDelete, gathered->rows, -1);
    // The IDs come from the same result as the rows in the file. Reading them again for the delete
    // could take in entries that were never written out.
    if (gathered->ids.empty()) {
        Ui().msgBox(QStringLiteral("There is no Key History to Export."), vb::vbOKOnly);
        return;
    }
    const QString file = QStringLiteral("DeletedKeyHistory.csv");
    if (!CreateCSVFile(*grdKeyDelete, 7, file)) return;
    // Here 0 means success, unlike the true of the other delete calls. On failure the closing
    // message is left out, and the file already written stays.
    if (KeyDeleteHistoryRows(gathered->ids) != 0) return;
    Ui().msgBox(QStringLiteral("ALL Key History entries prior to ") + typed + QStringLiteral(" have been deleted.  Thank you."),
                vb::vbOKOnly);
    OpenCreatedFile(file);
}

void frmKeyControl::chkRemoveZeros_Click() {
    // An exception must not leave a slot and run into Qt's event loop, so a failed write of the
    // setting ends in an error box.
    try {
        SetSetting(setting::RemoveKeyEmpZeros, chkRemoveZeros->isChecked());
    } catch (const std::exception& e) {
        ShowKeyFormError(QStringLiteral("chkRemoveZeros_Click"), asProcError(e));
    }
}

} // namespace brv
