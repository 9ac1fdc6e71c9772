#pragma once

namespace brv {

// Registers the three print windows and the screen print, and the default printer as the
// printer of the page models. Report routines and hooks of other areas are registered after it.
void InstallPrinting();

} // namespace brv
