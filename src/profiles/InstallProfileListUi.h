// The profile list's registrations: the profile picker (F7) and the reads of the logbook
// window's profile pane.
#pragma once

namespace brv {

void InstallProfileList();

} // namespace brv
