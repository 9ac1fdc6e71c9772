// The timed services window through the scripted UI: the tab strip's rights and the pages'
// dates, and the booking page on a real day: its rows, the row checks, Save's checks and
// stores, Delete, the remembered guest, date changes, the calendar's way back and two desks
// booking one slot.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/LogbookSeed.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "requests/frmGetProfile.h"
#include "requests/frmLogbook.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "timedservices/TimedServiceSeed.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

// Each test works the timed services window against a freshly seeded database and checks its
// controls, the messages it raised and the stored rows. `day` brings the booking page to a known
// state by setting the date, category, service and provider in that order; `clickRow` then selects
// a time or opens a booking, and `save` stores it. The helpers act on the window in `w`, so a test
// with several windows moves the one it wants there. The last tests turn from the booking page to
// the tabs around it, their rights and their dates. The day must agree with the date text in
// `booking`.
const QDate kDayTimedService(2026, 12, 16); // a Wednesday

class TimedServiceWindowTest : public DeskFixture {
protected:
    qint32 spa = 0, room1 = 0, kim = 0, lee = 0, massage = 0, quick = 0;
    std::unique_ptr<frmTimedService> w;

    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Desk";
        App().User.CurrentInitials = "AD";
        App().User.IsAuthorized = true;
        AppSeed app(conn);
        spa = app.other("TService", "Spa");
        room1 = app.other("TSVenue", "Room 1");
        TimedServiceSeed seed(conn);
        // A meal from 12:00 to 12:30 for both providers, inside the seeded hours of 09:00 to
        // 17:00; several refusals below rest on it.
        const QString meal = TimedServiceSeed::everyDay("12:00"), mealEnd = TimedServiceSeed::everyDay("12:30");
        kim = seed.provider("Kim", {{"StartMeal", meal}, {"EndMeal", mealEnd}});
        lee = seed.provider("Lee", {{"StartMeal", meal}, {"EndMeal", mealEnd}});
        massage = seed.service("Massage", spa, room1);
        // Ten minutes is a single grid row, so this service fits in places where the 60-minute
        // Massage does not.
        quick = seed.service("Quick Look", spa, room1, {{"Duration", 10}});
    }
    void TearDown() override {
        // The window is destroyed while the base fixture is still set up, as members would outlive
        // the base teardown.
        w.reset();
        DeskFixture::TearDown();
    }
    frmTimedService& open() {
        w = std::make_unique<frmTimedService>();
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QComboBox* combo(const QString& name) { return c<QComboBox>(name); }
    FlexGrid* grid() { return c<FlexGrid>("grdSAvail"); }
    QString label(const QString& name) { return c<QLabel>(name)->text(); }
    void choose(const QString& comboName, const QString& entry) {
        QComboBox* box = combo(comboName);
        // An entry that is not in the list gives index -1, which clears the choice without failing
        // the test. Of two entries with the same text the first is taken.
        box->setCurrentIndex(box->findText(entry));
    }
    // The page on the day with the service and provider chosen.
    TSBookingPage& day(const QString& service = "Massage", const QString& provider = "Kim", const QDate& date = kDayTimedService) {
        // An existing window is used again, with its state. Tests that need a clean page reset `w`
        // before calling this.
        if (!w) open();
        // The date comes before the choices, because changing it while no provider is chosen
        // empties them. The category comes before the service, whose list depends on it.
        c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(date));
        choose("cboCategorySS", "Spa");
        choose("cboServiceSS", service);
        choose("cboProviderSS", provider);
        return w->bookingPage();
    }
    int rowOf(const QString& time) {
        for (int r = 1; r < grid()->rows(); ++r)
            if (grid()->textMatrix(r, 0) == time) return r;
        // The test goes on after this failure, and `clickRow` then passes the -1 to the page's
        // handler.
        ADD_FAILURE() << "no row " << time.toStdString();
        return -1;
    }
    void clickRow(const QString& time) { w->bookingPage().grdSAvail_Click(rowOf(time)); }
    void type(const QString& name, const QString& text) { c<QLineEdit>(name)->setText(text); }
    void save() { w->bookingPage().cmdBookSS_Click(0); }
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    // Books a Massage at Room 1 on the test day; the tests vary the provider, the time and the
    // extra fields.
    qint32 booking(qint32 provider, const QString& time, const FieldsOf<TimedServiceTable>& fields = {}) {
        return TimedServiceSeed(conn).booking(massage, provider, room1, "2026/12/16", time, fields);
    }
};

