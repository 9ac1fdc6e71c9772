// The route seam: the null provider the desk starts with, an engine put in its place, and the
// reading of an engine's directions text by its three markers into a contact's boxes.
#include "platform/RouteService.h"

#include <gtest/gtest.h>
#include <optional>

using namespace brv;

// The installed engine is state shared by the whole program, so the steps run in order: none, an
// engine, none again, then one with a readiness check. The first expectation also fails if an
// earlier test left an engine behind, so each install here is undone before the locals its lambdas
// refer to go away.
TEST(RouteService, TheNullProviderAnswersNotAvailableUntilAnEngineIsInstalled) {
    const RoutePlace hotel{"Grand Hotel", "12 Main St", "Springfield", "IL", "62701"};
    // The spaces around the street, the empty city and the blank zip are there for the search
    // texts at the end, which show what trimming changes.
    const RoutePlace cafe{"Cafe", " 5 Oak Ave ", "", "IL", " "};
    EXPECT_FALSE(RouteProviderInstalled());
    EXPECT_EQ(FindRoute(hotel, cafe).outcome, RouteAnswer::Outcome::NotAvailable);
    EXPECT_TRUE(FindRoute(hotel, cafe).directions.isEmpty());

    RoutePlace asked;
    // The engine notes the end place it was given, so the test can tell that FindRoute passes the
    // two places in order and hands back the answer's outcome and picture.
    SetRouteProvider([&](const RoutePlace&, const RoutePlace& end) {
        asked = end;
        return RouteAnswer{RouteAnswer::Outcome::Routed, "Time 5 min", QImage(4, 3, QImage::Format_RGB32)};
    });
    EXPECT_TRUE(RouteProviderInstalled());
    const RouteAnswer answer = FindRoute(hotel, cafe);
    EXPECT_EQ(answer.outcome, RouteAnswer::Outcome::Routed);
    EXPECT_EQ(answer.map.size(), QSize(4, 3));
    EXPECT_EQ(asked.name, "Cafe");
    // An empty function takes the engine out; the lambda above holds a reference to a local and
    // must not stay installed past this test.
    SetRouteProvider({});
    EXPECT_FALSE(RouteProviderInstalled());

    // An engine that cannot route now (a site that has not set it up) is asked nothing.
    bool setUp = false;
    int asks = 0;
    // The second function is asked at each call, not once at installing: turning setUp to true
    // below is enough to make the same engine available.
    SetRouteProvider([&](const RoutePlace&, const RoutePlace&) { ++asks; return RouteAnswer{RouteAnswer::Outcome::Routed, "", {}}; },
                     [&] { return setUp; });
    EXPECT_FALSE(RouteProviderInstalled());
    EXPECT_EQ(FindRoute(hotel, cafe).outcome, RouteAnswer::Outcome::NotAvailable);
    EXPECT_EQ(asks, 0);
    setUp = true;
    EXPECT_TRUE(RouteProviderInstalled());
    EXPECT_EQ(FindRoute(hotel, cafe).outcome, RouteAnswer::Outcome::Routed);
    EXPECT_EQ(asks, 1);
    // A readiness check that says yes doesn't count without an engine to go with it.
    SetRouteProvider({}, [] { return true; });
    EXPECT_FALSE(RouteProviderInstalled());

    // The search texts keep the separators around empty parts.
    EXPECT_EQ(RouteSearchText(hotel, false), "12 Main St, Springfield, IL, 62701");
    // Street, city, state and zip are joined by a comma and a space, without the name. Four parts
    // always give three separators, so the blank zip leaves two spaces at the end.
    EXPECT_EQ(RouteSearchText(cafe, false), " 5 Oak Ave , , IL,  ");
    // Each part is trimmed before the joining, not the whole text after it, so the last separator
    // keeps its space.
    EXPECT_EQ(RouteSearchText(cafe, true), "5 Oak Ave, , IL, ");
    EXPECT_EQ(RouteSearchText(RoutePlace{}, true), ", , , ");
}

