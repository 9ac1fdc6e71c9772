// What the categories page hands the windows of a category's data-entry design
// ("frmDesignEdit") and custom printed form ("frmDEFormD") as their request value.
#pragma once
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
