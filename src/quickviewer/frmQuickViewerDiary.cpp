/*
 * Shows one day of the diary in a grid, with an editor below it and a side box that turns a date
 * range and a recurrence into a series of stored notes. The date in txtSelect5 drives the view:
 * picking a date, stepping a day, changing the group or switching the view ends in
 * ShowDiaryForDate, which lists group events itself or hands over to GetNotes. The caption of
 * cmdDiaryShow is the view's only mode flag. The hidden label lblDailyNotes carries the id of the
 * note in the editor, "0" for a new one: a double-click sets it, GetNotes resets it, and save and
 * delete act on it.
 */
#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/frmOtherData.h"
#include "common/modCommon.h"
#include "platform/Characters.h"
#include "platform/FlexGrid.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "quickviewer/DayNotes.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Both the length limit of the editor and the start of its countdown, so the two must stay one
// value.
constexpr int kNoteLimitQuickViewerDiary = 250;
// The position is the radio button's index and the word is what DiaryRecurrence holds.
// cmdSave_Click compares these words literally, so a changed spelling here would silently save the
// series as daily.
const char* const kRecurDD[] = {"Daily", "Weekly", "BiWeekly", "Monthly"};

// A date box with its calendar drop-down; the series dates sit low in the panel, so their
// calendar opens over them.
QLineEdit* dateBox(const QString& name, QWidget* owner, QToolButton** drop, CalendarPlace place) {
    auto* box = new QLineEdit(owner);
    // The button takes its name from the box: "txtSelect(5)" gives "picDropDown(5)".
    box->setObjectName(name);
    box->setMaximumWidth(110);
    *drop = new QToolButton(owner);
    (*drop)->setObjectName(QString(name).replace("txtSelect", "picDropDown"));
    (*drop)->setArrowType(Qt::DownArrow);
    QObject::connect(*drop, &QToolButton::clicked, owner, [box, place] { OpenCalendarFor(box, {}, place); });
    return box;
}
} // namespace

