// The route engine's requests: GETs sent together over one connection pool, each with a time
// limit and a cap on its answer's size, the whole batch optionally within a budget. Nothing here
// waits without end: every request ends answered, failed, too large, out of time or sent to
// another host (which is not followed).
#pragma once
#include "platform/HttpExchange.h"

#include <QByteArray>
#include <QUrl>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace brv {

struct Fetched {
    // Redirected: the service sent the desk elsewhere, which it did not follow (HttpExchange.h).
    enum class End { Answered, Failed, TooLarge, TimedOut, Redirected };
    End end = End::Failed;
    int status = 0;                       // Answered: the HTTP status
    QByteArray body;                      // Answered: the whole body
    HttpFailure failure = HttpFailure::Closed; // Failed: why
    RefusedRedirect redirect;             // Redirected: where to
};

struct FetchLimits {
    int eachMs = 15000;     // one request, from its start to its last byte
    int budgetMs = -1;      // the whole batch; negative: none beyond each request's
    qint64 maxBytes = 2 * 1024 * 1024; // an answer beyond this is aborted as it comes
};

class RouteFetcher {
public:
    explicit RouteFetcher(HttpSetup setup);
    ~RouteFetcher();
    RouteFetcher(const RouteFetcher&) = delete;
    RouteFetcher& operator=(const RouteFetcher&) = delete;

    // Sends every request at once and waits for them all; the answers in the order asked.
    std::vector<Fetched> fetch(const std::vector<QUrl>& urls, const FetchLimits& limits);
    Fetched fetchOne(const QUrl& url, const FetchLimits& limits);

private:
    HttpSetup m_setup;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace brv
