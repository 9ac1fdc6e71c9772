// The lost item window ("frmLostLost", the lost and found area) and what the hub hands it: the ItemID of
// a lost report, 0 for a new one. It closes with a LostFoundItemResult (requests/frmLostAndFound.h).
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QtGlobal>

namespace brv {

struct frmLostLostRequest {
    qint32 itemId = 0;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::frmLostLostRequest)

namespace brv::win {
inline constexpr Window<frmLostLostRequest> frmLostLost{"frmLostLost"};
} // namespace brv::win
