/*
 * Hands out the application's two connections by reference, throwing error 3704 when the one asked
 * for is absent or closed.
 */
#include "app/MainConnection.h"

#include "app/AppState.h"

namespace brv {

namespace {

db::Connection& requireOpen(const std::shared_ptr<db::Connection>& c) {
    if (!c || !c->isOpen())
        throw ProcError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *c;
}

} // namespace

db::Connection& RequireMainConnection() { return requireOpen(App().MainConnection); }

db::Connection& RequireCommonConnection() { return requireOpen(App().CommonConnection); }

// Does not check that the connection is open; without one the text is empty.
QString LastSQL() {
    auto& c = App().MainConnection;
    return c ? c->lastSql() : QString();
}

} // namespace brv
