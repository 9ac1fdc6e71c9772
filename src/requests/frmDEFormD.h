// The set-up window of a logbook category's custom printed form ("frmDEFormD", the
// itineraries area). It takes the category as the design window does.
#pragma once
#include "requests/frmDesignEdit.h"

namespace brv::win {
inline constexpr Window<CategoryDesignRequest> frmDEFormD{"frmDEFormD"};
} // namespace brv::win
