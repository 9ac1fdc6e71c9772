// The designer of a logbook category's custom printed form ("frmDEFormD", the itineraries and
// data-entry design area; not built yet). It takes the category as the design window does.
#pragma once
#include "requests/frmDesignEdit.h"

namespace brv::win {
inline constexpr Window<CategoryDesignRequest> frmDEFormD{"frmDEFormD", Built::NotYet};
} // namespace brv::win
