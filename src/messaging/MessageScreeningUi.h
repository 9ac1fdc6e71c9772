// The card screening of a staff message before it is sent: with card protection on, a text
// that holds a payment-card number asks the user whether it is one; Yes sends it with the
// number removed, No sends it as typed and records it as suspicious activity. Each decision
// leaves an audit line. A question nobody answered (the idle log-off ended it) sends nothing.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace brv {

// The text to send; nothing when the question went unanswered. windowKind names the sending
// window in the question and the record ("Messages", "Contact Msg" ...); the first addressee
// (with " et. al." when there are more) names the record.
std::optional<QString> ScreenMessageText(const QString& text, const QString& windowKind, const QStringList& addressees,
                                         QWidget* owner);

} // namespace brv
