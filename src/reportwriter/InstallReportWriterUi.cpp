#include "reportwriter/InstallReportWriterUi.h"

namespace brv {

// The report writer's windows are not built yet: the main window keeps its launch-pad entry
// (offered once frmVenCom is registered), so there is nothing to register here so far.
void InstallReportWriter() {}

} // namespace brv
