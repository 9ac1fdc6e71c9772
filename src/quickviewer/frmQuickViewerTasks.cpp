/*
 * Shows one day's concierge tasks in a grid, loads a double-clicked task into an edit row and
 * writes its completion mark and notes back. The hidden label lblStatusID tells which task is
 * loaded, with "0" for none. TaskListDay and TaskCategoryFilter decide what relist fetches, while
 * m_listed keeps the date last listed so that a print carries the right title. A save or reset
 * that succeeds empties the edit row and lists again, so the grid shows the stored state. enter
 * must run before the page is used, since it fills the grid and the category box.
 */
#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/QuickViewerTasks.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace brv {

// Sizes the box that shows a long cell text in full, in twips. Text 4200 wide gives 4500 by 285, a
// single line. Text 8700 wide gives 9000, which passes the limit: 9000 / 6600 rounds to 1, so the
// box becomes 6600 wide and 285 + 210 = 495 high.
TaskOverlay TaskOverlaySize(int textWidthTwips) {
    TaskOverlay size{textWidthTwips + 300, 285};
    if (size.width >= 6601) {
        // Counts the lines added to the first one, with halves going to the even number: 9900 /
        // 6600 = 1.5 gives 2, and 16500 / 6600 = 2.5 also gives 2. This must be worked out before
        // the width is cut to 6600 below.
        const int lines = int(vb::roundHalfEven(double(size.width) / 6600.0));
        size.height = 285 + 210 * lines;
        size.width = 6600;
    }
    return size;
}

