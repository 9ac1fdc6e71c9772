// The stored staff messages as the message manager lists them, and their removal: in bulk by
// due date, addressee or sender, all of an inactive member, every read one, and the purge the
// logbook archive runs first.
#pragma once
#include "platform/VbError.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace brv {
namespace db {
template <typename Item>
class ListPages; // platform/KeysetPages.h
}

// The text a listed message about a logbook entry shows before the entry's ID.
inline const QString kRefersToEntry = QStringLiteral("Refers to Logbook Entry #: ");
inline const QString kWasLogbookMessage = QStringLiteral("Was a Logbook Message.");
inline const QString kNoMessageRecorded = QStringLiteral("No Message Recorded.");

// One listed message: due time, addressee, the text shown, its ID and its sender (with the
// group mark of a copy).
struct MessageListRow {
    QString dueTime, addressee, text;
    qint32 timerId = 0;
    QString sentFrom;
    // The entry a message is about; -1 for a read one that was about an entry and kept no text;
    // 0 for any other.
    qint32 logbookId = 0;
};

// The text shown for a message: its entry for a message about a logbook entry, else its text,
// else what it was.
QString MessageDisplayText(qint32 logbookId, const QString& text);

// "Date" orders by due time, then addressee; any other key by addressee, then due time. Read
// lists read messages, else the unread ones (plain and about an entry alike). A failure shows
// the module box and gives the rows read so far.
std::vector<MessageListRow> GetMessagesAll(const QString& sortKey, bool read);
// which 1: sent to the name; any other value: sent by the name, its own messages and the
// copies of its messages to a group or to every user.
std::vector<MessageListRow> GetMessagesBy(const QString& sortKey, bool read, qint16 which, const QString& name);
// Due before the start of the day.
std::vector<MessageListRow> GetMessagesByDate(const QString& sortKey, bool read, const QDate& before);
// The same lists read a page at a time in their order, for a window that shows a long list
// as the user scrolls; a failed read shows the module box and ends the list. Nothing after
// the failure of its opening was shown.
using MessagePages = db::ListPages<MessageListRow>;
std::unique_ptr<MessagePages> OpenMessagesAll(const QString& sortKey, bool read);
std::unique_ptr<MessagePages> OpenMessagesBy(const QString& sortKey, bool read, qint16 which, const QString& name);
std::unique_ptr<MessagePages> OpenMessagesByDate(const QString& sortKey, bool read, const QDate& before);
// The names of unread messages: "NameTo" the addressees, any other value the senders without
// the group mark, each once.
QStringList GetMessagesNames(const QString& which);

// Deletes messages with their text, all in one transaction, the texts of exactly the messages
// deleted (another desk's change between the two never splits them): "Date" (value "yyyy/mm/dd", due
// before that day), "NameTo" (addressee), "NameBy" (sender, its group copies included),
// "InactiveStaff" (addressee, read and unread), "All" (every read message). The first three
// keep to read or unread messages. Any other mode deletes nothing. 0, or the error number
// (nothing deleted); no box; the error whole in `failure` when one is given (a caller's save
// shows it in plain words).
long DeleteMessages(const QString& mode, const QString& value, bool read, ProcError* failure = nullptr);

// Deletes every read message with its text and the day notes dated before the archive date.
// A failure shows the module box; what was done stays (each step is whole).
void PurgeMessages(const QDate& archiveDate);

} // namespace brv
