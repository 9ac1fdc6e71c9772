#include "routes/RouteFetch.h"

#include <QNetworkAccessManager>
#include <QTimer>

namespace brv {

namespace {

// What one request met on its way.
struct Watch {
    QByteArray body;
    QList<QSslError> sslErrors;
    bool timedOut = false;
    bool tooLarge = false;
};

void watch(QNetworkReply* reply, Watch& w, qint64 maxBytes) {
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&w](const QList<QSslError>& e) { w.sslErrors = e; });
    // A declared length beyond the cap ends the request before its body comes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, &w, maxBytes] {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > maxBytes) {
            w.tooLarge = true;
            reply->abort();
        }
    });
    // The body is taken as it comes, so an answer without a length stops at the cap too.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &w, maxBytes] {
        w.body += reply->readAll();
        if (w.body.size() > maxBytes) {
            w.tooLarge = true;
            reply->abort();
        }
    });
}

Fetched ending(QNetworkReply* reply, Watch& w) {
    Fetched f;
    // Before the time-out: a refused redirect ends its reply by aborting it too.
    if (const auto refused = RefusedRedirectOf(*reply)) {
        f.end = Fetched::End::Redirected;
        f.redirect = *refused;
        return f;
    }
    if (w.tooLarge) {
        f.end = Fetched::End::TooLarge;
        return f;
    }
    if (w.timedOut) {
        f.end = Fetched::End::TimedOut;
        return f;
    }
    // An HTTP status with the whole body (an error status is an answer too); a status whose
    // connection broke before the end is no answer.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (status.isValid() && (error == QNetworkReply::NoError || error > QNetworkReply::UnknownProxyError)) {
        f.end = Fetched::End::Answered;
        f.status = status.toInt();
        f.body = w.body + reply->readAll();
        return f;
    }
    f.failure = FailureOf(error, w.sslErrors);
    f.end = f.failure == HttpFailure::TimedOut ? Fetched::End::TimedOut : Fetched::End::Failed;
    return f;
}

} // namespace

RouteFetcher::RouteFetcher(HttpSetup setup)
    : m_setup(std::move(setup)), m_manager(std::make_unique<QNetworkAccessManager>()) {}

RouteFetcher::~RouteFetcher() = default;

std::vector<Fetched> RouteFetcher::fetch(const std::vector<QUrl>& urls, const FetchLimits& limits) {
    HttpSetup setup = m_setup;
    setup.idleTimeoutMs = limits.eachMs;
    std::vector<Watch> watches(urls.size());
    std::vector<std::unique_ptr<QTimer>> timers;
    QList<QNetworkReply*> replies;
    for (std::size_t i = 0; i < urls.size(); ++i) {
        QNetworkReply* reply = m_manager->get(PrepareHttpRequest(urls[i], setup));
        KeepRedirectsOnHost(reply);
        replies.append(reply);
        watch(reply, watches[i], limits.maxBytes);
        // The idle limit lets a trickle of bytes go on for ever; this one does not.
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, reply, [reply, &w = watches[i]] {
            w.timedOut = true;
            reply->abort();
        });
        timer->start(limits.eachMs);
        timers.push_back(std::move(timer));
    }
    AwaitReplies(replies, limits.budgetMs);
    std::vector<Fetched> answers;
    answers.reserve(urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) {
        answers.push_back(ending(replies[i], watches[i]));
        delete replies[i];
    }
    return answers;
}

Fetched RouteFetcher::fetchOne(const QUrl& url, const FetchLimits& limits) { return fetch({url}, limits).front(); }

} // namespace brv
