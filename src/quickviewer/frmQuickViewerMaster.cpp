/*
 * Lets the desk keep a list of recurring tasks: a grid of the stored tasks above a form that edits
 * one of them. Entering the panel refills the staff and category lists and the grid; a
 * double-click copies a row into the form, and saving or deleting hands the form to the task
 * functions, clears it and reads the grid again. The task being edited is known by an id in a
 * hidden label, where "0" means none. The grid rows and the vector of message addressees are
 * filled together and must keep the same indexes. A one-time task takes its description, category,
 * sequence and assignee from the same form.
 */
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/TimeBoxes.h"
#include "common/frmOtherData.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/QuickViewerTasks.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// The position in this array is also the index of the radio button and of the box group for that
// pattern. The words are compared with the grid's recurrence cell and in cmdSave_Click, so a
// changed spelling must be changed there too.
const char* const kRecur[] = {"Daily", "Weekly", "Monthly", "Yearly"};
// Sunday first, matching the order of the chkWorkSchedule boxes; the names are searched for in a
// weekly task's stored days.
const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The width follows from twelve characters and not from the longest entry, so a long name or
// category in the list does not stretch the form.
QComboBox* combo(const QString& name, QWidget* owner) {
    auto* box = new QComboBox(owner);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    return box;
}
// Limits the width alone; any text can be typed, which is why the values go through wholeNumber
// before they are used.
QLineEdit* numberBox(const QString& name, QWidget* owner) {
    auto* box = new QLineEdit(owner);
    box->setObjectName(name);
    box->setMaximumWidth(60);
    return box;
}
// Chooses the entry of the stored value, adding it where the list lacks it (a staff member
// since made inactive, a category since removed), so that a save keeps what was stored.
void chooseStored(QComboBox* box, const QString& text, const QString& stored) {
    // The lookup uses the shown text while a missing entry is added as the stored text. A new
    // entry goes to the end, so its index is count - 1.
    int i = box->findText(text);
    if (i < 0) {
        box->addItem(stored);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}
// A time as the reminder line shows it, "hh:mm AM".
QString timeCaption(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("hh:mm AP")); }
QTime captionTime(const QString& caption) { return QTime::fromString(caption, QStringLiteral("hh:mm AP")); }
} // namespace

