// The desk's one way to send mail: a window hands a message to the mail dialog, where the
// user reviews it and sends or cancels. The mail area installs the dialog at start; this
// header needs no widgets.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace brv {

// A message the user reviews in the desk's mail dialog before it is sent.
struct MailMessage { QString to, subject, body; QStringList attachments; };
// Shows the mail dialog filled with the message; true when it was sent.
using MailComposer = std::function<bool(const MailMessage& message, QWidget* owner)>;
void SetMailComposer(MailComposer composer);
// True when a composer is installed; ComposeMail returns false without one.
bool ComposeMail(const MailMessage& message, QWidget* owner);
bool MailAvailable();

} // namespace brv
