/*
 * Builds and runs the window that queues a reminder about a record for the chosen staff at a
 * chosen day and time. The constructor lays out the controls, turns away users barred from
 * messaging, and then fills in today, the present time, the staff list and a text drawn from the
 * record. Double-clicks move staff between the two lists, and what stands in the right-hand list
 * at sending is the set of recipients. The time label and the three time boxes mirror each other,
 * with m_busy keeping a fill by code from being taken for a choice by the user. Sending checks
 * recipients, text, screening, day and time in that order, and the window closes once the message
 * is queued without error.
 */
#include "messaging/frmEvtMessager.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/TextBoxes.h"
#include "common/TimeBoxes.h"
#include "common/frmCalendar.h"
#include "messaging/MessageQueue.h"
#include "messaging/MessageScreeningUi.h"
#include "messaging/Reminders.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "staff/StaffListsUi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace brv {

// Copies the line into the other list before removing it from the first, so the staff member
// stands in one list at a time. A row outside 0 to count - 1 changes nothing.
void MoveAddressee(QListWidget* from, QListWidget* to, int row) {
    if (row < 0 || row >= from->count()) return;
    // The row moves with whom it stands for.
    to->addItem(CopyStaffItem(from->item(row)));
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    delete from->takeItem(row);
}

// Connects all controls before the check on the user, so a window that is turned away still has
// its widgets and handlers but no day, time, recipients or text.
frmEvtMessager::frmEvtMessager(const RecordReminderRequest& record, QWidget* parent)
    : QDialog(parent), m_record(record) {
    setObjectName("frmEvtMessager");
    setWindowTitle("Send Message Reminder");
    txtMessageText = new PlainTextBox(this);
    txtMessageText->setObjectName("txtMessageText");
    lstConcierges = new QListWidget(this);
    lstConcierges->setObjectName("lstConcierges");
    lstSelected = new QListWidget(this);
    lstSelected->setObjectName("lstSelected");
    txtSelect0 = new QLineEdit(this);
    txtSelect0->setObjectName("txtSelect(0)");
    // The filter lets eventFilter see the keys of the date box before the box does, which is how
    // Up and Down step the day.
    txtSelect0->installEventFilter(this);
    picDropDown0 = new QToolButton(this);
    picDropDown0->setObjectName("picDropDown(0)");
    picDropDown0->setArrowType(Qt::DownArrow);
    connect(picDropDown0, &QToolButton::clicked, this, &frmEvtMessager::picDropDown0_Click);
    for (int i = 0; i < 3; ++i) {
        cboTime[size_t(i)] = new QComboBox(this);
        cboTime[size_t(i)]->setObjectName(QStringLiteral("cboTime(%1)").arg(i));
        // activated comes from a choice by the user and not from an index set by code, and it
        // comes even when the same line is picked again.
        connect(cboTime[size_t(i)], &QComboBox::activated, this, &frmEvtMessager::cboTime_Click);
    }
    // Putting 12 first makes the index of a line the hour within its half day: "12" is 0, "01" is
    // 1 and "11" is 11.
    cboTime[0]->addItems({"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"});
    cboTime[1]->addItems({"00", "10", "20", "30", "40", "50"});
    cboTime[2]->addItems({"AM", "PM"});
    lblTime = new QLabel(this);
    lblTime->setObjectName("lblTime");
    cmdNow = new QPushButton("Set Reminder Time to  &Now", this);
    cmdNow->setObjectName("cmdNow");
    cmdSave = new QPushButton("&Send Message", this);
    cmdSave->setObjectName("cmdSave");
    cmdExit = new QPushButton("&Cancel", this);
    cmdExit->setObjectName("cmdExit");

    auto* g = new QGridLayout(this);
    g->addWidget(txtMessageText, 0, 0, 1, 2);
    g->addWidget(new QLabel("Please select message recipient(s):", this), 1, 0, 1, 2);
    g->addWidget(lstConcierges, 2, 0);
    g->addWidget(lstSelected, 2, 1);
    g->addWidget(new QLabel("for a \"follow-up\" reminder to be sent", this), 3, 0, 1, 2);
    g->addWidget(new QLabel("on this on", this), 4, 0);
    auto* day = new QHBoxLayout;
    day->addWidget(txtSelect0, 1);
    day->addWidget(picDropDown0);
    g->addLayout(day, 4, 1);
    auto* times = new QHBoxLayout;
    for (QComboBox* c : cboTime) times->addWidget(c);
    times->addWidget(lblTime);
    g->addWidget(new QLabel("at", this), 5, 0);
    g->addLayout(times, 5, 1);
    g->addWidget(cmdNow, 6, 0, 1, 2);
    g->addWidget(cmdSave, 7, 0);
    g->addWidget(cmdExit, 7, 1);
    resize(520, 560);

    connect(lstConcierges, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { MoveAddressee(lstConcierges, lstSelected, lstConcierges->row(i)); });
    connect(lstSelected, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { MoveAddressee(lstSelected, lstConcierges, lstSelected->row(i)); });
    connect(cmdNow, &QPushButton::clicked, this, &frmEvtMessager::cmdNow_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEvtMessager::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmEvtMessager::cmdExit_Click);

    // The openers of profiles and groups check nothing: the window itself keeps messaging
    // from the guest and, under the option, from restricted users.
    const UserState& user = App().User;
    // The guest is known by name, whatever its case, and is always refused; a restricted user is
    // refused only while the NoMessaging option is on. The property marks the window as closed
    // while loading, and the early return leaves it unfilled.
    if (user.CurrentConcierge.compare(QLatin1String("Guest Viewer"), Qt::CaseInsensitive) == 0 ||
        (user.IsRestricted && GetOption(opt::NoMessaging))) {
        Ui().msgBox(QStringLiteral("As a Guest or Restricted User you do not have the ability to use messaging.  Thank you."));
        setProperty(kClosedOnLoad, true);
        return;
    }

    txtSelect0->setText(ShortDateText(Clock::today()));
    lblTime->setText(ClockText(Clock::now().time()));
    // Reads lblTime, so the label has to be set first.
    SetTimeCombos();
    GetAllConcierges(lstConcierges, true, true, false, true);
    using K = RecordReminderRequest::Kind;
    // Hiding applies to restricted users alone, and each option covers one kind: HideCN a contact,
    // HideEN an event. For the other kinds hide stays false.
    const bool hide = user.IsRestricted &&
                      ((record.kind == K::Contact && GetOption(opt::HideCN)) ||
                       (record.kind == K::Event && GetOption(opt::HideEN)));
    txtMessageText->setPlainText(ReminderPrefill(record, hide));
}

