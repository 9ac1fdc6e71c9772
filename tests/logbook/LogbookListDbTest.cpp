// The main window's logbook list: the selection built from the tab's values, the search with
// its count limits, the "Select by" options, the tab's controls and ready-made lists, what the
// list grids do on clicks, double-clicks and right clicks (also on the Messages tab's two
// grids), the add buttons and the entry window's open request.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/InstallLogbookUi.h"
#include "logbook/LogbookListRowUi.h"
#include "logbook/LogbookSearch.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "logbook/LogbookPageUi.h"
#include "logbook/LogbookSelection.h"
#include "mainwindow/CellTextRules.h"
#include "mainwindow/MainTabControlUi.h"
#include "messaging/MessagesPageUi.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/MainWindowSources.h"
#include "requests/frmLogbook.h"
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

using namespace brv;
using namespace brv::test;
using SelectBy = LogbookCriteria::SelectBy;

namespace {

// Formats a date as the system locale writes its short dates. The expected descriptions are put
// together with this function, so the comparisons hold whatever date format the machine is set to.
QString shortDate(int y, int m, int d) { return QLocale::system().toString(QDate(y, m, d), QLocale::ShortFormat); }

// One entry of the seed table. The dates are texts in year/month/day order with two-digit months
// and days, so comparing them as text is the same as comparing them by time. The strings go
// straight into the LogBook row that SetUp inserts.
struct SeededEntry {
    const char* last;
    const char* first;
    const char* room;
    const char* category;
    const char* referDate;
    const char* updatedDate;
    bool complete, cancelled;
    const char* enteredBy;
};

// 2026/12/13 is today.
const SeededEntry kSeededEntries[] = {
    {"Adams", "Anna", "101", "Dining", "2026/12/13", "2026/12/13", false, false, "Sam O'Hara"},
    {"O'Brien", "Brian", "202", "Tours", "2026/12/12", "2026/12/13", true, false, "Ada Admin"},
    {"Black and White", "Fay", "303", "Dining", "2026/12/10", "2026/12/10", false, true, "Ada Admin"},
    {"Smith", "Dan", "404", "Tours", "2026/12/14", "2026/12/11", false, false, "Ada Admin"},
    {"smithers", "Eve", "505", "Dining", "2026/12/13", "2026/11/20", true, false, "Sam O'Hara"},
};

} // namespace

class LogbookListTest : public MainWindowFixture {
protected:
    // The LogIDs in the order of kSeededEntries: ids[0] is Anna, ids[1] Brian, ids[2] Fay, ids[3]
    // Dan and ids[4] Eve. The tests use these positions as constants, so a new entry in the table
    // belongs at its end.
    std::vector<qint32> ids;
    std::vector<LogbookOpenRequest> requests; // what the stand-in entry window was handed
    // The ProfileID of the one seeded profile, of type VIP. Only Anna's entry is linked to it,
    // which is why her name is listed as "Adams (V)": the V is the OtherValue1 of the VIP row.
    qint32 vipProfile = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        // These two rows are what the category box lists later: a count of 2, with Dining first.
        for (const char* category : {"Dining", "Tours"}) conn->insert("LogType", "LogTypeID", {{"LogType", category}});
        conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "VIP"}, {"OtherValue1", "V"}});
        vipProfile = qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Adams"}, {"ProfileType", "VIP"}}));
        // Counts the entries from 1 and drives the derived values. ReferTime falls as n rises:
        // Anna (n = 1) gets 09:00 and Eve (n = 5) gets 05:00. Both have the reference date
        // 2026/12/13, so Eve comes before Anna in the lists by reference date, although Adams
        // sorts before smithers. Only Brian (n = 2) gets group 7, and the guest IDs run from G1 to
        // G5.
        int n = 0;
        for (const SeededEntry& e : kSeededEntries) {
            ++n;
            // The new LogID is kept at once, so that ids stays in step with the seed table.
            ids.push_back(qint32(conn->insert(
                "LogBook", "LogID",
                {{"LastName", e.last}, {"FirstName", e.first}, {"RoomNumber", e.room}, {"EntryType", e.category},
                 {"ReferDate", e.referDate}, {"ReferTime", QString("0%1:00").arg(10 - n)}, {"EntryDate", e.referDate},
                 {"UpdatedDate", e.updatedDate}, {"Complete", e.complete}, {"Cancelled", e.cancelled},
                 {"EnteredBy", e.enteredBy}, {"Initials", "AA"}, {"GroupID", n == 2 ? 7 : 0},
                 {"GuestID", QString("G%1").arg(n)}, {"ArrivalDate", e.referDate}, {"DepartureDate", "2026/12/20"},
                 {"ProfileID", n == 1 ? vipProfile : 0}, {"NoteField", QString("Note %1").arg(n)}})));
        }
        Launcher::add(win::frmLogbook, [this](const WindowRequest& r) {
            requests.push_back(r.value.value<LogbookOpenRequest>());
            ui->modalHandlers.push_back(accept);
            auto* d = new QDialog(r.owner);
            d->setObjectName("frmLogbook");
            return d;
        });
        load();
        adminId = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
        logOn(adminId); // before the window shows: its activation would ask for a logon
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
    }
    // The StaffID of the administrator from SetUp, kept for the test that logs on a second time.
    qint32 adminId = 0;

    LogbookPage& page() { return *tabPage<LogbookPage>(MainList::Logbook); }
    // The main window's grids by their index: 2 is the logbook list, 3 and 4 are the two grids of
    // the Messages tab. Row 0 is the header, so entries start at row 1 and rows() == 1 means an
    // empty list.
    FlexGrid& grid(int i = 2) { return *window->grdSearch[size_t(i)]; }

    // Without a user the present logon stays; 0 logs on the guest viewer. The logon comes before
    // the choice of the tab because it moves the window to a start tab of its own. The events are
    // processed so that the tab change has taken effect when the test goes on.
    void onLogbookTab(std::optional<qint32> user = std::nullopt) {
        if (user) logOn(*user);
        window->tabControlMain->selectItem(2);
        QApplication::processEvents();
    }

    // The last names of the listed rows, in order.
    QStringList listed(int g = 2) {
        // Reads column 1, which holds the first names, and starts at row 1 to leave out the
        // header. Only rows the grid already holds are read, not those a long list has still to
        // fetch.
        QStringList names;
        for (int r = 1; r < grid(g).rows(); ++r) names << grid(g).textMatrix(r, 1);
        return names;
    }
    // The first names are unique in the fixture; the listed ones, in order.
    QStringList firstNames(const LogbookCriteria& criteria) {
        // Runs the search without the page: no count limit, no message and no grid take part, and
        // the sort order is the default of LogbookSearch. A null result gives the same empty list
        // as a search that finds nothing.
        LogbookSearch s;
        s.criteria = criteria;
        const auto list = GetTheLogEntries(s, App().User);
        QStringList names;
        if (list)
            for (const auto& row : list->rows) names << row.cells[1];
        return names;
    }

    // Chooses option 7 (no search value) and status 2 (open and closed alike), then searches. The
    // clicks come first because each of them empties the list. The category, the cancelled-entries
    // box and the Current/Archive switch are not touched, so after a switch to the archive this
    // lists the archive.
    void searchAll() {
        page().optAccess[7]->click();
        page().optStatus[2]->click();
        tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    }
};

// ---- The selection builder ---------------------------------------------------------------------------

