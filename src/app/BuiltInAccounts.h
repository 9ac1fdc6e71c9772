// The accounts every desk database holds from its start: the support profile, the support
// account and the first-run manager account, by logon name, display name and initials. The
// staff area puts them into a new database; the upgrade brings those of an older one to what
// a new one gives them.
#pragma once

namespace brv {

struct BuiltInAccount {
    const char* logon;
    const char* name;
    const char* initials;
};

inline constexpr BuiltInAccount kBuiltInAccounts[] = {
    {"SUPPORT", "Support Profile", "SP"},
    {"ORVENNA", "Orvenna Support", "OS"},
    {"CONCIERGE", "Concierge Wharfen", "CW"},
};

} // namespace brv
