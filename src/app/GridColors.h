// List-row colours kept in the key/value settings: loaded once at start into the
// application state, saved back by the configuration window.
#pragma once

namespace brv {

void LoadGridColors();
void SaveGridColors();

} // namespace brv