TEST_F(LogbookListTest, SelectionBuilderTurnsTheTabsValuesIntoCriteriaAndWords) {
    // The two endings of a description. The time frame is named as long as no date option is
    // chosen; a selection by reference, arrival, departure or update date has its own dates in the
    // text and ends with the sort order alone.
    const QString sorted = ", Sorted by Reference Date, Name";
    const QString frame = " And Date Range is All Dates" + sorted;
    struct Case {
        const char* name;
        // Changes the fields that matter for the case, in a fresh LogbookTabValues whose two dates
        // are 2026/12/13.
        std::function<void(LogbookTabValues&)> set;
        // The outcome as text: a single blank when nothing narrows the list, "Criteria" when
        // something does and "Oops" when the selection is refused. A refusal can leave the start
        // of a description behind, as "Where Room Number is " does for a room of blanks.
        QString outcome, description;
        // Lists what the criteria find in the seeded entries. It isn't compared for refused cases,
        // whose criteria are not to be searched with.
        QStringList rows; // first names listed
        // The text the search box is to show afterwards; "<unchanged>" stands for no new text. "
        // o'bri " comes back as "o''bri", trimmed and with its apostrophe doubled. Searching again
        // with "o''bri" must give the same text and not four apostrophes, since the box now holds
        // the converted form.
        QString shownText = "<unchanged>";
    } cases[] = {
        {"nothing", [](LogbookTabValues&) {}, " ", "Where All Entries Have Been Selected " + frame,
         {"Fay", "Brian", "Eve", "Anna", "Dan"}},
        {"open", [](auto& v) { v.statusIndex = 0; }, "Criteria", "Where Status is Open" + frame, {"Fay", "Anna", "Dan"}},
        {"open, no cancelled", [](auto& v) { v.statusIndex = 0; v.noCancels = true; }, "Criteria",
         "Where Status is Open And Cancelled entries are not Included" + frame, {"Anna", "Dan"}},
        {"closed", [](auto& v) { v.statusIndex = 1; }, "Criteria", "Where Status is Closed" + frame, {"Brian", "Eve"}},
        {"refer date, one day", [](auto& v) { v.selectBy = 6; v.from = v.to = QDate(2026, 12, 13); }, "Criteria",
         "Where Reference Date is " + shortDate(2026, 12, 13) + sorted, {"Eve", "Anna"}},
        {"refer date, range", [](auto& v) { v.selectBy = 6; v.from = QDate(2026, 12, 12); v.to = QDate(2026, 12, 13); },
         "Criteria", "Where Reference Date is between  " + shortDate(2026, 12, 12) + " and " + shortDate(2026, 12, 13) + sorted,
         {"Brian", "Eve", "Anna"}},
        {"refer date, To before From", [](auto& v) { v.selectBy = 6; v.from = QDate(2026, 12, 13); v.to = QDate(2026, 12, 12); },
         "Oops", "", {}},
        {"departure", [](auto& v) { v.selectBy = 0; v.arrivalCaption = "Departure"; v.from = v.to = QDate(2026, 12, 20); },
         "Criteria", "Where Departure Date is " + shortDate(2026, 12, 20) + sorted, {"Fay", "Brian", "Eve", "Anna", "Dan"}},
        {"arrival, range, open", [](auto& v) { v.selectBy = 0; v.from = QDate(2026, 12, 10); v.to = QDate(2026, 12, 12); v.statusIndex = 0; },
         "Criteria", "Where Arrival Date is between  " + shortDate(2026, 12, 10) + " and " + shortDate(2026, 12, 12) +
                         " And Status is Open" + sorted, {"Fay"}},
        {"update date range", [](auto& v) { v.selectBy = 5; v.entryCaption = "Update Date"; v.from = QDate(2026, 12, 11); v.to = QDate(2026, 12, 12); },
         "Criteria", "Where Update Date is between " + shortDate(2026, 12, 11) + " and " + shortDate(2026, 12, 12) + sorted, {"Dan"}},
        {"last name with an apostrophe", [](auto& v) { v.selectBy = 2; v.searchText = " o'bri "; }, "Criteria",
         "Where Last Name contains o''bri" + frame, {"Brian"}, "o''bri"},
        {"the same text searched again", [](auto& v) { v.selectBy = 2; v.searchText = "o''bri"; }, "Criteria",
         "Where Last Name contains o''bri" + frame, {"Brian"}, "o''bri"},
        {"last, first", [](auto& v) { v.selectBy = 3; v.searchText = "smith,d"; }, "Criteria",
         "Where Last Name contains smith And FirstName starts with d" + frame, {"Dan"}, "smith,d"},
        {"ampersand", [](auto& v) { v.selectBy = 2; v.searchText = "Black & White"; }, "Criteria",
         "Where Last Name contains Black and White" + frame, {"Fay"}, "Black and White"},
        {"bar", [](auto& v) { v.selectBy = 2; v.searchText = "a|b"; }, "Criteria", "Where Last Name contains a!b" + frame, {}, "a!b"},
        {"room", [](auto& v) { v.selectBy = 4; v.searchText = "404"; }, "Criteria", "Where Room Number is 404" + frame, {"Dan"}, "404"},
        {"room of blanks", [](auto& v) { v.selectBy = 4; v.searchText = "   "; }, "Oops", "Where Room Number is ", {}},
        {"guest ID", [](auto& v) { v.selectBy = 19; v.searchText = "G2"; }, "Criteria", "Where Guest ID is G2" + frame, {"Brian"}, "G2"},
        {"concierge with an apostrophe", [](auto& v) { v.selectBy = 1; v.comboChosen = true; v.comboText = "Sam O'Hara"; },
         "Criteria", "Where Concierge Name is Sam O'Hara" + frame, {"Eve", "Anna"}},
        {"concierge not chosen", [](auto& v) { v.selectBy = 1; }, "Oops", "Where Concierge Name is ", {}},
        {"group", [](auto& v) { v.selectBy = 9; v.comboChosen = true; v.comboText = "Choir"; v.comboData = 7; }, "Criteria",
         "Where Group Name is Choir" + frame, {"Brian"}},
        {"category", [](auto& v) { v.category = "Tours"; }, "Criteria", "Where Category is Tours" + frame, {"Brian", "Dan"}},
        {"category while Element is ticked", [](auto& v) { v.category = "Tours"; v.element = true; }, " ",
         "Where All Entries Have Been Selected " + frame, {"Fay", "Brian", "Eve", "Anna", "Dan"}},
        {"profile type", [](auto& v) { v.filterCaption = "Profile Type (Opt):"; v.profileTypeIndex = 1; v.profileType = "VIP"; v.statusIndex = 0; },
         "Criteria", "Where Profile Type is VIP And Status is Open" + frame, {"Anna"}},
        {"No Filter", [](auto& v) { v.filterCaption = "Profile Type (Opt):"; v.profileType = "No Filter"; v.category = "Tours"; },
         " ", "Where All Entries Have Been Selected " + frame, {"Fay", "Brian", "Eve", "Anna", "Dan"}},
    };
    for (const Case& c : cases) {
        // New values for each case, so that no setting reaches the next one.
        LogbookTabValues v;
        v.from = v.to = QDate(2026, 12, 13);
        c.set(v);
        const LogbookSelection s = BuildSelectionString(v);
        EXPECT_EQ(s.outcomeText(), c.outcome) << c.name;
        EXPECT_EQ(s.description, c.description) << c.name;
        EXPECT_EQ(s.shownText.value_or("<unchanged>"), c.shownText) << c.name;
        // For the accepted cases the criteria are run against the database too: words and outcome
        // alone would not show that the criteria select the entries the description promises.
        if (s.outcome != LogbookSelection::Outcome::Refused) {
            EXPECT_EQ(firstNames(s.criteria), c.rows) << c.name;
        }
    }
    // The builder reports a refusal only through its outcome. The warning and the focus are the
    // page's part, which the next test covers.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookListTest, RefusedSelectionWarnsAndFocusesTheControlToCorrect) {
    onLogbookTab();
    window->activateWindow();
    struct Case {
        int option;
        // Brings the controls into the state to be refused. In the first case the order counts:
        // setting From moves To along to December 13, so To has to be set back to December 12
        // afterwards.
        std::function<void()> set;
        QString warning;
        QWidget* focus;
    } cases[] = {
        {6, [&] { page().datepickLogFrom->setDate(QDate(2026, 12, 13)); page().datepickLogTo->setDate(QDate(2026, 12, 12)); },
         "The Through date must be greater than the from date.", page().datepickLogTo},
        {2, [] {}, "Please enter the text you wish to use to filter your selections.", page().txtLogSearch},
        {1, [&] { page().cboSelect2->setCurrentIndex(-1); }, "Please select the entry you wish to use to filter your selections.",
         page().cboSelect2},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        // The option is chosen before set() runs, because the click prepares the controls: it
        // empties the text box, which is all the Last Name case needs, and fills the concierge box
        // with the user's own name preselected, which the third case then has to undo with index
        // -1.
        page().optAccess[c.option]->click();
        c.set();
        // Puts the focus on a control that none of the cases expects, so that the check below can
        // only pass if the refusal has moved it.
        page().pbSearch2->setFocus();
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->BuildSelectionString(), "Oops");
        ASSERT_EQ(ui->messages.size(), 1u) << c.option;
        EXPECT_EQ(ui->messages[0].text, c.warning);
        EXPECT_EQ(ui->messages[0].style, vb::vbExclamation);
        EXPECT_EQ(window->focusWidget(), c.focus) << c.option;
    }
}

// Sizes are in twips, 15 to a pixel. The width is the text width plus 300, at most 6000; the
// height is 285 plus 210 for each further line. Text of 5701 gives 6001, cut to 6000, and 285 +
// 210 = 495. Text of 8700 gives 9000, and 9000 / 6000 = 1.5 rounds to 2 lines: 285 + 420 = 705.
// Text of 14700 gives 2.5, which also rounds to 2, as halves go to the even number.
TEST_F(LogbookListTest, OverlaySizeAndPlace) {
    struct Case {
        // In order: the width of the text, the width of its column, whether the cell is a logbook
        // note and whether it is a staff message text. The last two show the overlay even when the
        // text is narrower than the column.
        OverlayInput in;
        OverlaySize out;
    } cases[] = {
        {{1000, 2000, false, false}, {false, 1300, 285}},
        {{1901, 2000, false, false}, {true, 2201, 285}},
        {{5701, 1000, false, false}, {true, 6000, 495}},  // w just above 6000: one line
        {{8700, 1000, false, false}, {true, 6000, 705}},  // w = 9000, 1.5 lines: two
        {{14700, 1000, false, false}, {true, 6000, 705}}, // w = 15000, 2.5 lines: two
        {{10, 9000, true, false}, {true, 6000, 2400}},    // a logbook note, always
        {{10, 9000, false, true}, {true, 310, 285}},      // a staff message text, always
    };
    for (const Case& c : cases) {
        const OverlaySize s = OverlaySizeOf(c.in);
        EXPECT_EQ(s.shown, c.out.shown) << c.in.textWidth;
        EXPECT_EQ(s.width, c.out.width) << c.in.textWidth;
        EXPECT_EQ(s.height, c.out.height) << c.in.textWidth;
    }
    // The overlay appears at the pointer unless it would reach past the right or lower edge; then
    // it moves back just far enough. 17000 + 6000 passes 20000, so x becomes 20000 - 6000 = 14000,
    // and 8000 + 2400 passes 9000, so y becomes 9000 - 2400 = 6600. Without a height to keep to, y
    // stays at 8000.
    EXPECT_EQ(OverlayPlace({1000, 1000}, {6000, 2400}, 20000, 9000), QPoint(1000, 1000));
    EXPECT_EQ(OverlayPlace({17000, 8000}, {6000, 2400}, 20000, 9000), QPoint(14000, 6600));
    EXPECT_EQ(OverlayPlace({17000, 8000}, {6000, 1400}, 20000, std::nullopt), QPoint(14000, 8000));
}

// ---- "Select by" options ---------------------------------------------------------------------------

