#include "logbook/LogbookTables.h"

namespace brv {

using namespace db;

namespace {

// Percent of a page that new entries fill (PostgreSQL): half of each page is left for the
// rewritten versions of its rows, so that even a save rewriting every note of the table keeps
// each new version in its page.
constexpr int kEntryFillfactor = 50;

// What the activity counts read beside a date: the entries' category and author, and for a
// day's hours their time. A date index carries them rather than indexes of the date with each
// of them: every index takes an entry for each new row version, and on PostgreSQL carried
// columns are not compared to place it (the category and author are case-insensitive texts,
// whose every comparison folds both), which a rewrite pays for each row whose new version
// finds no room in its page.
const QStringList kCounted = {"EntryType", "EnteredBy"};
const QStringList kCountedByTime = {"EntryTime", "EntryType", "EnteredBy"};

// The pieces of a note beyond its first 255 characters.
TableDef textTable(const char* name) {
    return {name, {Identity("LogTextID"), Int("LogID"), Int("Sequence"), Text("NoteField", 255, "''")},
            {Index({"LogID", "Sequence"})}};
}

} // namespace

TableSet LogbookTables() {
    TableDef logbook = tableOf<LogBookTable>();
    // The list's usual order (by reference date, time, names and ID) is an index's order, so
    // that a range of reference dates and a category with its status (the category and Open
    // or Closed) are read in that order without a sort, their first rows before the rest.
    logbook.indexes = {Index({"ReferDate", "ReferTime", "LastName", "FirstName", "LogID"}), Index({"UpdatedDate"}),
                       Prefix("LastName"),
                       Index({"EntryType", "Complete", "ReferDate", "ReferTime", "LastName", "FirstName", "LogID"}),
                       // the main window's searches: time frames, the "select by" options, guest names
                       Index({"ArrivalDate"}), Index({"DepartureDate"}), Index({"RoomNumber"}), Index({"GuestID"}),
                       Index({"GroupID"}), Index({"ProfileID"}), Contains("LastName"), Contains("FirstName"),
                       // the activity counts (a range per category or per staff member, a day's hours) and
                       // the searches by entry date
                       Covering({"ReferDate"}, kCounted), Covering({"EntryDate"}, kCountedByTime)};
    logbook.retiredIndexes = {"ix_logbook_entrytype",           "ix_logbook_entrytype_complete",  "ix_logbook_referdate",
                              "ix_logbook_entrydate",           "ix_logbook_referdate_entrytype", "ix_logbook_entrydate_entrytype",
                              "ix_logbook_referdate_enteredby", "ix_logbook_entrydate_entrytime"};
    // A data-entry design save rewrites the notes of a category's entries. With room left in
    // each page the new version of a row stays in its page, and none of the indexes (none
    // holds the note or the change stamp) takes an entry for it; with full pages every one of
    // them does, which is most of that save's time on PostgreSQL.
    logbook.fillfactor = kEntryFillfactor;

    TableDef archive = tableOf<LogbookArchTable>();
    archive.indexes = {Unique({"LogID"}), Prefix("LastName"), Index({"ProfileID"}), Contains("LastName"),
                       // the activity counts: a range per category or per staff member, a category's
                       // months and a day's hours read these alone; the first two serve the searches by date
                       Covering({"ReferDate"}, kCounted), Covering({"EntryDate"}, kCountedByTime),
                       Index({"EntryType", "ReferDate"}), Index({"EntryType", "EntryDate"})};
    archive.retiredIndexes = {"ix_logbookarch_referdate",           "ix_logbookarch_entrytype",
                              "ix_logbookarch_entrydate",           "ix_logbookarch_referdate_entrytype",
                              "ix_logbookarch_entrydate_entrytype", "ix_logbookarch_referdate_enteredby",
                              "ix_logbookarch_entrydate_enteredby", "ix_logbookarch_entrydate_entrytime"};
    archive.fillfactor = kEntryFillfactor;

    TableDef history{"LogbookHistory",
                     {Identity("LogbookHistoryID"), Int("LogbookID", "0"), Text("Initials", 50, "''"),
                      Text("LogDateTime", 16, "''"), Text("Reason", 100, "''")},
                     {Index({"LogbookID"})}};

    // One row per category; entries name their category by LogType.
    TableDef categories = tableOf<LogTypeTable>({Unique({"LogType"})});

    return {"logbook", {logbook, archive, textTable("LogText"), textTable("LogTextArch"), history, categories}, {}};
}

} // namespace brv
