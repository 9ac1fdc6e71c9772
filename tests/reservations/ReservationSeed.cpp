// The reservation seed rows.
#include "reservations/ReservationSeed.h"

namespace brv::test {

// The caller's columns go to insert apart from the defaults, so a test names just what differs:
// its Tennis list passes hours and a price and keeps all seven days of DayOfWeek.
qint32 ReservationSeed::list(const QString& category, const FieldsOf<ResTypeTable>& fields) {
    return insert<ResTypeTable>("ResTypeID",
                  {{"Category", category}, {"TypeOfList", 0}, {"MinuteInterval", 3}, {"Price", 0},
                   {"DayOfWeek", "SunMonTueWedThuFriSat"}, {"AvailableFrom", "09:00 AM"},
                   {"AvailableThrough", "05:00 PM"}, {"ColumnHeader", "Time"}},
                  fields);
}

qint32 ReservationSeed::item(qint32 resTypeId, const QString& name, int sequence) {
    return insert<ResItemTable>("ResItemID", {{"ResTypeID", resTypeId}, {"ItemName", name}, {"Sequence", sequence}});
}

// ListItem and AvailableHere are not set here, so a booking meant for one cell of the grid must
// bring both in fields. One call writes one row; a booking over three slots takes three calls.
qint32 ReservationSeed::booking(qint32 resTypeId, const QString& date, const QString& name, const FieldsOf<ReservationTable>& fields) {
    return insert<ReservationTable>("ReservationID",
                  {{"ResTypeID", resTypeId}, {"ReservationDate", date}, {"ReservationFor", name}, {"Price", 0}}, fields);
}

qint32 ReservationSeed::rowLimit(qint32 resTypeId, const QString& date, const QString& rowText, int total) {
    return insert("ResRowLimits", "ResRowID",
                  {{"ResTypeID", resTypeId}, {"ReservationDate", date}, {"RowText", rowText}, {"RowTotal", total}});
}

qint32 ReservationSeed::trackUn(qint32 resTypeId, const QString& date, int count) {
    return insert("ResTrackUn", "TrackUnID", {{"ResTypeID", resTypeId}, {"RequestedDate", date}, {"RequestCount", count}});
}

// The unbooking test adds two requests for one list and day and expects the one added first to be
// offered first, so the order of the calls matters.
qint32 ReservationSeed::waiting(qint32 resTypeId, const QString& date, const QString& name, const QString& contact) {
    return insert<ResWaitListTable>("WaitListID",
                  {{"ResTypeID", resTypeId}, {"RequestedDate", date}, {"RequestedBy", name}, {"HowToContact", contact}});
}

} // namespace brv::test