TEST_F(LogbookListTest, SelectByOptionsShowTheirControls) {
    onLogbookTab();
    window->activateWindow();
    LogbookPage& p = page();
    // Bits that a case can combine: Last Name and Guest ID show both the text box and the
    // itinerary button, hence Text | Itinerary.
    enum Shown { Text = 1, Dates = 2, Combo = 4, Itinerary = 8 };
    struct Case {
        int option;
        QString prompt;
        int shown;
        QWidget* focus; // null: unchanged
        // Whether the time frame can still be chosen. It is false for the options that have a date
        // range of their own (0, 5 and 6), where a time frame as well would be a second date
        // filter.
        bool framesEnabled;
    } cases[] = {
        {0, "Select Arrival Date:", Dates, nullptr, false},
        {1, "Select Concierge:", Combo, p.cboSelect2, true},
        {2, "Enter Last Name:", Text | Itinerary, p.txtLogSearch, true},
        {3, "Enter First Name:", Text, p.txtLogSearch, true},
        {4, "Enter Room Number:", Text, p.txtLogSearch, true},
        {5, "Select Entry Date:", Dates, nullptr, false},
        {6, "Select Refer Date:", Dates, nullptr, false},
        {7, "", 0, nullptr, true},
        {8, "Enter Logbook ID:", Text, p.txtLogSearch, true},
        {19, "Enter Guest ID:", Text | Itinerary, p.txtLogSearch, true},
    };
    for (const Case& c : cases) {
        // The list is filled first and checked to have rows, so each case begins with a search
        // that has been run.
        searchAll();
        ASSERT_GT(grid().rows(), 1);
        p.txtLogSearch->setText("typed");
        // A date option in the case before leaves this frame disabled and the time frame on "All
        // Dates". Both are put back here, so that each case starts from "Last 7 Days" and the
        // checks below can tell a kept time frame from a changed one.
        p.fraDateFrame->setEnabled(true);
        p.optSelectDate[1]->click();
        // Gives the focus a known place. The cases without a control of their own to focus expect
        // it to be here still.
        p.cmdWhich->setFocus();
        // For option 7 the button is already checked by searchAll. Qt reports such a click as
        // clicked but not as toggled.
        p.optAccess[c.option]->click();
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSelectBy, c.option);
        EXPECT_EQ(p.lblSelect2->text(), c.prompt) << c.option;
        EXPECT_EQ(grid().rows(), 1) << c.option;
        EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.");
        EXPECT_EQ(p.txtLogSearch->text(), "");
        EXPECT_EQ(p.txtLogSearch->isVisibleTo(&p), bool(c.shown & Text)) << c.option;
        EXPECT_EQ(p.datepickLogFrom->isVisibleTo(&p), bool(c.shown & Dates)) << c.option;
        EXPECT_EQ(p.datepickLogTo->isVisibleTo(&p), bool(c.shown & Dates)) << c.option;
        EXPECT_EQ(p.pbThrough1->isVisibleTo(&p), bool(c.shown & Dates)) << c.option;
        EXPECT_EQ(p.cboSelect2->isVisibleTo(&p), bool(c.shown & Combo)) << c.option;
        // The itinerary windows are registered: their button goes with the name and Guest ID searches.
        EXPECT_EQ(p.cmdItinerary->isVisibleTo(&p), bool(c.shown & Itinerary)) << c.option;
        EXPECT_EQ(window->focusWidget(), c.focus ? c.focus : p.cmdWhich) << c.option;
        EXPECT_EQ(p.fraDateFrame->isEnabled(), c.framesEnabled) << c.option;
        // A date option chooses "All Dates"; the others keep the time frame.
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogDateFrame, c.framesEnabled ? 1 : 2) << c.option;
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogDateFrameText, c.framesEnabled ? "Last 7 Days" : "All Dates") << c.option;
        // The Enter key is to start the logbook search whichever option was chosen last.
        EXPECT_EQ(window->defaultButton(), p.pbSearch2);
    }
    // The concierge list preselects the user logged on.
    p.optAccess[1]->click();
    EXPECT_EQ(p.cboSelect2->currentText(), "Ada Admin");
    // Toggled captions change the prompts, also of the option that is chosen.
    p.cmdAorD->click();
    EXPECT_EQ(p.optAccess[0]->text(), "Departure");
    p.optAccess[0]->click();
    // The prompt is built from the option's caption: "Departure" gives "Select Departure:" and
    // "Arrival Date" gives "Select Arrival Date:". That is why the caption has to be toggled
    // before the prompt is made again.
    EXPECT_EQ(p.lblSelect2->text(), "Select Departure:");
    p.cmdAorD->click();
    EXPECT_EQ(p.optAccess[0]->text(), "Arrival Date");
    EXPECT_EQ(p.lblSelect2->text(), "Select Arrival Date:");
    p.cmdEorU->click();
    EXPECT_EQ(p.lblSelect2->text(), "Select Arrival Date:"); // not the chosen option's prompt
    p.optAccess[5]->click();
    EXPECT_EQ(p.lblSelect2->text(), "Select Update Date:");
    // With the itinerary windows registered, Last Name and Guest ID offer the itinerary.
    standIn("frmItinerary");
    standIn("frmItineraryGI");
    p.optAccess[2]->click();
    EXPECT_TRUE(p.cmdItinerary->isVisibleTo(&p));
    p.optAccess[3]->click();
    EXPECT_FALSE(p.cmdItinerary->isVisibleTo(&p));
}

TEST_F(LogbookListTest, TheItineraryButtonStaysWithTheLastNameSearchAcrossTabs) {
    standIn("frmItinerary");
    standIn("frmItineraryGI");
    window->ApplyOffered();
    onLogbookTab();
    LogbookPage& p = page();
    p.optAccess[2]->click(); // "Last Name"
    ASSERT_TRUE(p.cmdItinerary->isVisibleTo(&p));
    // Another tab, a "Select by" chosen there, and back: the logbook's own choice still stands.
    for (int tab : {1, 0}) {
        ASSERT_TRUE(window->tabControlMain->selectItem(tab));
        // Each page keeps its own "Select by" choice. The handlers are called directly with an
        // option of that page, neither of which is the logbook's option 2.
        if (tab == 1) tabPage<EventsPage>(MainList::Events)->optAccess_Click(21);
        else tabPage<ContactsPage>(MainList::Contacts)->optAccess_Click(10);
        ASSERT_TRUE(window->tabControlMain->selectItem(2));
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSelectBy, 2);
        EXPECT_TRUE(p.cmdItinerary->isVisibleTo(&p)) << tab;
    }
}

TEST_F(LogbookListTest, GroupAndElementWaitForTheirLists) {
    MainWindowSources::setGroupNames({});
    MainWindowSources::setElementLabels({});
    // A changed source has no effect on the tab by itself: ApplyOffered shows or hides the
    // controls that depend on it, so it follows each change here.
    window->ApplyOffered();
    EXPECT_TRUE(page().optAccess[9]->isHidden());
    EXPECT_TRUE(page().chkElement->isHidden());
    // Choir carries 7, the GroupID that SetUp gave to Brian's entry, so a search by that group has
    // to find him and nobody else. No seeded entry belongs to Band.
    MainWindowSources::setGroupNames([] { return std::vector<GroupName>{{"Choir", 7}, {"Band", 9}}; });
    MainWindowSources::setElementLabels([] { return QStringList{"Party Size", "Time"}; });
    window->ApplyOffered();
    EXPECT_FALSE(page().optAccess[9]->isHidden());
    EXPECT_FALSE(page().chkElement->isHidden());
    onLogbookTab();
    page().optAccess[9]->click();
    EXPECT_EQ(page().lblSelect2->text(), "Select Group Name:");
    ASSERT_EQ(page().cboSelect2->count(), 2);
    // Index 0 is Choir. The search has to go by the number behind the item, 7, while the
    // description takes its name.
    page().cboSelect2->setCurrentIndex(0);
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    EXPECT_EQ(listed(), QStringList{"Brian"});
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription, "Where Group Name is Choir And Date Range is All Dates, Sorted by Reference Date, Name");
}

// ---- The search --------------------------------------------------------------------------------------

TEST_F(LogbookListTest, SearchAsksForALogonFirst) {
    // Drops the logon made in SetUp. The modals recorded so far are cleared too, so that the count
    // below covers the search alone.
    App().User = {};
    ui->modalsShown.clear();
    // Queued before the search, because the logon window opens and is answered inside
    // SearchList().
    queueCancelledLogon();
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    ASSERT_EQ(ui->modalsShown.size(), 1u);
    EXPECT_EQ(ui->modalsShown[0], "frmLogon");
    EXPECT_EQ(grid().rows(), 1);
}

TEST_F(LogbookListTest, LogbookIdShortcut) {
    onLogbookTab();
    searchAll();
    page().optAccess[8]->click();
    struct Case {
        // Digits are accepted, with blanks around them trimmed: " 4 " is read as 4. Letters, a
        // decimal point or a blank between digits are refused, as is an empty box.
        QString typed;
        QStringList rows; // empty: refused, the rows before stay
    } cases[] = {
        {"Search", {}}, {"", {}}, {"12a", {}}, {"1.5", {}}, {"1 2", {}},
        {QString(" %1 ").arg(ids[3]), {"Dan"}}, {QString::number(ids[1]), {"Brian"}},
    };
    // The list as it was after the last accepted ID. It is renewed after each accepted case, so a
    // refusal is always compared with what the grid showed just before.
    QStringList before = listed();
    for (const Case& c : cases) {
        ui->messages.clear();
        page().txtLogSearch->setText(c.typed);
        tabPage<LogbookPage>(MainList::Logbook)->SearchList();
        if (c.rows.isEmpty()) {
            ASSERT_EQ(ui->messages.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(ui->messages[0].text, "Please enter the Logbook ID number.");
            EXPECT_EQ(listed(), before) << c.typed.toStdString();
        } else {
            EXPECT_TRUE(ui->messages.empty()) << c.typed.toStdString();
            EXPECT_EQ(listed(), c.rows) << c.typed.toStdString();
            before = listed();
        }
    }
    // The ID ignores the other filters.
    page().optStatus[0]->click();
    // Brian's entry is closed and the status option now says Open. He is found all the same,
    // because an ID names one entry and the status is left out of the search.
    page().txtLogSearch->setText(QString::number(ids[1]));
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    EXPECT_EQ(listed(), QStringList{"Brian"});
}

TEST_F(LogbookListTest, CountLimitsOfAnUnfilteredList) {
    onLogbookTab();
    // Entries enough for every limit; the counts are set by removing some.
    // A thousand entries in one statement: raw, as one row at a time would take long.
    execute("INSERT INTO LogBook (LastName, FirstName, EntryType, ReferDate) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1010) "
            "SELECT 'Many', 'M' || i, 'Dining', '2026/01/01' FROM n");
    // The first part of both messages, with the count in place of %1. The lines are divided by
    // carriage returns, and the blank before the final part belongs to the text.
    const QString header = "There are %1 entries in the Logbook\r meeting the selection requirements.\r ";
    struct Case {
        int total;
        // Pushed as the reply only when a question is expected; a refusal just informs and needs
        // none.
        std::optional<int> answer; // the question's answer; nothing: no question
        bool refused;
        // The number of rows listed afterwards; -1 means that the grid keeps the rows it had. The
        // limits shown are: more than 1000 entries are refused, 501 to 1000 are listed after a
        // Yes, and up to 500 are listed at once.
        int listed;
    } cases[] = {
        {1007, std::nullopt, true, -1}, // the refusal shows the whole count
        {1001, std::nullopt, true, -1}, {1000, vb::vbYes, false, 1000}, {501, vb::vbNo, false, -1},
        {501, vb::vbYes, false, 501},   {500, std::nullopt, false, 500},
    };
    page().optStatus[2]->click();
    // The cases run from the highest total to the lowest because rows are only ever removed. The
    // table starts with 5 + 1010 = 1015 entries, so the first case deletes 8 to reach 1007 and the
    // next one 6 more to reach 1001. A new case has to fit into this falling order.
    for (const Case& c : cases) {
        const int now = scalar("SELECT COUNT(*) FROM LogBook").toInt();
        execute("DELETE FROM LogBook WHERE LogID IN (SELECT LogID FROM LogBook WHERE LastName = 'Many' ORDER BY LogID LIMIT ?)",
                {now - c.total});
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), c.total);
        ui->messages.clear();
        // listedRows() counts the whole list, while rows() covers just what the grid has read so
        // far. With up to 1000 entries the two can differ.
        const int before = grid().listedRows();
        if (c.answer) ui->answers.push_back(*c.answer);
        tabPage<LogbookPage>(MainList::Logbook)->SearchList();
        const bool asked = c.answer.has_value();
        // One message either way: the refusal or the question. When the list is short enough there
        // is none.
        ASSERT_EQ(ui->messages.size(), asked || c.refused ? 1u : 0u) << c.total;
        if (c.refused || asked) {
            EXPECT_EQ(ui->messages[0].text,
                      header.arg(c.total) + (c.refused ? "Please refine your selection criteria" : "Shall we list them all?"));
        }
        EXPECT_EQ(grid().listedRows(), c.listed < 0 ? before : c.listed) << c.total; // No keeps the rows
    }
    // Any filter lists at once.
    page().optStatus[0]->click();
    ui->messages.clear();
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    EXPECT_TRUE(ui->messages.empty());
    // 500 entries are left, 495 of them from the bulk insert, so a filtered list of more than 400
    // shows that these were listed too.
    EXPECT_GT(grid().listedRows(), 400);
}

