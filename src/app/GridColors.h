// List-row colours kept in the key/value settings: loaded once at start into the
// application state, saved back by the configuration window.
#pragma once

namespace brv {

namespace db {
class Connection;
}
struct GridColorSet;

void LoadGridColors();
// Stores the colours of App().Options.GridColors with the alternating flag; false after a
// failure (its box shown, nothing stored). Inside a caller's transaction it is a savepoint of it.
bool SaveGridColors();
// A black back colour would hide the row's text selection: each is made 1.
void KeepBackColorsVisible(GridColorSet& colors);
// Writes the fourteen colours and the alternating flag (back colours kept visible) on a
// connection of the caller's, inside its transaction; errors reach the caller. With the
// colours a window loaded, only those it changed are written.
void WriteGridColors(db::Connection& c, GridColorSet colors, const GridColorSet* loaded = nullptr);

} // namespace brv
