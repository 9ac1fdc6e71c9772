// The lookup-list editor ("frmOtherData", shared windows). It works on the list named by
// App().Handover.OtherDataType and leaves "Changed" there when the list changed.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmOtherData{"frmOtherData"};
} // namespace brv::win