// ---- The grids ---------------------------------------------------------------------------------------

TEST_F(LogbookListTest, HeaderClicksSortTheLogbookColumns) {
    onLogbookTab();
    searchAll();
    ASSERT_EQ(listed(), (QStringList{"Fay", "Brian", "Eve", "Anna", "Dan"}));
    // Row 0 is the header; a click there sorts by the column clicked.
    click(grid(), 0, 0); // last name, letter case ignored
    QStringList names;
    // Column 0 is read here instead of the first names, because it shows the last names with their
    // marks: the profile type in brackets for Anna and "(CXL)" for the cancelled entry. With upper
    // and lower case told apart, the order of Smith and smithers would rest on more than their
    // letters.
    for (int r = 1; r < grid().rows(); ++r) names << grid().textMatrix(r, 0);
    EXPECT_EQ(names, (QStringList{"Adams (V)", "Black and White  (CXL)", "O'Brien", "Smith", "smithers"}));
    EXPECT_EQ(grid().row(), grid().rows() - 1); // the colours are repainted row by row
    click(grid(), 0, 2); // room
    EXPECT_EQ(listed(), (QStringList{"Anna", "Brian", "Fay", "Dan", "Eve"}));
    const QStringList before = listed();
    click(grid(), 0, 8); // Description sorts only while Element is ticked
    EXPECT_EQ(listed(), before);
    page().chkElement->setChecked(true);
    click(grid(), 0, 8);
    EXPECT_EQ(listed(), (QStringList{"Anna", "Brian", "Fay", "Dan", "Eve"})); // "Note 1" .. "Note 5"
    // A click after a right click only clears the mark: no sort.
    window->lists.SkipNextGridClick = true;
    click(grid(), 0, 1);
    // The mark lasts for a single click: this one uses it up without sorting, and the next click
    // on the same header sorts by first name.
    EXPECT_FALSE(window->lists.SkipNextGridClick);
    EXPECT_EQ(listed(), (QStringList{"Anna", "Brian", "Fay", "Dan", "Eve"}));
    click(grid(), 0, 1);
    EXPECT_EQ(listed(), (QStringList{"Anna", "Brian", "Dan", "Eve", "Fay"}));
}

// A long list is read a page at a time as the user scrolls: the counter counts the whole
// list at once, and scrolled to its end the grid holds every row once, cell for cell as the
// whole list reads it and in its order, NULLs, odd status values, ties in letter case and
// names beyond ASCII included.
TEST_F(LogbookListTest, ALongListIsReadAsTheUserScrolls) {
    onLogbookTab();
    // Remainders of i mix the special values: each 7th last name, 13th date and 11th time is NULL,
    // and Complete takes NULL, 1, 2, -1 or 0. For i = 10 the row is guest10, "Zoë 10", date
    // 2026/12/02 (10 % 3 + 1 = 2), time 00:00, Complete 0 and room R10.
    execute("INSERT INTO LogBook (LastName, FirstName, EntryType, ReferDate, ReferTime, Complete, RoomNumber) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
            "SELECT CASE WHEN i % 7 = 0 THEN NULL WHEN i % 2 = 0 THEN 'guest' || (i % 40) ELSE 'Guest' || (i % 40) END, "
            "CASE WHEN i % 5 = 0 THEN 'Zoë ' || i ELSE 'P' || i END, 'Tours', CASE WHEN i % 13 = 0 THEN NULL ELSE '2026/12/0' || (i % 3 + 1) END, "
            "CASE WHEN i % 11 = 0 THEN NULL ELSE '0' || (i % 10) || ':00' END, "
            "CASE i % 6 WHEN 0 THEN NULL WHEN 1 THEN 1 WHEN 2 THEN 2 WHEN 3 THEN -1 ELSE 0 END, 'R' || (i % 17) FROM n");
    // The item view inside the grid. Its scroll bar is moved below to make the grid fetch more,
    // just as a user's scrolling would.
    auto* view = grid().findChild<QAbstractItemView*>();
    // The rows the grid holds at this moment, without the header, each joined into one text. The
    // expected rows are joined the same way, so one comparison covers the cells and their order.
    auto heldRows = [&] {
        QStringList rows;
        for (int r = 1; r < grid().rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < LogbookListRow::Columns; ++c) cells << grid().textMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    };
    struct Case {
        int sortCode;
        // An empty category means no filter. The later cases then hold the seeded entries of
        // category Dining as well.
        QString category;
    } cases[] = {{2, "Tours"}, {2, ""}, {8, ""}, {10, ""}, {12, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("sort %1 %2").arg(c.sortCode).arg(c.category).toStdString());
        LogbookCriteria criteria;
        criteria.category = c.category;
        criteria.status = LogbookCriteria::Status::All;
        LogbookSearch whole;
        whole.criteria = criteria;
        whole.sortOrder = c.sortCode;
        // Reads the whole list in one go. This is the reference the grid's paged reading is
        // compared with, so both take the same criteria and the same sort order.
        const auto all = GetTheLogEntries(whole, App().User);
        ASSERT_TRUE(all);
        QStringList expected;
        for (const LogbookListRow& row : all->rows)
            expected << QStringList(row.cells.begin(), row.cells.end()).join('|');
        // Guards against a list too short to need paging: category Tours has 10000 + 2 entries and
        // no category gives 10005.
        ASSERT_GE(expected.size(), 10000);

        // Called directly, since SearchList() would refuse an unfiltered list of more than 1000
        // entries.
        tabPage<LogbookPage>(MainList::Logbook)->RunLogbookSearch(c.sortCode, 2, criteria);
        const QStringList first = heldRows();
        EXPECT_LT(first.size(), 1000); // a page, not the list
        // The first page has to be the beginning of the whole list, row for row. This fails if the
        // pages are sorted in another way than the complete list.
        EXPECT_EQ(first, expected.mid(0, first.size()));
        EXPECT_EQ(grid().listedRows(), expected.size());
        // The remembered text counts the whole list and not the page, with English thousands
        // separators: 10005 becomes "10,005 Entries were selected".
        EXPECT_EQ(App().User.SearchStatusTexts[2], QString("%1 Entries were selected").arg(QLocale(QLocale::English).toString(expected.size())));
        // Each turn scrolls to the present end, which makes the grid read a further page and moves
        // the end. The limit of 100 turns only keeps a grid that never finishes from hanging the
        // test; the check after the loop then fails.
        for (int turns = 0; grid().hasMoreRows() && turns < 100; ++turns) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            QApplication::processEvents();
        }
        EXPECT_FALSE(grid().hasMoreRows());
        EXPECT_EQ(heldRows(), expected);
    }

    // The next entry of a record window, the counter after a removal and a header sort reach
    // past the rows read so far.
    LogbookCriteria tours;
    tours.category = "Tours";
    tabPage<LogbookPage>(MainList::Logbook)->RunLogbookSearch(2, 2, tours);
    // The header row doesn't count, so this is also the index of the last row read so far.
    const int held = grid().rows() - 1;
    ASSERT_TRUE(grid().hasMoreRows());
    grid().setRow(held);
    // 10 is the column with the LogID, the same one the check below reads.
    const MainListCursor cursor{MainGrid::Logbook, 10, 7, MainIdLabel::Logbook};
    EXPECT_TRUE(cursor.hasNext());
    // The current row is the last one held, so the step has to read the next page before it can
    // move. Afterwards row held + 1 exists and is the current one.
    const qint32 next = cursor.step(+1);
    EXPECT_EQ(QString::number(next), grid().textMatrix(held + 1, 10));
    EXPECT_EQ(grid().row(), held + 1);
    // Counted before the removal, hence the 1 taken off: 10002 - 1 = 10001, shown as "10,001".
    const int left = scalar("SELECT COUNT(*) FROM LogBook WHERE EntryType = 'Tours'").toInt() - 1;
    RemoveEntryListRow(MainList::Logbook, next);
    EXPECT_EQ(App().User.SearchStatusTexts[2], QString(" %1 Entries were selected.").arg(QLocale(QLocale::English).toString(left)));
    click(grid(), 0, 2); // room
    // Sorting by a header needs the complete list, so the rest has been read by now. The removed
    // entry must not come back with it.
    EXPECT_EQ(grid().rows() - 1, left);
    EXPECT_FALSE(grid().hasMoreRows());
    // Starts at 2 because row 1 has no entry above it to be compared with.
    for (int r = 2; r < grid().rows(); ++r)
        ASSERT_LE(grid().textMatrix(r - 1, 2).compare(grid().textMatrix(r, 2), Qt::CaseInsensitive), 0) << r;

    // The entry window opened from the list steps through the whole list.
    tabPage<LogbookPage>(MainList::Logbook)->RunLogbookSearch(2, 2, tours);
    ASSERT_TRUE(grid().hasMoreRows());
    // The length of the whole list, although the grid holds just its first page at this point. The
    // request has to carry the IDs of the rows not read yet as well.
    const int listed = grid().listedRows();
    doubleClick(grid(), 1, 3);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().stepIds.size(), listed);
}

