// The export's registrations with the program, run once at start.
#pragma once

namespace brv {
void InstallExport();
}
