// A request that reaches its peer at most once: each leg of it (the request, then each
// redirect followed) goes on a new connection of its own through libcurl, which sends a request
// on a fresh connection once and never again on its own. Qt's network access sends a request
// again when its connection closes before the whole answer came (a dropped, reset or half
// answer, a kept-alive connection found dead), which a request with an effect, such as a
// booking, must never be.
//
// Everything else is as HttpExchange.h prepares a request: HTTPS with the peer's certificate
// and host name checked against the system's authorities or only those of a site's CA file; an
// "http://" address in the clear, the site's own choice; a redirect followed only on the
// request's host and never from "https" to "http"; a time limit on each wait for the
// connection or for the next bytes. A redirect back to an address the request asked already is
// a loop and ends the request, so no address receives it twice; and the request goes out five
// times at the most, its first leg and the redirects followed, whatever they name: a longer
// chain ends as a loop does. The whole request ends within four times its time limit, however
// its peer trickles the answer, and its answer is held once and never beyond the request's cap:
// an answer that grows past it ends the request as one that broke off.
//
// The transfer runs on a thread of its own. The caller's thread waits with its windows painted
// but without the user's input, as AwaitReplies does, and tells the progress: a prompt that a
// timer opens during the wait (a nested event loop) holds back only the telling, never the
// transfer or its time limits. What is told is how much of the answer has come, never its
// bytes, so the telling takes no longer for a large answer than for a small one.
#pragma once
#include "platform/HttpExchange.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <functional>
#include <optional>

namespace brv {

struct HttpOnceRequest {
    QUrl url;                   // "http" or "https"
    QByteArray method = "GET";  // "GET" or "POST"
    QByteArray body;            // sent with a POST
    QList<QPair<QByteArray, QByteArray>> headers;
    HttpSetup setup;
    // The longest answer body taken (announced or as it comes); a longer one ends the request
    // as an answer that broke off. 0: no cap.
    qint64 mostBodyBytes = 0;
};

// What the caller is told while the request runs, on the caller's own thread and never from
// inside libcurl: each of the first two at most once, then how much of the answer's body has
// come so far, growing. Only the answer that ends the request counts; a redirect's body does not.
struct HttpOnceProgress {
    std::function<void()> connected;        // the connection (and its secure layer) stands
    std::function<void()> sent;             // the whole request went out
    std::function<void(qint64)> received;   // the bytes of the answer's body come so far
};

struct HttpOnceResult {
    int status = 0;                          // the HTTP status of the last answer; 0: none came whole
    QByteArray body;                         // the last answer's body, the one copy of it
    std::optional<HttpFailure> failure;      // why no whole answer came
    std::optional<RefusedRedirect> refused;  // the redirect that ended the request
    bool reached = false;                    // some of the request left: the peer may have it (a time-out
                                             // in the connection or its secure layer has not)
    bool overCap = false;                    // the answer was longer than the request's cap (a failure:
                                             // it broke off there)
};

HttpOnceResult SendOnce(const HttpOnceRequest& request, const HttpOnceProgress& progress = {});

} // namespace brv