TEST_F(TimedServiceWindowTest, TheDayHasRowsFromItsStartToTenMinutesBeforeItsEndWithTheMealMarked) {
    day();
    // Eight hours of six rows each are 48, and the header makes 49.
    ASSERT_EQ(grid()->rows(), 49);
    EXPECT_EQ(grid()->textMatrix(1, 0), "09:00 AM");
    EXPECT_EQ(grid()->textMatrix(48, 0), "04:50 PM");
    QStringList meal;
    // Column 3 holds the state of a row: "99" for a meal, "OP" for another provider's booking, the
    // number of a booking of this provider, or nothing when free. The row at the meal's end is
    // marked too, so 12:00 to 12:30 gives four rows.
    for (int r = 1; r < grid()->rows(); ++r)
        if (grid()->textMatrix(r, 3) == "99") meal << grid()->textMatrix(r, 0);
    EXPECT_EQ(meal, (QStringList{"12:00 PM", "12:10 PM", "12:20 PM", "12:30 PM"}));
    EXPECT_EQ(grid()->textMatrix(rowOf("12:10 PM"), 1), "Meal Break");
    EXPECT_EQ(label("lblDurationSS"), "60 minutes");
    EXPECT_EQ(label("lblPriceSS"), "50.00");
    EXPECT_EQ(label("lblLocationName"), "Room 1");
    EXPECT_EQ(label("lblGenderSS"), "Male");

    // Days the grid cannot be laid out for, and a day without a meal.
    struct Case {
        const char* what;
        QString start, end, meal;
        // Header included: one hour is six rows and gives 7, and a day that cannot be laid out
        // gives 1.
        int rows;
        int mealRows;
    } cases[] = {
        {"no meal that day", "09:00", "10:00", "     ", 7, 0},
        {"no hours", "     ", "     ", "     ", 1, 0},
        {"end before start", "15:00", "09:00", "     ", 1, 0},
        {"end at start", "09:00", "09:00", "     ", 1, 0},
    };
    for (const Case& k : cases) {
        // Each case gets a provider of its own, named after the case so that `day` can choose it
        // by text. Blank times are five spaces, which keeps each day's slot at its width.
        const qint32 p = TimedServiceSeed(conn).provider(
            QString::fromLatin1(k.what),
            {{"StartArray", TimedServiceSeed::everyDay(k.start)}, {"EndArray", TimedServiceSeed::everyDay(k.end)},
             {"StartMeal", TimedServiceSeed::everyDay(k.meal)}, {"EndMeal", TimedServiceSeed::everyDay(k.meal)}});
        ASSERT_GT(p, 0);
        // A new window is needed for the provider just stored to be in its list.
        w.reset();
        day("Massage", QString::fromLatin1(k.what));
        EXPECT_EQ(grid()->rows(), k.rows) << k.what;
        int meals = 0;
        for (int r = 1; r < grid()->rows(); ++r) meals += grid()->textMatrix(r, 3) == "99";
        EXPECT_EQ(meals, k.mealRows) << k.what;
    }
    // Days without usable hours give an empty grid and no message.
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(TimedServiceWindowTest, ABookingsLinesShowWholeBesideThePanels) {
    // The amounts are wide on purpose, since the column has to hold the whole price line.
    const qint32 id = booking(kim, "02:00 PM", {{"FirstName", "Ingrid"}, {"LastName", "Hallstrom"}, {"Price", 1295.0}, {"Gratuity", 100.0}});
    // Stores a note of 200 characters under the booking's number, long enough to push the window
    // wide if its width were not bounded.
    execute("INSERT INTO EvConText (EvConType, EvConKey, Sequence, NoteField) VALUES ('Y', ?, 1, ?)",
            {id, QString(200, QLatin1Char('n'))});
    day();
    w->resize(900, 660);
    w->show();
    // Showing the window only queues part of the work; the events have to run before the widths
    // measured below are settled.
    QCoreApplication::processEvents();
    // The price line is on the fourth row of the booking, 30 minutes after its start.
    const QString price = grid()->textMatrix(rowOf("02:30 PM"), 1);
    ASSERT_EQ(price, "Price:  1295.00,   Gratuity = 100.00");
    // Column widths are in twips and text widths in pixels, so the column is converted before the
    // two are compared.
    EXPECT_GT(grid()->colWidth(1) / FlexGrid::TwipsPerPixel, grid()->fontMetrics().horizontalAdvance(price));
    EXPECT_GE(grid()->width(), grid()->widthForColumns()) << "every column shows, no sideways scrolling";
    EXPECT_LE(w->width(), 1366) << "a long note is cut at a bound, not given the screen";
}

TEST_F(TimedServiceWindowTest, ARowClickChoosesAFreeSpanOrOpensItsBooking) {
    const qint32 own = booking(kim, "02:00 PM", {{"LastName", "Own"}, {"LogbookID", 0}});
    // Kim is free at 10:00, but the room is not, so these rows are closed on Kim's page as well.
    booking(lee, "10:00 AM"); // at the same location: grey on Kim's day
    struct Case {
        const char* service;
        const char* time;
        QString message;      // "" when chosen
        QString serviceTime;  // after the click
        QString bookingId;
    } cases[] = {
        {"Massage", "11:30 AM", "This time slot is not available for the full duration of this service.", "", "0"},
        {"Massage", "11:00 AM", "", "11:00 AM", "0"},
        {"Quick Look", "11:50 AM", "", "11:50 AM", "0"},
        {"Massage", "12:10 PM", "This time slot is not available for the full duration of this service.", "", "0"},
        {"Massage", "04:10 PM", "This time slot is not available for the full duration of this service.", "", "0"},
        {"Quick Look", "04:50 PM", "", "04:50 PM", "0"},
        {"Massage", "10:20 AM", "This time slot is booked by another Provider.", "", "0"},
        {"Massage", "02:20 PM", "", "02:00 PM", QString::number(own)},
    };
    // A span is free when every row it needs is. Massage from 11:00 takes the rows 11:00 to 11:50
    // and ends as the meal begins, but from 11:30 it reaches the meal at 12:00. From 04:10 PM it
    // would need a row at 05:00, and the last is 04:50, which is still enough for Quick Look. A
    // click on 02:20 PM opens the booking and shows its start, 02:00 PM, not the row clicked.
    for (const Case& k : cases) {
        w.reset();
        day(QString::fromLatin1(k.service));
        ui->messages.clear();
        // Typed before the click, so that the three outcomes differ: a free time clears the name,
        // a booking replaces it with its own, and a refusal leaves it.
        type("txtLastName", "Typed");
        clickRow(QString::fromLatin1(k.time));
        EXPECT_EQ(lastMessage(), k.message) << k.time;
        EXPECT_EQ(label("lblServiceTime"), k.serviceTime) << k.time;
        EXPECT_EQ(label("lblTimedServiceID"), k.bookingId) << k.time;
        if (k.message.isEmpty())
            EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), k.bookingId == "0" ? "" : "Own") << k.time;
        else
            EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "Typed") << "a refusal keeps the page: " << k.time;
    }
    // The page left by the last case is still Kim's day.
    EXPECT_EQ(grid()->textMatrix(rowOf("10:20 AM"), 3), "OP");
}

