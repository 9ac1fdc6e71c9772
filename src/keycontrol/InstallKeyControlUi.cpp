#include "keycontrol/InstallKeyControlUi.h"

namespace brv {

void InstallKeyControl() {}

} // namespace brv
