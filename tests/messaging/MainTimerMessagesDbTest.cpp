// The main window's minute timer and its Retrieve button drive the staff messages: a tick
// presents a due urgent message into the Messages tab's list after the idle check, a tick that
// logs the user off presents nothing, and the button asks for its right.
#include "app/OptionState.h"
#include "messaging/MessagesPageUi.h"
#include "messaging/MessageCycleUi.h"
#include "messaging/frmPresentMsg.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

class MainTimerMessages : public MainWindowFixture {
protected:
    qint32 urgentFor(const QString& name) {
        return qint32(conn->insert("MsgTimer", "TimerID",
                                   {{"MsgDateTime", vb::stampText(Clock::now())}, {"ConciergeName", name},
                                    {"SentFrom", "Bob Kent"}, {"TypeOfMessage", "U"}}));
    }
};

TEST_F(MainTimerMessages, ATickPresentsAfterTheIdleCheckAndNotAfterALogOff) {
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    const qint32 id = urgentFor("Sam User");
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* m = qobject_cast<frmPresentMsg*>(d);
        EXPECT_NE(m, nullptr);
        if (m) m->cmdRead_Click();
        return 1;
    });
    w.session.tmrTimer_Timer();
    EXPECT_EQ(ui->modalsShown.back(), "frmPresentMsg");
    EXPECT_EQ(w.grdSearch[4]->textMatrix(1, 5), QString::number(id));
    EXPECT_EQ(MessageCycle::of(&w).MessageTickCount, 1);

    // Idle past the limit: the tick logs off and goes no further.
    urgentFor("Sam User");
    App().Options.AutoLogoffFlag = true;
    App().Options.AutoLogoffMinutes = 10;
    Clock::set(App().LastActivityTime.addSecs(11 * 60));
    ui->modalHandlers.push_back([](QDialog* d) { return d->objectName() == "frmWarning" ? 1 : 0; });
    queueCancelledLogon();
    w.session.tmrTimer_Timer();
    settle();
    EXPECT_EQ(ui->modalsShown.back(), "frmLogon");
    EXPECT_EQ(MessageCycle::of(&w).MessageTickCount, 1);
    EXPECT_EQ(w.grdSearch[4]->rows(), 1);  // the log-off emptied the list
}

TEST_F(MainTimerMessages, TheRetrieveButtonAsksForTheMessagesRight) {
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    tabPage<MessagesPage>(MainList::Messages)->pbMailAlert->click();
    EXPECT_EQ(ui->last().text, "You are not authorized to use any Messaging Tab Features.");
    logOn(addStaff("KIM", "Kim Lee", "KL", Kind::User, {{"Messages", "1"}}));
    tabPage<MessagesPage>(MainList::Messages)->pbMailAlert->click();
    EXPECT_EQ(ui->last().text, "You have no messages at this time.");
}