TEST_F(TimedServiceWindowTest, SaveChecksInOrderThenStoresTheBooking) {
    struct Case {
        // Run after the page is built, since the control helpers look in the window of the moment.
        std::function<void()> setUp;
        QString message;
    } cases[] = {
        {[this] { c<QLineEdit>("txtSelect(11)")->setText("31/31/2026"); },
         "Please enter a valid Reference Date for this Service.  Thank you."},
        {[this] { combo("cboCategorySS")->setCurrentIndex(-1); }, "Please select the Category for this Service.  Thank you."},
        {[this] { combo("cboServiceSS")->setCurrentIndex(-1); }, "Please select the Service.  Thank you."},
        {[this] { combo("cboProviderSS")->setCurrentIndex(-1); },
         "Please select the Provider for this Service.  Thank you."},
        {[] {}, "Please select the Service Time by Clicking on the Selected Time Row in the Grid."},
        {[this] { clickRow("09:00 AM"); }, "Please enter the Last Name.  Thank you."},
        {[this] {
             clickRow("09:00 AM");
             type("txtLastName", "O'Brien");
         },
         "Please enter the First Name.  Thank you."},
    };
    // Each case starts from a complete page and undoes or leaves out one step. Save stops at the
    // first check that fails, so exactly one message is expected even where several things are
    // missing: with no name at all, only the last name is asked for.
    for (const Case& k : cases) {
        w.reset();
        day();
        k.setUp();
        // Cleared after the set-up, so that only messages from Save are compared.
        ui->messages.clear();
        save();
        EXPECT_EQ(ui->texts(), QStringList{k.message});
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), 0);

    // A full booking: one apostrophe stored, a blank gratuity as 0, a profile ID past 16 bits.
    w.reset();
    day();
    clickRow("09:00 AM");
    type("txtLastName", "O'Brien");
    type("txtFirstName", "Pat");
    // Larger than 32767, the most a signed 16-bit number can hold, so a narrower type on the way
    // to the table would change it.
    c<QLabel>("lblProfileID")->setText("40000");
    c<QTextEdit>("txtInstructions")->setPlainText("Lavender oil");
    c<QCheckBox>("chkStuff(1)")->setChecked(true);
    ui->messages.clear();
    save();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const auto row = conn->selectOne("SELECT * FROM TimedService");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("LastName"), "O'Brien");
    EXPECT_EQ(row->int32("ProfileID"), 40000);
    EXPECT_EQ(row->dbl("Gratuity"), 0);
    EXPECT_EQ(row->text("ReferTime"), "09:00 AM");
    EXPECT_EQ(row->text("ReferDate"), "2026/12/16");
    EXPECT_TRUE(row->boolean("Status1"));
    const QString id = QString::number(row->int32("TimedServiceID"));
    // 60 minutes from 09:00 take six rows, and 09:50 is the last of them, so the whole span
    // carries the new number.
    EXPECT_EQ(grid()->textMatrix(rowOf("09:50 AM"), 3), id) << "repainted";
    EXPECT_EQ(label("lblTimedServiceID"), "0") << "cleared";
    EXPECT_TRUE(c<QLineEdit>("txtLastName")->text().isEmpty());

    // Save has cleared the page, so the name, profile number and instructions can only come from
    // what it remembered of the last guest.
    w->bookingPage().cmdUseLG_Click();
    EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "O'Brien");
    EXPECT_EQ(label("lblProfileID"), "40000");
    EXPECT_EQ(c<QTextEdit>("txtInstructions")->toPlainText(), "Lavender oil");

    // The third row opens the booking; a rewrite keeps its slot.
    clickRow("09:20 AM");
    EXPECT_EQ(label("lblServiceTime"), "09:00 AM");
    EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "O'Brien");
    type("txtConfirmation", "C-1");
    // The rows from 09:00 are taken by this very booking and must not count against it. The record
    // is updated in place, so the table still holds one.
    save();
    EXPECT_EQ(scalar("SELECT Confirmation FROM TimedService").toString(), "C-1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), 1);
}

