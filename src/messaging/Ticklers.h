// Dated status messages: short texts of a contact or a logbook category that apply from one
// day through another on chosen weekdays, shown with the logbook entries of that day; and the
// one template new messages start from.
#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace brv {

// The owner of messages: "C" and a contact's ID or "L" and a category's ID.
struct TicklerOwner {
    QChar type;
    qint32 id = 0;
    static TicklerOwner fromKey(const QString& key);
};

// "Sun".."Sat" for the days a seven-character mask ("1" = chosen, Sunday first) chooses.
QString WeekdayText(const QString& mask);
// The mask of the days a stored weekday text names.
QString WeekdayMask(const QString& dayText);
// The days a message from start through end applies on when none were chosen by hand: those
// the dates cover, or every day for an open or invalid end.
QString DerivedWeekdayMask(const QDate& start, const QDate& through);
inline const QString kPerpetual = QStringLiteral("9999/12/31");

struct TicklerRow {
    qint32 id = 0;
    QString startingDate, throughDate, days, message;
};

// Stores a message (dates "yyyy/mm/dd", the through date kPerpetual when open). False after
// the module box; nothing stored.
bool InsertTickler(const TicklerOwner& owner, const QString& start, const QString& through, const QString& mask,
                   const QString& message);
// The message as it is stored stays when none is given (a stored text the user did not change,
// which may be longer than the column now takes). A message no longer stored is refused with
// the box (nothing written); false after any box.
bool UpdateTickler(qint32 id, const QString& start, const QString& through, const QString& mask,
                   const std::optional<QString>& message);
// Deletes one message; false when it could not (no box).
bool DeleteTickler(qint32 id);
// The owner's messages by starting date; nothing more after the module box.
std::vector<TicklerRow> GetTicklers(const TicklerOwner& owner);
// The texts of the contact's or category's messages that apply on the date, joined; empty on
// any failure.
QString GetTicklerC(qint32 contactId, const QDate& date);
QString GetTicklerL(qint32 logTypeId, const QDate& date);
// Deletes the messages whose through date is more than 15 days before today (no box).
void DeleteTicklers(const QDate& today);
// The template ("" when none) and its store: trimmed, beginning with the name mark "~~~ ".
QString TicklerTemplate();
QString TemplateToStore(const QString& typed);
void SetTicklerTemplate(const QString& typed);

} // namespace brv
