// Registers the messaging windows with the launcher.
#pragma once

namespace brv {
void InstallMessaging();
}
