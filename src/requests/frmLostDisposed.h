// The disposed item window ("frmLostDisposed", the lost and found area) and what the hub hands it: the ItemID of
// a disposed item, 0 for a new one. It closes with a LostFoundItemResult (requests/frmLostAndFound.h).
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QtGlobal>

namespace brv {

struct frmLostDisposedRequest {
    qint32 itemId = 0;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::frmLostDisposedRequest)

namespace brv::win {
inline constexpr Window<frmLostDisposedRequest> frmLostDisposed{"frmLostDisposed"};
} // namespace brv::win
