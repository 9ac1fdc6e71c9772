// The benchmarks' user: the manager the logbook benchmark puts in its database, logged on to
// the given connection as the desk's main connection.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Db.h"

#include <memory>

namespace brv::bench {

inline void LogOnBenchManager(const std::shared_ptr<db::Connection>& c) {
    App().MainConnection = c;
    UserState user;
    user.CurrentConciergeID = c->scalar("SELECT ConciergeID FROM Concierge WHERE Initials = 'BM'").toInt();
    user.CurrentConcierge = "Bench Manager";
    user.CurrentUserProfile = "BENCH";
    user.CurrentInitials = "BM";
    user.IsAuthorized = true;
    App().User = user;
}

} // namespace brv::bench
