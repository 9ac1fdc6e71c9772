/*
 * Lays out a day as rows of 10 minutes, loads the day's bookings with their display lines and
 * paints them onto the rows. Layout and painting work on values alone; only the loading reaches
 * the database, through one shared query function that shows an error box on failure. The calendar
 * runs load and paint once per location over the same layout. Rows and bookings meet through the
 * time label, so both must use the same label format for the direct match.
 */
#include "timedservices/DayGrid.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "app/modDatabaseOther.h"
#include "platform/Vb.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TimedServiceRows.h"
#include "timedservices/WeekSchedule.h"

#include <cmath>

namespace brv {

namespace {


// Minutes since midnight, seconds dropped: 13:20 gives 800.
int minutesOf(const QTime& t) { return t.hour() * 60 + t.minute(); }

// Halves round to the even number under the default rounding mode: 25 minutes cover 2 rows, 35
// cover 4, and 5 cover none.
int rowsCovered(qint32 duration) { return int(std::nearbyint(double(duration) / 10.0)); }

} // namespace

std::vector<GridRow> DayGridRows(const QString& start, const QString& end, const QString& freeMarker,
                                 const QString& mealStart, const QString& mealEnd) {
    std::vector<GridRow> rows;
    const QTime s = QTime::fromString(start.trimmed(), QStringLiteral("H:mm"));
    const QTime e = QTime::fromString(end.trimmed(), QStringLiteral("H:mm"));
    if (!s.isValid() || !e.isValid()) return rows;
    const QTime ms = QTime::fromString(mealStart.trimmed(), QStringLiteral("H:mm"));
    const QTime me = QTime::fromString(mealEnd.trimmed(), QStringLiteral("H:mm"));
    // The end is exclusive: 9:00 to 10:00 gives six rows, the last at 9:50. An end at or before
    // the start gives none.
    for (int m = minutesOf(s); m < minutesOf(e); m += 10) {
        GridRow row{LabelOfTime(QTime(m / 60, m % 60)), QString(), freeMarker};
        // Both meal times must be valid, and both ends count: 12:00 to 12:30 turns four rows into
        // meal rows.
        if (ms.isValid() && me.isValid() && minutesOf(ms) <= m && m <= minutesOf(me))
            row = {row.time, QStringLiteral("Meal Break"), kMealMarker, kOwnColour};
        rows.push_back(row);
    }
    return rows;
}

std::vector<GridRow> PaintDayGrid(std::vector<GridRow> rows, const std::vector<GridBooking>& bookings,
                                  const PaintOptions& options) {
    // Meal rows are known by their marker alone. The other rows keep only their time, so their
    // free marker becomes empty here.
    if (options.bookingGrid)
        for (GridRow& r : rows)
            if (r.marker != kMealMarker) r = {r.time};
    for (const GridBooking& b : bookings) {
        const int n = rowsCovered(b.duration);
        // Outside the booking grid every booking counts as own, whatever selectedProvider holds.
        const bool own = !options.bookingGrid || b.providerId == options.selectedProvider;
        // With markers off, the row keeps the marker it had and only colour and linkId show the
        // booking.
        auto mark = [&](GridRow& r, bool asOwn) {
            r.colour = asOwn ? kOwnColour : kOtherColour;
            r.linkId = b.id;
            if (options.markers) r.marker = asOwn ? QString::number(b.id) : kOtherMarker;
        };
        // The rows of the span and, for each, how many rows after the start it lies.
        std::vector<std::pair<size_t, int>> covered;
        size_t first = rows.size();
        // The label is compared as text first; a match lets the span be counted in rows, cut off
        // at the last row.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].time == b.referTime) {
                first = i;
                break;
            }
        if (first < rows.size()) {
            for (int k = 0; k < n && first + size_t(k) < rows.size(); ++k) covered.push_back({first + size_t(k), k});
        } else {
            // No row carries the booking's label, so the span is found by clock time. A label that
            // gives no time leaves the booking unpainted.
            const QTime start = TimeOfLabel(b.referTime);
            if (!start.isValid() || rows.empty()) continue;
            const QTime firstRow = TimeOfLabel(rows.front().time);
            const bool early = firstRow.isValid() && start < firstRow;
            // The booking grid shows only a booking that began before it; the other views
            // show any booking on the rows it covers.
            if (options.bookingGrid && !early) continue;
            for (size_t i = 0; i < rows.size(); ++i) {
                const QTime t = TimeOfLabel(rows[i].time);
                if (!t.isValid()) continue;
                // A booking at 8:45 for 30 minutes has n = 3. On rows from 9:00, the offsets 15
                // and 25 give k = 1 and 2, and 9:20 with offset 35 is outside. Its first line
                // therefore does not show, as that part lies before the grid.
                const int offset = minutesOf(t) - minutesOf(start);
                if (offset >= 0 && offset < n * 10) covered.push_back({i, offset / 10});
            }
            if (covered.empty()) continue;
            if (options.bookingGrid) {
                // Such a booking is marked as another's even when it belongs to the selected
                // provider. The provider's name goes on the second covered row, or on the first
                // when only one is covered.
                for (const auto& [i, k] : covered) mark(rows[i], false);
                rows[covered[covered.size() >= 2 ? 1 : 0].first].text = QStringLiteral("Booked by ") + b.providerName;
                continue;
            }
        }
        for (const auto& [i, k] : covered) {
            // Only five lines exist. A 60-minute booking covers six rows; the sixth gets colour
            // and link but keeps the text it had, perhaps from a booking painted earlier.
            if (k < 5) rows[i].text = b.lines[size_t(k)];
            mark(rows[i], own);
        }
    }
    return rows;
}

