// Reservation list types and their items: listing, loading, saving, deleting and renumbering
// them, the counts that guard a delete, and the slot times of a timed list.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace brv {

// The two kinds of list: time slots of one day per item, or items booked for whole days.
enum class ListKind { Timed = 0, Items = 1 };

// The option flags of a list type (Option1 .. Option5).
enum ResOption { SingleSlot = 0, SingleItem = 1, PriceMultiplier = 2, RowTotals = 3, MultipleDates = 4 };

// One list type as stored.
struct ResTypeValue {
    qint32 id = 0;
    ListKind kind = ListKind::Timed;
    int minuteInterval = 4;  // index 0 .. 4: 6, 10, 15, 30, 60 minutes
    double price = 0;        // with row totals: the default row total
    QString category;        // the list's name
    QString dayOfWeek;       // "Sun" .. "Sat" of the days it is offered, joined
    QString availableFrom = QStringLiteral("12:00 AM");
    QString availableThrough = QStringLiteral("11:00 PM");
    QString columnHeader;
    std::array<bool, 5> options{};
    bool option(ResOption o) const { return options[size_t(o)]; }
};

// An entry of a list of list types: the name and the ID.
struct ResTypeEntry {
    QString name;
    qint32 id = 0;
};

struct ResItemRow {
    qint32 id = 0;
    qint32 resTypeId = 0;
    int sequence = 0;
    QString name;
};

// A list type with its items in their order, as the booking tab loads it.
struct ResTypeSetup {
    ResTypeValue type;
    std::vector<ResItemRow> items;
};

// The list types by name: every one (when empty or blank), those with row totals ("Row"),
// or those offered on the weekday of a date ("yyyy/mm/dd"). Nothing after a failure (its box
// shown), so that a caller keeps what it shows.
std::optional<std::vector<ResTypeEntry>> GetResTypes(const QString& when);
// One list type; nothing when it is gone (silently) or the read failed (after its box).
std::optional<ResTypeValue> GetResType(qint32 resTypeId);
// The items of a list type in their order; nothing after a failure (its box shown).
std::optional<std::vector<ResItemRow>> GetResItem(qint32 resTypeId);
// A list type with its items; nothing when it is gone or the read failed (after its box).
std::optional<ResTypeSetup> GetResTypeSetup(qint32 resTypeId);

// Saves a new list type; its new ID, or nothing after the box.
std::optional<qint32> InsertResType(const ResTypeValue& type);
bool UpdateResType(const ResTypeValue& type);
// Deletes a list type together with its items.
bool DeleteResType(qint32 resTypeId);
// Bookings of a list type; nothing when the count failed (after its box: a delete must not
// go on then).
std::optional<qint64> CountResTypes(qint32 resTypeId);
// Bookings of an item under its stored name (a timed list's bookings hold it as their item,
// an item list's as their place); nothing when the count failed (after its box).
std::optional<qint64> CountResItems(qint32 resTypeId, ListKind kind, const QString& storedName);

std::optional<qint32> InsertResTypeItem(qint32 resTypeId, int sequence, const QString& name);
// Saves an item's name and sequence; a new name (letter case included) is carried into the
// list's bookings first, in the same transaction.
struct ResItemChange {
    qint32 id = 0;
    qint32 resTypeId = 0;
    ListKind kind = ListKind::Timed;
    QString oldName;
    QString newName;
    int sequence = 0;
};
bool UpdateResItem(const ResItemChange& change);
bool DeleteResItem(qint32 resItemId);
// Numbers the items 10, 20, 30 ... in their present order.
bool ResequenceItems(qint32 resTypeId);

// The slot interval in minutes of an interval index; 0 for an index outside 0 .. 4.
int IntervalMinutes(int intervalIndex);
// The slot times "hh:mm AM" of a timed list from its first through its last time; none for
// an interval index outside 0 .. 4 or a last time before the first.
QStringList SlotTimes(const QString& from, const QString& through, int intervalIndex);
// A slot time as a time of day; invalid when the text is not one.
QTime SlotTime(const QString& text);
// The weekday abbreviation ("Sun" .. "Sat") of a date.
QString WeekdayAbbreviation(const QDate& date);

} // namespace brv
