// The seam between the desk and a routing engine: a window or report hands two places and
// gets back the driving directions and a picture of the route's map, or "not available". The
// desk brings no engine of its own: the provider installed at start is the null one, which
// answers every route "not available"; an engine, when there is one, installs itself in its
// place. Tests install a fake provider.
//
// The directions text of an engine carries three markers the desk reads (ReadRouteDirections):
// the distance summary after "Summary:", ended by a blank and "(", the step list before the
// section "SUMMARY", and directions made by a route that begin with the desk's heading line
// (RouteDirectionsHeading).
#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace brv {

// One end of a route as the desk's boxes hold it: the place's name and its address in four parts.
struct RoutePlace {
    QString name, address, city, state, postalCode;
};

// The address parts joined by ", " as an engine searches them (the name left out); with
// `trimmed` each part loses its blanks at both ends first.
QString RouteSearchText(const RoutePlace& place, bool trimmed);

// An engine's answer for a route between two places.
struct RouteAnswer {
    // NoRoute: both places were found but no road joins them. Failed: the engine could not
    // answer (a service down, refused, too slow, or an answer it could not read).
    enum class Outcome { Routed, NotAvailable, StartNotFound, EndNotFound, NoRoute, Failed };
    Outcome outcome = Outcome::NotAvailable;
    QString directions; // the directions text with its markers
    QImage map;         // the route's map
    QString problem;    // Failed: what went wrong, in words the user is shown
};

// Routes from the first place to the second.
using RouteProvider = std::function<RouteAnswer(const RoutePlace& start, const RoutePlace& end)>;
// Installs an engine; an empty provider puts the null one back. `available`, when given, says
// at each ask whether the engine can route now (an engine over the network that a site has not
// set up cannot); without it an installed engine always can.
void SetRouteProvider(RouteProvider provider, std::function<bool()> available = {});
// Asks the installed provider; the null one, and an engine that cannot route now, answer "not
// available".
RouteAnswer FindRoute(const RoutePlace& start, const RoutePlace& end);
// True while an engine other than the null provider is installed and can route.
bool RouteProviderInstalled();

// What a directions text says through its markers.
struct RouteDirections {
    // The distance summary: from the tenth character after "Summary:" (past the marker and its
    // line break) to two characters before the first "(" after it. None without the marker, or
    // when no "(" stands at least eleven characters after its start.
    std::optional<QString> summary;
    // The step list: the text before "SUMMARY" less the one character before it; the whole
    // text without the marker, nothing when the text begins with it.
    QString steps;
};
RouteDirections ReadRouteDirections(const QString& text);

// The heading line of the step list that directions made by a route begin with:
// "Time  Distance  Directions".
QString RouteDirectionsHeading();

// Whether a directions box holds directions a route made earlier: its first line is the
// heading line exactly. Any other text is the user's own, "Times Square exit ..." too.
bool IsRouteDirections(const QString& text);

// A contact's Proximity and Directions boxes.
struct RouteBoxes {
    QString proximity, directions;
};
// The boxes after a route: a blank Proximity box takes the summary, when the text has one; a
// blank Directions box, or one holding directions a route made, takes the step list; what the
// user typed stays.
RouteBoxes FillRouteBoxes(const RouteBoxes& shown, const QString& directionsText);

} // namespace brv
