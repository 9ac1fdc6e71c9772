#include "mail/MailUi.h"

#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "platform/Launcher.h"

#include <QDialog>
#include <QVariantMap>

namespace brv {

bool ShowMailDialog(const MailMessage& message, QWidget* owner) {
    const auto result = Launcher::showModal(QStringLiteral("frmMail"), {owner, MailMessageToVariant(message)});
    return result && *result == QDialog::Accepted;
}

bool MailAccountReady() { return MailAccountSetUp(LoadMailAccount(SettingsFilePath())); }

bool EditMailAccount(QWidget* owner) {
    const auto result = Launcher::showModal(QStringLiteral("frmMailAccount"), {owner, {}});
    return result && *result == QDialog::Accepted;
}

QVariant MailMessageToVariant(const MailMessage& m) {
    return QVariantMap{{QStringLiteral("to"), m.to},
                       {QStringLiteral("subject"), m.subject},
                       {QStringLiteral("body"), m.body},
                       {QStringLiteral("attachments"), m.attachments}};
}

MailMessage MailMessageFromVariant(const QVariant& value) {
    const QVariantMap v = value.toMap();
    return {v.value(QStringLiteral("to")).toString(), v.value(QStringLiteral("subject")).toString(),
            v.value(QStringLiteral("body")).toString(), v.value(QStringLiteral("attachments")).toStringList()};
}

} // namespace brv
