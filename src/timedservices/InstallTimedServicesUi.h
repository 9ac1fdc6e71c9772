// Registers the timed services window with the launcher and the launch pad's command that opens it.
#pragma once

namespace brv {
void InstallTimedServices();
}
