// What the group windows hand their report routines in App().Print.Value: the group list as
// shown, and one group's details with its meetings.
#pragma once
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
