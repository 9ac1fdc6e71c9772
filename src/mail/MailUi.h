// The mail dialog as the desk's mail composer, and what the other windows ask of the mail
// account.
#pragma once
#include "platform/MailService.h"

class QWidget;

namespace brv {

// Shows frmMail filled with the message over the owner; true when the message was sent.
bool ShowMailDialog(const MailMessage& message, QWidget* owner);
// Whether the user's mail account (in the user's settings file) is set up to send.
bool MailAccountReady();
// Opens the account dialog; true when the account was saved.
bool EditMailAccount(QWidget* owner);

} // namespace brv