// Builds and connects the controls once. The staff and category lists stay empty here, because
// enter fills them anew on each visit.
QvMasterTaskPanel::QvMasterTaskPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Concierge Master Task List", 3);
    grdTaskMaster = new FlexGrid(this);
    grdTaskMaster->setObjectName("grdTaskMaster");
    // The column order is a contract with the cells of fillGrid and with the cell numbers read in
    // grdTaskMaster_DblClick. The columns of width 0 carry values for the code, such as the id in
    // column 6 and the message time in column 11.
    LayOutQvGrid(grdTaskMaster, {{"Recurrence", 1200}, {"Sequence", 1200}, {"Category", 1800}, {"Assigned to", 1200},
                                 {"Task Description", 5835}, {"", 240}, {"KeyField", 0}, {"TaskDoW", 0},
                                 {"TaskMonth", 0}, {"TaskDay", 0}, {"MessageGroup", 0}, {"MessageTime", 0}});
    connect(grdTaskMaster, &FlexGrid::doubleClicked, this, [this] { grdTaskMaster_DblClick(grdTaskMaster->mouseRow()); });
    txtTask = new QLineEdit(this);
    txtTask->setObjectName("txtTask");
    LimitToColumn(txtTask, QStringLiteral("TaskMaster"), QStringLiteral("Description"));
    cboTaskType = combo("cboTaskType", this);
    cmdOther = new QPushButton("...", this);
    cmdOther->setObjectName("cmdOther");
    cmdOther->setToolTip("Maintain the List of Task Categories");
    cmdOther->setMaximumWidth(32); // a small button beside its list, leaving room for the recurrence boxes
    connect(cmdOther, &QPushButton::clicked, this, [this] { EditLookupList(QStringLiteral("TaskType"), cboTaskType, this); });
    cboConcierge = combo("cboConcierge", this);
    txtSequence = numberBox("txtSequence", this);
    txtSequence->setToolTip("Used to Place Tasks in Proper Order");
    auto* form = new QFormLayout;
    form->addRow("Task Description:", txtTask);
    auto* type = new QHBoxLayout;
    type->addWidget(cboTaskType, 1);
    type->addWidget(cmdOther);
    form->addRow("Task Category:", type);
    form->addRow("(Optional) Assign to Concierge:", cboConcierge);
    form->addRow("Display Sequence Number:", txtSequence);

    auto* recurrence = new QGroupBox("Recurrence Pattern", this);
    // The choices in a row and the chosen one's boxes under them, so that no choice widens
    // the window.
    auto* recur = new QVBoxLayout(recurrence);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // The four buttons share one parent, so Qt keeps them exclusive: checking one unchecks the
        // others.
        optRecur[size_t(i)] = new QRadioButton(kRecur[i], recurrence);
        optRecur[size_t(i)]->setObjectName(QStringLiteral("optRecur(%1)").arg(i));
        // The clicked signal comes from the user and not from setChecked, so optRecur_Click can
        // check its own button without being called again.
        connect(optRecur[size_t(i)], &QRadioButton::clicked, this, [this, i] { optRecur_Click(i); });
        buttons->addWidget(optRecur[size_t(i)]);
    }
    // No click is raised here, but MasterRecurrence starts as "Daily" as well, so the button and
    // the field agree from the start.
    optRecur[0]->setChecked(true);
    recur->addLayout(buttons);
    fraFramer[1] = new QGroupBox("Select Day(s) of the Week", recurrence);
    auto* week = new QHBoxLayout(fraFramer[1]);
    const char* const letters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        chkWorkSchedule[size_t(i)] = new QCheckBox(letters[i], fraFramer[1]);
        chkWorkSchedule[size_t(i)]->setObjectName(QStringLiteral("chkWorkSchedule(%1)").arg(i));
        week->addWidget(chkWorkSchedule[size_t(i)]);
    }
    fraFramer[2] = new QGroupBox(recurrence);
    txtDayOfMonth = numberBox("txtDayOfMonth", fraFramer[2]);
    auto* month = new QVBoxLayout(fraFramer[2]);
    auto* dayLine = new QHBoxLayout;
    dayLine->addWidget(new QLabel("Day of the Month:", fraFramer[2]));
    dayLine->addWidget(txtDayOfMonth);
    month->addLayout(dayLine);
    auto* lastDay = new QLabel("Note:  Enter '99' to set task for the Last Day of each month.", fraFramer[2]);
    lastDay->setWordWrap(true);
    month->addWidget(lastDay);
    fraFramer[3] = new QGroupBox("Select the Calendar Date this Task Should be Performed", recurrence);
    cboMonth = combo("cboMonth", fraFramer[3]);
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The item data holds the month number from 1 to 12, which cmdSave_Click reads; the index is
    // one less.
    for (int m = 0; m < 12; ++m) cboMonth->addItem(months[m], m + 1);
    cboMonth->setCurrentIndex(-1);
    txtDay = numberBox("txtDay", fraFramer[3]);
    auto* yearly = new QHBoxLayout(fraFramer[3]);
    yearly->addWidget(new QLabel("Month:", fraFramer[3]));
    yearly->addWidget(cboMonth);
    yearly->addWidget(new QLabel("Day:", fraFramer[3]));
    yearly->addWidget(txtDay);
    yearly->addStretch(1);
    // Starts at 1 because a daily task has no further choices: fraFramer[0] stays null and must
    // not be used. The groups remain hidden until optRecur_Click shows the one for its index.
    for (int i = 1; i <= 3; ++i) {
        fraFramer[size_t(i)]->setObjectName(QStringLiteral("fraFramer(%1)").arg(i));
        fraFramer[size_t(i)]->hide();
        recur->addWidget(fraFramer[size_t(i)]);
    }
    recur->addStretch(1);

    cboConcierges = combo("cboConcierges", this);
    auto* remind = new QHBoxLayout;
    remind->addWidget(new QLabel("Optionally:  Please remind:", this));
    remind->addWidget(cboConcierges);
    remind->addWidget(new QLabel("to \"follow-up\" at:", this));
    for (int i = 0; i < 3; ++i) {
        cboTime[size_t(i)] = new QComboBox(this);
        cboTime[size_t(i)]->setObjectName(QStringLiteral("cboTime(%1)").arg(i));
        // Hours run in the order of a twelve-hour clock, so 12 comes before 01.
        if (i == 0) cboTime[0]->addItems({"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"});
        if (i == 1) cboTime[1]->addItems({"00", "10", "20", "30", "40", "50"});
        if (i == 2) cboTime[2]->addItems({"AM", "PM"});
        // A combo box selects its first entry when it is filled. Without this an untouched time
        // would look chosen, and the check in cmdSave_Click for a missing time could not find it.
        cboTime[size_t(i)]->setCurrentIndex(-1);
        // The activated signal is sent for a choice by the user, not for an index set by code.
        connect(cboTime[size_t(i)], &QComboBox::activated, this, [this] { cboTime_Click(); });
        remind->addWidget(cboTime[size_t(i)]);
    }
    // Never seen by the user: it holds the reminder time as text, from which SetReminderTimeCombos
    // sets the three boxes.
    lblTime = new QLabel("12:00 AM", this);
    lblTime->setObjectName("lblTime");
    lblTime->hide();
    remind->addWidget(new QLabel("on the day the task is assigned.", this));
    remind->addStretch(1);
    // Hidden holder of the id of the task in the form. "0" stands for no stored task, and
    // cmdDelete_Click refuses to go on with it.
    lblMasterID = new QLabel("0", this);
    lblMasterID->setObjectName("lblMasterID");
    lblMasterID->hide();

    // The handler is a generic parameter, so each caller can pass its own lambda. The panel is the
    // context of the connection, which therefore ends with the panel.
    auto button = [this](const QString& caption, const QString& name, const QString& tip, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (!tip.isEmpty()) b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    cmdSave = button("&Save", "cmdSave(2)", "", [this] { cmdSave_Click(); });
    cmdDelete = button("&Delete", "cmdDelete(2)", "", [this] { cmdDelete_Click(); });
    cmdClearLabel = button("C&lear", "cmdClearLabel(2)", "Clear the Display to Create a New Task", [this] { cmdClearLabel_Click(); });
    cmdOneTimeTask = button("One-Time Task", "cmdOneTimeTask", "To add a One-Time Task to Today's List", [this] { cmdOneTimeTask_Click(); });
    cmdResequence = button("Resequence", "cmdResequence", "Resequence Tasks by Category", [this] { cmdResequence_Click(); });
    auto* row = new QHBoxLayout;
    row->addWidget(w.makeLogo(4, this));
    row->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClearLabel, cmdOneTimeTask, cmdResequence, w.makeClose(2, this)})
        row->addWidget(b);
    auto* edit = new QHBoxLayout;
    edit->addLayout(form, 1);
    edit->addWidget(recurrence, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(grdTaskMaster, 1);
    layout->addLayout(edit);
    layout->addLayout(remind);
    layout->addLayout(row);
}

