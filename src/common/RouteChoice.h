// What the map buttons of the desk give (the contact and entry windows' map images, the map
// page's "Generate Map"): the web map page, or the route sheet of the route service. The
// key/value setting "MapProvider" chooses: "Google" in any letter case the web map page, any
// other value the route sheet (the Mapping Options tab stores "Routes").
#pragma once

namespace brv {

// The route sheet is chosen.
bool RouteSheetChosen();

// The route service can route now; otherwise the user is told that routes are not set up (and
// who sets them up) and the answer is false, so no empty sheet is shown.
bool RouteServiceReadyOrSay();

} // namespace brv
