// The key assignment window ("frmKeyAssign", the key control area) and what the key control
// window hands it: the key holder whose keys it sets, with the name and job title it shows.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>

namespace brv {

struct KeyAssignRequest {
    qint32 holderId = 0;
    QString name;
    QString jobTitle;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::KeyAssignRequest)

namespace brv::win {
inline constexpr Window<KeyAssignRequest> frmKeyAssign{"frmKeyAssign"};
} // namespace brv::win
