#include "platform/HttpExchange.h"

#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace brv {

QNetworkRequest PrepareHttpRequest(const QUrl& url, const HttpSetup& setup) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, setup.userAgent);
    request.setTransferTimeout(setup.idleTimeoutMs);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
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

void AwaitReplies(const QList<QNetworkReply*>& replies, int budgetMs) {
    QEventLoop loop;
    const auto allDone = [&replies] {
        for (const QNetworkReply* r : replies)
            if (!r->isFinished()) return false;
        return true;
    };
    for (QNetworkReply* r : replies)
        QObject::connect(r, &QNetworkReply::finished, &loop, [&] {
            if (allDone()) loop.quit();
        });
    QTimer budget;
    if (budgetMs >= 0) {
        budget.setSingleShot(true);
        QObject::connect(&budget, &QTimer::timeout, &loop, [&] {
            for (QNetworkReply* r : replies)
                if (!r->isFinished()) r->abort();
        });
        budget.start(budgetMs);
    }
    // The user's clicks and keys wait, so nothing starts a second request inside this one.
    if (!allDone()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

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
    case QNetworkReply::OperationCanceledError: return HttpFailure::TimedOut;
    case QNetworkReply::SslHandshakeFailedError: return HttpFailure::Handshake;
    case QNetworkReply::ProtocolUnknownError: return HttpFailure::UnknownScheme;
    default: return HttpFailure::Closed;
    }
}

} // namespace brv
