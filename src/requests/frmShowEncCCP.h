// The window that shows the stored cards of a guest profile in clear ("frmShowEncCCP", the
// security area): the cards it is handed, each given back in clear once shown. It opens only
// for a user who may see a profile's cards.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

namespace brv {

// One stored card of a guest profile.
struct ProfileCard {
    qint32 profileCCID = 0;
    QString encipheredNumber, encipheredExpiry;
    // In clear once shown; a card whose attempt could not be recorded, or whose text could
    // not be deciphered, stays without.
    std::optional<QString> clearNumber, clearExpiry;
};

// Every stored card of a guest profile. The cards' key is the profile's ID.
struct ProfileCardViewRequest {
    qint32 profileID = 0;
    QString reason; // recorded with each card shown
    std::vector<ProfileCard> cards;
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::ProfileCardViewRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<ProfileCardViewRequest>> frmShowEncCCP{"frmShowEncCCP"};
} // namespace brv::win
