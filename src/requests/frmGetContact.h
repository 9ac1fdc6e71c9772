// The contact picker ("frmGetContact", the contacts area; F6). The request is a text to search
// for at once; an empty one searches nothing.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmGetContact{"frmGetContact"};
} // namespace brv::win