QvDiaryPanel::QvDiaryPanel(frmQuickViewer& w, QWidget* parent) : QWidget(parent), w(w) {
    auto* heading = titleLabel(this, QString(), "Concierge Daily Diary", 3);
    cboDiaryGroup = new QComboBox(this);
    cboDiaryGroup->setObjectName("cboDiaryGroup");
    cboDiaryGroup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboDiaryGroup->setMinimumContentsLength(14);
    // The activated signal comes only from a choice by the user, so enter() can refill and reset
    // the list without starting a reload here.
    connect(cboDiaryGroup, &QComboBox::activated, this, [this] {
        ensureDate();
        ShowDiaryForDate();
    });
    cmdOtherGroup = new QPushButton("...", this);
    cmdOtherGroup->setObjectName("cmdOtherGroup");
    cmdOtherGroup->setVisible(!w.readOnlyUser());
    connect(cmdOtherGroup, &QPushButton::clicked, this, [this] {
        // After the list is edited the selection is dropped, so group() returns an empty string
        // until a group is picked again.
        if (EditLookupList(QStringLiteral("Diary"), cboDiaryGroup, this)) cboDiaryGroup->setCurrentIndex(-1);
    });
    cmdDiaryShow = new QPushButton("Daily Diary", this);
    cmdDiaryShow->setObjectName("cmdDiaryShow");
    connect(cmdDiaryShow, &QPushButton::clicked, this, [this] { cmdDiaryShow_Click(); });
    QToolButton* drop5 = nullptr;
    txtSelect5 = dateBox("txtSelect(5)", this, &drop5, CalendarPlace::UnderBox);
    // A second slot on the same button. Qt runs slots in the order they were connected, so the
    // calendar call made in dateBox has returned before the day is reloaded.
    connect(drop5, &QToolButton::clicked, this, [this] { ShowDiaryForDate(); });
    std::array<QToolButton*, 2> moves{};
    for (int i = 0; i < 2; ++i) {
        moves[size_t(i)] = new QToolButton(this);
        // The arrows are numbered 2 and 3, and imgMove_DblClick relies on this: 2 steps back a
        // day, 3 steps forward.
        moves[size_t(i)]->setObjectName(QStringLiteral("imgMove(%1)").arg(i + 2));
        moves[size_t(i)]->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        connect(moves[size_t(i)], &QToolButton::clicked, this, [this, i] { imgMove_DblClick(i + 2); });
    }
    lblDiaryDate = new QLabel(this);
    lblDiaryDate->setObjectName("lblDiaryDate");
    grdDaily = new FlexGrid(this);
    grdDaily->setObjectName("grdDaily");
    // Column 0 is the text and column 1 a narrow spacer. Columns 2, 3 and 4 have no width and
    // serve as storage for the row: who wrote the note, its date and its id, which a double-click
    // copies into the editor's labels.
    LayOutQvGrid(grdDaily, {{"Event or Note", 7260}, {"", 240, Qt::AlignHCenter}, {"0", 0, Qt::AlignRight},
                            {"0", 0, Qt::AlignRight}, {"0", 0, Qt::AlignRight}});
    connect(grdDaily, &FlexGrid::doubleClicked, this, [this] { grdDaily_DblClick(grdDaily->mouseRow()); });


    // Both builders must run before the layouts below, which place the widgets they create.
    buildDisplayDates();
    buildNote();

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch(1);
    top->addWidget(new QLabel("Diary Group:", this));
    top->addWidget(cboDiaryGroup);
    top->addWidget(cmdOtherGroup);
    top->addWidget(cmdDiaryShow);
    auto* day = new QHBoxLayout;
    day->addWidget(moves[0]);
    day->addWidget(txtSelect5);
    day->addWidget(drop5);
    day->addWidget(moves[1]);
    day->addWidget(lblDiaryDate, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(day);
    left->addWidget(grdDaily, 1);
    auto* note = new QHBoxLayout;
    note->addWidget(lblNoteWho);
    note->addWidget(lblNoteDate);
    note->addStretch(1);
    note->addWidget(lblCounterDN);
    left->addLayout(note);
    left->addWidget(txtDailyNotes);
    auto* right = new QVBoxLayout;
    right->addWidget(fraFramerDD0);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.makeLogo(10, this));
    buttons->addWidget(w.makePrintImage(4, this));
    buttons->addStretch(1);
    buttons->addWidget(w.makeClose(10, this));
    right->addLayout(buttons);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(body, 1);
}