// Each list is cleared before it is filled, so a second visit does not double its entries, and
// then set to -1, since filling an empty box would leave its first entry chosen.
void QvMasterTaskPanel::enter() {
    cboTaskType->clear();
    GetOtherData(QStringLiteral("TaskType"), cboTaskType, false, false, false);
    cboTaskType->setCurrentIndex(-1);
    cboConcierge->clear();
    GetAllConcierges(cboConcierge, false, true, true, false);
    cboConcierge->setCurrentIndex(-1);
    cboConcierges->clear();
    GetAllConcierges(cboConcierges, true, true, false, false);
    cboConcierges->setCurrentIndex(-1);
    // The label must be set before SetReminderTimeCombos, which takes the time from it.
    lblTime->setText(timeCaption(Clock::now().time()));
    SetReminderTimeCombos();
    fillGrid();
}

// Rebuilds the grid from the stored tasks. Row 0 is the heading, so three tasks give four rows,
// and the ids and addressees are found again by row number.
void QvMasterTaskPanel::fillGrid() {
    grdTaskMaster->setRows(1);
    // The one empty entry stands for the heading, so that m_messageTo[r] belongs to grid row r
    // without an offset.
    m_messageTo.assign(1, std::nullopt);
    int r = 0;
    for (const MasterTask& t : GetTaskMasters()) {
        ++r;
        m_messageTo.push_back(t.messageTo);
        // The row has to exist before its cells are written.
        grdTaskMaster->setRows(r + 1);
        // Must stay in the order of the columns laid out in the constructor; the double-click
        // reads these cells by number.
        const QStringList cells = {t.recurrence,   QString::number(t.sequence),
                                   t.category,     t.initials,
                                   t.description,  QString(),
                                   QString::number(t.masterId), t.taskDoW,
                                   QString::number(t.taskMonth), QString::number(t.taskDay),
                                   t.messageGroup, t.messageTime};
        for (int c = 0; c < cells.size(); ++c) grdTaskMaster->setTextMatrix(r, c, cells[c]);
    }
}

