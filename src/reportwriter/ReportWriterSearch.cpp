/*
 * Turns the report writer's criteria into listed logbook rows, a TOTAL row, a count and a sentence
 * describing the criteria. GetTheVCLogEntries puts the conditions into one statement, except
 * membership of a message group, which it gathers first and tests row by row. It reads all rows,
 * then completes their notes, then takes the chosen elements out of them, and totals the columns
 * last. An error shows the module box and gives nothing, which a caller can tell from a result
 * without rows.
 */
#include "reportwriter/ReportWriterSearch.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookEntries.h"
#include "messaging/MessageGroups.h"
#include "platform/Db.h"
#include "platform/Vb.h"
#include "security/modCommonCards.h"

namespace brv {

namespace {

// VenComCriteriaText writes this mark and VenComSortedBy searches for it, so both must use the
// same text.
const QString kSorted = QStringLiteral(", Sorted by ");

// A status colour option: its first 10 characters as a whole number; -1 (the grid's own text
// colour) when it is empty or no number.
qint64 colorOption(const TextOption& key) {
    bool ok = false;
    // The cut comes before the trim, so leading blanks use up some of the 10 characters;
    // 12345678901 is read as 1234567890. The ok flag decides, because a failed conversion also
    // returns 0, which could be a colour.
    const qint64 n = GetOption(key).left(10).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

// Read once for each search, so its rows are all coloured by the same settings.
struct StatusColors {
    qint64 cancelled, onHold, pending, complete, incomplete;
};

// The values are matched to the fields by position, so this order must follow the struct's.
StatusColors readStatusColors() {
    return {colorOption(opt::ColorCancel), colorOption(opt::ColorOnHold), colorOption(opt::ColorPending),
            colorOption(opt::ColorComplete), colorOption(opt::ColorIncomplete)};
}

// A cell as a number for the totals: blanks around it, a sign, thousands separators, a
// decimal point and one currency sign before or after the digits are allowed. Nothing when
// it is no number.
std::optional<double> numberOf(const QString& cell) {
    // For example -$1,234.50 has its sign at 0, loses the currency sign at 1, passes the number
    // test as -1,234.50 and gives -1234.5 once the comma is out. In $ 12 the blank left behind
    // goes with the second trim.
    QString t = cell.trimmed();
    if (!t.isEmpty() && t.back().category() == QChar::Symbol_Currency) t.chop(1);
    const qsizetype sign = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    // The size test keeps at(sign) inside the text: a lone minus has size 1 and sign 1, so it is
    // not looked into.
    if (t.size() > sign && t.at(sign).category() == QChar::Symbol_Currency) t.remove(sign, 1);
    t = t.trimmed();
    if (!vb::isNumeric(t)) return std::nullopt;
    bool ok = false;
    const double value = t.remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Also true when the chosen staff is everyone; false when a GroupID is used or nothing is
// selected. whereOf and GetTheVCLogEntries both depend on it: where it holds, the statement has no
// EnteredBy condition and the rows are filtered by initials instead.
bool isMessageGroup(const VenComCriteria& c) {
    return !c.useGroup && !c.selection.isEmpty() && c.staff.kind != Addressee::Kind::Member;
}

// The statement's conditions, every value bound.
db::Where whereOf(const VenComCriteria& c, db::Engine engine) {
    // Both ends of the date range are included, so the same day as from and through lists that
    // day's entries.
    db::Where where(engine);
    const QString dateColumn =
        c.whichDate == VenComDateKind::Reference ? QStringLiteral("ReferDate") : QStringLiteral("EntryDate");
    where.add(dateColumn + QStringLiteral(" >= ?"), {vb::dateText(c.from)});
    where.add(dateColumn + QStringLiteral(" <= ?"), {vb::dateText(c.through)});
    where.equals(QStringLiteral("EntryType"), c.category);
    // With an empty selection neither the group nor the staff limits the rows.
    if (!c.selection.isEmpty()) {
        if (c.useGroup) where.equals(QStringLiteral("GroupID"), c.groupId);
        else if (!isMessageGroup(c)) where.equals(QStringLiteral("EnteredBy"), c.staff.name);
    }
    // Another status, such as 2 for all, adds no condition, so open and closed entries are both
    // listed.
    if (c.status == 0) where.add(QStringLiteral("Complete = 0"));
    else if (c.status == 1) where.add(QStringLiteral("Complete = 1"));
    if (c.noCancels) where.add(QStringLiteral("Cancelled = 0"));
    return where;
}

QStringList headingsOf(const VenComCriteria& c) {
    // Starts with every heading empty; a column not named below, such as the note's, keeps none.
    QStringList h(kVenComColumns);
    h[kVenComLastName] = QStringLiteral("Last Name");
    h[kVenComFirstName] = QStringLiteral("First Name");
    h[kVenComDate] = c.whichDate == VenComDateKind::Reference ? QStringLiteral("Refer Date") : QStringLiteral("Entry Date");
    h[kVenComWho] = QStringLiteral("Who");
    for (int e = 0; e < 3; ++e)
        h[kVenComElement1 + e] = c.elements[size_t(e)].isEmpty() ? kVenComNoElement : c.elements[size_t(e)];
    h[kVenComLogId] = QStringLiteral("Log ID");
    h[kVenComRoom] = QStringLiteral("Room #");
    h[kVenComWhenEntered] = QStringLiteral("When Entered");
    h[kVenComComplete] = QStringLiteral("Complete");
    return h;
}

// An element column's total over the listed rows: the sum when every cell is blank or a
// number (blank counts 0), none at the first cell that is neither or that held a card number.
std::optional<double> columnTotal(const std::vector<VenComRow>& rows, int column, bool heldCard) {
    // A card number is made of digits and could be summed like an amount, so such a column gets no
    // total.
    if (heldCard) return std::nullopt;
    double total = 0;
    for (const VenComRow& row : rows) {
        const QString& cell = row.cells[column];
        // Cells of 10, blank and 2.5 give 12.5, while 10 and n/a give none. No rows, or blank
        // cells only, give a total of 0, which still counts as a total.
        if (cell.trimmed().isEmpty()) continue;
        const std::optional<double> n = numberOf(cell);
        if (!n) return std::nullopt;
        total += *n;
    }
    return total;
}

// The TOTAL row of the listed rows, when some element column qualifies.
std::optional<QStringList> totalRowOf(const std::vector<VenComRow>& rows, const std::array<bool, 3>& heldCard,
                                      bool thirdElement) {
    // The optional keeps a total of 0 apart from no total, so a column of blanks is enough for a
    // TOTAL row.
    std::array<std::optional<double>, 3> totals;
    bool any = false;
    for (int e = 0; e < 3; ++e) {
        totals[size_t(e)] = columnTotal(rows, kVenComElement1 + e, heldCard[size_t(e)]);
        any = any || totals[size_t(e)].has_value();
    }
    if (!any) return std::nullopt;
    QStringList cells(kVenComColumns);
    // The whole range is marked first, and the word and the totals then overwrite their own cells,
    // so an element column without a total keeps the mark. Columns outside the range stay empty.
    for (int col = kVenComLastName; col <= kVenComElement3; ++col) cells[col] = kVenComHidden;
    cells[kVenComDate] = kVenComTotal;
    for (int e = 0; e < 3; ++e)
        if (totals[size_t(e)]) cells[kVenComElement1 + e] = vb::formatNumber(*totals[size_t(e)], QStringLiteral("########.00"));
    // An unchosen third element has only blank cells and so a total of 0, which must not show in
    // an unused column.
    if (!thirdElement) cells[kVenComElement3].clear();
    return cells;
}

// A Null reads as off, and any number other than 0 as on.
bool flagOn(const db::RowValues& r, int column) { return !r.isNull(column) && r.integer(column) != 0; }

} // namespace

std::optional<double> VenComNumber(const QString& cell) { return numberOf(cell); }

QString VenComElementValue(const DENote& note, const QString& caption, bool maskCards, bool oneLine) {
    if (caption.trimmed().isEmpty()) return QString();
    QString value = note.element(caption).value;
    if (oneLine) {
        // The pair is replaced before the single characters, so a CR LF break becomes one space
        // and not two.
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value = TrimBlanks(value);
    }
    return maskCards ? ReplaceAllCardNumbers(value, false) : value;
}

std::optional<QSet<QString>> ConciergeListLoad(const Addressee& staff) {
    try {
        db::Connection& c = RequireMainConnection();
        QSet<QString> initials;
        // Everyone is a real list here, not the absence of a filter: entries whose initials are
        // not among these members are left out of the report.
        if (staff.kind == Addressee::Kind::Everyone) {
            for (const db::Row& r : c.select(QStringLiteral("SELECT Initials FROM Concierge WHERE Status = 'A' AND "
                                                            "Restricted = 0 AND InhibitMsg = 0")))
                if (!r.text(QStringLiteral("Initials")).isEmpty()) initials.insert(r.text(QStringLiteral("Initials")));
            return initials;
        }
        // The group's whole name in the member's list, as messages reach its members; the
        // condition only narrows the rows read.
        const QString& group = staff.name;
        // A blank name gives an empty set without a query. An empty set means that nobody matches,
        // while nothing means that the read failed.
        if (group.trimmed().isEmpty()) return initials;
        db::Where where(c.engine());
        where.add(QStringLiteral("Status = 'A'")).contains(QStringLiteral("MessageGroup"), group.trimmed());
        for (const db::Row& r :
             c.select(QStringLiteral("SELECT Initials, MessageGroup FROM Concierge") + where.clause(), where.params())) {
            const QString mine = r.text(QStringLiteral("Initials"));
            // The condition also finds longer names: for Desk it would read a list holding Night
            // Desk, which this whole-name test turns away.
            if (!mine.isEmpty() && ListHoldsGroup(r.text(QStringLiteral("MessageGroup")), group)) initials.insert(mine);
        }
        return initials;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("ConciergeListLoad"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<VenComResult> GetTheVCLogEntries(const VenComCriteria& criteria) {
    std::optional<QSet<QString>> members;
    if (isMessageGroup(criteria)) {
        // Stands before the try because ConciergeListLoad shows its own box on failure, and
        // returning at once avoids a second one.
        members = ConciergeListLoad(criteria.staff);
        if (!members) return std::nullopt;
    }
    try {
        db::Connection& c = RequireMainConnection();
        const StatusColors colors = readStatusColors();
        VenComResult result;
        result.archive = criteria.archive;
        // A category name not found in LogType does not stop the search; the design is then asked
        // for with 0.
        const QVariant category = c.scalar(QStringLiteral("SELECT LogTypeID FROM LogType WHERE LogType = ?"), {criteria.category});
        result.design = DesignRows(GetDEDesign(c, category.isNull() ? 0 : category.toInt()));
        result.headings = headingsOf(criteria);
        const db::Where where = whereOf(criteria, c.engine());
        const QString dateColumn =
            criteria.whichDate == VenComDateKind::Reference ? QStringLiteral("ReferDate") : QStringLiteral("EntryDate");
        // The callback reads these columns by position, 0 for LogID to 15 for DEBlockLength, so a
        // column added or moved here shifts the numbers below. Only fixed column and table names
        // are put into the text; the criteria's values are bound.
        const QString sql =
            QStringLiteral("SELECT LogID, LastName, FirstName, %1, Initials, RoomNumber, EntryDate, EntryTime, NoteField, "
                           "ProfileID, Complete, Cancelled, OnHold, Pending, DEBlockStart, DEBlockLength FROM %2")
                .arg(dateColumn, criteria.archive ? QStringLiteral("LogbookArch") : QStringLiteral("LogBook")) +
            where.clause() + QStringLiteral(" ORDER BY LastName, FirstName, LogID");
        c.forEachValues(sql, where.params(), [&](const db::RowValues& r) {
            const QString initials = r.text(4);
            // An entry without initials belongs to no member of a group and is dropped. The set
            // compares letter case, so the initials must match exactly.
            if (members && (initials.isEmpty() || !members->contains(initials))) return;
            VenComRow row;
            row.logId = qint32(r.integer(0));
            row.cells = QStringList(kVenComColumns);
            QString last = r.text(1);
            const bool cancelled = flagOn(r, 11);
            // The marks go on in this order, so a cancelled entry with a profile reads Smith
            // (CXL) (P). They are added after the database has sorted by the stored name and do
            // not disturb the order.
            if (cancelled) last += QStringLiteral("  (CXL)");
            if (r.integer(9) > 0) last += QStringLiteral(" (P)");
            row.cells[kVenComLastName] = last;
            row.cells[kVenComFirstName] = r.text(2);
            row.cells[kVenComDate] = r.text(3);
            row.cells[kVenComWho] = initials;
            row.cells[kVenComLogId] = QString::number(row.logId);
            row.cells[kVenComRoom] = r.text(5);
            row.cells[kVenComWhenEntered] = r.text(6) + QLatin1Char(' ') + r.text(7);
            const bool complete = flagOn(r, 10);
            row.cells[kVenComComplete] = complete ? QStringLiteral("True") : QStringLiteral("False");
            row.cells[kVenComNote] = r.text(8);
            // A Null start is passed as -1, which keeps it apart from a stored start of 0.
            row.block = StoredPlace(r.isNull(14) ? -1 : r.integer(14), r.isNull(15) ? 0 : r.integer(15));
            // The first state that holds gives the colour, so an entry both cancelled and complete
            // takes the cancelled one.
            row.color = cancelled        ? colors.cancelled
                        : flagOn(r, 12)  ? colors.onHold
                        : flagOn(r, 13)  ? colors.pending
                        : complete       ? colors.complete
                                         : colors.incomplete;
            result.rows.push_back(std::move(row));
        });

        // The rest of the listed notes, then the elements read from the whole notes.
        std::vector<qint32> ids;
        ids.reserve(result.rows.size());
        for (const VenComRow& row : result.rows) ids.push_back(row.logId);
        // Must name the same side, archive or current, as the table the rows came from, since the
        // IDs are looked up there.
        const QHash<qint32, QString> rests =
            GetTheLogTexts(ids, criteria.archive ? QStringLiteral("Archive") : QStringLiteral("Current"));
        std::array<bool, 3> heldCard{};
        for (VenComRow& row : result.rows) {
            QString& note = row.cells[kVenComNote];
            // Must come before the note is read for its elements, or a value running past
            // NoteField would be cut short. A note without a rest gets an empty text added.
            note += rests.value(row.logId);
            const DENote read(note, row.block, result.design);
            for (int e = 0; e < 3; ++e) {
                const QString value = VenComElementValue(read, criteria.elements[size_t(e)], false);
                // Worked out even when masking is off, because a difference from the plain value
                // is how a card number is noticed. One such cell bars the column's total for the
                // whole report.
                const QString masked = ReplaceAllCardNumbers(value, false);
                if (masked != value) heldCard[size_t(e)] = true;
                row.cells[kVenComElement1 + e] = criteria.maskCards ? masked : value;
            }
        }

        const bool third = !criteria.elements[2].isEmpty();
        // Needs the element cells of every row and the finished heldCard flags, so it follows the
        // loop.
        result.totalRow = totalRowOf(result.rows, heldCard, third);
        if (!third) result.headings[kVenComElement3].clear();
        const qsizetype n = qsizetype(result.rows.size());
        result.countText = n == 0 ? QStringLiteral("0 Entries were selected.")
                                  : vb::formatNumber(double(n), QStringLiteral("###,##0")) +
                                        QStringLiteral(" Entries were selected");
        return result;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTheVCLogEntries"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

QString VenComCriteriaText(const VenComCriteria& criteria, const std::function<QString(const QDate&)>& shortDate,
                           const QString& sortDescription) {
    // Describes the conditions in the order of precedence whereOf uses: a GroupID group first,
    // then a message group, then a single member.
    QString text = criteria.whichDate == VenComDateKind::Reference ? QStringLiteral("Where Reference Date is between  ")
                                                                   : QStringLiteral("Where Entry Date is between  ");
    text += shortDate(criteria.from) + QStringLiteral(" and ") + shortDate(criteria.through);
    text += QStringLiteral(" And Category is ") + criteria.category;
    if (!criteria.selection.isEmpty()) {
        if (criteria.useGroup) text += QStringLiteral(" And Group Name is ") + criteria.selection;
        else if (isMessageGroup(criteria)) text += QStringLiteral(" And Concierge Group is ") + criteria.selection;
        else text += QStringLiteral(" And Concierge Name is ") + criteria.selection;
    }
    if (criteria.status == 0) text += QStringLiteral(" And Status is Open");
    else if (criteria.status == 1) text += QStringLiteral(" And Status is Closed");
    return text + kSorted + sortDescription;
}

QString VenComSortedBy(const QString& criteriaText, const QString& heading) {
    const qsizetype at = criteriaText.indexOf(kSorted);
    if (at < 0) return criteriaText;
    // Everything from the mark onward is replaced, so sorting again does not pile up endings: a
    // text ending in Sorted by Last Name ends in Sorted by Room # after that column is chosen. A
    // text without the mark has already been returned unchanged.
    return criteriaText.left(at) + kSorted + heading;
}

} // namespace brv
