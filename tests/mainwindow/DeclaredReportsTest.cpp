// The reports the request headers declare against the routines once every area is installed:
// a report of a built area has its routine, or is named here as not offered yet (its routine
// comes later; its requesters hide or pass it over); a report of an area still to come has
// none.
#include "InstallAreas.h"
#include "printing/PrintWindowUi.h"
#include "requests/CommonPrints.h"
#include "requests/ContactPrints.h"
#include "requests/DeclaredReports.h"
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/ItineraryPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/MessagingPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/QuickViewerPrints.h"
#include "requests/RentalPrints.h"
#include "requests/ReservationPrints.h"
#include "requests/RoutePrints.h"
#include "requests/TimedServicePrints.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace brv;

TEST(DeclaredReports, EachReportOfABuiltAreaHasItsRoutineOrIsNamedAsNotOfferedYet) {
    ResetProcessState();
    const std::vector<const ReportId*> notOfferedYet = {
    };
    const auto named = [&](const ReportId& report) {
        return std::any_of(notOfferedYet.begin(), notOfferedYet.end(), [&](const ReportId* r) { return *r == report; });
    };
    const auto& declared = DeclaredReports();
    int offered = 0;
    for (const ReportId* report : declared) {
        const std::string what = report->window.text().toStdString() + " " + report->name;
        if (report->built == Built::NotYet) {
            EXPECT_FALSE(ReportOffered(*report)) << "offered, but its area is declared as not built: " << what;
            EXPECT_FALSE(named(*report)) << "its area is not built: no need to name it: " << what;
        } else if (named(*report)) {
            EXPECT_FALSE(ReportOffered(*report)) << "offered now: take it off the list of reports not offered yet: " << what;
        } else {
            EXPECT_TRUE(ReportOffered(*report)) << "declared, but neither offered nor named as not offered yet: " << what;
            ++offered;
        }
    }
    for (const ReportId* report : notOfferedYet)
        EXPECT_TRUE(std::any_of(declared.begin(), declared.end(), [&](const ReportId* r) { return *r == *report; }))
            << "named but not declared: " << report->name;
    EXPECT_GE(offered, 6) << "the screen image, the letter and the entry window's four prints";
}
