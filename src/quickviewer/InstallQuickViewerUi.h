// Registers the quick viewer window with the launcher and adds what the Quick Viewer command
// of the main window's menus and tool bar does.
#pragma once

namespace brv {
void InstallQuickViewer();
}
