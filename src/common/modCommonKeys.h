// The keyboard behaviour every window shares: the function keys F2 to F9 with the same
// meaning everywhere, the stamp of the user's last action, the key filters of numeric and
// amount boxes, type-ahead in combo boxes and select-all on focus; and the idle log-off
// check of the main window's timer with its warning window.
#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

namespace brv {

// Opens the window of a function key for the window where the key was pressed.
using FunctionKeyOpener = std::function<void(QWidget* window)>;

// Stamps App().LastActivityTime and gives the function keys (Qt::Key_F2 .. Qt::Key_F9) their
// meaning; the key code is left unchanged. Every failure is passed over without a message.
void HandleFunctionKeys(int& keyCode, QWidget* window);
// The opener of a function key. F2 (calculator), F3 (three-month calendar), F8 (report
// heading and installation data) and F9 (military time chart) are built in; F4 sets the
// print request and then calls the opener of the print preview, F5 to F7 call theirs; the
// areas that own those windows install them here. An empty opener removes one.
void SetFunctionKeyOpener(int keyCode, FunctionKeyOpener opener);
// Routes the key presses of a window (and of its controls) through HandleFunctionKeys.
void InstallFunctionKeys(QWidget* window);

// The calculator programs F2 tries in turn: the command in the environment variable
// BREVANE_CALCULATOR (program and arguments) when set, then the usual desktop calculators.
QStringList CalculatorCommands();

// Key-press filters (the typed character's code; 0 cancels the key).
void NumericKeyPress(int& keyAscii);
bool AmountKeyPress(int& keyAscii);
// Type-ahead of an editable combo box: completes the typed text to the first list item
// that begins with it and selects the completed part; the key is always consumed.
void ComboTypeAhead(QComboBox* combo, int& keyAscii);
// Puts the insertion point at the start and selects the whole text of a text or combo box.
void SelectAllText(QWidget* control);
// Routes the typed characters of a control through a key-press filter; a character the
// filter sets to 0 is not typed. Control keys and shortcuts keep their normal effect.
void InstallKeyPressFilter(QWidget* control, std::function<void(int& keyAscii)> filter);

// The client area of a window as it is drawn (no frame or title bar).
QPixmap CaptureForm(QWidget* window);
// A rectangle of a window's image: of its client area, or of the whole window with its frame.
QPixmap CaptureWindowImage(QWidget* window, bool clientArea, int left, int top, int width, int height);

// Clock-minute boundaries passed between two moments (a later moment gives a positive count).
qint64 MinutesBetween(const QDateTime& from, const QDateTime& to);
// The idle log-off step of the main window's timer: while automatic log-off is on and a
// user is logged on, shows frmWarning when the idle minutes reach AutoLogoffMinutes, and
// calls logOff when, after the warning, they exceed it. True when logOff was called.
bool IdleLogoffCheck(const std::function<void()>& logOff);

} // namespace brv
