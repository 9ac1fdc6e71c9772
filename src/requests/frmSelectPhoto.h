// The photo picker ("frmSelectPhoto", the photographs of the database folder's photo folder;
// the lost and found area): what a window hands it and what the picker gives back.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace brv {

struct PhotoPickRequest {
    QString owner;     // the kind of record the photograph is for: "PROFILE", ...
    qint32 itemId = 0; // that record's ID
    // The stem of an imported file's proposed name ("Item_" + stem): a found item's tag
    // number; "" takes the record's ID when it has one, else the source's own name.
    QString nameStem;
    // Set by the picker: the chosen file's name in the photo folder ("Use this Photo"), or ""
    // ("No Photograph Found"). Left unset when the picker closed otherwise.
    std::optional<QString> chosenFile;
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::PhotoPickRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<PhotoPickRequest>> frmSelectPhoto{"frmSelectPhoto"};
} // namespace brv::win
