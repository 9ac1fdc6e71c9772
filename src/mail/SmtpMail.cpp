/*
 * Turns a MailMessage into an SMTP transfer with libcurl and reports how it went. SendMail first
 * checks the account, the password, the recipients and the attachments, so that these problems are
 * told before a connection is made. It then fills one curl handle with the server address, the
 * encryption and login settings, the envelope, the headers and the MIME parts, and runs it in a
 * single blocking call. Helpers prepare the text for the wire and turn a curl error code into a
 * sentence for the user. Libcurl's process-wide start-up is done once, on the first send that gets
 * that far.
 */
#include "mail/SmtpMail.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace brv {

namespace {

// The same spelling that PdfMailMessage puts into To; the two have to change together, or the
// placeholder would be reported as a malformed address.
const QString kPlaceholder = QStringLiteral("Receipient");

// The server's certificate must be issued for the server's name by a trusted authority.
constexpr long kVerifyHost = 2;
// Limits the connection phase, name lookup included, but not the transfer that follows.
constexpr long kConnectSeconds = 20;
// A transfer that moves less than a byte a second for a minute has stalled.
constexpr long kStallSeconds = 60;

// One deleter for the three libcurl types: the pointer's type picks the overload, and unique_ptr
// does not call it for null.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
template <typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// Libcurl copies the line, so a temporary may be passed. For a list that already has entries the
// append returns the same head pointer; the old ownership is therefore released before reset,
// which would otherwise free the list it is about to keep.
void appendTo(CurlPtr<curl_slist>& list, const QByteArray& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown) {
        (void)list.release();
        list.reset(grown);
    }
}

// An IPv6 address needs brackets, or its colons would run into the one before the port: "::1" with
// port 587 becomes "[::1]:587".
QString hostForUrl(const QString& server) {
    const QHostAddress address(server);
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + server + u']' : server;
}

// For text that goes into a header, where a line break would end the header and start another. CR
// LF becomes two blanks.
QString noLineBreaks(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// What went wrong, in the user's words, followed by libcurl's own detail when it has one.
QString failureReason(CURLcode code, const char* detail, const MailAccount& account) {
    QString reason;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        reason = QStringLiteral("The mail server %1 could not be found.").arg(account.server);
        break;
    case CURLE_COULDNT_CONNECT:
        reason = QStringLiteral("The mail server %1 could not be reached on port %2.").arg(account.server).arg(account.port);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        reason = QStringLiteral("The mail server %1 did not answer in time.").arg(account.server);
        break;
    case CURLE_USE_SSL_FAILED:
        reason = QStringLiteral("The mail server %1 does not offer an encrypted connection (STARTTLS); the desk does "
                                "not send mail in the clear.")
                     .arg(account.server);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        reason = QStringLiteral("The certificate of the mail server %1 is not trusted or is not issued for that name.")
                     .arg(account.server);
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        reason = QStringLiteral("The encrypted connection to the mail server %1 could not be made.").arg(account.server);
        break;
    case CURLE_LOGIN_DENIED:
        reason = QStringLiteral("The mail server refused the user name or password of the mail account.");
        break;
    // SendMail has tested the attachments beforehand, but libcurl opens and reads them during the
    // transfer, when a file may have gone.
    case CURLE_READ_ERROR:
        reason = QStringLiteral("An attachment could not be read.");
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        reason = QStringLiteral("The mail server did not take the message.");
        break;
    default:
        reason = QStringLiteral("The message could not be sent.");
        break;
    }
    // Libcurl's detail is preferred; when it wrote none, the general text for the code is used. A
    // detail of blanks alone trims to nothing and adds no brackets.
    const QString more = detail && *detail ? QString::fromUtf8(detail).trimmed() : QString::fromUtf8(curl_easy_strerror(code));
    return more.isEmpty() ? reason : reason + QStringLiteral("\n(") + more + u')';
}

