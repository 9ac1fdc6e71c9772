#include "contacts/ContactsConnection.h"

#include "app/AppState.h"
#include "app/MainConnection.h"

namespace brv {

namespace {

db::Connection& sharedConnection() {
    auto& c = App().CommonConnection;
    if (!c || !c->isOpen())
        throw ProcError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *c;
}

} // namespace

db::Connection& ContactsConnection() {
    return App().CommonContactsOn ? sharedConnection() : RequireMainConnection();
}

db::Connection& EventsConnection() {
    return App().CommonEventsOn ? sharedConnection() : RequireMainConnection();
}

db::Connection& LinksConnection(const QString& kind) {
    if (kind.compare("C", Qt::CaseInsensitive) == 0) return ContactsConnection();
    if (kind.compare("E", Qt::CaseInsensitive) == 0) return EventsConnection();
    return RequireMainConnection();
}

} // namespace brv
