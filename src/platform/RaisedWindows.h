// Windows the desk raises by itself (the idle warning, the staff messages and the count's
// question, a notice of the minute timer, the logon dialog after an idle log-off): somebody may
// be typing in another program's window on the same display as one comes, and a key meant for
// that window must neither be lost to it nor answer it. Such a window is shown without
// activation (the display leaves the keyboard where it is), no button of it is a default for
// Return or Enter, and no key reaches it, whatever the display does with the keyboard, until
// the user has brought it forward: a click in it, or its activation after it had lost it once
// (the user going to it). From then on its keys and its default button are its own again.
#pragma once

class QWidget;

namespace brv {

// Makes the window one the desk raises by itself, as above; call it once its buttons are made.
void KeepKeysUntilBroughtForward(QWidget* window);
// Whether the window is kept so and the user has not brought it forward yet.
bool KeysKeptFrom(const QWidget* window);

} // namespace brv
