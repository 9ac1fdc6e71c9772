#include "mail/InstallMailUi.h"

#include "mail/MailUi.h"
#include "mail/frmMail.h"
#include "mail/frmMailAccount.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"

namespace brv {

void InstallMail() {
    SetMailComposer(ShowMailDialog);
    // The request value of frmMail is the message (MailMessageToVariant).
    Launcher::add("frmMail", [](const WindowRequest& r) { return new frmMail(r.owner, MailMessageFromVariant(r.value)); });
    Launcher::add("frmMailAccount", [](const WindowRequest& r) { return new frmMailAccount(r.owner); });
}

} // namespace brv
