// The maintenance pages of the timed services window through the scripted UI: services,
// providers and their weeks, provider services, logbook links, the sheet requests and rows,
// and the purge, each checked against the stored rows and the messages shown.
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/LogbookSeed.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/TimedServicePrints.h"
#include "requests/frmOtherData.h"
#include "requests/frmPrintLH.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "timedservices/SheetRows.h"
#include "timedservices/TimedServiceSeed.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace brv;
using namespace brv::test;

namespace {

// Each test gets a freshly seeded database and a pinned clock from SetUp, adds the rows it needs,
// and only then builds the window with open, so the pages load data that is already stored. It
// drives the pages by calling their click handlers directly and setting controls found by name.
// Results are read back three ways: from the controls, from the messages collected in ui, and from
// the tables through conn, scalar and execute.
class TimedServicePagesTest : public DeskFixture {
protected:
    // Keys of the rows SetUp stores; tests use them as query parameters and as the values they
    // expect to find in a combo's data or in a stored row.
    qint32 spa = 0, salon = 0, room1 = 0, room2 = 0, kim = 0, lee = 0, massage = 0, facial = 0;
    // Null until a test calls open. The control helpers below dereference it without a check, so
    // open has to come first in each test that uses them.
    std::unique_ptr<frmTimedService> w;

