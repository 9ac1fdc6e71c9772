// The event editor: the save's checks in order, Save and Repeat with links, the mode after an
// insert, Clear, Delete, the steps with their question, and who may save.
#include "events/frmEvent.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "events/EventSeed.h"
#include "events/EventWindowFixture.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brv {
namespace {

using test::EventWindow;
using test::ListNavigator;

// Each row gets a fresh window, so no field or mode carries over from the row before. A refusal
// must return false, add one message and leave the typed prices alone.
TEST_P(EventWindow, SaveChecksInOrder) {
    struct Case {
        QString name, start, through, low, high;
        // False takes the type away after fill, so the save meets the missing type with a valid
        // name and starting date.
        bool typed;
        QString message;
    };
    // The date rows cover text that is no date, a through date standing alone, and one a day too
    // early: 2027/01/04 against 2027/01/05. The price rows carry a valid name, date and type, so
    // that only a price can be refused; 30 against 20 fails although both are numbers.
    const std::vector<Case> cases = {
        {"", "", "", "", "", true, "Please enter the Event Name.  Thank you."},
        {"Gala", "soon", "", "", "", true, "Please enter a valid Starting Date for this Event Entry.  Thank you."},
        {"Gala", "2027/01/05", "later", "", "", true, "Please enter a valid Through Date for this Event Entry.  Thank you."},
        {"Gala", "", "2027/01/05", "", "", true, "If the Through Date is entered you must have a Starting Date.  Thank you."},
        {"Gala", "2027/01/05", "2027/01/04", "", "", true,
         "The Through Date must be Equal to or Later than the Starting Date.  Thank you."},
        {"Gala", "2027/01/05", "", "", "", false, "Please select a Type for this Event Entry."},
        {"Gala", "2027/01/05", "", "30", "20", true, "The High Price must be Equal to or Greater than the Low Price.  Thank you."},
        {"Gala", "2027/01/05", "", "ten", "", true, "Please enter a valid Low Price for this Event Entry.  Thank you."},
        {"Gala", "2027/01/05", "", "5", "1.2.3", true, "Please enter a valid High Price for this Event Entry.  Thank you."},
    };
    for (const Case& k : cases) {
        frmEvent w({0, nullptr});
        fill(w, k.name, k.start, k.through);
        if (!k.typed) c<QComboBox>(w, "cboEventType")->setCurrentIndex(-1);
        c<QLineEdit>(w, "txtLowPrice")->setText(k.low);
        c<QLineEdit>(w, "txtHighPrice")->setText(k.high);
        // The messages pile up over the loop, so each save is measured against the count just
        // before it.
        const size_t before = ui->messages.size();
        EXPECT_FALSE(w.SaveEvent()) << k.message.toStdString();
        // This one is an assertion because ui->last() below needs the message to be there.
        ASSERT_EQ(ui->messages.size(), before + (k.message.isEmpty() ? 0 : 1)) << k.message.toStdString();
        if (!k.message.isEmpty()) {
            EXPECT_EQ(ui->last().text, k.message);
        }
        // The prices stay as typed for the user to mend.
        if (!k.low.isEmpty()) {
            EXPECT_EQ(c<QLineEdit>(w, "txtLowPrice")->text(), k.low);
        }
    }
    // Counted after all the rows, so one refusal that still wrote an event would show here.
    EXPECT_EQ(count(*events, "Event"), 0);
}

// The parts build on each other: an insert, an update, two uses of Save and Repeat, then a
// duplicate of the event they left behind.
TEST_P(EventWindow, SaveRepeatDuplicateAndUpdate) {
    frmEvent w({0, nullptr});
    // The save changes the ampersand to "and" and stores a missing date as a single space. With a
    // low price of 25 and no high price, the high price becomes 25 as well.
    fill(w, "Tom & Jerry", "", "");
    c<QLineEdit>(w, "txtLowPrice")->setText("25");
    ASSERT_TRUE(w.SaveEvent());
    auto row = events->selectOne("SELECT * FROM Event");
    EXPECT_EQ(row->text("EventName"), "Tom and Jerry");
    EXPECT_EQ(row->text("StartingDate"), " ");
    EXPECT_EQ(row->text("ThroughDate"), " ");
    EXPECT_EQ(row->dbl("HighPrice"), 25);
    // After the insert the window changes that event: a second save updates it.
    const QString id = c<QLabel>(w, "lblEventID")->text();
    // Delete is offered only once the window holds a stored event, so this shows the change of
    // mode without reopening.
    EXPECT_TRUE(c<QPushButton>(w, "cmdDelete")->isEnabled());
    c<QLineEdit>(w, "txtLocation")->setText("Hall");
    ASSERT_TRUE(w.SaveEvent());
    EXPECT_EQ(count(*events, "Event"), 1);
    EXPECT_EQ(events->scalar("SELECT Location FROM Event").toString(), "Hall");

    // Save and Repeat keeps all but the dates, and the next event gets the links.
    InsertCDocumentCSR(id.toInt(), {{0, "Program", "https://example.com/p"}, {0, "Map", "https://example.com/m"}});
    // This window opens on the stored event, so the first Save and Repeat updates that row to
    // 2027/02/01 and then turns to a new event: id 0, the name kept, the dates blank. The second
    // inserts 2027/03/01, which makes two rows in all.
    frmEvent again({id.toInt(), nullptr});
    c<QLineEdit>(again, "txtSelect(0)")->setText("2027/02/01");
    c<QLineEdit>(again, "txtSelect(1)")->setText("");
    again.cmdSave_Click(1);
    EXPECT_EQ(c<QLabel>(again, "lblEventID")->text(), "0");
    EXPECT_EQ(c<QLineEdit>(again, "txtName")->text(), "Tom and Jerry");
    EXPECT_EQ(c<QLineEdit>(again, "txtSelect(0)")->text(), "");
    c<QLineEdit>(again, "txtSelect(0)")->setText("2027/03/01");
    again.cmdSave_Click(1);
    const qint32 third = events->scalar("SELECT MAX(EventID) FROM Event").toInt();
    EXPECT_EQ(count(*events, "Event"), 2);
    // Both links of the first event must be found under the new id, although the window was
    // already at id 0 when it saved.
    EXPECT_EQ(count(*events, "ContactDocs WHERE ContactID = ? AND SourceType = 'E'", {third}), 2);

    // A duplicate of name and starting date is refused.
    frmEvent dup({0, nullptr});
    // The name is typed in its stored form, so it matches the event just inserted on 2027/03/01.
    fill(dup, "Tom and Jerry", "2027/03/01", "");
    EXPECT_FALSE(dup.SaveEvent());
    EXPECT_EQ(ui->last().text, "An Event with this Name and this Starting Date\ralready exists.  Duplicates are not allowed.");
}

TEST_P(EventWindow, ClearDeleteAndSteps) {
    test::EventSeed seed(events);
    const qint32 a = seed.event("Alpha", "2027/01/01");
    const qint32 b = seed.event("Beta", "2027/01/02");
    auto nav = std::make_shared<ListNavigator>();
    // The order of the ids sets the ends of the list: Alpha has nothing before it and Beta nothing
    // after it, so index 1 is hidden on Alpha and index 0 on Beta.
    nav->ids = {a, b};
    frmEvent w({a, nav});
    EXPECT_FALSE(c<QPushButton>(w, "imgNext(1)")->isVisibleTo(&w));
    EXPECT_TRUE(c<QPushButton>(w, "imgNext(0)")->isVisibleTo(&w));

    // A step with changes answered No drops them.
    c<QLineEdit>(w, "txtLocation")->setText("Changed");
    // The answer is queued first because the question comes up inside imgNext_Click.
    ui->answers.push_back(vb::vbNo);
    w.imgNext_Click(0);
    EXPECT_EQ(c<QLineEdit>(w, "txtName")->text(), "Beta");
    EXPECT_EQ(events->scalar("SELECT Location FROM Event WHERE EventID = ?", {a}).toString(), "Symphony Hall");
    EXPECT_FALSE(c<QPushButton>(w, "imgNext(0)")->isVisibleTo(&w));

    // Clear: a new event, nothing to delete.
    w.cmdClear_Click();
    EXPECT_EQ(c<QLabel>(w, "lblEventID")->text(), "0");
    EXPECT_FALSE(c<QPushButton>(w, "cmdDelete")->isEnabled());
    EXPECT_EQ(c<QLabel>(w, "lblWhoEntered")->text(), "Ann Porter");

    // The delete writes its log line to TheBVS.mdb in this folder, so the folder is set before the
    // click.
    App().DatabaseFolder = home.path() + "/";
    frmEvent d({b, nav});
    ui->answers.push_back(vb::vbYes);
    d.cmdDelete_Click();
    EXPECT_EQ(count(*events, "Event WHERE EventID = ?", {b}), 0);
    // The navigator must hear of the deletion, or its list would go on offering an event that is
    // gone.
    EXPECT_EQ(nav->removed, std::vector<qint32>{b});
    QFile log(home.path() + "/TheBVS.mdb");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("User: Ann Porter Deleted the Event: Beta for the Starting Date: "));
}

TEST_P(EventWindow, OnlyThoseWhoMaySaveAreOffered) {
    const qint32 a = test::EventSeed(events).event("Alpha", "2027/01/01");
    App().User.IsAuthorized = false;
    App().Options.SecureEventsFlag = true;
    frmEvent w({a, nullptr});
    EXPECT_FALSE(c<QPushButton>(w, "cmdSave(0)")->isVisibleTo(&w));
    EXPECT_FALSE(c<QLineEdit>(w, "txtDark")->isEnabled());
    EXPECT_FALSE(test::control<QWidget>(w, "picFrame(2)")->isVisibleTo(&w));
    // No question and no save on close for one who may not save.
    c<QLineEdit>(w, "txtDark")->setText("Mondays");
    // setText works even on a disabled box, so the window does hold a changed text here and must
    // still close without asking.
    w.cmdExit_Click();
    EXPECT_TRUE(ui->messages.empty());
    // Hiding the button is not enough: a direct call has to refuse as well.
    EXPECT_FALSE(w.SaveEvent());
}

// Bool() runs each test twice, with the parameter false and true, so an expectation here has to
// hold for both.
INSTANTIATE_TEST_SUITE_P(Events, EventWindow, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
