// Registers the group windows with the launcher, the launch pad's command that opens the list,
// and hands the areas below the groups their reads: the group names of the profile windows,
// the logbook entry window and the main window's logbook tab, the template count and the
// creator of a guest's entries from a group's templates.
#pragma once

namespace brv {
void InstallGroups();
}
