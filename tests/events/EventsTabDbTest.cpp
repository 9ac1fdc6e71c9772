// The events tab: the type filter filled at start, "Select by", the search with its checks
// and count guard, and the sort that re-sorts the listed rows.
#include "app/AppState.h"
#include "app/UserState.h"
#include "events/EventSeed.h"
#include "events/EventsPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "requests/EventPrints.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using namespace brv;
using namespace brv::test;

// Drives the events tab of a loaded main window over three seeded events and checks what the user
// would see: listed names, messages, visible entries, focus and print requests. The tests call the
// page's handlers or click its controls, with message boxes and their answers going through ui and
// opened print windows recorded in openings. The seeds must go in before load(), because the type
// filter is filled at start and does not pick up types added later in SetUp. Each test begins
// logged on as an administrator with the events tab selected.
class EventsTab : public MainWindowFixture {
protected:
    EventsPage* page = nullptr;

    void SetUp() override {
        MainWindowFixture::SetUp();
        EventSeed seed(conn);
        seed.type("Theatre");
        seed.type("Concert");
        seed.event("Opera Gala", "2027/03/01", {{"LowPrice", 100}, {"EventType", "Theatre"}});
        seed.event("Brass Band", "2027/01/15", {{"LowPrice", 9.5}});
        // The blank start makes this a continuous event: it sorts first by date and falls in any
        // window up to its end on 2027/12/31.
        seed.event("Art Walk", " ", {{"ThroughDate", "2027/12/31"}, {"LowPrice", 0}});
        load();
        page = tabPage<EventsPage>(MainList::Events);
        logOn(addStaff("ADMIN2", "Ann Porter", "AP", Kind::Admin, {{"Tabs", QString(8, '1')}}));
        ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Events)));
    }
    // Reads the names from column 0 of the grid, from row 1 on because row 0 is the header.
    QStringList listed() {
        QStringList names;
        for (int r = 1; r < page->grdSearch1->rows(); ++r) names << page->grdSearch1->textMatrix(r, 0);
        return names;
    }
};

TEST_F(EventsTab, WithoutAContactsTabTheWindowStartsOnTheEventsList) {
    // This program places no Contacts tab: the first tab, on show, is the events' and so is the
    // list the window's commands act on.
    ASSERT_EQ(window->listAt(0), MainList::Events);
    EXPECT_EQ(window->tabControlMain->currentIndex(), 0);
    EXPECT_EQ(CurrentMainList(), MainList::Events);
    EXPECT_EQ(MainWindowLists::currentListGrid(), page->grdSearch1);
}

