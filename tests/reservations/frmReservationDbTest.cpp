// The reservation window through the scripted UI: what its openers hand it, the rights of
// its tabs, the list set-up with its checks and the purge, and the booking grid: its layout
// per kind and option, opening cells, the booking's checks, the exceeds question, unbooking
// with and without a waiting guest, a place another desk took, and the date keys.
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "reservations/ReservationSeed.h"
#include "reservations/frmReservation.h"
#include "security/Logon.h"
#include "security/SecuritySeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

using namespace brv;
using namespace brv::test;

namespace {

// The weekday matters: a list for "Mon" is absent on this day and one for "SunMon" is present. The
// window is expected to open on this date, which the constant itself does not bring about.
const QDate kToday(2026, 12, 13);  // a Sunday
// Kept as the tables store a date. Most tests pass it through parseDateText and ShortDateText
// before it meets a text box. The following Monday (21st) and Tuesday (22nd) serve the tests in
// which a list stops being offered.
const QString kDayReservation = "2026/12/20";  // a Sunday too

// Each test starts from the same five lists, no bookings and no window. A test opens the window by
// open or onList, drives it through its controls and handlers, and checks the boxes shown in
// ui->messages and the rows left in the database. Answers to questions are queued in ui->answers
// before the click that asks them.
class ReservationWindowTest : public DeskFixture {
protected:
    // The keys under which the tests book and query. "Spa" keeps none, as no test refers to it by
    // key.
    qint32 dining = 0, tennis = 0, bikes = 0, tour = 0;
    // Null until open is called, which onList relies on to tell whether a window is there yet.
    std::unique_ptr<frmReservation> w;

    // The user is set before any window exists, because the title shows the name and the set-up
    // tab asks for a right. Tests about rights replace this user with their own.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Anna Lind";
        App().User.IsAuthorized = true;
        ReservationSeed seed(conn);
        // With the default hours this gives 17 slots, 09:00 AM through 05:00 PM. Option3 brings
        // the multiplier frame, which turns the price of 25 into 75.00 when three is chosen.
        dining = seed.list("Dining", {{"Price", 25}, {"Option3", 1}});
        seed.item(dining, "Table 1", 10);
        // The last time is a slot too: 07:00, 07:30, 08:00, 08:30 and 09:00 make five grid rows
        // under the header. The tests address cells by these positions, so a change of hours or
        // items here moves their rows and columns.
        tennis = seed.list("Tennis", {{"AvailableFrom", "07:00 AM"}, {"AvailableThrough", "09:00 AM"}, {"Price", 10}});
        seed.item(tennis, "Court A", 10);
        seed.item(tennis, "Court B", 20);
        // TypeOfList 1 puts the items in the rows instead of times, and Option5 lets a booking run
        // through a later date. Offered on Sunday and Monday, the list drops out on Tuesday the
        // 22nd.
        bikes = seed.list("Bikes", {{"TypeOfList", 1}, {"Option5", 1}, {"ColumnHeader", "Bike"}, {"DayOfWeek", "SunMon"}});
        seed.item(bikes, "Red Bike", 10);
        seed.item(bikes, "Blue Bike", 20);
        // A list with row totals: Price is the limit of a time slot, and the Price of a booking is
        // its number of people. With 6 booked at 10:00 AM, 8 less 6 leaves 2.
        tour = seed.list("Tour", {{"Option1", 1}, {"Option4", 1}, {"Price", 8}, {"AvailableFrom", "10:00 AM"},
                                  {"AvailableThrough", "11:00 AM"}});
        seed.item(tour, "Bus", 10);
        seed.item(tour, "Van", 20);
        // Missing from the lists of a Sunday but counted on the set-up tab, which shows lists of
        // every day; hence four entries there and five here.
        seed.list("Spa", {{"DayOfWeek", "Mon"}});
    }
    // The window goes first, so that it does not outlive what the base fixture takes down.
    void TearDown() override {
        w.reset();
        DeskFixture::TearDown();
    }
    // Replaces an earlier window. The new one is built before the old one is destroyed, and
    // pointers to the old window's controls are invalid afterwards, so a test must look its
    // controls up again.
    frmReservation& open(const ReservationRequest& request = {}) {
        w = std::make_unique<frmReservation>(request);
        return *w;
    }
    // Needs an open window, as it dereferences w. A member of a group of controls is named with
    // its index, such as "txtSelect(0)".
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QLineEdit* box(const QString& name) { return c<QLineEdit>(name); }
    QComboBox* combo(const QString& name) { return c<QComboBox>(name); }
    FlexGrid* grid() { return c<FlexGrid>("grdCalendar"); }
    // Keeps the order of the box, so comparing with a whole list checks the sorting as well as the
    // entries.
    QStringList entries(QComboBox* b) {
        QStringList out;
        for (int i = 0; i < b->count(); ++i) out << b->itemText(i);
        return out;
    }
    // The booking tab on a list and date.
    frmReservation& onList(const QString& list, const QString& day = kDayReservation) {
        // An open window is kept with all its state, so a second call moves the same window to
        // another list or day.
        if (!w) open();
        // The date goes in before the list is sought, because the day decides which lists the box
        // offers.
        box("txtSelect(0)")->setText(ShortDateText(vb::parseDateText(day)));
        QComboBox* lists = combo("cboAvailType");
        // A name that is not offered gives -1, which leaves no list chosen. Choosing the index
        // already current sends no change signal, so a test that wants the grid rebuilt clears the
        // choice first.
        lists->setCurrentIndex(lists->findText(list));
        return *w;
    }
    // Questions count as messages too, so after an answered question this is the question's text.
    // A message stays the last one until another box comes or the test clears them.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    int rows(const QString& where = "1 = 1") { return scalar("SELECT COUNT(*) FROM Reservation WHERE " + where).toInt(); }
    // Writes one slot's row for the fixed day, with the slot as its own start and end. Columns in
    // more are appended after these, and the tests of longer bookings count on a later
    // AvailableFrom or AvailableThrough replacing the earlier one.
    void booked(qint32 list, const QString& name, const QString& item, const QString& slot,
                const FieldsOf<ReservationTable>& more = {}) {
        FieldsOf<ReservationTable> f = {{"ListItem", item}, {"AvailableHere", slot}, {"AvailableFrom", slot}, {"AvailableThrough", slot}};
        for (const auto& m : more) f.push_back(m);
        ReservationSeed(conn).booking(list, kDayReservation, name, f);
    }
};

} // namespace

