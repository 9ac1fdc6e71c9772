// Sends one message through the user's mail account by SMTP (libcurl): STARTTLS or TLS
// required, the server's certificate and name verified, the account's login given only over
// the encrypted connection. The message goes out as text with its files attached, or not at
// all; a failure comes back with its reason for the user.
#pragma once
#include "mail/MailAccount.h"
#include "platform/MailService.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace brv {

// The To text read as addresses: separated by "," or ";", blanks around them dropped.
// problem is empty when every address is one; the desk's placeholder "Receipient" and an
// empty To are refused.
struct Recipients {
    QStringList addresses;
    QString problem;
};
Recipients ParseRecipients(const QString& to);

struct MailSendResult {
    bool sent = false;
    QString reason; // why it was not sent, for the user
};

// Sends the message (its To read by ParseRecipients) with the account's password, dated
// `date`. Blocks until the server has taken the message or refused it; safe to run on a
// thread of its own (it shows nothing).
MailSendResult SendMail(const MailAccount& account, const QString& password, const MailMessage& message,
                        const QDateTime& date);

// The parts of the message as they go out (for the tests and the sender alike).
QString MailDateHeader(const QDateTime& date);
// The subject on one header line: CR and LF become blanks; a subject with other than ASCII
// text becomes UTF-8 encoded words.
QByteArray MailSubjectHeader(const QString& subject);
// The body with every line ended by CR LF.
QByteArray MailBodyText(const QString& body);

} // namespace brv
