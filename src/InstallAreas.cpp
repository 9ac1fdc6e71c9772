#include "InstallAreas.h"

#include "platform/Launcher.h"
#include "platform/ProcessWide.h"

namespace brv {

void InstallAreas() { InstallLinkedAreas(); }

void ResetProcessState() {
    // The open windows close first, while what they touch on closing is still in place.
    Launcher::reset();
    ResetProcessWide();
    InstallAreas();
}

} // namespace brv
