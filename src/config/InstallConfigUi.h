// The configuration area at program start: its windows.
#pragma once

namespace brv {

void InstallConfig();

} // namespace brv
