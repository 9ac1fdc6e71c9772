// The directions text a route answer makes, read back by the desk's own reader of route
// directions: the contact's boxes take exactly the summary and the step list.
#include "platform/RouteService.h"
#include "routes/RouteReaders.h"
#include "routes/RouteText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace brv;

namespace {

QJsonObject step(const QString& type, const QString& modifier, const QString& name, double metres, double seconds) {
    QJsonObject maneuver{{"type", type}};
    if (!modifier.isEmpty()) maneuver["modifier"] = modifier;
    return {{"distance", metres}, {"duration", seconds}, {"name", name}, {"maneuver", maneuver}};
}

QByteArray osrm(const QJsonArray& steps, double metres, double seconds) {
    const QJsonObject route{{"distance", metres},
                            {"duration", seconds},
                            {"geometry", QJsonObject{{"type", "LineString"},
                                                     {"coordinates", QJsonArray{QJsonArray{23.7398, 37.9755},
                                                                                QJsonArray{23.7306, 37.9766}}}}},
                            {"legs", QJsonArray{QJsonObject{{"steps", steps}}}}};
    return QJsonDocument(QJsonObject{{"code", "Ok"}, {"routes", QJsonArray{route}}}).toJson();
}

TEST(RouteText, TheBoxesTakeExactlyTheSummaryAndTheStepList) {
    const RouterAnswer route = ReadRouterAnswer(osrm({step("depart", "", "Vasilissis Sofias", 320, 60),
                                                      step("turn", "left", "Ermou", 6400, 540),
                                                      step("arrive", "right", "Ermou", 0, 0)},
                                                     6720, 600));
    ASSERT_EQ(route.kind, RouterAnswer::Kind::Routed);
    const QString text = RouteDirectionsText(route);
    const QString steps = "Time  Distance  Directions\r\n"
                          "0:00  0.2 mi  Depart on Vasilissis Sofias\r\n"
                          "0:01  4.0 mi  Turn left onto Ermou\r\n"
                          "0:10  0.0 mi  Arrive at the destination, on the right\r\n"
                          "Total: 4.2 miles, 10 minutes (6.7 km by car)\r\n";
    EXPECT_TRUE(text.startsWith(steps)) << text.toStdString();
    EXPECT_TRUE(IsRouteDirections(text));

    const RouteDirections read = ReadRouteDirections(text);
    ASSERT_TRUE(read.summary.has_value());
    EXPECT_EQ(*read.summary, "4.2 miles, 10 minutes");
    EXPECT_EQ(read.steps, steps);

    // Empty boxes take both; a box of earlier directions is refreshed; the user's own text stays.
    const RouteBoxes empty = FillRouteBoxes({"", ""}, text);
    EXPECT_EQ(empty.proximity, "4.2 miles, 10 minutes");
    EXPECT_EQ(empty.directions, steps);
    const RouteBoxes earlier =
        FillRouteBoxes({"near", "Time  Distance  Directions\r\n0:00  1.0 mi  Depart on Stadiou\r\n"}, text);
    EXPECT_EQ(earlier.proximity, "near");
    EXPECT_EQ(earlier.directions, steps);
    EXPECT_EQ(FillRouteBoxes({"", "Take a taxi"}, text).directions, "Take a taxi");
    EXPECT_EQ(FillRouteBoxes({"", "Times Square exit, then two blocks north"}, text).directions,
              "Times Square exit, then two blocks north");
}

TEST(RouteText, ARoadNamedLikeAMarkerDoesNotMoveTheMarkers) {
    const RouterAnswer route = ReadRouterAnswer(
        osrm({step("depart", "", "SUMMARY Street", 100, 10), step("turn", "right", "Summary: (the) Road\r\nNext", 100, 10),
              step("arrive", "", "", 0, 0)},
             200, 20));
    const QString text = RouteDirectionsText(route);
    const RouteDirections read = ReadRouteDirections(text);
    EXPECT_EQ(read.summary.value_or("none"), "0.1 miles, 1 minute");
    EXPECT_EQ(read.steps, "Time  Distance  Directions\r\n"
                          "0:00  330 ft  Depart on Summary Street\r\n"
                          "0:00  330 ft  Turn right onto Summary (the) Road Next\r\n"
                          "0:00  0.0 mi  Arrive at the destination\r\n"
                          "Total: 0.1 miles, 1 minute (0.2 km by car)\r\n");
}

TEST(RouteText, StepsSayWhatToDo) {
    const struct {
        QString type, modifier, name, ref;
        int exit;
        QString sentence;
    } cases[] = {
        {"depart", "", "Main Street", "", 0, "Depart on Main Street"},
        {"depart", "", "", "", 0, "Depart"},
        {"turn", "sharp left", "Oak Avenue", "", 0, "Turn sharp left onto Oak Avenue"},
        {"turn", "slight right", "", "US 20", 0, "Bear right onto US 20"},
        {"turn", "uturn", "Elm Street", "", 0, "Make a U-turn onto Elm Street"},
        {"new name", "straight", "Harbour Road", "", 0, "Continue onto Harbour Road"},
        {"continue", "straight", "Harbour Road", "", 0, "Continue on Harbour Road"},
        {"continue", "left", "Harbour Road", "", 0, "Turn left to stay on Harbour Road"},
        {"end of road", "right", "Quay Street", "", 0, "At the end of the road, turn right onto Quay Street"},
        {"fork", "slight left", "I 95", "", 0, "Keep left at the fork onto I 95"},
        {"merge", "slight right", "I 95", "", 0, "Merge right onto I 95"},
        {"on ramp", "right", "", "I 295", 0, "Take the ramp on the right onto I 295"},
        {"off ramp", "slight right", "Exit 7", "", 0, "Take the exit on the right onto Exit 7"},
        {"roundabout", "right", "Amalias", "", 2, "At the roundabout, take the 2nd exit onto Amalias"},
        {"rotary", "", "", "", 11, "At the roundabout, take the 11th exit"},
        {"roundabout", "", "Amalias", "", 0, "Enter the roundabout onto Amalias"},
        {"exit roundabout", "right", "Amalias", "", 0, "Exit the roundabout onto Amalias"},
        {"arrive", "left", "Ermou", "", 0, "Arrive at the destination, on the left"},
        {"notification", "", "Ermou", "", 0, "Continue on Ermou"},
        {"something new", "", "", "", 0, "Continue"},
    };
    for (const auto& c : cases) {
        RouteStep s;
        s.type = c.type;
        s.modifier = c.modifier;
        s.name = c.name;
        s.ref = c.ref;
        s.exit = c.exit;
        EXPECT_EQ(RouteStepSentence(s), c.sentence) << c.type.toStdString() << " " << c.modifier.toStdString();
    }
}

TEST(RouteText, SummariesInMilesWithKilometres) {
    const struct {
        double metres, seconds;
        QString summary;
    } cases[] = {
        {0, 0, "0.0 miles, 0 minutes (0.0 km by car)"},
        {6759, 660, "4.2 miles, 11 minutes (6.8 km by car)"},
        {150, 20, "0.1 miles, 1 minute (0.1 km by car)"},
        {100000, 3600, "62.1 miles, 1 hour (100.0 km by car)"},
        {250000, 3 * 3600 + 65, "155.3 miles, 3 hours 1 minute (250.0 km by car)"},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteDistanceSummary(c.metres, c.seconds), c.summary);
}

TEST(RouteText, AVeryLongRouteListsItsFirstStepsAndSaysHowManyItLeftOut) {
    QJsonArray steps;
    for (int i = 0; i < kMaxRouteSteps + 250; ++i) steps.append(step("turn", "left", QString("Road %1").arg(i), 10, 1));
    const RouterAnswer route = ReadRouterAnswer(osrm(steps, 10.0 * steps.size(), steps.size()));
    ASSERT_EQ(route.kind, RouterAnswer::Kind::Routed);
    EXPECT_EQ(route.steps.size(), std::size_t(kMaxRouteSteps));
    EXPECT_EQ(route.stepsLeftOut, 250);
    const RouteDirections read = ReadRouteDirections(RouteDirectionsText(route));
    EXPECT_EQ(read.steps.count("\r\n"), kMaxRouteSteps + 3);
    EXPECT_TRUE(read.steps.contains("(250 more steps are left out)\r\nTotal: "));
    EXPECT_EQ(read.summary.value_or(""), "4.0 miles, 11 minutes");
}

} // namespace
