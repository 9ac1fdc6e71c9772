#include "printing/ReportTables.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

namespace brv {

namespace {

std::vector<ReportEntry> table(std::initializer_list<std::pair<const char*, RtfMark>> rows) {
    std::vector<ReportEntry> out;
    for (const auto& [name, rtf] : rows) out.push_back({QString::fromLatin1(name), rtf});
    return out;
}

constexpr RtfMark N = RtfMark::None;
constexpr RtfMark R = RtfMark::Rtf;

} // namespace

const std::vector<ReportEntry>& ReportTable(const QString& window) {
    static const std::vector<ReportEntry> obj = table({
        {"PrintMapPointMap", N},        {"PrintProfileList", N},       {"PrintProfileReport", N},
        {"PrintPhoneList", N},          {"PrintFaxList", N},           {"PrintConfirmationReport", N},
        {"PrintGuestServiceRequest", R}, {"PrintGuestItinerary", R},    {"PrintGuestArrivals", N},
        {"PrintVendorServiceRequest", R}, {"PrintMessageList", N},     {"PrintLogbookMessages", N},
        {"PrintMessage", N},            {"PrintLogbookList", R},       {"PrintLogbookEntry", N},
        {"PrintReservations", N},       {"PrintReservationsByName", N}, {"PrintUnavailability", N},
        {"PrintWaitList", N},           {"PrintRentalCharges", N},     {"PrintDueBack", N},
        {"PrintInventoryList", N},      {"PrintRentalResults", N},     {"PrintShoppingList", N},
        {"PrintGroupDetails", N},       {"PrintGroupList", N},         {"PrintContactList", R},
        {"PrintContactEntry", N},       {"PrintContactGL", R},         {"PrintEventList", R},
        {"PrintEventEntry", N},         {"PrintEventContinuous", R},   {"PrintEventHeadliner", R},
        {"PrintEventFuture", R},        {"PrintVCLogs", N},            {"PrintVCLogsDE1", N},
        {"PrintDailyDuties", N},        {"PrintQVList", N},            {"PrintDailyDiary", N},
        {"PrintDocRead", N},            {"PrintDocsRead", N},          {"PrintDocsByConcierge", N},
        {"PrintLostFoundList", N},      {"ReportLandscape", N},        {"ReportPortrait", N},
    });
    static const std::vector<ReportEntry> lh = table({
        {"PrintGuestConfirmation", R},  {"PrintFoundItem", N},         {"PrintLogbookCorrespondence", R},
        {"PrintGroupDetails", N},       {"PrintGuestArrivals", N},     {"PrintGroupItinerary", R},
        {"PrintGroupItineraries", N},   {"PrintGuestItinerary", R},    {"PrintEventContinuous", R},
        {"PrintEventHeadliner", R},     {"PrintEventFuture", R},       {"PrintContactD", RtfMark::RtfWithoutMapPoint},
        {"PrintContactExtras", N},      {"PrintContactGL", R},         {"PrintLetter", R},
        {"PrintMatchedItemSheet", N},   {"PrintPreview", N},           {"PrintProviderSheets", N},
        {"PrintLocationSheets", N},     {"PrintSignUpSheet", N},
    });
    static const std::vector<ReportEntry> panel = table({{"PrintScreenImage", N}});
    static const std::vector<ReportEntry> none;
    if (window == win::frmPrintObj) return obj;
    if (window == win::frmPrintLH) return lh;
    if (window == win::frmPrintPanel) return panel;
    return none;
}

std::optional<ReportEntry> FindReport(const QString& window, const QString& reportName) {
    for (const ReportEntry& e : ReportTable(window))
        if (e.name == reportName) return e;
    return std::nullopt;
}

bool OffersRtf(const QString& window, const QString& reportName, bool mapPointInstalled) {
    const auto entry = FindReport(window, reportName);
    if (!entry) return false;
    return entry->rtf == RtfMark::Rtf || (entry->rtf == RtfMark::RtfWithoutMapPoint && !mapPointInstalled);
}

const QStringList& RtfReportOrder(const QString& window) {
    static const QStringList obj = {"PrintContactGL",      "PrintContactList",    "PrintEventContinuous",
                                    "PrintEventFuture",    "PrintEventHeadliner", "PrintEventList",
                                    "PrintGuestServiceRequest", "PrintGuestItinerary", "PrintLogbookList",
                                    "PrintVendorServiceRequest"};
    static const QStringList lh = {"PrintGuestConfirmation", "PrintLogbookCorrespondence", "PrintContactD",
                                   "PrintGroupItinerary",    "PrintGuestItinerary",        "PrintEventContinuous",
                                   "PrintEventHeadliner",    "PrintEventFuture",           "PrintContactGL",
                                   "PrintLetter"};
    static const QStringList none;
    if (window == win::frmPrintObj) return obj;
    if (window == win::frmPrintLH) return lh;
    return none;
}

} // namespace brv
