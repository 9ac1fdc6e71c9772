#include "messaging/MessagingTables.h"

namespace brv {

using namespace db;

TableSet MessagingTables() {
    // One row per message per addressee. LogbookID links a message to a logbook entry (a
    // positive ID); 0 is a plain message, -1 one that has been read. Times are text
    // "yyyy/mm/dd hh:mm", which sorts as time. TypeOfMessage "U" marks an urgent message.
    // SendKey is shared by the copies of one sending. A workstation presenting a message holds
    // it by ClaimedBy (its name) and ClaimedAt ("yyyy/mm/dd hh:mm:ss", renewed while the
    // message is on screen), so that a user logged on at two desks sees each message once.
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
    return {"messaging", {timer, text}, {}};
}

} // namespace brv
