// The route sheet ("Point to Point Directions") from the value its requester hands over
// (requests/RoutePrints.h): the route is asked of the route provider first, then the sheet is
// laid out with the two addresses, the directions and the route's map. The report printer runs
// both in its frame (DeskSheetsUi.h). With card protection on, every value it prints has its
// card numbers masked.
#pragma once
#include "requests/RoutePrints.h"

#include <QImage>
#include <QString>
#include <optional>

namespace brv {

class PageModel;

// What the sheet prints of a route.
struct RouteForSheet {
    QString directions;
    QImage map;
};

// Asks the provider for the route between the value's places. Nothing, after its message,
// when the ending address is blank ("We do NOT have an Ending address."), when the provider
// has no engine or does not find the start ("We could not find the Starting address in the
// database.") or does not find the end. For the contact source the contact's boxes go back
// through the value, filled as the route allows, and the sheet prints the Directions box as
// it stands then (the user's own directions stay and print); otherwise the route's step list.
std::optional<RouteForSheet> AskRouteForSheet(const RouteSheetPrint& sheet);

// Lays the sheet out on a started document. Past 10080 twips (7 inches) down the page the map
// goes on a new page under the heading and the address table again.
void LayOutRouteSheet(PageModel& vp, const RouteSheetPrint& sheet, const RouteForSheet& route);

} // namespace brv