// The steps are what stands before SUMMARY less one character, so of a CR LF the CR stays. The
// summary starts ten characters after the start of "Summary:" (the marker and a CR LF) and stops
// one short of the first bracket: a bracket at 20 gives the nine characters of "2.5 miles", at 11
// none, at 10 no summary at all.
TEST(RouteService, TheDirectionsTextIsReadByItsMarkers) {
    const QString route = "Time: 5 min\r\nTurn left\r\nSUMMARY\r\nSummary:\r\n2.5 miles (4 km)";
    struct Case {
        const char* name;
        QString text;
        // No value means no summary could be read, which differs from a summary that was read and
        // is empty.
        std::optional<QString> summary;
        QString steps;
    } cases[] = {
        {"both markers", route, QString("2.5 miles"), "Time: 5 min\r\nTurn left\r"},
        {"no SUMMARY: the whole text", "Time: 1 min\r\nSummary:\r\nshort walk (x)", QString("short walk"),
         "Time: 1 min\r\nSummary:\r\nshort walk (x)"},
        {"no Summary:", "Time: 3 min\nSUMMARY", std::nullopt, "Time: 3 min"},
        {"no bracket after Summary:", "Summary:\r\n3 miles", std::nullopt, "Summary:\r\n3 miles"},
        {"a bracket too close", "Summary:\r\n(x) later (y)", std::nullopt, "Summary:\r\n(x) later (y)"},
        {"a bracket eleven on: an empty summary", "Summary:\r\n (x)", QString(""), "Summary:\r\n (x)"},
        {"markers are case-sensitive", "summary:\r\n1 mile (x) Summary", std::nullopt, "summary:\r\n1 mile (x) Summary"},
        {"the text begins with SUMMARY", "SUMMARY of nothing", std::nullopt, ""},
        {"empty", "", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteDirections read = ReadRouteDirections(c.text);
        EXPECT_EQ(read.summary, c.summary);
        EXPECT_EQ(read.steps, c.steps);
    }
}

// Each box is decided by itself: a proximity may be filled while the directions beside it stay as
// the user typed them.
TEST(RouteService, TheRouteFillsOnlyBlankBoxesAndDirectionsItMadeBefore) {
    const QString route = "Time: 5 min\r\nTurn left\r\nSUMMARY\r\nSummary:\r\n2.5 miles (4 km)";
    const QString steps = "Time: 5 min\r\nTurn left\r";
    // The heading is what tells made directions from typed ones, so a change of its wording would
    // leave directions filled under the old wording standing as the user's own.
    const QString made = RouteDirectionsHeading();
    struct Case {
        const char* name;
        RouteBoxes shown;
        QString text;
        RouteBoxes filled;
    } cases[] = {
        {"blank boxes", {"  ", ""}, route, {"2.5 miles", steps}},
        {"directions made before are replaced", {"", made + "\r\n0:00  0.2 mi  old way"}, route, {"2.5 miles", steps}},
        {"as a box gives them back, with line feeds", {"", made + "\n0:00  0.2 mi  old way"}, route, {"2.5 miles", steps}},
        {"the user's own text stays", {"next door", "Ask the doorman"}, route, {"next door", "Ask the doorman"}},
        {"the user's own text beginning with Time stays", {"", "Times Square exit, then two blocks north"}, route,
         {"2.5 miles", "Times Square exit, then two blocks north"}},
        {"a blank line is blank", {"", "   "}, route, {"2.5 miles", steps}},
        {"an empty text empties directions made before", {"", made}, "", {"", ""}},
        {"no summary leaves the proximity blank", {"", ""}, "Time: 2 min", {"", "Time: 2 min"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteBoxes filled = FillRouteBoxes(c.shown, c.text);
        EXPECT_EQ(filled.proximity, c.filled.proximity);
        EXPECT_EQ(filled.directions, c.filled.directions);
    }
    // Only the desk's own heading line, whole and alone on its line, marks directions it made.
    EXPECT_EQ(made, "Time  Distance  Directions");
    // The match is exact in case, in the double spaces and from the first character on; after the
    // heading only a line end or the end of the text may follow.
    const struct {
        QString text;
        bool made;
    } texts[] = {{made, true},
                 {made + "\r\n0:00  0.2 mi  Depart", true},
                 {made + "\n0:00", true},
                 {"Time", false},
                 {"Times Square exit, then two blocks north", false},
                 {"Time: 5", false},
                 {" " + made, false},
                 {made + " and then some", false},
                 {"time  distance  directions", false},
                 {"Time Distance Directions", false}};
    for (const auto& t : texts) EXPECT_EQ(IsRouteDirections(t.text), t.made) << t.text.toStdString();
}
