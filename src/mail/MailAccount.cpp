/*
 * Moves the mail account between the settings file and a MailAccount, and judges whether it is
 * complete enough to send. Loading repairs what it can, such as an unusable port, while
 * MailAccountProblem reports the first fault it meets as a text for the user. MailAccountSetUp is
 * that same check with only a stored password counting, and it decides in MailOrTextFile whether
 * the mail dialog may be used.
 */
#include "mail/MailAccount.h"

#include "platform/IniFile.h"
#include "security/modCryption.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>

namespace brv {

namespace {

// Loading and saving share these names; changing one leaves the values already in users' files
// unread.
const QString kSection = QStringLiteral("Mail");
const QString kServer = QStringLiteral("SmtpServer");
const QString kPort = QStringLiteral("SmtpPort");
const QString kSecurity = QStringLiteral("SmtpSecurity");
const QString kUser = QStringLiteral("SmtpUser");
const QString kSender = QStringLiteral("SenderAddress");
const QString kCaFile = QStringLiteral("CAFile");
const QString kPassword = QStringLiteral("SmtpPassword");

} // namespace

int DefaultMailPort(MailSecurity security) { return security == MailSecurity::Tls ? 465 : 587; }

// LoadMailAccount looks for this same "TLS" text; if the two differed, a saved TLS account would
// load as STARTTLS.
QString MailSecurityName(MailSecurity security) {
    return security == MailSecurity::Tls ? QStringLiteral("TLS") : QStringLiteral("STARTTLS");
}

MailAccount LoadMailAccount(const QString& settingsFile) {
    const IniFile ini(settingsFile);
    MailAccount a;
    a.server = ini.read(kSection, kServer).trimmed();
    a.security = ini.read(kSection, kSecurity).trimmed().compare(QStringLiteral("TLS"), Qt::CaseInsensitive) == 0
                     ? MailSecurity::Tls
                     : MailSecurity::StartTls;
    bool ok = false;
    const int port = ini.read(kSection, kPort).trimmed().toInt(&ok);
    // The security mode has to be read before this, as it picks the fallback: "abc", "0" or
    // "70000" becomes 465 under TLS and 587 otherwise.
    a.port = ok && port > 0 && port <= 65535 ? port : DefaultMailPort(a.security);
    a.user = ini.read(kSection, kUser);
    a.sender = ini.read(kSection, kSender).trimmed();
    a.caFile = ini.read(kSection, kCaFile).trimmed();
    a.encipheredPassword = ini.read(kSection, kPassword).trimmed();
    return a;
}

bool SaveMailAccount(const QString& settingsFile, const MailAccount& account, const QString& newPassword) {
    QString enciphered = account.encipheredPassword;
    if (!newPassword.isEmpty()) {
        enciphered = EncryptText(newPassword);
        // Enciphering comes before the file is touched, so a failure here leaves the stored
        // account as it was.
        if (enciphered.isEmpty()) return false;
    }
    IniFile ini(settingsFile);
    // The chain stops at the first write that reports failure, so the keys after it are not
    // written.
    return ini.write(kSection, kServer, account.server.trimmed()) &&
           ini.write(kSection, kPort, QString::number(account.port)) &&
           ini.write(kSection, kSecurity, MailSecurityName(account.security)) &&
           ini.write(kSection, kUser, account.user) && ini.write(kSection, kSender, account.sender.trimmed()) &&
           ini.write(kSection, kCaFile, account.caFile.trimmed()) && ini.write(kSection, kPassword, enciphered);
}

QString MailAccountProblem(const MailAccount& a, bool passwordTyped) {
    if (a.server.trimmed().isEmpty()) return QStringLiteral("Please enter the mail server.");
    if (!IsMailServerName(a.server.trimmed()))
        return QStringLiteral("The mail server must be a host name or an IP address.");
    if (a.port < 1 || a.port > 65535) return QStringLiteral("The port must be a number from 1 to 65535.");
    if (a.user.isEmpty()) return QStringLiteral("Please enter the user name of the mail account.");
    if (!passwordTyped && a.encipheredPassword.isEmpty())
        return QStringLiteral("Please enter the password of the mail account.");
    // An empty sender fails the address pattern too, so it needs no test of its own.
    if (!IsMailAddress(a.sender.trimmed())) return QStringLiteral("Please enter the sender's e-mail address.");
    if (!a.caFile.trimmed().isEmpty() && !QFileInfo(a.caFile.trimmed()).isFile())
        return QStringLiteral("The CA file ") + a.caFile.trimmed() + QStringLiteral(" does not exist.");
    return QString();
}

bool MailAccountSetUp(const MailAccount& account) { return MailAccountProblem(account, false).isEmpty(); }

bool IsMailAddress(const QString& text) {
    // The dotted part of the domain may be absent, so "user@localhost" passes.
    static const QRegularExpression address(QStringLiteral(
        "^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

bool IsMailServerName(const QString& text) {
    // Each label starts and ends with a letter or digit: "a-b.c" matches, "a-.c" does not. Dotted
    // IPv4 addresses match as well; QHostAddress below admits IPv6 ones such as "::1", whose
    // colons the pattern refuses.
    static const QRegularExpression host(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    if (text.size() > 253) return false;
    return host.match(text).hasMatch() || !QHostAddress(text).isNull();
}

} // namespace brv
