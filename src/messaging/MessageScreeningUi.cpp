#include "messaging/MessageScreeningUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "platform/UiService.h"
#include "security/CardScreening.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"

namespace brv {

std::optional<QString> ScreenMessageText(const QString& text, const QString& windowKind, const QStringList& addressees,
                                         QWidget* owner) {
    if (!FollowCardProtection() || text.size() < 15) return text;
    QString scanned = text, found;
    if (!CheckForCCNumber(scanned, false, &found) || !CreditCardInString(text, found)) return text;
    // The addressee as the audit line names it, card numbers masked like every value the
    // screening logs.
    const QString first = MaskEveryCardNumber(addressees.value(0));
    QString sent = text;
    QString action;
    const int answer = AskCCQuery(QStringLiteral("Message"), windowKind, text, owner);
    // Nobody answered (the idle log-off ended the question): the user who left sends nothing.
    if (answer == 0) return std::nullopt;
    if (answer == vb::vbYes) {
        sent = CreditCardISM(text, found, true);
        action = QStringLiteral(" Prevented a possible credit card number from being sent as a 'Message' to '") + first +
                 u'\'';
    } else {
        InsertSuspcious(first + (addressees.size() > 1 ? QStringLiteral(" et. al.") : QString()), windowKind,
                        QStringLiteral("Message"), text, App().User);
        action = QStringLiteral(" Allowed a possible credit card number to be sent as a 'Message' for '") + first + u'\'';
    }
    WriteSecurityLog(SecurityLogLine(App().User.CurrentConcierge, action));
    return sent;
}

} // namespace brv
