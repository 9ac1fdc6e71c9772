// The tables of logon and card protection: workstation logons, failed logons and card views.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per attempt to see the card of a logbook entry ("L") or a found item ("F").
struct LogbookCCVTable {
    static constexpr const char* name = "LogbookCCV";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("LogbookCCVID"), db::Int("LogbookID"),      db::Bool("Viewed"),
        db::Text("MsgSource", 1),     db::Text("Workstation", 50), db::Text("Concierge", 50),
        db::Text("LogDateTime", 16),  db::Text("Reason", 250)};
};

// One row per stored card of a guest profile at each attempt on the profile's cards.
struct ProfileCCVTable {
    static constexpr const char* name = "ProfileCCV";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ProfileCCVID"), db::Int("ProfileID"),      db::Int("ProfileCCID"),
        db::Bool("Viewed"),           db::Text("Workstation", 50), db::Text("Concierge", 50),
        db::Text("LogDateTime", 16),  db::Text("Reason", 250)};
};

db::TableSet SecurityTables();

} // namespace brv