QvTaskListPanel::QvTaskListPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Concierge Task List", 3);
    for (int i = 0; i < 2; ++i) {
        cmdToday[size_t(i)] = new QPushButton(i == 0 ? "Today" : "Yesterday", this);
        cmdToday[size_t(i)]->setObjectName(QStringLiteral("cmdToday(%1)").arg(i));
        connect(cmdToday[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdToday_Click(i); });
    }
    // Bold type is the mark of the chosen day, and showingToday reads it back from this button.
    // The page therefore starts out as showing today; restyling these buttons would change that
    // answer.
    QFont bold = cmdToday[0]->font();
    bold.setBold(true);
    cmdToday[0]->setFont(bold);
    cmdWhich = new QPushButton("Current", this);
    cmdWhich->setObjectName("cmdWhich");
    connect(cmdWhich, &QPushButton::clicked, this, [this] { cmdWhich_Click(); });
    picCover = new QWidget(this);
    picCover->setObjectName("picCover");
    txtSelect9 = new QLineEdit(picCover);
    txtSelect9->setObjectName("txtSelect(9)");
    txtSelect9->setMaximumWidth(110);
    auto* drop = new QToolButton(picCover);
    drop->setObjectName("picDropDown(9)");
    drop->setArrowType(Qt::DownArrow);
    connect(drop, &QToolButton::clicked, this, [this] { OpenCalendarFor(txtSelect9); });
    cmdGetATasks = new QPushButton("Get Tasks", picCover);
    cmdGetATasks->setObjectName("cmdGetATasks");
    connect(cmdGetATasks, &QPushButton::clicked, this, [this] { cmdGetATasks_Click(); });
    auto* cover = new QHBoxLayout(picCover);
    cover->setContentsMargins(0, 0, 0, 0);
    cover->addWidget(new QLabel("Select Date:", picCover));
    cover->addWidget(txtSelect9);
    cover->addWidget(drop);
    cover->addWidget(cmdGetATasks);
    cover->addWidget(new QLabel("Note:  Tasks are available for the last 31 days", picCover));
    // The date row belongs to the archive mode and stays hidden until cmdWhich_Click shows it.
    picCover->hide();
    auto* fraSelect = new QGroupBox("Optional Select by Category:", this);
    fraSelect->setObjectName("fraSelect");
    cboCategory = new QComboBox(fraSelect);
    cboCategory->setObjectName("cboCategory");
    // Keeps the box about 14 characters wide whatever categories are loaded; a long category name
    // would otherwise widen the whole top row.
    cboCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboCategory->setMinimumContentsLength(14);
    connect(cboCategory, &QComboBox::activated, this, [this] { cboCategory_Click(); });
    auto* imgClear = new QToolButton(fraSelect);
    imgClear->setObjectName("imgClear");
    imgClear->setText("x");
    ShowPicture(imgClear, Picture::Clear, "Clear the Category");
    // Setting the index from code does not raise activated, so the handler is called by hand to
    // reset the filter and list again.
    connect(imgClear, &QToolButton::clicked, this, [this] {
        cboCategory->setCurrentIndex(-1);
        cboCategory_Click();
    });
    auto* select = new QHBoxLayout(fraSelect);
    select->addWidget(cboCategory);
    select->addWidget(imgClear);
    grdTaskStatus = new FlexGrid(this);
    grdTaskStatus->setObjectName("grdTaskStatus");
    // "Completed by" and "Date/Time Done" take a little of the notes column so their headings show whole.
    LayOutQvGrid(grdTaskStatus, {{"Done", 600}, {"Category", 1800}, {"Task Description", 3900}, {"Assigned to", 1200},
                                 {"Completed by", 1350}, {"Date/Time Done", 1560}, {"Notes", 4725}, {"", 240},
                                 {"KeyField", 0}});
    // The handlers take the cell under the mouse rather than the grid's current cell, so a click
    // outside the data rows can be told apart and turned away by their range checks.
    connect(grdTaskStatus, &FlexGrid::doubleClicked, this, [this] { grdTaskStatus_DblClick(grdTaskStatus->mouseRow()); });
    connect(grdTaskStatus, &FlexGrid::clicked, this,
            [this] { grdTaskStatus_Click(grdTaskStatus->mouseRow(), grdTaskStatus->mouseCol()); });
    // The overlay has no close button: it stays up until the mouse moves over the grid again.
    connect(grdTaskStatus, &FlexGrid::mouseMoved, this, [this] { txtOverlay->hide(); });
    txtOverlay = new RichTextBox(this);
    txtOverlay->setObjectName("txtOverlay");
    txtOverlay->setReadOnly(true);
    txtOverlay->hide();
    // Holds the StatusID of the loaded task as text. Other methods test it against "0" before they
    // allow or carry out a save.
    lblStatusID = new QLabel("0", this);
    lblStatusID->setObjectName("lblStatusID");
    lblStatusID->hide();
    lblTask = new QLabel(this);
    lblTask->setObjectName("lblTask");
    lblTask->setWordWrap(true);
    // Lets the layout squeeze the label, which then wraps; a long description would otherwise
    // force the panel wider.
    lblTask->setMinimumWidth(1);
    chkComplete = new QCheckBox("Task is Completed", this);
    chkComplete->setObjectName("chkComplete");
    // clicked is raised by the user and not by setChecked, so loading a task does not pass through
    // here and does not move the focus to the notes.
    connect(chkComplete, &QCheckBox::clicked, this, [this] {
        enableSave();
        txtNotes->setFocus();
    });
    txtNotes = new QLineEdit(this);
    txtNotes->setObjectName("txtNotes");
    LimitToColumn(txtNotes, QStringLiteral("TaskStatus"), QStringLiteral("TaskNotes"));
    // textChanged is raised for changes made by code as well. Loading or clearing the notes can
    // therefore enable Save, which is why those methods disable it again as their last step on the
    // button.
    connect(txtNotes, &QLineEdit::textChanged, this, [this] { enableSave(); });
    lblWarning = new QLabel("NOTE:  This Task is Not Assigned to You.", this);
    lblWarning->setObjectName("lblWarning");
    lblWarning->hide();
    cmdUndo = new QPushButton("Reset Task", this);
    cmdUndo->setObjectName("cmdUndo");
    cmdUndo->setToolTip("Will Mark Task as Incomplete and Remove Initials and Notes");
    cmdUndo->hide();
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    cmdSave = new QPushButton("&Save", this);
    cmdSave->setObjectName("cmdSave(3)");
    cmdSave->setEnabled(false);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch(1);
    top->addWidget(cmdToday[0]);
    top->addWidget(cmdToday[1]);
    top->addWidget(cmdWhich);
    top->addWidget(fraSelect);
    auto* edit = new QHBoxLayout;
    edit->addWidget(lblTask, 2);
    edit->addWidget(chkComplete);
    edit->addWidget(new QLabel("Notes:", this));
    edit->addWidget(txtNotes, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.makeLogo(3, this));
    buttons->addWidget(w.makePrintImage(0, this));
    buttons->addWidget(lblWarning);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdUndo, cmdSave, w.makeClose(3, this)}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(picCover);
    layout->addWidget(grdTaskStatus, 1);
    layout->addLayout(edit);
    layout->addLayout(buttons);
}

