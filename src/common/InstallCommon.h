// The shared utilities and small windows at program start: their windows with the launcher,
// the function keys, the one key filter, the upgrade's progress window and how a running
// copy brings its windows forward.
#pragma once

namespace brv {

void InstallCommon();

} // namespace brv
