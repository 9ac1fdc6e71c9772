#include "lostfound/InstallLostFoundUi.h"

namespace brv {

void InstallLostFound() {}

} // namespace brv
