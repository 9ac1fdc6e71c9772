#include "messaging/MessagingTables.h"

namespace brv {

using namespace db;

TableSet MessagingTables() {
    // One row per message per addressee. LogbookID links a message to a logbook entry (a
    // positive ID); 0 is a plain message, -1 one that has been read.
    TableDef timer{"MsgTimer",
                   {Identity("TimerID"), Text("MsgDateTime", 16, "''"), Text("SentFrom", 64, "''"),
                    Text("ConciergeName", 64, "''"), Int("LogbookID", "0")},
                   {Index({"LogbookID"})}};
    // The text of a plain message: pieces of up to 255 characters in Sequence order.
    TableDef text{"MsgText",
                  {Identity("MsgTextID"), Int("TimerID"), Int("Sequence"), Text("MsgText", 255, "''")},
                  {Index({"TimerID", "Sequence"})}};
    return {"messaging", {timer, text}, {}};
}

} // namespace brv
