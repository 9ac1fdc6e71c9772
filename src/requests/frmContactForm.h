// The contact editor ("frmContactForm", the contacts area): the contact it opens, and how it
// steps through the list it was opened from and keeps that list in step with what it stores.
// The opener hands it a navigator, so the editor never reaches into the list itself.
#pragma once
#include "requests/ListRowNavigator.h"
#include "requests/Window.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace brv {

using ContactNavigator = ListRowNavigator;

// The contact (0 for a new one) and the list to step through (none: the arrows stay hidden).
struct ContactFormRequest {
    qint32 contactId = 0;
    std::shared_ptr<ContactNavigator> navigator;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ContactFormRequest)

namespace brv::win {
inline constexpr Window<ContactFormRequest> frmContactForm{"frmContactForm"};
} // namespace brv::win