// The display dates of an entry, its recurrence, its colour, save and delete.
void QvDiaryPanel::buildDisplayDates() {
    fraFramerDD0 = new QGroupBox("Select Display Date(s)", this);
    fraFramerDD0->setObjectName("fraFramerDD(0)");
    QToolButton *drop8 = nullptr, *drop2 = nullptr;
    txtSelect8 = dateBox("txtSelect(8)", fraFramerDD0, &drop8, CalendarPlace::OverBox);
    txtSelect2 = dateBox("txtSelect(2)", fraFramerDD0, &drop2, CalendarPlace::OverBox);
    // textChanged also fires for text set by code, so a date put in by a program call and the
    // clearing after a save both pass through txtSelect8_Change.
    connect(txtSelect8, &QLineEdit::textChanged, this, [this] { txtSelect8_Change(); });
    for (int i = 0; i < 4; ++i) {
        optRecurDD[size_t(i)] = new QRadioButton(kRecurDD[i], fraFramerDD0);
        optRecurDD[size_t(i)]->setObjectName(QStringLiteral("optRecurDD(%1)").arg(i));
        // The clicked signal is not sent by setChecked. optRecurDD_Click can therefore check its
        // own button without calling itself, and code that wants the full effect of a choice has
        // to call the handler.
        connect(optRecurDD[size_t(i)], &QRadioButton::clicked, this, [this, i] { optRecurDD_Click(i); });
    }
    optRecurDD[0]->setChecked(true);
    fraFramerDD[1] = new QWidget(fraFramerDD0);
    fraFramerDD[1]->setObjectName("fraFramerDD(1)");
    txtDoM = new QLineEdit(fraFramerDD[1]);
    txtDoM->setObjectName("txtDoM");
    LimitLength(txtDoM, 2);
    txtDoM->setMaximumWidth(40);
    auto* dom = new QHBoxLayout(fraFramerDD[1]);
    dom->setContentsMargins(0, 0, 0, 0);
    dom->addWidget(new QLabel("Day of the Month:", fraFramerDD[1]));
    dom->addWidget(txtDoM);
    fraFramerDD[2] = new QWidget(fraFramerDD0);
    fraFramerDD[2]->setObjectName("fraFramerDD(2)");
    lblEvery = new QLabel("Every", fraFramerDD[2]);
    lblEvery->setObjectName("lblEvery");
    lblDoWD = new QLabel(fraFramerDD[2]);
    lblDoWD->setObjectName("lblDoWD");
    auto* dow = new QHBoxLayout(fraFramerDD[2]);
    dow->setContentsMargins(0, 0, 0, 0);
    dow->addWidget(lblEvery);
    dow->addWidget(lblDoWD);
    // The daily choice needs neither a day of the month nor a weekday, so both extra rows start
    // hidden; optRecurDD_Click shows the one that fits.
    fraFramerDD[1]->hide();
    fraFramerDD[2]->hide();
    chkColorCode = new QCheckBox("Color Code this Entry", fraFramerDD0);
    chkColorCode->setObjectName("chkColorCode");
    cmdSave = new QPushButton("Save", fraFramerDD0);
    cmdSave->setObjectName("cmdSave(5)");
    cmdDelete = new QPushButton("Delete", fraFramerDD0);
    cmdDelete->setObjectName("cmdDelete(3)");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    auto* dates = new QGridLayout(fraFramerDD0);
    dates->addWidget(new QLabel("Starting Date:", fraFramerDD0), 0, 0);
    dates->addWidget(txtSelect8, 0, 1);
    dates->addWidget(drop8, 0, 2);
    dates->addWidget(new QLabel("Through Date:", fraFramerDD0), 1, 0);
    dates->addWidget(txtSelect2, 1, 1);
    dates->addWidget(drop2, 1, 2);
    auto* recur = new QHBoxLayout;
    for (QRadioButton* b : optRecurDD) recur->addWidget(b);
    dates->addLayout(recur, 2, 0, 1, 4);
    dates->addWidget(fraFramerDD[1], 3, 0, 1, 2);
    dates->addWidget(fraFramerDD[2], 3, 2, 1, 2);
    dates->addWidget(chkColorCode, 4, 0, 1, 2);
    dates->addWidget(new QLabel("Note: will use selected Group, if any", fraFramerDD0), 5, 0, 1, 4);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(cmdSave);
    saveRow->addWidget(cmdDelete);
    dates->addLayout(saveRow, 6, 0, 1, 4);
}

// The entry's text with its counter and who wrote it when.
void QvDiaryPanel::buildNote() {
    txtDailyNotes = new RichTextBox(this);
    txtDailyNotes->setObjectName("txtDailyNotes");
    // Pasted text arrives without formatting, in keeping with the plain text that is counted and
    // saved.
    txtDailyNotes->setAcceptRichText(false);
    txtDailyNotes->setMaximumHeight(90);
    lblCounterDN = new QLabel(QString::number(kNoteLimitQuickViewerDiary), this);
    lblCounterDN->setObjectName("lblCounterDN");
    LimitLength(txtDailyNotes, kNoteLimitQuickViewerDiary);
    // Each change recounts what is left, so 40 characters leave 210, and makes Save the default
    // button unless the user is read-only.
    connect(txtDailyNotes, &QTextEdit::textChanged, this, [this] {
        lblCounterDN->setText(QString::number(kNoteLimitQuickViewerDiary - CharacterCount(txtDailyNotes->toPlainText())));
        this->w.makeDefault(this->w.readOnlyUser() ? nullptr : cmdSave);
    });
    lblNoteWho = new QLabel(this);
    lblNoteWho->setObjectName("lblNoteWho");
    lblNoteDate = new QLabel(this);
    lblNoteDate->setObjectName("lblNoteDate");
    // Never seen by the user: it only stores the id of the note being edited as text.
    lblDailyNotes = new QLabel("0", this);
    lblDailyNotes->setObjectName("lblDailyNotes");
    lblDailyNotes->hide();
}

