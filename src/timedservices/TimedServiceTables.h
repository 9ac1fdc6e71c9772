// The tables of the timed services: services, providers with their default week, their
// master schedules and dated exceptions, and the bookings.
#pragma once
#include "platform/Schema.h"

namespace brv {

// A service: its category, location, price and minutes.
struct ServicesTable {
    static constexpr const char* name = "Services";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ServicesID"), db::Text("ServiceName", 100, "''"), db::Int("CategoryID", "0"),
        db::Int("LocationID", "0"), db::Dbl("Price", "0"),              db::Int("Duration", "0")};
};

// Dates ("yyyy/mm/dd"), booking times ("hh:mm AM") and week slots ("HH:MM") compare as
// case-sensitive text, in date and time order. A week is seven day flags (WorkSchedule) and
// four arrays of seven 5-character slots, Sunday first.

// A provider with the default week.
struct ProvidersTable {
    static constexpr const char* name = "Providers";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ProvidersID"),       db::Text("ProviderName", 100, "''"), db::Int("Gender", "0"),
        db::Dbl("Commission", "0"),        db::Bool("AllServices", "1"),        db::Code("WorkSchedule", 7, "''"),
        db::Code("StartArray", 35, "''"),  db::Code("EndArray", 35, "''"),      db::Code("StartMeal", 35),
        db::Code("EndMeal", 35)};
};

// A dated exception (StartDate..EndDate inclusive) or a master schedule (StartDate "Master",
// its name in EndDate), with its week as a provider's.
struct ProviderScheduleTable {
    static constexpr const char* name = "ProviderSchedule";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("PScheduleID"),       db::Int("ProvidersID", "0"),    db::Code("StartDate", 10, "''"),
        db::Text("EndDate", 100, "''"),    db::Code("WorkSchedule", 7, "''"), db::Code("StartArray", 35, "''"),
        db::Code("EndArray", 35, "''"),    db::Code("StartMeal", 35),      db::Code("EndMeal", 35)};
};

// A booking of a service with a provider at a time; its instructions are a note of their own.
struct TimedServiceTable {
    static constexpr const char* name = "TimedService";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("TimedServiceID"), db::Int("CategoryID", "0"),   db::Int("ServicesID", "0"),
        db::Int("ProviderID", "0"),     db::Int("LocationID", "0"),   db::Int("LogbookID", "0"),
        db::Int("ProfileID", "0"),      db::Int("Duration", "0"),     db::Dbl("Gratuity", "0"),
        db::Dbl("Price", "0"),          db::Text("LastName", 50, "''"), db::Text("FirstName", 50, "''"),
        db::Code("ReferDate", 10, "''"), db::Code("ReferTime", 8, "''"), db::Text("Confirmation", 50, "''"),
        db::Text("POSNumber", 50, "''"), db::Bool("Status0"),         db::Bool("Status1"),
        db::Bool("Status2"),            db::Bool("Status3"),          db::Bool("Status4")};
};

db::TableSet TimedServiceTables();

} // namespace brv
