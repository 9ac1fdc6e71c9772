// What has happened to one logbook entry: its change records, newest first, and the timed
// messages still waiting about it, by due time and then addressee.
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct LogbookHistoryRow {
    QString LogDateTime; // "yyyy/mm/dd hh:mm"
    QString Initials;
    QString Reason;
};

struct LogbookMessageRow {
    QString MsgDateTime;   // due, "yyyy/mm/dd hh:mm"
    QString ConciergeName; // the addressee
    QString SentFrom;
};

// The entry's history rows, the newest first (of one minute, the one recorded last); none
// after the box when they could not be read.
std::vector<LogbookHistoryRow> GetTheLogbookHistory(qint32 logId);

// The messages about the entry that have not been read, oldest first and by addressee;
// none after the box when they could not be read.
std::vector<LogbookMessageRow> GetTheLogbookMessages(qint32 logId);

} // namespace brv
