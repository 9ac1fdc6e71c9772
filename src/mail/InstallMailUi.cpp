/*
 * Connects the desk to the mail windows: each registered lambda creates a new window for the owner
 * it is given, and frmMail also takes a message.
 */
#include "mail/InstallMailUi.h"

#include "mail/MailUi.h"
#include "mail/frmMail.h"
#include "mail/frmMailAccount.h"
#include "platform/MailService.h"
#include "requests/frmMail.h"
#include "requests/frmMailAccount.h"

namespace brv {

void InstallMail() {
    SetMailComposer(ShowMailDialog);
    RegisterWindow(win::frmMail, [](QWidget* owner, const MailMessage& message) { return new frmMail(owner, message); });
    RegisterWindow(win::frmMailAccount, [](QWidget* owner) { return new frmMailAccount(owner); });
}

} // namespace brv
