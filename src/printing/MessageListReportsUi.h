// The main window's two message lists on the report printer: the messages about logbook
// entries and the plain staff messages, each a landscape table under its own title, printed
// once above the table.
#pragma once

namespace brv {

// Registers both lists with the report printer.
void InstallMessageListReports();

} // namespace brv
