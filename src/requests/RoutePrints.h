// The route sheet ("Point to Point Directions"): the directions and map of a route between two
// places, asked for by the contact window (from the hotel to the contact), for a logbook entry
// (from the hotel to its contact) or by the main window's map page (its two points). The
// value carries the source and both places as their five boxes hold them; the route itself is
// asked of the route provider (platform/RouteService.h) when the sheet is made.
#pragma once
#include "platform/RouteService.h"
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <functional>

namespace brv {

enum class RouteSheetSource { Contact, Entry, MapPage };

struct RouteSheetPrint {
    RouteSheetSource source = RouteSheetSource::MapPage;
    RoutePlace start, end;
    // The contact source: the contact window's Proximity and Directions boxes as they stand,
    // and where the boxes the route fills go back to the window.
    RouteBoxes contactBoxes;
    std::function<void(const RouteBoxes&)> returnBoxes;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::RouteSheetPrint)

namespace brv::rpt::obj {
inline constexpr Report<RouteSheetPrint> PrintMapPointMap{win::frmPrintObj, "PrintMapPointMap"};
} // namespace brv::rpt::obj
