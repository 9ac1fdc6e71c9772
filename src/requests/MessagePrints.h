// The staff message the messenger presents, as its message sheet prints it: who sent it to
// whom and when, and either the plain message's text or the logbook entry it is about. The
// values are the texts the messenger shows, unchanged. Also the two message lists of the main
// window's Messages tab as they print.
#pragma once
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

struct MessagePrint {
    bool plain = true;  // a message between staff; else a message about a logbook entry
    QString target, sender, dueTime, created;
    QString note;  // a plain message's text
    // A message about an entry: the guest, room, category, reference date, the entry's
    // Complete mark (checked only) and the descriptive text.
    QString guestName, roomNumber, entryType, referenceDate;
    bool complete = false;
    QString description;
};

// The Messages tab's two lists, each its grid's header row and rows as shown: the messages
// about logbook entries and the plain staff messages.
struct MessageListPrint {
    QStringList logbookHeadings;
    std::vector<QStringList> logbookRows;
    QStringList messageHeadings;
    std::vector<QStringList> messageRows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::MessagePrint)
Q_DECLARE_METATYPE(brv::MessageListPrint)
