// The contact window's three sheets from the value it hands over (requests/ContactPrints.h):
// the detail sheet on the report printer, the directions sheet and the extras page on
// letterhead. Where mapping is set up (a map name in the options and a routing engine
// installed) each asks the route from the hotel to the contact and places its map on the
// page; the route's summary and directions go back to the contact window and the sheet
// prints the directions as they stand then. The print windows run them in their frame
// (ContactSheetsUi.h).
#pragma once
#include "requests/ContactPrints.h"

#include <QImage>
#include <optional>

namespace brv {

class PageModel;

// Whether the sheets ask for a route: a map name is set and an engine is installed.
bool RouteMappingSetUp();

// The route from the hotel (the options' map address, as typed) to the contact (its address
// parts trimmed): the map, or nothing when the contact has no address at all or the engine
// finds no route. A route fills the sheet's Proximity and Directions as the window's boxes
// would be filled, and hands them back to the window. `announceNoAddress` says "We do NOT have
// an Ending address." for a contact without one.
std::optional<QImage> InsertRouteMap(ContactSheetPrint& sheet, bool announceNoAddress);
// The same where mapping is set up, nothing where it is not: asked before a sheet is laid out,
// since the desk waits for the route (and the window may be ended meanwhile).
std::optional<QImage> AskSheetRoute(ContactSheetPrint& sheet, bool announceNoAddress);

// The layouts, on a started document, with the map the route gave (nothing: none).
void LayOutContactEntry(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map);
void LayOutContactDirections(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map);
// The extras page clears the window's first-page mark once the contact's name is printed: the
// letterhead logo stands on its first page only.
void LayOutContactExtras(PageModel& vp, const ContactSheetPrint& sheet, const std::optional<QImage>& map,
                         bool& onFirstPage);

} // namespace brv
