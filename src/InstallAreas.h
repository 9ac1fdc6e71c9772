// The program's areas put together at start: each area's tables, windows and commands, and
// the hooks by which a lower layer calls a higher one.
#pragma once

namespace brv {

// Registers every area. The program calls it once at start; tests through ResetProcessState.
void InstallAreas();
// Forgets every registration, hook and process-wide value (the application state, the
// clock, the workstation facts), then installs the areas again: a test starts from here.
void ResetProcessState();

} // namespace brv
