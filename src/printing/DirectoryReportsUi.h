// The directory's reports of the two print windows run in their report frame: the search
// lists, the entertainment handouts on plain paper and letterhead, and the event and group
// detail sheets (laid out by DirectoryReports.h).
#pragma once

namespace brv {

// Registers their routines with the print windows.
void InstallDirectoryReports();

} // namespace brv