TEST_F(TimedServiceWindowTest, DeleteAsksFirstAndCancelsOnlyTheBookingsOwnEntry) {
    LogbookSeed log(conn);
    const qint32 linked = log.entry({{"LastName", "Linked"}});
    const qint32 other = log.entry({{"LastName", "Other"}});
    const qint32 withEntry = booking(kim, "09:00 AM", {{"LogbookID", linked}});
    const qint32 without = booking(kim, "02:00 PM");
    day();

    // "0" is a number: the question comes, and Yes removes nothing.
    ui->answers.push_back(vb::vbYes);
    w->bookingPage().cmdBookSS_Click(3);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Press <Yes> to DELETE this Timed Service, ")) << "asked";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), 2);

    struct Case {
        qint32 id;
        const char* row;
        int answer;
        int left;
    } cases[] = {{withEntry, "09:10 AM", vb::vbNo, 2}, {without, "02:30 PM", vb::vbYes, 1}, {withEntry, "09:30 AM", vb::vbYes, 0}};
    // The cases build on each other: the booking kept by the No in the first is opened again and
    // removed in the third. Each click lands on a different row inside its booking, since any of
    // them opens it.
    for (const Case& k : cases) {
        clickRow(QString::fromLatin1(k.row));
        ASSERT_EQ(label("lblTimedServiceID"), QString::number(k.id));
        // A stray ID in the label the link page also used must not reach the logbook.
        ui->answers.push_back(k.answer);
        w->bookingPage().cmdBookSS_Click(3);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), k.left);
    }
    // The logbook entry is not removed but marked as cancelled, and only the one the booking was
    // linked to.
    EXPECT_TRUE(scalar("SELECT Cancelled FROM LogBook WHERE LogID = ?", {linked}).toBool());
    EXPECT_FALSE(scalar("SELECT Cancelled FROM LogBook WHERE LogID = ?", {other}).toBool());
    EXPECT_EQ(grid()->textMatrix(rowOf("09:00 AM"), 3), "") << "repainted free";
}

