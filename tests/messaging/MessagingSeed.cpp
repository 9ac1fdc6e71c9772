// The messaging seed rows.
#include "messaging/MessagingSeed.h"

namespace brv::test {

// Inserts messaging rows through the base seeder and returns their new keys; messages and ticklers
// take the caller's columns, while a text piece has three fixed ones.
qint32 MessagingSeed::message(const FieldsOf<MsgTimerTable>& fields) {
    return insert<MsgTimerTable>("TimerID", {}, fields);
}

qint32 MessagingSeed::messageText(qint32 timerId, int sequence, const QString& text) {
    return insert("MsgText", "MsgTextID", {{"TimerID", timerId}, {"Sequence", sequence}, {"MsgText", text}});
}

qint32 MessagingSeed::tickler(const FieldsOf<TicklerNotesTable>& fields) {
    return insert<TicklerNotesTable>("TicklerID", {}, fields);
}

} // namespace brv::test
