// The main window's own icons: its commands' and the program's, drawn as the image
// manager's (common/MainIcons.h).
#pragma once
#include "common/MainIcons.h"

#include <QIcon>

namespace brv {

// The icon of a command of the menus and tool bar.
QIcon CommandIcon(int commandId);
// The program's own icon.
QIcon ProgramIcon();

} // namespace brv