// The boxes show the time of the line to the minute (the clock's), so that the message is due
// when they show.
void frmEvtMessager::SetTimeCombos() {
    // While m_busy is set cboTime_Click returns at once, so filling the boxes cannot rewrite the
    // label they are being filled from.
    m_busy = true;
    ShowTime({cboTime[0], cboTime[1], cboTime[2]}, ClockTime(lblTime->text()));
    m_busy = false;
}

// Rebuilds the label from the three boxes after a choice by the user: "03", "20" and "PM" give
// "03:20 PM".
void frmEvtMessager::cboTime_Click() {
    if (m_busy) return;
    lblTime->setText(cboTime[0]->currentText() + u':' + cboTime[1]->currentText() + u' ' + cboTime[2]->currentText());
}

// Sets day and time back to the present. The label comes before the boxes because SetTimeCombos
// reads it, and the focus then goes to the send button.
void frmEvtMessager::cmdNow_Click() {
    lblTime->setText(ClockText(Clock::now().time()));
    SetTimeCombos();
    txtSelect0->setText(ShortDateText(Clock::today()));
    cmdSave->setFocus();
}

void frmEvtMessager::picDropDown0_Click() {
    if (txtSelect0->isReadOnly()) return;
    OpenCalendarFor(txtSelect0);
}

bool frmEvtMessager::txtSelect0_KeyDown(int key) { return StepDateBox(txtSelect0, key); }

// Returning true swallows a key that moved the day, so the line edit does not act on it as well;
// other keys and events take the normal way.
bool frmEvtMessager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSelect0 && event->type() == QEvent::KeyPress &&
        txtSelect0_KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Each check that fails tells the user, puts the focus on the control at fault and returns with
// the window open, so nothing is queued until all of them pass.
void frmEvtMessager::cmdSave_Click() {
    if (lstSelected->count() == 0) {
        Ui().msgBox(QStringLiteral("Please select the message recipient(s).  Thank you."));
        lstConcierges->setFocus();
        return;
    }
    // A text of blanks would queue nothing: it is refused like an empty one.
    if (txtMessageText->toPlainText().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the text of your message.\r\nThank you."));
        txtMessageText->setFocus();
        return;
    }
    // One loop fills both lists, so they hold the same recipients in the same order: the names go
    // to the screening, the addressees to the sending.
    QStringList addressees;
    std::vector<Addressee> to;
    for (int i = 0; i < lstSelected->count(); ++i) {
        addressees << lstSelected->item(i)->text();
        to.push_back(AddresseeOf(lstSelected->item(i)));
    }
    const QString typed = txtMessageText->toPlainText();
    // No value means that the sending was stopped during screening; the window stays open with the
    // text as typed.
    const std::optional<QString> screened = ScreenMessageText(typed, ReminderWindowKind(m_record.kind), addressees, this);
    if (!screened) return;
    const QString text = *screened;
    // The box takes over a text changed by the screening, so the user sees what is sent, and a
    // later refusal over day or time leaves the screened text for the next try.
    if (text != typed) txtMessageText->setPlainText(text);
    const QDate day = ReadDateText(txtSelect0->text().trimmed());
    if (!day.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Date for message to be delivered.  Thank you."));
        txtSelect0->setFocus();
        return;
    }
    for (QComboBox* c : cboTime)
        if (c->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Please enter a valid Time for message to be delivered.  Thank you."));
            c->setFocus();
            return;
        }
    const QTime time = ShownTime({cboTime[0], cboTime[1], cboTime[2]});
    // The due time is read from the boxes rather than from the label, and a time that is not valid
    // becomes midnight of the chosen day.
    const QString due = vb::dateText(day) + u' ' + vb::timeText(time.isValid() ? time : QTime(0, 0));
    // A sending that failed (its box shown) keeps the window open with what was chosen and typed.
    if (InsertTheMessage(text, to, due, false, App().User).error != 0) return;
    App().LastActivityTime = Clock::now();
    accept();
}

void frmEvtMessager::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    reject();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmEvtMessager.cpp"
