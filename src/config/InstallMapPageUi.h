// The point-to-point map's page of the main window's Administration tab and its launch-pad
// entry, registered at start.
#pragma once

namespace brv {

void InstallMapPage();

} // namespace brv