// The content type of an attachment by its extension; anything else is plain bytes.
const char* attachmentType(const QString& path) {
    static const QHash<QString, const char*> types = {
        {"pdf", "application/pdf"}, {"rtf", "application/rtf"}, {"csv", "text/csv"}, {"txt", "text/plain"},
        {"htm", "text/html"},       {"html", "text/html"},      {"png", "image/png"}, {"gif", "image/gif"},
        {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
    };
    // The suffix is what follows the last dot, so "Bill.PDF" is looked up as "pdf", while
    // "a.tar.gz" is looked up as "gz" and goes out as plain bytes.
    return types.value(QFileInfo(path).suffix().toLower(), "application/octet-stream");
}

QByteArray headerLine(const char* name, const QByteArray& value) { return QByteArray(name) + ": " + value; }

} // namespace

// Reading stops at the first bad entry, and the addresses before it stay in the list, so a caller
// has to test problem before using addresses.
Recipients ParseRecipients(const QString& to) {
    Recipients r;
    const QString text = to.trimmed();
    if (text.isEmpty() || text.compare(kPlaceholder, Qt::CaseInsensitive) == 0) {
        r.problem = QStringLiteral("Please enter the recipient's e-mail address.");
        return r;
    }
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (QString part : text.split(separators, Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty()) continue;
        // Strips the brackets when they enclose the whole entry. An entry with a display name
        // before the bracket keeps them and is judged as it stands.
        if (part.startsWith(u'<') && part.endsWith(u'>')) part = part.mid(1, part.size() - 2).trimmed();
        if (part.compare(kPlaceholder, Qt::CaseInsensitive) == 0) {
            r.problem = QStringLiteral("Please enter the recipient's e-mail address in place of \"Receipient\".");
            return r;
        }
        if (!IsMailAddress(part)) {
            r.problem = QStringLiteral("\"%1\" is not an e-mail address.").arg(part);
            return r;
        }
        r.addresses.append(part);
    }
    // A To of ";" is not empty, yet it yields no entry and is caught here.
    if (r.addresses.isEmpty()) r.problem = QStringLiteral("Please enter the recipient's e-mail address.");
    return r;
}

// Day and month names come from the C locale, since the mail format wants English ones whatever
// the user's language. The sign is taken apart from the digits: an offset of -12600 seconds is
// -210 minutes, which gives "-", 210 / 60 = 03 and 210 % 60 = 30, so "-0330".
QString MailDateHeader(const QDateTime& date) {
    const int offset = date.offsetFromUtc() / 60;
    const QChar sign = offset < 0 ? u'-' : u'+';
    return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + sign +
           QStringLiteral("%1%2").arg(qAbs(offset) / 60, 2, 10, QChar(u'0')).arg(qAbs(offset) % 60, 2, 10, QChar(u'0'));
}

QByteArray MailSubjectHeader(const QString& subject) {
    const QString text = noLineBreaks(subject);
    bool ascii = true;
    // Control characters other than a tab also send the subject down the encoded path; CR and LF
    // are blanks by now.
    for (QChar c : text)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t')) ascii = false;
    if (ascii) return text.toLatin1();
    // Encoded words of at most 45 bytes of text each (75 characters encoded), whole
    // characters only, separated by blanks, which a reader drops between encoded words.
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += ' ';
        // 45 bytes make 60 Base64 characters, and the 12 characters around them bring a full word
        // to 72, within the 75 that an encoded word may have.
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character of two units, so that its UTF-8 bytes are not
        // split between words.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        // With 44 bytes gathered, a two-byte character would make 46, so the word is closed first
        // and the character opens the next one.
        if (chunk.size() + bytes.size() > 45) flush();
        chunk += bytes;
        i += length;
    }
    flush();
    return out;
}

// CR LF is reduced to LF first so that it counts as one break: "a\r\nb\rc" becomes "a\nb\nc" and
// then "a\r\nb\r\nc". Without that step each CR LF would come out as two line ends.
QByteArray MailBodyText(const QString& body) {
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toUtf8();
}

