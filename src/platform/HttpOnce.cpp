#include "platform/HttpOnce.h"
#include "platform/RunningHandlers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <openssl/x509_vfy.h>
#include <thread>
#include <utility>

namespace brv {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The most legs a request goes out on, the first and the redirects followed: a request with an
// effect (a booking's form) reaches its peer at most so often, whatever the redirects name.
constexpr int kMostLegs = 5;
// The whole request, every leg and every wait included, ends within so many of its idle time
// limits, however its peer trickles its answer.
constexpr int kWholeRequestIdleLimits = 4;
// The longest the caller's wait sleeps between two looks at the transfer and the windows.
constexpr int kPollMs = 20;
// The longest the transfer sleeps between two looks at its idle time and at a cancel.
constexpr int kTransferPollMs = 50;

// libcurl's handles are all plain pointers to void: each kind has its own deleter.
struct EasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiFree {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyPtr = std::unique_ptr<CURL, EasyFree>;
using MultiPtr = std::unique_ptr<CURLM, MultiFree>;
using ListPtr = std::unique_ptr<curl_slist, ListFree>;

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One leg as libcurl's callbacks see it; the wait reads it between two steps of the transfer.
struct Leg {
    CURL* easy = nullptr;
    QByteArray body;       // the whole body of the answer, its one copy
    qint64 cap = 0;        // the longest body taken; 0: no cap
    bool overCap = false;  // the body grew past the cap: the leg ends there
    bool headersOut = false;
    qint64 bodyOut = 0;
    bool answerStarted = false;
    bool headersEnded = false; // the answer's header block came whole
    bool location = false;     // the answer names where to go
    SteadyClock::time_point lastActivity = SteadyClock::now();
};

int onDebug(CURL*, curl_infotype type, char*, size_t size, void* p) {
    auto* leg = static_cast<Leg*>(p);
    if (type == CURLINFO_TEXT) return 0; // libcurl's own remarks, never written anywhere
    if (type == CURLINFO_HEADER_OUT) leg->headersOut = true;
    if (type == CURLINFO_DATA_OUT) leg->bodyOut += qint64(size);
    leg->lastActivity = SteadyClock::now();
    return 0;
}

size_t onHeader(char* data, size_t size, size_t count, void* p) {
    auto* leg = static_cast<Leg*>(p);
    const QByteArray line(data, qsizetype(size * count));
    if (line.startsWith("HTTP/")) {
        leg->answerStarted = true;
        leg->headersEnded = false;
        leg->location = false;
    } else if (line == "\r\n" || line == "\n") {
        leg->headersEnded = true;
    } else if (line.toLower().startsWith("location:")) {
        leg->location = true;
    }
    leg->lastActivity = SteadyClock::now();
    return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* p) {
    auto* leg = static_cast<Leg*>(p);
    const auto bytes = qsizetype(size * count);
    long status = 0;
    curl_easy_getinfo(leg->easy, CURLINFO_RESPONSE_CODE, &status);
    // A redirect's own body is nobody's answer.
    if (!(isRedirect(status) && leg->location)) {
        if (leg->cap > 0 && leg->body.size() + bytes > leg->cap) {
            // Taking less than was handed ends the transfer.
            leg->overCap = true;
            return 0;
        }
        if (leg->body.isEmpty()) {
            // Room for the announced answer at once, so that growing it never holds it twice.
            curl_off_t announced = -1;
            curl_easy_getinfo(leg->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (announced > 0) leg->body.reserve(qsizetype(leg->cap > 0 ? std::min<qint64>(announced, leg->cap) : announced));
        }
        leg->body.append(data, bytes);
    }
    leg->lastActivity = SteadyClock::now();
    return size * count;
}

HttpFailure failureOf(CURLcode code, CURL* easy) {
    switch (code) {
    case CURLE_COULDNT_CONNECT: return HttpFailure::Refused;
    case CURLE_COULDNT_RESOLVE_HOST: return HttpFailure::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Handshake;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::UnknownScheme;
    case CURLE_URL_MALFORMAT: return HttpFailure::InvalidAddress;
    case CURLE_SSL_CACERT_BADFILE: return HttpFailure::CertificateUntrusted; // an unreadable file trusts nobody
    case CURLE_PEER_FAILED_VERIFICATION: {
        long verify = X509_V_OK;
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verify);
        // A chain the authorities vouch for fails only its host name, which libcurl checks
        // itself (leaving no reason of the chain's, or an unspecified one) or has OpenSSL check.
        if (verify == X509_V_OK || verify == X509_V_ERR_UNSPECIFIED || verify == X509_V_ERR_HOSTNAME_MISMATCH ||
            verify == X509_V_ERR_IP_ADDRESS_MISMATCH)
            return HttpFailure::CertificateHostName;
        if (verify == X509_V_ERR_CERT_HAS_EXPIRED || verify == X509_V_ERR_CERT_NOT_YET_VALID)
            return HttpFailure::CertificateDates;
        return HttpFailure::CertificateUntrusted;
    }
    default: return HttpFailure::Closed;
    }
}

// The handle of one leg: a connection of its own, never kept for another request.
EasyPtr prepare(const HttpOnceRequest& request, const QUrl& url, const QByteArray& method,
                      const QByteArray& body, const QByteArray& encodedUrl, curl_slist* headers, Leg& leg) {
    EasyPtr easy(curl_easy_init());
    if (!easy) return easy;
    CURL* e = easy.get();
    leg.easy = e;
    curl_easy_setopt(e, CURLOPT_URL, encodedUrl.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROXY, ""); // as the desk's other requests: straight to the peer
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // An answer announced longer than the cap is refused before any of it is read.
    if (request.mostBodyBytes > 0) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.mostBodyBytes));
    leg.cap = request.mostBodyBytes;
    if (IsHttpsUrl(url)) {
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.setup.caFile.isEmpty()) {
            // The site's own authorities only.
            curl_easy_setopt(e, CURLOPT_CAINFO, QFile::encodeName(request.setup.caFile).constData());
            curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<char*>(nullptr));
        }
    }
    curl_easy_setopt(e, CURLOPT_USERAGENT, request.setup.userAgent.constData());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    if (method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.constData());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &leg);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &leg);
    // The debug hook tells when the request went out; nothing of it is written anywhere.
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, &leg);
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    return easy;
}

