// The directions text of a route as the desk's reader of route directions takes it
// (platform/RouteService.h): it begins with the heading line of the step list
// (RouteDirectionsHeading, by which the desk knows directions it made), then one line
// per step, each ended by CR LF: the time from the start, the step's length and what to do;
// one form feed parts the step list from the section "SUMMARY", whose "Summary:" and CR LF
// are followed by the distance summary, a blank and "(":
//
//   Time  Distance  Directions\r\n
//   0:00  0.2 mi  Depart on Vasilissis Sofias\r\n
//   ...
//   0:11  0.0 mi  Arrive at the destination, on the right\r\n
//   \fSUMMARY\r\n
//   Summary:\r\n
//   4.2 miles, 11 minutes (6.8 km by car)\r\n
//
// So the reader gives the step list, line ends and all, and the summary before " (".
// Distances are in miles with the kilometres in brackets, as the desk's addresses (state and
// postal code) are written.
#pragma once
#include "routes/RouteReaders.h"

#include <QString>

namespace brv {

QString RouteDirectionsText(const RouterAnswer& route);

// "4.2 miles, 11 minutes (6.8 km by car)"
QString RouteDistanceSummary(double metres, double seconds);
// What to do at a step: "Turn left onto Ermou", "Arrive at the destination, on the right".
QString RouteStepSentence(const RouteStep& step);

} // namespace brv
