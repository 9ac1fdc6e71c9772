// The reservation tables: list types and their items, bookings, row limits, turned-away
// counts and the wait list.
#pragma once
#include "platform/Schema.h"

namespace brv {

// Dates ("yyyy/mm/dd") and slot times ("hh:mm AM") are digits and fixed letters: they compare
// as case-sensitive text, in date and text order.
namespace restables {
constexpr db::ColumnDecl stamp(const char* n, int size) { return db::Code(n, size, "''"); }
constexpr db::ColumnDecl text(const char* n, int size) { return db::Text(n, size, "''"); }
} // namespace restables

// A list type: a timed list or an item list.
struct ResTypeTable {
    static constexpr const char* name = "ResType";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ResTypeID"),         db::Int("TypeOfList", "0"),         db::Int("MinuteInterval", "4"),
        db::Dbl("Price", "0"),             restables::text("Category", 50),    restables::text("DayOfWeek", 21),
        restables::stamp("AvailableFrom", 8), restables::stamp("AvailableThrough", 8),
        restables::text("ColumnHeader", 50), db::Bool("Option1"),              db::Bool("Option2"),
        db::Bool("Option3"),               db::Bool("Option4"),                db::Bool("Option5")};
};

// One row per booked slot of a timed list (the item in ListItem, the slot in AvailableHere) or
// per booked day of an item list (the item in AvailableHere, ListItem empty). The unique key
// is what keeps two desks from booking the same place.
struct ReservationTable {
    static constexpr const char* name = "Reservation";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ReservationID"),           db::Int("ResTypeID", "0"),
        restables::stamp("ReservationDate", 10), restables::text("ReservationFor", 255),
        restables::text("ListItem", 50),         db::Dbl("Price", "0"),
        restables::text("AvailableHere", 50),    restables::text("AvailableFrom", 50),
        restables::stamp("AvailableThrough", 10)};
};

// The items of a list type, in their order.
struct ResItemTable {
    static constexpr const char* name = "ResItem";
    static constexpr db::ColumnDecl columns[] = {db::Identity("ResItemID"), db::Int("ResTypeID", "0"),
                                                 db::Int("Sequence", "0"), restables::text("ItemName", 50)};
};

// The requests waiting for a place on a list type's day.
struct ResWaitListTable {
    static constexpr const char* name = "ResWaitList";
    static constexpr db::ColumnDecl columns[] = {db::Identity("WaitListID"), db::Int("ResTypeID", "0"),
                                                 restables::stamp("RequestedDate", 10), restables::text("RequestedBy", 50),
                                                 restables::text("HowToContact", 100)};
};

db::TableSet ReservationTables();

} // namespace brv
