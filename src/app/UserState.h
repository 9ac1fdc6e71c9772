// The session: the person logged on (App().User). Data procedures that act for a user take
// it as a parameter; only windows read the session itself.
#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

namespace brv {

// The person logged on. Empty CurrentConcierge means nobody is; log-off is `App().User = {}`.
struct UserState {
    qint32 CurrentConciergeID = 0;
    QString CurrentConcierge, CurrentUserProfile, CurrentInitials, CurrentTelephone;
    bool IsAuthorized = false, IsRestricted = false, IsReadOnly = false;
    bool MessengerPaused = false;             // the About box's switch; cleared by every logon
    std::array<QString, 4> SearchStatusTexts; // remembered status texts: contacts, events, logbook, profiles
};

} // namespace brv