    void SetUp() override {
        DeskFixture::SetUp();
        // 16 December 2026 is a Wednesday. The purge test's default date and its future-date
        // refusal follow from this day, so moving the clock means changing the dates expected
        // there.
        Clock::set(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        App().User.CurrentConcierge = "Ann Desk";
        App().User.CurrentInitials = "AD";
        App().User.IsAuthorized = true;
        AppSeed app(conn);
        spa = app.other("TService", "Spa");
        // The small s is deliberate test data: compared byte by byte, "Spa" would come before
        // "salon", so the expected order of the services grid holds only when letter case is
        // ignored.
        salon = app.other("TService", "salon");
        room1 = app.other("TSVenue", "Room 1");
        room2 = app.other("TSVenue", "Room 2");
        TimedServiceSeed seed(conn);
        kim = seed.provider("Kim");
        // Lee alone is stored without AllServices, which lets the provider services test start
        // from a provider whose services are chosen one by one.
        lee = seed.provider("Lee", {{"AllServices", false}});
        massage = seed.service("Massage", spa, room1, {{"Price", 10}});
        // Price 9 against 10 tells a numeric sort from a text sort, since as text "10.00" comes
        // before "9.00".
        facial = seed.service("Facial", salon, room2, {{"Price", 9}, {"Duration", 30}});
    }
    void TearDown() override {
        // The window is destroyed before the base class tears down, so no page outlives what
        // DeskFixture has set up.
        w.reset();
        DeskFixture::TearDown();
    }
    // Calling it again replaces the window, and the new one is fully built before the old one is
    // destroyed. Control pointers taken from the earlier window are dangling afterwards and must
    // be fetched again.
    frmTimedService& open(int tab) {
        w = std::make_unique<frmTimedService>();
        w->tbsTab_Click(tab);
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QComboBox* combo(const QString& name) { return c<QComboBox>(name); }
    // Setting the index sends Qt's change signal only when the index really changes, so choosing
    // the entry already shown triggers nothing on the page. The ASSERT leaves this helper only:
    // after a failure the calling test carries on with the old choice.
    void choose(const QString& comboName, const QString& entry) {
        QComboBox* box = combo(comboName);
        ASSERT_GE(box->findText(entry), 0) << entry.toStdString();
        box->setCurrentIndex(box->findText(entry));
    }
    // Row 0 is the header, so the list starts at row 1 and entry n of the result is grid row n +
    // 1. A grid with nothing but its header gives an empty list.
    QStringList column(const QString& grid, int col) {
        QStringList out;
        FlexGrid* g = c<FlexGrid>(grid);
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, col);
        return out;
    }
    QStringList items(const QString& list) {
        QStringList out;
        auto* l = c<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // This only makes the entry current, taking the first if the text occurs twice. Tests then
    // call the page's click or double-click handler themselves to act on it.
    void pickListEntry(const QString& list, const QString& text) {
        auto* l = c<QListWidget>(list);
        const auto found = l->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        l->setCurrentItem(found.first());
    }
    // Messages pile up until a test clears them, so after a step that shows nothing this still
    // returns the earlier text. Tests that expect silence clear ui->messages first and then look
    // for an empty result.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    // Returns the key of the stored booking, which the sheet rows later show as their marker. The
    // date is text in year/month/day order, the form the tables hold.
    qint32 book(qint32 service, qint32 provider, qint32 location, const QString& date, const QString& time = "10:00 AM") {
        return TimedServiceSeed(conn).booking(service, provider, location, date, time);
    }
};

// ---- Services -------------------------------------------------------------------------------

// A row opens its service with the category and location it keeps, found by their keys: a
// category stored with a blank after it ("Golf ") is shown trimmed in the list and chosen all the
// same, not left as the row before chose it.
TEST_F(TimedServicePagesTest, AServicesRowChoosesItsCategoryByItsKey) {
    const qint32 golf = AppSeed(conn).other("TService", "Golf ");
    TimedServiceSeed(conn).service("Lesson", golf, room2);
    open(3);
    TSServicesPage& page = w->servicesPage();
    const QStringList names = column("grdServices", 1);
    // indexOf counts from 0 and the grid's services start at row 1, hence the + 1. A name not in
    // the list would give -1 and so row 0, the header, which sorts instead of opening a service.
    page.grdServices_Click(int(names.indexOf("Massage")) + 1);
    // Establishes that the box stands on Spa before the second click; otherwise the check on the
    // Lesson row could not show that the choice moved.
    ASSERT_EQ(combo("cboCategoryS")->currentText(), "Spa");
    page.grdServices_Click(int(names.indexOf("Lesson")) + 1);
    EXPECT_EQ(combo("cboCategoryS")->currentData().toInt(), golf);
    EXPECT_EQ(combo("cboVenueS")->currentData().toInt(), room2);
}

TEST_F(TimedServicePagesTest, ServicesSaveChecksInOrderThenStoresAndReloads) {
    open(3);
    TSServicesPage& page = w->servicesPage();
    EXPECT_EQ(combo("cboDurationS")->count(), 24);
    EXPECT_EQ(combo("cboDurationS")->itemText(23), "240");
    // Leaving the tab and coming back must not append the durations a second time, which would
    // make 48 entries.
    w->tbsTab_Click(1);
    w->tbsTab_Click(3);
    EXPECT_EQ(combo("cboDurationS")->count(), 24) << "filled once";
    EXPECT_EQ(column("grdServices", 1), (QStringList{"Facial", "Massage"})) << "by category, letter case aside";

    // Each step supplies what the message before it asked for and leaves the next field empty,
    // which proves the order of the checks. The fields are not typed again between steps, so the
    // run also depends on a refused save keeping them. The first step uses two blanks to show that
    // a name of blanks counts as empty.
    struct Step {
        std::function<void()> fill;
        const char* message;
    } steps[] = {
        {[&] { c<QLineEdit>("txtNameS")->setText("  "); }, "The Service Name is Required.  Thank you."},
        {[&] { c<QLineEdit>("txtNameS")->setText("Wrap"); }, "Must select a Category for this Service."},
        {[&] { choose("cboCategoryS", "Spa"); }, "Must select a Location for this Service."},
        {[&] { choose("cboVenueS", "Room 2"); }, "Must select a Duration for this Service."},
    };
    for (const Step& s : steps) {
        s.fill();
        page.cmdSaveS_Click();
        EXPECT_EQ(lastMessage(), s.message);
    }
    // Still the two seeded services: none of the four refused saves stored a row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Services").toInt(), 2);
    choose("cboDurationS", "90");
    ui->messages.clear();
    page.cmdSaveS_Click();
    EXPECT_TRUE(ui->messages.empty());
    const auto row = conn->selectOne("SELECT * FROM Services WHERE ServiceName = 'Wrap'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->dbl("Price"), 0.0) << "the price after Clear, \".00\"";
    EXPECT_EQ(row->int32("Duration"), 90);
    EXPECT_EQ(row->int32("LocationID"), room2);
    EXPECT_EQ(column("grdServices", 1), (QStringList{"Facial", "Massage", "Wrap"}));
    // After a successful save the page returns to its empty state, with 0 as the ID when no
    // service is open.
    EXPECT_EQ(c<QLabel>("lblServiceID")->text(), "0");
    EXPECT_EQ(c<QLineEdit>("txtPriceS")->text(), ".00");

    // A row opens the service; a rewrite keeps its ID.
    page.grdServices_Click(2);
    EXPECT_EQ(c<QLineEdit>("txtNameS")->text(), "Massage");
    EXPECT_EQ(combo("cboCategoryS")->currentText(), "Spa");
    EXPECT_EQ(combo("cboDurationS")->currentText(), "60");
    c<QLineEdit>("txtPriceS")->setText("12.5");
    page.cmdSaveS_Click();
    EXPECT_EQ(scalar("SELECT Price FROM Services WHERE ServicesID = ?", {massage}).toDouble(), 12.5);
    // Two seeded services plus Wrap: saving Massage again rewrote its row and did not add a
    // fourth.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Services").toInt(), 3);

    // A price that is not a number keeps the fields.
    page.grdServices_Click(1);
    c<QLineEdit>("txtPriceS")->setText("abc");
    page.cmdSaveS_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Price as a number.  Thank you.");
    EXPECT_EQ(c<QLineEdit>("txtNameS")->text(), "Facial");
}

TEST_F(TimedServicePagesTest, ServicesHeaderSortsAsTextOrNumbers) {
    // A third service that makes wrong sorts visible: 100.00 and 120 would land before 9.00 and 30
    // if compared as text, and the small a would land after Facial if letter case counted.
    TimedServiceSeed(conn).service("apple", spa, room1, {{"Price", 100}, {"Duration", 120}});
    open(3);
    FlexGrid* grid = c<FlexGrid>("grdServices");
    // col is the header clicked and keyCol the column read back. They differ for the category
    // column, because two rows share the category Spa and only their names show that ties are
    // ordered by name.
    struct Case {
        int col;
        int keyCol;
        QStringList expected;
    } cases[] = {
        {3, 3, {"9.00", "10.00", "100.00"}},
        {4, 4, {"30", "60", "120"}},
        {1, 1, {"apple", "Facial", "Massage"}},
        {0, 1, {"Facial", "apple", "Massage"}}, // salon, then Spa by name
    };
    for (const Case& k : cases) {
        // Row 0 is the header, so this call sorts by the given column and opens no service.
        w->servicesPage().grdServices_Click(0, k.col);
        EXPECT_FALSE(grid->highLight());
        EXPECT_EQ(column("grdServices", k.keyCol), k.expected) << k.col;
    }
}

TEST_F(TimedServicePagesTest, ServicesDeleteRefusesWithBookingsOrWithNoneOpen) {
    // One booking on Massage is what blocks its deletion and supplies the count of 1 in the
    // message; Facial has none and can go.
    book(massage, kim, room1, "2026/12/20");
    open(3);
    TSServicesPage& page = w->servicesPage();
    page.cmdDeleteS_Click();
    EXPECT_EQ(lastMessage(), "Please select the Service to Delete.");
    page.grdServices_Click(2); // Massage
    page.cmdDeleteS_Click();
    EXPECT_EQ(lastMessage(), "This Service has 1 Timed Services in the Database.  We will not be able to delete this "
                             "Service until all Timed Services have been deleted.");
    EXPECT_EQ(c<QLineEdit>("txtNameS")->text(), "Massage");
    // A provider's link to a service holds the service's name in NoteField, not its key. Deleting
    // Facial must remove this row too, or Lee would keep a link to a service that no longer
    // exists.
    execute("INSERT INTO EvConText (EvConType, EvConKey, Sequence, NoteField) VALUES ('X', ?, 1, 'Facial')", {lee});
    page.grdServices_Click(1); // Facial
    page.cmdDeleteS_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Services WHERE ServicesID = ?", {facial}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'X'").toInt(), 0);
    EXPECT_EQ(column("grdServices", 1), QStringList{"Massage"});
}

TEST_F(TimedServicePagesTest, ListButtonsRefillOnlyWhenTheListChanged) {
    bool change = false;
    // Stands in for the list editor. It stores a new location and sets request->changed only when
    // the test says so; that flag is how the page learns whether to refill its list.
    Launcher::add(win::frmOtherData, [&](const WindowRequest& r) -> QWidget* {
        const auto request = RequestOf(win::frmOtherData, r);
        EXPECT_EQ(request->list, "TSVenue");
        if (change) {
            AppSeed(conn).other("TSVenue", "Pool");
            request->changed = true;
        }
        return new QDialog(r.owner);
    });
    open(3);
    TSServicesPage& page = w->servicesPage();
    choose("cboVenueS", "Room 1");
    // Stored without the page knowing. Only a refill can bring it into the combo, so a count that
    // stays at 2 after the first click shows that none took place.
    AppSeed(conn).other("TSVenue", "Garden");
    // One handler for each of the two times the dialog opens below; each closes it with result 0.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    page.cmdOther_Click(1);
    EXPECT_EQ(combo("cboVenueS")->count(), 2) << "no change: no refill";
    EXPECT_EQ(combo("cboVenueS")->currentText(), "Room 1");
    change = true;
    page.cmdOther_Click(1);
    // Room 1, Room 2, Garden and Pool: the refill reads the whole list again, so it also picks up
    // the row stored earlier.
    EXPECT_EQ(combo("cboVenueS")->count(), 4);
}

TEST_F(TimedServicePagesTest, WhatThePagesAddIsOfferedOnTheOtherPagesKeepingTheirChoices) {
    open(1);
    // The date and the three choices together make the day grid show rows. The choices go from
    // category to service to provider because each list depends on the choice above it.
    c<QLineEdit>("txtSelect(11)")->setText(ShortDateText(QDate(2026, 12, 16)));
    choose("cboCategorySS", "Spa");
    choose("cboServiceSS", "Massage");
    choose("cboProviderSS", "Kim");
    // A category through the list editor, a service on the services page, a provider.
    w->tbsTab_Click(3);
    // Written straight to the table, like the provider Max further down, so the booking page can
    // only learn of it by reading its lists again when its tab is shown.
    AppSeed(conn).other("TService", "Nails");
    TSServicesPage& page = w->servicesPage();
    c<QLineEdit>("txtNameS")->setText("Hot Stones");
    choose("cboCategoryS", "Spa");
    choose("cboVenueS", "Room 1");
    choose("cboDurationS", "30");
    page.cmdSaveS_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    TimedServiceSeed(conn).provider("Max");
    auto entries = [&](const QString& name) {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i) out << combo(name)->itemText(i);
        return out;
    };
    w->tbsTab_Click(1);
    EXPECT_TRUE(entries("cboCategorySS").contains("Nails"));
    EXPECT_TRUE(entries("cboServiceSS").contains("Hot Stones"));
    EXPECT_TRUE(entries("cboProviderSS").contains("Max"));
    EXPECT_EQ(combo("cboCategorySS")->currentText(), "Spa");
    EXPECT_EQ(combo("cboServiceSS")->currentText(), "Massage");
    EXPECT_EQ(combo("cboProviderSS")->currentText(), "Kim");
    // More than the header row is left, so refilling the lists did not clear the day.
    EXPECT_GT(c<FlexGrid>("grdSAvail")->rows(), 1) << "the day shown stays";
    w->tbsTab_Click(5);
    EXPECT_TRUE(entries("cboProvider").contains("Max"));
    w->tbsTab_Click(6);
    EXPECT_TRUE(entries("cboCategoryTS").contains("Nails"));