TEST_F(EventsTab, SearchAndSort) {
    // Both seeded types are offered in name order, not in the order they were added, and index -1
    // means that no type is chosen.
    EXPECT_EQ(page->cboEventType->count(), 2);
    EXPECT_EQ(page->cboEventType->itemText(0), "Concert");
    EXPECT_EQ(page->cboEventType->currentIndex(), -1);
    // Typing picks the first type that starts so; the clear image drops the choice.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t");
    QApplication::sendEvent(page->cboEventType, &typed);
    EXPECT_EQ(page->cboEventType->currentText(), "Theatre");
    page->imgClearEvent->click();
    EXPECT_EQ(page->cboEventType->currentIndex(), -1);

    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    EXPECT_EQ(listed(), QStringList({"Art Walk", "Brass Band", "Opera Gala"}));
    EXPECT_EQ(App().User.SearchStatusTexts[1], "3 Entries were selected");
    EXPECT_EQ(window->lblEventID->text(), "0");

    // The prices sort as numbers, the event date by its hidden sort column; no search runs.
    execute("DELETE FROM Event");
    // The table is empty by now, so a new search would list nothing; names that stay listed prove
    // that the grid sorted its own rows. The prices are 0, 9.5 and 100: sorted as text, 100.00
    // would come before 9.50 and put Opera Gala ahead of Brass Band.
    page->cboEventSort->setCurrentIndex(4);
    EXPECT_EQ(tabPage<EventsPage>(MainList::Events)->SortCode, 24);
    EXPECT_EQ(listed(), QStringList({"Art Walk", "Brass Band", "Opera Gala"}));
    // By date the blank start of Art Walk comes first, then 15 January, then 1 March.
    page->cboEventSort->setCurrentIndex(1);
    EXPECT_EQ(listed(), QStringList({"Art Walk", "Brass Band", "Opera Gala"}));
    page->cboEventSort->setCurrentIndex(3);
    EXPECT_EQ(listed().last(), "Opera Gala");
    page->cboEventSort->setCurrentIndex(0);
    EXPECT_EQ(listed(), QStringList({"Art Walk", "Brass Band", "Opera Gala"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EventsTab, SelectByTypeAndChecks) {
    tabPage<EventsPage>(MainList::Events)->optAccess_Click(21);
    EXPECT_EQ(tabPage<EventsPage>(MainList::Events)->SelectBy, 21);
    EXPECT_TRUE(page->txtEventSearch->isVisibleTo(page));
    EXPECT_FALSE(page->datepickEventsFrom->isVisibleTo(page));
    // The keyword is still empty, so the search stops at its message.
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Please select the keyword you wish to use to filter your selections.");
    // All three names contain an "a", so it is the type that narrows the list to Opera Gala.
    page->txtEventSearch->setText("a");
    page->cboEventType->setCurrentIndex(1);  // Theatre
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    EXPECT_EQ(listed(), QStringList({"Opera Gala"}));

    tabPage<EventsPage>(MainList::Events)->optAccess_Click(20);
    EXPECT_TRUE(page->datepickEventsFrom->isVisibleTo(page));
    // The Theatre choice outlives the change of option; left in place it would drop Brass Band, a
    // concert, from the dates search.
    page->cboEventType->setCurrentIndex(-1);
    page->datepickEventsFrom->setDate(QDate(2027, 1, 15));
    page->datepickEventsTo->setDate(QDate(2027, 1, 15));
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    // Brass Band runs on that one day and Art Walk is continuous until December, while Opera Gala
    // starts in March.
    EXPECT_EQ(listed(), QStringList({"Art Walk", "Brass Band"}));
}

TEST_F(EventsTab, CountGuard) {
    // Many rows in one statement.
    auto bulk = [&](int n) {
        execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Event (EventName, StartingDate, ThroughDate, LowPrice, HighPrice) "
                               "SELECT 'Bulk', '2027/05/01', '2027/05/01', 0, 0 FROM n")
                    .arg(n));
    };
    // The 3 seeded events plus 997 make 1000, the largest count shown here to be listed without a
    // question.
    bulk(997);  // 1000 in all: no question
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    // A long list is read into the grid a page at a time, so listedRows() is compared and not
    // rows(), which need not hold the whole list yet.
    EXPECT_EQ(page->grdSearch1->listedRows(), 1000);
    EXPECT_TRUE(ui->messages.empty());
    bulk(1);
    // The answer is queued before the search because the question comes up while the search is
    // running.
    ui->answers.push_back(vb::vbNo);
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "There are 1001 entries in the Event\r List meeting the selection requirements.\r Shall we "
                               "list them all?");
    // 1001 and 1000 more make 2001. This message offers no choice, it asks for narrower criteria,
    // so no answer is queued.
    bulk(1000);
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->last().text,
              "There are 2001 entries in the Event List\r meeting the selection requirements.\r Please refine your "
              "selection criteria");
}

TEST_F(EventsTab, ImportIsItsRightsCheckOnly) {
    logOn(addStaff("USER1", "Desk User", "DU", Kind::User, {{"Tabs", QString(8, '1')}, {"Events", "0"}}));
    // Makes sure the log-on took effect; otherwise the check below would run with the
    // administrator's rights.
    ASSERT_EQ(App().User.CurrentConcierge, "Desk User");
    page->pbImportEvents_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "You are not authorized to Import Events.");
    logOn(addStaff("USER2", "Desk User 2", "D2", Kind::User, {{"Tabs", QString(8, '1')}, {"Events", "01"}}));
    ASSERT_EQ(App().User.CurrentConcierge, "Desk User 2");
    page->pbImportEvents_Click();
    // With "01" in place of "0" the check passes: the count stays at the one earlier message, and
    // no window opens either.
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(openings.empty());
}

