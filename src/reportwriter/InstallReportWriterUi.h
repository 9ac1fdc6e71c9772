// The report writer's registrations with the program, run once at start.
#pragma once

namespace brv {
void InstallReportWriter();
}
