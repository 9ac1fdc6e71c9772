// What the main window places through the places the areas use: the map page at its place on
// the Administration tab, which the launch pad's map entry leads to.
#pragma once

namespace brv {

void InstallMainWindow();

} // namespace brv
