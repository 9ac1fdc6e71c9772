// The groups and conventions window ("frmGroups", the groups area).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmGroups{"frmGroups"};
} // namespace brv::win
