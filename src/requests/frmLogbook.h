// The logbook entry window ("frmLogbook", the logbook area) and what an opener hands it: the
// entry or a new one, the logbook it lives in, the profile mark of its list row, and the
// list's entries in their order for stepping from one to the next. Openers other than the
// main window's lists name themselves, and may ask for a new entry for a contact or for a
// guest profile.
#pragma once
#include "requests/Opener.h"
#include "requests/Window.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <optional>

namespace brv {

// A new entry for a guest profile, as the profile window shows the guest.
struct LogbookProfileEntry {
    qint32 profileId = 0;
    QString lastName, firstName, salutation;
    std::optional<QString> unit;            // the profile's unit, when the profile window shows one
    qint32 groupId = 0;                     // the profile's group; 0 none
    QList<QPair<QString, QString>> indicators; // the profile's indicators: name, value
};

struct LogbookOpenRequest {
    qint32 logId = 0;       // the entry; 0 opens a new entry
    bool archive = false;   // the entry lives in the archive logbook
    QString profileType;    // the profile mark of the list row (its first column)
    QList<qint32> stepIds;  // the entries of the list it came from, in list order
    int stepIndex = -1;     // this entry's place among them; -1 when it is not listed
    // The window that opens the entry (the message list, the timed-service window, the
    // messenger, the report writer, the profile window); None for the main window's lists.
    Opener opener = Opener::None;
    qint32 contactId = 0;   // a new entry for this contact (with its logbook category)
    QString contactCategory;
    std::optional<LogbookProfileEntry> profile; // a new entry for this guest profile
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LogbookOpenRequest)

namespace brv::win {
// One entry window at a time: a second opening while one is open gets nothing.
inline constexpr Window<LogbookOpenRequest> frmLogbook{"frmLogbook"};
} // namespace brv::win
