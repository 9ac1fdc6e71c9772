// The commands of the areas that are not built yet (the quick viewer, the export, and the
// launch pad's groups, rentals, reservations, report writer, lost and found, key control and
// timed services), with their right checks as the desk defines them. Each is offered only
// once its window is registered; when its area is built, its registration moves to that
// area's install file.
#pragma once

namespace brv {

void InstallAreasToCome();

} // namespace brv
