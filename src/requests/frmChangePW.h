// The password change dialog ("frmChangePW", the security area) and what the logon hands it:
// the logon name and password as typed at the logon, the tag ("FORCE" for the first-run
// account), whether the logon has just verified that password, and whether the change is the
// one an expired password forces.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>

namespace brv {

struct ChangePasswordRequest {
    QString logonName;
    QString password;
    QString tag;
    bool alreadyVerified = false;
    bool forced = false;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ChangePasswordRequest)

namespace brv::win {
inline constexpr Window<ChangePasswordRequest> frmChangePW{"frmChangePW"};
} // namespace brv::win