void QvTaskListPanel::enter() {
    ClearTaskStatusPanel();
    list(Clock::today());
    cboCategory->clear();
    GetOtherData(QStringLiteral("TaskType"), cboCategory, false, false, false);
    cboCategory->setCurrentIndex(-1);
}

// The button's font is the only record read here; cmdToday_Click keeps exactly one of the two
// buttons bold.
bool QvTaskListPanel::showingToday() const { return cmdToday[0]->font().bold(); }

// Replaces the grid's rows with the tasks of a date, narrowed by TaskCategoryFilter. Row 0 holds
// the headings, so cutting the grid to one row drops the old tasks and the first task goes to row
// 1. A day without tasks leaves the headings alone.
void QvTaskListPanel::list(const QDate& date) {
    m_listed = date;
    grdTaskStatus->setRows(1);
    grdTaskStatus->setHighLight(false);
    int r = 0;
    for (const TaskRow& t : GetTheTasksByDate(date, TaskCategoryFilter)) {
        ++r;
        grdTaskStatus->setRows(r + 1);
        // The order must match the columns laid out in the constructor, because other methods read
        // cells by number: 0 completed, 2 description, 3 assigned initials, 4 completed by, 6
        // notes. The StatusID goes last, into column 8, which has no width and so stays out of
        // sight.
        const QStringList cells = {t.completed, t.category, t.description, t.initials, t.completedBy,
                                   t.completionDateTime, t.taskNotes, QString(), QString::number(t.statusId)};
        for (int c = 0; c < cells.size(); ++c) grdTaskStatus->setTextMatrix(r, c, cells[c]);
    }
}

// Compares with the caption that cmdToday_Click stored, and takes any other text as yesterday.
// Changing the "Today" caption means changing this test too.
void QvTaskListPanel::relist() {
    list(TaskListDay == QLatin1String("Today") ? Clock::today() : Clock::today().addDays(-1));
}

void QvTaskListPanel::ClearTaskStatusPanel() {
    // This comes first because clearing the notes raises textChanged: with the id at "0",
    // enableSave returns at once instead of enabling the button and making it the default.
    lblStatusID->setText("0");
    lblTask->clear();
    chkComplete->setChecked(false);
    txtNotes->clear();
    lblWarning->hide();
    cmdUndo->hide();
    cmdSave->setEnabled(false);
}

void QvTaskListPanel::enableSave() {
    // Without a loaded task there is nothing to save, so typing in the notes leaves the button
    // disabled.
    if (lblStatusID->text() == QLatin1String("0")) return;
    cmdSave->setEnabled(true);
    w.makeDefault(cmdSave);
}

