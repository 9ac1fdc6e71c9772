// The logbook list's search and count: which entries each kind of user gets for each kind of
// criteria and in which order, the cells and colours of the rows, the current row and the
// count text, the list written into its grid, and the count asked before an unfiltered list.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "app/DeskSchema.h"
#include "platform/Schema.h"
#include "logbook/LogbookListUi.h"
#include "logbook/LogbookSearch.h"
#include "logbook/LogbookSeed.h"
#include "logbook/LogbookNotes.h"
#include "logbook/LogbookArchive.h"
#include "logbook/DataEntryLines.h"
#include "itineraries/DesignStore.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

#include <QLocale>
#include <algorithm>
#include <map>

using namespace brv;
using SelectBy = LogbookCriteria::SelectBy;
using Status = LogbookCriteria::Status;

namespace {

enum class UserKind { AdminAll, AdminGranted, Granted, AllLogs, Guest, Restricted };

const char* kindName(UserKind k) {
    switch (k) {
    case UserKind::AdminAll: return "administrator with every category";
    case UserKind::AdminGranted: return "administrator with granted categories";
    case UserKind::Granted: return "user with granted categories";
    case UserKind::AllLogs: return "user with every category";
    case UserKind::Guest: return "guest viewer";
    case UserKind::Restricted: return "restricted user";
    }
    return "";
}

struct Entry {
    const char* lastName;
    const char* firstName;
    const char* room;
    const char* category;
    const char* referDate;
    const char* entryDate;
    const char* updatedDate;
    bool restricted, complete, cancelled, onHold, pending;
    int profile; // index into the profiles made by the fixture, 0 none, -1 a profile that does not exist
    const char* note;
};

} // namespace

