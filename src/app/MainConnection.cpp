#include "app/MainConnection.h"

#include "app/AppState.h"

namespace brv {

db::Connection& RequireMainConnection() {
    auto& c = App().MainConnection;
    if (!c || !c->isOpen())
        throw ProcError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *c;
}

QString LastSQL() {
    auto& c = App().MainConnection;
    return c ? c->lastSql() : QString();
}

} // namespace brv
