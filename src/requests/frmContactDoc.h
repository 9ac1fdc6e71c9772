// The document link window ("frmContactDoc", the contacts area) and what an opener hands it:
// the owner of the links (its kind, "C" a contact, "E" an event, "L" a logbook entry, "G" a
// group, "S" the sign-up sheets, "P" a profile, and its ID) and the name the window shows.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace brv {

struct ContactDocRequest {
    QString ownerKind;
    qint32 ownerId = 0;
    QString ownerName;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ContactDocRequest)

namespace brv::win {
inline constexpr Window<ContactDocRequest> frmContactDoc{"frmContactDoc"};
} // namespace brv::win