TEST_F(EventsTab, GuestListsWithAStandInPrintWindow) {
    // Not offered without the print windows.
    Launcher::remove(win::frmPrintObj);
    // Both launchers are taken away, and ApplyOffered() has to run after each change for the
    // button to follow what can be opened.
    Launcher::remove(win::frmPrintLH);
    window->ApplyOffered();
    EXPECT_TRUE(page->cmdPrintGL[0]->isHidden()) << "no print window";
    standIn("frmPrintObj");
    // The reports are registered with empty bodies: this test looks at the request and its value,
    // not at a drawn page.
    for (const Report<GuestEventsPrint>* report :
         {&rpt::obj::PrintEventContinuous, &rpt::obj::PrintEventHeadliner, &rpt::obj::PrintEventFuture})
        RegisterReport(*report, [](PrintWindowBase&, const GuestEventsPrint&) {});
    window->ApplyOffered();
    EXPECT_FALSE(page->cmdPrintGL[0]->isHidden());

    // The continuous list: the blank start becomes Null, the request names the handout, the
    // work grid holds its rows while the print window is open and is emptied after.
    int rowsWhilePrinting = 0;
    // The handler runs while the print window is open, the one moment when the work grid can be
    // seen filled. It counts the header and Art Walk, so 2 rows; after the command only the header
    // is left.
    ui->modalHandlers.push_back([&](QDialog*) {
        rowsWhilePrinting = page->grdEvents->rows();
        return QDialog::Accepted;
    });
    page->cmdPrintGL_Click(0);
    ASSERT_EQ(opened(), QStringList{"frmPrintObj"});
    EXPECT_EQ(openings[0].print.ReportName, rpt::obj::PrintEventContinuous.text());
    EXPECT_EQ(openings[0].print.ReportCaption, "On-Going Events");
    EXPECT_TRUE(openings[0].print.PrintSourceForm.isNull()) << "the handout reads its value only";
    EXPECT_EQ(rowsWhilePrinting, 2);
    EXPECT_EQ(page->grdEvents->rows(), 1);
    // The command changes the stored event as well: the blank start of Art Walk is now Null in the
    // table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Event WHERE StartingDate IS NULL").toInt(), 1);
    const GuestEventsPrint handout = RequestedValue(rpt::obj::PrintEventContinuous);
    ASSERT_EQ(handout.rows.size(), 1u);
    EXPECT_EQ(handout.rows[0][1], "Art Walk");

    // The limited dates while the pickers are hidden: a week back to three weeks ahead.
    EventSeed(conn).event("Carol Concert", "2026/12/20");
    // These dates are set while the pickers are hidden and must be ignored. The range comes from
    // the test's today, 2026/12/13: 7 days back is 6 December and 21 days ahead is 3 January.
    // Carol Concert on 20 December falls inside, Brass Band on 15 January does not, and the
    // continuous Art Walk is not a limited date.
    page->datepickEventsFrom->setDate(QDate(2030, 1, 1));
    page->datepickEventsTo->setDate(QDate(2030, 1, 2));
    ui->modalHandlers.push_back([](QDialog*) { return QDialog::Accepted; });
    page->cmdPrintGL_Click(1);
    ASSERT_EQ(opened(), QStringList({"frmPrintObj", "frmPrintObj"}));
    const GuestEventsPrint limited = RequestedValue(rpt::obj::PrintEventHeadliner);
    EXPECT_EQ(limited.from, QDate(2026, 12, 6));
    EXPECT_EQ(limited.to, QDate(2027, 1, 3));
    ASSERT_EQ(limited.rows.size(), 1u);
    EXPECT_EQ(limited.rows[0][1], "Carol Concert");
    // Emptied so that the checks below see only windows opened from here on.
    openings.clear();

    // Nothing runs in the chosen window: the message, no print window.
    tabPage<EventsPage>(MainList::Events)->optAccess_Click(20);
    // The same 2030 dates as before, but option 20 now shows the pickers, so this time they decide
    // the range and nothing is found.
    page->datepickEventsFrom->setDate(QDate(2030, 1, 1));
    page->datepickEventsTo->setDate(QDate(2030, 1, 2));
    page->cmdPrintGL_Click(1);
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(ui->last().text, "No Event Information Found Meeting the Selected Criteria.\rTo qualify for printing on the "
                               "Guest Lists the events\rmust have the 'Print on Guest Events List' box checked.\rThank you.");

    // A user without the right is refused.
    logOn(addStaff("USER1", "Desk User", "DU", Kind::User, {{"Tabs", QString(8, '1')}, {"Events", "0"}}));
    // The pickers still hold the empty range, so getting the rights message and not the one about
    // missing events shows that the right is checked first.
    page->cmdPrintGL_Click(1);
    EXPECT_EQ(ui->last().text, "You are not authorized to print Guest Lists.");
    EXPECT_TRUE(openings.empty());
}