TEST_F(LogbookListTest, CellClicksShowTheWholeText) {
    onLogbookTab();
    // The note is stored in two parts: its first 255 characters in LogBook and the rest, 304
    // characters, in LogText as sequence 1. The overlay has to join them to 559.
    const QString rest = QString(300, 'z') + " end";
    execute("UPDATE LogBook SET NoteField = ? WHERE LogID = ?", {QString(255, 'y'), ids[0]});
    {
        const test::WidthChecksOff olderRows; // a text row longer than the pieces stored today
        conn->insert("LogText", "LogTextID", {{"LogID", ids[0]}, {"Sequence", 1}, {"NoteField", rest}});
    }
    searchAll();
    // The pointer position is in twips: 300 * 15 = 4500, which the overlay turns back into 300
    // pixels.
    window->lists.pointerPosition = [] { return QPoint(300 * 15, 300 * 15); };
    // indexOf counts from 0 and the entries start at grid row 1, hence the 1 added.
    const int anna = int(listed().indexOf("Anna")) + 1;
    click(grid(), anna, 8); // the note: always, 6000 by 2400, the whole note
    ASSERT_TRUE(window->txtOverlay->isVisible());
    // 6000 by 2400 twips at 15 to a pixel.
    EXPECT_EQ(window->txtOverlay->size(), QSize(400, 160));
    EXPECT_EQ(window->txtOverlay->toPlainText(), QString(255, 'y') + rest);
    // The overlay carries the LogID of the row it was opened for. The double-click on it further
    // down opens that entry.
    EXPECT_EQ(window->txtOverlay->property("Tag").toString(), QString::number(ids[0]));
    EXPECT_EQ(grid().row(), anna);
    EXPECT_EQ(grid().col(), 8);
    // Moving over a grid hides it; a short cell shows none.
    mouse(grid(), anna, 1, QEvent::MouseMove, Qt::NoButton);
    EXPECT_FALSE(window->txtOverlay->isVisible());
    click(grid(), anna, 2);
    EXPECT_FALSE(window->txtOverlay->isVisible());
    // A cell wider than its column.
    grid().setColWidth(1, 150);
    // 150 twips are 10 pixels, too narrow for "Anna". The overlay now appears for a cell that
    // fitted its column before.
    click(grid(), anna, 1);
    ASSERT_TRUE(window->txtOverlay->isVisible());
    EXPECT_EQ(window->txtOverlay->toPlainText(), "Anna");
    EXPECT_EQ(window->txtOverlay->height(), 19); // 285 twips
    EXPECT_EQ(window->txtOverlay->pos(), QPoint(300, 300));

    // Double-clicking it opens the entry.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent to the viewport, since a text edit in Qt is a scroll area and receives its mouse events
    // there.
    QApplication::sendEvent(window->txtOverlay->viewport(), &twice);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].logId, ids[0]);
    EXPECT_EQ(requests[0].profileType, "(V)");
    EXPECT_EQ(window->lblLogBookID->text(), QString::number(ids[0]));
}

TEST_F(LogbookListTest, DoubleClickOpensTheEntryWithTheList) {
    onLogbookTab();
    searchAll();
    const int anna = int(listed().indexOf("Anna")) + 1, fay = int(listed().indexOf("Fay")) + 1;
    // A contact left over from an earlier action. Opening an entry from the list has to reset it
    // to 0, or the entry would be opened together with a contact it has nothing to do with.
    App().Handover.CurrentContactID = 42;
    doubleClick(grid(), anna, 3);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].logId, ids[0]);
    EXPECT_FALSE(requests[0].archive);
    EXPECT_EQ(requests[0].profileType, "(V)");
    // The IDs in the order shown, Fay, Brian, Eve, Anna, Dan, and not in the order of their
    // numbers. The entry window steps through them, so it follows the list as sorted.
    EXPECT_EQ(requests[0].stepIds, (QList<qint32>{ids[2], ids[1], ids[4], ids[0], ids[3]}));
    // Counted from 0: Anna is in grid row 4 and therefore at index 3.
    EXPECT_EQ(requests[0].stepIndex, anna - 1);
    EXPECT_EQ(App().Handover.CurrentContactID, 0);
    EXPECT_TRUE(grid().highLight());
    EXPECT_EQ(grid().colSel(), grid().cols() - 1);
    doubleClick(grid(), fay, 0); // "(CXL)" marks a cancelled entry, not a profile
    EXPECT_EQ(requests.back().profileType, "");
    // An empty list opens nothing.
    window->ClearCurrentList();
    // Only the header is left. The count stays at the two requests of the double-clicks before.
    window->lists.grdSearch_DblClick(2);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(LogbookListTest, AddButtonOpensANewEntryForThoseAllowed) {
    struct Case {
        Kind kind;
        // The first character of the staff member's Logbook right; "1" allows adding.
        // Administrators and restricted users get through here with "0".
        QString logbookRight;
        QString refusal; // empty: the entry window opens
    } cases[] = {
        {Kind::Admin, "0", ""},
        {Kind::Restricted, "0", ""},
        {Kind::User, "1", ""},
        {Kind::User, "0", "You are not authorized to Add Logbook Entries."},
        {Kind::ReadOnly, "0", "You are not authorized to Add Logbook Entries."},
    };
    // Makes the code, name and initials of each staff member different, as all of them are added
    // to the same database.
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        // Each logon starts on the Contacts tab: the user opens the Logbook tab by right.
        onLogbookTab(addStaff(QString("U%1").arg(n), QString("User %1").arg(n), QString("U%1").arg(n), c.kind,
                              {{"Logbook", c.logbookRight}, {"Tabs", "1111111"}}));
        searchAll();
        // Sets just the caption, to show that an accepted click puts the button back on "Current":
        // a new entry belongs to the current logbook.
        page().cmdWhich->setText("Archive");
        requests.clear();
        ui->messages.clear();
        tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry_Click();
        if (c.refusal.isEmpty()) {
            ASSERT_EQ(requests.size(), 1u) << n;
            EXPECT_EQ(requests[0].logId, 0);
            EXPECT_FALSE(requests[0].archive);
            EXPECT_EQ(page().cmdWhich->text(), "Current");
            // An accepted click also empties the list and resets the remembered ID to 0. After a
            // refusal the rows stay, as the other branch checks.
            EXPECT_EQ(grid().rows(), 1);
            EXPECT_EQ(window->lblLogBookID->text(), "0");
        } else {
            EXPECT_TRUE(requests.empty()) << n;
            ASSERT_EQ(ui->messages.size(), 1u) << n;
            EXPECT_EQ(ui->messages[0].text, c.refusal);
            EXPECT_GT(grid().rows(), 1);
        }
        // A refusal leaves the caption on "Archive", which would otherwise carry over into the
        // next case.
        page().cmdWhich->setText("Current");
    }
    // The guest viewer, with the right held.
    logOn(0);
    ui->messages.clear();
    App().User.IsRestricted = true; // passes the right; the guest message still stops it
    tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "As a Guest Viewer you are not\rauthorized to add\rinformation to the logbook.");
}

TEST_F(LogbookListTest, RightClickOffersTheConfirmationOfTheRow) {
    onLogbookTab();
    searchAll();
    std::vector<QString> shown;
    // Takes the place of showing the menu and records its name and the item's, so no open menu
    // waits for input.
    window->lists.popupMenu = [&](QMenu* menu, QAction* item) { shown.push_back(menu->objectName() + "/" + item->objectName()); };
    Launcher::remove("frmPrintLH"); // the letterhead confirmations are not offered: no menu
    click(grid(), 2, 3, Qt::RightButton);
    EXPECT_TRUE(shown.empty());
    // The right click selects the whole row first, whether or not a menu follows. The menu's
    // action works on the current row, so the selection must not lag behind the click.
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().colSel(), grid().cols() - 1);
    standIn("frmPrintLH");
    click(grid(), 3, 3, Qt::RightButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "mnuContext/mnuContextPrintConfirmation");
    // Set together with the menu, so that the next click on a grid is taken as the end of the menu
    // and doesn't sort.
    EXPECT_TRUE(window->lists.SkipNextGridClick);
    // The guest viewer gets no menu.
    logOn(0);
    window->grdSearch[2]->setRows(1);
    window->tabControlMain->selectItem(2);
    searchAll();
    shown.clear();
    click(grid(), 2, 3, Qt::RightButton);
    EXPECT_TRUE(shown.empty());
}

