/*
 * Turns a print request into finished sheets by laying out a day's time rows, painting the
 * bookings on them and reducing the result to what the print needs. Provider sheets get rows of
 * their own from that provider's day; location sheets share one set of rows. Subjects are handled
 * in the order of the request.
 */
#include "timedservices/SheetRows.h"

#include "timedservices/DayGrid.h"
#include "timedservices/WeekSchedule.h"

namespace brv {

namespace {

// Keeps the time, text and marker, and reduces the colour to whether there is one.
std::vector<TimedServiceSheetRow> sheetRows(const std::vector<GridRow>& rows) {
    std::vector<TimedServiceSheetRow> out;
    out.reserve(rows.size());
    for (const GridRow& r : rows) out.push_back({r.time, r.text, r.marker, r.colour != 0});
    return out;
}

} // namespace

std::optional<std::vector<TimedServiceSheet>> TimedServiceSheetRows(const TimedServiceSheetsPrint& request) {
    std::vector<TimedServiceSheet> sheets;
    if (request.providers) {
        for (const auto& subject : request.subjects) {
            const std::optional<ProviderDay> day = GetProviderDay(subject.id, request.date);
            // A provider gone meanwhile, or off that day, has no sheet.
            if (!day || !day->works) continue;
            const std::vector<GridRow> rows =
                DayGridRows(day->start, day->end, QStringLiteral("0"), day->mealStart, day->mealEnd);
            if (rows.empty()) continue;
            const auto bookings = GetTimedServicesP(subject.id, request.date);
            // One failed read gives up the whole print, so that a missing sheet is not taken for a
            // day without bookings.
            if (!bookings) return std::nullopt;
            sheets.push_back({subject.id, subject.name, sheetRows(PaintDayGrid(rows, *bookings, PaintOptions{}))});
        }
        return sheets;
    }
    const std::optional<DaySpan> span = GetTimedServiceHours();
    if (!span) return std::nullopt;
    // Laid out once and painted afresh for each location, which works because the painting leaves
    // these rows unchanged.
    const std::vector<GridRow> rows = DayGridRows(span->start, span->end, QStringLiteral("0"));
    for (const auto& subject : request.subjects) {
        const auto bookings = GetTimedServicesL(subject.id, request.date);
        if (!bookings) return std::nullopt;
        sheets.push_back({subject.id, subject.name, sheetRows(PaintDayGrid(rows, *bookings, PaintOptions{}))});
    }
    return sheets;
}

} // namespace brv