// What the transfer's thread hands the caller's: each of the first two once, the data in the
// order it came, then the result. The caller tells its progress from its own thread.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool connected = false, sent = false; // happened (over every leg)
    qint64 received = 0;                  // the bytes of the current leg's answer body come so far
    bool done = false;
    HttpOnceResult result;
    std::atomic<bool> cancel{false};      // the caller left the wait (an exception in its progress)
};

void noteProgress(Shared& shared, Leg& leg, bool https, qint64 bodySize) {
    curl_off_t at = 0;
    curl_easy_getinfo(leg.easy, https ? CURLINFO_APPCONNECT_TIME_T : CURLINFO_CONNECT_TIME_T, &at);
    const bool connected = at > 0 || leg.headersOut;
    // An answer that has begun tells that the request went, whatever was counted of it.
    const bool sent = (leg.headersOut && leg.bodyOut >= bodySize) || leg.answerStarted;
    const qint64 received = leg.body.size();
    std::lock_guard lock(shared.mutex);
    const bool news = (!shared.connected && connected) || (!shared.sent && sent) || shared.received != received;
    shared.connected = shared.connected || connected;
    shared.sent = shared.sent || sent;
    shared.received = received;
    if (news) shared.changed.notify_all();
}

void initCurl() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Runs one leg to its end on the transfer's thread: its result code, or CURLE_OPERATION_TIMEDOUT
// when the peer was silent longer than the set-up allows (the connection, the secure layer or
// the next bytes) or the whole request's time is up, whatever the caller's thread is doing
// meanwhile.
CURLcode runLeg(CURLM* multi, Leg& leg, Shared& shared, bool https, qint64 bodySize, int idleTimeoutMs,
                SteadyClock::time_point deadline) {
    curl_multi_add_handle(multi, leg.easy);
    leg.lastActivity = SteadyClock::now();
    CURLcode code = CURLE_OK;
    for (;;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        noteProgress(shared, leg, https, bodySize);
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == leg.easy) code = msg->data.result;
            break;
        }
        const auto now = SteadyClock::now();
        if (shared.cancel || now - leg.lastActivity > std::chrono::milliseconds(idleTimeoutMs) || now >= deadline) {
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kTransferPollMs, nullptr);
    }
    curl_multi_remove_handle(multi, leg.easy);
    return code;
}

// An address as a request asks it, for finding one asked before: the scheme and host in lower
// case, the port the scheme implies written out, the path and the query as they travel.
QString askedAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme + QStringLiteral("://") + url.host(QUrl::EncodeUnicode).toLower() + u':' +
           QString::number(url.port(scheme == QLatin1String("https") ? 443 : 80)) +
           url.path(QUrl::FullyEncoded) + u'?' + url.query(QUrl::FullyEncoded);
}

