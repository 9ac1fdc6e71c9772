// The staff members by language ("frmLanguage", the staff area; F5). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmLanguage{"frmLanguage"};
} // namespace brv::win
