// The found item window ("frmLostFound", the lost and found area) and what the hub hands it: the ItemID of
// a found item, 0 for a new one. It closes with a LostFoundItemResult (requests/frmLostAndFound.h).
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QtGlobal>

namespace brv {

struct frmLostFoundRequest {
    qint32 itemId = 0;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::frmLostFoundRequest)

namespace brv::win {
inline constexpr Window<frmLostFoundRequest> frmLostFound{"frmLostFound"};
} // namespace brv::win
