/*
 * Runs the dialog in which a provider's named master weeks and dated exceptions are listed,
 * opened, saved, deleted and rotated. Clicking a grid row clears the editor, puts the row's
 * schedule id into a hidden label and loads its week into the shared week editor; the save and
 * delete buttons then act on that id, with 0 meaning that nothing is open. Since each row click
 * clears first, a master and an exception are not open together. After exceptions are saved or
 * rotated, or a schedule is deleted, both grids are read again and the caller's callback is run.
 */
#include "timedservices/frmTSPSchedule.h"

#include "app/AppState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "timedservices/TSWeekEditorUi.h"
#include "timedservices/WeekSchedule.h"
#include "timedservices/frmTimedServicePages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

namespace {

const QString kStartDate = QStringLiteral("Please enter a valid Starting Date for this Schedule Exception.  Thank you.");

// Marks the full width of a row, from column 0 to the last. The highlight flag doubles as the sign
// that a row is chosen: BuildScheduleGrids reads it before it trusts row().
void selectRow(FlexGrid* grid, int row) {
    grid->setRow(row);
    grid->setCol(0);
    grid->setColSel(grid->cols() - 1);
    grid->setHighLight(true);
}

} // namespace

frmTSPSchedule::frmTSPSchedule(const ProviderScheduleRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setObjectName("frmTSPSchedule");
    setWindowTitle("Maintain Scheduling Exceptions");
    lblName = named(new QLabel(request.providerName, this), "lblName");
    QFont big = lblName->font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    lblName->setFont(big);
    imgLogo0 = named(new QToolButton(this), "imgLogo(0)");
    imgLogo0->setText("About");
    ShowPicture(imgLogo0, Picture::About, "About Brevane");
    // The two hidden labels hold the ids of the open master and the open exception as text. "0"
    // means none, and the save and delete handlers read them back with toInt().
    lblMPS = hiddenLabel(this, "lblMPS", "0");
    lblPScheduleID = hiddenLabel(this, "lblPScheduleID", "0");
    grdMPS = named(new FlexGrid(this), "grdMPS");
    grdScheduleDates = named(new FlexGrid(this), "grdScheduleDates");
    txtMPS = named(new QLineEdit(this), "txtMPS");
    // A master's name is held in the end date field of its schedule, so the name box takes its
    // length limit from the EndDate column.
    LimitToColumn(txtMPS, QStringLiteral("ProviderSchedule"), QStringLiteral("EndDate"));
    txtWeeks = named(new QLineEdit(this), "txtWeeks");
    txtWeeks->setMaximumWidth(60);
    for (int i = 0; i < 3; ++i) {
        txtSelect[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtSelect(%1)").arg(i));
        picDropDown[size_t(i)] = named(new QToolButton(this), QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        InstallDateStepKeys(txtSelect[size_t(i)]);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    const std::pair<int, const char*> saves[] = {{2, "Save Schedule Exceptions"},
                                                 {3, "Save Master Schedule"},
                                                 {4, "Rotate Master Schedules for a Period of:"}};
    // Slots 0 and 1 of cmdSaveP stay null because those indexes belong to the week editor, so code
    // that loops over the array must skip them. The capture is written i = i because a structured
    // binding cannot be captured by plain name before C++20.
    for (const auto& [i, caption] : saves) {
        cmdSaveP[size_t(i)] = named(new QPushButton(QString::fromLatin1(caption), this), QStringLiteral("cmdSaveP(%1)").arg(i));
        connect(cmdSaveP[size_t(i)], &QPushButton::clicked, this, [this, i = i] { cmdSaveP_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        cmdDelete[size_t(i)] = named(new QPushButton(i == 0 ? "Delete" : "Delete Master", this), QStringLiteral("cmdDelete(%1)").arg(i));
        connect(cmdDelete[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdDelete_Click(i); });
    }
    cmdClear = named(new QPushButton("Clear", this), "cmdClear");
    cmdClose1 = named(new QPushButton("Close", this), "cmdClose(1)");
    // In a QDialog, Enter pressed in a text box would otherwise click an auto-default button, such
    // as a save. This has to come after the buttons above are created, as findChildren sees just
    // the widgets that exist by now.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    m_week = new TSWeekEditor(QStringLiteral("grdCalSchedule"), this);
    auto* note = named(new QLabel("Note:  to indicate a Vacation or Leave of Absence enter ONLY the Starting Date and the "
                                  "Through Date (no Work Schedule, no Work Time, no Meal Time.",
                                  this),
                       "lblCaption(0)");
    note->setWordWrap(true);
    // The search is recursive and runs after m_week is created, so grids inside the week editor
    // are formatted too.
    for (FlexGrid* grid : findChildren<FlexGrid*>()) FormatTimedServiceGrid(grid);

    auto dateRow = [this](int i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(txtSelect[size_t(i)]);
        row->addWidget(picDropDown[size_t(i)]);
        row->addStretch(1);
        return row;
    };
    // Left: the masters and the rotation; middle: the exceptions; right: the week editor.
    auto* masters = new QVBoxLayout;
    masters->addWidget(new QLabel("Master Schedules", this));
    masters->addWidget(grdMPS, 1);
    auto* masterForm = new QFormLayout;
    masterForm->addRow("Master Schedule:", txtMPS);
    masters->addLayout(masterForm);
    auto* masterButtons = new QHBoxLayout;
    masterButtons->addWidget(cmdSaveP[3]);
    masterButtons->addWidget(cmdDelete[1]);
    masters->addLayout(masterButtons);
    auto* rotation = new QHBoxLayout;
    rotation->addWidget(cmdSaveP[4]);
    rotation->addWidget(txtWeeks);
    rotation->addStretch(1);
    masters->addLayout(rotation);
    auto* rotationForm = new QFormLayout;
    rotationForm->addRow("Weeks Starting On:", dateRow(2));
    masters->addLayout(rotationForm);

    auto* exceptions = new QVBoxLayout;
    exceptions->addWidget(new QLabel("Exceptions to the Default Schedule", this));
    exceptions->addWidget(grdScheduleDates, 1);
    auto* dates = new QFormLayout;
    dates->addRow("Starting Date:", dateRow(0));
    dates->addRow("Through Date:", dateRow(1));
    exceptions->addLayout(dates);
    auto* exceptionButtons = new QHBoxLayout;
    exceptionButtons->addWidget(cmdSaveP[2]);
    exceptionButtons->addWidget(cmdDelete[0]);
    exceptions->addLayout(exceptionButtons);

    auto* top = new QHBoxLayout;
    top->addWidget(lblName, 1);
    top->addWidget(imgLogo0);
    auto* columns = new QHBoxLayout;
    columns->addLayout(masters, 3);
    columns->addLayout(exceptions, 3);
    columns->addWidget(m_week, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(cmdClear);
    bottom->addWidget(cmdClose1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
    resize(1000, 560);

    // A click on the header or outside the rows is passed on as well; the handler then clears the
    // editor and opens nothing.
    connect(grdMPS, &FlexGrid::clicked, this, [this] { grdMPS_Click(grdMPS->mouseRow()); });
    connect(grdScheduleDates, &FlexGrid::clicked, this, [this] { grdScheduleDates_Click(grdScheduleDates->mouseRow()); });
    connect(cmdClear, &QPushButton::clicked, this, &frmTSPSchedule::cmdClear_Click);
    // Close ends the dialog at once, so whatever was typed but not saved is dropped without a
    // question.
    connect(cmdClose1, &QPushButton::clicked, this, &QDialog::accept);
    connect(imgLogo0, &QToolButton::clicked, this, &frmTSPSchedule::imgLogo_Click);
    // The rotation starts on a Sunday: a typed or picked day becomes its week's Sunday once
    // the box is left or the calendar closes (not on every key, which would read "3/6/2" as a
    // date).
    connect(txtSelect[2], &QLineEdit::editingFinished, this, &frmTSPSchedule::txtSelect2_Change);

    // Fills the grids directly instead of through BuildScheduleGrids, so opening the window does
    // not report a change to the caller.
    GetProviderSchedules();
    m_week->chooseFirstTimes();
}

// Empties both grids down to their header row and drops the highlights before reading, so with
// provider 0 or a failed read the lists stay empty instead of showing old rows.
void frmTSPSchedule::GetProviderSchedules() {
    grdMPS->setRows(1);
    grdScheduleDates->setRows(1);
    grdMPS->setHighLight(false);
    grdScheduleDates->setHighLight(false);
    if (m_request.providerId == 0) return;
    // The brv:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    const std::optional<ScheduleLists> lists = brv::GetProviderSchedules(m_request.providerId);
    if (!lists) return;
    std::vector<FlexGridRow> masters, exceptions;
    // Both grids carry the schedule id in column 3, where the click handlers read it. Column 1
    // holds the end date field, which for a master is its name. Moving a column means changing
    // those handlers too.
    for (const ScheduleListRow& r : lists->masters)
        masters.push_back({{kMasterStart, r.endDate, QString(), QString::number(r.id)}});
    for (const ScheduleListRow& r : lists->exceptions)
        exceptions.push_back({{r.startDate, r.endDate, QString(), QString::number(r.id), QString()}});
    grdMPS->setDataRows(std::move(masters));
    grdScheduleDates->setDataRows(std::move(exceptions));
}

// The exception lists here and on the providers page.
void frmTSPSchedule::BuildScheduleGrids() {
    // Reading the lists again drops the highlight, so the chosen master row is noted first and
    // selected again afterwards. It is kept by position, not by id: with two masters, row 2 is
    // selected again while rows() is still 3, but not once it has fallen to 2.
    const int masterRow = grdMPS->highLight() ? grdMPS->row() : 0;
    GetProviderSchedules();
    if (masterRow > 0 && masterRow < grdMPS->rows()) selectRow(grdMPS, masterRow);
    // The callback is optional, hence the test. It also runs after a failed exception save,
    // because saveException rebuilds the grids before it looks at the result.
    if (m_request.schedulesChanged) m_request.schedulesChanged();
}

// Covers the Starting and Through Date boxes with their calendar buttons. The rotation's date,
// index 2, stays open to typing whatever is selected.
void frmTSPSchedule::lockDates(bool locked) {
    for (int i = 0; i < 2; ++i) {
        txtSelect[size_t(i)]->setReadOnly(locked);
        picDropDown[size_t(i)]->setEnabled(!locked);
    }
}

// Brings the editor back to the state for a new entry: both ids 0, dates unlocked, no row
// highlighted. The rotation's week count and start date are left as typed.
void frmTSPSchedule::cmdClear_Click() {
    lblPScheduleID->setText(QStringLiteral("0"));
    lblMPS->setText(QStringLiteral("0"));
    txtSelect[0]->clear();
    txtSelect[1]->clear();
    txtMPS->clear();
    lockDates(false);
    m_week->clear();
    grdScheduleDates->setHighLight(false);
    grdMPS->setHighLight(false);
}

// Clearing first also resets the exception id, so a later delete or save of an exception cannot
// hit one opened earlier. A row outside 1 to rows() - 1 ends there, with an empty editor.
void frmTSPSchedule::grdMPS_Click(int row) {
    cmdClear_Click();
    if (row < 1 || row >= grdMPS->rows()) return;
    selectRow(grdMPS, row);
    txtMPS->setText(grdMPS->textMatrix(row, 1));
    lblMPS->setText(grdMPS->textMatrix(row, 3));
    // If the schedule cannot be read, the name and id stay in place but the week remains cleared.
    if (const std::optional<ScheduleEdit> edit = GetProviderScheduleEdit(lblMPS->text().toInt())) {
        m_week->showWeek(DecodeWeek(edit->week));
        m_week->setDays(edit->week.WorkSchedule);
    }
    // A master has no dates of its own, so the exception's date boxes are locked until Clear or
    // another click resets them.
    lockDates(true);
}

void frmTSPSchedule::grdScheduleDates_Click(int row) {
    cmdClear_Click();
    if (row < 1 || row >= grdScheduleDates->rows()) return;
    selectRow(grdScheduleDates, row);
    lblPScheduleID->setText(grdScheduleDates->textMatrix(row, 3));
    if (const std::optional<ScheduleEdit> edit = GetProviderScheduleEdit(lblPScheduleID->text().toInt())) {
        txtSelect[0]->setText(ShortDateText(edit->start));
        // A stored exception may lack a valid through date; the box is then left blank. Saving it
        // still works, as saveException checks dates just for id 0.
        txtSelect[1]->setText(edit->through.isValid() ? ShortDateText(edit->through) : QString());
        m_week->showWeek(DecodeWeek(edit->week));
        m_week->setDays(edit->week.WorkSchedule);
    }
    lockDates(true);
}

void frmTSPSchedule::cmdSaveP_Click(int index) {
    switch (index) {
    case 0:
    case 1: m_week->cmdSet_Click(index); return;
    case 2: saveException(); return;
    case 3: {
        // Nothing is saved while the week's hours fail this check, and the editor keeps its
        // contents.
        if (!m_week->workHoursInOrder()) return;
        const qint32 id = lblMPS->text().toInt();
        // A failed save (its box shown: a schedule deleted meanwhile among others) keeps the editor.
        if (!SaveMasterSchedule(m_request.providerId, id, txtMPS->text(), m_week->week())) return;
        // GetProviderSchedules is used here rather than BuildScheduleGrids: saving a master leaves
        // the exceptions as they were, so the caller is not told.
        cmdClear_Click();
        GetProviderSchedules();
        return;
    }
    case 4: rotate(); return;
    default: return;
    }
}

void frmTSPSchedule::saveException() {
    // The lambda returns void, which lets the checks below show the message, move the focus and
    // leave the method in a single return statement.
    auto refuse = [](const QString& text, QLineEdit* box) {
        Ui().msgBox(text, vb::vbOKOnly);
        box->setFocus();
    };
    const qint32 id = lblPScheduleID->text().toInt();
    QDate start = ReadDateText(txtSelect[0]->text());
    QDate through = ReadDateText(txtSelect[1]->text());
    // The dates are checked for a new exception, id 0. For an open one the boxes are locked and
    // may hold a blank through date, which these checks would replace or refuse.
    if (id == 0) {
        if (!start.isValid()) return refuse(kStartDate, txtSelect[0]);
        // An empty Through Date makes a one-day exception: a start of 3/6/2024 alone is saved as
        // 3/6/2024 through 3/6/2024. The box is filled too, so it matches what is being saved.
        if (txtSelect[1]->text().trimmed().isEmpty()) {
            txtSelect[1]->setText(txtSelect[0]->text());
            through = start;
        } else if (!through.isValid()) {
            return refuse(QStringLiteral("Please enter a valid Through Date for this  Schedule Exception.  Thank you."),
                          txtSelect[1]);
        } else if (start.daysTo(through) < 0) {
            // Equal dates give 0 days and pass; a start of 3/8 with a through date of 3/6 gives -2
            // and ends up here.
            return refuse(QStringLiteral("The Through Date must be Equal to or Later than the Starting Date.  Thank you."),
                          txtSelect[1]);
        }
    }
    if (!m_week->workHoursInOrder()) return;
    // An open exception keeps its stored dates; only its week is rewritten.
    const bool saved = SaveScheduleException(m_request.providerId, id, start, through, m_week->week()).has_value();
    // The lists are read again even when the save failed, since the schedule may have been deleted
    // meanwhile and its row should then go.
    BuildScheduleGrids();
    // A failed save (its box shown: a schedule deleted meanwhile among others) keeps the editor.
    if (saved) cmdClear_Click();
}

void frmTSPSchedule::cmdDelete_Click(int index) {
    const bool master = index == 1;
    // The same steps serve both buttons; the index decides which hidden id is used and how the
    // messages are worded.
    const qint32 id = (master ? lblMPS : lblPScheduleID)->text().toInt();
    if (id <= 0) {
        Ui().msgBox((master ? QStringLiteral("No Master Schedule has been selected for deletion.")
                            : QStringLiteral("No Schedule Exception has been selected for deletion.")) +
                        QStringLiteral("\nNo action will occur.  Thank you."),
                    vb::vbOKOnly);
        return;
    }
    if (Ui().msgBox((master ? QStringLiteral("Press <Yes> to DELETE this Master Schedule.")
                            : QStringLiteral("Press <Yes> to DELETE this Schedule Exception.")) +
                        QStringLiteral("\nPress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    // Clearing must come last. BuildScheduleGrids selects the old master row by number, so after
    // deleting the first of two masters, row 1 would show the second as chosen while the hidden
    // label still held the deleted id.
    DeleteProviderSchedule(id);
    BuildScheduleGrids();
    cmdClear_Click();
}

// Checks the masters, the week count, the start date and the existing exceptions in that order,
// and stops at the first problem with nothing written.
void frmTSPSchedule::rotate() {
    // Row 0 is the header, so the number of masters is one less than the number of rows.
    const int masters = grdMPS->rows() - 1;
    if (masters <= 0) {
        Ui().msgBox(QStringLiteral("There are no Master Schedules defined."), vb::vbOKOnly);
        return;
    }
    const QString typed = txtWeeks->text().trimmed();
    bool numeric = vb::isNumeric(typed);
    const double weeksValue = numeric ? vb::val(typed) : 0;
    // Whole weeks only: a fraction asks for the number again.
    if (!numeric || weeksValue <= 0 || weeksValue != std::floor(weeksValue) || weeksValue > 4000) {
        Ui().msgBox(QStringLiteral("Please select the Number of Weeks."), vb::vbOKOnly);
        txtWeeks->setFocus();
        return;
    }
    const int weeks = int(weeksValue);
    // The count has to cover whole rounds of the masters: with 3 masters, 6 weeks pass, while 7
    // leave a remainder of 1 and are refused.
    if (masters > 1 && weeks % masters != 0) {
        Ui().msgBox(QStringLiteral("The Number of Weeks must be a multiple of the number of Master Schedules."), vb::vbOKOnly);
        txtWeeks->setFocus();
        return;
    }
    // The date is taken as it stands in the box. The move to the week's Sunday is made by
    // txtSelect2_Change, which must have run before this.
    const QDate first = ReadDateText(txtSelect[2]->text());
    if (!first.isValid()) {
        Ui().msgBox(kStartDate, vb::vbOKOnly);
        txtSelect[2]->setFocus();
        return;
    }
    // The last day is counted inclusively: 4 weeks from Sunday 3/3/2024 add 7 * 4 - 1 = 27 days
    // and end on Saturday 3/30/2024.
    const QString s = vb::dateText(first), e = vb::dateText(first.addDays(7 * weeks - 1));
    for (int r = 1; r < grdScheduleDates->rows(); ++r) {
        if (grdScheduleDates->textMatrix(r, 0) >= s && grdScheduleDates->textMatrix(r, 1) <= e) {
            // The first matching row stops the rotation. As the header is row 0, r is also the
            // row's number counted from the first exception.
            Ui().msgBox(QStringLiteral("There is an Exception to the Default Schedule defined during the selected time "
                                       "frame.  Please see row number %1 in the grid above.")
                            .arg(r),
                        vb::vbOKOnly);
            return;
        }
    }
    RotateMasterSchedules(m_request.providerId, first, weeks);
    BuildScheduleGrids();
}

// Replaces the date with the first day of its week: Wednesday 3/6/2024 becomes Sunday 3/3/2024.
// Empty or unreadable text is left alone, so leaving the box never raises a message.
void frmTSPSchedule::txtSelect2_Change() {
    const QString text = txtSelect[2]->text().trimmed();
    if (text.isEmpty()) return;
    const QDate date = ReadDateText(text);
    if (!date.isValid()) return; // refused when the rotation runs
    txtSelect[2]->setText(vb::dateText(StartOfWeek(date)));
}

void frmTSPSchedule::picDropDown_Click(int index) {
    OpenCalendarFor(txtSelect[size_t(index)]);
    // Text set by code does not raise editingFinished, so a date picked for the rotation has to be
    // moved to its Sunday here.
    if (index == 2) txtSelect2_Change();
}

void frmTSPSchedule::imgLogo_Click() { ShowAboutBox(this); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmTSPSchedule.cpp"
