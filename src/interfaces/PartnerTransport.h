// The restaurant-booking partner's client: one object per booking or cancellation window,
// holding the concierge's partner settings and sending one request at a time. Requests go over
// HTTPS with the certificate and host name checked (the system's authorities, or those of the
// site's CA file); a host written "http://..." is the site's own choice of plain HTTP for a
// partner that speaks only that. A redirect is followed only on the host the site named (and
// never from HTTPS to plain HTTP), so a booking's details go to no other. Each request reaches
// the partner at most once (platform/HttpOnce.h): a connection that breaks off before the
// answer never makes the transport send a booking again. An answer is taken up to a cap well
// above any page of the partner's, and held once. Every step is announced through the status
// callback, and every failure is told to the user here, once the request is over (a window may
// have the boxes held back until it has stored what came of the request), so callers only look
// at whether LastResponseHTML() holds a reply.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

// The parameters of one request, in the order they are sent; values are URL-encoded, names not.
using PartnerParams = std::vector<std::pair<QString, QString>>;

// The partner's texts travel in the Western code page (Windows-1252); characters it lacks go
// as "?".
QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);

// One parameter value as the partner reads it: letters and digits unchanged, a blank as "+",
// every other character as "%" and the two hex digits of its Western code.
QString URLEncode(const QString& value);

// The text of a failure code the user is shown ("Cannot Connect" for 12029); empty for a code
// the desk gives no text.
QString WinINetErrorText(int code);

class LogoffHold;
class OTSearchResult;

// Lives in a std::shared_ptr: the results of a search keep their service for the booking.
class OTService : public std::enable_shared_from_this<OTService> {
public:
    OTService();
    ~OTService();
    OTService(const OTService&) = delete;
    OTService& operator=(const OTService&) = delete;

    // How long the partner may stay silent; a whole request ends within four times as long,
    // a minute, the while the desk takes no input.
    static constexpr int kDefaultTimeoutMs = 15000;
    // The longest answer taken: the partner's pages are a few kilobytes. A longer one ends the
    // request as an answer that broke off (a booking's form having gone, it may have been made).
    static constexpr qint64 kMostAnswerBytes = 4 * 1024 * 1024;

    // host: "name" or "name:port" (HTTPS), or "http://name[:port]" (plain HTTP), as
    // ReadSiteHost (platform/SiteHost.h) reads it; any other fails with 12005. caFile: a PEM
    // file of the authorities to trust instead of the system's, or empty.
    void Initialize(const QString& host, qint32 conciergeID, qint32 hotelID, qint32 partnerID, qint32 areaID,
                    const QString& caFile = QString());

    qint32 AreaID() const { return m_areaID; }
    qint32 PartnerID() const { return m_partnerID; }
    qint32 HotelID() const { return m_hotelID; }
    qint32 ConciergeID() const { return m_conciergeID; }
    const QString& LastResponseHTML() const { return m_lastResponse; }

    // Sends one request ("GET" or "POST", any case) to serverName (empty: the stored host).
    // Afterwards LastResponseHTML() holds the body of a "200" reply, or is empty when the
    // request failed (the user has been told why).
    void HTTPRequest(const QString& serverName, const QString& method, const QString& path,
                     const PartnerParams& params);

    // The free tables of the hotel's area, or of one restaurant, at a date and time (the texts
    // go out as given), in the order of the reply. Empty when no reply came, the reply was an
    // error page (shown to the user) or it offered nothing.
    std::vector<OTSearchResult> MultiSearch(const QString& date, const QString& time, qint16 partySize);
    std::vector<OTSearchResult> SingleSearch(qint32 restaurantID, const QString& date, const QString& time,
                                             qint16 partySize);
    // Cancels a booking at the partner: true when a reply came that is not an error page.
    bool Cancel(const QString& reservationNumber);
    // The reservation number of a confirmation page; empty for an error page (shown to the
    // user) or a page without one.
    QString ParseConfirm(const QString& page);

    // Called at every step with the status text to show; the window's pending events (not the
    // user's input) run after it, so the text is painted while a request blocks.
    std::function<void(const QString&)> StatusChanged;

    // The longest wait for the connection or for the next bytes of a reply; a whole request
    // ends within four times it, however the partner trickles its answer.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // True while a request runs: a window refuses to close and offers no second request.
    bool busy() const { return m_busy; }

    // The last request got no reply although it may have reached the partner: it timed out,
    // the connection closed after the request went out, or the partner sent it on to an
    // address the desk did not follow. A booking may then have been made.
    bool answerMissing() const { return m_answerMissing; }
    // Of those, the partner's answer was a redirect the desk did not follow.
    bool redirectRefused() const { return m_redirectRefused; }
    // Of those, the partner's answer was longer than the desk takes (kMostAnswerBytes).
    bool answerTooLarge() const { return m_answerTooLarge; }

    // For a request whose outcome its window stores (a booking, a cancellation): from here the
    // idle log-off waits, through the request and after it, and the boxes that tell a failure
    // (the transport's, and the partner's error page) are kept, in order, until tellHeldBack().
    // The log-off waits for a request in flight and for its outcome to be stored, never for a
    // box that waits for its reader.
    void holdBackBoxes();
    // Lets the idle log-off go on, then shows the boxes kept since holdBackBoxes(); boxes show
    // at once again.
    void tellHeldBack();

private:
    struct Failure {
        QString text;
        int style = 0;
        QString title;
        bool closes = true; // the closing statuses follow the box
    };
    void status(const QString& text);
    void closing();
    static Failure failureBox(int code);
    // The request itself, holding the idle log-off while it runs: the failure to tell, if any.
    std::optional<Failure> sendRequest(const QString& serverName, const QString& method, const QString& path,
                                       const PartnerParams& params);
    void tell(const QString& text, int style, const QString& title);
    std::vector<OTSearchResult> parseSearchResults(const QString& page, const QString& time, qint16 partySize);
    bool checkErrorPage(const QString& page);

    QString m_host, m_caFile;
    qint32 m_conciergeID = 0, m_hotelID = 0, m_partnerID = 0, m_areaID = 0;
    QString m_lastResponse;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_busy = false;
    bool m_answerMissing = false;
    bool m_redirectRefused = false;
    bool m_answerTooLarge = false;
    std::unique_ptr<LogoffHold> m_outcomeHold; // while boxes are held back
    std::vector<Failure> m_heldBack;
};

} // namespace brv
