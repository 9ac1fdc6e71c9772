// The group detail window ("frmGroupsD", the groups area) and what the groups list hands it:
// the group to open (0 for a new one) and the refresh of the list, run after every save and
// delete.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QtGlobal>
#include <functional>

namespace brv {

struct GroupDetailRequest {
    qint32 groupId = 0;
    std::function<void()> refreshList;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::GroupDetailRequest)

namespace brv::win {
inline constexpr Window<GroupDetailRequest> frmGroupsD{"frmGroupsD"};
} // namespace brv::win