// Called by a click and when a stored task is loaded. Index 0 matches none of the groups, so a
// daily task hides all three. MasterRecurrence, not the button, is what cmdSave_Click reads.
void QvMasterTaskPanel::optRecur_Click(int index) {
    for (int i = 1; i <= 3; ++i) fraFramer[size_t(i)]->setVisible(i == index);
    optRecur[size_t(index)]->setChecked(true);
    MasterRecurrence = QString::fromLatin1(kRecur[index]);
    w.makeDefault(cmdSave);
}

void QvMasterTaskPanel::cboTime_Click() {
    // While SetReminderTimeCombos sets the boxes, a call here must not overwrite the label with a
    // half-set time or make Save the default button.
    if (TimeCombosLoading) return;
    // Joins whatever the boxes show, so with one still unchosen the text is incomplete. A save
    // does not depend on it: it takes the time from the boxes.
    lblTime->setText(cboTime[0]->currentText() + ":" + cboTime[1]->currentText() + " " + cboTime[2]->currentText());
    w.makeDefault(cmdSave);
}

// The boxes show the time of the line to the minute (the clock's, a stored one), so that a save
// that leaves them stores what they show.
void QvMasterTaskPanel::SetReminderTimeCombos() {
    TimeCombosLoading = true;
    ShowTime({cboTime[0], cboTime[1], cboTime[2]}, captionTime(lblTime->text()));
    TimeCombosLoading = false;
}

void QvMasterTaskPanel::grdTaskMaster_DblClick(int row) {
    // Row 0 is the heading; a double-click there or outside the rows removes the highlight and
    // leaves the form as it was.
    if (row < 1 || row >= grdTaskMaster->rows()) {
        grdTaskMaster->setHighLight(false);
        return;
    }
    grdTaskMaster->setRow(row);
    grdTaskMaster->setHighLight(true);
    auto cell = [this, row](int c) { return grdTaskMaster->textMatrix(row, c); };
    // Sets the pattern first, so that the boxes filled next are those of the group now showing.
    for (int i = 0; i < 4; ++i)
        if (cell(0) == QLatin1String(kRecur[i])) optRecur_Click(i);
    // A box is ticked when its day name occurs in the cell: "Mon,Wed" would tick boxes 1 and 3.
    // The other boxes are unticked, which removes the days of a task loaded before.
    if (cell(0) == QLatin1String("Weekly"))
        for (int i = 0; i < 7; ++i) chkWorkSchedule[size_t(i)]->setChecked(cell(7).contains(QLatin1String(kDays[i])));
    else if (cell(0) == QLatin1String("Monthly")) txtDayOfMonth->setText(cell(9));
    else if (cell(0) == QLatin1String("Yearly")) {
        // Turns the month number into an index: 3 selects entry 2, "Mar", and 0 gives -1, no
        // month.
        cboMonth->setCurrentIndex(cell(8).toInt() - 1);
        txtDay->setText(cell(9));
    }
    // The rows are found by whom they stand for, never by their text; a stored choice the list
    // no longer holds (a member gone inactive) gets a row of its own.
    if (cell(3).isEmpty()) {
        cboConcierge->setCurrentIndex(-1);
    } else {
        int found = FindStaffInitials(cboConcierge, cell(3));
        if (found < 0)
            found = AddStaffRow(cboConcierge, QStringLiteral("(") + cell(3) + QStringLiteral(")"), Addressee::member(QString()),
                                cell(3));
        cboConcierge->setCurrentIndex(found);
    }
    // A row beyond the end of the vector counts as having no message.
    const std::optional<Addressee> messageTo = size_t(row) < m_messageTo.size() ? m_messageTo[size_t(row)] : std::nullopt;
    // Kept for cmdSave_Click, which compares it with the choice at that time to tell whether the
    // addressee was changed.
    m_loadedMessageTo = messageTo;
    if (!messageTo) {
        cboConcierges->setCurrentIndex(-1);
    } else {
        int found = FindAddressee(cboConcierges, *messageTo);
        if (found < 0) found = AddStaffRow(cboConcierges, cell(10), *messageTo);
        cboConcierges->setCurrentIndex(found);
    }
    // Stored in 24 hours and shown in 12: "14:30" becomes "02:30 PM". An empty or unreadable cell
    // gives the present time instead.
    const QTime stored = QTime::fromString(cell(11), "HH:mm");
    lblTime->setText(timeCaption(stored.isValid() ? stored : Clock::now().time()));
    SetReminderTimeCombos();
    chooseStored(cboTaskType, cell(2), cell(2));
    txtTask->setText(cell(4));
    txtSequence->setText(cell(1));
    // From here on the form stands for this stored task, so Save and Delete act on its id.
    lblMasterID->setText(cell(6));
}

