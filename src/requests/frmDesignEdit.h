// The data-entry design window of a logbook category ("frmDesignEdit", the itineraries
// area) and what the categories page hands it. The category's
// custom printed form (frmDEFormD.h) takes the same request.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace brv {

struct CategoryDesignRequest {
    QString category;   // the category's name as stored
    qint32 logTypeId = 0;
    bool locked = false; // the category is locked from outside the desk (LogType.XKDRLocked)
};

} // namespace brv

Q_DECLARE_METATYPE(brv::CategoryDesignRequest)

namespace brv::win {
inline constexpr Window<CategoryDesignRequest> frmDesignEdit{"frmDesignEdit"};
} // namespace brv::win