void QvTaskListPanel::cmdToday_Click(int index) {
    // Must be set before relist, which reads it to choose the date.
    TaskListDay = cmdToday[size_t(index)]->text();
    ClearTaskStatusPanel();
    relist();
    for (int i = 0; i < 2; ++i) {
        QFont f = cmdToday[size_t(i)]->font();
        f.setBold(i == index);
        cmdToday[size_t(i)]->setFont(f);
    }
    // Yesterday's tasks can be saved only when the option allows it. For today the button is shown
    // again, which also undoes the hiding done by the archive mode.
    cmdSave->setVisible(index == 0 || GetOption(opt::Yesterday));
}

void QvTaskListPanel::cmdWhich_Click() {
    // The caption doubles as the mode: "Current" means the date row is hidden, "Archive" that it
    // is shown. Going back to "Current" runs the Today button's handler, which lists today and
    // brings Save back.
    if (cmdWhich->text() == QLatin1String("Current")) {
        picCover->show();
        cmdSave->hide();
        cmdWhich->setText("Archive");
    } else {
        picCover->hide();
        cmdWhich->setText("Current");
        cmdToday_Click(0);
    }
}

void QvTaskListPanel::cmdGetATasks_Click() {
    const QDate date = ReadDateText(txtSelect9->text().trimmed());
    if (!date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid date."), vb::vbExclamation);
        txtSelect9->setFocus();
        return;
    }
    // A date exactly 31 days back is accepted and one 32 days back is refused. The validity test
    // has to come first, as an invalid date gives no meaningful day count.
    if (date.daysTo(Clock::today()) > 31) {
        Ui().msgBox(QStringLiteral("Tasks are only Available for the last 31 days."), vb::vbExclamation);
        txtSelect9->setFocus();
        return;
    }
    list(date);
}

void QvTaskListPanel::cboCategory_Click() {
    // An index of -1 means no category is chosen, and the filter then becomes "All".
    TaskCategoryFilter = cboCategory->currentIndex() < 0 ? QStringLiteral("All") : cboCategory->currentText();
    ClearTaskStatusPanel();
    relist();
}

// Loads a task for editing if nobody has completed it or the current user did. A task completed
// under other initials is not loaded: the id goes back to "0", so it cannot be saved from here.
void QvTaskListPanel::grdTaskStatus_DblClick(int row) {
    cmdSave->setEnabled(false);
    if (row < 1 || row >= grdTaskStatus->rows()) {
        grdTaskStatus->setHighLight(false);
        return;
    }
    grdTaskStatus->setRow(row);
    const QString me = App().User.CurrentInitials;
    const QString by = grdTaskStatus->textMatrix(row, 4).trimmed();
    if (by.isEmpty() || by == me) {
        grdTaskStatus->setHighLight(true);
        lblTask->setText(grdTaskStatus->textMatrix(row, 2));
        txtNotes->setText(grdTaskStatus->textMatrix(row, 6));
        chkComplete->setChecked(grdTaskStatus->textMatrix(row, 0) == QLatin1String("Yes"));
        // Reset is offered only on tasks that carry the user's own initials, since it removes
        // them.
        cmdUndo->setVisible(grdTaskStatus->textMatrix(row, 4) == me);
        const QString assigned = grdTaskStatus->textMatrix(row, 3).trimmed();
        // Warns without blocking: a task assigned to someone else can still be completed, and an
        // unassigned one gives no warning.
        lblWarning->setVisible(!assigned.isEmpty() && assigned != me);
        lblStatusID->setText(grdTaskStatus->textMatrix(row, 8));
        // Repeated here because filling the notes may have enabled Save if another task was loaded
        // before. Only an edit made after this point should enable it.
        cmdSave->setEnabled(false);
        chkComplete->setFocus();
    } else {
        lblStatusID->setText("0");
        lblWarning->hide();
        chkComplete->setChecked(false);
        txtNotes->clear();
        grdTaskStatus->setHighLight(false);
    }
}

