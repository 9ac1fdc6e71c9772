// List-row colours kept in the key/value settings: loaded once at start into the
// application state, saved back by the configuration window.
#pragma once

namespace brv {

void LoadGridColors();
// Stores the colours of App().Options.GridColors with the alternating flag; false after a
// failure (its box shown, nothing stored). Inside a caller's transaction it is a savepoint of it.
bool SaveGridColors();

} // namespace brv
