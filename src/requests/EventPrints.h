// The events' reports and the values their requesters hand over: the event list of the main
// window, one event's detail sheet from the event window, and the guest handouts of the
// Events tab, each on plain paper or letterhead.
#pragma once
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// The fields as shown (name, location, telephone, starting date, through date, time, dark,
// "Yes"/"No" for the guest list, type, low price, high price) and the notes.
struct EventDetailsPrint {
    QStringList fields;
    QString notes;
};

// A guest handout: its rows (ten columns, as the list fills them) and the window of dates the
// limited-dates list covers, for its heading.
struct GuestEventsPrint {
    std::vector<QStringList> rows;
    QDate from, to;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::EventDetailsPrint)
Q_DECLARE_METATYPE(brv::GuestEventsPrint)

namespace brv::rpt::obj {
inline constexpr Report<MainListPrint> PrintEventList{win::frmPrintObj, "PrintEventList", RtfMark::Rtf};
inline constexpr Report<EventDetailsPrint> PrintEventEntry{win::frmPrintObj, "PrintEventEntry"};
inline constexpr Report<GuestEventsPrint> PrintEventContinuous{win::frmPrintObj, "PrintEventContinuous", RtfMark::Rtf};
inline constexpr Report<GuestEventsPrint> PrintEventHeadliner{win::frmPrintObj, "PrintEventHeadliner", RtfMark::Rtf};
inline constexpr Report<GuestEventsPrint> PrintEventFuture{win::frmPrintObj, "PrintEventFuture", RtfMark::Rtf};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<GuestEventsPrint> PrintEventContinuous{win::frmPrintLH, "PrintEventContinuous", RtfMark::Rtf};
inline constexpr Report<GuestEventsPrint> PrintEventHeadliner{win::frmPrintLH, "PrintEventHeadliner", RtfMark::Rtf};
inline constexpr Report<GuestEventsPrint> PrintEventFuture{win::frmPrintLH, "PrintEventFuture", RtfMark::Rtf};
} // namespace brv::rpt::lh
