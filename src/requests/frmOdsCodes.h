// The limousine billing codes ("frmOdsCodes", the interfaces area): the list the entry window
// shows for a look-up, or the editor of one code for the interface options.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

namespace brv {

struct OdsCodesRequest {
    enum class Mode { View, Add, Edit };
    Mode mode = Mode::View;
    // The code being edited (Add: the ID proposed for it).
    qint16 id = 0;
    QString odsCode;
    QString description;
    // The codes the opener lists, code and description: a new code may repeat neither.
    std::vector<std::pair<QString, QString>> existing;
    // Set by the editor when the code was stored.
    bool saved = false;
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::OdsCodesRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<OdsCodesRequest>> frmOdsCodes{"frmOdsCodes"};
} // namespace brv::win
