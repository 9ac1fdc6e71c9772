// The main connection as the data procedures use it: open, or the closed-object error.
// Declared apart from the application state, so that a procedure that only runs statements
// is not rebuilt when that state changes.
#pragma once
#include "platform/Db.h"

namespace brv {

db::Connection& RequireMainConnection();
// The shared contacts-and-events connection the same way: open, or the closed-object error.
db::Connection& RequireCommonConnection();

// The last statement of the main connection, with its placeholders (never values), for the
// messages that show it.
QString LastSQL();

// The error of a read that expected a row and found none.
inline ProcError noCurrentRecordError() {
    return ProcError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                          "Requested operation requires a current record."));
}

} // namespace brv
