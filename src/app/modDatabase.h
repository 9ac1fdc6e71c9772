// General data procedures that the shared windows need before their own areas exist.
#pragma once
#include <QStringList>

namespace brv {

// Every logbook category name in name order; an empty list when there is none or the
// reading failed (the failure is shown).
QStringList GetLogbookTypesArray();

} // namespace brv
