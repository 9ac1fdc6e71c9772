// The logbook tab's selection as values: what the tab's controls hold, turned into the
// logbook search's criteria and the sentence that describes them (the list report's
// subtitle), or refused with the warning and the control to correct. Also the one-entry
// shortcut of the "Logbook ID" option.
#pragma once
#include "logbook/LogbookSearch.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <optional>

namespace brv {

// The logbook tab's values the selection reads; the window fills it from its controls.
struct LogbookTabValues {
    int selectBy = 7;                           // the chosen "Select by" option (0 to 9, 19)
    QString arrivalCaption = "Arrival Date";    // caption of option 0 ("Arrival Date" or "Departure")
    QString entryCaption = "Entry Date";        // caption of option 5 ("Entry Date" or "Update Date")
    QDate from, to;                             // the date pickers
    QString searchText;                         // the search box, as it stands
    bool comboChosen = false;                   // the select combo has an item chosen
    QString comboText;                          // its text (a concierge or a group name)
    qint32 comboData = 0;                       // its item data (the group's ID)
    QString filterCaption = "Category (Opt):";  // caption of the filter combo
    QString category;                           // the chosen category or element; empty: none
    bool element = false;                       // "Element" is ticked
    int profileTypeIndex = 0;                   // the profile-type filter's index; 0 "No Filter"
    QString profileType;                        // its text
    int statusIndex = 2;                        // 0 open, 1 closed, 2 all
    bool noCancels = false;                     // "No 'Cancelled'" is ticked
    QString dateFrameText = "All Dates";        // the entered time frame's caption
    QString sortText = "Reference Date, Name";  // the sort's text
};

// The control a refused selection puts the focus on.
enum class SelectionFocus { None, DateTo, SelectCombo, SearchText };

struct LogbookSelection {
    enum class Outcome { Criteria, Everything, Refused };
    Outcome outcome = Outcome::Everything;
    LogbookCriteria criteria;      // what the search applies (all of it for Everything)
    QString description;           // the selection in plain words; what was composed before a refusal
    QString warning;               // the refusal's message
    SelectionFocus focus = SelectionFocus::None;
    std::optional<QString> shownText; // the search box's new content (the cleaned text)

    // The builder's long-standing answers: "Oops" when refused, " " when nothing restricts the
    // list, else the non-blank word "Criteria".
    QString outcomeText() const;
};

LogbookSelection BuildSelectionString(const LogbookTabValues& values);

// The "Logbook ID" option's entry: a whole number after trimming blanks, else nothing.
std::optional<qint32> LogbookIdOf(const QString& typed);

// A typed text in the form the search box shows it: trimmed, every apostrophe doubled (a
// doubled one stays a pair), "|" as "!", "&" as "and"; " " for a blank text.
QString CleanSearchText(const QString& typed);

} // namespace brv
