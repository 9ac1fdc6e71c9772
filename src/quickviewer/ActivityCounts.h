// The counts behind the quick viewer's activity graphs: logbook entries per category or per
// staff member over a date range, contacts and events added or updated per staff member, and
// the single counts of a day, an hour, a month of the archive and last year's range. Each
// takes what it counts as a plain value; the window turns its options into one.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// What a count reads. Each procedure uses the fields it names; the others are ignored.
struct StatCriteria {
    bool archive = true;        // LogbookArch, else the current LogBook
    bool referenceDate = true;  // ReferDate, else EntryDate
    QDate from, through;        // the range, both ends included
    QDate before;               // the month counts: the first day after the range
    std::optional<QString> staffName; // only entries entered by this name
    std::optional<qint32> groupId;    // only entries of this group (ignored beside a name)
    bool events = false;        // contacts and events: Event rows, else Contact rows
    bool updated = false;       // contacts and events: by last update, else by who added them
    std::optional<QString> category; // the month and last-year counts: one category, else all
    QDate day;                  // the day and hour counts
    int hour = 0;               // the hour count: 0 to 23
};

// One group of a grouped count: its label and how many non-null values it holds.
struct CountRow {
    QString label;
    qint64 count = 0;
};
// The groups in the order the database returns them; failed after the error box, with the
// rows read before it.
struct GroupedCounts {
    std::vector<CountRow> rows;
    bool failed = false;
    qint64 total() const;
};

// Logbook entries per category in the range, on the chosen table and date, limited to one
// staff member's entries, else to one group's, else none. Errors: the box naming
// CountLogEntries.
GroupedCounts CountLogEntries(const StatCriteria& c);
// Logbook entries per staff member (EnteredBy) in the range. Box: CountConciergeEntries.
GroupedCounts CountConciergeEntries(const StatCriteria& c);
// Contacts or events added (EnteredBy, EntryDate) or last updated (LUInitials, UpdateDate,
// labelled with the member's name) per staff member in the range, on the database that holds
// them. Box: CountConEventEntries.
GroupedCounts CountConEventEntries(const StatCriteria& c);

// Archived entries of the category whose chosen date lies in the range moved back one year
// (29 February becomes 28 February), of the staff member when given; the group is not
// applied. 0 on a failure, without a box.
qint32 CountLogArchEntries(const StatCriteria& c, const QString& category);
// Archived entries (of the category, or all) whose chosen date is on or after from and before
// before. 0 after the box naming CountArchiveEntries.
qint32 CountArchiveEntries(const StatCriteria& c);
// Entries (current or archived) whose chosen date is the day. 0 after the box naming
// CountEntriesByDay.
qint32 CountEntriesByDay(const StatCriteria& c);
// Entries (current or archived) made on the day within the hour. 0 after the box naming
// CountEntriesByTime.
qint32 CountEntriesByTime(const StatCriteria& c);

// A grouped count's total as the holding grids show it: thousands separated by ",", empty
// for 0.
QString CountTotalText(qint64 total);

} // namespace brv
