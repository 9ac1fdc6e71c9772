#include "interfaces/PartnerTransport.h"

#include "app/LogoffHold.h"
#include "platform/HttpExchange.h"
#include "platform/HttpOnce.h"
#include "platform/RunningHandlers.h"
#include "platform/SiteHost.h"
#include "platform/UiService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkInformation>
#include <QUrl>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace brv {

namespace {

// Windows-1252 at 0x80 to 0x9F; 0 where the code page has no character (those bytes read as
// the control characters of the same number).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toByte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

const std::map<int, QString>& errorTexts() {
    static const std::map<int, QString> texts = {
        {12001, "Out Of Handles"}, {12002, "Timeout"}, {12003, "Extended Error"}, {12004, "Internal Error"},
        {12005, "Invalid Url"}, {12006, "Unrecognized Scheme"}, {12007, "Name Not Resolved"},
        {12008, "Protocol Not Found"}, {12009, "Invalid Option"}, {12010, "Bad Option Length"},
        {12011, "Option Not Settable"}, {12012, "Shutdown"}, {12013, "Incorrect User Name"},
        {12014, "Incorrect Password"}, {12015, "Login Failure"}, {12016, "Invalid Operation"},
        {12017, "Operation Cancelled"}, {12018, "Incorrect Handle Type"}, {12019, "Incorrect Handle State"},
        {12020, "Not Proxy Request"}, {12021, "Registry Value Not Found"}, {12022, "Bad Registry Parameter"},
        {12023, "No Direct Access"}, {12024, "No Context"}, {12025, "No Callback"}, {12026, "Request Pending"},
        {12027, "Incorrect Format"}, {12028, "Item Not Found"}, {12029, "Cannot Connect"},
        {12030, "Connection Aborted"}, {12031, "Connection Reset"}, {12032, "Force Retry"},
        {12033, "Invalid Proxy Request"}, {12034, "Need Ui"}, {12036, "Handle Exists"},
        {12037, "Sec Cert Date Invalid"}, {12038, "Sec Cert Cn Invalid"}, {12039, "Http To Https On Redir"},
        {12040, "Https To Http On Redir"}, {12041, "Mixed Security"}, {12042, "Chg Post Is Non Secure"},
        {12043, "Post Is Non Secure"}, {12044, "Client Auth Cert Needed"}, {12045, "Invalid Ca"},
        {12046, "Client Auth Not Setup"}, {12047, "Async Thread Failed"}, {12048, "Redirect Scheme Change"},
        {12150, "Error Http Header Not Found"}, {12151, "Error Http Downlevel Server"},
        {12152, "Error Http Invalid Server Response"}, {12153, "Error Http Invalid Header"},
        {12154, "Error Http Invalid Query Request"}, {12155, "Error Http Header Already Exists"},
        {12156, "Error Http Redirect Failed"}, {12157, "Security Channel Error"}, {12158, "Unable To Cache File"},
        {12159, "Tcpip Not Installed"}, {12160, "Error Http Not Redirected"}};
    return texts;
}

// The failure code the user is shown for a request that ended without an answer.
int failureCode(HttpFailure failure) {
    switch (failure) {
    case HttpFailure::CertificateHostName: return 12038;
    case HttpFailure::CertificateDates: return 12037;
    case HttpFailure::CertificateUntrusted: return 12045;
    case HttpFailure::Refused: return 12029;
    case HttpFailure::HostNotFound: return 12007;
    case HttpFailure::TimedOut: return 12002;
    case HttpFailure::Handshake: return 12157;
    case HttpFailure::UnknownScheme: return 12006;
    case HttpFailure::InvalidAddress: return 12005;
    case HttpFailure::Closed: break;
    }
    return 12030;
}

bool networkIsDown() {
    // Only a back end that knows says "down"; without one the request itself tells.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(
                                                 QNetworkInformation::Feature::Reachability))
        return false;
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace

QByteArray ToWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(toByte(c));
    return out;
}

QString FromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] != 0) out.append(QChar(kHigh[u - 0x80]));
        else out.append(QChar(u));
    }
    return out;
}

QString URLEncode(const QString& value) {
    static const char* hex = "0123456789ABCDEF";
    QString out;
    out.reserve(value.size() * 3);
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            out.append(c);
        } else if (u == ' ') {
            out.append('+');
        } else {
            const auto b = static_cast<unsigned char>(toByte(c));
            out.append('%').append(QChar(hex[b >> 4])).append(QChar(hex[b & 0x0F]));
        }
    }
    return out;
}

QString WinINetErrorText(int code) {
    const auto it = errorTexts().find(code);
    return it == errorTexts().end() ? QString() : it->second;
}

void OTService::Initialize(const QString& host, qint32 conciergeID, qint32 hotelID, qint32 partnerID,
                           qint32 areaID, const QString& caFile) {
    m_host = host;
    m_conciergeID = conciergeID;
    m_hotelID = hotelID;
    m_partnerID = partnerID;
    m_areaID = areaID;
    m_caFile = caFile;
}

