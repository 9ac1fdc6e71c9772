// The three guest handouts of events: the continuous events (no starting date), the events
// running in a window of dates, and the events starting more than three weeks ahead. Only
// events marked for the guest list take part; the option "EventStyle" chooses the order.
#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brv {

enum class GuestEventList { Continuous, LimitedDates, Future };

// One row of the handouts' grid, columns 0 to 9 as each list fills them.
using GuestEventRow = std::array<QString, 10>;

// Turns blank starting dates into Null, so that events saved without one count as continuous.
// 0, or the error number after its box.
qint32 UpdateEventDates();
// The rows of a list. The limited-dates list takes the window [from, to]; an invalid date
// gives the window from a week before today to three weeks after. Nothing after the failure
// was shown.
std::optional<std::vector<GuestEventRow>> GetGuestEvents(GuestEventList list, QDate from = {}, QDate to = {});

} // namespace brv
