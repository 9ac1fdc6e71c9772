/*
 * Turns the logbook tab's values into search criteria together with the sentence that describes
 * them. BuildSelectionString works in two stages: the "Select by" option picks the column and
 * opens the sentence, then the filter, status and cancelled parts are joined on, and the sort text
 * closes it. A missing or contradictory value ends the first stage early through refused(), so the
 * later parts are then absent from both criteria and description. The text helpers prepare what
 * was typed in the search box.
 */
#include "logbook/LogbookSelection.h"

#include "app/TextRules.h"
#include "platform/Vb.h"

#include <QLocale>
#include <QPoint>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace brv {

namespace {

using SelectBy = LogbookCriteria::SelectBy;

// Only the description uses this system short format; the search gets the dates themselves.
QString shortDate(const QDate& d) { return QLocale::system().toString(d, QLocale::ShortFormat); }

// A refusal: the warning, the control to correct, and what the description held by then.
LogbookSelection refused(LogbookSelection s, const QString& warning, SelectionFocus focus) {
    // The selection comes in by value, so the criteria and description set before the refusal
    // travel back with it.
    s.outcome = LogbookSelection::Outcome::Refused;
    s.warning = warning;
    s.focus = focus;
    return s;
}

// The date options' column, words and the gap the range words have always had.
struct DateOption {
    SelectBy column;
    const char* words;
    const char* between;
};

} // namespace

QString LogbookSelection::outcomeText() const {
    switch (outcome) {
    case Outcome::Refused: return QStringLiteral("Oops");
    case Outcome::Everything: return QStringLiteral(" ");
    case Outcome::Criteria: break;
    }
    return QStringLiteral("Criteria");
}

QString CleanSearchText(const QString& typed) {
    QString text = CleanStoredText(typed);
    if (text == QLatin1String(" ")) return text;
    // Pairs are first reduced to one apostrophe and then every apostrophe is doubled, so that
    // cleaning a cleaned text changes nothing: O'Brien becomes O''Brien, and O''Brien stays
    // O''Brien. Without the first step each pass would double the pairs again.
    text.replace(QStringLiteral("''"), QStringLiteral("'"));
    text.replace(QStringLiteral("'"), QStringLiteral("''"));
    return text;
}

