// Windows the desk raises by itself (the idle warning, the staff messages and the count's
// question, a notice of the minute timer, the logon dialog after an idle log-off): somebody may
// be typing in another program's window on the same display as one comes, and a key meant for
// that window must neither be lost to it nor answer it. Such a window is shown without
// activation and takes no keyboard focus (a window manager may hand a new modal window the
// keyboard whatever it is asked), no button of it is a default for Return or Enter, and no key
// reaches it, whatever the display does with the keyboard, until the user has brought it
// forward with a click in it (an activation is no sign of the user: the display gives the
// keyboard to a window when the one that had it closes). From then on it takes the focus, and
// its keys and its default button are its own again.
#pragma once

class QWidget;

namespace brv {

// Makes the window one the desk raises by itself, as above; call it once its buttons are made,
// and again each time the desk raises it by itself once more.
void KeepKeysUntilBroughtForward(QWidget* window);
// The user came to the desk otherwise than by a click in the window (logged on at the logon
// dialog): the window takes the keyboard again.
void GiveKeysBack(QWidget* window);
// Whether the window is kept so and the user has not brought it forward yet.
bool KeysKeptFrom(const QWidget* window);

} // namespace brv
