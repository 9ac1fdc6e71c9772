// The editor of the saved report definitions ("frmRWDefaults", the report writer area),
// opened modally from the report writer.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmRWDefaults{"frmRWDefaults"};
} // namespace brv::win