// Spaces around the number are accepted: " 12 " gives 12. Empty text, "1.5" or a number too large
// for an int shows the message, puts the focus back in the box and returns false, and the caller
// must then stop.
bool QvMasterTaskPanel::wholeNumber(QLineEdit* box, int& value) {
    bool ok = false;
    value = box->text().trimmed().toInt(&ok);
    if (ok) return true;
    Ui().msgBox(QStringLiteral("Please enter a whole number.  Thank you."));
    box->setFocus();
    return false;
}

QString QvMasterTaskPanel::chosenInitials() const { return ChosenInitials(cboConcierge); }

// Checks the form from the pattern down to the reminder and stops at the first thing missing,
// before anything is stored.
void QvMasterTaskPanel::cmdSave_Click() {
    MasterTaskInput in;
    in.recurrence = MasterRecurrence;
    QString weekdays;
    // One character for each day from Sunday on: Monday and Wednesday give "0101000". It is built
    // for every pattern, but only a weekly task is refused when no day is ticked.
    for (QCheckBox* box : chkWorkSchedule) weekdays += box->isChecked() ? '1' : '0';
    in.weekdays = weekdays;
    // Returns nothing, so that "return refuse(...)" can show the message, set the focus and leave
    // cmdSave_Click in one statement.
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        if (focus) focus->setFocus();
        return;
    };
    if (MasterRecurrence == QLatin1String("Weekly") && weekdays == QLatin1String("0000000"))
        return refuse(QStringLiteral("Please select the Day(s) of the Week for this task."), nullptr);
    if (MasterRecurrence == QLatin1String("Monthly")) {
        if (txtDayOfMonth->text().isEmpty())
            return refuse(QStringLiteral("Please enter the day of the month this event occurs."), txtDayOfMonth);
        // Tested only for being a whole number, so that 99, the entry for the last day of the
        // month, gets through.
        if (!wholeNumber(txtDayOfMonth, in.dayOfMonth)) return;
    }
    if (MasterRecurrence == QLatin1String("Yearly")) {
        if (cboMonth->currentIndex() < 0) return refuse(QStringLiteral("Please select the month for this task."), cboMonth);
        if (txtDay->text().isEmpty())
            return refuse(QStringLiteral("Please enter the day of the month this event occurs."), txtDay);
        if (!wholeNumber(txtDay, in.day)) return;
        in.month = cboMonth->currentData().toInt();
        // The limit is taken from the chosen month in the current year: for April it is 30, so 31
        // is refused.
        const int n = DaysInMonth(in.month, Clock::today().year());
        if (in.day < 1 || in.day > n)
            return refuse(in.month == 2 ? QStringLiteral("The day of the month must be a number between 1 and 28.")
                                        : QStringLiteral("The day of the month must be a number between 1 and %1.").arg(n),
                          txtDay);
    }
    // An empty sequence counts as 0; it is written into the box first because wholeNumber would
    // refuse empty text.
    if (txtSequence->text().trimmed().isEmpty()) txtSequence->setText("0");
    if (!wholeNumber(txtSequence, in.sequence)) return;
    in.initials = chosenInitials();
    if (txtTask->text().trimmed().isEmpty()) return refuse(QStringLiteral("Please describe this task."), txtTask);
    QString task = txtTask->text();
    // The cleaned text goes back into the box, and the description to be stored is read from
    // there, so the user sees what is saved if the save stops later.
    txtTask->setText(CleanText(task, false));
    if (cboTaskType->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Please select a category for this task."), cboTaskType);
    // The time matters only when someone is to be reminded. Without an addressee the boxes are not
    // checked, and the message fields of the input keep their initial values.
    if (cboConcierges->currentIndex() >= 0) {
        for (QComboBox* box : cboTime)
            if (box->currentIndex() < 0)
                return refuse(QStringLiteral("Please enter a valid Time for message to be delivered.  Thank you."), box);
        const Addressee to = ChosenAddressee(cboConcierges).value_or(Addressee());
        in.messageGroup = to.stored();
        in.messageKind = to.kindCode();
        in.timeCaption = timeCaption(ShownTime({cboTime[0], cboTime[1], cboTime[2]}));
    }
    in.masterId = lblMasterID->text().toInt();
    // True when the choice equals the addressee the task was loaded with, including none in both
    // cases. A new task without a reminder therefore also gives true.
    in.keepStoredMessage = (cboConcierges->currentIndex() >= 0 ? ChosenAddressee(cboConcierges) : std::nullopt) == m_loadedMessageTo;
    in.category = cboTaskType->currentText();
    in.description = txtTask->text();
    if (!SaveTaskMaster(in)) return; // the box naming SaveTaskMaster was shown; the entry stays
    // Runs only after a successful save. It sets the id back to "0", so the next entry is not sent
    // with the id of this one.
    cmdClearLabel_Click();
    fillGrid();
}

