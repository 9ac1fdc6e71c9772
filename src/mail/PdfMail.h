// The mail of a PDF that a print window has just written: addressed to the guest when the
// window names the guest's profile and the profiles area can tell the guest's address,
// else to the placeholder "Receipient" that the user replaces in the mail dialog.
#pragma once
#include "platform/MailService.h"

#include <QString>
#include <functional>

namespace brv {

// The e-mail address of a guest profile ("" when it has none); installed by the profiles area.
using EmailAddressLookup = std::function<QString(qint32 profileId)>;
void SetEmailAddressLookup(EmailAddressLookup lookup);

// To: the guest's address for a profile ID above 0 once the lookup is installed, else
// "Receipient". Subject: "From:  " and the option "ConfirmationText1". Body: a blank and a
// line end. Attachment: the PDF.
MailMessage PdfMailMessage(const QString& pdfPath, qint32 guestProfileId = 0);

} // namespace brv
