// Every report a request header declares (src/requests/*Prints.h): the print windows make
// their tables of report names from it, and a test compares it with the routines the areas
// register. A new report is added here beside its declaration.
#pragma once
#include "requests/Report.h"

#include <vector>

namespace brv {

const std::vector<const ReportId*>& DeclaredReports();

} // namespace brv
