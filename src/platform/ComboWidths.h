// Combo boxes as wide as the windows can give them, whatever their lists hold. A combo box
// sizes itself to its longest entry, and the lists users write (areas, categories, contact
// types, staff names) take entries of up to 250 characters: one such entry would make the
// combo, and the window it stands in, wider than the screen. A combo with an entry wider than
// kComboChars average characters sizes itself to that many instead: its box shows as much of
// the entry as its width holds, its list the entry elided at its end, and the layout may still
// stretch the combo.
#pragma once

class QApplication;
class QComboBox;

namespace brv {

inline constexpr int kComboChars = 40;

// Installs, once, the filter that keeps every combo box of the application so, from its first
// polish on and as entries are added or changed.
void KeepCombosWithinTheirWindows(QApplication& app);
// Keeps this one so (the filter does it for every combo; a test may ask for one).
void KeepComboWithinItsWindow(QComboBox* combo);

} // namespace brv
