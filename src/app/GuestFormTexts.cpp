#include "app/GuestFormTexts.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "platform/Db.h"

namespace brv {

const std::array<QString, kGuestTextCount>& GuestTextCaptions() {
    static const std::array<QString, kGuestTextCount> captions = {
        "Itinerary for:", "Completed by Concierge:", "Confirmation for:", "Room Number:", "is Confirmed as:",
        "Arriving:", "Your Request:", "For This Date:", "Additional Information:", "Signature:", "Date:",
        "For authorization of credit card charges for the applicable transactions listed above we require a "
        "signature and date.  Thank you.",
        "First Name:", "Last Name:", "Logbook ID:", "Reference Date:", "Type of Request:", "The Concierge Team",
        "Concierge Services", "Guest Name:", "Item:", "Return Date:", "Charge:", "Payment Method:",
        "per day or hour", "Rental Notes:", "Thank You", "Page:", "Guest Service Request for", "Spouse Name:",
        "at  (for Time following Date)"};
    return captions;
}

const std::array<QString, kGuestTextCount>& GuestTextDefaults() {
    static const std::array<QString, kGuestTextCount> texts = [] {
        std::array<QString, kGuestTextCount> t = GuestTextCaptions();
        t[kTimeWordText] = QStringLiteral("at");
        return t;
    }();
    return texts;
}

namespace {

// Whether the language holds guest-form texts: a plain read, which waits for no other desk.
bool HasGuestTexts(db::Connection& c, qint32 languageId) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = ?"),
                    {languageId, QStringLiteral("I")})
               .toInt() > 0;
}

// On SQLite, the connection's statements give up at once instead of waiting for another
// desk's write lock, while this lives; the connection's own wait comes back after.
class NoLockWait {
public:
    explicit NoLockWait(db::Connection& c) : m_c(c) {
        if (c.engine() != db::Engine::SQLite) return;
        m_wait = c.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
        c.control(QStringLiteral("PRAGMA busy_timeout = 0"));
        m_set = true;
    }
    ~NoLockWait() {
        if (!m_set) return;
        try {
            m_c.control(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_wait));
        } catch (const std::exception&) {
            // A link lost since opens again with the connection's own wait.
        }
    }
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;

private:
    db::Connection& m_c;
    int m_wait = 0;
    bool m_set = false;
};

// Adds the English texts to a language that has none, without keeping the user waiting: a
// language that has its texts writes nothing, and while another desk holds the write lock (a
// purge, the archive, a long save) the texts wait for the next choice or print. False when the
// language is still without texts. Nothing is shown: the documents print the English texts
// meanwhile, which is what the language would be given.
bool TryGuestTexts(qint32 languageId) {
    try {
        db::Connection& c = RequireMainConnection();
        if (HasGuestTexts(c, languageId)) return true;
        // Inside another's transaction the texts wait for a moment of their own.
        if (c.transactionDepth() > 0) return false;
        const NoLockWait noWait(c);
        db::inTransaction(c, [&] { AddDefaultGuestTexts(c, languageId); });
        return true;
    } catch (const std::exception& e) {
        // Another desk's write lock (SQLite's busy or locked) is the wait this avoids, not a
        // fault; anything else is written down for support.
        const ProcError error = asProcError(e);
        if (!db::isLockedByAnotherWriter(error)) LogErrorBox(QStringLiteral("AddDefaultGuestTexts"), kModDatabase, error);
        return false;
    }
}

} // namespace

QString GuestFormText(qint32 languageId, int n) {
    if (n < 0 || n >= kGuestTextCount) return {};
    const QString type = QStringLiteral("I");
    QString text = GetECTLine(languageId, type, qint16(n), true);
    if (text.isEmpty()) {
        // A language without its texts yet prints the English ones it is being given.
        if (!TryGuestTexts(languageId)) return GuestTextDefaults()[size_t(n)];
        text = GetECTLine(languageId, type, qint16(n), true);
    }
    if (text == QLatin1String("@~~")) return {};
    return text == GuestTextCaptions()[size_t(n)] ? GuestTextDefaults()[size_t(n)] : text;
}

bool AddDefaultGuestTexts(db::Connection& c, qint32 languageId) {
    const QString type = QStringLiteral("I");
    // One language's set is written by one desk at a time (SQLite's write lock serves the same
    // on its side).
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                 {kGuestTextsLock, languageId});
    if (HasGuestTexts(c, languageId)) return false;
    const auto& texts = GuestTextDefaults();
    for (int n = 0; n < kGuestTextCount; ++n)
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {languageId, type, n, texts[size_t(n)]});
    return true;
}

void UsePrintLanguage(qint32 languageId) {
    App().Options.CurrentLanguageID = languageId;
    TryGuestTexts(languageId);
}

} // namespace brv
