// The user's mail account: the SMTP server the desk's mail dialog sends through, kept in the
// user's settings file (section "Mail"). The connection is always encrypted, either by
// STARTTLS on the submission port or by TLS from the first byte; the server's certificate
// and name are checked against the system's store or a CA file of the account's own. The
// password is kept only enciphered with the desk's cipher and deciphered just for a send.
#pragma once
#include <QString>

namespace brv {

enum class MailSecurity { StartTls, Tls };

struct MailAccount {
    QString server;
    int port = 587;
    MailSecurity security = MailSecurity::StartTls;
    QString user;
    QString sender;             // the address the mail comes from
    QString caFile;             // empty: the system's certificate store
    QString encipheredPassword; // as the settings file keeps it; never the password itself
};

// The port a security mode usually takes: 587 for STARTTLS, 465 for TLS.
int DefaultMailPort(MailSecurity security);
// "STARTTLS" or "TLS", as the settings file and the account dialog name the modes.
QString MailSecurityName(MailSecurity security);

// The account in the settings file; what is missing stays at its default. A security mode
// the desk does not know reads as STARTTLS, so the account never falls back to plain text.
MailAccount LoadMailAccount(const QString& settingsFile);
// Writes the account. With a new password it is enciphered first and replaces the stored
// one; without, the stored one stays. False when the password could not be enciphered (the
// cipher has shown its box) or the file could not be written.
bool SaveMailAccount(const QString& settingsFile, const MailAccount& account, const QString& newPassword = QString());

// What is wrong with the account, for the account dialog; empty when it can send. A
// password counts when one is stored or passwordTyped says that a new one was typed.
QString MailAccountProblem(const MailAccount& account, bool passwordTyped);
// True when the account can send: a server, port, user, sender and a stored password.
bool MailAccountSetUp(const MailAccount& account);

// A bare address "name@domain" (ASCII, no blanks or brackets).
bool IsMailAddress(const QString& text);
// A host name or IP address fit for the server box.
bool IsMailServerName(const QString& text);

} // namespace brv
