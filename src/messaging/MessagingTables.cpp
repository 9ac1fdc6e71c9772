/*
 * Defines the four messaging tables with their indexes and returns them with a seed step for the
 * news book.
 */
#include "messaging/MessagingTables.h"

namespace brv {

using namespace db;

TableSet MessagingTables() {
    TableDef timer = tableOf<MsgTimerTable>({Index({"LogbookID"}), Index({"ConciergeName", "MsgDateTime"}), Index({"SendKey"})});
    // The text of a plain message: pieces of up to 255 characters in Sequence order.
    TableDef text{"MsgText",
                  {Identity("MsgTextID"), Int("TimerID"), Int("Sequence"), Text("MsgText", 255, "''")},
                  {Index({"TimerID", "Sequence"})}};
    TableDef news = tableOf<NewsBookTable>({Unique({"NewsBookID"})});
    TableDef tickler = tableOf<TicklerNotesTable>({Index({"FromType", "FromID"}), Index({"ThroughDate"})});
    auto seed = [](Connection& c, Completion&) {
        for (int line = 1; line <= 30; ++line)
            if (!c.scalar(QStringLiteral("SELECT NewsBookID FROM NewsBook WHERE NewsBookID = ?"), {line}).isValid())
                c.execute(QStringLiteral("INSERT INTO NewsBook (NewsBookID, NewsItem) VALUES (?, ' ')"), {line});
    };
    return {"messaging", {timer, text, news, tickler}, seed};
}

} // namespace brv
