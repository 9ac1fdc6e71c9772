// The seam between the windows that mail a document and the desk's mail dialog: a window
// builds the message and hands it over; the mail area installs the composer at start, which
// shows the message in the mail dialog for the user to review, send or cancel. Without a
// composer nothing can be mailed. Tests install a recording composer.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace brv {

// A message the user reviews in the desk's mail dialog before it is sent.
struct MailMessage {
    QString to, subject, body;
    QStringList attachments;
};
// Shows the mail dialog filled with the message; true when it was sent.
using MailComposer = std::function<bool(const MailMessage& message, QWidget* owner)>;
void SetMailComposer(MailComposer composer);
// True when a composer is installed; ComposeMail returns false without one.
bool ComposeMail(const MailMessage& message, QWidget* owner);
bool MailAvailable();

} // namespace brv
