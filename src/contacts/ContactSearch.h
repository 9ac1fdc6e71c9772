// The contact search of the main window's contacts tab, the city list, and the picker's
// search: the contacts of one language that meet the criteria, private contacts only for
// administrators, on the contacts database.
#pragma once
#include <QString>
#include <QStringList>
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

struct UserState;

// The tab's criteria. Search type: 10 name, 11 contact data, 12 address (text; starts with
// or contains), 13 keyword, 14 none, 15 partner restaurants. Place: a city, or an area when
// `area` is set; empty for none. Sort codes 10 to 17.
struct ContactCriteria {
    int type = 10;
    QString text;              // as typed: blanks at either end are part of the search
    bool startsWith = false;
    QString keyword;
    QString place;
    bool area = false;
    int sort = 10;
    qint32 language = 0;
};

// One listed contact: the fourteen cells of the contact grid and its colours (colour
// numbers; -1 the window-text colour).
struct ContactListRow {
    static constexpr int Columns = 14;
    static constexpr int ColouredColumns = 8;
    std::array<QString, Columns> cells;
    qint32 contactId = 0;
    bool closed = false;     // printed lists leave the row empty
    qint64 foreColor = -1;
    qint64 backColor = 0;
};

struct ContactList {
    std::vector<ContactListRow> rows;
    QString statusText;          // "0 Entries were selected", "1,234 Entries were selected"
    QString column5Header;       // "Proximity", or "Last Updated" for sort 17
};

// Runs the search for the user (private contacts for administrators only). Nothing when a
// criterion is missing (the warning was shown) or after the failure was shown.
std::optional<ContactList> GetTheContactsSQL(const ContactCriteria& criteria, const UserState& user);

// The same list read a page at a time in its order, for a window that shows a long list as
// the user scrolls; a failed read shows its box and ends the list.
using ContactPages = db::ListPages<ContactListRow>;
// Opens the list; nothing when a criterion is missing (the warning was shown) or after the
// failure was shown.
std::unique_ptr<ContactPages> OpenContactPages(const ContactCriteria& criteria, const UserState& user);
// The heading of the list's sixth column: "Proximity", or "Last Updated" for sort 17.
QString ContactColumn5Header(int sort);
// "0 Entries were selected", "1,234 Entries were selected".
QString ContactListStatus(qint64 rows);
// The search in words, the subtitle of the printed contact list: "Where Primary Name
// contains Smith And City is Boston, Sorted by Rank and Name"; every contact of the language
// is "Where All Contacts Have Been Selected ". sortText is the order's caption.
QString ContactCriteriaText(const ContactCriteria& criteria, const QString& sortText);
// The distinct non-blank cities of every contact in name order; errors show their box.
QStringList GetCityNames();

// A picker's criterion: contacts whose column holds the text. Bound, never part of the
// statement.
struct ContactCriterion {
    QString column;   // "ContactName", "Address" or "KeywordSet"
    QString text;
};
// The criterion for the picker's "Select by" kind (0 name, 1 address, 2 keyword) with the
// box text (cleaned: trimmed, "|" as "!", "&" as "and", apostrophes as typed) or the chosen
// keyword. Nothing after the warning of a missing entry; `cleanedText` receives the text to
// put back into the box. Another kind gives an empty criterion (every contact).
std::optional<ContactCriterion> BuildWhereGetContact(int kind, const QString& boxText, const std::optional<QString>& keyword,
                                                     QString* cleanedText = nullptr);
// The same for the interface options window's restaurant search.
inline std::optional<ContactCriterion> BuildWhereInterface(int kind, const QString& boxText,
                                                           const std::optional<QString>& keyword,
                                                           QString* cleanedText = nullptr) {
    return BuildWhereGetContact(kind, boxText, keyword, cleanedText);
}

// One row of the picker's grid: eight cells and the text colour.
struct PickerRow {
    static constexpr int Columns = 8;
    std::array<QString, Columns> cells;
    qint32 contactId = 0;
    qint64 foreColor = -1;
};
// The contacts of the language meeting the criterion (empty column: all), by ranking and
// name, private ones for administrators only. Errors show their box; the rows read so far
// come back.
std::vector<PickerRow> GetTheContactsB(const ContactCriterion& criterion, qint32 language, const UserState& user);

// The text colour of a listed contact: red when closed, the colour-code colour when
// colour-coded, else -1 (the window-text colour).
qint64 ContactForeColor(bool closed, bool colourCoded);

} // namespace brv
