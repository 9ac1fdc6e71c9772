// The window that shows the card of a logbook entry or of a found item in clear
// ("frmShowEncCC", the security area): the card it is handed, and the clear card it gives
// back in the same request. It opens only for a user who may see cards and a saved record.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace brv {

struct CardViewRequest {
    QString source;                   // "L" a logbook entry, "F" a lost-and-found item
    QString encipheredCard;           // the stored card text; emptied once the card was shown
    qint32 recordID = 0;              // the entry's LogID or the item's ItemID: the row's key
    std::optional<QString> clearCard; // the card in clear, once shown
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::CardViewRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<CardViewRequest>> frmShowEncCC{"frmShowEncCC"};
} // namespace brv::win
