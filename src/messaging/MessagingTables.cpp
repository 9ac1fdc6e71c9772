#include "messaging/MessagingTables.h"

namespace brv {

using namespace db;

TableSet MessagingTables() {
    // One row per message per addressee. LogbookID links a message to a logbook entry (a
    // positive ID); 0 is a plain message, -1 one that has been read. Times are text
    // "yyyy/mm/dd hh:mm", which sorts as time. TypeOfMessage "U" marks an urgent message.
    // SendKey is shared by the copies of one sending. A workstation presenting a message holds
    // it by ClaimedBy (its name) and ClaimedAt ("yyyy/mm/dd hh:mm:ss" by the database's clock
    // in UTC, renewed while the message is on screen), so that a user logged on at two desks
    // sees each message once.
    TableDef timer{"MsgTimer",
                   {Identity("TimerID"), Text("MsgDateTime", 16, "''"), Text("TypeOfMessage", 1, "''"),
                    Text("SentFrom", 64, "''"), Text("ConciergeName", 64, "''"), Text("CreateDateTime", 16, "''"),
                    Int("LogbookID", "0"), Code("SendKey", 40, "''"), Text("ClaimedBy", 64, "''"),
                    Code("ClaimedAt", 19, "''")},
                   {Index({"LogbookID"}), Index({"ConciergeName", "MsgDateTime"}), Index({"SendKey"})}};
    // The text of a plain message: pieces of up to 255 characters in Sequence order.
    TableDef text{"MsgText",
                  {Identity("MsgTextID"), Int("TimerID"), Int("Sequence"), Text("MsgText", 255, "''")},
                  {Index({"TimerID", "Sequence"})}};
    // The whiteboard: lines 1 to 30, made with the database and only ever rewritten. The colour
    // is a colour number (red + 256 green + 65536 blue) as text; Null colour and bold leave the
    // line in the grid's own look.
    TableDef news{"NewsBook",
                  {Int("NewsBookID"), Memo("NewsItem"), Text("DisplayColor", 10), Bool("FontBold", QString())},
                  {Unique({"NewsBookID"})}};
    // Dated status messages of a contact ("C") or a logbook category ("L"): from a day through
    // a day ("9999/12/31" open-ended), on the weekdays named ("SunMon..."), dates "yyyy/mm/dd".
    TableDef tickler{"TicklerNotes",
                     {Identity("TicklerID"), Int("FromID"), Text("FromType", 1), Text("StartingDate", 10),
                      Text("ThroughDate", 10), Text("TDayOfWeek", 21), Text("TMessage", 250)},
                     {Index({"FromType", "FromID"}), Index({"ThroughDate"})}};
    auto seed = [](Connection& c, Completion&) {
        for (int line = 1; line <= 30; ++line)
            if (!c.scalar(QStringLiteral("SELECT NewsBookID FROM NewsBook WHERE NewsBookID = ?"), {line}).isValid())
                c.execute(QStringLiteral("INSERT INTO NewsBook (NewsBookID, NewsItem) VALUES (?, ' ')"), {line});
    };
    return {"messaging", {timer, text, news, tickler}, seed};
}

} // namespace brv
