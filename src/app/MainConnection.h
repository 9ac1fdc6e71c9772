// The main connection as the data procedures use it: open, or the closed-object error.
#pragma once
#include "app/AppState.h"
#include "platform/Db.h"

namespace brv {

inline db::Connection& RequireMainConnection() {
    auto& c = App().MainConnection;
    if (!c || !c->isOpen())
        throw ProcError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *c;
}

// The last statement of the main connection, with its placeholders (never values), for the
// messages that show it.
inline QString LastSQL() {
    auto& c = App().MainConnection;
    return c ? c->lastSql() : QString();
}

// The error of a read that expected a row and found none.
inline ProcError noCurrentRecordError() {
    return ProcError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                          "Requested operation requires a current record."));
}

} // namespace brv
