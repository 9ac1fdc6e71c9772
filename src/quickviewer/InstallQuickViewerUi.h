// Registers the quick viewer window with the launcher; the main window's command opens it.
#pragma once

namespace brv {
void InstallQuickViewer();
}
