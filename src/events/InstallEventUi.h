// Registers the event editor with the launcher.
#pragma once

namespace brv {
void InstallEvent();
}
