/*
 * Prepares requests for Qt's network access, polices their redirects, waits for the replies and
 * sorts their failures. A prepared request leaves each redirect undecided, so its reply needs
 * KeepRedirectsOnHost before the first redirect arrives. A refusal is stored on the reply itself
 * as dynamic properties, and RefusedRedirectOf reads it back after the abort. That abort looks
 * like a timeout to FailureOf, so a caller has to ask for a refused redirect first.
 */
#include "platform/HttpExchange.h"

#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QVariant>

namespace brv {

bool IsHttpsUrl(const QUrl& url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

QNetworkRequest PrepareHttpRequest(const QUrl& url, const HttpSetup& setup) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, setup.userAgent);
    // Counts silence, not the whole transfer: a reply that keeps delivering bytes may run longer
    // than this.
    request.setTransferTimeout(setup.idleTimeoutMs);
    // Qt's own policy would follow a redirect to any host; KeepRedirectsOnHost decides.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (IsHttpsUrl(url)) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!setup.caFile.isEmpty()) {
            // The site's own authorities only; an unreadable file trusts nobody.
            tls.setCaCertificates(QSslCertificate::fromPath(setup.caFile, QSsl::Pem));
        }
        request.setSslConfiguration(tls);
    }
    return request;
}

namespace {

// Property names shared by KeepRedirectsOnHost, which sets them, and RefusedRedirectOf, which
// reads them.
constexpr char kRefusedTarget[] = "brvRefusedRedirect";
constexpr char kRefusedToPlain[] = "brvRefusedRedirectToPlainHttp";

bool isWeb(const QUrl& url) {
    return IsHttpsUrl(url) || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}
// Compares the encoded (ASCII) form, so an international name matches its "xn--" spelling. The
// port plays no part.
bool sameHost(const QUrl& a, const QUrl& b) {
    return a.host(QUrl::EncodeUnicode).compare(b.host(QUrl::EncodeUnicode), Qt::CaseInsensitive) == 0;
}

} // namespace

// The host is held against the first address, the loss of encryption against the latest one: a
// request that began on "http" and was led to "https" may not go back.
std::optional<RefusedRedirect> RefuseRedirect(const QUrl& origin, const QUrl& last, const QUrl& target) {
    const bool onHost = isWeb(target) && sameHost(target, origin);
    const bool toPlain = IsHttpsUrl(last) && !IsHttpsUrl(target);
    if (onHost && !toPlain) return std::nullopt;
    return RefusedRedirect{target, onHost};
}

void KeepRedirectsOnHost(QNetworkReply* reply) {
    const QUrl origin = reply->url();
    // The lambda keeps its own `last`, moved on with each redirect allowed; `origin` stays the
    // address the reply had at the start.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin, last = origin](const QUrl& to) mutable {
        const QUrl target = last.resolved(to);
        if (const auto refused = RefuseRedirect(origin, last, target)) {
            // Both properties are set before the abort, because abort emits finished at once and a
            // handler of it may already ask RefusedRedirectOf.
            reply->setProperty(kRefusedTarget, refused->target);
            reply->setProperty(kRefusedToPlain, refused->toPlainHttp);
            reply->abort();
            return;
        }
        last = target;
        // Under the user-verified policy Qt goes on to the new address only after this signal.
        emit reply->redirectAllowed();
    });
}

std::optional<RefusedRedirect> RefusedRedirectOf(const QNetworkReply& reply) {
    const QVariant target = reply.property(kRefusedTarget);
    // No such property means that no redirect was refused; backAgain and legs keep their defaults
    // here.
    if (!target.isValid()) return std::nullopt;
    return RefusedRedirect{target.toUrl(), reply.property(kRefusedToPlain).toBool()};
}

QString RefusedRedirectText(const QString& service, const RefusedRedirect& refused) {
    // The cases are tried in order: chain too long, loop, loss of encryption, then another host.
    // User info, query and fragment are left out of the address shown, as they may carry private
    // details.
    if (refused.legs > 0)
        return QStringLiteral("The %1 sent the desk on once more (%2) after the request had already gone out %3 times, "
                              "which it did not follow.")
            .arg(service, refused.target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment))
            .arg(refused.legs);
    if (refused.backAgain)
        return QStringLiteral("The %1 sent the desk back to an address it had already asked (%2), which it did not "
                              "follow.")
            .arg(service, refused.target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
    if (refused.toPlainHttp)
        return QStringLiteral("The %1 sent the desk from its secure address to one without encryption (%2), which it "
                              "did not follow.")
            .arg(service, refused.target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                                         QUrl::RemoveFragment));
    // A target without a host is shown by its scheme: "mailto:someone" appears as "mailto:".
    const QString host = refused.target.host();
    return QStringLiteral("The %1 sent the desk to another host (%2), which it did not follow.")
        .arg(service, host.isEmpty() ? refused.target.scheme() + QLatin1Char(':') : host);
}

void AwaitReplies(const QList<QNetworkReply*>& replies, int budgetMs) {
    QEventLoop loop;
    const auto allDone = [&replies] {
        for (const QNetworkReply* r : replies)
            if (!r->isFinished()) return false;
        return true;
    };
    // The loop is the context object, so these connections end with it and the references to
    // locals cannot outlive the call.
    for (QNetworkReply* r : replies)
        QObject::connect(r, &QNetworkReply::finished, &loop, [&] {
            if (allDone()) loop.quit();
        });
    QTimer budget;
    // A budget of 0 aborts whatever is unfinished as soon as the loop runs; a negative one sets no
    // limit.
    if (budgetMs >= 0) {
        budget.setSingleShot(true);
        // Each abort emits finished, so the last of them quits the loop through the handler above.
        // With an empty list, or replies all finished beforehand, the loop is never entered, since
        // no signal would come to end it.
        QObject::connect(&budget, &QTimer::timeout, &loop, [&] {
            for (QNetworkReply* r : replies)
                if (!r->isFinished()) r->abort();
        });
        budget.start(budgetMs);
    }
    // The user's clicks and keys wait, so nothing starts a second request inside this one.
    if (!allDone()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// TLS errors outrank the network error, which would only say that the handshake failed. Among them
// the host name comes first, then the dates: a self-signed certificate for another host gives
// CertificateHostName.
HttpFailure FailureOf(QNetworkReply::NetworkError error, const QList<QSslError>& sslErrors) {
    for (const QSslError& e : sslErrors)
        if (e.error() == QSslError::HostNameMismatch) return HttpFailure::CertificateHostName;
    for (const QSslError& e : sslErrors)
        if (e.error() == QSslError::CertificateExpired || e.error() == QSslError::CertificateNotYetValid)
            return HttpFailure::CertificateDates;
    if (!sslErrors.isEmpty()) return HttpFailure::CertificateUntrusted;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return HttpFailure::Refused;
    case QNetworkReply::HostNotFoundError: return HttpFailure::HostNotFound;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // An abort ends with this error, whether it came from the budget in AwaitReplies or from a
    // refused redirect.
    case QNetworkReply::OperationCanceledError: return HttpFailure::TimedOut;
    case QNetworkReply::SslHandshakeFailedError: return HttpFailure::Handshake;
    case QNetworkReply::ProtocolUnknownError: return HttpFailure::UnknownScheme;
    default: return HttpFailure::Closed;
    }
}

} // namespace brv
