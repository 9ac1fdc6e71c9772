// Registers the profile editor with the launcher and hands the profile reads to the areas
// below that address a guest by profile (the logbook window's and the print windows' mail).
#pragma once

namespace brv {

void InstallProfiles();

} // namespace brv
