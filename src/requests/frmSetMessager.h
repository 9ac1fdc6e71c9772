// The reminder window of a logbook entry ("frmSetMessager", the messaging area) and what the
// entry window hands it: the entry and its reference date.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace brv {

struct EntryReminderRequest {
    qint32 logId = 0;
    QString referenceDate;  // the entry's reference date box as shown; may hold no date
};

} // namespace brv

Q_DECLARE_METATYPE(brv::EntryReminderRequest)

namespace brv::win {
inline constexpr Window<EntryReminderRequest> frmSetMessager{"frmSetMessager"};
} // namespace brv::win