// Leaves the form without a stored task. The loaded addressee is dropped together with the id,
// since both describe the same task. The recurrence, category and assignee are not touched here.
void QvMasterTaskPanel::cmdClearLabel_Click() {
    txtTask->clear();
    txtSequence->clear();
    lblMasterID->setText("0");
    cboConcierges->setCurrentIndex(-1);
    m_loadedMessageTo.reset();
    ClearTime({cboTime[0], cboTime[1], cboTime[2]});
}

void QvMasterTaskPanel::cmdDelete_Click() {
    // The message boxes below wait for an answer, and a second call in that time returns at once.
    // No path between setting and resetting the flag may return early, or deleting would stay
    // blocked.
    if (w.DeleteInProgress) return;
    w.DeleteInProgress = true;
    if (lblMasterID->text() == QLatin1String("0")) {
        Ui().msgBox(QStringLiteral("Please select the Task you wish to Delete.  Thank you."));
    } else if (Ui().msgBox(QStringLiteral("Do you wish to delete this task?"), vb::vbYesNo) == vb::vbYes) {
        DeleteTaskMaster(lblMasterID->text().toInt());
        cmdClearLabel_Click();
        fillGrid();
    }
    w.DeleteInProgress = false;
}

// Reads neither the recurrence, the reminder nor the id of the form; the date passed on is
// today's. The checks come before the insert, and the form is cleared only when they have passed.
void QvMasterTaskPanel::cmdOneTimeTask_Click() {
    if (txtSequence->text().trimmed().isEmpty()) txtSequence->setText("0");
    const QString initials = chosenInitials();
    if (txtTask->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please describe this task."));
        txtTask->setFocus();
        return;
    }
    if (cboTaskType->currentText().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please select a category for this task."));
        cboTaskType->setFocus();
        return;
    }
    int sequence = 0;
    if (!wholeNumber(txtSequence, sequence)) return;
    QString task = txtTask->text();
    txtTask->setText(CleanText(task, false));
    InsertOneTimeTask(txtTask->text(), sequence, cboTaskType->currentText(), initials, Clock::today());
    cmdClearLabel_Click();
}

void QvMasterTaskPanel::cmdResequence_Click() {
    // Keeps a second call from starting while the tasks are being renumbered and the grid
    // refilled.
    if (ResequenceInProgress) return;
    ResequenceInProgress = true;
    ResequenceTasks();
    // The sequence numbers in the grid are copies, so they have to be read again after the
    // renumbering.
    fillGrid();
    ResequenceInProgress = false;
}

} // namespace brv