TEST_F(EventsTab, SelectByOptionsShowTheirEntries) {
    // The window is shown and made active because the cases below follow the keyboard focus.
    window->show();
    window->activateWindow();
    struct Case {
        int option;
        QString prompt;
        bool text, dates;
        QWidget* focus; // null: unchanged
    } cases[] = {
        {20, "Select Event Dates:", false, true, nullptr},
        {21, "Enter Event Name:", true, false, page->txtEventSearch},
        {22, "Enter Event Location:", true, false, page->txtEventSearch},
        {23, "Select Updated Dates:", false, true, page->datepickEventsFrom},
        {24, "", false, false, nullptr},
    };
    for (const Case& c : cases) {
        // This search needs an option without an entry of its own, which is why each pass ends by
        // going back to option 24. Under option 21 the emptied keyword would be refused and the
        // list would stay empty.
        tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
        // Without listed rows the later check for a cleared grid would prove nothing.
        ASSERT_GT(page->grdSearch1->rows(), 1);
        page->txtEventSearch->setText("typed");
        // Focus and default button are parked on another button so that a move, or the lack of
        // one, can be seen.
        page->pbNewEvent->setFocus();
        window->setDefaultButton(page->pbNewEvent);
        page->optAccess[c.option]->click();
        EXPECT_EQ(tabPage<EventsPage>(MainList::Events)->SelectBy, c.option);
        EXPECT_EQ(page->lblSelect1->text(), c.prompt) << c.option;
        EXPECT_EQ(page->grdSearch1->rows(), 1) << c.option;
        EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.") << c.option;
        EXPECT_EQ(page->txtEventSearch->text(), "") << c.option;
        EXPECT_EQ(page->txtEventSearch->isVisibleTo(page), c.text) << c.option;
        for (QWidget* w : std::initializer_list<QWidget*>{page->datepickEventsFrom, page->pbThrough0, page->datepickEventsTo})
            EXPECT_EQ(w->isVisibleTo(page), c.dates) << c.option;
        // Both date options show the pickers, but only 23 moves the focus to the first of them; 20
        // leaves it where it was.
        EXPECT_EQ(window->focusWidget(), c.focus ? c.focus : page->pbNewEvent) << c.option;
        // Choosing any of the options makes the search button the default, so Enter starts the
        // search.
        EXPECT_EQ(window->defaultButton(), static_cast<QAbstractButton*>(page->pbSearch1)) << c.option;
        // Chosen from the search of an earlier option, the list starts over.
        tabPage<EventsPage>(MainList::Events)->optAccess_Click(24);
    }
}

TEST_F(EventsTab, DatePickersStartTodayAndKeepTheirOrder) {
    QDateEdit* from = page->datepickEventsFrom;
    QDateEdit* to = page->datepickEventsTo;
    // The test's today is fixed at 2026/12/13, and both pickers start on it.
    EXPECT_EQ(from->date(), QDate(2026, 12, 13));
    EXPECT_EQ(to->date(), QDate(2026, 12, 13));
    EXPECT_TRUE(from->calendarPopup());
    EXPECT_TRUE(to->calendarPopup());

    // From past To moves To with it; From earlier leaves To alone; either makes Enter search.
    struct Case {
        QDate from, expectedTo;
    } cases[] = {
        {QDate(2027, 2, 1), QDate(2027, 2, 1)},
        {QDate(2027, 1, 10), QDate(2027, 2, 1)},
        {QDate(2027, 3, 5), QDate(2027, 3, 5)},
    };
    // The cases run in order on the same two pickers, so each To carries over: 1 February set by
    // the first case is kept by 10 January in the second and passed by 5 March in the third.
    for (const Case& c : cases) {
        window->setDefaultButton(page->pbNewEvent);
        from->setDate(c.from);
        EXPECT_EQ(to->date(), c.expectedTo) << qPrintable(c.from.toString());
        EXPECT_EQ(window->defaultButton(), static_cast<QAbstractButton*>(page->pbSearch1));
    }
    window->setDefaultButton(page->pbNewEvent);
    to->setDate(QDate(2027, 4, 1));
    // Moving To later does not pull From along.
    EXPECT_EQ(from->date(), QDate(2027, 3, 5));
    EXPECT_EQ(window->defaultButton(), static_cast<QAbstractButton*>(page->pbSearch1));

    // "Through" makes a one-day window of the starting date.
    page->pbThrough0->click();
    // To goes back from 1 April to the starting date, 5 March.
    EXPECT_EQ(to->date(), QDate(2027, 3, 5));
}