// A request carries a date, a category and a name. The test checks what each opener makes of them,
// also when the day has no list of that category: the name is still filled in and no box appears.
TEST_F(ReservationWindowTest, OpenersFillTheDateListNameAndParty) {
    // The launch pad: today's lists (a Sunday: no "Spa").
    open();
    EXPECT_EQ(box("txtSelect(0)")->text(), ShortDateText(kToday));
    // In alphabetical order, not in the order of seeding.
    EXPECT_EQ(entries(combo("cboAvailType")), (QStringList{"Bikes", "Dining", "Tennis", "Tour"}));
    EXPECT_EQ(combo("cboAvailType")->currentIndex(), -1);
    EXPECT_EQ(w->windowTitle(), "Reservation Subsystem - Anna Lind - " +
                                    QLocale::system().toString(kToday, QLocale::LongFormat));
    EXPECT_FALSE(c<QTabBar>("tsTab")->isHidden());

    // The party becomes the cost, and part of the name, just where the list counts row totals and
    // the text is a number: "4" gives 4 and "(Party of 4)", while "four" and an empty party give 0
    // and the bare name. Dining shows its own price instead.
    const struct {
        const char* category;
        const char* party;
        const char* list;  // selected
        const char* cost;
        const char* name;
    } cases[] = {
        {"Tour", "4", "Tour", "4", "Lind, Anna (Party of 4)"},
        {"Tour", "", "Tour", "0", "Lind, Anna"},
        {"Tour", "four", "Tour", "0", "Lind, Anna"},
        {"Dining", "4", "Dining", "25.00", "Lind, Anna"},   // not a row-total list: the party is no price
        {"Golf", "4", "", "0", "Lind, Anna"},               // no list of the category that day
        {"Spa", "4", "", "0", "Lind, Anna"},                // not offered on a Sunday
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.category);
        ReservationRequest r;
        r.from = ReservationRequest::From::Logbook;
        r.date = ShortDateText(vb::parseDateText(kDayReservation));
        r.category = k.category;
        r.lastName = "Lind";
        r.firstName = "Anna";
        r.party = k.party;
        open(r);
        EXPECT_EQ(box("txtSelect(0)")->text(), r.date);
        EXPECT_EQ(combo("cboAvailType")->currentText(), k.list);
        EXPECT_EQ(box("txtCost")->text(), k.cost);
        EXPECT_EQ(box("txtReservation")->text(), k.name);
        EXPECT_TRUE(c<QWidget>("imgLogbook")->isHidden());
    }
    // The group window's: its venue's list, and its name also without one.
    for (const char* venue : {"Dining", "Ballroom"}) {
        ReservationRequest r;
        r.from = ReservationRequest::From::Group;
        // Handed over in its stored form here, not in the short form the logbook cases use.
        r.date = kDayReservation;
        r.category = venue;
        r.groupName = "Acme Sales";
        open(r);
        EXPECT_EQ(combo("cboAvailType")->currentText(), QString(venue) == "Dining" ? "Dining" : "");
        EXPECT_EQ(box("txtReservation")->text(), "Acme Sales");
    }
    // With the main window's logbook list current, only the booking tab is offered.
    App().Handover.CurrentListIndex = 2;
    open();
    EXPECT_TRUE(c<QTabBar>("tsTab")->isHidden());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The cases cross the two user flags with stored rights. A refusal must leave the window on the
// tab it was on, in both the window's own count and the tab strip.
TEST_F(ReservationWindowTest, EachTabAsksItsRightUnlessNobodyNeedsOne) {
    SecuritySeed seed(conn);
    const qint32 holder = seed.member("Tab Holder", "TH"), other = seed.member("No Tab", "NT");
    seed.rights(holder, {{"Others", "00000000000000000001"}});  // position 20: tab 5
    // The exact reverse of the holder's rights: everything but the last position. The refusal
    // therefore hangs on that one position.
    seed.rights(other, {{"Others", "11111111111111111110"}});
    // The last case has the administrator's flag but no name, and is refused: a user must be
    // logged on before the flag counts.
    const struct {
        const char* who;
        qint32 id;
        bool authorized, restricted;
        bool allowed;
    } cases[] = {
        {"Anna Lind", 0, true, false, true},        // administrator
        {"Restricted", 0, false, true, true},
        {"Tab Holder", holder, false, false, true},
        {"No Tab", other, false, false, false},
        {"", 0, true, false, false},                // nobody logged on (an idle log-off)
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.who);
        // Starts each case from an empty user, so that no flag or key of the previous case or of
        // SetUp carries over.
        App().User = {};
        App().User.CurrentConcierge = k.who;
        App().User.CurrentConciergeID = k.id;
        App().User.IsAuthorized = k.authorized;
        App().User.IsRestricted = k.restricted;
        // Without this, an allowed case would still see the refusal of an earlier one as its last
        // message.
        ui->messages.clear();
        open();
        w->tsTab_Click(1);  // the tab on show: nothing, no right asked
        EXPECT_TRUE(ui->messages.empty());
        w->tsTab_Click(5);
        EXPECT_EQ(w->currentTab(), k.allowed ? 5 : 1);
        EXPECT_EQ(c<QTabBar>("tsTab")->currentIndex(), k.allowed ? 4 : 0);  // tab 5 is the strip's fifth
        EXPECT_EQ(lastMessage(), k.allowed ? "" : "You are not authorized to access this tab.");
    }
}

