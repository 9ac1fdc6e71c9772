// What the events hand their report routines in App().Print.Value: one event's detail sheet
// from the event window, a guest handout from the Events tab.
#pragma once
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
