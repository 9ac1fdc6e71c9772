// The rows of a day's grids: the booking grid of one provider, the location and provider
// sheets and the calendar's columns. Rows of 10 minutes are laid out from a day's hours, and
// the day's bookings are painted onto them by one pure function whose options carry what
// each view does differently.
#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

namespace brv {

constexpr qint32 kOwnColour = 12648447;   // light yellow: bookings, meal breaks
constexpr qint32 kOtherColour = 14737632; // light grey: other providers' bookings
inline const QString kMealMarker = QStringLiteral("99");
inline const QString kOtherMarker = QStringLiteral("OP");

// One time row of a grid: its label ("hh:mm AM/PM"), text, marker ("0" or "" free, "99" meal,
// a booking's ID, "OP"), colour (0: the window's background) and the booking it links to.
struct GridRow {
    QString time, text, marker;
    qint32 colour = 0;
    qint32 linkId = 0;
    bool operator==(const GridRow&) const = default;
};

// Rows from start to 10 minutes before end ("HH:MM" slots); free rows get the marker given.
// With a meal start, the rows from meal start to meal end (both included) read "Meal Break",
// "99", light yellow. No rows when start or end is not a time.
std::vector<GridRow> DayGridRows(const QString& start, const QString& end, const QString& freeMarker,
                                 const QString& mealStart = {}, const QString& mealEnd = {});

// A booking with the five lines its first rows show: the guest, category and service,
// provider and location, price and gratuity, the note.
struct GridBooking {
    qint32 id = 0, providerId = 0;
    QString referTime;       // "hh:mm AM/PM"
    qint32 duration = 0;     // minutes; it covers duration / 10 rows (halves to even)
    std::array<QString, 5> lines;
    QString providerName;
};

struct PaintOptions {
    // The booking grid: bookings of other providers are marked "OP" and grey, and a booking
    // that began before the first row is marked "OP" from the first row with "Booked by" and
    // its provider. 0: a sheet or calendar column, where every booking is marked with its ID.
    qint32 selectedProvider = 0;
    bool bookingGrid = false;
    // Write the booking's ID into the marker (sheets, booking grid) or only into linkId
    // (calendar).
    bool markers = true;
};

// Paints the bookings in order onto the rows (a later one over an earlier one). A booking
// covers the rows whose time lies in its span; the span is found by its time, so a booking
// starting off the rows still paints the rows it covers, and one wholly outside them paints
// nothing. The booking grid first clears every row but the meal rows.
std::vector<GridRow> PaintDayGrid(std::vector<GridRow> rows, const std::vector<GridBooking>& bookings,
                                  const PaintOptions& options);

// The price line: "Price:  " price ",   Gratuity = " gratuity, each "#.00".
QString PriceLine(double price, double gratuity);

// The day's bookings of a provider (booking grid: also every booking at the location),
// of a location or of a provider, in time order, with their lines; nothing after the box.
std::optional<std::vector<GridBooking>> GetTimedServices(qint32 providerId, qint32 locationId, const QDate& date);
std::optional<std::vector<GridBooking>> GetTimedServicesL(qint32 locationId, const QDate& date);
std::optional<std::vector<GridBooking>> GetTimedServicesP(qint32 providerId, const QDate& date);

// The calendar's services view: for each location of the calendar's list, in list order, the
// rows the window laid out painted with that location's bookings of the date (each covered
// row's linkId the booking's ID, for the double-click). No columns for an empty list (the
// window then shows kNoCalendarLocations); nothing after the box.
inline const QString kNoCalendarLocations =
    QStringLiteral("No Services/Locations have been defined for your selection.");
std::optional<std::vector<std::vector<GridRow>>> GetCalendarByLocation(const std::vector<qint32>& locationIds,
                                                                        const QDate& date,
                                                                        const std::vector<GridRow>& rows);

} // namespace brv