    // A chosen service gone: the lists below it and the day start over.
    w->tbsTab_Click(1);
    // The row is deleted behind the window's back. Going to another tab and returning makes the
    // booking page read its lists again and find its chosen service gone.
    execute("DELETE FROM Services WHERE ServicesID = ?", {massage});
    w->tbsTab_Click(3);
    w->tbsTab_Click(1);
    EXPECT_EQ(combo("cboCategorySS")->currentText(), "Spa");
    // The category still exists and stays chosen, while the service falls back to no choice. With
    // no service there are no providers to offer and the grid keeps only its header.
    EXPECT_EQ(combo("cboServiceSS")->currentIndex(), -1);
    EXPECT_EQ(combo("cboProviderSS")->count(), 0);
    EXPECT_EQ(c<FlexGrid>("grdSAvail")->rows(), 1);
}

// ---- Providers ------------------------------------------------------------------------------

TEST_F(TimedServicePagesTest, ProvidersSetDaySetAllAndSaveTheWeek) {
    open(4);
    TSProvidersPage& page = w->providersPage();
    EXPECT_EQ(c<QLabel>("lblStartP")->text(), "00:00") << "the first entries chosen as the tab opens";
    EXPECT_EQ(column("grdSchedule", 0).size(), 7);
    // The index picks the button: 0 writes the chosen times to the selected day, 1 writes them to
    // the whole week, 2 stores the provider, and 3 needs a stored provider to be picked first.
    page.cmdSaveP_Click(0);
    EXPECT_EQ(lastMessage(), "Please select the day on the grid.  Thank you.");
    // Grid rows run from Sunday in row 1 to Saturday in row 7, so row 4 is Wednesday.
    page.grdSchedule_Click(4); // Wednesday, not checked
    page.cmdSaveP_Click(0);
    EXPECT_EQ(lastMessage(), "The Provider is not scheduled to work on this day of the week.  Thank you.");
    EXPECT_EQ(c<FlexGrid>("grdSchedule")->textMatrix(4, 1), "");

    // Box 0 is the hour of the work start, 2 of the work end, 4 of the meal start and 6 of the
    // meal end. The minutes are left at the 00 chosen when the tab opened, so "09" gives 09:00.
    const std::pair<int, const char*> times[] = {{0, "09"}, {2, "17"}, {4, "12"}, {6, "13"}};
    for (const auto& [i, hour] : times) combo(QStringLiteral("cboTime(%1)").arg(i))->setCurrentText(hour);
    // Check boxes count days from Sunday as 0, one less than the grid row: 1 to 5 are Monday to
    // Friday. The label holds one character a day in the same order, with 1 for a working day,
    // hence 0111110.
    for (int d = 1; d <= 5; ++d) c<QCheckBox>(QStringLiteral("chkOnOff(%1)").arg(d))->setChecked(true);
    EXPECT_EQ(c<QLabel>("lblWS")->text(), "0111110");
    c<FlexGrid>("grdSchedule")->setTextMatrix(1, 1, "08:00"); // Sunday emptied by Set All
    page.cmdSaveP_Click(1);
    EXPECT_EQ(column("grdSchedule", 1), (QStringList{"", "09:00", "09:00", "09:00", "09:00", "09:00", ""}));
    page.grdSchedule_Click(4);
    combo("cboTime(0)")->setCurrentText("10");
    // With Wednesday's row selected, index 0 changes that day alone; the stored StartArray below
    // has 10:00 for Wednesday and 09:00 for the other working days.
    page.cmdSaveP_Click(0);
    EXPECT_EQ(c<FlexGrid>("grdSchedule")->textMatrix(4, 1), "10:00");

    page.cmdSaveP_Click(2);
    EXPECT_EQ(lastMessage(), "The Provider is Required.  Thank you.");
    c<QLineEdit>("txtNameP")->setText("Pat");
    c<QRadioButton>("optGender(1)")->setChecked(true);
    page.cmdSaveP_Click(2);
    const auto row = conn->selectOne("SELECT * FROM Providers WHERE ProviderName = 'Pat'");
    ASSERT_TRUE(row);
    // Each day takes exactly five characters in the stored arrays, so a day off is stored as five
    // blanks. Without them the later days would shift: Wednesday, the fourth day, has to begin at
    // character 15, after three days of five.
    const QString blank(5, ' ');
    EXPECT_EQ(row->text("WorkSchedule"), "0111110");
    EXPECT_EQ(row->text("StartArray"), blank + "09:00" + "09:00" + "10:00" + "09:00" + "09:00" + blank);
    EXPECT_EQ(row->text("EndMeal"), blank + QString("13:00").repeated(5) + blank);
    EXPECT_EQ(row->dbl("Commission"), 0.0) << "blank commission";
    EXPECT_EQ(row->int32("Gender"), 1);
    EXPECT_TRUE(row->boolean("AllServices"));
    EXPECT_EQ(items("lstProvider"), (QStringList{"Kim", "Lee", "Pat"}));
    EXPECT_EQ(c<QLabel>("lblProviderID")->text(), "0");
    EXPECT_EQ(c<QLabel>("lblWS")->text(), "0000000");
}

// A day's rows are its own: a working day that ends at or before it starts (past midnight)
// would give no bookable time, so the save refuses it, names the day and selects its row.
TEST_F(TimedServicePagesTest, ProvidersRefuseAWorkDayThatEndsAtOrBeforeItsStart) {
    open(4);
    TSProvidersPage& page = w->providersPage();
    c<QLineEdit>("txtNameP")->setText("Pat");
    c<QCheckBox>("chkOnOff(5)")->setChecked(true);  // Friday
    // A message of "" marks the case that must be stored. Midnight to midnight is among the
    // refusals because an end of 00:00 counts as the start of the same day, not as its close.
    struct Case {
        const char *start, *end;
        QString message;  // "" stored
    } cases[] = {
        {"22", "02", "The Work End must be later than the Work Start on the same day (Friday: 22:00 to 02:00).  Thank you."},
        {"09", "09", "The Work End must be later than the Work Start on the same day (Friday: 09:00 to 09:00).  Thank you."},
        {"00", "00", "The Work End must be later than the Work Start on the same day (Friday: 00:00 to 00:00).  Thank you."},
        {"09", "17", ""},
    };
    for (const Case& k : cases) {
        ui->messages.clear();
        combo("cboTime(0)")->setCurrentText(k.start);
        combo("cboTime(2)")->setCurrentText(k.end);
        // The save checks the times in the grid, not those in the combos, so Set All has to copy
        // the new times into Friday's row before each save.
        page.cmdSaveP_Click(1);
        page.cmdSaveP_Click(2);
        EXPECT_EQ(lastMessage(), k.message) << k.start << " to " << k.end;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Providers WHERE ProviderName = 'Pat'").toInt(), k.message.isEmpty() ? 1 : 0);
        if (!k.message.isEmpty()) {
            // Friday is day 5 counted from Sunday as 0, and the header takes row 0, so its row is
            // 6.
            EXPECT_EQ(c<FlexGrid>("grdSchedule")->row(), 6) << "the day's row is selected";
            EXPECT_EQ(c<QLineEdit>("txtNameP")->text(), "Pat") << "the page keeps what was typed";
        }
    }
    // Five days off from Sunday to Thursday make 25 blanks, then comes Friday's end, then five
    // blanks for Saturday.
    EXPECT_EQ(scalar("SELECT EndArray FROM Providers WHERE ProviderName = 'Pat'").toString(),
              QString(25, ' ') + "17:00" + QString(5, ' '));
}

TEST_F(TimedServicePagesTest, ProvidersExceptionPreviewKeepsTheDefaultWeek) {
    TimedServiceSeed seed(conn);
    execute("UPDATE Providers SET WorkSchedule = '0111110' WHERE ProvidersID = ?", {kim});
    // The exception works only Sunday and Saturday, the reverse of Kim's default week, so any
    // mixing of the two would show in the label or in the stored row.
    seed.schedule(kim, "2026/12/24", "2026/12/26", {{"WorkSchedule", "1000001"}});
    seed.schedule(kim, kMasterStart, "Winter");
    open(4);
    TSProvidersPage& page = w->providersPage();
    pickListEntry("lstProvider", "Kim");
    page.lstProvider_Click();
    EXPECT_EQ(c<QLineEdit>("txtNameP")->text(), "Kim");
    EXPECT_EQ(c<QLineEdit>("txtCommission")->text(), "15");
    EXPECT_TRUE(c<QRadioButton>("optGender(0)")->isChecked());
    EXPECT_EQ(column("grdScheduleDates", 0), QStringList{"2026/12/24"}) << "masters are not listed";
    page.grdScheduleDates_Click(1);
    // The exception's times go to a grid of their own and differ from the default 09:00, while the
    // label and the week's grid below keep the default week.
    EXPECT_EQ(column("grdCalSchedule", 1), QStringList(7, "10:00"));
    EXPECT_EQ(c<QLabel>("lblWS")->text(), "0111110");
    EXPECT_EQ(column("grdSchedule", 1), QStringList(7, "09:00"));
    // Saving straight after the preview is the real test: if the preview had been loaded into the
    // editable week, this would overwrite the provider's default with the exception.
    page.cmdSaveP_Click(2);
    EXPECT_EQ(scalar("SELECT WorkSchedule FROM Providers WHERE ProvidersID = ?", {kim}).toString(), "0111110");
    EXPECT_EQ(scalar("SELECT StartArray FROM Providers WHERE ProvidersID = ?", {kim}).toString(), QString("09:00").repeated(7));
}

TEST_F(TimedServicePagesTest, ProvidersDeleteAndExceptionsNeedAProvider) {
    // The booking is Lee's, so Lee is refused and Kim, who has none, can be deleted at the end.
    book(massage, lee, room1, "2026/12/20");
    open(4);
    TSProvidersPage& page = w->providersPage();
    page.cmdDeleteP_Click();
    EXPECT_EQ(lastMessage(), "Please select the Provider to Delete.");
    page.cmdSaveP_Click(3);
    EXPECT_EQ(lastMessage(), "Please select the Provider.");
    pickListEntry("lstProvider", "Lee");
    page.lstProvider_Click();
    page.cmdDeleteP_Click();
    EXPECT_EQ(lastMessage(), "This provider has 1 Timed Services in the Database.  We will not be able to delete this "
                             "provider until all Timed Services have been deleted.");
    pickListEntry("lstProvider", "Kim");
    page.lstProvider_Click();
    page.cmdDeleteP_Click();
    EXPECT_EQ(items("lstProvider"), QStringList{"Lee"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Providers WHERE ProvidersID = ?", {kim}).toInt(), 0);
}

// ---- Provider services and logbook links ---------------------------------------------------

TEST_F(TimedServicePagesTest, ProviderServicesStoreTheChosenOrAll) {
    execute("INSERT INTO EvConText (EvConType, EvConKey, Sequence, NoteField) VALUES ('X', ?, 1, 'Facial')", {lee});
    open(5);
    TSProviderServicesPage& page = w->providerServicesPage();
    page.cmdSave_Click(); // no provider: nothing
    choose("cboProvider", "Lee");
    EXPECT_FALSE(c<QCheckBox>("chkAll")->isChecked());
    // The left list offers only the services not yet chosen; the double click below moves Massage
    // from it to the selected list.
    EXPECT_EQ(items("lstCategories"), QStringList{"Massage"});
    EXPECT_EQ(items("lstSelected"), QStringList{"Facial"});
    pickListEntry("lstCategories", "Massage");
    page.lstCategories_DblClick();
    page.cmdSave_Click();
    auto links = [&](qint32 p) {
        QStringList names;
        for (const auto& r : conn->select("SELECT NoteField FROM EvConText WHERE EvConType = 'X' AND EvConKey = ? "
                                          "ORDER BY EvConTextID",
                                          {p}))
            names << r.text("NoteField");
        return names;
    };
    EXPECT_EQ(links(lee), (QStringList{"Facial", "Massage"}));
    c<QCheckBox>("chkAll")->setChecked(true);
    // In Qt, setChecked reports a toggle but not a click, so the test calls the click handler
    // itself.
    page.chkAll_Click();
    EXPECT_FALSE(c<QListWidget>("lstSelected")->isEnabled());
    page.cmdSave_Click();
    // A provider who gives all services needs no links: the save deletes them and the AllServices
    // flag alone carries the meaning.
    EXPECT_EQ(links(lee), QStringList{});
    EXPECT_TRUE(scalar("SELECT AllServices FROM Providers WHERE ProvidersID = ?", {lee}).toBool());
    // No message was shown in the whole test, which also covers the first save, made with no
    // provider chosen.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TimedServicePagesTest, LogbookLinkKeepsOneRowPerCategoryAndItsOwnKey) {
    LogbookSeed log(conn);
    log.entry({{"LastName", "Unrelated"}}); // an entry whose key a link's key may equal
    const qint32 spaLog = log.category("Spa Bookings"), otherLog = log.category("Other Bookings");
    log.designField(spaLog, "Treatment");
    log.designField(spaLog, "Room");
    log.designField(otherLog, "What");
    open(6);
    TSLogLinkPage& page = w->logLinkPage();
    page.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Must select a Category for this Logbook Link.");
    choose("cboCategoryTS", "Spa");
    EXPECT_EQ(c<QLabel>("lblTSLinkID")->text(), "0");
    page.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Must select a Logbook Category for this Logbook Link.");
    choose("cboCategoryLS", "Spa Bookings");
    // Choosing the logbook category fills the element boxes with its two design fields, Treatment
    // and Room.
    EXPECT_EQ(combo("cboDEElement(9)")->count(), 2);
    choose("cboDEElement(0)", "Treatment");
    choose("cboDEElement(1)", "Room");
    page.cmdSave_Click();
    auto rows = [&] { return scalar("SELECT COUNT(*) FROM IFTranslate WHERE CategoryID = ?", {spa}).toInt(); };
    EXPECT_EQ(rows(), 1);
    // Boxes count from 0 and columns from 1, so the choice in cboDEElement(1) is stored in
    // DEElement2.
    EXPECT_EQ(scalar("SELECT DEElement2 FROM IFTranslate WHERE CategoryID = ?", {spa}).toString(), "Room");
    EXPECT_EQ(scalar("SELECT IFDE9 FROM IFTranslate WHERE CategoryID = ?", {spa}).toString(), "Service Time:");

    // Picked again: the link shows; another logbook category rewrites the same row.
    choose("cboCategoryTS", "salon");
    choose("cboCategoryTS", "Spa");
    EXPECT_EQ(combo("cboCategoryLS")->currentText(), "Spa Bookings");
    EXPECT_EQ(combo("cboDEElement(1)")->currentText(), "Room");
    // An element that was never linked loads as no choice, not as the first field in the list.
    EXPECT_EQ(combo("cboDEElement(2)")->currentIndex(), -1);
    choose("cboCategoryLS", "Other Bookings");
    page.cmdSave_Click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar("SELECT LogTypeID FROM IFTranslate WHERE CategoryID = ?", {spa}).toInt(), otherLog);

    // The booking page's entry key is its own: a Delete there after a link pick touches no
    // entry and no link.
    EXPECT_NE(c<QLabel>("lblTSLinkID")->text(), "0");
    w->tbsTab_Click(1);
    EXPECT_EQ(c<QLabel>("lblLogLinkID")->text(), "0");
    // Should the Delete ask for confirmation, it gets a Yes, so an untouched entry and link are
    // not merely the result of a refusal.
    ui->answers.push_back(vb::vbYes);
    w->bookingPage().cmdBookSS_Click(3);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Logbook WHERE Cancelled <> ?", {false}).toInt(), 0);
}

// ---- Sheets and purge -----------------------------------------------------------------------

TEST_F(TimedServicePagesTest, SheetButtonsAreOfferedOnceRegisteredAndCarryTheirRequest) {
    Launcher::remove(win::frmPrintLH);
    open(1);
    // QTabBar counts tabs from 0 while tbsTab_Click counts from 1, so the sheets page opened with
    // 2 is tab 1 here.
    EXPECT_FALSE(c<QTabBar>("tbsTab")->isTabVisible(1)) << "no print window";
    Launcher::add(win::frmPrintLH, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    // The reports do nothing when run, because the test looks only at the request the page leaves
    // behind. The window is opened again after registering, and its sheets tab is then visible.
    RegisterReport(rpt::lh::PrintProviderSheets, [](PrintWindowBase&, const TimedServiceSheetsPrint&) {});
    RegisterReport(rpt::lh::PrintLocationSheets, [](PrintWindowBase&, const TimedServiceSheetsPrint&) {});
    open(2);
    EXPECT_TRUE(c<QTabBar>("tbsTab")->isTabVisible(1));
    TSSheetsPage& page = w->sheetsPage();
    struct Case {
        int index;
        const char* box;
        const char* caption;
        const Report<TimedServiceSheetsPrint>& report;
        const char* refusal;
        QStringList names;
    } cases[] = {
        {0, "txtSelect(13)", "Provider Sheets", rpt::lh::PrintProviderSheets,
         "Please enter the Date to be used for the Provider Sheets.  Thank you.", {"Kim", "Lee"}},
        {1, "txtSelect(10)", "Location Sheets", rpt::lh::PrintLocationSheets,
         "Please enter the Date to be used for the Location Sheets.  Thank you.", {"Room 1", "Room 2"}},
    };
    for (const Case& k : cases) {
        c<QLineEdit>(k.box)->setText("soon");
        int opened = 0;
        // Counts how often the dialog opens. The handler is queued before the refused click as
        // well, so a window opened in spite of the refusal would be counted.
        ui->modalHandlers.push_back([&](QDialog*) { return ++opened, 0; });
        page.cmdPrintPS_Click(k.index);
        EXPECT_EQ(lastMessage(), k.refusal);
        EXPECT_EQ(opened, 0);
        c<QLineEdit>(k.box)->setText(ShortDateText(QDate(2026, 12, 24)));
        page.cmdPrintPS_Click(k.index);
        EXPECT_EQ(opened, 1);
        // The handler holds a reference to this turn's opened, so none may stay queued once the
        // loop body ends.
        ui->modalHandlers.clear();
        EXPECT_EQ(App().Print.ReportName, k.report.text());
        EXPECT_EQ(App().Print.ReportCaption, k.caption);
        const TimedServiceSheetsPrint value = RequestedValue(k.report);
        EXPECT_EQ(value.providers, k.index == 0);
        EXPECT_EQ(value.date, QDate(2026, 12, 24));
        QStringList names;
        for (const auto& s : value.subjects) names << s.name;
        EXPECT_EQ(names, k.names);
    }
}

TEST_F(TimedServicePagesTest, SheetRowsFollowTheProvidersDayOrEveryProvidersSpan) {
    TimedServiceSeed seed(conn);
    // Works on no day of the week, so he is asked for but gets no sheet.
    const qint32 off = seed.provider("Off", {{"WorkSchedule", "0000000"}});
    // Starts an hour before Kim, which moves the start of the location sheets without affecting
    // Kim's own.
    const qint32 early = seed.provider("Early", {{"StartArray", TimedServiceSeed::everyDay("08:00")},
                                                 {"EndArray", TimedServiceSeed::everyDay("10:00")}});
    const qint32 b = book(massage, kim, room1, "2026/12/16", "09:30 AM");
    TimedServiceSheetsPrint request{true, QDate(2026, 12, 16), {{kim, "Kim"}, {off, "Off"}}};
    const auto providerSheets = TimedServiceSheetRows(request);
    ASSERT_TRUE(providerSheets);
    ASSERT_EQ(providerSheets->size(), 1u) << "a provider off that day has no sheet";
    const auto& rows = providerSheets->front().rows;
    // Rows are ten minutes apart: 48 of them cover the eight hours from 09:00 to 17:00, and the
    // booking at 09:30 is row 3.
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_EQ(rows[3].time, "09:30 AM");
    EXPECT_EQ(rows[3].marker, QString::number(b));
    // Massage lasts 60 minutes and so fills six rows, 3 to 8. Row 9, at 10:30, is free again and
    // carries the marker 0.
    EXPECT_TRUE(rows[8].shaded);
    EXPECT_EQ(rows[9].marker, "0");
    // Row 18 is 180 minutes after 09:00, which is 12:00, the start of the meal; such rows carry
    // the marker 99 in place of a booking's key.
    EXPECT_EQ(rows[18].marker, "99");
    EXPECT_EQ(rows[18].text, "Meal Break");

    request = {false, QDate(2026, 12, 16), {{room1, "Room 1"}, {room2, "Room 2"}}};
    const auto locationSheets = TimedServiceSheetRows(request);
    ASSERT_TRUE(locationSheets);
    ASSERT_EQ(locationSheets->size(), 2u);
    EXPECT_EQ(locationSheets->front().rows.front().time, "08:00 AM") << early;
    // From the earliest start of any provider, 08:00, to the latest end, 17:00, makes nine hours
    // or 54 rows. The same booking is now in row 9, 90 minutes after 08:00.
    EXPECT_EQ(locationSheets->front().rows.size(), 54u);
    EXPECT_EQ(locationSheets->front().rows[9].marker, QString::number(b));
    // The same time in Room 2 is free, since the booking belongs to Room 1 alone.
    EXPECT_EQ(locationSheets->back().rows[9].marker, "0");
}

TEST_F(TimedServicePagesTest, PurgeChecksItsDateAsksAndDeletesBeforeIt) {
    // One booking on the day before the purge date and one on the date itself show that the date
    // chosen is not included in the deletion.
    book(massage, kim, room1, "2026/12/15");
    book(massage, kim, room1, "2026/12/16");
    open(7);
    TSPurgePage& page = w->purgePage();
    QLineEdit* box = c<QLineEdit>("txtSelect(12)");
    // With the clock at 16 December 2026, the suggested date is the first of the same month one
    // year earlier.
    EXPECT_EQ(box->text(), ShortDateText(QDate(2025, 12, 1)));
    // left is the number of bookings expected after the step. In the No case the last message is
    // the question itself, since questions are collected along with the other messages.
    struct Case {
        QString text;
        int answer; // 0: no question expected
        QString message;
        int left;
    } cases[] = {
        {"", 0, "Please enter the Date to be used for this mass delete.  Thank you.", 2},
        {ShortDateText(QDate(2026, 12, 17)), 0,
         "The date selected to be used for deleting the Timed Service\nInformation cannot be a future date.  Thank you.", 2},
        {ShortDateText(QDate(2026, 12, 16)), vb::vbNo, "Do you wish to delete ALL Timed Service entries prior to " +
                                                           ShortDateText(QDate(2026, 12, 16)), 2},
        {ShortDateText(QDate(2026, 12, 16)), vb::vbYes, "ALL Timed Service entries prior to " +
                                                            ShortDateText(QDate(2026, 12, 16)) +
                                                            " have been deleted.  Thank you.", 1},
    };
    for (const Case& k : cases) {
        box->setText(k.text);
        if (k.answer) ui->answers.push_back(k.answer);
        page.cmdDeleteTS_Click();
        EXPECT_EQ(lastMessage(), k.message) << k.text.toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TimedService").toInt(), k.left) << k.text.toStdString();
    }
    EXPECT_EQ(scalar("SELECT ReferDate FROM TimedService").toString(), "2026/12/16") << "today's kept";

    // A failed purge says so.
    execute("DROP TABLE TimedService");
    // The box still holds the valid date from the last case, so the purge passes its checks, gets
    // its Yes and fails only at the delete, as the table is gone.
    ui->answers.push_back(vb::vbYes);
    page.cmdDeleteTS_Click();
    EXPECT_TRUE(lastMessage().contains("could not be deleted")) << lastMessage().toStdString();
}

} // namespace
