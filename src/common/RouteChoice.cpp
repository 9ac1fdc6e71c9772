#include "common/RouteChoice.h"

#include "app/Settings.h"
#include "platform/RouteService.h"
#include "platform/UiService.h"

namespace brv {

bool RouteSheetChosen() { return GetSetting(setting::MapProvider).toLower() != QLatin1String("google"); }

bool RouteServiceReadyOrSay() {
    if (RouteProviderInstalled()) return true;
    Ui().msgBox(QStringLiteral("Routes and route maps are not set up.  Please ask your administrator to set the route "
                               "service on the Mapping Options tab of the Configuration Options."));
    return false;
}

} // namespace brv
