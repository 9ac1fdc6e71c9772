// The print of a logbook entry on its category's custom printed form ("frmDEForm", the
// itineraries area) and what the entry window hands it: the entry's values as the window
// shows them. Printing directly (no preview) is the print request's PrintDirectFlag.
#pragma once
#include "requests/Window.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace brv {

struct CustomFormEntry {
    qint32 logTypeId = 0;   // the category, whose form prints
    QString lastName, firstName;
    QString logId;          // the logbook ID as shown ("0" before the first save)
    QString room;
    QDate arrival, refer;   // invalid when not given
    QString category;       // the category's name
    QString note;           // the stored note text, or the note being typed when none is stored
    // Where the data-entry panel's block stands in the note (its first character and length), as the
    // entry window keeps it; a start of -1: not known.
    qint64 blockStart = -1, blockLength = 0;
    QString author;         // the staff member who wrote the entry
};

} // namespace brv

Q_DECLARE_METATYPE(brv::CustomFormEntry)

namespace brv::win {
inline constexpr Window<CustomFormEntry> frmDEForm{"frmDEForm"};
} // namespace brv::win
