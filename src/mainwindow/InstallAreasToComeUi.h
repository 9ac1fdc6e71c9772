// What the areas that are not built yet place in the main window, with their right checks as
// the desk defines them: the launch pad's incident reports, point-to-point map and web-site
// import. Each is offered only once what it opens is
// there; when its area is built, its registration moves to that area's install file.
#pragma once

namespace brv {

void InstallAreasToCome();

} // namespace brv