// One long run on a single editor: each step builds on what the previous one left in the fields,
// so the steps cannot be reordered. Index 0 of the save and delete handlers means the list, index
// 1 an item of it.
TEST_F(ReservationWindowTest, TheListSetUpChecksSavesLoadsAndDeletes) {
    open();
    w->tsTab_Click(5);
    auto* list = c<QListWidget>("lstResType");
    EXPECT_EQ(list->count(), 5);
    // The hours and days a new list starts from, before anything is typed: all seven days, shown
    // as seven ones.
    EXPECT_EQ(c<QLabel>("lblStartTime")->text(), "12:00 AM");
    EXPECT_EQ(c<QLabel>("lblEndTime")->text(), "11:00 PM");
    EXPECT_EQ(c<QLabel>("lblWorkSchedule")->text(), "1111111");

    // The checks, in order.
    w->cmdSave_Click(0);
    EXPECT_EQ(lastMessage(), "The Category is required.  Thank you.");
    // The apostrophe is deliberate: the name has to come through saving, loading, the messages and
    // the delete unchanged.
    box("txtResType")->setText("Golf's True Course");
    // An item list needs the header of its item column, which a timed list can do without; the
    // test returns to a timed list for the next check.
    w->optType_Click(1);
    box("txtColumnHeader")->clear();
    w->cmdSave_Click(0);
    EXPECT_EQ(lastMessage(), "The Item List Column Header is required for Item List type Entries.  Thank you.");
    w->optType_Click(0);
    w->optMinutes_Click(0);  // 6 minutes
    // Boxes 6 to 8 hold hour, minute and AM/PM of the start, and 9 to 11 those of the end. Here
    // both come to 09:00 AM, and equal times are refused as well as reversed ones.
    combo("cboTime(6)")->setCurrentText("09");
    combo("cboTime(9)")->setCurrentText("09");
    combo("cboTime(11)")->setCurrentText("AM");
    combo("cboTime(10)")->setCurrentText("00");
    w->cmdSave_Click(0);
    EXPECT_EQ(lastMessage(), "The Start Time (Available From) must be earlier thanthe End Time (Available Through).  Thank you.");
    // One interval of 6 minutes after the start, the shortest span the interval allows, and enough
    // to pass the check.
    combo("cboTime(10)")->setCurrentText("06");
    // The first day is unticked; it comes back as the leading zero of "0111111" after loading.
    c<QCheckBox>("chkWorkSchedule(0)")->setChecked(false);
    c<QCheckBox>("chkOption(3)")->setChecked(true);
    EXPECT_TRUE(c<QCheckBox>("chkOption(0)")->isChecked()) << "row totals take one slot each";
    EXPECT_EQ(c<QLabel>("lblCaption(0)")->text(), "Default Row Total:");
    // The earlier refusals are still in the list, so a save without a box is shown by an unchanged
    // count.
    const int before = int(ui->messages.size());
    w->cmdSave_Click(0);
    EXPECT_EQ(int(ui->messages.size()), before);
    EXPECT_EQ(box("txtResType")->text(), "") << "cleared after the save";
    ASSERT_EQ(list->count(), 6);

    // Loaded back: the stored values in the editor.
    list->setCurrentRow(list->count() - 1 - 0);
    // The place of the new list depends on the sorting, so it is found by its text.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "Golf's True Course") list->setCurrentRow(i);
    // Choosing a row is not enough for these tests: they call the click handler themselves to load
    // the list into the editor.
    w->lstResType_Click();
    EXPECT_EQ(box("txtPrice")->text(), ".00");
    EXPECT_EQ(c<QLabel>("lblStartTime")->text(), "09:00 AM");
    EXPECT_EQ(c<QLabel>("lblEndTime")->text(), "09:06 AM");
    EXPECT_EQ(c<QLabel>("lblWorkSchedule")->text(), "0111111");
    EXPECT_TRUE(c<QCheckBox>("chkOption(3)")->isChecked());
    // The sequence proposed for the first item of a list without any.
    EXPECT_EQ(box("txtSequence")->text(), "10");
    // The queries and the booking below need the key the save gave the new list.
    const qint32 golf = c<QLabel>("lblResTypeID")->text().toInt();
    ASSERT_GT(golf, 0);

    // Items: duplicates in any case refused; the stored name counts for the bookings.
    box("txtItemName")->setText("Hole 1");
    w->cmdSave_Click(1);
    box("txtItemName")->setText("HOLE 1");
    w->cmdSave_Click(1);
    EXPECT_EQ(lastMessage(), "This item already exists in the list.  Duplicates are not allowed.");
    box("txtItemName")->setText("Hole 2");
    w->cmdSave_Click(1);
    // The header and two items: the refused "HOLE 1" added no row.
    EXPECT_EQ(c<FlexGrid>("grdItems")->rows(), 3);
    // Written to the table under the item's stored name, which is what ties a booking to its item.
    ReservationSeed(conn).booking(golf, kDayReservation, "O'Brien", {{"ListItem", "Hole 1"}, {"AvailableHere", "09:00 AM"}});
    w->grdItems_Click(1);
    box("txtItemName")->setText("hole 1");  // a change of case: the booking follows
    // An item may differ from its own stored name by case alone without counting as a duplicate of
    // itself.
    w->cmdSave_Click(1);
    EXPECT_EQ(scalar("SELECT ListItem FROM Reservation").toString(), "hole 1");
    w->grdItems_Click(1);
    box("txtItemName")->setText("Hole 9");  // edited, not saved: the count is of the stored name
    w->cmdDelete_Click(1);
    EXPECT_EQ(lastMessage(), "hole 1 has 1 reservation entries.  We cannot delete this item.");
    // The same booking also holds back the whole list, whichever item it belongs to.
    w->cmdDelete_Click(0);
    EXPECT_EQ(lastMessage(), "Golf's True Course has 1 reservation entries.  We cannot delete this category.");
    // With no bookings left, the delete gets as far as its question.
    execute("DELETE FROM Reservation");
    // Queued before the click, because the question is answered while the handler runs.
    ui->answers.push_back(vb::vbNo);
    w->cmdDelete_Click(0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResType WHERE ResTypeID = ?", {golf}).toInt(), 1);
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click(0);
    EXPECT_EQ(lastMessage(), "Do You Wish to Delete this Category?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResType WHERE ResTypeID = ?", {golf}).toInt(), 0);
    // The items go with their list; "hole 1" and "Hole 2" were still there.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResItem WHERE ResTypeID = ?", {golf}).toInt(), 0);
    EXPECT_EQ(list->count(), 5);
    // Zero stands for no list loaded, so the next save would concern a new one.
    EXPECT_EQ(c<QLabel>("lblResTypeID")->text(), "0");
}

