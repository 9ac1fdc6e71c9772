/*
 * Builds the mail for a finished PDF, taking the guest's address from a replaceable lookup
 * function.
 */
#include "mail/PdfMail.h"

#include "app/Options.h"

namespace brv {

namespace {
// Created on first use, so a lookup can be installed even during another file's static
// initialisation.
EmailAddressLookup& lookup() {
    static EmailAddressLookup l;
    return l;
}
} // namespace

void SetEmailAddressLookup(EmailAddressLookup l) { lookup() = std::move(l); }

MailMessage PdfMailMessage(const QString& pdfPath, qint32 guestProfileId) {
    MailMessage m;
    const EmailAddressLookup find = lookup();
    m.to = guestProfileId > 0 && find ? find(guestProfileId) : QStringLiteral("Receipient");
    m.subject = QStringLiteral("From:  ") + GetOptionString(QStringLiteral("ConfirmationText1"));
    m.body = QStringLiteral(" \r\n");
    m.attachments = {pdfPath};
    return m;
}

} // namespace brv
