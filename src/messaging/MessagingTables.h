// The message queue's tables: one row per message per addressee, and the text of a message
// in numbered pieces.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per message per addressee. LogbookID links a message to a logbook entry (a
// positive ID); 0 is a plain message, -1 one that has been read. Times are text
// "yyyy/mm/dd hh:mm", which sorts as time. TypeOfMessage "U" marks an urgent message.
// SendKey is shared by the copies of one sending. A workstation presenting a message holds
// it by ClaimedBy (its name) and ClaimedAt ("yyyy/mm/dd hh:mm:ss" by the database's clock
// in UTC, renewed while the message is on screen), so that a user logged on at two desks
// sees each message once.
struct MsgTimerTable {
    static constexpr const char* name = "MsgTimer";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("TimerID"),                db::Text("MsgDateTime", 16, "''"),   db::Text("TypeOfMessage", 1, "''"),
        db::Text("SentFrom", 64, "''"),         db::Text("ConciergeName", 64, "''"), db::Text("CreateDateTime", 16, "''"),
        db::Int("LogbookID", "0"),              db::Code("SendKey", 40, "''"),       db::Text("ClaimedBy", 64, "''"),
        db::Code("ClaimedAt", 19, "''")};
};

// The whiteboard: lines 1 to 30, made with the database and only ever rewritten. The colour
// is a colour number (red + 256 green + 65536 blue) as text; Null colour and bold leave the
// line in the grid's own look.
struct NewsBookTable {
    static constexpr const char* name = "NewsBook";
    static constexpr db::ColumnDecl columns[] = {db::Int("NewsBookID"), db::Memo("NewsItem"), db::Text("DisplayColor", 10),
                                                 db::Bool("FontBold", "")};
};

// Dated status messages of a contact ("C") or a logbook category ("L"): from a day through a
// day ("9999/12/31" open-ended), on the weekdays named ("SunMon..."), dates "yyyy/mm/dd".
struct TicklerNotesTable {
    static constexpr const char* name = "TicklerNotes";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("TicklerID"),        db::Int("FromID"),             db::Text("FromType", 1),
        db::Text("StartingDate", 10),     db::Text("ThroughDate", 10),   db::Text("TDayOfWeek", 21),
        db::Text("TMessage", 250)};
};

db::TableSet MessagingTables();

} // namespace brv
