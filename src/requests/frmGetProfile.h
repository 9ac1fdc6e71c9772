// The profile picker ("frmGetProfile", the profiles area): what a window that wants a guest
// copied in hands it, and what the picker gives back. F7 opens the picker without a request
// (a null one): it then only looks up.
#pragma once
#include "requests/Opener.h"
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace brv {

// The picked guest: names as stored (firstName carries the salutation in front when the
// profile has one), the four phones, the primary address, the home e-mail and the value of
// the "Room Number" indicator.
struct PickedProfile {
    qint32 profileId = 0;
    QString firstName, lastName;
    QString homePhone, faxPhone, businessPhone, cellPhone;
    QString address, city, state, postalCode, emailAddress;
    QString roomNumber;
};

struct ProfilePickRequest {
    // The opener: the timed-service, lost-item, matched-item or rental window.
    Opener opener = Opener::None;
    int workIndex = 0;                   // the rental window's guest row
    std::optional<PickedProfile> picked; // set by a double-click on a profile row
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::ProfilePickRequest>)

namespace brv::win {
// One picker at a time: an opening while one is open gets nothing.
inline constexpr Window<std::shared_ptr<ProfilePickRequest>> frmGetProfile{"frmGetProfile"};
} // namespace brv::win
