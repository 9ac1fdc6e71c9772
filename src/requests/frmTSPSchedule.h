// The schedule exceptions window ("frmTSPSchedule", the timed services area) and what the
// providers page hands it: the provider whose dated exceptions and masters it keeps.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace brv {

struct ProviderScheduleRequest {
    qint32 providerId = 0;
    QString providerName;
    // Rereads the providers page's list of dated exceptions after each change.
    std::function<void()> schedulesChanged;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ProviderScheduleRequest)

namespace brv::win {
inline constexpr Window<ProviderScheduleRequest> frmTSPSchedule{"frmTSPSchedule"};
} // namespace brv::win
