// The lost-and-found area's registrations: its windows and the launch pad's command.
#pragma once

namespace brv {

void InstallLostFound();

} // namespace brv
