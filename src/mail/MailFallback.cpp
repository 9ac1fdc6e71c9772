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
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (written) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        written = file.write((message.body + QStringLiteral("\r\n")).toUtf8()) >= 0 && file.flush();
    }
    const QString reason = file.errorString();
    file.close();
    if (!written) {
        // Nothing to paste: the link would only ask for a text that is not there.
        Ui().msgBox(QStringLiteral("The file: %1 could not be written.\n%2").arg(path, reason), vb::vbExclamation);
        return MailRoute::TextFile;
    }
    // Where no program takes the file, its place is told, as for every file the desk writes.
    if (!Ui().openWithDesktop(path)) Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
    const QString note =
        QStringLiteral("As a TEMPORARY Solution for Netware and Groupwise Users --- CUT and PASTE the Text from NOTEPAD.");
    Ui().openWithDesktop(QStringLiteral("mailto:?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(message.subject)) +
                         QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(note)));
    return MailRoute::TextFile;
}

} // namespace brv
