// What the print windows make of a request, without widgets: whether it prints directly,
// the measurement texts the reports pass, the PDF file's name, the mail of a PDF, the page
// heading of the report styles and the date formats of the guest documents.
#pragma once
#include "app/SettingKeys.h"
#include "platform/MailService.h"
#include "requests/Report.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace brv {

// Direct printing: the request's batch flag or the option not to preview.
bool PrintDirectMode();

// The paper of a paper-size option: the stored code, or Letter (1) while none has been
// chosen (0, a new desk's value), so that a new desk's prints lay out on a page of their own.
int PaperOrDefault(int storedCode);

// Inches with one decimal and no leading zero, as the reports pass lengths: 0.5 gives
// ".5in", 1 gives "1.0in" (a half rounds away from zero).
QString InchText(double inches);
// A fraction as a whole percentage: 0.75 gives "75%", 1 gives "100%".
QString PercentText(double fraction);

// The stem of a PDF file named after the request's caption. Captions hold data (a guest's
// name), so the stem loses "/", "\", control characters and leading dots and the file stays
// in the work folder; a stem whose trimmed length is below minLength is "Report".
QString PdfFileStem(const QString& caption, int minLength);
// WorkFolder + stem + ".pdf".
QString PdfFilePath(const QString& workFolder, const QString& caption, int minLength);

// The guest's e-mail address by profile ID, installed by the profiles area; without it
// guest documents are addressed as every other document.
void SetGuestEmailLookup(std::function<QString(qint32 profileId)> lookup);
// The recipient of a mailed PDF: the guest's address for the guest documents (confirmations,
// service requests, itineraries) when the request names a guest, else the placeholder
// "Receipient" for the user to replace. The report is the one the window printed, null for
// a name of no table.
QString PdfMailRecipient(const ReportId* report, qint32 guestProfileId);
// The message of a mailed PDF: subject "From:  " and the hotel's first heading line, a
// blank line of text, the PDF attached.
MailMessage PdfMailMessage(const QString& pdfPath, const QString& recipient);

// The three-part page heading of the report styles: date and time of printing on the left,
// the hotel's three heading lines (of the language in use) in the middle, the page label with
// the page number and the signer on the right.
QString PageHeadingText(const QDateTime& now, qint32 languageId, const QString& concierge);

// A date format kept in the key/value settings; "Long Date" when it is blank or missing.
QString DateFormatSetting(const TextSetting& key);

} // namespace brv
