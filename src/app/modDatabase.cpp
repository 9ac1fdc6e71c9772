/*
 * Reads the logbook categories over the main connection; a failure part way drops the names
 * gathered so far, so callers get the full list or an empty one.
 */
#include "app/modDatabase.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"

namespace brv {

QStringList GetLogbookTypesArray() {
    QStringList names;
    try {
        for (const auto& row : RequireMainConnection().select(QStringLiteral("SELECT LogType FROM LogType ORDER BY LogType")))
            names << row.text(QStringLiteral("LogType"));
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetLogbookTypesArray"), QStringLiteral("modDatabase"), asProcError(e));
        return {};
    }
    return names;
}

} // namespace brv