// The booking tab and the search tab each get a choice before the lists change, so that the test
// can tell a refilled box that keeps its choice from one that loses it.
TEST_F(ReservationWindowTest, ListsDefinedOnTheSetUpTabAreOfferedOnTheOtherTabsAtOnce) {
    onList("Tennis");
    QComboBox* lists = combo("cboAvailType");
    w->tsTab_Click(2);
    // All five, "Spa" among them: this box does not go by the day.
    ASSERT_EQ(combo("cboCategory")->count(), 5);
    combo("cboCategory")->setCurrentIndex(combo("cboCategory")->findText("Dining"));
    w->tsTab_Click(5);
    box("txtResType")->setText("Golf");
    // Saved with the editor's starting values, so Golf is offered on all seven days and thus on
    // the Sunday shown on the booking tab.
    w->cmdSave_Click(0);
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    // An item added to the list on show is on the booking grid at once.
    auto* types = c<QListWidget>("lstResType");
    // Finds the list by its full name and loads it. A failed ASSERT in here leaves the lambda, not
    // the test around it.
    auto pick = [&](const QString& name) {
        const auto found = types->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        types->setCurrentItem(found.first());
        w->lstResType_Click();
    };
    pick("Tennis");
    box("txtItemName")->setText("Court C");
    w->cmdSave_Click(1);
    w->tsTab_Click(1);
    EXPECT_TRUE(entries(lists).contains("Golf"));
    EXPECT_EQ(lists->currentText(), "Tennis") << "the list chosen stays";
    EXPECT_TRUE(entries(combo("cboVenue")).contains("Court C"));
    w->tsTab_Click(2);
    EXPECT_TRUE(entries(combo("cboCategory")).contains("Golf"));
    EXPECT_EQ(combo("cboCategory")->currentText(), "Dining") << "the search's choice stays";

    // The list on show deleted: the booking tab offers nothing in its place.
    w->tsTab_Click(5);
    pick("Tennis");
    execute("DELETE FROM ResItem WHERE ResTypeID = ?", {tennis});
    // The delete asks even though the list has no bookings; the Yes lets it through.
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click(0);
    EXPECT_FALSE(entries(lists).contains("Tennis"));
    EXPECT_EQ(lists->currentIndex(), -1);
    EXPECT_EQ(combo("cboVenue")->count(), 0);
}

// A list's hours loaded on the set-up tab show to the minute in their boxes, a minute its
// interval's list lacks (one another program stored) among them, and a save that leaves them
// stores what they show; the minute the list lacked goes with the next list's hours.
TEST_F(ReservationWindowTest, AListsHoursLoadToTheMinuteAndASaveKeepsWhatTheyShow) {
    // The list is seeded before the window opens, so the set-up tab has it at once. Neither 15 nor
    // 05 is among the minutes its interval offers.
    ReservationSeed seed(conn);
    const qint32 cabana = seed.list("Pool Cabana", {{"MinuteInterval", 1}, {"AvailableFrom", "08:15 AM"}, {"AvailableThrough", "05:05 PM"}});
    open();
    w->tsTab_Click(5);
    auto* list = c<QListWidget>("lstResType");
    const auto pick = [&](const QString& name) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
        w->lstResType_Click();
    };
    // Joins three neighbouring boxes, so shown(6) is the start and shown(9) the end, for example
    // "08|15|AM|".
    const auto shown = [&](int first) {
        QString t;
        for (int i = first; i < first + 3; ++i) t += combo(QStringLiteral("cboTime(%1)").arg(i))->currentText() + "|";
        return t;
    };
    pick("Pool Cabana");
    EXPECT_EQ(shown(6), "08|15|AM|");
    EXPECT_EQ(shown(9), "05|05|PM|");
    EXPECT_EQ(c<QLabel>("lblStartTime")->text(), "08:15 AM");
    EXPECT_EQ(c<QLabel>("lblEndTime")->text(), "05:05 PM");
    // Nothing was touched since loading. A box that could not show the 15 would store some other
    // minute here.
    w->cmdSave_Click(0);
    EXPECT_EQ(ui->texts(), QStringList());
    EXPECT_EQ(scalar("SELECT AvailableFrom || '-' || AvailableThrough FROM ResType WHERE ResTypeID = ?", {cabana}).toString(),
              "08:15 AM-05:05 PM");
    // The save cleared the editor, so the list is loaded again to see what was stored.
    pick("Pool Cabana");
    EXPECT_EQ(shown(6), "08|15|AM|");
    // Added to the table behind the open window; leaving the set-up tab and coming back makes it
    // read the lists again.
    seed.list("Steam Room", {{"MinuteInterval", 1}, {"AvailableFrom", "07:30 AM"}, {"AvailableThrough", "09:40 PM"}});
    w->tsTab_Click(1);
    w->tsTab_Click(5);
    pick("Steam Room");
    EXPECT_EQ(shown(6), "07|30|AM|");
    EXPECT_EQ(shown(9), "09|40|PM|");
    // Six minutes is the interval's own list, with 30 and 40 in it. A seventh entry would mean
    // that the 15 or the 05 of the cabana had stayed behind.
    EXPECT_EQ(combo("cboTime(7)")->count(), 6);
    EXPECT_EQ(combo("cboTime(10)")->count(), 6);
}

// The lists differ in kind and options, so loading them shows and hides controls. Neither the
// window's size nor the place of the item box may follow from that.
TEST_F(ReservationWindowTest, ChoosingAListOnTheSetUpTabMovesNothing) {
    open();
    // The window has to be on screen: sizes settle, and isVisible can be true, just for a shown
    // window.
    w->show();
    w->tsTab_Click(5);
    // Lets pending layout work finish, so that the first measurement is of the settled window.
    QApplication::processEvents();
    const QSize size = w->size();
    QWidget* item = c<QLineEdit>("txtItemName");
    // Measured against the window and not the box's own parent, so a shift of any frame around it
    // is noticed as well.
    const QPoint at = item->mapTo(w.get(), QPoint(0, 0));
    auto* list = c<QListWidget>("lstResType");
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentRow(i);
        w->lstResType_Click();
        QApplication::processEvents();
        EXPECT_EQ(w->size(), size) << list->item(i)->text().toStdString();
        EXPECT_EQ(item->mapTo(w.get(), QPoint(0, 0)), at) << list->item(i)->text().toStdString();
    }
    EXPECT_TRUE(c<QPushButton>("cmdSUS")->isVisible()) << "a list without a sheet offers one";
}

