// Small pieces the security windows share.
#pragma once
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brv {

// The window's caption label number `index` ("lblCaption(index)").
QLabel* NewCaption(QWidget* parent, int index, const QString& text);
// A text box named as the window names it, showing "*" for every typed character.
QLineEdit* NewPasswordBox(QWidget* parent, const char* name);
// Twips (1/1440 inch) as pixels at the usual 96 dots an inch.
constexpr int TwipsToPixels(int twips) { return twips / 15; }
// The logo of a window, which opens the About box when clicked.
QLabel* NewAboutLogo(QWidget* parent, const char* name);
// A change of the box's text makes the button the window's default.
void DefaultOnChange(QLineEdit* box, QPushButton* button);

} // namespace brv
