// Small pieces the security windows share.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace brv {

// Selects the whole text of the box whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);
// A text box named as the window names it, showing "*" for every typed character.
QLineEdit* NewPasswordBox(QWidget* parent, const char* name);
// Twips (1/1440 inch) as pixels at the usual 96 dots an inch.
constexpr int TwipsToPixels(int twips) { return twips / 15; }

} // namespace brv
