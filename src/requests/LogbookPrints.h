// The logbook's reports and the values their requesters hand over: the logbook list and the
// logbook messages of the main window (the messages' value is the messaging's) and the bulk guest
// confirmations of its logbook list, and the entry window's details, guest
// confirmation, service requests and correspondence letter. A guest confirmation or the bulk
// confirmations print on letterhead or plain paper as the confirmation style says.
#pragma once
#include "requests/MessagePrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace brv {

// One data-entry row of the entry window: its caption (each "&" single, as printed), whether
// the category's design shows it, its do-not-print mark and the value as typed.
struct EntryFieldPrint {
    QString caption;
    bool shown = false;
    bool doNotPrint = false;
    QString value;
};

// The logbook entry as its window shows it, saved or not: the texts as typed, the IDs, the
// four status marks, the whole note and the data-entry rows, with what the window reads for
// its prints beside them (the guest's spouse, the vendor's picture file, the signer's title).
// The correspondence letter gets the data-entry rows laid out for the category with the values
// stored with the entry, not those typed and not saved.
struct EntryPrint {
    static constexpr int kFields = 15;

    qint32 logId = 0;      // 0 while the entry is unsaved
    qint32 profileId = 0;  // the guest's profile; 0 none
    qint32 contactId = 0;  // the vendor; 0 none
    qint32 logTypeId = 0;  // the category; 0 none
    QString lastName, firstName, roomNumber;
    QString arrival, reference, departure, referTime; // as typed
    QDate arrivalDate, referenceDate, departureDate;  // as the window reads the dates; invalid when not a date
    QString category;                      // the selected category's name
    bool complete = false, cancelled = false, onHold = false, pending = false; // checked only
    QString notification;
    QString note;       // the whole note text with its history marks and data-entry lines
    QString enteredBy;  // the concierge who entered it
    bool largeFont = false;
    int lineCount = 0;  // the category's data-entry rows
    std::array<EntryFieldPrint, kFields> fields;
    QString spouse;      // the guest profile's "Spouse Name"
    QString pictureFile; // the vendor's picture, a name inside the installation's "Images" folder
    QString signerTitle; // the job title of the concierge who entered it
};

// One row of the main window's logbook list for the bulk confirmations: the guest's name as
// the list shows it, and the entry as stored when the print was asked for.
struct GuestArrivalRow {
    qint32 logId = 0;
    QString lastName;  // as listed: with its cancellation and profile marks
    QString firstName;
    QString roomNumber; // as listed
    QString category;
    QString referDate;   // "yyyy/mm/dd"
    QString referTime;   // as stored, "hh:mm" or blank
    QString arrivalDate; // "yyyy/mm/dd" or blank
    QString note;        // the note's first part; the rest is in the entry's text rows
    qint32 blockStart = -1, blockLength = 0; // where the panel's block stands in the whole note; -1: not known
    QString enteredBy;   // the full name of the concierge who entered it
    bool cancelled = false, complete = false, onHold = false, pending = false;
    QString notified, guestId;
};

// The listed rows (only the current one for a print without preview, marked so), whether the
// list reads the archive, and whom to tell of each entry the run marked as notified, with the
// text it now holds.
struct GuestArrivalsPrint {
    std::vector<GuestArrivalRow> rows;
    bool currentRowOnly = false;
    bool archive = false;
    std::function<void(qint32 logId, const QString& notified)> marked;
};

// The main window's logbook list as it prints: the grid's header row and every row with its
// entry's number, whether the list shows a data-entry element in place of the note, which
// logbook it reads ("Current" or "Archive", the caption of its button) and the description of
// the search, the list's second title line.
struct LogbookListPrintRow {
    qint32 logId = 0;
    QStringList cells;  // every column of the grid row, as shown
};
struct LogbookListPrint {
    QString criteria;
    QString whichLog = QStringLiteral("Current");
    bool elementMode = false;
    QStringList headings;
    std::vector<LogbookListPrintRow> rows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::EntryPrint)
Q_DECLARE_METATYPE(brv::LogbookListPrint)
Q_DECLARE_METATYPE(brv::GuestArrivalsPrint)

namespace brv::rpt::obj {
inline constexpr Report<EntryPrint> PrintConfirmationReport{win::frmPrintObj, "PrintConfirmationReport"};
inline constexpr Report<EntryPrint> PrintGuestServiceRequest{win::frmPrintObj, "PrintGuestServiceRequest", RtfMark::Rtf};
inline constexpr Report<GuestArrivalsPrint> PrintGuestArrivals{win::frmPrintObj, "PrintGuestArrivals"};
inline constexpr Report<EntryPrint> PrintVendorServiceRequest{win::frmPrintObj, "PrintVendorServiceRequest", RtfMark::Rtf};
inline constexpr Report<MessageListPrint> PrintLogbookMessages{win::frmPrintObj, "PrintLogbookMessages"};
inline constexpr Report<LogbookListPrint> PrintLogbookList{win::frmPrintObj, "PrintLogbookList", RtfMark::Rtf};
inline constexpr Report<EntryPrint> PrintLogbookEntry{win::frmPrintObj, "PrintLogbookEntry"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<EntryPrint> PrintGuestConfirmation{win::frmPrintLH, "PrintGuestConfirmation", RtfMark::Rtf};
inline constexpr Report<EntryPrint> PrintLogbookCorrespondence{win::frmPrintLH, "PrintLogbookCorrespondence", RtfMark::Rtf};
inline constexpr Report<GuestArrivalsPrint> PrintGuestArrivals{win::frmPrintLH, "PrintGuestArrivals"};
} // namespace brv::rpt::lh