QString PriceLine(double price, double gratuity) {
    return QStringLiteral("Price:  ") + vb::formatNumber(price, QStringLiteral("#.00")) + QStringLiteral(",   Gratuity = ") +
           vb::formatNumber(gratuity, QStringLiteral("#.00"));
}

namespace {

// The condition is joined into the SQL as text, so it must be fixed text whose placeholders match
// params in number and order. An empty day gives an empty list, while a failure gives nothing.
std::optional<std::vector<GridBooking>> dayBookings(const QString& where, const db::Params& params, const QString& procedure) {
    try {
        std::vector<GridBooking> out;
        // Order matters to the painting, where later bookings cover earlier ones: at equal times
        // the higher TimedServiceID ends on top.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM TimedService WHERE ") + where + QStringLiteral(" ORDER BY ReferTime, TimedServiceID"),
                 params)) {
            const TimedBooking booked = TimedBookingRow().read(r);
            GridBooking b;
            b.id = booked.id;
            b.providerId = booked.providerId;
            b.referTime = booked.referTime;
            b.duration = booked.duration;
            b.providerName = GetProviderName(b.providerId);
            // The position in this list is the row offset k at which PaintDayGrid shows the line.
            // Price and gratuity are tested for null on the raw row, so a missing amount stays
            // blank instead of reading as a number.
            b.lines = {booked.firstName + QLatin1Char(' ') + booked.lastName,
                       GetTheOtherValue(booked.categoryId) + QStringLiteral(": ") + GetServiceName(booked.serviceId),
                       b.providerName + QStringLiteral(": ") + GetTheOtherValue(booked.locationId),
                       QStringLiteral("Price:  ") +
                           (r.isNull("Price") ? QString() : vb::formatNumber(r.dbl("Price"), QStringLiteral("#.00"))) +
                           QStringLiteral(",   Gratuity = ") +
                           (r.isNull("Gratuity") ? QString() : vb::formatNumber(r.dbl("Gratuity"), QStringLiteral("#.00"))),
                       GetECT(b.id, QStringLiteral("Y"))};
            out.push_back(b);
        }
        return out;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<GridBooking>> GetTimedServices(qint32 providerId, qint32 locationId, const QDate& date) {
    const QString day = vb::dateText(date);
    // A booking matching both conditions comes back once. Those of other providers at the location
    // are included so that the booking grid can show them as taken.
    return dayBookings(QStringLiteral("ReferDate = ? AND (ProviderID = ? OR LocationID = ?)"), {day, providerId, locationId},
                       QStringLiteral("GetTimedServices"));
}

std::optional<std::vector<GridBooking>> GetTimedServicesL(qint32 locationId, const QDate& date) {
    return dayBookings(QStringLiteral("ReferDate = ? AND LocationID = ?"), {vb::dateText(date), locationId},
                       QStringLiteral("GetTimedServicesL"));
}

std::optional<std::vector<GridBooking>> GetTimedServicesP(qint32 providerId, const QDate& date) {
    return dayBookings(QStringLiteral("ReferDate = ? AND ProviderID = ?"), {vb::dateText(date), providerId},
                       QStringLiteral("GetTimedServicesP"));
}

std::optional<std::vector<std::vector<GridRow>>> GetCalendarByLocation(const std::vector<qint32>& locationIds,
                                                                        const QDate& date,
                                                                        const std::vector<GridRow>& rows) {
    std::vector<std::vector<GridRow>> columns;
    for (const qint32 location : locationIds) {
        // Asks dayBookings directly so that the error box names this procedure. One failed
        // location gives up all columns, which keeps column i in step with locationIds[i].
        const auto bookings = dayBookings(QStringLiteral("ReferDate = ? AND LocationID = ?"), {vb::dateText(date), location},
                                          QStringLiteral("GetCalendarByLocation"));
        if (!bookings) return std::nullopt;
        // PaintDayGrid takes its rows by value, so each column starts from the same unpainted
        // layout.
        columns.push_back(PaintDayGrid(rows, *bookings, PaintOptions{0, false, false}));
    }
    return columns;
}

} // namespace brv
