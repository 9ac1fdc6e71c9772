// The logbook's windows, registered with the launcher.
#pragma once

namespace brv {

void InstallLogbook();

} // namespace brv
