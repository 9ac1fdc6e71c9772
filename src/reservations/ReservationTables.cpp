#include "reservations/ReservationTables.h"

namespace brv {

using namespace db;

TableSet ReservationTables() {
    // Dates ("yyyy/mm/dd") and slot times ("hh:mm AM") are digits and fixed letters: they
    // compare as case-sensitive text, in date and text order.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };

    TableDef resType{"ResType",
                     {Identity("ResTypeID"), Int("TypeOfList", "0"), Int("MinuteInterval", "4"), Dbl("Price", "0"),
                      text("Category", 50), text("DayOfWeek", 21), stamp("AvailableFrom", 8),
                      stamp("AvailableThrough", 8), text("ColumnHeader", 50), Bool("Option1"), Bool("Option2"),
                      Bool("Option3"), Bool("Option4"), Bool("Option5")},
                     {Index({"Category"})}};
    TableDef resItem{"ResItem",
                     {Identity("ResItemID"), Int("ResTypeID", "0"), Int("Sequence", "0"), text("ItemName", 50)},
                     {Index({"ResTypeID", "Sequence"})}};
    // One row per booked slot of a timed list (the item in ListItem, the slot in
    // AvailableHere) or per booked day of an item list (the item in AvailableHere, ListItem
    // empty). The unique key is what keeps two desks from booking the same place.
    TableDef reservation{"Reservation",
                         {Identity("ReservationID"), Int("ResTypeID", "0"), stamp("ReservationDate", 10),
                          text("ReservationFor", 255), text("ListItem", 50), Dbl("Price", "0"),
                          text("AvailableHere", 50), text("AvailableFrom", 50), stamp("AvailableThrough", 10)},
                         {Unique({"ResTypeID", "ReservationDate", "ListItem", "AvailableHere"}),
                          Index({"ReservationDate"})}};
    TableDef rowLimits{"ResRowLimits",
                       {Identity("ResRowID"), Int("ResTypeID", "0"), stamp("ReservationDate", 10), stamp("RowText", 8),
                        Int("RowTotal", "0")},
                       {Unique({"ResTypeID", "ReservationDate", "RowText"}), Index({"ReservationDate"})}};
    TableDef trackUn{"ResTrackUn",
                     {Identity("TrackUnID"), Int("ResTypeID", "0"), stamp("RequestedDate", 10), Int("RequestCount", "0")},
                     {Unique({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})}};
    TableDef waitList{"ResWaitList",
                      {Identity("WaitListID"), Int("ResTypeID", "0"), stamp("RequestedDate", 10), text("RequestedBy", 50),
                       text("HowToContact", 100)},
                      {Index({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})}};
    return {"reservations", {resType, resItem, reservation, rowLimits, trackUn, waitList}, {}};
}

} // namespace brv
