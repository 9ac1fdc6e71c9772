#include "interfaces/InstallInterfacesUi.h"

namespace brv {

// The partner's windows register here once they are built.
void InstallInterfaces() {}

} // namespace brv
