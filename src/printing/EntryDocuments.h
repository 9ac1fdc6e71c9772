// The documents of the logbook entry window's four print images, laid out on a started
// document from the entry as the window handed it over (requests/LogbookPrints.h), the
// guest-form texts of the language in force and the options: the entry's detail sheet, the
// guest confirmation in the report style, the guest service request and the vendor service
// request. The print windows run them in their report frame (EntryDocumentsUi.h).
//
// Card numbers: with card protection on, every value of the entry that prints has its card
// numbers masked; "NoCreditCards" leaves a data-entry row holding one out.
#pragma once
#include "requests/LogbookPrints.h"

#include <QDate>
#include <QString>

class QImage;

namespace brv {

class PageModel;

// The entry's front page and note ("Logbook Details").
void LayOutLogbookEntry(PageModel& vp, const EntryPrint& entry);
// The guest confirmation in the report style, with the vendor's picture; its reference date
// in the window's reference-date format. A picture file that is no picture throws.
void LayOutConfirmationReport(PageModel& vp, const EntryPrint& entry, const QString& refDateFormat);
// The guest confirmation letter on letterhead: in the envelope style (a window envelope takes
// its guest block, its request block stands lower) or the letterhead style (inside the
// confirmation form's margins). It starts the document, with the letterhead logo when the
// desk prints it; the dates in the window's two date formats. A picture file that is no
// picture throws.
enum class ConfirmationStyle { Envelope, Letterhead };
void LayOutGuestConfirmation(PageModel& vp, const EntryPrint& entry, ConfirmationStyle style,
                             const QString& refDateFormat, const QString& arrDateFormat, const QImage& logo);
// The guest service request, its dates in the window's two date formats.
void LayOutGuestServiceRequest(PageModel& vp, const EntryPrint& entry, const QString& refDateFormat,
                               const QString& arrDateFormat);
// The vendor service request, its dates in the long date format.
void LayOutVendorServiceRequest(PageModel& vp, const EntryPrint& entry);

// The picture of the entry's vendor below what was printed, at its natural size: on a new
// page when the text has gone past 10000 twips, and a new page after it past 12000. A
// picture file that is no picture throws.
void PlaceVendorPicture(PageModel& vp, const EntryPrint& entry);

// A date as a document prints it: the date the window read, in a named format ("Long Date",
// "Short Date") or a pattern; the text as typed when it read as no date.
QString DateTextIn(const QString& typed, const QDate& read, const QString& format);
// A reference time as typed (the time segments), or as "hh:mm am/pm" when it reads as a time.
QString ReferTimeText(const QString& typed, bool asTyped);

// The file of a vendor's picture: the stored name (folders separated by "\" or "/") inside
// the installation's "Images" folder, each part found whatever its letter case. "" when the
// name is blank, names no file there, or would lead out of the folder (a part "..", a full
// path, a drive).
QString VendorPictureFile(const QString& databaseFolder, const QString& name);

} // namespace brv
