// The logbook's tables: current and archived entries with their note pieces, the change
// history and the categories.
#pragma once
#include "platform/Schema.h"

#include <array>

namespace brv {

namespace logbooktables {
constexpr db::ColumnDecl id(const char* n) { return db::Int(n, "0"); }
constexpr db::ColumnDecl text(const char* n, int size) { return db::Text(n, size, "''"); }
// Dates and times are digits and separators: case-sensitive text compares and sorts them
// faster than the case-insensitive kind, with the same order.
constexpr db::ColumnDecl stamp(const char* n, int size) { return db::Code(n, size, "''"); }

// The entry columns the current and the archive table share, in the archive pass's order.
// IDs default to 0, flags to 0 and texts to the empty text, as every reader expects.
inline constexpr db::ColumnDecl kEntryColumns[] = {
    id("ProfileID"), id("ContactID"), id("GroupID"), text("GuestID", 50),
    // The restaurant partner's confirmation is kept as the partner sends it, however long.
    {"OpenTableID", db::ColType::Memo, 0, "''"},
    text("LastName", 50), text("FirstName", 50), text("RoomNumber", 25), text("EntryType", 50),
    text("Notified", 50), stamp("ReferDate", 10), stamp("ReferTime", 5), stamp("ArrivalDate", 10),
    stamp("DepartureDate", 10), stamp("UpdatedDate", 10), text("EnteredBy", 50), text("Initials", 50),
    stamp("EntryDate", 10), stamp("EntryTime", 5), db::Bool("Complete"), db::Bool("Cancelled"), db::Bool("Restricted"),
    db::Bool("OnHold"), db::Bool("Pending"), text("NoteField", 255), db::Code("EncCC", 255, "''"), text("WebResID", 50),
    text("WebDNP", 50),
    // The change stamp: the entry window's save is refused over another desk's change.
    id("RowVersion"),
    // Where the data-entry panel's block stands in the whole note, as the desk last wrote it: its
    // first character and its length; a start of -1 (a note an older desk wrote) is not known.
    db::Since(db::Int("DEBlockStart", "-1"), 81061), db::Since(db::Int("DEBlockLength", "0"), 81061)};
} // namespace logbooktables

// The current entries: the key, the entry columns and the staff message's notes.
struct LogBookTable {
    static constexpr const char* name = "LogBook";
    static constexpr auto columns =
        db::joinColumns({db::Identity("LogID")}, logbooktables::kEntryColumns, {db::Memo("MsgNotes")});
};

// The archived entries keep their key as a plain number.
struct LogbookArchTable {
    static constexpr const char* name = "LogbookArch";
    static constexpr auto columns = db::joinColumns({db::Int("LogID")}, logbooktables::kEntryColumns);
};

// The categories: a name, the most entries one reference date may hold (0: no limit), and
// who may use them and where they print.
struct LogTypeTable {
    static constexpr const char* name = "LogType";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("LogTypeID"), db::Text("LogType", 50),  db::Int("DayLogs", "0"),    db::Bool("Restricted"),
        db::Bool("IsReserved"),    db::Bool("XKDRLocked"),   db::Bool("DNPItinerary")};
};

db::TableSet LogbookTables();

} // namespace brv
