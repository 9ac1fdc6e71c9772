// The event search of the main window's Events tab: by event date, name, location, update
// date or none, narrowed to one type, in one of six orders; and the count that limits an
// unrestricted list.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace brv {
namespace db {
template <typename Item>
class ListPages; // platform/KeysetPages.h
}

struct EventCriteria {
    int kind = 24;            // 20 event date, 21 name, 22 location, 23 updated date, 24 none
    QDate from, to;           // the date window of kinds 20 and 23 (checked by the caller)
    QString text;             // kinds 21 and 22: held anywhere, every character taken literally
    std::optional<QString> type;  // the selected type; none for every type
    int order = 20;           // 20 name, 21 date, 22 location, 23 type, 24 low price, 25 high price
    qint32 currentId = 0;     // the event to select when listed
};

struct EventListRow {
    static constexpr int Columns = 13;
    std::array<QString, Columns> cells;  // as the events grid shows them; 11 the ID, 12 the sort date
    qint32 eventId = 0;
    qint64 backColor = 0;
};

struct EventList {
    std::vector<EventListRow> rows;
    QString statusText;  // "0 Entries were selected", "1,234 Entries were selected"
    int selectRow = 0;   // the grid row to select (1 for the first event); 0 when none is listed
};

// The number of events; 0 after any error.
qint32 GetEventCount();
// Runs the search; nothing after the failure was shown.
std::optional<EventList> GetTheEventsSQL(const EventCriteria& criteria);
// The same list read a page at a time in its order, for a window that shows a long list as
// the user scrolls; a failed read shows its box and ends the list. Nothing after the failure
// of its opening was shown.
using EventPages = db::ListPages<EventListRow>;
std::unique_ptr<EventPages> OpenEventPages(const EventCriteria& criteria);
// "0 Entries were selected", "1,234 Entries were selected".
QString EventListStatus(qint64 rows);
// The search in words, the subtitle of the printed event list: "Where Event Name contains
// Jazz And EventType is Concert", "Where Event Occurs between  12/1/26 and 12/31/26" (dates in
// the short format); every event is "Where All Events Have Been Selected".
QString EventCriteriaText(const EventCriteria& criteria);
// A price as the list shows it: two decimals, no leading zero (0 gives ".00").
QString EventListPrice(double price);

} // namespace brv
