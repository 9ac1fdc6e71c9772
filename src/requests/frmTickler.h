// The dated status messages window ("frmTickler", the messaging area) and what an opener hands
// it: the owner of the messages ("C" and a contact's ID, or "L" and a category's ID) and the
// owner's name the window shows.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>

namespace brv {

struct TicklerRequest {
    QString owner;
    QString ownerName;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::TicklerRequest)

namespace brv::win {
inline constexpr Window<TicklerRequest> frmTickler{"frmTickler"};
} // namespace brv::win
