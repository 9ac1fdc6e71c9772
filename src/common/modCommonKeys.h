// The keyboard behaviour every window shares: the function keys F2 to F9 with the same
// meaning everywhere, the stamp of the user's last action, the key filters of numeric and
// amount boxes, type-ahead in combo boxes and select-all on focus; and the idle log-off
// check of the main window's timer with its warning window.
#pragma once
#include <QPixmap>
#include <QString>
#include <QDateTime>
#include <functional>

class QComboBox;
class QKeyEvent;
class QWidget;

namespace brv {

// Stamps App().LastActivityTime and gives the function keys (Qt::Key_F2 .. Qt::Key_F9) their
// meaning: each runs the command placed on it (PlaceFunctionKeys), with the window
// where it was pressed; the key code is left unchanged. True when a command ran (the key has
// done its job). A failure is passed over without a message.
bool HandleFunctionKeys(int& keyCode, QWidget* window);
// A window with this property set to true keeps its keys to itself (the print windows, the
// idle warning): its function keys do nothing, and its keys stamp no activity.
inline constexpr char kKeepsFunctionKeys[] = "keepsFunctionKeys";
// The command ids of the function keys: kFunctionKeyCommand + 1 for F2 ... + 8 for F9
// (cmd::Calculator ... cmd::MilitaryTime).
constexpr int kFunctionKeyCommand = 9000;
// Places the commands of F2 to F9 (their captions and keys). What each does is added by the
// area that owns its window (InstallCommon adds the calculator of F2 and the small windows of
// F3, F8 and F9); a key whose command is not offered does nothing.
void PlaceFunctionKeys();
// F2: starts the first calculator program that can be started.
void StartCalculator(QWidget* origin);
// Installs, once for the whole program, the filter that passes every window's key presses
// through HandleFunctionKeys.
void InstallFunctionKeyFilter();

// The calculator programs F2 tries in turn: the command in the environment variable
// BREVANE_CALCULATOR (program and arguments) when set, then the usual desktop calculators.
QStringList CalculatorCommands();

// Key-press filters (the typed character's code; 0 cancels the key).
void NumericKeyPress(int& keyAscii);
bool AmountKeyPress(int& keyAscii);
// Type-ahead of a list: chooses the first item that begins with the letters typed one right
// after another (within the keyboard's input interval, by the desk's clock); a letter typed
// after a pause begins a new search, whatever the list shows. An editable box shows the item
// with its completed part selected. The key is always consumed.
void ComboTypeAhead(QComboBox* combo, int& keyAscii);
// Puts the insertion point at the start and selects the whole text of a text or combo box.
void SelectAllText(QWidget* control);
// Selects the whole text of the box whenever it gets the focus.
void SelectAllOnFocus(QWidget* box);
// Runs the step whenever the focus leaves the box for another control, a list's drop-down
// included (not when the whole window loses the focus to another window).
void RunOnLeaving(QWidget* box, std::function<void()> step);
// Routes the typed characters of a control through a key-press filter; a character the
// filter sets to 0 is not typed. The filter sees each key that a text box would type (with Alt
// or AltGr too; a character of two UTF-16 units as its code) and Backspace (8); control keys
// and shortcuts with Control keep their normal effect. On an editable combo it judges the keys
// where the keyboard gives them, on the combo, and a key sent to the combo's box itself there
// too: each key once.
void InstallKeyPressFilter(QWidget* control, std::function<void(int& keyAscii)> filter);
// Whether a text box takes the key's text as typed text, as Qt's text boxes decide it (a Tab
// only where it is text).
bool TypesText(const QKeyEvent& key, bool tabIsText = false);

// The client area of a window as it is drawn (no frame or title bar).
QPixmap CaptureForm(QWidget* window);
// A rectangle of a window's image: of its client area, or of the whole window with its frame.
QPixmap CaptureWindowImage(QWidget* window, bool clientArea, int left, int top, int width, int height);

// Clock-minute boundaries passed between two moments (a later moment gives a positive count).
qint64 MinutesBetween(const QDateTime& from, const QDateTime& to);
// The idle log-off step of the main window's timer: while automatic log-off is on and a
// user is logged on, shows frmWarning once when the idle minutes have reached
// AutoLogoffMinutes, and calls logOff when, after the warning, they exceed it. True when
// logOff was called.
bool IdleLogoffCheck(const std::function<void()>& logOff);

} // namespace brv