// Each visit starts on today with no group chosen. The caption of cmdDiaryShow is left alone, so
// the panel comes back in the view it was left in.
void QvDiaryPanel::enter() {
    cboDiaryGroup->clear();
    GetOtherData(QStringLiteral("Diary"), cboDiaryGroup, false, false, false);
    cboDiaryGroup->setCurrentIndex(-1);
    txtSelect5->setText(ShortDateText(Clock::today()));
    ShowDiaryForDate();
}

// An empty string stands for no group; GetNotes turns it into an absent filter.
QString QvDiaryPanel::group() const { return cboDiaryGroup->currentIndex() < 0 ? QString() : cboDiaryGroup->currentText(); }

// Replaces a blank or unreadable date with today and leaves a valid one as typed. It does not
// reload the grid, so callers follow it with ShowDiaryForDate.
void QvDiaryPanel::ensureDate() {
    if (!ReadDateText(txtSelect5->text().trimmed()).isValid()) txtSelect5->setText(ShortDateText(Clock::today()));
}

// Reloads whichever view the caption names. An unreadable date blanks the day label, and the
// invalid date is still passed to the lookup.
void QvDiaryPanel::ShowDiaryForDate() {
    const QDate date = ReadDateText(txtSelect5->text().trimmed());
    lblDiaryDate->setText(date.isValid() ? vb::format(date, "dddd") + ", " + ShortDateText(date) : QString());
    if (cmdDiaryShow->text() == QLatin1String("Group Events")) {
        grdDaily->setRows(1);
        int r = 0;
        for (const QString& line : GetGroupDiary(date)) {
            // Row 0 holds the headings, so the first line makes r 1 and the row count 2.
            grdDaily->setRows(++r + 1);
            grdDaily->setTextMatrix(r, 0, line);
            grdDaily->setTextMatrix(r, 4, "0");
        }
        // With no lines only the heading row exists, and the current row is left alone.
        if (r) grdDaily->setRow(r);
        return;
    }
    GetNotes();
}

// Reloads the day's notes and puts the editor back to a new, empty note. Text typed but not saved
// is lost, so cmdSave_Click calls this only after its checks and its write are through.
void QvDiaryPanel::GetNotes() {
    txtDailyNotes->clear();
    lblDailyNotes->setText("0");
    lblNoteWho->clear();
    lblNoteDate->clear();
    txtDailyNotes->setFocus();
    const QDate date = ReadDateText(txtSelect5->text().trimmed());
    grdDaily->setRows(1);
    const QColor marked = vb::colorFromNumber(NoteColour(GetOption(opt::ColorProfile)));
    int r = 0;
    // The brv:: prefix is needed: inside the class the plain name finds this method and hides the
    // free function that reads the notes.
    for (const DayNote& n : brv::GetNotes(date, group().isEmpty() ? std::nullopt : std::optional<QString>(group()))) {
        grdDaily->setRows(++r + 1);
        grdDaily->setTextMatrix(r, 0, n.noteText);
        grdDaily->setTextMatrix(r, 2, n.concierge);
        grdDaily->setTextMatrix(r, 3, ShortDateText(vb::parseDateText(n.noteDate)));
        grdDaily->setTextMatrix(r, 4, QString::number(n.noteId));
        if (n.colorCode) grdDaily->setCellForeColor(r, 0, marked);
        // Estimates the wrapped lines from the text's width in twips over 7455, the column's 7260
        // plus 195. A text 10000 twips wide gives 1 + 1 = 2 lines and a height of 450; one of 5000
        // gives 1 line and 225.
        const int lines = 1 + fontMetrics().horizontalAdvance(n.noteText) * FlexGrid::TwipsPerPixel / (7260 + 195);
        if (grdDaily->rowHeight(r) < 225 * lines) grdDaily->setRowHeight(r, 225 * lines);
    }
    if (r) {
        // The last note is made current and scrolled to the top of the visible rows.
        grdDaily->setRow(r);
        grdDaily->setTopRow(r);
    }
    // This has to come last: clearing the editor above can run the text handler, which makes Save
    // the default button.
    w.makeDefault(nullptr);
}

