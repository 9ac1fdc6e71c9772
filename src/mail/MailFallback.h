// A message handed to the desk's mail dialog, or, where no mail account is set up, left for
// the user to paste: the text in "TempMail.txt" in the user's work folder (readable by the
// user alone), opened in the text editor (where no program takes it, a box names its place),
// and a mailto: link with the subject and a note asking to paste it, opened in the user's mail
// program. A file that cannot be written is said so, and no link follows.
#pragma once
#include "platform/MailService.h"

namespace brv {

enum class MailRoute { Dialog, TextFile };

// Sends the message by the mail dialog when a composer is installed and the account in the
// settings file can send, else by the text file and link. A cancel in the dialog, and a
// failed send (the dialog shows its reason), are silent here.
MailRoute MailOrTextFile(const MailMessage& message, QWidget* owner, const QString& settingsFile);

} // namespace brv