std::optional<qint32> LogbookIdOf(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // A sign is accepted only as the first character, so "-12" passes and "1-2" does not.
    for (int i = 0; i < text.size(); ++i)
        if (!text[i].isDigit() && !(i == 0 && (text[i] == '+' || text[i] == '-'))) return std::nullopt;
    // The conversion can still fail after the character check: a lone "+" has no digits, and
    // 2147483648 is one more than 32 bits hold. Both give nothing rather than 0.
    bool ok = false;
    const qint32 id = text.toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

LogbookSelection BuildSelectionString(const LogbookTabValues& v) {
    LogbookSelection s;
    LogbookCriteria& c = s.criteria;
    QString& d = s.description;
    bool dateOption = false;

    // Options without a case of their own, such as the default 7, set no column and leave the
    // description empty, so that the first later part opens with "Where".
    switch (v.selectBy) {
    case 0:
    case 5:
    case 6: {
        dateOption = true;
        DateOption o{SelectBy::ReferDate, "Reference Date", "  "};
        // Options 0 and 5 each serve two columns, and the caption tells which. A caption other
        // than the one compared here selects the departure or the update date.
        if (v.selectBy == 0)
            o = v.arrivalCaption == QLatin1String("Arrival Date") ? DateOption{SelectBy::ArrivalDate, "Arrival Date", "  "}
                                                                  : DateOption{SelectBy::DepartureDate, "Departure Date", "  "};
        else if (v.selectBy == 5)
            o = v.entryCaption == QLatin1String("Entry Date") ? DateOption{SelectBy::EntryDate, "Entry Date", " "}
                                                              : DateOption{SelectBy::UpdatedDate, "Update Date", " "};
        const QString from = vb::dateText(v.from), to = vb::dateText(v.to);
        // Equal ends are a single day and not an error. The check stands before anything is
        // stored, so this refusal carries an empty description.
        if (from != to && to < from)
            return refused(s, QStringLiteral("The Through date must be greater than the from date."), SelectionFocus::DateTo);
        c.selectBy = o.column;
        c.from = v.from;
        c.to = from == to ? v.from : v.to;
        d = QStringLiteral("Where ") + QLatin1String(o.words) +
            (from == to ? QStringLiteral(" is ") + shortDate(v.from)
                        : QStringLiteral(" is between") + QLatin1String(o.between) + shortDate(v.from) + " and " + shortDate(v.to));
        break;
    }
    case 1:
    case 9: {
        const bool group = v.selectBy == 9;
        // The opening words are set before the combo is checked, because a refusal hands back the
        // description as far as it got.
        d = group ? QStringLiteral("Where Group Name is ") : QStringLiteral("Where Concierge Name is ");
        if (!v.comboChosen)
            return refused(s,
                           group ? QStringLiteral("Please select the Group Name you wish to use to filter your selections.")
                                 : QStringLiteral("Please select the entry you wish to use to filter your selections."),
                           SelectionFocus::SelectCombo);
        // A group is searched by its ID and a concierge by the text shown, while the description
        // names both by their text.
        if (group) {
            c.selectBy = SelectBy::Group;
            c.groupId = v.comboData;
        } else {
            c.selectBy = SelectBy::Concierge;
            c.concierge = v.comboText;
        }
        d += v.comboText;
        break;
    }
    case 2:
    case 3:
    case 4:
    case 19: {
        static const char* const opening[] = {"Where Last Name contains ", "Where First Name contains ",
                                              "Where Room Number is "};
        // Options 2 to 4 index the table as 0 to 2. Option 19 has to be tested first, since 19 - 2
        // would lie far outside it.
        d = v.selectBy == 19 ? QStringLiteral("Where Guest ID is ") : QLatin1String(opening[v.selectBy - 2]);
        if (TrimBlanks(v.searchText).isEmpty())
            return refused(s, QStringLiteral("Please enter the text you wish to use to filter your selections."),
                           SelectionFocus::SearchText);
        const QString t = TrimBlanks(CleanSearchText(v.searchText));
        s.shownText = t;
        // The search reads the text as meant: a doubled apostrophe stands for one.
        c.text = QString(t).replace(QStringLiteral("''"), QStringLiteral("'"));
        c.selectBy = v.selectBy == 2 ? SelectBy::LastName
                   : v.selectBy == 3 ? SelectBy::FirstName
                   : v.selectBy == 4 ? SelectBy::RoomNumber
                                     : SelectBy::GuestID;
        // For the two name options a comma splits the description: "Smith, J" reads "Where Last
        // Name contains Smith And FirstName starts with J". The criteria keep the whole text,
        // comma included.
        const int comma = int(t.indexOf(','));
        if (v.selectBy <= 3 && comma >= 0)
            d = "Where Last Name contains " + TrimBlanks(t.left(comma)) + " And FirstName starts with " +
                TrimBlanks(t.mid(comma + 1));
        else
            d += t;
        break;
    }
    default:
        break;
    }

    // Each later part joins with "And"; the first part present opens with "Where".
    auto part = [&](const QString& words) { d += d.isEmpty() ? "Where " + words : " And " + words; };
    // One combo serves two filters, told apart by its caption. With "Element" ticked, the chosen
    // value neither restricts the search nor appears in the sentence.
    if (v.filterCaption == QLatin1String("Category (Opt):")) {
        if (!v.category.isEmpty() && !v.element) {
            c.category = v.category;
            part("Category is " + v.category);
        }
    } else if (v.profileTypeIndex > 0 && !v.profileType.isEmpty()) {
        c.profileType = v.profileType;
        part("Profile Type is " + v.profileType);
    }
    if (v.statusIndex == 0 || v.statusIndex == 1) {
        c.status = v.statusIndex == 0 ? LogbookCriteria::Status::Open : LogbookCriteria::Status::Closed;
        part(v.statusIndex == 0 ? QStringLiteral("Status is Open") : QStringLiteral("Status is Closed"));
    }
    if (v.noCancels) {
        c.noCancelled = true;
        part(QStringLiteral("Cancelled entries are not Included"));
    }

    // The criteria decide this, not the description, so a new criterion must be added to this test
    // or a list restricted by it alone would be described as all entries.
    const bool restricts = c.selectBy != SelectBy::None || !c.category.isEmpty() || !c.profileType.isEmpty() ||
                           c.status != LogbookCriteria::Status::All || c.noCancelled;
    s.outcome = restricts ? LogbookSelection::Outcome::Criteria : LogbookSelection::Outcome::Everything;
    if (!restricts) d = QStringLiteral("Where All Entries Have Been Selected ");
    // Date options have already named their range, so only the others add the time frame: with
    // status Open alone the sentence is "Where Status is Open And Date Range is All Dates, Sorted
    // by Reference Date, Name".
    d += dateOption ? ", Sorted by " + v.sortText : " And Date Range is " + v.dateFrameText + ", Sorted by " + v.sortText;
    return s;
}

} // namespace brv