// Two rules that protect the stored rows: Option2 limits a list to one item, and a count of
// bookings that fails must not be taken for a count of zero.
TEST_F(ReservationWindowTest, ASingleItemListTakesOneItemAndAFailedCountRefusesTheDelete) {
    open();
    w->tsTab_Click(5);
    auto* list = c<QListWidget>("lstResType");
    ReservationSeed seed(conn);
    const qint32 single = seed.list("Boat", {{"Option2", 1}});
    // The list was added after the window opened; changing tabs and back brings it into the set-up
    // list.
    w->tsTab_Click(1);
    w->tsTab_Click(5);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "Boat") list->setCurrentRow(i);
    w->lstResType_Click();
    EXPECT_EQ(c<QLabel>("lblCaption(53)")->text(), "(Max 50 Characters)");
    box("txtItemName")->setText("The Big Boat");
    w->cmdSave_Click(1);
    box("txtItemName")->setText("Another");
    w->cmdSave_Click(1);
    EXPECT_EQ(lastMessage(), "This has been defined as a Single Item Timed List.  You may only add ONE Item to the list.");
    // The first item was stored and the second refused.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResItem WHERE ResTypeID = ?", {single}).toInt(), 1);

    // A count that fails gives no licence to delete.
    execute("ALTER TABLE Reservation RENAME TO ReservationGone");
    // Loads the item for the delete below. No answers are queued, since neither delete may get as
    // far as its question.
    w->grdItems_Click(1);
    w->cmdDelete_Click(1);
    w->cmdDelete_Click(0);
    // The name is restored before the checks, so that the table is whole again whatever they find.
    execute("ALTER TABLE ReservationGone RENAME TO Reservation");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResItem WHERE ResTypeID = ?", {single}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResType WHERE ResTypeID = ?", {single}).toInt(), 1);
    ASSERT_GE(ui->messages.size(), 2u);
    // Each delete leaves one box: the item's count comes last but one, the list's count last.
    EXPECT_TRUE(ui->messages[ui->messages.size() - 2].text.contains("CountResItems of Module modDatabase"));
    EXPECT_TRUE(lastMessage().contains("CountResTypes of Module modDatabase"));
}

// The checks come in the order right, date, question. Each step satisfies the one before, so its
// message shows how far the click got.
TEST_F(ReservationWindowTest, ThePurgeAsksItsRightADateBeforeTodayAndAYes) {
    ReservationSeed seed(conn);
    seed.booking(tennis, "2026/12/01", "Old");
    seed.booking(tennis, "2026/12/12", "Yesterday");
    const qint32 member = SecuritySeed(conn).member("Member", "ME");
    // Drops the administrator of SetUp; the member has no rights entered.
    App().User = {};
    App().User.CurrentConcierge = "Member";
    App().User.CurrentConciergeID = member;
    open();
    QLineEdit* date = box("txtSelect(7)");
    // A date that would pass the checks, so the refusal can come from the missing right alone.
    date->setText(ShortDateText(QDate(2026, 12, 12)));
    w->cmdDeleteRes_Click();
    EXPECT_EQ(lastMessage(), "You are not authorized to Delete Reservation Information.");
    // Set while the window is open and effective at the next click, so the right is read at the
    // click and not at the opening.
    App().User.IsRestricted = true;
    date->setText("someday");
    w->cmdDeleteRes_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid date.");
    date->setText(ShortDateText(kToday));
    w->cmdDeleteRes_Click();
    EXPECT_EQ(lastMessage(), "This Date must be prior to Today.  Thank you.");
    // "Prior to" leaves out the date itself: with the 12th entered, the booking of the 1st goes
    // and the one of the 12th stays, which makes one row of two.
    date->setText(ShortDateText(QDate(2026, 12, 12)));
    ui->answers.push_back(vb::vbNo);
    w->cmdDeleteRes_Click();
    EXPECT_EQ(rows(), 2);
    ui->answers.push_back(vb::vbYes);
    w->cmdDeleteRes_Click();
    EXPECT_EQ(lastMessage(), "Do you wish to Delete All Reservation Information prior to " + date->text() + "?");
    EXPECT_EQ(rows(), 1);
}

