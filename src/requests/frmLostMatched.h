// The return window ("frmLostMatched", the lost and found area) and what its openers hand it:
// the found item and the lost report it goes back with (0 for a return without one). It
// closes with ItemReturned once the return is recorded (requests/frmLostAndFound.h).
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QtGlobal>

namespace brv {

struct frmLostMatchedRequest {
    qint32 foundId = 0;
    qint32 lostId = 0;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::frmLostMatchedRequest)

namespace brv::win {
inline constexpr Window<frmLostMatchedRequest> frmLostMatched{"frmLostMatched"};
} // namespace brv::win