TEST_F(TimedServiceWindowTest, ADateChangeKeepsTheChoicesWhileTheProviderWorks) {
    // Without a provider the choices go.
    open();
    c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(kDayTimedService));
    choose("cboCategorySS", "Spa");
    choose("cboServiceSS", "Massage");
    c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(kDayTimedService.addDays(1)));
    // Clearing the category also empties the list of services, so the page is back to having
    // nothing to choose from but the category.
    EXPECT_EQ(combo("cboCategorySS")->currentIndex(), -1);
    EXPECT_EQ(combo("cboServiceSS")->count(), 0);

    // Lee does not work on Thursdays: Kim stays chosen, Lee does not.
    execute("UPDATE Providers SET WorkSchedule = '1111011' WHERE ProvidersID = ?", {lee});
    for (const char* who : {"Kim", "Lee"}) {
        w.reset();
        day("Massage", who);
        // A time is chosen so that the change of date has one to drop; it goes in both cases, as
        // it belonged to the old day.
        clickRow("09:00 AM");
        c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(kDayTimedService.addDays(1)));
        const bool works = QString(who) == "Kim";
        EXPECT_EQ(combo("cboServiceSS")->currentText(), "Massage") << who;
        EXPECT_EQ(combo("cboProviderSS")->currentText(), works ? who : "") << who;
        // Lee's choice is taken away, and without a provider the grid has only its header.
        EXPECT_EQ(grid()->rows(), works ? 49 : 1) << who;
        EXPECT_TRUE(label("lblServiceTime").isEmpty()) << who;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Two providers may bear one name: after a change of date the one chosen is chosen again by its
// key.
TEST_F(TimedServiceWindowTest, ADateChangeChoosesTheProviderAgainByItsKey) {
    const qint32 otherKim = TimedServiceSeed(conn).provider("Kim");
    day("Massage", "Kim");
    QComboBox* providers = combo("cboProviderSS");
    // `day` chooses by text and takes the first Kim, so the second is chosen by its key. If the
    // page chose again by name, the first would come back.
    providers->setCurrentIndex(providers->findData(otherKim));
    ASSERT_EQ(providers->currentData().toInt(), otherKim);
    c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(kDayTimedService.addDays(1)));
    EXPECT_EQ(providers->currentData().toInt(), otherKim);
}

TEST_F(TimedServiceWindowTest, TwoDesksPaintOneDayAndTheSecondSaveIsRefused) {
    std::vector<std::unique_ptr<frmTimedService>> desks;
    // Both windows paint the slot as free before either saves. Moving `w` away leaves it empty, so
    // `day` builds a second window on the next round.
    for (int i = 0; i < 2; ++i) {
        day();
        clickRow("10:00 AM");
        type("txtLastName", i == 0 ? "First" : "Second");
        type("txtFirstName", "Guest");
        desks.push_back(std::move(w));
    }
    // Moved back because `save` and the control helpers work on `w`.
    w = std::move(desks[0]);
    save();
    EXPECT_TRUE(ui->messages.empty());
    // The second desk on a connection of its own.
    App().MainConnection = testDb->connect();
    w = std::move(desks[1]);
    save();
    EXPECT_EQ(ui->texts(), QStringList{"This time slot is not available for the full duration of this service."});
    EXPECT_EQ(scalar("SELECT LastName FROM TimedService").toString(), "First");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), 1);
    // The refusal also repaints the day, so the second desk sees why its slot is gone.
    EXPECT_NE(grid()->textMatrix(rowOf("10:00 AM"), 3), "") << "the grid shows the first desk's booking";
    EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "Second") << "the typed booking stays";
}

