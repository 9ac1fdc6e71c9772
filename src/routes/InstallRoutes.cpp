#include "routes/InstallRoutes.h"

#include "routes/RouteEngine.h"

namespace brv {

void InstallRoutes() {
    // The settings are read at each route, so a site's save takes effect without a restart.
    SetRouteProvider([](const RoutePlace& start, const RoutePlace& end) {
        return RouteOverHttp(start, end, RouteServicesFromSettings());
    }, [] { return RouteServicesSetUp(); });
}

} // namespace brv