// Steps from the date in the box, which ensureDate first makes valid, because adding days to an
// invalid date yields another invalid one.
void QvDiaryPanel::imgMove_DblClick(int index) {
    ensureDate();
    const QDate date = ReadDateText(txtSelect5->text().trimmed()).addDays(index == 2 ? -1 : 1);
    txtSelect5->setText(ShortDateText(date));
    ShowDiaryForDate();
}

// The caption names the view on show, not the one a click would bring. It must change before
// ShowDiaryForDate, which reads it to choose what to load. The date box for new entries is shown
// only with the daily notes.
void QvDiaryPanel::cmdDiaryShow_Click() {
    const bool events = cmdDiaryShow->text() != QLatin1String("Group Events");
    cmdDiaryShow->setText(events ? "Group Events" : "Daily Diary");
    fraFramerDD0->setVisible(!events);
    ShowDiaryForDate();
}

// Applies a recurrence: index 3 asks for the day of the month, 1 and 2 show the weekday, 0 shows
// neither. cmdSave_Click reads the word stored in DiaryRecurrence, not the buttons.
void QvDiaryPanel::optRecurDD_Click(int index) {
    fraFramerDD[1]->setVisible(index == 3);
    fraFramerDD[2]->setVisible(index == 1 || index == 2);
    lblEvery->setText(index == 2 ? "Every Other" : "Every");
    optRecurDD[size_t(index)]->setChecked(true);
    DiaryRecurrence = QString::fromLatin1(kRecurDD[index]);
    w.makeDefault(cmdSave);
}

void QvDiaryPanel::txtSelect8_Change() {
    const QDate date = ReadDateText(txtSelect8->text().trimmed());
    // Qt counts Monday as 1 up to Sunday as 7; the remainder makes Sunday 0 and keeps Saturday at
    // 6. Without a valid date the value is -1.
    DiaryWeekday = date.isValid() ? date.dayOfWeek() % 7 : -1;
    // While a date is half typed, or once the box is cleared, the weekday and day shown stay those
    // of the last valid date.
    if (!date.isValid()) return;
    lblDoWD->setText(vb::format(date, "dddd"));
    txtDoM->setText(QString::number(date.day()));
}

void QvDiaryPanel::grdDaily_DblClick(int row) {
    if (cmdDiaryShow->text() == QLatin1String("Group Events")) {
        Ui().msgBox(QStringLiteral("No additional information is available\rfrom this view.  Thank you."));
        return;
    }
    // Skips the heading row, clicks outside the rows and rows whose id column holds no number.
    if (row < 1 || row >= grdDaily->rows() || !vb::isNumeric(grdDaily->textMatrix(row, 4))) return;
    grdDaily->setRow(row);
    txtDailyNotes->setPlainText(grdDaily->textMatrix(row, 0));
    lblNoteWho->setText(grdDaily->textMatrix(row, 2));
    lblNoteDate->setText(grdDaily->textMatrix(row, 3));
    // From here on the editor holds a stored note: cmdSave_Click updates it instead of adding a
    // series, and cmdDelete_Click has an id to delete.
    lblDailyNotes->setText(grdDaily->textMatrix(row, 4));
}

