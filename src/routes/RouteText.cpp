#include "routes/RouteText.h"

#include "platform/RouteService.h"

#include <QStringList>
#include <cmath>

namespace brv {

namespace {

constexpr double kMetresPerMileRouteText = 1609.344;
constexpr double kMetresPerFootRouteText = 0.3048;
const QString kEnd = QStringLiteral("\r\n");
const QString kGap = QStringLiteral("  ");

// A road's name as a step may print it: on one line, and never holding the markers the
// directions are read by (a road named "Summary: ..." would otherwise be read as the summary).
QString roadName(QString name) {
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    name.replace(QLatin1String("SUMMARY"), QLatin1String("Summary"));
    name.replace(QLatin1String("Summary:"), QLatin1String("Summary"));
    return name.simplified();
}

QString road(const RouteStep& s) {
    const QString name = roadName(s.name);
    return name.isEmpty() ? roadName(s.ref) : name;
}

QString side(const QString& modifier) {
    if (modifier.contains(QLatin1String("left"))) return QStringLiteral("left");
    if (modifier.contains(QLatin1String("right"))) return QStringLiteral("right");
    return {};
}

// The turn a modifier asks for, as a sentence begins it.
QString turn(const QString& modifier) {
    if (modifier == QLatin1String("uturn")) return QStringLiteral("Make a U-turn");
    if (modifier == QLatin1String("sharp right")) return QStringLiteral("Turn sharp right");
    if (modifier == QLatin1String("right")) return QStringLiteral("Turn right");
    if (modifier == QLatin1String("slight right")) return QStringLiteral("Bear right");
    if (modifier == QLatin1String("straight")) return QStringLiteral("Go straight");
    if (modifier == QLatin1String("slight left")) return QStringLiteral("Bear left");
    if (modifier == QLatin1String("left")) return QStringLiteral("Turn left");
    if (modifier == QLatin1String("sharp left")) return QStringLiteral("Turn sharp left");
    return QStringLiteral("Continue");
}

QString lowerFirst(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toLower();
    return s;
}

QString ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix);
}

QString hoursAndMinutes(double seconds) {
    const qint64 minutes = std::llround(seconds / 60);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString stepLength(double metres) {
    const double miles = metres / kMetresPerMileRouteText;
    if (miles >= 0.1 || metres <= 0) return QStringLiteral("%1 mi").arg(miles, 0, 'f', 1);
    return QStringLiteral("%1 ft").arg(std::max<qint64>(10, std::llround(metres / kMetresPerFootRouteText / 10) * 10));
}

QString duration(double seconds) {
    qint64 minutes = std::llround(seconds / 60);
    if (minutes == 0 && seconds > 0) minutes = 1;
    const qint64 hours = minutes / 60;
    minutes %= 60;
    const auto unit = [](qint64 n, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    if (hours == 0) return unit(minutes, "minute", "minutes");
    if (minutes == 0) return unit(hours, "hour", "hours");
    return unit(hours, "hour", "hours") + QLatin1Char(' ') + unit(minutes, "minute", "minutes");
}

} // namespace

QString RouteDistanceSummary(double metres, double seconds) {
    return QStringLiteral("%1 miles, %2 (%3 km by car)")
        .arg(metres / kMetresPerMileRouteText, 0, 'f', 1)
        .arg(duration(seconds))
        .arg(metres / 1000, 0, 'f', 1);
}

QString RouteStepSentence(const RouteStep& s) {
    const QString name = road(s);
    const QString onto = name.isEmpty() ? QString() : QStringLiteral(" onto ") + name;
    const QString on = name.isEmpty() ? QString() : QStringLiteral(" on ") + name;
    const QString way = side(s.modifier);
    const QString& t = s.type;
    if (t == QLatin1String("depart")) return QStringLiteral("Depart") + on;
    if (t == QLatin1String("arrive"))
        return QStringLiteral("Arrive at the destination") + (way.isEmpty() ? QString() : QStringLiteral(", on the ") + way);
    if (t == QLatin1String("turn")) return turn(s.modifier) + onto;
    if (t == QLatin1String("end of road")) return QStringLiteral("At the end of the road, ") + lowerFirst(turn(s.modifier)) + onto;
    if (t == QLatin1String("fork"))
        return (way.isEmpty() ? QStringLiteral("Take the fork") : QStringLiteral("Keep %1 at the fork").arg(way)) + onto;
    if (t == QLatin1String("merge")) return QStringLiteral("Merge") + (way.isEmpty() ? QString() : QLatin1Char(' ') + way) + onto;
    if (t == QLatin1String("on ramp") || t == QLatin1String("off ramp")) {
        const QString what = t == QLatin1String("on ramp") ? QStringLiteral("Take the ramp") : QStringLiteral("Take the exit");
        return what + (way.isEmpty() ? QString() : QStringLiteral(" on the ") + way) + onto;
    }
    if (t == QLatin1String("roundabout") || t == QLatin1String("rotary")) {
        if (s.exit > 0) return QStringLiteral("At the roundabout, take the %1 exit").arg(ordinal(s.exit)) + onto;
        return QStringLiteral("Enter the roundabout") + onto;
    }
    if (t == QLatin1String("roundabout turn")) return QStringLiteral("At the roundabout, ") + lowerFirst(turn(s.modifier)) + onto;
    if (t == QLatin1String("exit roundabout") || t == QLatin1String("exit rotary")) return QStringLiteral("Exit the roundabout") + onto;
    if (t == QLatin1String("new name")) return QStringLiteral("Continue") + onto;
    if (t == QLatin1String("continue") && !way.isEmpty())
        return turn(s.modifier) + (name.isEmpty() ? QString() : QStringLiteral(" to stay on ") + name);
    if (t == QLatin1String("continue") && s.modifier == QLatin1String("uturn")) return turn(s.modifier) + onto;
    return QStringLiteral("Continue") + on;
}

QString RouteDirectionsText(const RouterAnswer& route) {
    // The heading by which the desk knows directions it made (platform/RouteService.h).
    QString text = RouteDirectionsHeading() + kEnd;
    double elapsed = 0;
    for (const RouteStep& s : route.steps) {
        text += hoursAndMinutes(elapsed) + kGap + stepLength(s.distance) + kGap + RouteStepSentence(s) + kEnd;
        elapsed += s.duration;
    }
    if (route.stepsLeftOut > 0)
        text += QStringLiteral("(%1 more steps are left out)").arg(route.stepsLeftOut) + kEnd;
    // The trip's length and time close the step list too, so a sheet that prints the steps
    // alone still says them.
    text += QStringLiteral("Total: ") + RouteDistanceSummary(route.distance, route.duration) + kEnd;
    text += QLatin1Char('\f') + QStringLiteral("SUMMARY") + kEnd + QStringLiteral("Summary:") + kEnd +
            RouteDistanceSummary(route.distance, route.duration) + kEnd;
    return text;
}

} // namespace brv