namespace {

// The windows are painted while a request waits; the pass counts as a wait of the handler.
void PaintWhileWaiting() {
    const WaitStanding waiting;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void OTService::status(const QString& text) {
    if (StatusChanged) StatusChanged(text);
    // Paint the status while the request blocks; the user's clicks and keys wait, so no second
    // request starts inside this one.
    PaintWhileWaiting();
}

void OTService::tell(const QString& text, int style, const QString& title) {
    if (m_outcomeHold) {
        m_heldBack.push_back({text, style, title});
        return;
    }
    Ui().msgBox(text, style, title);
}

void OTService::holdBackBoxes() {
    if (!m_outcomeHold) m_outcomeHold = std::make_unique<LogoffHold>();
}

void OTService::tellHeldBack() {
    m_outcomeHold.reset();
    const std::vector<Failure> held = std::exchange(m_heldBack, {});
    for (const Failure& box : held) Ui().msgBox(box.text, box.style, box.title);
}

OTService::OTService() = default;
OTService::~OTService() = default;

OTService::Failure OTService::failureBox(int code) {
    return {QStringLiteral("Error %1: %2").arg(code).arg(WinINetErrorText(code)), vb::vbExclamation,
            QStringLiteral("Communications Failure")};
}

void OTService::HTTPRequest(const QString& serverName, const QString& method, const QString& path,
                            const PartnerParams& params) {
    m_lastResponse.clear();
    if (m_busy) return; // one request at a time
    m_answerMissing = false;
    m_redirectRefused = false;
    m_answerTooLarge = false;
    // A failure is told once the request is over: the idle log-off waits for a request in
    // flight, never for a box that waits for its reader.
    const std::optional<Failure> failure = sendRequest(serverName, method, path, params);
    if (!failure) return;
    tell(failure->text, failure->style, failure->title);
    if (failure->closes) closing();
}

void OTService::closing() {
    status(QStringLiteral("Disconnecting ..."));
    status(QString());
}

std::optional<OTService::Failure> OTService::sendRequest(const QString& serverName, const QString& method,
                                                         const QString& path, const PartnerParams& params) {
    m_busy = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{m_busy};
    // The idle log-off ends no window while the partner may be taking a request of it.
    const LogoffHold hold;

    const QString server = serverName.isEmpty() ? m_host : serverName;
    const bool get = method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0;

    status(QStringLiteral("Initializing connection ..."));
    if (networkIsDown())
        return Failure{QStringLiteral("There is no active internet/network connection. \r\n\r\n"
                                      "Be sure you can connect to the internet using your web browser, then try "
                                      "this function again."),
                       vb::vbExclamation, QStringLiteral("No Connection"), false};

    QString query;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) query += '&';
        query += params[i].first + '=' + URLEncode(params[i].second);
    }
    // The host as the settings' check reads it, an international name in its ASCII form.
    const std::optional<SiteHost> site = ReadSiteHost(server);
    QByteArray target;
    if (site) {
        target = (site->plainHttp ? "http://" : "https://") + site->authority().toLatin1() + ToWindows1252(path);
        if (get) target += '?' + ToWindows1252(query);
    }
    const QUrl url = QUrl::fromEncoded(target, QUrl::StrictMode);
    // The address the client sends to is the one the host was read as, never another that the
    // address's own reading made of it.
    if (!site || !url.isValid() || url.host(QUrl::FullyEncoded).compare(site->name, Qt::CaseInsensitive) != 0)
        return failureBox(12005);

    HttpOnceRequest request;
    request.url = url;
    request.method = get ? QByteArrayLiteral("GET") : QByteArrayLiteral("POST");
    request.setup = {m_caFile, QByteArrayLiteral("Brevane"), m_timeoutMs};
    request.headers = {{"Pragma", "no-cache"}, {"Cache-Control", "no-cache"}};
    request.mostBodyBytes = kMostAnswerBytes;
    if (!get) {
        request.headers.append(qMakePair(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded")));
        request.body = ToWindows1252(query);
    }

    // A status for every 1024 bytes of the reply come, and for the rest once it is whole; the
    // window is painted once for each look at the transfer, never once for each piece.
    qint64 told = 0;
    const auto receiving = [this](qint64 bytes) {
        if (StatusChanged) StatusChanged(QStringLiteral("Receiving response (%1 bytes)...").arg(bytes));
    };
    HttpOnceProgress progress;
    progress.connected = [this] { status(QStringLiteral("Connected")); };
    progress.sent = [this] {
        status(QStringLiteral("Sending request ..."));
        status(QStringLiteral("Request sent, waiting for reply..."));
    };
    progress.received = [&](qint64 bytes) {
        for (; told + 1024 <= bytes; told += 1024) receiving(told + 1024);
        PaintWhileWaiting();
    };
    status(QStringLiteral("Connecting to ") + server + QStringLiteral(" ..."));
    // Sent once whatever the connection does: a booking the partner may have taken is never
    // sent again on the transport's own account.
    HttpOnceResult reply = SendOnce(request, progress);
    if (reply.body.size() > told) {
        receiving(reply.body.size());
        PaintWhileWaiting();
    }

    if (reply.refused) {
        // The partner had the request and answered it elsewhere: a booking may have been made.
        m_answerMissing = true;
        m_redirectRefused = true;
        closing();
        return Failure{RefusedRedirectText(QStringLiteral("Open Table site"), *reply.refused), vb::vbExclamation,
                       QStringLiteral("Communications Failure")};
    }
    if (reply.failure) {
        const int code = failureCode(*reply.failure);
        // Only a request that left can have booked: a time-out while connecting, or in a secure
        // handshake that never ended, has not. An answer past the cap broke off there.
        m_answerMissing = reply.reached && (code == 12002 || code == 12030);
        m_answerTooLarge = m_answerMissing && reply.overCap;
        closing();
        return failureBox(code);
    }
    // The reply is held once: as text from here on.
    m_lastResponse = FromWindows1252(std::exchange(reply.body, QByteArray()));
    if (reply.status != 200) {
        m_lastResponse.clear();
        closing();
        return Failure{QStringLiteral("Server returned error response %1.").arg(reply.status), vb::vbOKOnly, QString()};
    }
    closing();
    return std::nullopt;
}

} // namespace brv
