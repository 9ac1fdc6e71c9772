// What the desk's clients of outside services over HTTP share: a request over Qt's network
// access prepared with the peer's certificate and host name checked, and the wait for its reply
// that blocks the caller but keeps the windows painted (the route service's reads); the
// redirect rule and the reasons a reply ended without an answer, which requests sent once
// (HttpOnce.h, the restaurant partner's) share too.
//
// HTTPS trusts the system's authorities, or only those of a site's CA file (PEM); a file that
// cannot be read trusts nobody. An "http://" address goes in the clear: a site's own choice.
// A redirect is followed only on the host the site named, and never from "https" to "http":
// what a request carries (a booking's guest, a route's addresses) goes nowhere else.
#pragma once
#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <optional>

namespace brv {

struct HttpSetup {
    QString caFile;        // PEM authorities to trust instead of the system's; empty: the system's
    QByteArray userAgent;
    int idleTimeoutMs = 30000; // the longest wait for the connection or for the next bytes
};

// Whether the address is a secure web address ("https", any case).
bool IsHttpsUrl(const QUrl& url);

// A request for the address, never from a cache: certificate and host name checked for
// "https", the user agent and idle time limit of the set-up, and each redirect left to
// KeepRedirectsOnHost.
QNetworkRequest PrepareHttpRequest(const QUrl& url, const HttpSetup& setup);

// Watches the redirects of a reply to a prepared request, from the moment it is sent: one to
// the request's host (another port included) is followed, unless it leads from "https" to
// "http"; any other aborts the reply, which RefusedRedirectOf then tells.
void KeepRedirectsOnHost(QNetworkReply* reply);

// A redirect the desk did not follow: where it pointed, and whether it stayed on the host and
// only left HTTPS, led back to an address the request had asked already (a loop), or came
// after the request had gone out as often as it may (`legs` times, along a chain of new
// addresses).
struct RefusedRedirect {
    QUrl target;
    bool toPlainHttp = false;
    bool backAgain = false;
    int legs = 0; // with a chain too long: how often the request had gone out
};
std::optional<RefusedRedirect> RefusedRedirectOf(const QNetworkReply& reply);
// The rule itself, for a request first sent to `origin` that `last` (the address just asked)
// sends on to `target` (resolved): nothing when it may be followed.
std::optional<RefusedRedirect> RefuseRedirect(const QUrl& origin, const QUrl& last, const QUrl& target);
// The sentence that tells the user, naming the service ("geocoder", "Open Table site"):
// "The geocoder sent the desk to another host (elsewhere.example), which it did not follow.";
// a loop: "The Open Table site sent the desk back to an address it had already asked
// (https://partner.example/cs_confirm.asp), which it did not follow."; a chain too long: "The
// Open Table site sent the desk on once more (https://partner.example/leg6) after the request
// had already gone out 5 times, which it did not follow."
QString RefusedRedirectText(const QString& service, const RefusedRedirect& refused);

// Runs the event loop, without the user's input, until every reply has finished. With a
// budget (milliseconds, >= 0) the replies still running when it has passed are aborted.
void AwaitReplies(const QList<QNetworkReply*>& replies, int budgetMs = -1);

// Why a reply ended without an HTTP status.
enum class HttpFailure {
    TimedOut,             // no answer in time (an aborted reply counts as one: the desk aborts for time)
    Refused,              // the connection was refused, or no proxy could be reached
    HostNotFound,
    CertificateHostName,  // the certificate names another host
    CertificateDates,     // expired or not valid yet
    CertificateUntrusted, // not issued by a trusted authority, or otherwise refused
    Handshake,            // the secure connection could not be agreed
    UnknownScheme,
    InvalidAddress,       // the address could not be sent as written
    Closed,               // the peer closed the connection, or any other failure
};
// The failure of a reply from its error and the TLS errors it met (sslErrors signal).
HttpFailure FailureOf(QNetworkReply::NetworkError error, const QList<QSslError>& sslErrors);

} // namespace brv
