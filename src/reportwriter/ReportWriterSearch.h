// The report writer's search: the entries of one logbook category, current or archived,
// within a range of reference or entry dates, with the values of up to three of the
// category's data-entry fields side by side, a text colour per entry status, a TOTAL row for
// the element columns that hold numbers and the count line. The window (frmVenCom) hands its
// criteria over as a plain value and shows the rows as they come back; the extract and the
// prints work from those rows.
//
// For the window:
//   VenComCriteria criteria{...};                       // from its controls
//   const QString text = VenComCriteriaText(criteria, ShortDateText);   // "Where ... , Sorted by ..."
//   if (auto result = GetTheVCLogEntries(criteria)) { fill grdSearch from result->headings, rows, totalRow;
//                                                     lblCount = result->countText; }
//   // no result: the box has been shown; the grid stays empty (a failed member load included)
//   // a header sort: text = VenComSortedBy(text, heading)
//   // the full extract's cells: VenComElementValue(DENote(row.cells[kVenComNote], row.block, result.design),
//   //                                              caption, mask, true)
#pragma once
#include "app/Addressee.h"
#include "logbook/DataEntryLines.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

// The heading of an element column while no element is chosen for it (ending in a slash and
// a backslash, 23 characters).
inline const QString kVenComNoElement = QStringLiteral("Select from dropdown /\\");
// The sort a new search names in its criteria line: the statement's order.
inline const QString kVenComDefaultSort = QStringLiteral("Last Name, First Name");
// The marks of the TOTAL row: "TOTAL:" in the date column, "ZZZ" in every cell of columns 0 to
// 6 that holds no total (drawn in the window's background colour, so it cannot be seen; it
// keeps the row last under a text sort and lets the extract and the prints know the row).
inline const QString kVenComTotal = QStringLiteral("TOTAL:");
inline const QString kVenComHidden = QStringLiteral("ZZZ");

// The result grid's 13 columns.
enum VenComColumn : int {
    kVenComLastName = 0,   // "Last Name": the name, "  (CXL)" when cancelled, then " (P)" with a profile
    kVenComFirstName = 1,  // "First Name"
    kVenComDate = 2,       // "Refer Date" or "Entry Date", "yyyy/mm/dd"
    kVenComWho = 3,        // "Who": the initials
    kVenComElement1 = 4,   // the three elements' values under their captions
    kVenComElement2 = 5,
    kVenComElement3 = 6,
    kVenComSpacer = 7,     // empty
    kVenComLogId = 8,      // "Log ID" (hidden)
    kVenComRoom = 9,       // "Room #" (hidden)
    kVenComWhenEntered = 10, // "When Entered": entry date, a blank, entry time (hidden)
    kVenComComplete = 11,  // "Complete": "True" or "False" (hidden)
    kVenComNote = 12,      // the whole note: its first part and the rest (hidden, no heading)
    kVenComColumns = 13
};

enum class VenComDateKind { Reference = 0, Entry = 1 };

// What the window's criteria say. The dates are the boxes' dates (the window refuses a search
// without them); status 0 open, 1 closed, 2 all.
struct VenComCriteria {
    VenComDateKind whichDate = VenComDateKind::Reference;
    QDate from, through;
    QString category;  // the category's name, as the entries name it
    // The optional filter, the chosen entry of the concierge or group list ("" none), as the
    // criteria line names it: with useGroup a guest group (its name, and groupId), else the
    // staff the chosen row stands for: everyone or a message group (the entries of its
    // members), or one staff member (the entries that member wrote).
    QString selection;
    Addressee staff;
    bool useGroup = false;
    qint32 groupId = 0;
    int status = 2;
    bool noCancels = false;  // leave cancelled entries out
    bool archive = false;    // the archived logbook instead of the current one
    // The captions of elements 1 to 3; "" where none is chosen (element 1 is required).
    std::array<QString, 3> elements;
    // Card numbers in element values are shown masked (the window passes CardProtectionOn).
    bool maskCards = false;
};

// One row of the result grid: its 13 cells (VenComColumn) and the text colour of cells 0 to 6.
struct VenComRow {
    QStringList cells;
    qint64 color = -1;  // a blue-green-red colour number; -1: the grid's own text colour
    qint32 logId = 0;
    DESpan block;       // where the panel's block stands in the note (cell kVenComNote)
};

struct VenComResult {
    QStringList headings;          // the 13 headings; 5 the placeholder and 6 "" without their elements
    std::vector<VenComRow> rows;   // the entries, by last and first name
    // The TOTAL row (13 cells): "TOTAL:" in column 2, each element column's total formatted
    // "########.00" where the column holds only numbers or blanks, "ZZZ" in columns 0 to 6
    // otherwise, column 6 empty without a third element, columns 7 to 12 empty. Present
    // whenever some element column qualifies (with no entries every one does); none when no
    // column does.
    std::optional<QStringList> totalRow;
    QString countText;             // "0 Entries were selected." or "1,234 Entries were selected"
    bool archive = false;          // the logbook the rows came from, for opening an entry
    std::vector<DERow> design;     // the category's rows, with which the notes' blocks are read
};

// The search. A message group's members are read first: "*All BV Users" the active users who
// are neither restricted nor barred from messages, "*" and a name the active users whose list
// of message groups holds that whole name, as messages reach them; an entry is listed when its
// initials are one of theirs (letter case counts; an entry without initials never is). The
// rest of each listed note is read in batches. An element value that holds a card number is
// masked when the criteria ask for it, and its column gets no total either way. Nothing after
// the box (the failed member load has its own box, ConciergeListLoad).
std::optional<VenComResult> GetTheVCLogEntries(const VenComCriteria& criteria);

// The initials of the members of a message group entry ("*All BV Users" or "*" and the
// group's name), as GetTheVCLogEntries reads them; nothing after the box.
std::optional<QSet<QString>> ConciergeListLoad(const Addressee& staff);

// The readable criteria line, word for word as the desk writes it: "Where Reference Date is
// between  <from> and <through> And Category is <name>", the filter (" And Group Name is ",
// " And Concierge Group is " with its "*", " And Concierge Name is "), the status (" And
// Status is Open" or "Closed"; nothing for all), then ", Sorted by " and the sort. The dates
// are written by shortDate (the window's short-date form).
QString VenComCriteriaText(const VenComCriteria& criteria, const std::function<QString(const QDate&)>& shortDate,
                           const QString& sortDescription = kVenComDefaultSort);
// The criteria line after a sort by a column: everything from its first ", Sorted by " on is
// replaced by ", Sorted by " and the column's heading; a line without it stays.
QString VenComSortedBy(const QString& criteriaText, const QString& heading);

// A cell read as the totals read it: blanks around it, a sign, thousands commas, a decimal
// point and one currency sign before or after the digits; nothing when it is no number (or
// blank). The window's sort by a column of numbers reads its cells so.
std::optional<double> VenComNumber(const QString& cell);

// One element's value in a note, as every reader of the rows' values reads it (DENote): from the
// block where the desk knows it, else at the caption's first line (letter case aside), the text
// after it and one blank up to the line's CR LF; "" when the caption does not occur or is blank,
// "** Damaged Data" without a line end. Card numbers masked when maskCards. The full extract
// writes it with oneLine: its line breaks as blanks, trimmed.
QString VenComElementValue(const DENote& note, const QString& caption, bool maskCards, bool oneLine = false);

} // namespace brv
