// The Vertilinc interface's switch and its chosen contact keywords and contact types, as the
// interface options window stores them. The contacts area reads them (contacts/Keywords.h).
#pragma once
#include <QStringList>

namespace brv {

// Stores the switch and, while it is on, the chosen keywords and types in the given order (a
// name chosen twice is stored twice); with the switch off both lists are emptied. One
// transaction, taken by one desk at a time, so two desks saving at once never mix their
// lists. False after a failure (shown; nothing changed).
bool SaveVertilincChoices(bool enabled, const QStringList& keywords, const QStringList& types);

} // namespace brv
