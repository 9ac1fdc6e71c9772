// The group windows' reports and the values their requesters hand over: the group list as
// shown, one group's details with its meetings (plain paper or letterhead), and the itinerary
// of one group entry set (the entry set window's own request).
#pragma once
#include "requests/Report.h"
#include "requests/frmGroupLog.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// The list as the window shows it: the criteria line, the column headings and the rows.
struct GroupListPrint {
    QString criteria;
    QStringList headings;
    std::vector<QStringList> rows;
};

// One group's fields as the detail window shows them (name, attendees, arrival, departing,
// group contact, meeting planner, group manager, sales manager), its notes and its meeting
// rows (date, start, end, what, where).
struct GroupDetailsPrint {
    QStringList fields;
    QString notes;
    std::vector<QStringList> meetings;
    bool letterhead = false;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::GroupListPrint)
Q_DECLARE_METATYPE(brv::GroupDetailsPrint)

namespace brv::rpt::obj {
inline constexpr Report<GroupListPrint> PrintGroupList{win::frmPrintObj, "PrintGroupList"};
inline constexpr Report<GroupDetailsPrint> PrintGroupDetails{win::frmPrintObj, "PrintGroupDetails"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<GroupDetailsPrint> PrintGroupDetails{win::frmPrintLH, "PrintGroupDetails"};
inline constexpr Report<GroupLogRequest> PrintGroupItinerary{win::frmPrintLH, "PrintGroupItinerary", RtfMark::Rtf};
} // namespace brv::rpt::lh
