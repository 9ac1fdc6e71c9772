// The group's entry set window ("frmGroupLog", the groups area) and what the group detail
// window hands it: the group (ID, name, arrival and departure as the detail window shows them)
// and its meeting rows (date, start, end, what, where).
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace brv {

struct GroupLogRequest {
    qint32 groupId = 0;
    QString groupName;
    QString arrival, departure;
    std::vector<QStringList> meetings;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::GroupLogRequest)

namespace brv::win {
inline constexpr Window<GroupLogRequest> frmGroupLog{"frmGroupLog"};
} // namespace brv::win
