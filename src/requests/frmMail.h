// The mail dialog ("frmMail", the mail area), filled with the message it is handed. Other
// areas send mail through the desk's mail composer (platform/MailService.h), which the mail
// area sets to this dialog.
#pragma once
#include "platform/MailService.h"
#include "requests/Window.h"

#include <QMetaType>

Q_DECLARE_METATYPE(brv::MailMessage)

namespace brv::win {
inline constexpr Window<MailMessage> frmMail{"frmMail"};
} // namespace brv::win
