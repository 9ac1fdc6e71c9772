/*
 * Gathers the reports that the print headers declare one by one into a single list that can be
 * walked in a loop. A report carries the type of its request value as a template argument, so
 * reports of different types cannot share a vector as they are; the list holds them through
 * ReportId, the type they have in common. It is built at the first call and handed out unchanged
 * from then on.
 */
#include "requests/DeclaredReports.h"

#include "requests/CommonPrints.h"
#include "requests/ConfigPrints.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/ItineraryPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/MessagingPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/QuickViewerPrints.h"
#include "requests/RentalPrints.h"
#include "requests/ReportWriterPrints.h"
#include "requests/ReservationPrints.h"
#include "requests/RoutePrints.h"
#include "requests/TimedServicePrints.h"

namespace brv {

// The reference leads to the one list that callers share, so it may be kept while the program
// runs. List and reports are const: a caller that wants another order, or a lookup by name, builds
// its own table.
const std::vector<const ReportId*>& DeclaredReports() {
    // The same routine name can stand here twice, for two windows: PrintContactGL comes once from
    // rpt::obj for frmPrintObj and once from rpt::lh for frmPrintLH, so the name alone does not
    // identify a report. The entries are addresses of the declared objects, not copies. Nothing
    // here checks for gaps or doubles: a declared report left out still compiles, and one entered
    // twice is met twice.
    static const std::vector<const ReportId*> reports = {
        // CommonPrints.h
        &rpt::obj::ReportLandscape, &rpt::obj::ReportPortrait, &rpt::panel::PrintScreenImage,
        // ConfigPrints.h
        &rpt::lh::PrintPreview,
        // ContactPrints.h
        &rpt::obj::PrintContactList, &rpt::obj::PrintContactEntry,
        &rpt::obj::PrintContactGL, &rpt::lh::PrintContactD, &rpt::lh::PrintContactExtras, &rpt::lh::PrintContactGL,
        // EventPrints.h
        &rpt::obj::PrintEventList, &rpt::obj::PrintEventEntry, &rpt::obj::PrintEventContinuous,
        &rpt::obj::PrintEventHeadliner, &rpt::obj::PrintEventFuture, &rpt::lh::PrintEventContinuous,
        &rpt::lh::PrintEventHeadliner, &rpt::lh::PrintEventFuture,
        // GroupPrints.h
        &rpt::obj::PrintGroupList, &rpt::obj::PrintGroupDetails, &rpt::lh::PrintGroupDetails,
        &rpt::lh::PrintGroupItinerary,
        // ItineraryPrints.h
        &rpt::obj::PrintGuestItinerary, &rpt::lh::PrintGuestItinerary, &rpt::lh::PrintGroupItineraries,
        // LogbookPrints.h
        &rpt::obj::PrintConfirmationReport, &rpt::obj::PrintGuestServiceRequest, &rpt::obj::PrintGuestArrivals,
        &rpt::obj::PrintVendorServiceRequest, &rpt::obj::PrintLogbookMessages, &rpt::obj::PrintLogbookList,
        &rpt::obj::PrintLogbookEntry, &rpt::lh::PrintGuestConfirmation, &rpt::lh::PrintLogbookCorrespondence,
        &rpt::lh::PrintGuestArrivals,
        // LostFoundPrints.h
        &rpt::obj::PrintLostFoundList, &rpt::lh::PrintFoundItem, &rpt::lh::PrintMatchedItemSheet,
        // MessagingPrints.h
        &rpt::obj::PrintMessageList, &rpt::obj::PrintMessage,
        // ProfilePrints.h
        &rpt::obj::PrintProfileList, &rpt::obj::PrintProfileReport, &rpt::obj::PrintPhoneList,
        &rpt::obj::PrintFaxList, &rpt::lh::PrintLetter,
        // QuickViewerPrints.h
        &rpt::obj::PrintDailyDuties, &rpt::obj::PrintQVList, &rpt::obj::PrintDailyDiary, &rpt::obj::PrintDocRead,
        &rpt::obj::PrintDocsRead, &rpt::obj::PrintDocsByConcierge,
        // RentalPrints.h
        &rpt::obj::PrintRentalCharges, &rpt::obj::PrintDueBack, &rpt::obj::PrintInventoryList,
        &rpt::obj::PrintRentalResults, &rpt::obj::PrintShoppingList,
        // RoutePrints.h
        &rpt::obj::PrintMapPointMap,
        // ReportWriterPrints.h
        &rpt::obj::PrintVCLogs, &rpt::obj::PrintVCLogsDE1,
        // ReservationPrints.h
        &rpt::obj::PrintReservations, &rpt::obj::PrintReservationsByName, &rpt::obj::PrintUnavailability,
        &rpt::obj::PrintWaitList, &rpt::lh::PrintSignUpSheet,
        // TimedServicePrints.h
        &rpt::lh::PrintProviderSheets, &rpt::lh::PrintLocationSheets,
    };
    return reports;
}

} // namespace brv
