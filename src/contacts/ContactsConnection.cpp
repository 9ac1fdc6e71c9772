/*
 * Picks the shared or the main connection anew at each call, by separate flags for contacts and
 * events, so a reference kept across a flag change may be the wrong one.
 */
#include "contacts/ContactsConnection.h"

#include "app/AppState.h"
#include "app/MainConnection.h"

namespace brv {

db::Connection& ContactsConnection() {
    return App().CommonContactsOn ? RequireCommonConnection() : RequireMainConnection();
}

db::Connection& EventsConnection() {
    return App().CommonEventsOn ? RequireCommonConnection() : RequireMainConnection();
}

db::Connection& LinksConnection(const QString& kind) {
    if (kind.compare("C", Qt::CaseInsensitive) == 0) return ContactsConnection();
    if (kind.compare("E", Qt::CaseInsensitive) == 0) return EventsConnection();
    return RequireMainConnection();
}

} // namespace brv
