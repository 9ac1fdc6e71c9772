// The logbook's page of the main window's Administration tab, registered at start.
#pragma once

namespace brv {

void InstallLogbookAdmin();

} // namespace brv