class LogbookSearchTest : public test::DeskFixture {
protected:
    // Categories: Dining and Tours plain, Spa reserved, Transport plain. Profiles: 1 VIP
    // (abbreviation V), 2 Regular (no abbreviation), 3 no type.
    std::vector<qint32> ids;      // the entries' LogIDs, ids[n - 1] for entry n
    std::vector<qint32> profiles; // ProfileIDs, profiles[n - 1] for profile n
    int staffMade = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        for (const char* category : {"Dining", "Spa", "Tours", "Transport"})
            conn->insert("LogType", "LogTypeID", {{"LogType", category}, {"IsReserved", QString(category) == "Spa"}});
        conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "VIP"}, {"OtherValue1", "V"}});
        conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "VIP"}, {"OtherValue1", "W"}});
        conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "Regular"}, {"OtherValue1", ""}});
        profiles.push_back(qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Adams"}, {"ProfileType", "vip"}})));
        profiles.push_back(qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Smithers"}, {"ProfileType", "Regular"}})));
        profiles.push_back(qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Smith"}})));

        const QString longNote = QString(248, 'x') + "\r\nParty";
        const Entry entries[] = {
            {"Adams", "Anna", "101", "Dining", "2026/12/13", "2026/12/13", "2026/12/13", true, false, false, false, false, 1,
             "Table for two"},
            {"O'Brien", "Brian", "202", "Spa", "2026/12/12", "2026/12/12", "2026/12/12", true, true, true, true, false, 1,
             "Massage"},
            {"Baker", "Carla", "101", "Tours", "2026/12/01", "2026/12/08", "2026/12/08", true, false, false, false, true, 0,
             "Pick up Time 10:00"},
            {"Smithers", "Dan", "303", "Dining", "2026/11/20", "2026/11/20", "2026/11/20", false, true, false, false, false, 2,
             "Taxi"},
            {"Smith", "Eve", "404", "Transport", "2026/12/14", "2026/12/11", "2026/12/13", false, false, false, true, false, 3,
             "Car"},
            {"Black and White", "Fay", "505", "Tours", "2026/10/01", "2026/10/01", "2026/10/01", false, true, false, false, false,
             -1, "Restaurant Harbour Grill\r\nTime 19:30\r\n (AB 2026/10/01 09:00)"},
            {"Element", "Gus", "606", "Dining", "2026/09/15", "2026/09/15", "2026/09/15", false, false, false, false, false, 0,
             nullptr},
        };
        int n = 0;
        for (const Entry& e : entries) {
            ++n;
            const qint32 profileId = e.profile > 0 ? profiles[size_t(e.profile - 1)] : e.profile < 0 ? 9999 : 0;
            db::ColumnValues values{{"LastName", e.lastName},   {"FirstName", e.firstName},     {"RoomNumber", e.room},
                                    {"EntryType", e.category},  {"ReferDate", e.referDate},     {"ReferTime", "09:00"},
                                    {"EntryDate", e.entryDate}, {"UpdatedDate", e.updatedDate}, {"Restricted", e.restricted},
                                    {"Complete", e.complete},   {"Cancelled", e.cancelled},     {"OnHold", e.onHold},
                                    {"Pending", e.pending},     {"ProfileID", profileId},       {"NoteField", e.note ? e.note : longNote},
                                    {"Notified", QString("N%1").arg(n)}, {"GuestID", QString("G%1").arg(8 - n)},
                                    {"EnteredBy", n == 1 || n == 3 ? "Alice Baker" : "Carl Dunn"},
                                    {"Initials", n % 2 ? "AB" : "CD"}, {"ContactID", 40 + n}, {"GroupID", n == 3 ? 7 : 0},
                                    {"ArrivalDate", n == 4 ? "2026/11/19" : ""}, {"DepartureDate", n == 4 ? "2026/11/25" : ""}};
            ids.push_back(qint32(conn->insert("LogBook", "LogID", values)));
        }
        // The caption "Party Size" of entry 7 runs over into its first continuation row. The
        // rows are stored last first: a read that takes them as stored, not by their sequence,
        // would break the caption.
        conn->insert("LogText", "LogTextID", {{"LogID", ids[6]}, {"Sequence", 2}, {"NoteField", " (AB 2026/09/15 09:00)"}});
        conn->insert("LogText", "LogTextID", {{"LogID", ids[6]}, {"Sequence", 1}, {"NoteField", " Size 4\r\n"}});
        logOn(UserKind::AdminAll);
    }

    // Logs a user of the kind on; each kind has its own staff row (the guest viewer has none).
    void logOn(UserKind kind) {
        UserState user;
        user.CurrentConcierge = kindName(kind);
        user.CurrentUserProfile = kind == UserKind::Guest ? "Guest" : "USER";
        user.IsAuthorized = kind == UserKind::AdminAll || kind == UserKind::AdminGranted;
        user.IsRestricted = kind == UserKind::Restricted;
        if (kind != UserKind::Guest) {
            const bool allLogs = kind == UserKind::AdminAll || kind == UserKind::AllLogs;
            user.CurrentConciergeID = qint32(conn->insert(
                "Concierge", "ConciergeID",
                {{"Concierge", user.CurrentConcierge}, {"Initials", QString("K%1").arg(++staffMade)}, {"AllLogs", allLogs},
                 {"Authorized", user.IsAuthorized}, {"Restricted", user.IsRestricted}}));
            QStringList grants;
            if (kind == UserKind::AdminGranted) grants = {"Spa", "dining"};
            if (kind == UserKind::Granted) grants = {"Dining", "Spa", "TOURS"};
            for (const QString& g : grants)
                conn->insert("EvConText", "EvConTextID",
                             {{"EvConKey", user.CurrentConciergeID}, {"EvConType", "U"}, {"Sequence", 1}, {"NoteField", g}});
        }
        App().User = user;
    }

    // The entry numbers (1 to 7) of the listed rows, in order; {-1} when the search failed.
    std::vector<int> listed(const LogbookSearch& search) {
        const auto list = GetTheLogEntries(search, App().User);
        if (!list) return {-1};
        std::vector<int> numbers;
        for (const auto& row : list->rows) {
            const qint32 id = row.cells[10].toInt();
            const auto it = std::find(ids.begin(), ids.end(), id);
            numbers.push_back(it == ids.end() ? 0 : int(it - ids.begin()) + 1);
        }
        return numbers;
    }

    static LogbookSearch by(SelectBy selectBy, const QString& text = {}) {
        LogbookSearch s;
        s.criteria.selectBy = selectBy;
        s.criteria.text = text;
        return s;
    }
    static LogbookSearch dates(SelectBy selectBy, QDate from, QDate to) {
        LogbookSearch s = by(selectBy);
        s.criteria.from = from;
        s.criteria.to = to;
        return s;
    }
    // A search changed by a function of the case's own.
    template <class Change>
    static LogbookSearch with(LogbookSearch s, Change change) {
        change(s);
        return s;
    }
    const LogbookListRow& rowOf(const LogbookList& list, int entry) {
        for (const auto& row : list.rows)
            if (row.cells[10].toInt() == ids[size_t(entry - 1)]) return row;
        throw std::runtime_error("entry not listed");
    }
};

using V = std::vector<int>;

TEST_F(LogbookSearchTest, EachKindOfUserListsTheCategoriesAndEntriesItMaySee) {
    // Sorted by reference date: 7, 6, 4, 3, 2, 1, 5. Entry 2 is of the reserved category
    // Spa; entries 1 to 3 are restricted.
    const struct {
        UserKind kind;
        V expected;
    } cases[] = {
        {UserKind::AdminAll, {7, 6, 4, 3, 2, 1, 5}},
        {UserKind::AdminGranted, {7, 4, 2, 1}},       // Spa and Dining granted; reserved allowed
        {UserKind::Granted, {7, 6, 4, 3, 1}},         // Dining, Spa, Tours granted; Spa reserved
        {UserKind::AllLogs, {7, 6, 4, 3, 1, 5}},
        {UserKind::Guest, {7, 6, 4, 3, 1, 5}},
        {UserKind::Restricted, {3, 1}},               // restricted entries only, Spa reserved
    };
    for (const auto& c : cases) {
        logOn(c.kind);
        EXPECT_EQ(listed(LogbookSearch{}), c.expected) << kindName(c.kind);
    }
    // Grants name categories in any letter case, also beyond ASCII.
    ids.push_back(qint32(conn->insert("LogBook", "LogID", {{"LastName", "Zed"}, {"EntryType", "Café"}, {"ReferDate", "2027/01/01"}})));
    logOn(UserKind::Granted);
    conn->insert("EvConText", "EvConTextID",
                 {{"EvConKey", App().User.CurrentConciergeID}, {"EvConType", "U"}, {"Sequence", 1}, {"NoteField", "CAFÉ"}});
    EXPECT_EQ(listed(LogbookSearch{}), V({7, 6, 4, 3, 1, 8}));

    // The restriction holds whatever else is asked.
    logOn(UserKind::Restricted);
    EXPECT_EQ(listed(by(SelectBy::RoomNumber, "101")), V({3, 1}));
    EXPECT_EQ(listed(by(SelectBy::LastName, "smith")), V({}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookSearchTest, EachCriterionSelectsItsEntries) {
    const QDate today = Clock::today(); // 2026/12/13
    const struct {
        const char* what;
        LogbookSearch search;
        V expected;
    } cases[] = {
        {"last name holds", by(SelectBy::LastName, " smith "), {4, 5}},
        {"last, first", by(SelectBy::LastName, "Smith, e"), {5}},
        {"last, first from the first-name option", by(SelectBy::FirstName, "smith,D"), {4}},
        {"first name holds", by(SelectBy::FirstName, "an"), {4, 2, 1}},
        {"apostrophe", by(SelectBy::LastName, "O'Brien"), {2}},
        {"doubled apostrophe", by(SelectBy::LastName, "o''brien"), {2}},
        {"ampersand reads and", by(SelectBy::LastName, "black & white"), {6}},
        {"wildcards are text", by(SelectBy::LastName, "%"), {}},
        {"underscore is text", by(SelectBy::FirstName, "_an"), {}},
        {"room", by(SelectBy::RoomNumber, "101"), {3, 1}},
        {"guest ID", by(SelectBy::GuestID, "g3"), {5}},
        {"concierge", with(by(SelectBy::Concierge), [](auto& s) { s.criteria.concierge = "alice baker"; }), {3, 1}},
        {"group", with(by(SelectBy::Group), [](auto& s) { s.criteria.groupId = 7; }), {3}},
        {"refer date, one day", dates(SelectBy::ReferDate, today, today), {1}},
        {"refer date, range", dates(SelectBy::ReferDate, QDate(2026, 12, 1), today), {3, 2, 1}},
        {"arrival date", dates(SelectBy::ArrivalDate, QDate(2026, 11, 19), QDate(2026, 11, 19)), {4}},
        {"departure date", dates(SelectBy::DepartureDate, QDate(2026, 11, 20), QDate(2026, 11, 30)), {4}},
        {"entry date", dates(SelectBy::EntryDate, QDate(2026, 12, 8), QDate(2026, 12, 12)), {3, 2, 5}},
        {"update date", dates(SelectBy::UpdatedDate, today, today), {1, 5}},
        {"category", with(LogbookSearch{}, [](auto& s) { s.criteria.category = "dining"; }), {7, 4, 1}},
        {"profile type", with(LogbookSearch{}, [](auto& s) { s.criteria.profileType = "VIP"; }), {2, 1}},
        {"open", with(LogbookSearch{}, [](auto& s) { s.criteria.status = Status::Open; }), {7, 3, 1, 5}},
        {"closed", with(LogbookSearch{}, [](auto& s) { s.criteria.status = Status::Closed; }), {6, 4, 2}},
        {"no cancelled", with(LogbookSearch{}, [](auto& s) { s.criteria.noCancelled = true; }), {7, 6, 4, 3, 1, 5}},
        {"all parts together",
         with(by(SelectBy::FirstName, "a"),
              [](auto& s) {
                  s.criteria.category = "Dining";
                  s.criteria.status = Status::Closed;
                  s.criteria.noCancelled = true;
              }),
         {4}},
        {"logbook ID alone",
         with(by(SelectBy::LogID), [this](auto& s) {
             s.criteria.logId = ids[3];
             s.criteria.category = "Tours";
             s.criteria.status = Status::Open;
         }),
         {4}},
        {"due and overdue", with(by(SelectBy::DueAndOverdue), [](auto& s) { s.criteria.category = "Tours"; }), {7, 3, 1}},
        {"updated today", by(SelectBy::UpdatedToday), {1, 5}},
        // Time frames by entry date, also over a date selection of their own.
        {"recent", with(LogbookSearch{}, [](auto& s) { s.dateMode = 0; }), {2, 1}},
        {"last seven days", with(LogbookSearch{}, [](auto& s) { s.dateMode = 1; }), {3, 2, 1, 5}},
        {"any other mode is all dates", with(LogbookSearch{}, [](auto& s) { s.dateMode = 5; }), {7, 6, 4, 3, 2, 1, 5}},
        {"recent over a refer-date range",
         with(dates(SelectBy::ReferDate, QDate(2026, 12, 1), today), [](auto& s) { s.dateMode = 0; }), {2, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed(c.search), c.expected) << c.what;
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookSearchTest, SortOrders) {
    auto sorted = [](int order) {
        LogbookSearch s;
        s.sortOrder = order;
        return s;
    };
    const struct {
        int order;
        V expected;
    } cases[] = {
        {0, {1, 3, 6, 7, 2, 5, 4}},  // last and first name
        {1, {3, 1, 2, 4, 5, 6, 7}},  // room, refer date
        {2, {7, 6, 4, 3, 2, 1, 5}},  // refer date, time, name
        {11, {7, 6, 4, 3, 2, 1, 5}}, // the same as 2
        {3, {1, 7, 4, 2, 3, 6, 5}},  // category, name: Dining, Spa, Tours, Transport
        {4, {1, 2, 3, 4, 5, 6, 7}},  // notification N1 .. N7
        {5, {1, 3, 7, 5, 6, 2, 4}},  // initials AB, CD, then name
        {7, {7, 6, 4, 3, 2, 1, 5}},  // refer date, ID
        {8, {2, 5, 3, 6, 4, 7, 1}},  // on hold, pending, complete, cancelled first, then date
        {9, {2, 5, 3, 6, 4, 1, 7}},  // the same, then name
        {10, {7, 6, 4, 3, 5, 2, 1}}, // entry date and time
        {12, {5, 1, 2, 3, 4, 6, 7}}, // refer date descending
    };
    for (const auto& c : cases) EXPECT_EQ(listed(sorted(c.order)), c.expected) << "sort order " << c.order;

    // With guest IDs in use the notification order is by guest ID alone, and column 4 shows it.
    setOption(opt::UseGuestID, true);
    EXPECT_EQ(listed(sorted(4)), V({7, 6, 5, 4, 3, 2, 1}));
    const auto list = GetTheLogEntries(sorted(4), App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rows[0].cells[4], "G1");
}

TEST_F(LogbookSearchTest, RowsCarryTheirCellsColoursAndProfileMarkers) {
    auto list = GetTheLogEntries(LogbookSearch{}, App().User);
    ASSERT_TRUE(list);
    const GridColorSet& g = App().Options.GridColors;

    const auto& cancelled = rowOf(*list, 2); // cancelled, complete and on hold; VIP profile
    EXPECT_EQ(cancelled.cells[0], "O'Brien  (CXL) (V)");
    EXPECT_EQ(cancelled.foreColor, g.CancelledForeColor);
    EXPECT_EQ(rowOf(*list, 1).cells[0], "Adams (V)");
    EXPECT_EQ(rowOf(*list, 4).cells[0], "Smithers (P)");       // a type without abbreviation
    EXPECT_EQ(rowOf(*list, 5).cells[0], "Smith (P)");          // a profile without type
    EXPECT_EQ(rowOf(*list, 6).cells[0], "Black and White (P)"); // a profile that is gone
    EXPECT_EQ(rowOf(*list, 3).cells[0], "Baker");

    const auto& smithers = rowOf(*list, 4);
    const QStringList expected{"Smithers (P)", "Dan",   "303", "Dining", "N4", "2026/11/20", "09:00", "CD", "Taxi",
                               "", QString::number(ids[3]), "2026/11/20", "Carl Dunn", "True",
                               QLocale::system().toString(QDate(2026, 11, 19), QLocale::ShortFormat), "2026/11/20",
                               "09:00", "44"};
    for (int c = 0; c < LogbookListRow::Columns; ++c) EXPECT_EQ(smithers.cells[size_t(c)], expected[c]) << "column " << c;
    EXPECT_EQ(rowOf(*list, 1).cells[13], "False");
    EXPECT_EQ(rowOf(*list, 1).cells[14], "");

    // Fore colours by status, first match wins; back colours alternate by grid row, the
    // first row taking the second colour.
    const struct {
        int entry;
        qint32 fore, statusBack;
    } statuses[] = {
        {2, g.CancelledForeColor, g.CancelledBackColor}, {5, g.OnHoldForeColor, g.OnHoldBackColor},
        {3, g.PendingForeColor, g.PendingBackColor},     {4, g.CompleteForeColor, g.CompleteBackColor},
        {1, g.IncompleteForeColor, g.IncompleteBackColor},
    };
    for (const auto& s : statuses) EXPECT_EQ(rowOf(*list, s.entry).foreColor, s.fore) << s.entry;
    for (size_t i = 0; i < list->rows.size(); ++i)
        EXPECT_EQ(list->rows[i].backColor, i % 2 == 0 ? g.GridSearchAltColor2 : g.GridSearchAltColor1) << i;

    // Without alternating rows the back colour follows the status too; distinct colours show it.
    GridColorSet& colors = App().Options.GridColors;
    colors.UseGridAltColor = false;
    colors.CancelledBackColor = 1, colors.OnHoldBackColor = 2, colors.PendingBackColor = 3, colors.CompleteBackColor = 4,
    colors.IncompleteBackColor = 5;
    list = GetTheLogEntries(LogbookSearch{}, App().User);
    ASSERT_TRUE(list);
    const qint32 backs[] = {0, 5, 1, 3, 4, 2};
    for (int entry = 1; entry <= 5; ++entry) EXPECT_EQ(rowOf(*list, entry).backColor, backs[entry]) << entry;
}

TEST_F(LogbookSearchTest, ElementFilterReadsTheWholeNote) {
    auto element = [](const QString& caption) {
        LogbookSearch s;
        s.element = caption;
        return s;
    };
    // The caption reaches into the first continuation piece.
    auto list = GetTheLogEntries(element("Party Size"), App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[10].toInt(), ids[6]);
    EXPECT_EQ(list->rows[0].cells[8], "4");

    EXPECT_EQ(listed(element("party size")), V({})); // the filter minds letter case
    // "Pick up Time 10:00" holds the caption inside its line only: not listed.
    list = GetTheLogEntries(element("Time"), App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[8], "19:30");
    list = GetTheLogEntries(element("Restaurant"), App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[8], "Harbour Grill");
}

// An entry whose panel block the desk keeps is listed by a data element only when its block holds
// the element's row, with the block's value; a line typed outside the block in the panel's own form
// is none of its rows. An older desk's note (its place not known) is read by caption.
TEST_F(LogbookSearchTest, ElementFilterReadsAKeptBlockAlone) {
    const qint32 tours = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Tours'").toInt();
    test::LogbookSeed(conn).designField(tours, "Restaurant", {{"SequenceNo", 0}});
    test::LogbookSeed(conn).designField(tours, "Time", {{"SequenceNo", 1}});
    const QString heading = "Harbour tour\r\n", block = "Restaurant Quay Cafe\r\n", typed = "Return:\r\nTime 17:00\r\n";
    conn->execute("UPDATE LogBook SET NoteField = ?, DEBlockStart = ?, DEBlockLength = ? WHERE LogID = ?",
                  {heading + block + typed, qint32(heading.size()), qint32(block.size()), ids[5]});
    LogbookSearch s;
    s.element = "Time";
    EXPECT_EQ(listed(s), V({})) << "the kept block holds no time";
    s.element = "Restaurant";
    const auto list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[8], "Quay Cafe");
    conn->execute("UPDATE LogBook SET DEBlockStart = -1 WHERE LogID = ?", {ids[5]});
    s.element = "Time";
    EXPECT_EQ(listed(s), V({6})) << "not known: by caption";
}

// Each listed note's kept block is read with its own category's design, the entry's category
// found whatever its letter case and outer blanks: in the element filter and in the element
// shown as the category alike. An older desk's note is read by caption beside them.
TEST_F(LogbookSearchTest, EachKeptBlockIsReadWithItsOwnCategorysDesign) {
    test::LogbookSeed seed(conn);
    seed.designField(scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Tours'").toInt(), "Restaurant", {{"SequenceNo", 0}});
    seed.designField(scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Transport'").toInt(), "Time", {{"SequenceNo", 0}});
    const QString block = "Restaurant Quay Cafe\r\nTime 17:00\r\n";
    for (const auto& [n, category] : {std::pair{3, "Tours"}, std::pair{5, "TRANSPORT "}})
        conn->execute("UPDATE LogBook SET EntryType = ?, NoteField = ?, DEBlockStart = 0, DEBlockLength = ? WHERE LogID = ?",
                      {QString(category), block + " (AB 2026/12/01 09:00)", qint32(block.size()), ids[size_t(n - 1)]});
    // Entry number -> the listed row's cell.
    auto cells = [&](const LogbookSearch& search, int cell) {
        std::map<int, QString> out;
        const auto list = GetTheLogEntries(search, App().User);
        if (!list) return out;
        for (const auto& row : list->rows) {
            const auto it = std::find(ids.begin(), ids.end(), row.cells[10].toInt());
            out[it == ids.end() ? 0 : int(it - ids.begin()) + 1] = row.cells[size_t(cell)];
        }
        return out;
    };
    LogbookSearch s;
    s.element = "Time";
    EXPECT_EQ(cells(s, 8), (std::map<int, QString>{{5, "17:00"}, {6, "19:30"}}));
    s.element = "Restaurant";
    EXPECT_EQ(cells(s, 8), (std::map<int, QString>{{3, "Quay Cafe"}, {6, "Harbour Grill"}}));
    s.element.clear();
    s.dataElementCaption = "Time";
    const std::map<int, QString> shown = cells(s, 3);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown.at(3), "");
    EXPECT_EQ(shown.at(5), "17:00");
    EXPECT_EQ(shown.at(6), "19:30");
}

// An older database holds two categories of one name in other letters ("Tours" and "TOURS", its
// unique key left out until they differ), each with a design of its own: an entry's kept block is
// read with the design of the category spelt exactly as the entry holds it, as its window reads it.
TEST_F(LogbookSearchTest, AKeptBlockIsReadWithTheDesignOfItsCategorySpeltSo) {
    execute("DROP INDEX uq_logtype_logtype");
    test::LogbookSeed seed(conn);
    seed.designField(scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Tours'").toInt(), "Restaurant", {{"SequenceNo", 0}});
    const qint32 upper = seed.category("TOURS");
    seed.designField(upper, "Time", {{"SequenceNo", 0}});
    const QString block = "Restaurant Quay Cafe\r\nTime 17:00\r\n";
    for (const auto& [n, category] : {std::pair{3, "Tours"}, std::pair{5, "TOURS"}})
        conn->execute("UPDATE LogBook SET EntryType = ?, NoteField = ?, DEBlockStart = 0, DEBlockLength = ? WHERE LogID = ?",
                      {QString(category), block + " (AB 2026/12/01 09:00)", qint32(block.size()), ids[size_t(n - 1)]});
    LogbookSearch s;
    s.element = "Restaurant";
    const auto restaurants = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(restaurants);
    std::vector<qint32> listed;
    for (const auto& row : restaurants->rows) listed.push_back(row.cells[10].toInt());
    EXPECT_NE(std::find(listed.begin(), listed.end(), ids[2]), listed.end()) << "the Tours entry's Restaurant row";
    EXPECT_EQ(std::find(listed.begin(), listed.end(), ids[4]), listed.end()) << "TOURS has no Restaurant row";
    s.element = "Time";
    const auto times = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(times);
    listed.clear();
    for (const auto& row : times->rows) listed.push_back(row.cells[10].toInt());
    EXPECT_NE(std::find(listed.begin(), listed.end(), ids[4]), listed.end()) << "the TOURS entry's Time row";
    EXPECT_EQ(std::find(listed.begin(), listed.end(), ids[2]), listed.end()) << "Tours has no Time row";
}

TEST_F(LogbookSearchTest, CurrentRowAndCountText) {
    LogbookSearch s;
    s.shownLogId = ids[2];
    auto list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentRow, 4); // 7, 6, 4, then 3
    EXPECT_EQ(list->statusText, "7 Entries were selected");

    s.shownLogId = 0;
    list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentRow, 1);
    s.shownLogId = ids[1];
    s.criteria.noCancelled = true; // the shown entry is not listed
    EXPECT_EQ(GetTheLogEntries(s, App().User)->currentRow, 1);

    list = GetTheLogEntries(by(SelectBy::RoomNumber, "999"), App().User);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->rows.empty());
    EXPECT_EQ(list->currentRow, 0);
    EXPECT_EQ(list->statusText, "0 Entries were selected.");

    // A thousand entries in one statement: raw, as one row at a time would take long.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 993) "
            "INSERT INTO LogBook (LastName, EntryType, ReferDate) SELECT 'Bulk', 'Tours', '2026/12/13' FROM n");
    list = GetTheLogEntries(LogbookSearch{}, App().User);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->statusText, "1,000 Entries were selected");
}

// A "holds anywhere" name search gives exactly the rows of a row-by-row comparison on both
// engines (on SQLite through the table of trigrams its triggers keep): letter case beyond
// ASCII, the two characters whose lower case is an ASCII letter, "%", "_" and quotes taken
// literally, and texts too short for trigrams.
TEST_F(LogbookSearchTest, AHoldsAnywhereSearchGivesTheRowsOfARowByRowComparison) {
    if (conn->engine() == db::Engine::SQLite) {
        ASSERT_TRUE(conn->tableExists(db::trigramTable("LogBook", "LastName"))) << "this SQLite has no FTS5 trigrams";
    }
    execute("DELETE FROM LogBook");
    ids.clear();
    const QString kelvin = QString(QChar(0x212A)) + "arlsson";   // the Kelvin sign, lower case "k"
    const QString dotted = QString(QChar(0x0130)) + "nce";        // the dotted capital I, lower case "i"
    const QStringList names{"MÜLLER-Straße", "Müller", "Mueller", kelvin, "Karlsson", dotted, "Vince",
                            "50%_off\\x", "500 off", "Say \"Hi\"", "ab", "Libermo", "LIBERMOTAN"};
    for (const QString& name : names)
        ids.push_back(qint32(conn->insert("LogBook", "LogID", {{"LastName", name}, {"EntryType", "Dining"}})));
    auto number = [&](const QString& name) { return int(names.indexOf(name)) + 1; };
    // What the search must list: the rows whose name holds the text, compared row by row.
    auto compared = [&](const QString& text) {
        db::Where where(conn->engine());
        where.contains("LastName", text);
        std::vector<int> rows;
        for (const auto& row : conn->select("SELECT LogID FROM LogBook" + where.clause() + " ORDER BY LogID", where.params()))
            rows.push_back(int(std::find(ids.begin(), ids.end(), row.int32("LogID")) - ids.begin()) + 1);
        return rows;
    };
    auto search = [&](const QString& text) {
        LogbookSearch s = by(SelectBy::LastName, text);
        s.sortOrder = 7; // reference date, then LogID
        return listed(s);
    };
    const struct {
        QString text;
        std::vector<int> rows;
    } cases[] = {
        {"müller", {number("MÜLLER-Straße"), number("Müller")}},
        {"LLER-STR", {number("MÜLLER-Straße")}},
        {"straß", {number("MÜLLER-Straße")}},
        {"ü", {number("MÜLLER-Straße"), number("Müller")}},
        {"karl", {number(kelvin), number("Karlsson")}},
        {"ince", {number(dotted), number("Vince")}},
        {"0%_", {number("50%_off\\x")}},
        {"0%", {number("50%_off\\x")}},
        {"_o", {number("50%_off\\x")}},
        {"f\\x", {number("50%_off\\x")}},
        {"\"hi\"", {number("Say \"Hi\"")}},
        {"b", {number("ab"), number("Libermo"), number("LIBERMOTAN")}},
        {"libermo", {number("Libermo"), number("LIBERMOTAN")}},
        {"ermotan", {number("LIBERMOTAN")}},
        {"nowhere", {}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(compared(k.text), k.rows) << k.text.toStdString();
        EXPECT_EQ(search(k.text), k.rows) << k.text.toStdString();
    }
    // The index follows every change of a name and the removal of a row.
    execute("UPDATE LogBook SET LastName = ? WHERE LogID = ?", {"Nowhere", ids[size_t(number("Libermo") - 1)]});
    execute("DELETE FROM LogBook WHERE LogID = ?", {ids[size_t(number("LIBERMOTAN") - 1)]});
    EXPECT_EQ(search("libermo"), V({}));
    EXPECT_EQ(search("nowhere"), V({number("Libermo")}));
    EXPECT_TRUE(ui->messages.empty());
}

// A database made before the trigrams gets them, filled with its rows, at its next start.
TEST_F(LogbookSearchTest, AnEarlierDatabaseGetsItsTrigramsFilledAtItsNextStart) {
    if (conn->engine() != db::Engine::SQLite) GTEST_SKIP() << "PostgreSQL's trigram index is an index like any other";
    const QString trigrams = db::trigramTable("LogBook", "LastName");
    for (const char* trigger : {"ai", "ad", "au"}) execute("DROP TRIGGER " + trigrams + "_" + trigger);
    execute("DROP TABLE " + trigrams);
    execute("UPDATE LogBook SET LastName = 'Zebrafield' WHERE LogID = ?", {ids[0]});
    const QStringList report = CreateDeskDatabase(*conn);
    EXPECT_TRUE(report.join("\n").contains("Added trigram table " + trigrams)) << report.join("\n").toStdString();
    EXPECT_EQ(conn->scalar("SELECT rowid FROM " + trigrams + " WHERE " + trigrams + " MATCH ?", {"\"zeb\" \"eld\""}).toInt(), ids[0]);
    EXPECT_EQ(listed(by(SelectBy::LastName, "EBRAFIE")), V({1}));
    execute("UPDATE LogBook SET LastName = 'Adams' WHERE LogID = ?", {ids[0]});
    EXPECT_EQ(listed(by(SelectBy::LastName, "ebrafie")), V({}));
    EXPECT_TRUE(CreateDeskDatabase(*conn).join("").indexOf("trigram") < 0) << "made once";
}

// A list longer than a screen hands its first screen over before the whole list: exactly the
// first rows of the whole list, whatever the statuses of a category's entries (two of them
// neither 0 nor 1), with the shown entry current; a shorter list hands none.
TEST_F(LogbookSearchTest, ALongListHandsOverItsFirstScreenBeforeTheWholeList) {
    execute("DELETE FROM LogBook");
    ids.clear();
    for (int i = 0; i < 12; ++i) {
        const QVariant complete = i == 5 ? QVariant(2) : i == 8 ? QVariant() : QVariant(i % 3 == 0 ? 1 : 0);
        ids.push_back(qint32(conn->insert("LogBook", "LogID",
                                          {{"LastName", QString("Guest %1").arg(i % 4)}, {"EntryType", i == 3 ? "Spa" : "Dining"},
                                           {"ReferDate", QString("2026/12/%1").arg(20 - i % 6, 2, 10, QChar('0'))},
                                           {"ReferTime", i % 2 ? "10:00" : "09:00"}, {"Complete", complete}})));
    }
    logOn(UserKind::Granted);
    LogbookSearch s;
    s.criteria.category = "dining";
    s.shownLogId = ids[7];
    std::vector<std::vector<QString>> screens;
    const LogbookFirstRows first{4, [&](const std::vector<LogbookListRow>& rows) {
                                     std::vector<QString> shown;
                                     for (const auto& row : rows) shown.push_back(row.cells[10]);
                                     screens.push_back(shown);
                                 }};
    const auto list = GetTheLogEntries(s, App().User, first);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 11u);
    std::vector<QString> order;
    for (const auto& row : list->rows) order.push_back(row.cells[10]);
    // Reference date, time, name, then LogID, across every status.
    const auto whole = conn->select("SELECT LogID FROM LogBook WHERE EntryType = 'Dining' "
                                    "ORDER BY ReferDate, ReferTime, LastName, FirstName, LogID");
    ASSERT_EQ(whole.size(), 11u);
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(order[i], whole[i].text("LogID")) << i;
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0], std::vector<QString>(order.begin(), order.begin() + 4));
    EXPECT_EQ(list->rows[size_t(list->currentRow - 1)].cells[10], QString::number(ids[7]));

    screens.clear();
    s.criteria.status = Status::Closed;
    const auto closed = GetTheLogEntries(s, App().User, first);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->rows.size(), 3u) << "entries 0, 6 and 9";
    EXPECT_TRUE(screens.empty()) << "a list within a screen comes whole";
}

