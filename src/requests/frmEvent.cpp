/*
 * Builds the navigator that steps the event editor through `grdSearch(1)`.
 */
#include "requests/frmEvent.h"

namespace brv {

std::shared_ptr<EventNavigator> MainListEventNavigator() {
    return MainListNavigator(1, {QStringLiteral("grdSearch(1)"), 11, 10, QStringLiteral("lblEventID")});
}

} // namespace brv
