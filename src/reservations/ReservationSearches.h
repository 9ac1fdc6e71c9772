// Looking bookings up: a list's bookings over a range of days with their total, bookings by a
// part of the name over every list, the turned-away counts of a list and its waiting
// requests, and adding a waiting request.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// One booked row as the searches list it.
struct FoundBooking {
    QDate date;
    QString reservationFor;
    QString category;       // the list's name (the by-name search only)
    QString listItem;
    QString availableHere;  // the slot of a timed list, the item of an item list
    double price = 0;       // with row totals: the number in party
};

// A list's bookings and the sum of their prices (each slot row counts its price).
struct FoundBookings {
    std::vector<FoundBooking> rows;
    double total = 0;
};

// The bookings of a list from one day through another, in the order they were made;
// nothing after a failure (its box shown).
std::optional<FoundBookings> GetTheReservations(qint32 resTypeId, const QDate& from, const QDate& through);

// The bookings of every list whose name contains the text (every character of it taken
// literally), between the days when both are given, in date order; nothing after a failure.
std::optional<std::vector<FoundBooking>> GetTheReservationsByName(const QString& name, const QDate& from = {},
                                                                  const QDate& through = {});

// A day's count of requests turned away from a list.
struct TurnedAway {
    QDate date;
    qint32 count = 0;
};
// The counted days of a list in a range, in date order; nothing after a failure.
std::optional<std::vector<TurnedAway>> GetResTrackUn(qint32 resTypeId, const QDate& from, const QDate& through);

// One waiting request.
struct WaitingRequest {
    qint32 id = 0;
    QDate date;
    QString requestedBy, howToContact;
};
// The waiting requests of a list in a range, by date and then in order of arrival; nothing
// after a failure (its box shown).
std::optional<std::vector<WaitingRequest>> GetWaitList(qint32 resTypeId, const QDate& from, const QDate& through);

// Adds a waiting request for a list and date; name and contact are stored cleaned (blanks
// trimmed, "|" as "!", "&" as "and"). Its WaitListID, or nothing after the box.
std::optional<qint32> InsertWaitList(qint32 resTypeId, const QDate& date, const QString& name, const QString& contact);

} // namespace brv