TEST_F(LogbookListTest, TheConfirmationsHandTheListsEntriesAndTheListShowsTheStoredMarks) {
    onLogbookTab();
    App().Options.ConfirmationStyleSetting = 1; // the report style: the report printer
    // Dan's entry gets marks that none of the seeded entries has, to follow them from the database
    // through the list into the print rows.
    execute("UPDATE LogBook SET OnHold = ?, Pending = ?, Notified = ? WHERE LogID = ?", {true, true, "Called", ids[3]});
    searchAll();
    standIn("frmPrintObj");
    // An empty handler is enough: the test looks at what is handed over and prints nothing.
    RegisterReport(rpt::obj::PrintGuestArrivals, [](PrintWindowBase&, const GuestArrivalsPrint&) {});
    // Checks the newest opening and returns a copy of its print value, so an earlier result stays
    // usable after later openings.
    auto handed = [&] {
        EXPECT_EQ(openings.back().window, "frmPrintObj");
        EXPECT_EQ(openings.back().print.ReportName, "PrintGuestArrivals");
        EXPECT_EQ(openings.back().print.ReportCaption, "Guest Arrivals");
        return openings.back().print.Value.value<GuestArrivalsPrint>();
    };
    // Finds an entry by the LogID in column 10, as its place depends on the sort order. It returns
    // 0, the header row, when the entry is not listed.
    auto rowOf = [&](qint32 id) {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().textMatrix(r, 10) == QString::number(id)) return r;
        return 0;
    };

    // Queued before the double-click, since the print window opens and is answered within that
    // call.
    ui->modalHandlers.push_back(accept);
    page().imgPrintConfirmations_DblClick();
    ASSERT_EQ(openings.size(), 1u);
    const GuestArrivalsPrint all = handed();
    EXPECT_FALSE(openings.back().print.PrintDirectFlag);
    EXPECT_FALSE(all.archive);
    EXPECT_FALSE(all.currentRowOnly);
    ASSERT_EQ(int(all.rows.size()), grid().rows() - 1);
    // Print row i belongs to grid row i + 1; the difference is the header.
    for (size_t i = 0; i < all.rows.size(); ++i) EXPECT_EQ(QString::number(all.rows[i].logId), grid().textMatrix(int(i) + 1, 10));
    const GuestArrivalRow& dan = all.rows[size_t(rowOf(ids[3]) - 1)];
    EXPECT_EQ(dan.firstName, "Dan");
    EXPECT_EQ(dan.roomNumber, "404");
    EXPECT_EQ(dan.category, "Tours");
    EXPECT_EQ(dan.referDate, "2026/12/14");
    EXPECT_EQ(dan.note, "Note 4");
    EXPECT_TRUE(dan.onHold && dan.pending && !dan.complete && !dan.cancelled);
    EXPECT_EQ(dan.notified, "Called");
    EXPECT_EQ(dan.guestId, "G4");
    EXPECT_TRUE(all.rows[size_t(rowOf(ids[2]) - 1)].cancelled);
    // The guests' names as their entries store them, not as the list marks them ("Adams (V)").
    int marked = 0;
    for (size_t i = 0; i < all.rows.size(); ++i)
        if (grid().textMatrix(int(i) + 1, 0) == "Adams (V)") {
            // Counts the matches, because the comparison sits behind a condition: without the
            // count the test would also pass if no row were marked "(V)".
            ++marked;
            EXPECT_EQ(all.rows[i].lastName, "Adams");
        }
    EXPECT_EQ(marked, 1);
    // A mark the run stored shows in the list's notification column.
    ASSERT_TRUE(all.marked);
    // The print run calls this back for each entry it has marked. The list changes the cell in
    // place, without a new search.
    all.marked(ids[1], "Printed");
    EXPECT_EQ(grid().textMatrix(rowOf(ids[1]), 4), "Printed");

    // Without preview: only the current row.
    grid().setRow(rowOf(ids[4]));
    page().mnuContextPrintConfirmation_Click();
    ASSERT_EQ(openings.size(), 2u);
    const GuestArrivalsPrint one = handed();
    EXPECT_TRUE(openings.back().print.PrintDirectFlag);
    // Eve's row was made the current one, so exactly her entry is handed over, and it goes to the
    // printer without a preview.
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_TRUE(one.currentRowOnly);
    EXPECT_EQ(one.rows[0].logId, ids[4]);
    EXPECT_TRUE(one.rows[0].complete);

    // A list showing guest IDs keeps them.
    setOption(opt::UseGuestID, true);
    // The list has to be read again for the option to show: column 4 then holds the guest IDs
    // instead of the notification.
    searchAll();
    ui->modalHandlers.push_back(accept);
    page().imgPrintConfirmations_DblClick();
    const GuestArrivalsPrint byGuestId = handed();
    // With guest IDs shown the callback may be missing altogether. If there is one, it must leave
    // the cell alone, so both ways end with "G2".
    if (byGuestId.marked) byGuestId.marked(ids[1], "Printed");
    EXPECT_EQ(grid().textMatrix(rowOf(ids[1]), 4), "G2");
}

// ---- The tab's controls ------------------------------------------------------------------------------

TEST_F(LogbookListTest, SortChangeRepeatsTheListShown) {
    onLogbookTab();
    LogbookPage& p = page();
    p.cboLogSort->setCurrentIndex(0); // only the header: the order waits for the next search
    // The sort code follows the box at once even though no list is shown yet. The next search
    // picks it up.
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSortCode, 0);
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSortText, "Last Name, First Name");
    EXPECT_EQ(grid().rows(), 1);
    searchAll();
    // By last name: Adams, Black and White, O'Brien, Smith, smithers.
    EXPECT_EQ(listed(), (QStringList{"Anna", "Fay", "Brian", "Dan", "Eve"}));
    p.cboLogSort->setCurrentIndex(1); // room: the search again
    EXPECT_EQ(listed(), (QStringList{"Anna", "Brian", "Fay", "Dan", "Eve"}));
    // Takes the cancellation off Fay's entry. The list of due entries then has two rows, the least
    // that can show a change of order.
    execute("UPDATE LogBook SET Cancelled = ? WHERE LogID = ?", {false, ids[2]});
    p.cmdGetToday->click();
    // Open, not cancelled and due by December 13: Anna (room 101) and Fay (room 303). Brian and
    // Eve are closed, and Dan's date is the 14th.
    EXPECT_EQ(listed(), (QStringList{"Anna", "Fay"})); // by room
    p.cboLogSort->setCurrentIndex(4);                  // the due list again, by reference date
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, "DueAndOver");
    // Fay's reference date is December 10 and Anna's the 13th. LogListKind tells the sort change
    // which list to repeat; with an ordinary search in its place, Brian, Dan and Eve would return.
    EXPECT_EQ(listed(), (QStringList{"Fay", "Anna"}));
}

TEST_F(LogbookListTest, ReadyMadeLists) {
    onLogbookTab();
    LogbookPage& p = page();
    // Filters that the ready-made lists set aside.
    p.cboCategory->setCurrentIndex(p.cboCategory->findText("Tours"));
    p.chkNoCancels->setChecked(true);
    // The switch goes to the archive, which holds no seeded entry. The list below can therefore
    // fill only if lblToday sets it back.
    p.cmdWhich_Click();
    ASSERT_EQ(p.cmdWhich->text(), "Archive");

    p.lblToday_Click(); // today's open entries by reference date
    // Anna and Eve have today's date, but Eve's entry is closed. With StartWithTodayAll set
    // further down, the status no longer counts and Eve is listed as well, first because of her
    // earlier time.
    EXPECT_EQ(listed(), QStringList{"Anna"});
    EXPECT_TRUE(p.optAccess[6]->isChecked());
    EXPECT_TRUE(p.optStatus[0]->isChecked());
    EXPECT_EQ(p.cboCategory->currentIndex(), -1);
    EXPECT_EQ(p.cmdWhich->text(), "Current");
    EXPECT_FALSE(App().Handover.LogbookArchive);
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, "Search");
    setOption(opt::StartWithTodayAll, true);
    p.lblToday_Click();
    EXPECT_EQ(listed(), (QStringList{"Eve", "Anna"}));

    // Two markers, this text and the ID 77 below, which show that the list of updated entries
    // leaves the description and the selected entry as they were.
    tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription = "kept";
    window->lblLogBookID->setText("77");
    p.optStatus[0]->click();
    p.cboLogSort->setCurrentIndex(0);
    p.lblUpToday_Click(); // updated today, in reference-date order, whatever the filters
    // Brian and Anna were updated on December 13. Brian is closed, so the Open status just clicked
    // was not applied, and his reference date of the 12th puts him first in spite of the sort by
    // last name.
    EXPECT_EQ(listed(), (QStringList{"Brian", "Anna"}));
    EXPECT_TRUE(p.optStatus[2]->isChecked());
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription, "kept");
    EXPECT_EQ(window->lblLogBookID->text(), "77");
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, "Search");

    p.cmdGetToday_Click(); // open, uncancelled, due today or earlier
    EXPECT_EQ(listed(), QStringList{"Anna"});
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, "DueAndOver");
    // The due list applies its own conditions and leaves the options on "all", so the next
    // ordinary search isn't narrowed by them.
    EXPECT_TRUE(p.optStatus[2]->isChecked());
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogStatusIndex, 2);
    EXPECT_TRUE(p.optAccess[7]->isChecked());
    // Unlike the list of updated entries, this one resets the selected ID.
    EXPECT_EQ(window->lblLogBookID->text(), "0");
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription,
              "Where Status is Open and Reference Date is less than or equal to " + shortDate(2026, 12, 13));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookListTest, DueAndOverdueRefusals) {
    struct Case {
        std::optional<Kind> kind; // nothing: the guest viewer
        // Two characters here: the second one decides about this list, as "01" passes and "00" is
        // refused. For the guest viewer no staff row is made and the value goes unused.
        QString right;
        QString refusal;
    } cases[] = {
        {std::nullopt, "1", "As a Guest Viewer you are not\rauthorized to use this\rfeature."},
        {Kind::User, "00", "You are not authorized to Show the Due and Overdue Entries."},
        {Kind::User, "01", ""},
        {Kind::Restricted, "00", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        onLogbookTab(c.kind ? addStaff(QString("D%1").arg(n), QString("D %1").arg(n), QString("D%1").arg(n), *c.kind,
                                       {{"Logbook", c.right}})
                            : 0);
        ui->messages.clear();
        // Sets the kind back to the ordinary search, so that "DueAndOver" below can only come from
        // this click and a refusal is seen to leave the kind alone.
        tabPage<LogbookPage>(MainList::Logbook)->LogListKind = "Search";
        page().cmdGetToday_Click();
        EXPECT_EQ(ui->messages.empty() ? QString() : ui->messages[0].text, c.refusal) << n;
        EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, c.refusal.isEmpty() ? "DueAndOver" : "Search") << n;
    }
}

