// The card screening of a staff message before it is sent: with card protection on, a text
// that holds a payment-card number asks the user whether it is one; Yes sends it with the
// number removed, any other answer sends it as typed and records it as suspicious activity.
// Each decision leaves an audit line.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace brv {

// The text to send. windowKind names the sending window in the question and the record
// ("Messages", "Contact Msg" ...); the first addressee (with " et. al." when there are more)
// names the record.
QString ScreenMessageText(const QString& text, const QString& windowKind, const QStringList& addressees,
                          QWidget* owner);

} // namespace brv