TEST_F(TimedServiceWindowTest, TheCalendarsSlotRunsThePagesOwnHandlers) {
    booking(lee, "10:00 AM");
    const qint32 own = booking(kim, "02:00 PM", {{"CategoryID", spa}, {"LastName", "Own"}});
    // No choices are made by hand: date, category, service, provider and time all arrive with the
    // calendar's slot.
    open();
    struct Case {
        const char* time;
        QString message;
        QString bookingId;
    } cases[] = {
        {"11:00 AM", "", "0"},
        {"10:10 AM", "This time slot is booked by another Provider.", ""},
        {"11:30 AM", "This time slot is not available for the full duration of this service.", ""},
        {"07:00 AM", "This time slot is not available for the full duration of this service.", ""},
        {"02:10 PM", "", QString::number(own)},
    };
    // The same window takes every case, so a refusal must not hinder the next slot. At 11:30 the
    // hour runs into the meal, and 07:00 AM lies before the first row at 09:00; both get the same
    // message. 02:10 PM is inside Kim's booking, which opens and counts as taken.
    for (const Case& k : cases) {
        ui->messages.clear();
        const bool taken = w->bookingPage().SelectFromCalendar({kDayTimedService, spa, massage, kim, QString::fromLatin1(k.time)});
        EXPECT_EQ(taken, k.message.isEmpty()) << k.time;
        EXPECT_EQ(lastMessage(), k.message) << k.time;
        // After a refusal only the return value and the message are checked.
        if (!taken) continue;
        EXPECT_EQ(label("lblTimedServiceID"), k.bookingId) << k.time;
        EXPECT_EQ(grid()->textMatrix(grid()->row(), 1), "Selected Time") << k.time;
    }
    // The other way back from the calendar: by the booking's number alone, with no slot given.
    EXPECT_TRUE(w->bookingPage().OpenFromCalendar(own));
    EXPECT_EQ(label("lblServiceTime"), "02:00 PM");
    EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "Own");
}

TEST_F(TimedServiceWindowTest, TheProfileAndLogbookIconsOpenTheirWindows) {
    const qint32 entry = LogbookSeed(conn).entry({{"LastName", "Linked"}});
    booking(kim, "09:00 AM", {{"LogbookID", entry}});
    Opener opener = Opener::None;
    qint32 openedLog = 0;
    Launcher::add(win::frmGetProfile, [&](const WindowRequest& r) -> QWidget* {
        auto request = RequestOf(win::frmGetProfile, r);
        opener = request->opener;
        request->picked = PickedProfile{40001, "Ann", "Lee"};
        return nullptr;
    });
    Launcher::add(win::frmLogbook, [&](const WindowRequest& r) -> QWidget* {
        openedLog = RequestOf(win::frmLogbook, r).logId;
        return nullptr;
    });
    day();
    // A free row, so the name and profile number seen below come from the picked profile and not
    // from a booking.
    clickRow("01:00 PM");
    w->bookingPage().imgProfile_DblClick();
    EXPECT_EQ(opener, Opener::TimedServices);
    EXPECT_EQ(c<QLineEdit>("txtLastName")->text(), "Lee");
    EXPECT_EQ(label("lblProfileID"), "40001");
    // The entry to open is the one linked to the booking on the page, so a booking with a link has
    // to be opened first.
    clickRow("09:10 AM");
    w->bookingPage().imgLogbook_DblClick();
    EXPECT_EQ(openedLog, entry);
}

// ---- The frame ------------------------------------------------------------------------------

