// The lost-and-found hub ("frmLostAndFound", the lost and found area) and what its openers
// hand it: whether it runs alone as the lost-and-found station, with its own logon and log-off.
// The item windows it opens close with one of the results below.
#pragma once
#include "requests/Window.h"

#include <QMetaType>

namespace brv {

struct LostAndFoundRequest {
    bool station = false;
};

// The modal results of the item windows: closed without a change the hub must show, an item
// saved (the hub searches again), or an item returned to its owner.
enum LostFoundItemResult { ItemWindowClosed = 0, ItemSaved = 2, ItemReturned = 3 };

} // namespace brv

Q_DECLARE_METATYPE(brv::LostAndFoundRequest)

namespace brv::win {
inline constexpr Window<LostAndFoundRequest> frmLostAndFound{"frmLostAndFound"};
} // namespace brv::win