// The whole request, leg by leg, on the transfer's thread.
HttpOnceResult transfer(const HttpOnceRequest& request, Shared& shared) {
    HttpOnceResult result;
    ListPtr headers;
    const auto addHeader = [&headers](const QByteArray& line) {
        if (curl_slist* grown = curl_slist_append(headers.get(), line.constData())) {
            (void)headers.release();
            headers.reset(grown);
        }
    };
    for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
    addHeader("Expect:"); // the body goes with the request, not after a wait for leave

    MultiPtr multi(curl_multi_init());
    const SteadyClock::time_point deadline =
        SteadyClock::now() + std::chrono::milliseconds(qint64(kWholeRequestIdleLimits) * request.setup.idleTimeoutMs);
    QUrl url = request.url;
    QByteArray method = request.method.toUpper();
    QByteArray body = method == "POST" ? request.body : QByteArray();
    QSet<QString> asked;
    for (int legs = 1;; ++legs) {
        if (!multi) {
            result.failure = HttpFailure::Closed;
            return result;
        }
        Leg leg;
        const QByteArray encoded = url.toEncoded();
        EasyPtr easy = prepare(request, url, method, body, encoded, headers.get(), leg);
        if (!easy) {
            result.failure = HttpFailure::Closed;
            return result;
        }
        asked.insert(askedAddress(url));
        const CURLcode code =
            runLeg(multi.get(), leg, shared, IsHttpsUrl(url), body.size(), request.setup.idleTimeoutMs, deadline);
        result.reached = result.reached || leg.headersOut;
        if (leg.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            // Past the cap the answer is taken no further: it broke off there.
            result.overCap = true;
            result.failure = HttpFailure::Closed;
            return result;
        }
        if (code != CURLE_OK) {
            result.failure = failureOf(code, leg.easy);
            return result;
        }
        // A status line whose headers never ended is no answer, though libcurl takes it.
        if (!leg.headersEnded) {
            result.failure = HttpFailure::Closed;
            return result;
        }
        long status = 0;
        curl_easy_getinfo(leg.easy, CURLINFO_RESPONSE_CODE, &status);
        const char* next = nullptr;
        curl_easy_getinfo(leg.easy, CURLINFO_REDIRECT_URL, &next);
        if (!isRedirect(status) || !next || !*next) {
            result.status = int(status);
            result.body = std::move(leg.body);
            return result;
        }
        const QUrl target = QUrl::fromEncoded(QByteArray(next));
        if (const auto refused = RefuseRedirect(request.url, url, target)) {
            result.refused = refused;
            return result;
        }
        // Sent back to an address this request has asked already: a loop, which would send the
        // request there again. A chain that names a new address each time (another query, the
        // path in other letters) ends too once the request has gone out as often as it may.
        if (asked.contains(askedAddress(target))) {
            result.refused = RefusedRedirect{target, false, true};
            return result;
        }
        if (legs >= kMostLegs) {
            result.refused = RefusedRedirect{target, false, false, legs};
            return result;
        }
        // As browsers do: a 303, and a 301 or 302 after a form, ask the new address plainly;
        // 307 and 308 send the same request there.
        if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
            method = "GET";
            body.clear();
        }
        url = target;
    }
}

// What the caller has been told so far.
struct Told {
    bool connected = false, sent = false;
    qint64 received = 0;
};

// Tells the caller what happened since it last looked; true once the transfer has ended and
// everything has been told.
bool tellProgress(Shared& shared, const HttpOnceProgress& progress, Told& told) {
    std::unique_lock lock(shared.mutex);
    const bool connected = shared.connected && !told.connected;
    const bool sent = shared.sent && !told.sent;
    const qint64 received = shared.received;
    const bool more = received != told.received;
    const bool done = shared.done;
    lock.unlock();
    // The caller's handlers run unlocked: they may paint, and a prompt may stand in them.
    if (connected) {
        told.connected = true;
        if (progress.connected) progress.connected();
    }
    if (sent) {
        told.sent = true;
        if (progress.sent) progress.sent();
    }
    if (more) {
        told.received = received;
        if (progress.received) progress.received(received);
    }
    return done && !more && !connected && !sent;
}

} // namespace

HttpOnceResult SendOnce(const HttpOnceRequest& request, const HttpOnceProgress& progress) {
    initCurl();
    auto shared = std::make_shared<Shared>();
    std::thread worker([shared, request] {
        HttpOnceResult result = transfer(request, *shared);
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done = true;
        shared->changed.notify_all();
    });
    // The transfer's thread ends before this frame does, whatever the handlers throw.
    struct Join {
        std::thread& worker;
        Shared& shared;
        ~Join() {
            shared.cancel = true;
            worker.join();
        }
    } join{worker, *shared};

    Told told;
    for (;;) {
        if (tellProgress(*shared, progress, told)) break;
        {
            std::unique_lock lock(shared->mutex);
            shared->changed.wait_for(lock, std::chrono::milliseconds(kPollMs), [&] {
                return shared->done || shared->received != told.received || (shared->connected && !told.connected) ||
                       (shared->sent && !told.sent);
            });
        }
        // The windows are painted; the user's clicks and keys wait, so nothing starts a second
        // request inside this one. A prompt a timer opens here stands in its own loop while the
        // transfer goes on.
        if (QCoreApplication::instance()) {
            const WaitStanding waiting;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    std::lock_guard lock(shared->mutex);
    return std::move(shared->result);
}

} // namespace brv