// Rows are the slots or items plus one header row, columns the items plus one for the time. Tennis
// has 5 slots and 2 courts, hence 6 by 3; Dining 17 slots and one table, hence 18 by 2.
TEST_F(ReservationWindowTest, TheGridIsLaidOutByTheListsKindAndOptions) {
    // Changed in the table before the window opens, since SetUp's Tour has no single-item option.
    // It has two items all the same, which gives the column without a header.
    execute("UPDATE ResType SET Option2 = 1 WHERE Category = 'Tour'");
    struct Case {
        const char* list;
        int rows, cols;
        QStringList header;
        QString firstRow, lastRow;
        bool ranges, throughDate, multiplier;
        const char* costCaption;
        const char* cost;
    };
    const Case cases[] = {
        {"Tennis", 6, 3, {"Time", "Court A", "Court B"}, "07:00 AM", "09:00 AM", true, false, false, "Price per Unit:", "10.00"},
        {"Bikes", 3, 2, {"Bike", "Reserved For"}, "Red Bike", "Blue Bike", false, true, false, "Price per Unit:", ".00"},
        // One booking column under the single-item option: the second item's column has no header.
        {"Tour", 4, 3, {"Time", "Bus", ""}, "10:00 AM", "11:00 AM", false, false, false, "Number in Party:", "0"},
        {"Dining", 18, 2, {"Time", "Table 1"}, "09:00 AM", "05:00 PM", true, false, true, "Price per Unit:", "25.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        // The same window goes through all four lists, so whatever one list shows has to be hidden
        // again for the next.
        onList(k.list);
        FlexGrid* g = grid();
        ASSERT_EQ(g->rows(), k.rows);
        ASSERT_EQ(g->cols(), k.cols);
        QStringList header;
        for (int col = 0; col < g->cols(); ++col) header << g->textMatrix(0, col);
        EXPECT_EQ(header, k.header);
        EXPECT_EQ(g->textMatrix(1, 0), k.firstRow);
        EXPECT_EQ(g->textMatrix(k.rows - 1, 0), k.lastRow);
        // One entry for each grid row below the header.
        EXPECT_EQ(entries(combo("cboFrom")).size(), k.rows - 1);
        EXPECT_EQ(combo("cboVenue")->isHidden(), !k.ranges);
        EXPECT_EQ(combo("cboThrough")->isHidden(), !k.ranges);
        EXPECT_EQ(box("txtSelect(9)")->isHidden(), !k.throughDate);
        EXPECT_EQ(c<QGroupBox>("fraMultiplier")->isHidden(), !k.multiplier);
        EXPECT_EQ(c<QLabel>("lblCaption(3)")->text(), k.costCaption);
        EXPECT_EQ(box("txtCost")->text(), k.cost);
        EXPECT_EQ(c<QLabel>("lblFrom")->text(), header.front() + ":");
    }
    // Dining is still chosen, as the last case of the table: three times its price of 25.
    w->optPM_Click(3);
    EXPECT_EQ(box("txtCost")->text(), "75.00");
    EXPECT_FALSE(w->WaitListed());
}

TEST_F(ReservationWindowTest, OpeningACellLoadsItsBookingOrPreparesOne) {
    // One booking over three slots is three rows. Each carries its own slot in AvailableHere and
    // the whole range in AvailableFrom and AvailableThrough, which is how any of its cells can
    // lead to the full booking.
    for (const char* slot : {"07:30 AM", "08:00 AM", "08:30 AM"})
        booked(tennis, "O'Brien", "Court B", slot, {{"AvailableFrom", "07:30 AM"}, {"AvailableThrough", "08:30 AM"}, {"Price", 30}});
    onList("Tennis");
    // Row 1 is 07:00 AM, so row 3 is 08:00 AM; column 2 is Court B.
    EXPECT_EQ(grid()->textMatrix(3, 2), "O'Brien");
    w->grdCalendar_DblClick(3, 2);  // the booking's middle slot
    EXPECT_EQ(c<QPushButton>("cmdBook")->text(), "UnBook");
    EXPECT_EQ(box("txtReservation")->text(), "O'Brien");
    // The range comes from the booking, not from the cell that was clicked, which is the 08:00 AM
    // one.
    EXPECT_EQ(combo("cboFrom")->currentText(), "07:30 AM");
    EXPECT_EQ(combo("cboThrough")->currentText(), "08:30 AM");
    EXPECT_EQ(combo("cboVenue")->currentText(), "Court B");
    EXPECT_EQ(box("txtCost")->text(), "30.00");
    EXPECT_NE(c<QLabel>("lblReservationID")->text(), "0");

    // Row 5 is 09:00 AM and column 1 Court A. The new booking starts with that single slot as both
    // start and end.
    w->grdCalendar_DblClick(5, 1);  // an empty cell
    EXPECT_EQ(c<QPushButton>("cmdBook")->text(), "Book");
    EXPECT_EQ(c<QLabel>("lblReservationID")->text(), "0");
    EXPECT_EQ(combo("cboFrom")->currentText(), "09:00 AM");
    EXPECT_EQ(combo("cboThrough")->currentText(), "09:00 AM");
    EXPECT_EQ(combo("cboVenue")->currentText(), "Court A");
    // The fields keep what the cell before put into them.
    w->grdCalendar_DblClick(0, 1);  // the header: nothing
    EXPECT_EQ(combo("cboFrom")->currentText(), "09:00 AM");

    // The cell keeps its booking's ID, not only the name it shows: a booking another desk
    // renamed since the grid was filled opens as it is stored now.
    execute("UPDATE Reservation SET ReservationFor = 'Ms O''Brien'");
    ui->messages.clear();
    // Row 2 is 07:30 AM, another slot of the same booking; the grid has not been refilled since
    // the rename.
    w->grdCalendar_DblClick(2, 2);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(box("txtReservation")->text(), "Ms O'Brien");
    EXPECT_EQ(c<QPushButton>("cmdBook")->text(), "UnBook");
}

// Each case changes one or two fields and leaves the rest from the case before, so every click
// fails one check further on. The cases depend on their order.
TEST_F(ReservationWindowTest, BookChecksItsFieldsInOrder) {
    booked(tennis, "Taken", "Court A", "08:00 AM");
    onList("Tennis");
    const struct {
        const char* what;
        std::function<void()> set;
        QString message;
    } cases[] = {
        {"no name", [] {}, "The Reservation name is a required field.  Thank you."},
        {"no slot", [this] { box("txtReservation")->setText("O'Brien"); }, "The Time: is a required field.  Thank you."},
        {"no item",
         [this] {
             // Index 0 is 07:00 AM, so index 2 is 08:00 AM. An end of index 1 (07:30) then lies
             // before it, and an end of index 3 (08:30) covers the booked 08:00 on Court A.
             combo("cboFrom")->setCurrentIndex(2);
             combo("cboVenue")->setCurrentIndex(-1);
         },
         "The Item to be Reserved is a required field.  Thank you."},
        {"no through", [this] { combo("cboVenue")->setCurrentIndex(0); }, "The Through Time is a required field.  Thank you."},
        {"through before from", [this] { combo("cboThrough")->setCurrentIndex(1); },
         "The Through Time must be after or equal to the starting time.  Thank you."},
        {"over a booked cell", [this] { combo("cboThrough")->setCurrentIndex(3); },
         "At least one segment of the selected time frame is booked.  You may not replace this reservation."},
        {"a price that is no number",
         [this] {
             // Moves the start to 08:30 AM, equal to the end and free, so that the price is the
             // one field left to refuse.
             combo("cboFrom")->setCurrentIndex(3);
             box("txtCost")->setText("1-2");
         },
         AmountRefusalText("Price per Unit:")},
    };
    for (const auto& k : cases) {
        k.set();
        w->cmdBook_Click();
        EXPECT_EQ(lastMessage(), k.message) << k.what;
    }
    // Just the seeded row: none of the refused clicks wrote anything.
    EXPECT_EQ(rows(), 1);
    box("txtCost")->setText("10.00");
    w->cmdBook_Click();
    EXPECT_EQ(rows(), 2);
    // Row 4 is 08:30 AM, the slot left chosen by the last case.
    EXPECT_EQ(grid()->textMatrix(4, 1), "O'Brien");
    EXPECT_EQ(box("txtReservation")->text(), "") << "cleared after the booking";

    // The range of days of an item list.
    onList("Bikes");
    box("txtReservation")->setText("Range");
    // On an item list this box holds the items: index 0 is the Red Bike.
    combo("cboFrom")->setCurrentIndex(0);
    box("txtSelect(9)")->setText("soon");
    w->cmdBook_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid Through date.");
    box("txtSelect(9)")->setText(ShortDateText(QDate(2026, 12, 19)));
    w->cmdBook_Click();
    EXPECT_EQ(lastMessage(), "This Date must be after or equal to the Select Date.  Thank you.");
    box("txtSelect(9)")->clear();  // the booking date alone
    w->cmdBook_Click();
    // On an item list the range is stored as dates in the columns that hold times for a timed
    // list. An empty through date gives the same day twice.
    EXPECT_EQ(rows("ReservationFor = 'Range' AND AvailableFrom = '2026/12/20' AND AvailableThrough = '2026/12/20'"), 1);
}

// The limit is for the whole time slot across its items, and the window rereads the figures when
// it books. A question answered on outdated figures is therefore put once more.
TEST_F(ReservationWindowTest, ARowTotalListAsksBeforeBookingBeyondItsLimit) {
    // Booked on the Van, while the test books the Bus: the six count against the same row all the
    // same.
    booked(tour, "Six", "Van", "10:00 AM", {{"Price", 6}});
    onList("Tour");
    EXPECT_FALSE(combo("cboFrom")->isEnabled()) << "the place is chosen on the grid";
    w->grdCalendar_DblClick(1, 1);
    // The limit, the number booked and what is left: 8, 6 and 2.
    EXPECT_EQ(c<QLabel>("lblCaption(17)")->text(), "8");
    EXPECT_EQ(c<QLabel>("lblCaption(19)")->text(), "6");
    EXPECT_EQ(c<QLabel>("lblCaption(21)")->text(), "2");
    EXPECT_FALSE(c<QLabel>("lblCaption(21)")->isHidden());
    box("txtReservation")->setText("Party");
    // A party of 0, as the box shows it for this list, counts as not entered.
    w->cmdBook_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Number in Party.  Thank you.");
    // One more than the 2 left, so the question has to come.
    box("txtCost")->setText("3");
    const QString exceeds = "This reservation exceeds the limits established for this time slot.  Do you wish to Book it?";
    ui->answers.push_back(vb::vbNo);
    w->cmdBook_Click();
    EXPECT_EQ(lastMessage(), exceeds);
    EXPECT_EQ(rows(), 1);

    // Meanwhile other desks book 2 more: the question comes again, with the figures now.
    execute("DELETE FROM Reservation WHERE ReservationFor = 'Six'");
    ReservationSeed seed(conn);
    // "Car" is no item of the list and has no column in the grid, yet its 6 still count toward the
    // slot.
    seed.booking(tour, kDayReservation, "Six", {{"ListItem", "Car"}, {"AvailableHere", "10:00 AM"}, {"Price", 6}});
    seed.booking(tour, kDayReservation, "Other Desk", {{"ListItem", "Van"}, {"AvailableHere", "10:00 AM"}, {"Price", 2}});
    // The first Yes answers the question on the old figures (2 left), the second the one on the
    // fresh figures (0 left).
    ui->answers.push_back(vb::vbYes);
    ui->answers.push_back(vb::vbYes);
    w->cmdBook_Click();
    EXPECT_EQ(c<QLabel>("lblCaption(21)")->text(), "0") << "the fresh figures: 8 less 6 and 2";
    EXPECT_EQ(rows("ReservationFor = 'Party' AND ListItem = 'Bus' AND Price = 3"), 1);
    // Both answers were used, which shows that the question came twice.
    EXPECT_TRUE(ui->answers.empty());
}

// Unbooking one cell removes the whole booking, offers the place to the first waiting guest, and
// removes that guest's request once the booking is made.
TEST_F(ReservationWindowTest, UnbookOffersTheFirstWaitingGuestOrClears) {
    for (const char* slot : {"07:00 AM", "07:30 AM"})
        booked(tennis, "O'Brien", "Court A", slot, {{"AvailableFrom", "07:00 AM"}, {"AvailableThrough", "07:30 AM"}});
    ReservationSeed seed(conn);
    seed.waiting(tennis, kDayReservation, "Mary", "Room 12");
    seed.waiting(tennis, kDayReservation, "Later", "Room 14");
    onList("Tennis");
    // Row 2 is the booking's second slot; the first one goes with it.
    w->grdCalendar_DblClick(2, 1);
    // Cancel must leave both rows in place.
    ui->answers.push_back(vb::vbCancel);
    w->cmdBook_Click();
    EXPECT_EQ(rows(), 2);
    ui->answers.push_back(vb::vbYes);
    w->cmdBook_Click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(grid()->textMatrix(1, 1), "");
    EXPECT_EQ(grid()->textMatrix(2, 1), "");
    // The guest's name and the way to reach them, joined by a blank.
    EXPECT_EQ(box("txtReservation")->text(), "Mary Room 12");
    EXPECT_EQ(c<QPushButton>("cmdBook")->text(), "Book");
    EXPECT_EQ(combo("cboFrom")->currentText(), "07:00 AM") << "the freed place stays chosen";
    EXPECT_EQ(combo("cboThrough")->currentText(), "07:30 AM");
    w->cmdBook_Click();
    // Two rows, because the freed range of two slots was kept for the new booking.
    EXPECT_EQ(rows("ReservationFor = 'Mary Room 12'"), 2);
    // Mary's request was removed by her booking, so the one left is the other guest's.
    EXPECT_EQ(scalar("SELECT RequestedBy FROM ResWaitList").toString(), "Later");

    // Without a waiting guest the fields clear.
    execute("DELETE FROM ResWaitList");
    // The cell now holds Mary's booking, which covers the same two slots.
    w->grdCalendar_DblClick(1, 1);
    ui->answers.push_back(vb::vbYes);
    w->cmdBook_Click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(box("txtReservation")->text(), "");
    EXPECT_EQ(c<QLabel>("lblWaitListID")->text(), "0");
}

TEST_F(ReservationWindowTest, ARangeIsUnbookedWholeAfterItsListStoppedTakingRanges) {
    onList("Bikes");
    box("txtReservation")->setText("O'Brien");
    // Index 1 is the Blue Bike, which is row 2 of the grid below.
    combo("cboFrom")->setCurrentIndex(1);
    box("txtSelect(9)")->setText(ShortDateText(QDate(2026, 12, 22)));
    w->cmdBook_Click();
    // One row for each day from the 20th through the 22nd. The 22nd is a Tuesday, on which the
    // list is not offered, and is booked nonetheless.
    ASSERT_EQ(rows(), 3);
    // The list no longer takes ranges, but the rows of the old range are still there. Unbooking
    // has to go by what is stored, not by the list's present option.
    execute("UPDATE ResType SET Option5 = 0 WHERE ResTypeID = ?", {bikes});
    // The middle day, so the delete has to reach both the day before and the day after it.
    onList("Bikes", "2026/12/21");
    w->grdCalendar_DblClick(2, 1);
    ui->answers.push_back(vb::vbYes);
    w->cmdBook_Click();
    EXPECT_EQ(rows(), 0);
}

// The grid is a picture of the moment it was filled. Booking has to look at the table again,
// refuse a place taken since, and then show who has it.
TEST_F(ReservationWindowTest, APlaceAnotherDeskTookIsRefusedAndShown) {
    onList("Tennis");
    w->grdCalendar_DblClick(1, 2);
    box("txtReservation")->setText("Mine");
    booked(tennis, "Other Desk", "Court B", "07:00 AM");  // after the grid was built
    w->cmdBook_Click();
    EXPECT_EQ(lastMessage(), "At least one segment of the selected time frame is booked.  You may not replace this reservation.");
    EXPECT_EQ(grid()->textMatrix(1, 2), "Other Desk");
    EXPECT_EQ(rows(), 1);

    // Every place taken: the list is full.
    EXPECT_FALSE(w->WaitListed());
    // Books each cell still empty, taking item and slot from the grid's own headers.
    for (int r = 1; r < grid()->rows(); ++r)
        for (int col = 1; col < grid()->cols(); ++col)
            if (grid()->textMatrix(r, col).isEmpty())
                booked(tennis, "Guest", grid()->textMatrix(0, col), grid()->textMatrix(r, 0));
    // Tennis is already chosen, and choosing it again would send no signal. Clearing the choice
    // first makes the grid read the new bookings.
    combo("cboAvailType")->setCurrentIndex(-1);
    onList("Tennis");
    EXPECT_TRUE(w->WaitListed());
}

// The date may move to a day that does not offer the chosen list. The choice then falls away, but
// is remembered and comes back on a day that does offer it.
TEST_F(ReservationWindowTest, DateKeysAndADayWithoutTheList) {
    onList("Bikes");
    QLineEdit* date = box("txtSelect(0)");
    // The same event object is sent several times; each sending is one key press and moves the
    // date one day on.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(date, &up);
    EXPECT_EQ(date->text(), ShortDateText(QDate(2026, 12, 21)));  // a Monday: still offered
    EXPECT_EQ(combo("cboAvailType")->currentText(), "Bikes");
    EXPECT_EQ(grid()->rows(), 3);
    QCoreApplication::sendEvent(date, &up);  // a Tuesday: not
    EXPECT_EQ(combo("cboAvailType")->currentIndex(), -1);
    // The header row alone, as no list is chosen.
    EXPECT_EQ(grid()->rows(), 1);
    QCoreApplication::sendEvent(date, &up);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // Goes back from Wednesday the 23rd until a day that offers Bikes is reached.
    QCoreApplication::sendEvent(date, &down);
    QCoreApplication::sendEvent(date, &down);
    QCoreApplication::sendEvent(date, &down);
    EXPECT_EQ(combo("cboAvailType")->currentText(), "Bikes") << "chosen again on its day";
    date->setText(ShortDateText(QDate(2026, 12, 31)));
    // The step from the last day of December runs into the next year.
    QCoreApplication::sendEvent(date, &up);
    EXPECT_EQ(date->text(), ShortDateText(QDate(2027, 1, 1)));
}

// Two lists may bear one name: after a change of date the list chosen is chosen again by its
// own key, not by the name it shows.
TEST_F(ReservationWindowTest, TheListChosenIsChosenAgainByItsKeyAfterADateChange) {
    // Added straight to the table, since the set-up tab refuses a second list of the same name.
    const qint32 second = ReservationSeed(conn).list("Tennis", {{"AvailableFrom", "03:00 PM"}, {"AvailableThrough", "04:00 PM"}});
    ReservationSeed(conn).item(second, "Court C", 10);
    onList("Tennis");
    QComboBox* lists = combo("cboAvailType");
    // Each entry carries its list's key as data. The text would not do here, because lists of one
    // name are shown with their keys added.
    lists->setCurrentIndex(lists->findData(second));
    ASSERT_EQ(grid()->textMatrix(0, 1), "Court C");
    QLineEdit* date = box("txtSelect(0)");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Moves to a Monday, which both lists are offered on, so a choice by name could land on
    // either.
    QCoreApplication::sendEvent(date, &up);
    EXPECT_EQ(lists->currentData().toInt(), second);
    EXPECT_EQ(grid()->textMatrix(0, 1), "Court C");
}

// A reservation list's name is its own: the set-up refuses a second "Dining" (in other letters,
// with blanks) in plain words and keeps the editor as typed. An older database's two lists of
// one name are told apart in the day's lists, and the window opened from an entry of that
// name chooses neither and says so, where it once always chose the first.
TEST_F(ReservationWindowTest, AListsNameIsItsOwnAndTwoOfOneNameAreNeverChosenAlike) {
    open();
    w->tsTab_Click(5);
    // Taken before the refused save and compared afterwards, both with the list on the tab and
    // with the rows of the table.
    const int lists = c<QListWidget>("lstResType")->count();
    box("txtResType")->setText(" dining ");
    w->cmdSave_Click(0);
    EXPECT_EQ(lastMessage(), "There is already a reservation list for \"Dining\".  The entries of a category find their "
                             "reservation list by its name, so no two lists may share one (letter case and blanks around "
                             "it aside).  Nothing was saved; please choose another.");
    EXPECT_EQ(box("txtResType")->text(), " dining ");
    EXPECT_EQ(c<QListWidget>("lstResType")->count(), lists);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResType").toInt(), lists);

    // Written past the set-up's check to stand for a database that already holds two such lists.
    const qint32 second = ReservationSeed(conn).list("Dining");
    // Clears the refusal, so that the texts checked below come from the opening alone.
    ui->messages.clear();
    ReservationRequest r;
    r.from = ReservationRequest::From::Logbook;
    r.date = ShortDateText(vb::parseDateText(kDayReservation));
    r.category = "Dining";
    r.lastName = "Lind";
    r.firstName = "Anna";
    open(r);
    EXPECT_EQ(combo("cboAvailType")->currentIndex(), -1);
    EXPECT_EQ(ui->texts(), QStringList{"There are 2 reservation lists named \"Dining\" on this day, and which of them this "
                                       "entry means cannot be told.  None was chosen: please choose the list meant among "
                                       "the lists of the day yourself."});
    const QStringList shown = entries(combo("cboAvailType"));
    // The key in brackets is the ResTypeID, the one thing that tells the two entries apart.
    EXPECT_TRUE(shown.contains(QString("Dining (list %1)").arg(dining))) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.contains(QString("Dining (list %1)").arg(second))) << shown.join("|").toStdString();
}
