// The program's areas put together at start: each area's tables, windows and commands, and
// the hooks by which a lower layer calls a higher one.
#pragma once

namespace brv {

// Registers every area the program links. The program calls it once at start; tests through
// ResetProcessState.
void InstallAreas();
// Puts every process-wide value back to its start (each registry and hook is a ProcessWide
// value, platform/ProcessWide.h: the launcher, the commands, the report routines, the hooks
// between areas, the application state, the clock, the workstation facts), then installs
// the areas again: a test starts from here.
void ResetProcessState();

// Each program's own list, written by CMake from the areas it links (brevane_link_areas in
// CMakeLists.txt): the table declarations and the areas' install functions, lowest first.
// Called by InstallAreas, not by anything else.
void InstallLinkedAreas();

} // namespace brv
