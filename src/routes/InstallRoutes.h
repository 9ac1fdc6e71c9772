// The routes area's registration at start: the route engine over HTTP goes behind the route
// seam (platform/RouteService.h), available while the settings name a geocoder and a router.
#pragma once

namespace brv {

void InstallRoutes();

} // namespace brv
