/*
 * Holds one routing engine with its availability check in process-wide state that each route
 * request consults, and cuts a directions text into summary and steps at fixed offsets from its
 * markers. Filling the boxes combines that cutting with the heading test, which tells a route's
 * earlier text from typed text.
 */
#include "platform/RouteService.h"
#include "platform/ProcessWide.h"

#include <QStringList>

namespace brv {

namespace {

struct Engine {
    RouteProvider route;
    std::function<bool()> available;
};

Engine& engine() {
    // Made at first use, which also joins it to the resets; a reset empties both functions, so no
    // engine is left.
    static ProcessWide<Engine> installed;
    return *installed;
}

// Blanks (spaces only, as the desk trims its boxes) removed at both ends.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

bool blank(const QString& text) { return trimBlanks(text).isEmpty(); }

} // namespace

QString RouteSearchText(const RoutePlace& place, bool trimmed) {
    QStringList parts = {place.address, place.city, place.state, place.postalCode};
    if (trimmed)
        for (QString& part : parts) part = trimBlanks(part);
    // Empty parts keep their separators: a city "Troy" alone gives ", Troy, , ".
    return parts.join(QStringLiteral(", "));
}

void SetRouteProvider(RouteProvider p, std::function<bool()> available) {
    if (!p) available = {};
    engine() = Engine{std::move(p), std::move(available)};
}

bool RouteProviderInstalled() {
    const Engine& e = engine();
    // An empty check counts as available; calling it would throw.
    return e.route && (!e.available || e.available());
}

RouteAnswer FindRoute(const RoutePlace& start, const RoutePlace& end) {
    if (!RouteProviderInstalled()) return {};  // the null provider, or an engine not set up
    return engine().route(start, end);
}

RouteDirections ReadRouteDirections(const QString& text) {
    RouteDirections read;
    const qsizetype s = text.indexOf(QStringLiteral("Summary:"));
    if (s >= 0) {
        const qsizetype bracket = text.indexOf(QLatin1Char('('), s);
        // With "Summary:", CR LF and "12 miles (", the bracket is at 19, so 8 characters from 10
        // give "12 miles". A distance of 11 gives an empty summary, not a missing one; below that
        // the length would turn negative, and mid() reads -1 as the whole rest.
        if (bracket >= 0 && bracket - s >= 11) read.summary = text.mid(s + 10, bracket - s - 11);
    }
    const qsizetype e = text.indexOf(QStringLiteral("SUMMARY"));
    // A marker at 0 matches neither branch and leaves the steps empty; left(-1) would return the
    // whole text.
    if (e < 0) read.steps = text;
    else if (e > 0) read.steps = text.left(e - 1);
    return read;
}

QString RouteDirectionsHeading() { return QStringLiteral("Time  Distance  Directions"); }

bool IsRouteDirections(const QString& text) {
    const QString heading = RouteDirectionsHeading();
    if (!text.startsWith(heading)) return false;
    // The line ends there: a box may keep the text's CR LF, or a line feed alone.
    return text.size() == heading.size() || text.at(heading.size()) == u'\r' || text.at(heading.size()) == u'\n';
}

RouteBoxes FillRouteBoxes(const RouteBoxes& shown, const QString& directionsText) {
    const RouteDirections read = ReadRouteDirections(directionsText);
    RouteBoxes boxes = shown;
    if (blank(shown.proximity) && read.summary) boxes.proximity = *read.summary;
    // Empty steps also replace an earlier route's directions, clearing the box.
    if (blank(shown.directions) || IsRouteDirections(shown.directions)) boxes.directions = read.steps;
    return boxes;
}

} // namespace brv
