// The staff area's windows at program start: the staff window and the staff-by-language list.
#pragma once

namespace brv {

void InstallStaff();

} // namespace brv
