// The groups and conventions window ("frmGroups", the groups area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmGroups{"frmGroups", Built::NotYet};
} // namespace brv::win
