// The contacts database: the shared contacts-and-events connection while shared contacts are
// on, else the main one. Every statement on contacts, their data items, types, keywords,
// texts and links runs on it.
#pragma once
#include "platform/Db.h"

namespace brv {

// Open, or the closed-object error (3704).
db::Connection& ContactsConnection();
// The events database: the shared connection while shared events are on, else the main one.
// Every statement on events, their exceptions, types, notes and links runs on it, the purge's
// too.
db::Connection& EventsConnection();

// The connection a document link of that owner kind lives on: contacts ("C") with the
// contacts, events ("E") on the shared connection while shared events are on, every other
// kind on the main connection.
db::Connection& LinksConnection(const QString& kind);

} // namespace brv
