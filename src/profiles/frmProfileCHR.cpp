/*
 * Sets up a series of contacts for one profile: the user gives a date range and a pattern,
 * RecurrenceDates turns them into single dates, and InsertRecurringContacts writes them. The
 * starting date also feeds the weekday label and the day-of-month box, so the weekly and monthly
 * details are filled before their frame is shown. Saving checks the input step by step and stops
 * at the first problem with the focus on the box concerned. The window closes as accepted only
 * when something was written, and m_written keeps that count.
 */
#include "profiles/frmProfileCHR.h"

#include "app/AppState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/UiService.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

void stamp() { App().LastActivityTime = Clock::now(); }

// The order is binding: a button's index is cast straight to RecurPattern, and optRecur_Click
// picks the detail frame by the same numbers, 1 and 2 for the week and 3 for the month.
const char* const kPatterns[] = {"Daily", "Weekly", "BiWeekly", "Monthly"};

} // namespace

frmProfileCHR::frmProfileCHR(qint32 profileId, const QString& contactType, const QString& startText, QWidget* parent)
    : QDialog(parent), m_profileId(profileId) {
    setObjectName("frmProfileCHR");
    setWindowTitle("Setup Recurring Contacts");
    setModal(true);
    resize(420, 330);

    lblCaption[1] = new QLabel("Recurring Entries for:", this);
    lblCaption[1]->setObjectName("lblCaption(1)");
    lblCaption[2] = new QLabel(this);
    lblCaption[2]->setObjectName("lblCaption(2)");
    QFont bold = lblCaption[2]->font();
    bold.setBold(true);
    lblCaption[2]->setFont(bold);
    for (int i = 0; i < 2; ++i) {
        txtSelect[i] = new QLineEdit(this);
        txtSelect[i]->setObjectName(QString("txtSelect(%1)").arg(i));
        // The dialog sees the box's keys first, which lets eventFilter step the date from the
        // keyboard.
        txtSelect[i]->installEventFilter(this);
        picDropDown[i] = new QPushButton("v", this);
        picDropDown[i]->setObjectName(QString("picDropDown(%1)").arg(i));
        picDropDown[i]->setMaximumWidth(24);
    }
    fraFramer[0] = new QGroupBox("Recurrence Pattern", this);
    fraFramer[0]->setObjectName("fraFramer(0)");
    auto* patterns = new QVBoxLayout(fraFramer[0]);
    for (int i = 0; i < 4; ++i) {
        optRecur[i] = new QRadioButton(kPatterns[i], fraFramer[0]);
        optRecur[i]->setObjectName(QString("optRecur(%1)").arg(i));
        patterns->addWidget(optRecur[i]);
    }
    // setChecked() emits no clicked, so optRecur_Click does not run here; Pattern is set
    // separately at the end of the constructor.
    optRecur[0]->setChecked(true);
    fraFramer[1] = new QGroupBox(this);
    fraFramer[1]->setObjectName("fraFramer(1)");
    lblEvery = new QLabel("Every", fraFramer[1]);
    lblEvery->setObjectName("lblEvery");
    lblDoW = new QLabel(fraFramer[1]);
    lblDoW->setObjectName("lblDoW");
    auto* week = new QHBoxLayout(fraFramer[1]);
    week->addWidget(lblEvery);
    week->addWidget(lblDoW, 1);
    fraFramer[2] = new QGroupBox(this);
    fraFramer[2]->setObjectName("fraFramer(2)");
    txtDayOfMonth = new QLineEdit(fraFramer[2]);
    txtDayOfMonth->setObjectName("txtDayOfMonth");
    // Two characters are enough for each day and for the 99 that stands for the last day.
    LimitLength(txtDayOfMonth, 2);
    txtDayOfMonth->installEventFilter(this);
    auto* month = new QGridLayout(fraFramer[2]);
    month->addWidget(new QLabel("Day of the Month:", fraFramer[2]), 0, 0);
    month->addWidget(txtDayOfMonth, 0, 1);
    auto* note = new QLabel("Note:  Enter '99' to set task for the Last Day of each month.", fraFramer[2]);
    note->setWordWrap(true);
    month->addWidget(note, 1, 0, 1, 2);
    // Daily, the pattern at the start, needs no further detail; optRecur_Click brings up the frame
    // another pattern calls for.
    fraFramer[1]->hide();
    fraFramer[2]->hide();
    cmdSave = new QPushButton("&Save", this);
    cmdSave->setObjectName("cmdSave");
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    imgAbout = new QPushButton("?", this);
    imgAbout->setObjectName("imgAbout");
    imgAbout->setFlat(true);
    ShowPicture(imgAbout, Picture::About, "About Brevane");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(lblCaption[1]);
    head->addWidget(lblCaption[2], 1);
    head->addWidget(imgAbout);
    layout->addLayout(head);
    auto* form = new QFormLayout;
    const char* captions[] = {"Starting Date:", "Through Date:"};
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(txtSelect[i], 1);
        row->addWidget(picDropDown[i]);
        form->addRow(captions[i], row);
    }
    layout->addLayout(form);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraFramer[0]);
    auto* detail = new QVBoxLayout;
    detail->addWidget(fraFramer[1]);
    detail->addWidget(fraFramer[2]);
    detail->addStretch();
    middle->addLayout(detail, 1);
    layout->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    for (int i = 0; i < 2; ++i) {
        connect(txtSelect[i], &QLineEdit::textChanged, this, &frmProfileCHR::txtSelect_Change);
        connect(picDropDown[i], &QPushButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    for (int i = 0; i < 4; ++i) connect(optRecur[i], &QRadioButton::clicked, this, [this, i] { optRecur_Click(i); });
    // textEdited reports only what the user types, so the day that txtSelect_Change writes does
    // not make Save the default button.
    connect(txtDayOfMonth, &QLineEdit::textEdited, this, [this] { cmdSave->setDefault(true); });
    connect(cmdSave, &QPushButton::clicked, this, &frmProfileCHR::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmProfileCHR::cmdClose_Click);
    connect(imgAbout, &QPushButton::clicked, this, &frmProfileCHR::imgAbout_Click);

    // The load.
    lblCaption[2]->setText(contactType);
    Pattern = RecurPattern::Daily;
    txtSelect[0]->setText(startText);
    txtSelect_Change();
}

// Works from the starting date alone, whichever of the two boxes changed. With a start on the
// 15th, a Friday, the label reads Friday in the user's language and the day box 15. While the date
// is incomplete or unreadable, both keep their former contents.
void frmProfileCHR::txtSelect_Change() {
    const QDate start = ReadDateText(txtSelect[0]->text().trimmed());
    if (!start.isValid()) return;
    lblDoW->setText(QLocale().dayName(start.dayOfWeek(), QLocale::LongFormat));
    txtDayOfMonth->setText(QString::number(start.day()));
}

void frmProfileCHR::optRecur_Click(int index) {
    if (index < 0 || index > 3) return;
    // Both frames are hidden first so that at most one shows, whatever pattern was chosen before.
    fraFramer[1]->hide();
    fraFramer[2]->hide();
    if (index == 1 || index == 2) {
        // Weekly and biweekly share a frame and differ only in this word; the weekday beside it
        // comes from the starting date.
        lblEvery->setText(index == 1 ? "Every" : "Every Other");
        fraFramer[1]->show();
    } else if (index == 3) {
        fraFramer[2]->show();
    }
    // A click has already checked the button; this brings it into line when the method is called
    // from code. It emits no clicked, so the method is not entered again.
    optRecur[index]->setChecked(true);
    Pattern = RecurPattern(index);
    cmdSave->setDefault(true);
}

void frmProfileCHR::cmdSave_Click() {
    // Reset before the checks, so an attempt that is refused does not leave the count of an
    // earlier one.
    m_written = 0;
    QDate start = ReadDateText(txtSelect[0]->text().trimmed());
    if (txtSelect[1]->text().trimmed().isEmpty() && start.isValid()) txtSelect[1]->setText(txtSelect[0]->text());
    const QDate through = ReadDateText(txtSelect[1]->text().trimmed());
    // When both dates are bad, the starting date gets the focus first.
    if (!start.isValid() || !through.isValid()) {
        Ui().msgBox("Please enter a valid date range.", vb::vbExclamation);
        (start.isValid() ? txtSelect[1] : txtSelect[0])->setFocus();
        return;
    }
    // The range must span at least one day: from the 10th to the 10th is 0 and is refused, from
    // the 10th to the 11th is 1 and passes.
    if (start.daysTo(through) < 1) {
        Ui().msgBox("The Through date must be greater than Starting date.", vb::vbExclamation);
        txtSelect[0]->setFocus();
        return;
    }
    // Stays 0 for the other patterns. For Monthly, toInt() yields 0 for empty or non-numeric text,
    // so the one test below catches both as well as a typed 0. There is no upper limit here: 99
    // goes on to RecurrenceDates as it is.
    int day = 0;
    if (Pattern == RecurPattern::Monthly) {
        day = txtDayOfMonth->text().trimmed().toInt();
        if (day < 1) {
            Ui().msgBox("Please enter the day of the month this Contact occurs.");
            txtDayOfMonth->setFocus();
            return;
        }
    }
    const std::vector<QDate> dates = RecurrenceDates(start, through, Pattern, day);
    // A valid range can still miss the chosen day, as with day 20 in a range from the 1st to the
    // 10th of one month. Stopping here keeps an empty series from being written.
    if (dates.empty()) {
        Ui().msgBox("No day of the month chosen lies between these dates.", vb::vbExclamation);
        txtDayOfMonth->setFocus();
        return;
    }
    // The contact type is read back from the caption, its only store in this window, so any change
    // to how the label shows it would change what is written.
    m_written = InsertRecurringContacts(m_profileId, lblCaption[2]->text(), dates);
    stamp();
    // A series that could not be written leaves the window open to try again or close.
    if (m_written > 0) accept();
}

void frmProfileCHR::cmdClose_Click() {
    stamp();
    reject();
}

void frmProfileCHR::picDropDown_Click(int index) {
    // A read-only date box gets no calendar, since picking a day would change it.
    if (index < 0 || index > 1 || txtSelect[index]->isReadOnly()) return;
    // An empty through date starts the calendar on the starting date.
    if (index == 1 && !ReadDateText(txtSelect[1]->text().trimmed()).isValid()) {
        const QDate start = ReadDateText(txtSelect[0]->text().trimmed());
        // Without a readable starting date there is nothing to begin from, and the through box
        // gets the ordinary calendar below.
        if (start.isValid()) {
            frmCalendar calendar(this, start, txtSelect[1]);
            // The point at x 0 and y equal to the box's height is its lower left corner, so the
            // calendar drops down right under it.
            calendar.move(txtSelect[1]->mapToGlobal(QPoint(0, txtSelect[1]->height())));
            Ui().showModal(&calendar);
            txtSelect[1]->setFocus();
            return;
        }
    }
    OpenCalendarFor(txtSelect[index]);
}

void frmProfileCHR::imgAbout_Click() {
    frmAbout about(this);
    Ui().showModal(&about);
}

void frmProfileCHR::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // The key is passed as a variable that the handler can set to 0 to show it was used. Such a
    // key stops here; the others go on to QDialog, which acts on Esc and Enter.
    HandleFunctionKeys(key, this);
    if (key == 0) return;
    QDialog::keyPressEvent(event);
}

bool frmProfileCHR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Only printable characters are tested, so Backspace and the arrows still reach the box. A
        // paste by keyboard passes too, and its text is judged on saving.
        if (watched == txtDayOfMonth && !k->text().isEmpty() && k->text()[0].isPrint()) {
            // Only digits make a day of the month.
            if (!k->text()[0].isDigit()) return true;
        } else if (auto* box = qobject_cast<QLineEdit*>(watched); box && (box == txtSelect[0] || box == txtSelect[1])) {
            // True means the key has stepped the date; swallowing it keeps the line edit from
            // acting on the same key.
            if (StepDateBox(box, k->key())) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmProfileCHR.cpp"
