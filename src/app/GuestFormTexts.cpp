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

QString GuestFormText(qint32 languageId, int n) {
    if (n < 0 || n >= kGuestTextCount) return {};
    const QString text = GetECTLine(languageId, QStringLiteral("I"), qint16(n), false);
    return text == GuestTextCaptions()[size_t(n)] ? GuestTextDefaults()[size_t(n)] : text;
}

bool AddDefaultGuestTexts(db::Connection& c, qint32 languageId) {
    const QString type = QStringLiteral("I");
    // One language's set is written by one desk at a time (SQLite's write lock serves the same
    // on its side).
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                 {kGuestTextsLock, languageId});
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {languageId, type})
            .toInt() > 0)
        return false;
    const auto& texts = GuestTextDefaults();
    for (int n = 0; n < kGuestTextCount; ++n)
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {languageId, type, n, texts[size_t(n)]});
    return true;
}

void EnsureGuestTexts(qint32 languageId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { AddDefaultGuestTexts(c, languageId); });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("AddDefaultGuestTexts"), QStringLiteral("modDatabase"), asProcError(e));
    }
}

void UsePrintLanguage(qint32 languageId) {
    App().Options.CurrentLanguageID = languageId;
    EnsureGuestTexts(languageId);
}

} // namespace brv
