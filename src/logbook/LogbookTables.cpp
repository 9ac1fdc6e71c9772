#include "logbook/LogbookTables.h"

namespace brv {

using namespace db;

namespace {

// Percent of a page that new entries fill: a category is one of many, so a page holds few
// of its entries, and a tenth of the page takes their rewritten versions.
constexpr int kEntryFillfactor = 90;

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
                       Index({"EntryDate"}), Index({"ArrivalDate"}), Index({"DepartureDate"}), Index({"RoomNumber"}),
                       Index({"GuestID"}), Index({"GroupID"}), Index({"ProfileID"}), Contains("LastName"),
                       Contains("FirstName"),
                       // the activity counts: a range per category or per staff member, and a day's hours
                       Index({"ReferDate", "EntryType"}), Index({"EntryDate", "EntryType"}),
                       Index({"ReferDate", "EnteredBy"}), Index({"EntryDate", "EntryTime"})};
    logbook.retiredIndexes = {"ix_logbook_entrytype", "ix_logbook_entrytype_complete", "ix_logbook_referdate"};
    // A data-entry design save rewrites the notes of a category's entries. With room left in
    // each page the new version of a row stays in its page, and none of the indexes (none
    // holds the note or the change stamp) takes an entry for it; with full pages every one of
    // them does, which is most of that save's time on PostgreSQL.
    logbook.fillfactor = kEntryFillfactor;

    TableDef archive = tableOf<LogbookArchTable>();
    archive.indexes = {Unique({"LogID"}), Index({"ReferDate"}), Prefix("LastName"), Index({"EntryType"}),
                       Index({"EntryDate"}), Index({"ProfileID"}), Contains("LastName"),
                       // the activity counts: a range per category or per staff member, a category's
                       // months and a day's hours read these alone
                       Index({"ReferDate", "EntryType"}), Index({"EntryDate", "EntryType"}),
                       Index({"ReferDate", "EnteredBy"}), Index({"EntryDate", "EnteredBy"}),
                       Index({"EntryType", "ReferDate"}), Index({"EntryType", "EntryDate"}),
                       Index({"EntryDate", "EntryTime"})};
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
