#include "security/CardScreening.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"
#include "security/SecurityLog.h"
#include "security/modCommonCards.h"

namespace brv {

QString MaskEveryCardNumber(const QString& text) {
    QString result = text;
    qsizetype from = 0;
    // A number of 14 to 16 digits becomes a mask with four digits, so every pass takes at
    // least ten digits out of the text and the loop ends.
    for (;;) {
        const CardNumberHit hit = FindCardNumber(result, false, from);
        if (!hit.found()) return result;
        result = result.left(hit.first) + MaskCardNumber(QString(hit.digits)) + result.mid(hit.last + 1);
        from = hit.first;
    }
}

bool InsertSuspcious(const QString& recordText, const QString& formTitle, const QString& fieldName,
                     const QString& data, const UserState& user) {
    try {
        const AppState& app = App();
        // Every text the row keeps is masked before the cut, so that the cut leaves no digits
        // of a number in clear, and again after it, for a run that the cut made into a number
        // (masking only shortens). The record text is typed by the user like the data.
        const auto kept = [](const QString& text, qsizetype width) {
            return MaskEveryCardNumber(CutToFit(MaskEveryCardNumber(text), width));
        };
        RequireMainConnection().execute(
            "INSERT INTO Suspicious (Workstation, Concierge, DateTimeSA, BVMName, BVModule, FieldSA, DataSA) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {CutToFit(app.WorkstationName, 25), CutToFit(user.CurrentConcierge, 50), vb::stampText(Clock::now()),
             kept(recordText, 100), kept(formTitle, 25), kept(fieldName, 25), kept(data, 4000)});
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("InsertSuspcious"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
}

QString CardScreeningLogLine(bool prevented, const QString& formTitle, const QString& recordText,
                             const UserState& user) {
    const QString action =
        prevented ? QStringLiteral(" Prevented a possible credit card number from being stored in the form '")
                  : QStringLiteral(" Allowed a possible credit card number to be stored in the form '");
    // The record text comes from the boxes being screened: a number typed into a name box
    // reaches the log masked, whatever the answer.
    return SecurityLogLine(user.CurrentConcierge, action + MaskEveryCardNumber(formTitle) + QStringLiteral("' for '") +
                                                            MaskEveryCardNumber(recordText) + u'\'');
}

} // namespace brv
