#include "mail/MailFallback.h"

#include "app/AppState.h"
#include "mail/MailAccount.h"
#include "platform/UiService.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace brv {

MailRoute MailOrTextFile(const MailMessage& message, QWidget* owner, const QString& settingsFile) {
    if (MailAvailable() && MailAccountSetUp(LoadMailAccount(settingsFile))) {
        ComposeMail(message, owner);
        return MailRoute::Dialog;
    }
    const QString path = QDir(App().WorkFolder).filePath(QStringLiteral("TempMail.txt"));
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write((message.body + QStringLiteral("\r\n")).toUtf8());
        file.close();
        Ui().openWithDesktop(path);
    }
    const QString note =
        QStringLiteral("As a TEMPORARY Solution for Netware and Groupwise Users --- CUT and PASTE the Text from NOTEPAD.");
    Ui().openWithDesktop(QStringLiteral("mailto:?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(message.subject)) +
                         QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(note)));
    return MailRoute::TextFile;
}

} // namespace brv
