// The program's areas put together at start: each area's tables, windows and commands, and
// the hooks by which a lower layer calls a higher one.
#pragma once

namespace brv {

// Registers every area the program links. The program calls it once at start; tests through
// ResetProcessState.
void InstallAreas();
// Forgets every registration, hook and process-wide value (the application state, the
// clock, the workstation facts), then installs the areas again: a test starts from here.
void ResetProcessState();

// Each program's own list, written by CMake from the areas it links (brevane_link_areas in
// CMakeLists.txt): the table declarations and the areas' install functions, lowest first, and
// the resets of the layers that have one. Called by the two above, not by anything else.
void InstallLinkedAreas();
void ResetLinkedAreas();

} // namespace brv
