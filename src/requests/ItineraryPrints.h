// The itinerary prints and the values their requesters hand over: a guest's itinerary as the
// itinerary window holds it (its rows after removals and the print options; plain paper or
// letterhead), and a group's itineraries, guest after guest (the group detail window).
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

// One logbook entry of an itinerary, as stored: dates "yyyy/mm/dd", the time "hh:mm" or empty.
struct ItineraryRow {
    QString referDate, referTime, category, arrivalDate;
    QString guestName; // first name, a blank and last name (the group prints head each guest with it)
    qint32 logId = 0;
    QString note;      // the note's first 255 characters
    qint32 blockStart = -1, blockLength = 0; // where the panel's block stands in the whole note; -1: not known
    qint32 profileId = 0;
    QString room;
    qint32 contactId = 0;
    qint64 color = -1; // the status colour (red + 256 green + 65536 blue); -1 the default text colour
};

// A guest's itinerary: the rows, the guest and the options the window shows.
struct GuestItineraryPrint {
    std::vector<ItineraryRow> rows;
    QString guest;          // first name, a blank and last name
    qint32 profileId = 0;   // the guest's profile, 0 when none: a mailed PDF is addressed to it
    bool letterhead = true;
    bool noTime = false;    // leave out the reference times
    bool fontPlus = false;  // the larger type for a fax
    bool useHeadFoot = false;
    bool signature = false; // the signature and date lines
    QString closingText;
    qint32 languageId = 0;  // the language of the header, footer and labels
};

// Every guest's itinerary of a group, the rows of one guest together.
struct GroupItinerariesPrint {
    qint32 groupId = 0;
    std::vector<ItineraryRow> rows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::GuestItineraryPrint)
Q_DECLARE_METATYPE(brv::GroupItinerariesPrint)

namespace brv::rpt::obj {
inline constexpr Report<GuestItineraryPrint> PrintGuestItinerary{win::frmPrintObj, "PrintGuestItinerary", RtfMark::Rtf};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<GuestItineraryPrint> PrintGuestItinerary{win::frmPrintLH, "PrintGuestItinerary", RtfMark::Rtf};
inline constexpr Report<GroupItinerariesPrint> PrintGroupItineraries{win::frmPrintLH, "PrintGroupItineraries"};
} // namespace brv::rpt::lh
