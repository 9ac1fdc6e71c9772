// The reminder window of a record ("frmEvtMessager", the messaging area) and what the record
// windows hand it: the kind of record and its fields as the window shows them.
#pragma once
#include "requests/Window.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

namespace brv {

struct RecordReminderRequest {
    enum class Kind { Contact, Profile, Group, Event };
    Kind kind = Kind::Event;
    // The field texts in the order the reminder lists them for the kind: contact name, contact
    // data, address, cross streets, city, state, postal code; profile last and first name,
    // address, address 2, city, state, postal code, home e-mail; group name, attendees,
    // arrival, departing, group contact, meeting planner, group manager, sales manager; event
    // name, location, telephone, starting date, through date, time, type, low and high price.
    QStringList values;
    QString notes;                            // a contact's or an event's notes
    QList<QPair<QString, QString>> contactData;  // a contact's data rows: type and value
};

} // namespace brv

Q_DECLARE_METATYPE(brv::RecordReminderRequest)

namespace brv::win {
inline constexpr Window<RecordReminderRequest> frmEvtMessager{"frmEvtMessager"};
} // namespace brv::win
