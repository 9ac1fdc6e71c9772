// Seed rows of messaging: messages with the pieces of their texts, and ticklers. See
// support/Seed.h.
#pragma once
#include "messaging/MessagingTables.h"
#include "support/Seed.h"

namespace brv::test {

class MessagingSeed : public Seed {
public:
    using Seed::Seed;
    // A message (MsgTimer), with the columns given; returns its TimerID.
    qint32 message(const FieldsOf<MsgTimerTable>& fields);
    // A piece of a message's text at its place.
    qint32 messageText(qint32 timerId, int sequence, const QString& text);
    // A tickler, with the columns given; returns its TicklerID.
    qint32 tickler(const FieldsOf<TicklerNotesTable>& fields);
};

} // namespace brv::test