TEST_F(LogbookSearchTest, ArchiveListsItsOwnRows) {
    auto archived = [&](qint32 id, const char* lastName, qint32 profileId, const char* category) {
        test::LogbookSeed(conn).archived(id, {{"LastName", lastName}, {"EntryType", category}, {"ReferDate", "2020/01/01"},
                                        {"ProfileID", profileId}, {"NoteField", "Menu Fish\r\n"}});
    };
    archived(501, "Archer", profiles[0], "Dining");
    archived(502, "Archibald", 0, "Spa");
    archived(503, "Smithson", profiles[1], "Tours");
    conn->insert("LogTextArch", "LogTextID", {{"LogID", 503}, {"Sequence", 1}, {"NoteField", "Wine Red\r\n"}});

    LogbookSearch s;
    s.archive = true;
    auto list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 3u);
    EXPECT_EQ(list->rows[0].cells[0], "Archer (P)"); // the archive shows no profile types
    EXPECT_EQ(list->rows[2].cells[0], "Smithson (P)");

    s.criteria.profileType = "vip"; // reached through the entry's profile
    list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[10], "501");

    s.criteria = {};
    s.criteria.selectBy = SelectBy::LastName;
    s.criteria.text = "smith";
    s.element = "Wine";
    list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0].cells[8], "Red");

    logOn(UserKind::Granted);
    s = {};
    s.archive = true;
    list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 2u); // Dining and Tours; Spa is reserved
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookSearchTest, StoredDatesReadAsTheListShowsThem) {
    // The reference date in the list's form, the arrival date in the short form of the
    // system; a text that is not a date shows as stored.
    const QString arrival = QLocale::system().toString(QDate(2026, 3, 9), QLocale::ShortFormat);
    const struct {
        QString stored, referShown, arrivalShown;
    } cases[] = {
        {"2026/03/09", "2026/03/09", arrival},
        {"2026-03-09", "2026/03/09", arrival},
        {" 2026/03/09 ", "2026/03/09", arrival}, // blanks around
        {"2026/02/30", "2026/02/30", "2026/02/30"}, // no such day
        {"2026/03-09", "2026/03/09", arrival},     // mixed separators
        {"2026/3/9", "2026/3/9", "2026/3/9"},
        {"tomorrow", "tomorrow", "tomorrow"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        {
            const test::WidthChecksOff asStoredElsewhere;
            conn->execute("UPDATE LogBook SET ReferDate = ?, ArrivalDate = ? WHERE LogID = ?", {c.stored, c.stored, ids[3]});
        }
        const auto list = GetTheLogEntries(LogbookSearch{}, App().User);
        ASSERT_TRUE(list);
        EXPECT_EQ(rowOf(*list, 4).cells[5], c.referShown) << c.stored.toStdString();
        EXPECT_EQ(rowOf(*list, 4).cells[11], c.referShown) << c.stored.toStdString();
        EXPECT_EQ(rowOf(*list, 4).cells[14], c.arrivalShown) << c.stored.toStdString();
    }
}

TEST_F(LogbookSearchTest, FailureShowsItsBoxAndListsNothing) {
    App().User.CurrentConciergeID = 4711; // no staff row
    App().User.IsAuthorized = false;
    EXPECT_FALSE(GetTheLogEntries(LogbookSearch{}, App().User));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error 3021 ("));
    EXPECT_TRUE(ui->messages[0].text.endsWith(")\nProcedure: GetTheLogEntries of Module modDatabase"));
}

TEST_F(LogbookSearchTest, CountOfVisibleEntries) {
    test::LogbookSeed seed(conn);
    seed.archived(501, {{"LastName", "A"}, {"EntryType", "Dining"}});
    seed.archived(502, {{"LastName", "B"}, {"EntryType", "dining"}});
    seed.archived(503, {{"LastName", "C"}, {"EntryType", "Tours"}});
    seed.archived(504, {{"LastName", "D"}, {"EntryType", "Transport"}});
    const struct {
        UserKind kind;
        qint32 current, archive;
    } cases[] = {
        {UserKind::AdminAll, 7, 4},
        {UserKind::AllLogs, 7, 4},
        {UserKind::Guest, 7, 4},      // reserved entries are counted
        {UserKind::Restricted, 7, 4}, // unrestricted entries are counted
        {UserKind::AdminGranted, 4, 2}, // Spa and Dining
        {UserKind::Granted, 6, 3},      // Dining, Spa and Tours
    };
    for (const auto& c : cases) {
        logOn(c.kind);
        EXPECT_EQ(GetLogbookCount(false, App().User), c.current) << kindName(c.kind);
        EXPECT_EQ(GetLogbookCount(true, App().User), c.archive) << kindName(c.kind);
        // Read up to a limit: the count while below it, else the limit.
        for (const qint32 limit : {0, 3, 4, 6, 7, 8}) {
            EXPECT_EQ(GetLogbookCountUpTo(false, limit, App().User), std::min(c.current, limit)) << kindName(c.kind) << " " << limit;
            EXPECT_EQ(GetLogbookCountUpTo(true, limit, App().User), std::min(c.archive, limit)) << kindName(c.kind) << " " << limit;
        }
    }
    // Without every category and without grants nothing; no staff row counts nothing either.
    App().User.CurrentConciergeID = qint32(conn->insert("Concierge", "ConciergeID", {{"Concierge", "Nobody"}, {"AllLogs", false}}));
    App().User.IsRestricted = false;
    EXPECT_EQ(GetLogbookCount(false, App().User), 0);
    EXPECT_EQ(GetLogbookCountUpTo(false, 5, App().User), 0);
    App().User.CurrentConciergeID = 4711;
    EXPECT_EQ(GetLogbookCount(false, App().User), 0);
    EXPECT_EQ(GetLogbookCountUpTo(false, 5, App().User), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookSearchTest, GridTakesTheRowsColoursCurrentRowAndStatus) {
    FlexGrid grid;
    grid.setObjectName("grdSearch(2)");
    // The main window lays the grid out; here its shape alone.
    grid.setCols(LogbookListRow::Columns);
    grid.setFixedRows(1);
    grid.setRows(1);
    grid.setTextMatrix(0, 0, "Last Name");
    App().Handover.CurrentListIndex = 2;

    QStringList shown;
    auto show = [&](const QString& text) { shown << text; };
    LogbookSearch s;
    s.shownLogId = ids[3];
    auto list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    FillLogbookGrid(grid, *list, show);
    ASSERT_EQ(grid.rows(), 8);
    EXPECT_EQ(grid.textMatrix(3, 0), "Smithers (P)");
    EXPECT_EQ(grid.textMatrix(3, 10), QString::number(ids[3]));
    EXPECT_EQ(grid.textMatrix(3, 17), "44");
    const GridColorSet& g = App().Options.GridColors;
    EXPECT_EQ(grid.cellForeColor(3, 9), vb::colorFromNumber(g.CompleteForeColor));
    EXPECT_EQ(grid.cellBackColor(3, 0), vb::colorFromNumber(g.GridSearchAltColor2));
    EXPECT_EQ(grid.cellBackColor(2, 5), vb::colorFromNumber(g.GridSearchAltColor1));
    EXPECT_NE(grid.cellForeColor(3, 10), vb::colorFromNumber(g.CompleteForeColor)); // only columns 0 to 9
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_FALSE(grid.highLight());
    EXPECT_TRUE(grid.redraw());
    EXPECT_EQ(App().User.SearchStatusTexts[2], "7 Entries were selected");
    EXPECT_EQ(shown, QStringList{"7 Entries were selected"});

    // An empty result leaves the header alone and says so.
    shown.clear();
    list = GetTheLogEntries(by(SelectBy::RoomNumber, "999"), App().User);
    ASSERT_TRUE(list);
    FillLogbookGrid(grid, *list, show);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), "Last Name");
    EXPECT_EQ(shown, QStringList{"0 Entries were selected."});
}

// Every search's list by a data element reads each listed note as the entry's window reads it:
// its first part and its continuation in order, cut anywhere (inside a caption, between the
// characters of one emoji or of a letter and its mark, before a U+FEFF, between CR and LF),
// stored last first with gaps in the sequence; a kept block that runs over into the
// continuation included. The same in the archive, and there on SQLite without its trigrams.
TEST_F(LogbookSearchTest, EverySearchListsByElementWithTheNotesAsTheEntryWindowReadsThem) {
    const QDate today = Clock::today();
    const qint32 dining = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining'").toInt();
    test::LogbookSeed seed(conn);
    for (int slot = 0; slot < 15; ++slot)
        seed.designField(dining, slot == 3 ? QString("Cape") : QString("Row %1").arg(slot), {{"SequenceNo", slot}});
    const QString full = "Intro\r\nCape e\u0301 " + QString::fromUcs4(U"\U0001F469\u200D\U0001F52C\U0001F1EB\U0001F1F7") +
                         "\t\r\nRoom \uFEFFx\r\nCape again\r\n (AB 2026/12/01 09:00)";
    const std::u32string points = full.toStdU32String();
    const qint32 start = qint32(full.indexOf("Cape")), length = qint32(full.indexOf("\r\n", start) + 2 - start);
    for (int n = 1; n <= 7; ++n) {
        const qint32 id = ids[size_t(n - 1)];
        const size_t cut = size_t(n + 1);
        std::vector<QString> parts;
        for (size_t at = 0; at < points.size(); at += cut) parts.push_back(QString::fromStdU32String(points.substr(at, cut)));
        execute("DELETE FROM LogText WHERE LogID = ?", {id});
        // Entries 1, 4 and 7 (of Dining) keep their block's place.
        execute("UPDATE LogBook SET NoteField = ?, DEBlockStart = ?, DEBlockLength = ? WHERE LogID = ?",
                {parts[0], n % 3 == 1 ? start : -1, length, id});
        for (size_t i = parts.size() - 1; i >= 1; --i)
            conn->insert("LogText", "LogTextID", {{"LogID", id}, {"Sequence", int(i) * 10 + n}, {"NoteField", parts[i]}});
    }
    const struct {
        const char* what;
        LogbookSearch search;
    } cases[] = {
        {"all", LogbookSearch{}},
        {"last name", by(SelectBy::LastName, "smith")},
        {"last name beyond ASCII", by(SelectBy::LastName, "\u00fc")},
        {"first name", by(SelectBy::FirstName, "an")},
        {"last, first", by(SelectBy::LastName, "Smith, e")},
        {"last, first from the first-name option", by(SelectBy::FirstName, "smith,D")},
        {"room", by(SelectBy::RoomNumber, "101")},
        {"guest ID", by(SelectBy::GuestID, "g3")},
        {"concierge", with(by(SelectBy::Concierge), [](auto& s) { s.criteria.concierge = "alice baker"; })},
        {"group", with(by(SelectBy::Group), [](auto& s) { s.criteria.groupId = 7; })},
        {"refer date", dates(SelectBy::ReferDate, QDate(2026, 1, 1), today)},
        {"arrival date", dates(SelectBy::ArrivalDate, QDate(2026, 11, 19), QDate(2026, 11, 19))},
        {"departure date", dates(SelectBy::DepartureDate, QDate(2026, 11, 20), QDate(2026, 11, 30))},
        {"entry date", dates(SelectBy::EntryDate, QDate(2026, 1, 1), today)},
        {"update date", dates(SelectBy::UpdatedDate, QDate(2026, 1, 1), today)},
        {"category", with(LogbookSearch{}, [](auto& s) { s.criteria.category = "dining"; })},
        {"profile type", with(LogbookSearch{}, [](auto& s) { s.criteria.profileType = "VIP"; })},
        {"open", with(LogbookSearch{}, [](auto& s) { s.criteria.status = Status::Open; })},
        {"closed, no cancelled", with(LogbookSearch{}, [](auto& s) {
             s.criteria.status = Status::Closed;
             s.criteria.noCancelled = true;
         })},
        {"logbook ID", with(by(SelectBy::LogID), [this](auto& s) { s.criteria.logId = ids[6]; })},
        {"due and overdue", by(SelectBy::DueAndOverdue)},
        {"updated today", by(SelectBy::UpdatedToday)},
        {"recent", with(LogbookSearch{}, [](auto& s) { s.dateMode = 0; })},
        {"last seven days", with(LogbookSearch{}, [](auto& s) { s.dateMode = 1; })},
        {"by entry date and time", with(LogbookSearch{}, [](auto& s) { s.sortOrder = 10; })},
    };
    auto check = [&](bool archive, const std::string& pass) {
        const QString entries = archive ? "LogbookArch" : "LogBook";
        for (const auto& c : cases) {
            LogbookSearch s = c.search;
            s.archive = archive;
            s.dataElementCaption = "Cape";
            const auto shown = GetTheLogEntries(s, App().User);
            ASSERT_TRUE(shown) << pass << c.what;
            std::map<qint32, QString> expected;
            for (const auto& row : shown->rows) {
                const qint32 id = row.cells[10].toInt();
                const auto stored = conn->selectOne("SELECT NoteField, DEBlockStart, DEBlockLength, EntryType FROM " + entries +
                                                        " WHERE LogID = ?",
                                                    {id});
                const DENote note(stored->text("NoteField") + ReadLogText(*conn, id, archive),
                                  StoredPlace(stored->isNull("DEBlockStart") ? -1 : stored->int32("DEBlockStart"),
                                              stored->int32("DEBlockLength")),
                                  stored->text("EntryType") == "Dining" ? DesignRows(GetDEDesign(dining)) : std::vector<DERow>{});
                EXPECT_EQ(row.cells[3], note.element("Cape").value) << pass << c.what << ", entry " << id;
                if (note.holdsLine("Cape", Qt::CaseSensitive)) expected[id] = note.element("Cape").value;
            }
            s.dataElementCaption.clear();
            s.element = "Cape";
            const auto filtered = GetTheLogEntries(s, App().User);
            ASSERT_TRUE(filtered) << pass << c.what;
            std::map<qint32, QString> listedValues;
            for (const auto& row : filtered->rows) listedValues[row.cells[10].toInt()] = row.cells[8];
            EXPECT_EQ(listedValues, expected) << pass << c.what;
        }
        EXPECT_TRUE(ui->messages.empty()) << pass;
    };
    check(false, "current, ");
    ASSERT_EQ(ArchiveLogbookEntries(*conn, QDate(2100, 1, 1)).moved, 7);
    check(true, "archive, ");
    if (conn->engine() == db::Engine::SQLite) {
        const QString trigrams = db::trigramTable("LogbookArch", "LastName");
        for (const char* trigger : {"ai", "ad", "au"}) execute("DROP TRIGGER " + trigrams + "_" + trigger);
        execute("DROP TABLE " + trigrams);
        check(true, "archive without trigrams, ");
    }
}

// An older archive holds an entry twice (its unique key left out until the rows differ): each
// row lists the note with its continuation once, as the entry's window reads it.
TEST_F(LogbookSearchTest, AnEntryTheArchiveHoldsTwiceReadsItsContinuationOnce) {
    execute("DROP INDEX uq_logbookarch_logid");
    if (conn->engine() == db::Engine::SQLite) {
        // Its trigrams are keyed by the entry's ID.
        const QString trigrams = db::trigramTable("LogbookArch", "LastName");
        for (const char* trigger : {"ai", "ad", "au"}) execute("DROP TRIGGER " + trigrams + "_" + trigger);
        execute("DROP TABLE " + trigrams);
    }
    test::LogbookSeed seed(conn);
    for (int i = 0; i < 2; ++i)
        seed.archived(900, {{"LastName", "Twice"}, {"EntryType", "Dining"}, {"ReferDate", "2020/01/01"}, {"NoteField", "Menu Fish\r\nWine R"}});
    conn->insert("LogTextArch", "LogTextID", {{"LogID", 900}, {"Sequence", 1}, {"NoteField", "ed\r\nCheese "}});
    conn->insert("LogTextArch", "LogTextID", {{"LogID", 900}, {"Sequence", 2}, {"NoteField", "Brie\r\n"}});
    LogbookSearch s;
    s.archive = true;
    s.element = "Cheese";
    auto list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 2u);
    for (const auto& row : list->rows) EXPECT_EQ(row.cells[8], "Brie");
    s.element.clear();
    s.dataElementCaption = "Wine";
    list = GetTheLogEntries(s, App().User);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows.size(), 2u);
    for (const auto& row : list->rows) EXPECT_EQ(row.cells[3], "Red");
}

