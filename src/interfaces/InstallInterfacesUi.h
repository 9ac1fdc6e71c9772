// The interfaces area at program start: its windows.
#pragma once

namespace brv {

void InstallInterfaces();

} // namespace brv
