// The messages and history of a logbook entry ("frmLogbookMsgs", the logbook area). The
// request is the entry's LogID; the window places itself over its owner.
#pragma once
#include "requests/Window.h"

#include <QtGlobal>

namespace brv::win {
inline constexpr Window<qint32> frmLogbookMsgs{"frmLogbookMsgs"};
} // namespace brv::win
