// The staff tables: one row per member of staff (the built-in accounts included).
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per member of staff or language-only entry. Initials sign every logbook entry and
// are unique (case-insensitive, as all text). Passwords and their histories are salted
// hashes, kept as case-sensitive text.
struct ConciergeTable {
    static constexpr const char* name = "Concierge";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ConciergeID"), db::Text("UserProfile", 50), db::Text("Concierge", 50), db::Text("Initials", 50),
        db::Text("JobTitle", 50), db::Text("Telephone", 25), db::Text("EmailAddress", 100), db::Text("EUserID", 100),
        db::Int("OTConciergeID", "0"), db::Code("Password", 255),
        db::Code("PriorPwd1", 255), db::Code("PriorPwd2", 255), db::Code("PriorPwd3", 255), db::Code("PriorPwd4", 255),
        db::Code("CCViewPW", 255),
        db::Code("PriorCPwd1", 255), db::Code("PriorCPwd2", 255), db::Code("PriorCPwd3", 255), db::Code("PriorCPwd4", 255),
        db::Text("Status", 1, "'A'"),
        db::Bool("Authorized"), db::Bool("Restricted"), db::Bool("ReadOnly"), db::Bool("InhibitMsg"),
        db::Bool("DNIMessages"), db::Bool("LSkillsOnly"), db::Bool("AllLogs"),
        db::Since(db::Bool("AllRentals"), 81053),
        db::Text("WorkSchedule", 7, "'1111111'"), db::Text("HoursShift", 50), db::Text("MessageGroup", 50),
        db::Text("LastLogon", 10),
        // Whether the member has logged on since the account was made: LastLogon starts at that
        // day, which the idle rule counts from, but is no logon. Members of older databases
        // count as logged on.
        db::Since(db::Bool("HasLoggedOn", "1"), 81059),
        db::Text("LastPWChange", 10),
        // The member must choose a new logon password at the next logon (strong passwords were
        // switched on); the change clears it.
        db::Since(db::Bool("MustChangePW"), 81060),
        db::Text("LastViewedWB", 10), db::Int("TimeViewed")};
};

db::TableSet StaffTables();

} // namespace brv