TEST_F(TimedServiceWindowTest, EachTabAsksItsRightBeforeItsPageShows) {
    App().User.IsAuthorized = false;
    App().User.CurrentConciergeID = SecuritySeed(conn).member("Sam User", "SU");
    struct Case {
        int tab;
        int right; // 0: none
    } cases[] = {{2, 13}, {3, 14}, {4, 14}, {5, 14}, {6, 15}, {7, 14}};
    for (const Case& k : cases) {
        for (bool granted : {false, true}) {
            QString rights(20, '0');
            // Rights are a string with one digit for each right, counted from 1: right 13, asked
            // by tab 2, is the digit at index 12.
            if (granted) rights[k.right - 1] = '1';
            // The rights of the last round must go before new ones are stored for the same member.
            execute("DELETE FROM VodezodizEver");
            SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"AddOns", rights}});
            open();
            // Tabs 3, 4, 5 and 7 ask the same right, so for 4, 5 and 7 with the right granted this
            // move succeeds, and the change tested below starts from page 3. Elsewhere the move is
            // refused and page 1 stays; the message is cleared next.
            w->tbsTab_Click(3 == k.tab ? 2 : 3); // from another page first (refused or not)
            ui->messages.clear();
            auto* pages = c<QTabBar>("tbsTab");
            // By the keyboard: the strip moves, the page changes only once allowed.
            pages->setCurrentIndex(k.tab - 1);
            EXPECT_EQ(w->currentTab(), granted ? k.tab : 1) << k.tab;
            EXPECT_EQ(pages->currentIndex(), w->currentTab() - 1) << k.tab;
            EXPECT_EQ(ui->texts(), granted ? QStringList{} : QStringList{"You are not authorized to access this tab."})
                << k.tab;
            // Asked relative to the window, which is not itself shown here; `isVisible` would be
            // false for every page.
            EXPECT_EQ(c<QWidget>(QStringLiteral("picTSFrame(%1)").arg(k.tab))->isVisibleTo(w.get()), granted) << k.tab;
        }
    }
    // An administrator passes every tab.
    App().User.IsAuthorized = true;
    // With no rights stored at all, only the administrator flag can let these tabs open.
    execute("DELETE FROM VodezodizEver");
    open();
    for (int tab = 2; tab <= 7; ++tab) w->tbsTab_Click(tab);
    EXPECT_EQ(w->currentTab(), 7);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TimedServiceWindowTest, TheTabsSetTheirDatesAndTheDateBoxesStep) {
    Clock::set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    open();
    w->tbsTab_Click(7);
    // The first day of the current month, one year back: 15 March 2024 gives 1 March 2023.
    EXPECT_EQ(c<QLineEdit>("txtSelect(12)")->text(), ShortDateText(QDate(2023, 3, 1)));
    c<QLineEdit>("txtSelect(12)")->setText(ShortDateText(QDate(2024, 12, 31)));
    // Choosing the tab already on show must not set its dates again, or it would overwrite what
    // the user typed.
    w->tbsTab_Click(7);
    EXPECT_EQ(c<QLineEdit>("txtSelect(12)")->text(), ShortDateText(QDate(2024, 12, 31))) << "the tab on show: nothing";
    w->tbsTab_Click(2);
    EXPECT_EQ(c<QLineEdit>("txtSelect(10)")->text(), ShortDateText(QDate(2024, 3, 15)));
    EXPECT_EQ(c<QLineEdit>("txtSelect(13)")->text(), ShortDateText(QDate(2024, 3, 15)));

    struct Case {
        QString text;
        int key;
        QString after;
    } cases[] = {
        {ShortDateText(QDate(2024, 12, 31)), Qt::Key_Up, ShortDateText(QDate(2025, 1, 1))},
        {ShortDateText(QDate(2025, 1, 1)), Qt::Key_PageDown, ShortDateText(QDate(2024, 12, 31))},
        {"", Qt::Key_Up, ""},
    };
    // Up adds a day and Page Down takes one off, both tried across the turn of the year. An empty
    // box stays empty, as there is no date to count from.
    for (const Case& k : cases) {
        QLineEdit* box = c<QLineEdit>("txtSelect(13)");
        box->setText(k.text);
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        // Sent straight to the box and handled before the call returns, so no focus is needed and
        // the text can be read at once.
        QCoreApplication::sendEvent(box, &press);
        EXPECT_EQ(box->text(), k.after);
    }
}

} // namespace
