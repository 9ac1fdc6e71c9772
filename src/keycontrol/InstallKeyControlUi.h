// Registers the key control and key assignment windows with the launcher and the launch
// pad's command that opens the key control window.
#pragma once

namespace brv {
void InstallKeyControl();
}