// Shows the full text of a description or notes cell that is too wide for its column. The 72 twips
// are held back from the column's width, so at a width of 3900 a text of up to 3828 opens nothing.
void QvTaskListPanel::grdTaskStatus_Click(int row, int col) {
    if ((col != 2 && col != 6) || row < 1 || row >= grdTaskStatus->rows()) return;
    grdTaskStatus->setRow(row);
    grdTaskStatus->setCol(col);
    const QString text = grdTaskStatus->textMatrix(row, col);
    const int widthTwips = fontMetrics().horizontalAdvance(text) * FlexGrid::TwipsPerPixel;
    if (widthTwips <= grdTaskStatus->colWidth(col) - 72) return;
    const TaskOverlay size = TaskOverlaySize(widthTwips);
    // Keeps the right edge fixed and lets the box grow to the left. For a description 4500 wide,
    // left is 2580 + 6600 - 4500 = 4680 and the right edge is 9180; at the full 6600 the box
    // starts at 2580.
    const int left = (col == 2 ? 2580 : 4830) + 6600 - size.width;
    const QRect cell = grdTaskStatus->cellRect(row, col);
    txtOverlay->setGeometry(left / FlexGrid::TwipsPerPixel, grdTaskStatus->y() + cell.y() - 2,
                            size.width / FlexGrid::TwipsPerPixel, size.height / FlexGrid::TwipsPerPixel);
    txtOverlay->setPlainText(text);
    txtOverlay->raise();
    txtOverlay->moveCursor(QTextCursor::Start);
    txtOverlay->show();
}

void QvTaskListPanel::cmdSave_Click() {
    // An unfinished task needs a reason, so blanks alone do not count as a note. A completed task
    // may be saved without one.
    if (!chkComplete->isChecked() && txtNotes->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("If the Task is not marked as complete\nyou must enter a note to explain."));
        txtNotes->setFocus();
        return;
    }
    if (lblStatusID->text() != QLatin1String("0")) {
        QString note = txtNotes->text();
        // A note of blanks only is stored as an empty text rather than passed through CleanText.
        if (!note.trimmed().isEmpty()) note = CleanText(note, false);
        else note.clear();
        // The cleaned note ("&" as "and") may be longer than typed: weighed before the box takes it.
        if (!TextsFitColumns({{txtNotes, QStringLiteral("Notes:"), QStringLiteral("TaskStatus"), QStringLiteral("TaskNotes"), note}}))
            return;
        txtNotes->setText(note);
        // A failed save (its box shown: a task deleted meanwhile among others) keeps what was typed.
        if (!UpdateTaskStatus(lblStatusID->text().toInt(), chkComplete->isChecked(), App().User.CurrentInitials, note,
                              Clock::now()))
            return;
    } else {
        Ui().msgBox(QStringLiteral("Please select the task you wish to update."));
    }
    ClearTaskStatusPanel();
    relist();
}

void QvTaskListPanel::cmdUndo_Click() {
    if (Ui().msgBox(QStringLiteral("Do you wish to Set this task as Incomplete and to Remove your Initials and Notes?"),
                    vb::vbYesNo) != vb::vbYes)
        return;
    // A reset that failed (its box shown: a task deleted meanwhile among others) leaves the
    // panel as it was.
    if (!UpdateTaskStatus(lblStatusID->text().toInt(), false, QString(), QString(), Clock::now())) return;
    ClearTaskStatusPanel();
    relist();
}

// Takes the rows from the grid, so the print matches what is listed, whichever way the day was
// chosen. The first seven columns are copied; the blank one and the key are left out.
QuickViewerListPrint QvTaskListPanel::printValue() const {
    QuickViewerListPrint p;
    p.title = vb::dateText(m_listed);
    for (int c = 0; c < 7; ++c) p.headings << grdTaskStatus->textMatrix(0, c);
    for (int r = 1; r < grdTaskStatus->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c) cells << grdTaskStatus->textMatrix(r, c);
        p.rows.push_back(cells);
    }
    return p;
}

} // namespace brv
