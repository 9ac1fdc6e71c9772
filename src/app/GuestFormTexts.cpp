#include "app/GuestFormTexts.h"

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

bool AddDefaultGuestTexts(db::Connection& c, qint32 languageId) {
    const QString type = QStringLiteral("I");
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {languageId, type})
            .toInt() > 0)
        return false;
    const auto& captions = GuestTextCaptions();
    for (int n = 0; n < kGuestTextCount; ++n)
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {languageId, type, n, captions[size_t(n)]});
    return true;
}

} // namespace brv