MailSendResult SendMail(const MailAccount& account, const QString& password, const MailMessage& message,
                        const QDateTime& date) {
    MailSendResult result;
    const QString problem = MailAccountProblem(account, !password.isEmpty());
    // An empty password is refused here even when MailAccountProblem finds nothing to object to.
    if (!problem.isEmpty() || password.isEmpty()) {
        result.reason = problem.isEmpty() ? QStringLiteral("The mail account has no password.") : problem;
        return result;
    }
    const Recipients recipients = ParseRecipients(message.to);
    if (!recipients.problem.isEmpty()) {
        result.reason = recipients.problem;
        return result;
    }
    for (const QString& path : message.attachments) {
        const QFileInfo file(path);
        // A folder is refused as well, since it is not a file.
        if (!file.isFile() || !file.isReadable()) {
            result.reason = QStringLiteral("The attachment %1 cannot be read.").arg(path);
            return result;
        }
    }

    // SendMail may run on several threads, and libcurl's global start-up has to be complete before
    // a handle is made; call_once makes later callers wait for the first.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl) {
        result.reason = QStringLiteral("The mail transport could not be started.");
        return result;
    }
    CURL* c = curl.get();
    // Zeroed, so that failureReason finds an empty string when libcurl writes no detail.
    char detail[CURL_ERROR_SIZE] = {};

    // With smtps the connection is TLS from its first byte; with smtp it begins in plain text and
    // is upgraded by STARTTLS, which CURLOPT_USE_SSL below makes compulsory.
    const QString scheme = account.security == MailSecurity::Tls ? QStringLiteral("smtps") : QStringLiteral("smtp");
    const QByteArray url =
        QStringLiteral("%1://%2:%3").arg(scheme, hostForUrl(account.server.trimmed())).arg(account.port).toUtf8();
    const QByteArray user = account.user.toUtf8();
    QByteArray secret = password.toUtf8();
    const QByteArray caFile = QFile::encodeName(account.caFile.trimmed());
    const QByteArray sender = account.sender.trimmed().toLatin1();

    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option this ends a stalled transfer. There is no limit on the total
    // time, so a large attachment on a slow line may take as long as it keeps moving.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Encrypted or nothing: STARTTLS must succeed before the login, and the peer is checked.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // This sets the lowest version accepted; a newer TLS may still be agreed.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, kVerifyHost);
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
    const QByteArray mailFrom = '<' + sender + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());

    // These are the envelope's recipients, which decide the delivery; the To header below is what
    // the reader sees. Both come from the same parsed list. By libcurl's default, one address
    // refused by the server fails the whole message. Libcurl does not copy this list or the header
    // list, so they must live until the transfer is over.
    CurlPtr<curl_slist> rcpt;
    for (const QString& a : recipients.addresses) appendTo(rcpt, '<' + a.toLatin1() + '>');
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    const QString domain = account.sender.section(u'@', 1);
    CurlPtr<curl_slist> headers;
    appendTo(headers, headerLine("Date", MailDateHeader(date).toLatin1()));
    appendTo(headers, headerLine("From", sender));
    appendTo(headers, headerLine("To", recipients.addresses.join(QStringLiteral(", ")).toLatin1()));
    appendTo(headers, headerLine("Subject", MailSubjectHeader(message.subject)));
    appendTo(headers, headerLine("Message-ID", ('<' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' +
                                                domain + u'>')
                                                   .toLatin1()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    // Libcurl adds the MIME version and content headers itself from these parts.
    CurlPtr<curl_mime> mime(curl_mime_init(c));
    const QByteArray body = MailBodyText(message.body);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Quoted-printable carries the UTF-8 text as short ASCII lines, which servers with 7-bit or
    // line-length limits accept.
    curl_mime_encoder(text, "quoted-printable");
    for (const QString& path : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        // This stores the path and also sets the sent name from it, so the cleaned name has to be
        // set afterwards to take effect.
        curl_mime_filedata(part, QFile::encodeName(path).constData());
        curl_mime_filename(part, noLineBreaks(QFileInfo(path).fileName()).toUtf8().constData());
        curl_mime_type(part, attachmentType(path));
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(c);
    // Overwrites this function's UTF-8 copy of the password before the result is looked at, so
    // that it happens after success and failure alike.
    secret.fill('\0');
    if (code == CURLE_OK) {
        result.sent = true;
        return result;
    }
    result.reason = failureReason(code, detail, account);
    return result;
}

} // namespace brv