TEST_F(LogbookListTest, ArchiveSwitchAndProfileTypeFilter) {
    onLogbookTab();
    LogbookPage& p = page();
    searchAll();
    p.cmdWhich->click();
    EXPECT_EQ(grid().rows(), 1); // the list empties; no search runs
    EXPECT_EQ(p.cmdWhich->text(), "Archive");
    EXPECT_TRUE(p.cmdWhich->font().bold());
    EXPECT_EQ(p.cmdWhich->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(App().Handover.LogbookArchive);
    LogbookSeed seed(conn);
    // These rows go into the archive with IDs of their own choosing. Both are in category Dining
    // and differ in the profile: Archer has the VIP profile and Bowman none, so the profile filter
    // has to keep one and drop the other.
    seed.archived(901, {{"LastName", "Archer"}, {"FirstName", "Ann"}, {"EntryType", "Dining"}, {"ReferDate", "2020/01/01"},
                        {"ProfileID", vipProfile}, {"NoteField", "x"}});
    seed.archived(902, {{"LastName", "Bowman"}, {"FirstName", "Bob"}, {"EntryType", "Dining"}, {"ReferDate", "2020/01/02"},
                        {"ProfileID", 0}, {"NoteField", "y"}});
    // The archive filtered by profile type reaches the type through the entry's profile.
    p.cmdCorP->click();
    ASSERT_EQ(p.lblCaption4->text(), "Profile Type (Opt):");
    // The row is found by its text, so the test doesn't depend on where VIP stands in the list.
    p.cboSearchProfileTypes->setCurrentIndex(p.cboSearchProfileTypes->findText("VIP"));
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(" | ").toStdString();
    EXPECT_EQ(listed(), QStringList{"Ann"});
    // An entry with a profile is marked "(P)" here, while the current logbook shows the profile's
    // own letter, as in "Adams (V)".
    EXPECT_EQ(grid().textMatrix(1, 0), "Archer (P)");
    // Opening a row of the archive says so.
    doubleClick(grid(), 1, 1);
    ASSERT_EQ(requests.size(), 1u);
    // The request has to name the archive along with the ID, as the number alone doesn't tell
    // which of the two logbooks is meant.
    EXPECT_TRUE(requests[0].archive);
    EXPECT_EQ(requests[0].logId, 901);
    p.cmdWhich->click();
    EXPECT_EQ(p.cmdWhich->text(), "Current");
    EXPECT_FALSE(p.cmdWhich->font().bold());
    EXPECT_FALSE(App().Handover.LogbookArchive);
}

TEST_F(LogbookListTest, ACloneOfAnArchivedEntryPutsTheSwitchOnCurrentAndTheNextSearchListsIt) {
    InstallLogbook(); // the real entry window
    onLogbookTab();
    LogbookPage& p = page();
    p.cmdWhich->click();
    ASSERT_EQ(p.cmdWhich->text(), "Archive");
    LogbookSeed(conn).archived(901, {{"LastName", "Archer"}, {"FirstName", "Ann"}, {"EntryType", "Dining"},
                                           {"ReferDate", "2020/01/01"}, {"NoteField", "Old note (AA 2020/01/01 09:00)"},
                                           {"EnteredBy", "Ada Admin"}});
    searchAll();
    ASSERT_EQ(listed(), QStringList{"Ann"});
    // Filled while the entry window is still open, to show that the switch changes with the clone
    // itself and not when the window closes.
    QString switchDuringClone;
    qint32 clone = 0;
    // Runs in place of the user while the entry window is shown. It leaves early if another dialog
    // comes up, because the steps below need the real window.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* entry = qobject_cast<frmLogbook*>(d);
        EXPECT_NE(entry, nullptr);
        if (!entry) return 0;
        EXPECT_EQ(entry->state().WhichLog, "Archive");
        entry->clones().cmdCloneEntry_Click();
        switchDuringClone = p.cmdWhich->text();
        entry->txtSelect[0]->setText(ShortDateText(Clock::today()));
        EXPECT_TRUE(entry->store().SaveLogEntry());
        // After the save this is the ID of the new entry, no longer the archived entry's 901.
        clone = entry->logId();
        entry->cmdExit_Click();
        return 0;
    });
    doubleClick(grid(), 1, 1);
    // The handler was used up, so the entry window did open and the steps above did run.
    EXPECT_TRUE(ui->modalHandlers.empty());
    EXPECT_EQ(switchDuringClone, "Current");
    EXPECT_EQ(p.cmdWhich->text(), "Current");
    EXPECT_FALSE(App().Handover.LogbookArchive);
    ASSERT_GT(clone, 0);
    // The clone is a row of LogBook, the current entries, although its original came from the
    // archive.
    EXPECT_EQ(scalar("SELECT LastName FROM LogBook WHERE LogID = ?", {clone}).toString(), "Archer");
    searchAll();
    EXPECT_TRUE(listed().contains("Ann")) << listed().join(", ").toStdString();
    // The five seeded entries and the clone. The archived original stays out of the current list.
    EXPECT_EQ(listed().size(), int(std::size(kSeededEntries)) + 1);
}

TEST_F(LogbookListTest, TheStatusLineCountsTheRowsTheListShowsAfterASaveOrADelete) {
    InstallLogbook(); // the real entry window
    onLogbookTab();
    page().optAccess[2]->click(); // "Last Name": an empty list
    ASSERT_EQ(grid().rows(), 1);
    EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.");
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* entry = qobject_cast<frmLogbook*>(d);
        EXPECT_NE(entry, nullptr);
        if (!entry) return 0;
        entry->txtLastName->setText("Lind");
        entry->txtFirstName->setText("Ada");
        entry->cboTypes->setCurrentIndex(entry->cboTypes->findText("Dining"));
        // Qt emits activated only for a user's choice and not for setCurrentIndex, so the handler
        // of the type box is called here.
        entry->panel().cboTypes_Click();
        entry->txtDescription->setNote("Table for two");
        EXPECT_TRUE(entry->store().SaveLogEntry());
        entry->cmdExit_Click();
        return 0;
    });
    tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry_Click();
    // No search runs after the save: the new entry is added to the empty list as a row of its own,
    // and the status line has to follow from 0 to 1.
    ASSERT_EQ(listed(), QStringList{"Ada"}) << "the new entry's row";
    EXPECT_EQ(window->statusPanes[0]->text(), " 1 Entries were selected.");
    // The list's remembered text counts it too: it comes back with the tab.
    window->tabControlMain->selectItem(0);
    // Leaving the tab and coming back shows the remembered text again, so a text changed only on
    // screen would be lost here.
    window->tabControlMain->selectItem(2);
    EXPECT_EQ(window->statusPanes[0]->text(), " 1 Entries were selected.");

    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* entry = qobject_cast<frmLogbook*>(d);
        if (!entry) return 0;
        // The answer to the delete question, queued first because the question is asked inside
        // cmdDelete_Click().
        ui->answers.push_back(vb::vbYes);
        entry->store().cmdDelete_Click();
        return 0;
    });
    // The double-click handler works on the current row, so the new entry is selected before the
    // handler is called directly.
    grid().setRow(1);
    window->lists.grdSearch_DblClick(2);
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.");
    window->tabControlMain->selectItem(0);
    window->tabControlMain->selectItem(2);
    EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.");
}

TEST_F(LogbookListTest, FilterModesAndSmallControls) {
    MainWindowSources::setElementLabels([] { return QStringList{"Party Size", "Time"}; });
    window->ApplyOffered();
    onLogbookTab();
    LogbookPage& p = page();
    // Puts the filter mode into one text: the caption, the Tag that remembers the profile-type
    // mode, and which of the two boxes is visible. "DE Element:|Profile|category" reads as element
    // mode with the profile types to return to.
    auto mode = [&] {
        return p.lblCaption4->text() + "|" + p.lblCaption4->property("Tag").toString() + "|" +
               (p.cboCategory->isVisibleTo(&p) ? "category" : "") + (p.cboSearchProfileTypes->isVisibleTo(&p) ? "types" : "");
    };
    EXPECT_EQ(mode(), "Category (Opt):||category");
    // Dining and Tours from SetUp.
    EXPECT_EQ(p.cboCategory->count(), 2);
    p.cmdCorP->click();
    EXPECT_EQ(mode(), "Profile Type (Opt):|Profile|types");
    p.chkElement->click(); // element mode; the profile-type mode is remembered
    EXPECT_EQ(mode(), "DE Element:|Profile|category");
    EXPECT_EQ(p.cboCategory->itemText(0), "Party Size");
    p.chkElement->click(); // unticked: back to the profile types
    EXPECT_EQ(mode(), "Profile Type (Opt):|Profile|types");
    p.cmdCorP->click();
    EXPECT_EQ(mode(), "Category (Opt):||category");
    p.chkElement->click();
    EXPECT_EQ(mode(), "DE Element:||category");
    p.cmdCorP->click(); // ">" keeps the element mode and its list
    EXPECT_EQ(mode(), "DE Element:||category");
    EXPECT_EQ(p.cboCategory->itemText(1), "Time");
    p.chkElement->click();
    EXPECT_EQ(mode(), "Category (Opt):||category");
    EXPECT_EQ(p.cboCategory->itemText(0), "Dining");

    // From moves To, also back; Through copies From.
    p.datepickLogTo->setDate(QDate(2026, 12, 31));
    p.datepickLogFrom->setDate(QDate(2026, 12, 20));
    // To was later than From and is pulled back to the same day, so setting a range means setting
    // From first and To after it.
    EXPECT_EQ(p.datepickLogTo->date(), QDate(2026, 12, 20));
    p.datepickLogTo->setDate(QDate(2026, 12, 25));
    p.pbThrough1->click();
    EXPECT_EQ(p.datepickLogTo->date(), QDate(2026, 12, 20));
    // Changes of a filter empty the list.
    for (const std::function<void()>& change : std::vector<std::function<void()>>{
             [&] { p.chkNoCancels->click(); }, [&] { p.optSelectDate[0]->click(); }, [&] { p.optStatus[1]->click(); },
             [&] { p.cmdWhich->click(); p.cmdWhich->click(); }}) {
        searchAll();
        p.optStatus[2]->click();
        tabPage<LogbookPage>(MainList::Logbook)->SearchList();
        // The list has to hold entries before each change, or the single row found afterwards
        // would prove nothing.
        ASSERT_GT(grid().rows(), 1);
        change();
        EXPECT_EQ(grid().rows(), 1);
    }
    // Double-clicking the clear image drops both filters.
    p.cboCategory->setCurrentIndex(0);
    p.cboSearchProfileTypes->setCurrentIndex(1);
    p.imgClear_DblClick();
    // "No choice" differs between the boxes: the category box goes to -1, the profile types go
    // back to their first item.
    EXPECT_EQ(p.cboCategory->currentIndex(), -1);
    EXPECT_EQ(p.cboSearchProfileTypes->currentIndex(), 0);
}

