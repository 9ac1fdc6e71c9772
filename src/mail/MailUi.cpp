/*
 * Opens the two mail windows modally and returns true when they close as Accepted; an empty result
 * from OpenModal counts as false. Readiness is read afresh from the settings file.
 */
#include "mail/MailUi.h"

#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "requests/frmMail.h"
#include "requests/frmMailAccount.h"

#include <QDialog>

namespace brv {

bool ShowMailDialog(const MailMessage& message, QWidget* owner) {
    const auto result = OpenModal(win::frmMail, owner, message);
    return result && *result == QDialog::Accepted;
}

bool MailAccountReady() { return MailAccountSetUp(LoadMailAccount(SettingsFilePath())); }

bool EditMailAccount(QWidget* owner) {
    const auto result = OpenModal(win::frmMailAccount, owner);
    return result && *result == QDialog::Accepted;
}

} // namespace brv
