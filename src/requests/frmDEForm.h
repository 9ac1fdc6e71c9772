// The custom printed form of a logbook entry ("frmDEForm", the itineraries area; not built
// yet). The request is the entry's category (LogTypeID).
#pragma once
#include "requests/Window.h"

#include <QtGlobal>

namespace brv::win {
inline constexpr Window<qint32> frmDEForm{"frmDEForm", Built::NotYet};
} // namespace brv::win