// Continuation rows of an older database without a sequence, and two of one sequence, stand in
// the list's note where the entry's window reads them.
TEST_F(LogbookSearchTest, ContinuationRowsWithoutOrOfOneSequenceStandAsTheEntryWindowReadsThem) {
    execute("UPDATE LogBook SET NoteField = ? WHERE LogID = ?", {"Restaurant X\r\nTi", ids[5]});
    execute("INSERT INTO LogText (LogID, Sequence, NoteField) VALUES (?, ?, ?)", {ids[5], 1, "me 19:30\r\n"});
    execute("INSERT INTO LogText (LogID, Sequence, NoteField) VALUES (?, NULL, ?)", {ids[5], "Tide High\r\n"});
    execute("INSERT INTO LogText (LogID, Sequence, NoteField) VALUES (?, ?, ?)", {ids[6], 1, "Party Size 9\r\n"});
    const struct {
        int entry;
        const char* caption;
    } cases[] = {{6, "Time"}, {6, "Tide"}, {7, "Party Size"}};
    for (const auto& c : cases) {
        const qint32 id = ids[size_t(c.entry - 1)];
        const QString note = scalar("SELECT NoteField FROM LogBook WHERE LogID = ?", {id}).toString() + ReadLogText(*conn, id, false);
        LogbookSearch s;
        s.dataElementCaption = c.caption;
        const auto list = GetTheLogEntries(s, App().User);
        ASSERT_TRUE(list);
        EXPECT_EQ(rowOf(*list, c.entry).cells[3], GetDataElement(note, c.caption).value) << c.caption;
    }
}
