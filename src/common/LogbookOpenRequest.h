// What a list hands the logbook entry window when it opens an entry (the launcher's request
// value for "frmLogbook"): the entry or a new one, the logbook it lives in, the profile mark of
// its list row, and the list's entries in their order for stepping from one to the next.
#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

namespace brv {

struct LogbookOpenRequest {
    qint32 logId = 0;       // the entry; 0 opens a new entry
    bool archive = false;   // the entry lives in the archive logbook
    QString profileType;    // the profile mark of the list row (its first column)
    QList<qint32> stepIds;  // the entries of the list it came from, in list order
    int stepIndex = -1;     // this entry's place among them; -1 when it is not listed
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LogbookOpenRequest)