TEST_F(LogbookListTest, TypingInTheSelectAndCategoryBoxesCompletesFromTheirLists) {
    // Two names that begin with the same two letters, so that the third key decides between them.
    addStaff("BEN", "Ben Brown", "BB", Kind::User);
    addStaff("BER", "Bert Stone", "BS", Kind::User);
    onLogbookTab();
    window->activateWindow();
    LogbookPage& p = page();
    // Sends one key press after another straight to the widget. For letters the key code is the
    // capital's character code, which is how Qt numbers its letter keys; a backspace goes without
    // text.
    auto type = [](QWidget* target, const QString& keys) {
        for (const QChar ch : keys) {
            const int key = ch == '\b' ? int(Qt::Key_Backspace) : int(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch == '\b' ? QString() : QString(ch));
            QApplication::sendEvent(target, &press);
        }
    };
    // Rows standing for a list shown, which each key empties.
    auto showRows = [&] { grid().setRows(3); };

    // The concierge box: entering it selects its text (the user's own name), so typing starts
    // a name afresh; each key completes the text from the list and selects the rest.
    p.optAccess[1]->click();
    QApplication::processEvents();
    // The concierge box is editable, so its keys go to the line edit inside it. The category box
    // further down gets them itself.
    QLineEdit* edit = p.cboSelect2->lineEdit();
    ASSERT_EQ(edit->text(), "Ada Admin");
    EXPECT_EQ(edit->selectedText(), "Ada Admin");
    const struct {
        // The steps build on each other, because each key replaces the selected rest. From "Ben
        // Brown" with "en Brown" selected, "e" makes "Be", which completes to "Ben Brown" again;
        // "r" makes "Ber", which only Bert Stone begins with.
        QString keys, text, selected;
    } steps[] = {
        {"b", "Ben Brown", "en Brown"},
        {"e", "Ben Brown", "n Brown"},
        {"r", "Bert Stone", "t Stone"}, // the first item that begins so
        {"x", "Bert Stone", "t Stone"}, // no item begins "Berx": nothing changes, the key is not typed
        {"\b", "Ber", ""},              // Backspace is not completed: it deletes the selection
        {"t", "Bert Stone", " Stone"},
    };
    for (const auto& step : steps) {
        showRows();
        type(edit, step.keys);
        EXPECT_EQ(edit->text(), step.text) << step.keys.toStdString();
        EXPECT_EQ(edit->selectedText(), step.selected) << step.keys.toStdString();
        EXPECT_EQ(grid().rows(), 1) << step.keys.toStdString();
    }
    // The completed name is what the search takes.
    type(edit, "t");
    // The extra "t" makes "Bertt", which begins no name, so the box still holds "Bert Stone" when
    // the search reads it.
    tabPage<LogbookPage>(MainList::Logbook)->SearchList();
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LastLogbookCriteria.concierge, "Bert Stone");

    // The category box (no text of its own) chooses the first category that begins with the
    // typed text.
    showRows();
    p.cboCategory->setCurrentIndex(-1);
    type(p.cboCategory, "t");
    EXPECT_EQ(p.cboCategory->currentText(), "Tours");
    EXPECT_EQ(grid().rows(), 1);
    type(p.cboCategory, "D");
    EXPECT_EQ(p.cboCategory->currentText(), "Tours") << "typed right after: no category begins \"tD\"";
    // Moves the test clock and doesn't wait, so the pause costs no time.
    Clock::advance(5); // a pause: the next letter begins a new search, whatever the box shows
    type(p.cboCategory, "D");
    EXPECT_EQ(p.cboCategory->currentText(), "Dining");
}

TEST_F(LogbookListTest, LogonStartsOnTodaysEntries) {
    // Set before the logon, which decides what the window starts with. SetUp has already logged on
    // without the option, so the user is dropped and logged on again.
    setOption(opt::StartWithToday, true);
    App().User = {};
    logOn(adminId);
    EXPECT_EQ(window->tabControlMain->currentIndex(), 2);
    // The open entry with today's date. The result is an ordinary search with its own description,
    // not the due list.
    EXPECT_EQ(listed(), QStringList{"Anna"});
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogListKind, "Search");
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription,
              "Where Reference Date is " + shortDate(2026, 12, 13) + " And Status is Open, Sorted by Reference Date, Name");
}

// ---- The Messages tab's two grids --------------------------------------------------------------------

TEST_F(LogbookListTest, MessagesGridsActOnTheGridClicked) {
    window->tabControlMain->selectItem(3);
    ASSERT_EQ(App().Handover.CurrentListIndex, 3);
    FlexGrid& entries = grid(3);
    FlexGrid& messages = grid(4);
    // The rows are written by hand, as the test is about clicks and not about reading messages. In
    // this grid the LogID is in column 9, while the logbook list has it in column 10.
    entries.setRows(3);
    entries.setTextMatrix(1, 9, QString::number(ids[0]));
    entries.setTextMatrix(2, 9, QString::number(ids[1]));
    entries.setRow(2);
    messages.setRows(3);
    // Column 3 holds the message text, which a double-click shows in txtLogBookMsg.
    messages.setTextMatrix(1, 3, "Call the florist");
    messages.setTextMatrix(2, 3, "Pick up the keys");

    doubleClick(messages, 1, 1); // the staff message, not the logbook entry of the other grid
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(window->txtLogBookMsg->isVisible());
    EXPECT_EQ(window->txtLogBookMsg->text(), "Call the florist");

    // Does nothing, so no menu opens during the right click.
    window->lists.popupMenu = [](QMenu*, QAction*) {};
    click(messages, 2, 0, Qt::RightButton); // selects the row of the grid clicked
    EXPECT_EQ(messages.row(), 2);
    EXPECT_EQ(entries.row(), 2);

    window->lists.pointerPosition = [] { return QPoint(0, 0); };
    // Makes the column narrower than its text, which is what brings up the overlay for an ordinary
    // cell.
    messages.setColWidth(1, 150);
    messages.setTextMatrix(1, 1, "A sender with a long name");
    click(messages, 1, 1); // the overlay over the staff messages remembers its grid
    ASSERT_TRUE(window->txtOverlay->isVisible());
    // A double-click on the overlay counts as one on the grid beneath it. Taken for the logbook
    // messages, it would open an entry and add a request.
    window->lists.txtOverlay_DblClick();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(window->txtLogBookMsg->text(), "Call the florist");

    doubleClick(entries, 1, 1); // the logbook messages open their entry
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].logId, ids[0]);
    // The IDs to step through come from column 9 of the grid clicked, in the order of its rows.
    EXPECT_EQ(requests[0].stepIds, (QList<qint32>{ids[0], ids[1]}));
}

TEST_F(LogbookListTest, ContactAndEventAddButtonsCheckTheUserFirst) {
    standIn("frmContactForm");
    standIn("frmEvent");
    struct Case {
        Kind kind;
        bool restrictedToo; // an administrator who is restricted as well
        // The same value goes into both rights. It is looked at for ordinary users; the
        // administrator in the first case gets through with "0".
        QString rights;     // the "Contacts" and "Events" rights
        // With the flags set, the right alone is no longer enough: the last case holds "1" and is
        // refused, while the administrator of the first case still passes.
        bool secure;        // SecureContactsFlag and SecureEventsFlag
        QString contact, event; // the refusals; empty: the window opens
    } cases[] = {
        {Kind::Admin, false, "0", true, "", ""},
        {Kind::Admin, true, "0", false, "As a Restricted User you are not authorized\rto maintain contact information.",
         "As a Restricted User you are not authorized\rto maintain event information."},
        {Kind::Restricted, false, "1", false, "As a Restricted User you are not authorized\rto maintain contact information.",
         "As a Restricted User you are not authorized\rto maintain event information."},
        {Kind::User, false, "0", false, "You are not authorized to Add Contacts.", "You are not authorized to Add Events."},
        {Kind::User, false, "1", false, "", ""},
        {Kind::User, false, "1", true,
         "Authorization control has been selected and\ryou are not authorized to maintain contact\rinformation.",
         "Event maintenance security has been selected\rand you are not authorized to maintain event\rinformation."},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        logOn(addStaff(QString("C%1").arg(n), QString("C %1").arg(n), QString("C%1").arg(n), c.kind,
                       {{"Contacts", c.rights}, {"Events", c.rights}}));
        // Set after the logon, which fills App().User anew. The present value is kept in the
        // expression, so a user of the Restricted kind stays restricted.
        App().User.IsRestricted = App().User.IsRestricted || c.restrictedToo;
        App().Options.SecureContactsFlag = App().Options.SecureEventsFlag = c.secure;
        for (int list : {0, 1}) {
            ui->messages.clear();
            const QString refusal = list == 0 ? c.contact : c.event;
            // An answer is queued only when a window is expected; one left over after a refusal
            // would be used by a later window.
            if (refusal.isEmpty()) ui->modalHandlers.push_back(accept);
            if (list == 0) tabPage<ContactsPage>(MainList::Contacts)->pbNewContact_Click();
            else tabPage<EventsPage>(MainList::Events)->pbNewEvent_Click();
            EXPECT_EQ(ui->messages.empty() ? QString() : ui->messages[0].text, refusal) << n << "/" << list;
            EXPECT_EQ(opened(), refusal.isEmpty() ? QStringList{list == 0 ? "frmContactForm" : "frmEvent"} : QStringList{})
                << n << "/" << list;
            // Forgets the window just opened, so that opened() names only what the next button
            // opens.
            openings.clear();
        }
    }
}
