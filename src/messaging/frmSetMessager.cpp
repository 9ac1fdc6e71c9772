/*
 * Builds a dialog that queues a reminder about one logbook entry for a chosen day and time. The
 * constructor fills the left list with possible addressees, and a double-click moves one between
 * the two lists; those in the right list at the time of sending are the recipients. The preset
 * buttons only change the date and time pickers. Sending reads the pickers and the right list,
 * hands them with the entry's ID to InsertTheMessage, and closes the dialog only when that reports
 * no error.
 */
#include "messaging/frmSetMessager.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "messaging/MessageQueue.h"
#include "messaging/Reminders.h"
#include "messaging/frmEvtMessager.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "staff/StaffListsUi.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>

namespace brv {

frmSetMessager::frmSetMessager(const EntryReminderRequest& entry, QWidget* parent) : QDialog(parent) {
    setObjectName("frmSetMessager");
    setWindowTitle("Send Message Reminder");
    lstConcierges = new QListWidget(this);
    lstConcierges->setObjectName("lstConcierges");
    lstSelected = new QListWidget(this);
    lstSelected->setObjectName("lstSelected");
    // The entry's ID travels as text in this hidden box, and cmdSave_Click passes that text on as
    // the message itself.
    txtMessageText = new QLineEdit(QString::number(entry.logId), this);
    txtMessageText->setObjectName("txtMessageText");
    txtMessageText->hide();
    datepickMain = new QDateEdit(this);
    datepickMain->setObjectName("datepickMain");
    datepickMain->setCalendarPopup(true);
    timepickMain = new QTimeEdit(this);
    timepickMain->setObjectName("timepickMain");
    timepickMain->setDisplayFormat(" hh : mm : AP");
    lblTime = new QLabel(this);
    lblTime->setObjectName("lblTime");
    const char* const presets[] = {"Set Reminder Time to  &Now", "Early Morning - 5:00 am", "Before Noon - 11:00 am",
                                   "Early Evening- 3:00 pm"};
    for (int i = 0; i < 4; ++i) {
        cmdNow[size_t(i)] = new QPushButton(presets[i], this);
        cmdNow[size_t(i)]->setObjectName(QStringLiteral("cmdNow(%1)").arg(i));
        connect(cmdNow[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdNow_Click(i); });
    }
    cmdSave = new QPushButton("&Send Message", this);
    cmdSave->setObjectName("cmdSave");
    cmdExit = new QPushButton("&Cancel", this);
    cmdExit->setObjectName("cmdExit");

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel("Please select message recipient(s):", this), 0, 0, 1, 2);
    g->addWidget(lstConcierges, 1, 0);
    g->addWidget(lstSelected, 1, 1);
    g->addWidget(new QLabel("for a \"follow-up\" reminder to be sent", this), 2, 0, 1, 2);
    g->addWidget(new QLabel("on this date", this), 3, 0);
    g->addWidget(datepickMain, 3, 1);
    g->addWidget(new QLabel("at", this), 4, 0);
    g->addWidget(timepickMain, 4, 1);
    g->addWidget(lblTime, 5, 1);
    // Two buttons to a row from row 6: button 3 goes to row 6 + 3 / 2 = 7, column 3 % 2 = 1.
    for (int i = 0; i < 4; ++i) g->addWidget(cmdNow[size_t(i)], 6 + i / 2, i % 2);
    g->addWidget(cmdSave, 8, 0);
    g->addWidget(cmdExit, 8, 1);
    resize(460, 420);

    connect(timepickMain, &QTimeEdit::timeChanged, this, [this](QTime t) { lblTime->setText(ClockText(t)); });
    connect(lstConcierges, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { MoveAddressee(lstConcierges, lstSelected, lstConcierges->row(i)); });
    connect(lstSelected, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { MoveAddressee(lstSelected, lstConcierges, lstSelected->row(i)); });
    connect(cmdSave, &QPushButton::clicked, this, &frmSetMessager::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    // The entry's reference date is proposed as the day; a text that gives no valid date falls
    // back to today.
    const QDate ref = ReadDateText(entry.referenceDate);
    datepickMain->setDate(ref.isValid() ? ref : Clock::today());
    timepickMain->setTime(Clock::now().time());
    // Set by hand as well, because timeChanged fires only on a change: opened at exactly midnight,
    // the picker already holds that time and the label would stay blank.
    lblTime->setText(ClockText(timepickMain->time()));
    GetAllConcierges(lstConcierges, true, true, false, true);
}

void frmSetMessager::cmdNow_Click(int index) {
    if (index == 0) {
        datepickMain->setDate(Clock::today());
        timepickMain->setTime(Clock::now().time());
    } else {
        // The null first time only keeps the indexes in step with the buttons, since index 0 took
        // the other branch. Index 2 gives 11:00.
        const QTime preset[] = {{}, QTime(5, 0), QTime(11, 0), QTime(15, 0)};
        timepickMain->setTime(preset[index]);
        // PresetDay gets the day already picked, the preset time and the present moment, so a
        // preset can move the date as well as the time.
        datepickMain->setDate(PresetDay(datepickMain->date(), preset[index], Clock::now()));
    }
    lblTime->setText(ClockText(timepickMain->time()));
    cmdSave->setFocus();
}

void frmSetMessager::cmdSave_Click() {
    // Without a recipient nothing is queued, and the dialog stays open with the picked date and
    // time.
    if (lstSelected->count() == 0) {
        Ui().msgBox(QStringLiteral("Please select the message recipient(s).  Thank you."));
        lstConcierges->setFocus();
        return;
    }
    // The due moment goes out as one text, the date and the time with a space between, both taken
    // from the pickers and not from lblTime.
    const QString due = vb::dateText(datepickMain->date()) + u' ' + vb::timeText(timepickMain->time());
    std::vector<Addressee> to;
    for (int i = 0; i < lstSelected->count(); ++i) to.push_back(AddresseeOf(lstSelected->item(i)));
    // A sending that failed (its box shown) keeps the window open with what was chosen.
    if (InsertTheMessage(txtMessageText->text(), to, due, false, App().User).error != 0) return;
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmSetMessager.cpp"