// Changes the selected note or, when the id is "0", adds one note for each date of the series.
// Blank text is ignored without a message.
void QvDiaryPanel::cmdSave_Click() {
    QString text = txtDailyNotes->toPlainText();
    if (text.trimmed().isEmpty()) return;
    text = CleanText(text, false);
    // The cleaned note ("&" as "and") may be longer than typed.
    if (!TextsFitColumns({{txtDailyNotes, QStringLiteral("Diary Note"), QStringLiteral("DayNotes"), QStringLiteral("NoteText"), text}}))
        return;
    const UserState& user = App().User;
    if (lblDailyNotes->text() != QLatin1String("0")) {
        // A note may be changed by the concierge who wrote it, matched by name, or by an
        // authorized user.
        if (lblNoteWho->text() != user.CurrentConcierge && !user.IsAuthorized) {
            Ui().msgBox(QStringLiteral("You may not change another person's note."));
        } else if (!UpdateNote(lblDailyNotes->text().toInt(), text, group(), chkColorCode->isChecked())) {
            return;  // its box was shown (a note deleted meanwhile among others); what was typed stays
        }
    } else {
        QDate from = ReadDateText(txtSelect8->text().trimmed());
        // A blank Through date means a single day: it takes the starting date, so the range begins
        // and ends on the same day.
        if (txtSelect2->text().trimmed().isEmpty() && from.isValid()) txtSelect2->setText(txtSelect8->text());
        const QDate through = ReadDateText(txtSelect2->text().trimmed());
        // The focus goes to the first box that needs mending: the starting date if it is invalid,
        // otherwise the through date.
        if (!from.isValid() || !through.isValid()) {
            Ui().msgBox(QStringLiteral("Please enter a valid date range."), vb::vbExclamation);
            (from.isValid() ? txtSelect2 : txtSelect8)->setFocus();
            return;
        }
        if (through < from) {
            Ui().msgBox(QStringLiteral("The Through date must be the same as or greater than Starting date."), vb::vbExclamation);
            txtSelect8->setFocus();
            return;
        }
        if (DiaryRecurrence == QLatin1String("Monthly") && txtDoM->text().isEmpty()) {
            Ui().msgBox(QStringLiteral("Please enter the day of the month this Daily Diary Note occurs."));
            txtDoM->setFocus();
            return;
        }
        // Any other word, or none because no button was clicked yet, counts as daily.
        const DiaryRepeat repeat = DiaryRecurrence == QLatin1String("Weekly")     ? DiaryRepeat::Weekly
                                   : DiaryRecurrence == QLatin1String("BiWeekly") ? DiaryRepeat::EveryOtherWeek
                                   : DiaryRecurrence == QLatin1String("Monthly")  ? DiaryRepeat::Monthly
                                                                                  : DiaryRepeat::Daily;
        // The series is stored whole or not at all; a failure keeps what was typed.
        if (InsertDatedNote(DiaryDates(from, through, repeat), group(), chkColorCode->isChecked(), text, user) != 0) return;
    }
    txtSelect8->clear();
    txtSelect2->clear();
    chkColorCode->setChecked(false);
    // The handler is called, not just the button checked, so that DiaryRecurrence and the extra
    // rows go back to daily too. It makes Save the default button, which GetNotes then undoes, so
    // the order matters.
    optRecurDD_Click(0);
    GetNotes();
}

void QvDiaryPanel::cmdDelete_Click() {
    // A message box keeps handling events while it is open, so a second click could start another
    // delete. The flag belongs to the window and is shared with the document panel; every path
    // below must reach the line that resets it.
    if (w.DeleteInProgress) return;
    w.DeleteInProgress = true;
    const UserState& user = App().User;
    if (txtDailyNotes->toPlainText().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please select the note to delete."));
    } else if (lblNoteWho->text() != user.CurrentConcierge && !user.IsAuthorized) {
        Ui().msgBox(QStringLiteral("You may not delete another person's note."));
    } else if (Ui().msgBox(QStringLiteral("Do you wish to delete the selected note or event?"), vb::vbYesNo) == vb::vbYes) {
        // Text with the id "0" has no record behind it, so agreeing only clears the editor through
        // GetNotes.
        if (lblDailyNotes->text() != QLatin1String("0")) DeleteDatedNote(lblDailyNotes->text().toInt());
        GetNotes();
    }
    w.DeleteInProgress = false;
}

// Takes the list from the grid as it stands, without reading the database again. The title is the
// day, the subtitle the name of the view, and each row carries the text and the writer's name from
// column 2.
QuickViewerListPrint QvDiaryPanel::printValue() const {
    QuickViewerListPrint p;
    p.title = lblDiaryDate->text();
    p.subtitle = cmdDiaryShow->text();
    p.headings << grdDaily->textMatrix(0, 0);
    for (int r = 1; r < grdDaily->rows(); ++r) p.rows.push_back({grdDaily->textMatrix(r, 0), grdDaily->textMatrix(r, 2)});
    return p;
}

} // namespace brv
