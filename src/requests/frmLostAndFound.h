// The lost and found window ("frmLostAndFound", the lost and found area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmLostAndFound{"frmLostAndFound", Built::NotYet};
} // namespace brv::win
