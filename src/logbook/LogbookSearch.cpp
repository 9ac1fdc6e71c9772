#include "logbook/LogbookSearch.h"

#include "logbook/DataEntryLines.h"
#include "logbook/LogbookTables.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Keyset.h"
#include "platform/PackedCells.h"
#include "platform/RowMap.h"
#include "platform/Schema.h"
#include "platform/SqliteText.h"
#include "platform/Vb.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace brv {

namespace {

using SelectBy = LogbookCriteria::SelectBy;

// A name as the database compares it: each character in its simple lower case.
QString folded(const QString& text) {
    std::u32string characters;
    characters.reserve(size_t(text.size()));
    for (const uint c : text.toUcs4()) characters.push_back(c == 0x0130 ? U'i' : QChar::toLower(char32_t(c)));
    return QString::fromStdU32String(characters);
}

// Typed text as the list has always searched for it: blanks trimmed, "|" read as "!", "&"
// as "and", and a doubled apostrophe as the one it stands for.
QString searchText(const QString& typed) {
    QString text = TrimBlanks(typed);
    text.replace('|', '!');
    text.replace(QStringLiteral("&"), QStringLiteral("and"));
    text.replace(QStringLiteral("''"), QStringLiteral("'"));
    return text;
}

// The column holds the text anywhere, in any letter case, through the column's Contains
// index: on SQLite its trigram table where the database has it.
void holds(db::Connection& c, db::Where& where, const QString& table, const QString& column, const QString& text) {
    QString trigrams;
    if (c.engine() == db::Engine::SQLite) {
        trigrams = db::trigramTable(table, column);
        if (!c.tableExists(trigrams)) trigrams.clear();
    }
    where.containsIndexed(table, column, text, QStringLiteral("LogID"), trigrams);
}

struct Tables {
    QString entries; // LogBook or LogbookArch
    QString texts;   // LogText or LogTextArch
};

Tables tablesOf(bool archive) {
    return archive ? Tables{QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch")}
                   : Tables{QStringLiteral("LogBook"), QStringLiteral("LogText")};
}

// The search's condition. The time frame (by entry date) applies to every selection; a
// restricted user lists only restricted entries, whatever else is asked.
db::Where conditionOf(db::Connection& connection, const LogbookSearch& search, const QString& table, const UserState& user) {
    const LogbookCriteria& c = search.criteria;
    db::Where where(connection.engine());
    auto col = [&](const char* name) { return table + "." + QLatin1String(name); };
    const QDate today = Clock::today();
    auto dates = [&](const char* column) {
        const QString from = vb::dateText(c.from);
        const QString to = vb::dateText(c.to);
        if (from == to)
            where.add(col(column) + " = ?", {from});
        else
            where.add(col(column) + " >= ? AND " + col(column) + " <= ?", {from, to});
    };
    bool withParts = true;
    switch (c.selectBy) {
    case SelectBy::None: break;
    case SelectBy::ArrivalDate: dates("ArrivalDate"); break;
    case SelectBy::DepartureDate: dates("DepartureDate"); break;
    case SelectBy::EntryDate: dates("EntryDate"); break;
    case SelectBy::UpdatedDate: dates("UpdatedDate"); break;
    case SelectBy::ReferDate: dates("ReferDate"); break;
    case SelectBy::Concierge: where.equals(col("EnteredBy"), c.concierge); break;
    case SelectBy::Group: where.equals(col("GroupID"), c.groupId); break;
    case SelectBy::LastName:
    case SelectBy::FirstName: {
        const QString text = searchText(c.text);
        const int comma = int(text.indexOf(','));
        if (comma >= 0) {
            holds(connection, where, table, QStringLiteral("LastName"), TrimBlanks(text.left(comma)));
            where.startsWith(col("FirstName"), TrimBlanks(text.mid(comma + 1)));
        } else {
            holds(connection, where, table, c.selectBy == SelectBy::LastName ? QStringLiteral("LastName") : QStringLiteral("FirstName"), text);
        }
        break;
    }
    case SelectBy::RoomNumber: where.equals(col("RoomNumber"), searchText(c.text)); break;
    case SelectBy::GuestID: where.equals(col("GuestID"), searchText(c.text)); break;
    case SelectBy::LogID:
        where.equals(col("LogID"), c.logId);
        withParts = false;
        break;
    case SelectBy::DueAndOverdue:
        where.equals(col("Cancelled"), false).equals(col("Complete"), false);
        where.add(col("ReferDate") + " <= ?", {vb::dateText(today)});
        withParts = false;
        break;
    case SelectBy::UpdatedToday:
        where.add(col("UpdatedDate") + " >= ? AND " + col("UpdatedDate") + " <= ?", {vb::dateText(today), vb::dateText(today)});
        withParts = false;
        break;
    }
    if (withParts) {
        if (!c.category.isEmpty()) where.equals(col("EntryType"), c.category);
        // The archive too reaches the profile's type through the entry's ProfileID.
        if (!c.profileType.isEmpty())
            where.add(col("ProfileID") + " IN (SELECT ProfileID FROM Profile WHERE ProfileType = ?)", {c.profileType});
        if (c.status != LogbookCriteria::Status::All)
            where.equals(col("Complete"), c.status == LogbookCriteria::Status::Closed);
        if (c.noCancelled) where.equals(col("Cancelled"), false);
    }
    if (search.dateMode == 0)
        where.add(col("EntryDate") + " BETWEEN ? AND ?", {vb::dateText(today.addDays(-1)), vb::dateText(today)});
    else if (search.dateMode == 1)
        where.add(col("EntryDate") + " >= ?", {vb::dateText(today.addDays(-6))});
    if (user.IsRestricted) where.equals(col("Restricted"), true);
    return where;
}

// The list's sort orders; ties keep the order of the entries' IDs.
db::Keyset keysetOf(db::Engine engine, int sortOrder, bool useGuestID, const QString& table) {
    static const QStringList statusFirst{"OnHold DESC", "Pending DESC", "Complete DESC", "Cancelled DESC"};
    QStringList columns;
    switch (sortOrder) {
    case 0: columns = {"LastName", "FirstName"}; break;
    case 1: columns = {"RoomNumber", "ReferDate"}; break;
    case 2:
    case 11: columns = {"ReferDate", "ReferTime", "LastName", "FirstName"}; break;
    case 3: columns = {"EntryType", "LastName", "FirstName"}; break;
    case 4: columns = useGuestID ? QStringList{"GuestID"} : QStringList{"Notified", "LastName", "FirstName"}; break;
    case 5: columns = {"Initials", "LastName", "FirstName"}; break;
    case 6: columns = {"ReferDate", "ReferTime", "EntryType", "LastName", "FirstName"}; break;
    case 7: columns = {"ReferDate", "LogID"}; break;
    case 8: columns = statusFirst + QStringList{"ReferDate", "ReferTime", "LastName", "FirstName"}; break;
    case 9: columns = statusFirst + QStringList{"LastName", "FirstName"}; break;
    case 10: columns = {"EntryDate", "EntryTime"}; break;
    case 12: columns = {"ReferDate DESC", "ReferTime", "LastName", "FirstName"}; break;
    default: break;
    }
    if (columns.isEmpty() || columns.last() != QLatin1String("LogID")) columns << QStringLiteral("LogID");
    std::vector<db::KeyColumn> keys;
    for (const QString& column : columns) {
        const bool descending = column.endsWith(QLatin1String(" DESC"));
        const QString name = descending ? column.chopped(5) : column;
        keys.push_back({table.isEmpty() ? name : table + "." + name, descending});
    }
    return db::Keyset(engine, std::move(keys));
}

QString orderOf(int sortOrder, bool useGuestID, const QString& table) {
    return keysetOf(db::Engine::SQLite, sortOrder, useGuestID, table).orderBy();
}

// Whether the user may see every category: the guest viewer, restricted users and users
// granted every category in their staff record.
bool seesEveryCategory(db::Connection& c, const UserState& user) {
    if (user.CurrentUserProfile == QLatin1String("Guest") || user.IsRestricted) return true;
    const auto row = c.selectOne(QStringLiteral("SELECT AllLogs FROM Concierge WHERE ConciergeID = ?"), {user.CurrentConciergeID});
    if (!row) throw noCurrentRecordError();
    return row->boolean(QStringLiteral("AllLogs"));
}

// What decides which rows are listed and how they read, read once for a search.
struct ListRules {
    bool everyCategory = false;
    QSet<QString> reserved;                  // folded names; empty for administrators
    QSet<QString> granted;                   // folded names; read only without every category
    QHash<QString, QString> abbreviations;   // folded profile type -> its abbreviation
    bool useGuestID = false;
};

ListRules readRules(db::Connection& c, bool archive, const UserState& user) {
    ListRules rules;
    rules.everyCategory = seesEveryCategory(c, user);
    if (!user.IsAuthorized)
        for (const auto& row : c.select(QStringLiteral("SELECT LogType FROM LogType WHERE IsReserved = ?"), {true}))
            rules.reserved.insert(folded(row.text(QStringLiteral("LogType"))));
    if (!rules.everyCategory)
        for (const auto& row : c.select(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ?"),
                                        {user.CurrentConciergeID, QStringLiteral("U")}))
            rules.granted.insert(folded(row.text(QStringLiteral("NoteField"))));
    if (!archive) {
        // The first entry of a type counts, as in the type's own lookup.
        for (const auto& row : c.select(QStringLiteral("SELECT OtherValue, OtherValue1 FROM Other WHERE OtherType = ? ORDER BY OtherID"),
                                        {QStringLiteral("ProType")})) {
            const QString type = folded(row.text(QStringLiteral("OtherValue")));
            if (!rules.abbreviations.contains(type)) rules.abbreviations.insert(type, row.text(QStringLiteral("OtherValue1")));
        }
    }
    rules.useGuestID = GetOption(opt::UseGuestID);
    return rules;
}

// The columns the list reads, in the statement's order; read by place, row after row.
enum Field {
    fLogID, fLastName, fFirstName, fRoomNumber, fEntryType, fGuestID, fNotified, fReferDate, fReferTime, fInitials,
    fNoteField, fEnteredBy, fArrivalDate, fContactID, fProfileID, fComplete, fCancelled, fOnHold, fPending, fProfileType,
    fEntryDate, fEntryTime, // read only as an order's values, where a page of the list ends
};
const char* const kFieldNames[] = {"LogID",     "LastName",  "FirstName",   "RoomNumber", "EntryType", "GuestID",  "Notified",
                                   "ReferDate", "ReferTime", "Initials",    "NoteField",  "EnteredBy", "ArrivalDate",
                                   "ContactID", "ProfileID", "Complete",    "Cancelled",  "OnHold",    "Pending"};

// Where a note's block stands, read after the entry date and time when those are read.
int blockPlaceField(bool entryStamp) { return entryStamp ? fEntryTime + 1 : fEntryDate; }

// The current logbook shows the type of a linked profile, the archive does not.
// The entry date and time come only for the order by them, where a page ends; the block's
// place only for a list that reads the notes' data-entry values.
QString selectList(const QString& table, bool archive, bool entryStamp, bool blockPlace) {
    QStringList columns;
    for (const char* name : kFieldNames) columns << table + "." + QLatin1String(name);
    // Most entries have no profile: they are not looked up.
    columns << (archive ? QStringLiteral("NULL AS ProfileType")
                        : QStringLiteral("CASE WHEN %1.ProfileID > 0 THEN (SELECT p.ProfileType FROM Profile p "
                                         "WHERE p.ProfileID = %1.ProfileID) END AS ProfileType")
                              .arg(table));
    if (entryStamp) columns << table + QStringLiteral(".EntryDate") << table + QStringLiteral(".EntryTime");
    if (blockPlace) columns << table + QStringLiteral(".DEBlockStart") << table + QStringLiteral(".DEBlockLength");
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

// The place in the select list of an order's column ("LogBook.ReferDate").
int fieldOf(const QString& column) {
    const QString name = column.mid(column.lastIndexOf(u'.') + 1);
    if (name == QLatin1String("EntryDate")) return fEntryDate;
    if (name == QLatin1String("EntryTime")) return fEntryTime;
    for (int f = 0; f < int(std::size(kFieldNames)); ++f)
        if (name == QLatin1String(kFieldNames[f])) return f;
    return -1;
}

QString text(const db::RowValues& q, Field f) { return q.text(f); }
qint32 number(const db::RowValues& q, Field f) { return qint32(q.integer(f)); }

// Runs a read and hands each row to fn, read by column place; a failure while reading is
// the statement's failure.
void readRows(db::Connection& c, const QString& sql, const db::Params& params, const std::function<void(const db::RowValues&)>& fn) {
    c.forEachValues(sql, params, fn);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A stored date "yyyy/MM/dd" or "yyyy-MM-dd", read without the general date parser, which
// costs far more than the rest of a row; anything else goes through the parser.
QDate storedDate(const QString& stored) {
    if (stored.size() == 10 && (stored[4] == u'/' || stored[4] == u'-') && stored[7] == stored[4]) {
        bool digits = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) digits = digits && isDigit(stored[i]);
        if (digits) {
            auto part = [&](int from, int length) {
                int n = 0;
                for (int i = from; i < from + length; ++i) n = n * 10 + stored[i].digitValue();
                return n;
            };
            return QDate(part(0, 4), part(5, 2), part(8, 2));
        }
    }
    return vb::parseDateText(stored);
}

// The status flags of a row; colours by status, first match wins: cancelled, on hold,
// pending, complete, incomplete.
struct Status {
    bool cancelled, onHold, pending, complete;
    qint32 color(bool fore) const {
        const GridColorSet& g = App().Options.GridColors;
        if (cancelled) return fore ? g.CancelledForeColor : g.CancelledBackColor;
        if (onHold) return fore ? g.OnHoldForeColor : g.OnHoldBackColor;
        if (pending) return fore ? g.PendingForeColor : g.PendingBackColor;
        if (complete) return fore ? g.CompleteForeColor : g.CompleteBackColor;
        return fore ? g.IncompleteForeColor : g.IncompleteBackColor;
    }
};

// The cells of a row as separate texts.
class CellTexts {
public:
    explicit CellTexts(std::array<QString, LogbookListRow::Columns>& cells) : m_cells(cells) {}
    void field(const db::RowValues& q, Field f) { m_cells[m_at] += q.text(f); }
    void add(const QString& text) { m_cells[m_at] += text; }
    void end() { ++m_at; }

private:
    std::array<QString, LogbookListRow::Columns>& m_cells;
    size_t m_at = 0;
};

// The cells of a row packed in one string, the texts taken straight from the engine where it
// hands them over as they are stored.
class CellPacker {
public:
    explicit CellPacker(PackedCells::Builder& builder) : m_b(builder) {}
    void field(const db::RowValues& q, Field f) {
        QByteArrayView raw;
        if (q.utf8(f, &raw)) m_b.appendUtf8(raw);
        else m_b.append(q.text(f));
    }
    void add(const QString& text) { m_b.append(text); }
    void end() { m_b.endCell(); }

private:
    PackedCells::Builder& m_b;
};

// Writes the rows of one search. Category, profile-type and date cells repeat from row to
// row; each distinct value is worked out once, and a value as the row before it had is not
// converted again. Each column is read once.
class ListWriter {
public:
    ListWriter(const ListRules& rules, bool archive)
        : m_rules(rules), m_archive(archive), m_locale(QLocale::system()), m_colors(App().Options.GridColors) {}

    bool visible(const QString& category) {
        auto it = m_visible.find(category);
        if (it == m_visible.end()) {
            const QString name = folded(category);
            const bool shown = !m_rules.reserved.contains(name) && (m_rules.everyCategory || m_rules.granted.contains(name));
            it = m_visible.insert(category, shown);
        }
        return *it;
    }

    // The row's category, shared with the rows before it that had the same.
    QString category(const db::RowValues& q) { return m_category.of(q, fEntryType, [](const QString& t) { return t; }); }

    // The row's cells in `out`, in order; the note's description is `description`, or the
    // note field without one.
    template <typename Out>
    Status write(const db::RowValues& q, const QString& category, const QString* description, Out& out) {
        const Status status{q.integer(fCancelled) != 0, q.integer(fOnHold) != 0, q.integer(fPending) != 0,
                            q.integer(fComplete) != 0};
        const QString referDate = m_referDate.of(q, fReferDate, [this](const QString& t) { return shownDate(m_dates, t, false); });
        const QString referTime = m_referTime.of(q, fReferTime, [](const QString& t) { return t; });
        out.field(q, fLastName);
        if (status.cancelled) out.add(QStringLiteral("  (CXL)"));
        if (number(q, fProfileID) > 0) {
            out.add(QStringLiteral(" "));
            out.add(marker(q));
        }
        out.end();
        out.field(q, fFirstName), out.end();
        out.field(q, fRoomNumber), out.end();
        out.add(category), out.end();
        out.field(q, m_rules.useGuestID ? fGuestID : fNotified), out.end();
        out.add(referDate), out.end();
        out.add(referTime), out.end();
        out.add(m_initials.of(q, fInitials, [](const QString& t) { return t; })), out.end();
        if (description) out.add(*description);
        else out.field(q, fNoteField);
        out.end();
        out.end();
        out.field(q, fLogID), out.end();
        out.add(referDate), out.end();
        out.add(m_enteredBy.of(q, fEnteredBy, [](const QString& t) { return t; })), out.end();
        out.add(status.complete ? QStringLiteral("True") : QStringLiteral("False")), out.end();
        out.add(m_arrival.of(q, fArrivalDate, [this](const QString& t) { return shownDate(m_shortDates, t, true); })), out.end();
        out.add(referDate), out.end();
        out.add(referTime), out.end();
        out.field(q, fContactID), out.end();
        return status;
    }

    LogbookListRow row(const db::RowValues& q, const QString& category, const QString& description, int gridRow) {
        LogbookListRow row;
        CellTexts out(row.cells);
        colour(row, write(q, category, &description, out), gridRow);
        return row;
    }

    LogbookPagedRow pagedRow(const db::RowValues& q, const QString& category, int gridRow) {
        CellPacker out(m_packer);
        const Status status = write(q, category, nullptr, out);
        LogbookPagedRow row;
        row.cells = m_packer.take();
        colour(row, status, gridRow);
        return row;
    }

private:
    // A column whose value often repeats from row to row: the last value read and what it
    // became, reused while the next row holds the same.
    class Repeated {
    public:
        template <typename Make>
        QString of(const db::RowValues& q, Field f, Make make) {
            QByteArrayView raw;
            if (q.utf8(f, &raw)) {
                if (m_known && raw == QByteArrayView(m_raw)) return m_shown;
                m_raw = raw.toByteArray();
                m_shown = make(QString::fromUtf8(raw));
            } else {
                const QString text = q.text(f);
                if (m_known && text == m_text) return m_shown;
                m_text = text;
                m_shown = make(text);
            }
            m_known = true;
            return m_shown;
        }

    private:
        bool m_known = false;
        QByteArray m_raw;
        QString m_text;
        QString m_shown;
    };

    template <typename Row>
    void colour(Row& row, const Status& status, int gridRow) const {
        row.foreColor = status.color(true);
        row.backColor = m_colors.UseGridAltColor ? (gridRow % 2 == 0 ? m_colors.GridSearchAltColor1 : m_colors.GridSearchAltColor2)
                                                 : status.color(false);
    }

    // "(P)" in the archive and for a profile without type; else the type's abbreviation.
    QString marker(const db::RowValues& q) {
        if (m_archive || q.isNull(fProfileType)) return QStringLiteral("(P)");
        const QString type = text(q, fProfileType);
        auto it = m_markers.find(type);
        if (it == m_markers.end()) {
            const QString abbreviation = m_rules.abbreviations.value(folded(type));
            it = m_markers.insert(type, abbreviation.isEmpty() ? QStringLiteral("(P)") : "(" + abbreviation + ")");
        }
        return *it;
    }
    QString shownDate(QHash<QString, QString>& cache, const QString& stored, bool shortForm) {
        auto it = cache.find(stored);
        if (it == cache.end()) {
            const QDate d = storedDate(stored);
            it = cache.insert(stored, !d.isValid() ? stored
                                      : shortForm  ? m_locale.toString(d, QLocale::ShortFormat)
                                                   : QString::asprintf("%04d/%02d/%02d", d.year(), d.month(), d.day()));
        }
        return *it;
    }

    const ListRules& m_rules;
    bool m_archive;
    QLocale m_locale;
    const GridColorSet& m_colors;
    QHash<QString, bool> m_visible;
    QHash<QString, QString> m_markers, m_dates, m_shortDates;
    Repeated m_category, m_referDate, m_referTime, m_initials, m_enteredBy, m_arrival;
    PackedCells::Builder m_packer;
};

// The list's statement, or with `screenRows` the statement of its first rows alone. A
// category's list in the list's usual order, whatever the status, is asked as one range of
// the category index per status, merged in that order: the first rows then come from the
// index without the whole list sorted first. SQLite merges the ranges row by row as it reads
// them; PostgreSQL, whose planner sorts a whole answer faster than it walks the index, takes
// the ranges only for the first rows, each range cut to that many.
struct ListStatement {
    QString sql;
    db::Params params;
};

ListStatement listStatement(const LogbookSearch& search, const QString& table, const db::Where& where, bool useGuestID,
                            db::Engine engine, std::optional<int> screenRows) {
    const LogbookCriteria& c = search.criteria;
    const bool byNote = !search.element.isEmpty() || !search.dataElementCaption.isEmpty();
    const QString head = selectList(table, search.archive, search.sortOrder == 10, byNote) + " FROM " + table;
    const bool byStatus = !c.category.isEmpty() && c.status == LogbookCriteria::Status::All &&
                          c.selectBy == SelectBy::None && (search.sortOrder == 2 || search.sortOrder == 11) &&
                          (screenRows || engine == db::Engine::SQLite);
    const QString order = orderOf(search.sortOrder, useGuestID, table);
    ListStatement s;
    if (!byStatus) {
        s = {head + where.clause() + order, where.params()};
    } else {
        // Each status its own range of the category index, the odd values too: asked as one
        // range with ORs, they would not come from that index.
        const QString complete = table + ".Complete";
        QStringList parts;
        for (const QString& status : {complete + " = 0", complete + " = 1", complete + " IS NULL", complete + " < 0",
                                      complete + " > 1"}) {
            db::Where part = where;
            part.add("(" + status + ")");
            QString sql = head + part.clause();
            s.params.insert(s.params.end(), part.params().begin(), part.params().end());
            // SQLite reads each range only as far as the merge takes rows from it.
            if (screenRows && engine == db::Engine::PostgreSQL) {
                sql = QStringLiteral("SELECT * FROM (") + sql + order + QStringLiteral(" LIMIT ?) AS r%1").arg(parts.size());
                s.params.push_back(*screenRows);
            }
            parts << sql;
        }
        s.sql = parts.join(QStringLiteral(" UNION ALL ")) + orderOf(search.sortOrder, useGuestID, QString());
    }
    if (screenRows) {
        s.sql += QStringLiteral(" LIMIT ?");
        s.params.push_back(*screenRows);
    }
    return s;
}

// The notes of a list that reads their data-entry values: each note whole, its continuation
// pieces read with the listed entries in one go, and its block read where the list's statement
// says it stands (`placeField`), with its category's rows. The designs of every category are
// read in one go before the list, whose rows come while it is read; each category's rows are
// made once and shared by its notes.
class ListedNotes {
public:
    using Rows = std::shared_ptr<const std::vector<DERow>>;

    ListedNotes(db::Connection& c, const Tables& tables, const db::Where& where, int placeField)
        : m_none(std::make_shared<const std::vector<DERow>>()), m_placeField(placeField) {
        const auto stored = DesignReads().GetDEDesigns();
        for (const db::Row& r : c.select(QStringLiteral("SELECT LogTypeID, LogType FROM LogType ORDER BY LogTypeID"))) {
            const auto design = stored.find(r.int32(QStringLiteral("LogTypeID")));
            const QString name = r.text(QStringLiteral("LogType"));
            const Rows rows = std::make_shared<const std::vector<DERow>>(
                DesignRows(design == stored.end() ? std::vector<DEDesignRow>{} : design->second));
            m_exact.insert(name, rows);
            if (const QString folded = db::LowerCased(name.trimmed()); !m_designs.contains(folded)) m_designs.insert(folded, rows);
        }
        // Joined rather than asked with IN, which SQLite answers by first copying every listed
        // entry's ID into a table of its own. An archive that holds an entry twice (its unique
        // key left out until the rows differ) joins each text row to both: each counts once.
        const QString sql = QStringLiteral("SELECT x.LogID, x.LogTextID, x.NoteField FROM %2 JOIN %1 x ON x.LogID = %2.LogID")
                                .arg(tables.texts, tables.entries) +
                            where.clause() + QStringLiteral(" ORDER BY x.LogID, x.Sequence, x.LogTextID");
        qint64 lastRow = 0;
        bool anyRow = false;
        readRows(c, sql, where.params(), [&](const db::RowValues& q) {
            const qint64 row = q.integer(1);
            if (anyRow && row == lastRow) return;
            anyRow = true;
            lastRow = row;
            m_continuations[qint32(q.integer(0))] += text(q, Field(2));
        });
    }

    // The rows of a category's design, by the category as a row holds it.
    // The category spelt exactly so first: an older database may hold two of one name in other letters.
    Rows rowsOf(const QString& category) const {
        if (const auto exact = m_exact.constFind(category); exact != m_exact.constEnd()) return *exact;
        const auto design = m_designs.constFind(db::LowerCased(category.trimmed()));
        return design == m_designs.constEnd() ? m_none : *design;
    }

    // The listed row's note, read with its category's rows, of its note field.
    DENote of(const db::RowValues& q, const Rows& rows, const QString& noteField) const {
        const DESpan place = StoredPlace(q.isNull(m_placeField) ? -1 : q.integer(m_placeField),
                                         q.isNull(m_placeField + 1) ? 0 : q.integer(m_placeField + 1));
        const auto more = m_continuations.constFind(number(q, fLogID));
        return DENote(rows, more == m_continuations.constEnd() ? noteField : noteField + *more, place);
    }

private:
    QHash<qint32, QString> m_continuations;
    QHash<QString, Rows> m_exact;   // by the category's name as it is spelt
    QHash<QString, Rows> m_designs; // by the category's name as the database compares it (the first of a name)
    Rows m_none;
    int m_placeField;
};

} // namespace

QString ProfileListMarker(qint32 profileId) {
    if (profileId <= 0) return QString();
    try {
        auto& c = RequireMainConnection();
        const auto profile = c.selectOne(QStringLiteral("SELECT ProfileType FROM Profile WHERE ProfileID = ?"), {profileId});
        if (!profile) return QString();
        const QString type = profile->text(QStringLiteral("ProfileType"));
        if (type.isEmpty()) return QStringLiteral("(P)");
        // The first entry of a type counts, as in the list.
        const auto row = c.selectOne(QStringLiteral("SELECT OtherValue1 FROM Other WHERE OtherType = ? AND OtherValue = ? "
                                                    "ORDER BY OtherID"),
                                     {QStringLiteral("ProType"), type});
        const QString abbreviation = row ? row->text(QStringLiteral("OtherValue1")) : QString();
        return abbreviation.isEmpty() ? QStringLiteral("(P)") : "(" + abbreviation + ")";
    } catch (const std::exception&) {
        return QString();
    }
}

std::optional<LogbookList> GetTheLogEntries(const LogbookSearch& search, const UserState& user, const LogbookFirstRows& first) {
    try {
        auto& c = RequireMainConnection();
        const Tables tables = tablesOf(search.archive);
        const QString& t = tables.entries;
        const ListRules rules = readRules(c, search.archive, user);
        const db::Where where = conditionOf(c, search, t, user);

        // With the element filter the whole notes count, their blocks read with their designs.
        const bool byElement = !search.element.isEmpty();
        const bool elementAsCategory = !search.dataElementCaption.isEmpty();
        std::optional<ListedNotes> notes;
        if (byElement || elementAsCategory) notes.emplace(c, tables, where, blockPlaceField(search.sortOrder == 10));

        LogbookList list;
        ListWriter writer(rules, search.archive);
        // The rows gather in blocks and move into the list once: a list growing row by row
        // would move every row again each time it outgrew its room.
        std::deque<LogbookListRow> rows;
        // Each category as a row holds it is looked at once: whether it is listed, and the rows
        // its notes are read with.
        struct Category {
            bool visible;
            ListedNotes::Rows rows;
        };
        QHash<QString, Category> categories;
        auto take = [&](const db::RowValues& q) {
            const QString category = writer.category(q);
            auto seen = categories.constFind(category);
            if (seen == categories.constEnd())
                seen = categories.insert(category, {writer.visible(category), notes ? notes->rowsOf(category) : nullptr});
            if (!seen->visible) return;
            QString description = text(q, fNoteField);
            std::optional<DENote> note;
            if (notes) note = notes->of(q, seen->rows, description);
            if (byElement) {
                if (!note->holdsLine(search.element, Qt::CaseSensitive)) return;
                description = note->element(search.element).value;
            }
            const int gridRow = int(rows.size()) + 1;
            rows.push_back(writer.row(q, category, description, gridRow));
            if (elementAsCategory) rows.back().cells[3] = note->element(search.dataElementCaption).value;
            if (search.shownLogId != 0 && number(q, fLogID) == search.shownLogId) list.currentRow = gridRow;
        };
        const ListStatement whole = listStatement(search, t, where, rules.useGuestID, c.engine(), std::nullopt);
        const bool firstScreen = first.show && first.rows > 0;
        if (firstScreen && c.engine() == db::Engine::PostgreSQL) {
            // PostgreSQL plans a statement for its whole answer: a long list would come only
            // once the server has sorted it all. A screen's rows asked by themselves come at
            // once; a list no longer than that is whole with them.
            const ListStatement screen = listStatement(search, t, where, rules.useGuestID, c.engine(), first.rows + 1);
            int read = 0;
            readRows(c, screen.sql, screen.params, [&](const db::RowValues& q) {
                ++read;
                take(q);
            });
            if (read > first.rows) {
                if (!rows.empty())
                    first.show(std::vector<LogbookListRow>(rows.begin(), rows.begin() + std::min<qsizetype>(rows.size(), first.rows)));
                rows.clear();
                list.currentRow = 0;
                readRows(c, whole.sql, whole.params, take);
            }
        } else {
            readRows(c, whole.sql, whole.params, [&](const db::RowValues& q) {
                take(q);
                // One row beyond the first screen: the screen can be shown now.
                if (firstScreen && int(rows.size()) == first.rows + 1)
                    first.show(std::vector<LogbookListRow>(rows.begin(), rows.begin() + first.rows));
            });
        }
        list.rows.reserve(rows.size());
        std::move(rows.begin(), rows.end(), std::back_inserter(list.rows));
        rows.clear();
        list.statusText = LogbookPages::statusText(qint32(list.rows.size()));
        if (!list.rows.empty() && list.currentRow == 0) list.currentRow = 1;
        return list;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetTheLogEntries"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// ---- the list read a page at a time

struct LogbookPages::State {
    State(db::Connection& connection, const LogbookSearch& s, const UserState& user)
        : c(connection), search(s), tables(tablesOf(s.archive)), rules(readRules(c, s.archive, user)),
          where(conditionOf(c, s, tables.entries, user)),
          keyset(keysetOf(c.engine(), s.sortOrder, rules.useGuestID, tables.entries)), writer(rules, s.archive) {
        for (const db::KeyColumn& column : keyset.columns()) keyFields.push_back(fieldOf(column.name));
    }
    db::Connection& c;
    LogbookSearch search;
    Tables tables;
    ListRules rules;
    db::Where where;
    db::Keyset keyset;
    ListWriter writer;
    std::vector<int> keyFields;   // the order's columns in the select list
    std::vector<QVariant> last;   // the order's values of the last row read
    int made = 0;                 // rows handed over
    bool atEnd = false;
    bool failed = false;
    std::optional<qint32> total;  // the rows the whole list holds, once counted

    // Reads up to `count` rows of one range after the last row read; the rows read, shown or not.
    int readRange(const db::Where& range, int count, std::vector<LogbookPagedRow>& out) {
        db::Where w = where;
        if (!range.empty()) w.add(range.conditions(), range.params());
        const ListStatement st = listStatement(search, tables.entries, w, rules.useGuestID, c.engine(), count);
        int read = 0;
        c.forEachValues(st.sql, st.params, [&](const db::RowValues& q) {
            // A range read short ends the list or hands on to a range that needs no key: only
            // a page's last row gives the next page's key.
            if (++read == count) {
                last.clear();
                for (int f : keyFields) last.push_back(q.value(f));
            }
            const QString category = writer.category(q);
            if (!writer.visible(category)) return;
            out.push_back(writer.pagedRow(q, category, made + int(out.size()) + 1));
        });
        return read;
    }
};

LogbookPages::LogbookPages(std::unique_ptr<State> state) : m_state(std::move(state)) {}
LogbookPages::~LogbookPages() = default;

bool LogbookPages::atEnd() const { return m_state->atEnd; }

bool LogbookPages::failed() const { return m_state->failed; }

std::optional<qint32> LogbookPages::countIfKnown() const { return m_state->total; }

int LogbookPages::rowsHandedOver() const { return m_state->made; }

std::vector<LogbookPagedRow> LogbookPages::next(int count) {
    State& st = *m_state;
    std::vector<LogbookPagedRow> rows;
    rows.reserve(size_t(std::max(count, 0)));
    try {
        // Rows of categories the user may not see are read and passed over: read on until
        // the page is full or the list ends.
        while (!st.atEnd && int(rows.size()) < count) {
            bool full = false;
            for (const db::Where& range : st.keyset.rangesAfter(st.last)) {
                // What is left of the page: a range read short hands the rest to the next.
                const int want = count - int(rows.size());
                const int read = st.readRange(range, want, rows);
                if (read >= want) {
                    full = true;
                    break;
                }
            }
            if (!full) st.atEnd = true;
        }
    } catch (const std::exception& e) {
        st.atEnd = true;
        st.failed = true;
        ShowProcedureError(QStringLiteral("GetTheLogEntries"), kModDatabase, asProcError(e));
    }
    st.made += int(rows.size());
    return rows;
}

std::optional<qint32> LogbookPages::count() {
    State& st = *m_state;
    if (st.total) return st.total;
    try {
        // Counted by category, so the categories the user may not see are left out as the
        // list leaves them out.
        qint32 n = 0;
        const QString sql = QStringLiteral("SELECT %1.EntryType, COUNT(*) FROM %1").arg(st.tables.entries) +
                            st.where.clause() + QStringLiteral(" GROUP BY %1.EntryType").arg(st.tables.entries);
        st.c.forEachValues(sql, st.where.params(), [&](const db::RowValues& q) {
            if (st.writer.visible(text(q, Field(0)))) n += qint32(q.integer(1));
        });
        st.total = n;
        return n;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetTheLogEntries"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

QString LogbookPages::statusText(qint32 rows) {
    return rows == 0 ? QStringLiteral("0 Entries were selected.")
                     : vb::formatNumber(double(rows), QStringLiteral("###,##0")) + QStringLiteral(" Entries were selected");
}

std::unique_ptr<LogbookPages> OpenLogbookPages(const LogbookSearch& search, const UserState& user) {
    try {
        auto& c = RequireMainConnection();
        return std::unique_ptr<LogbookPages>(new LogbookPages(std::make_unique<LogbookPages::State>(c, search, user)));
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetTheLogEntries"), kModDatabase, asProcError(e));
        return nullptr;
    }
}

namespace {

// The entries the user could list: with `limit`, counted no further than that.
qint32 countVisible(bool archive, std::optional<qint32> limit, const UserState& user) {
    try {
        auto& c = RequireMainConnection();
        const QString table = tablesOf(archive).entries;
        // Up to a limit the database stops reading at the limit's row instead of counting a
        // large logbook through.
        auto counted = [&](const QString& rows, db::Params params) {
            if (!limit) return c.scalar("SELECT COUNT(*) " + rows, params).toInt();
            params.push_back(*limit);
            return c.scalar("SELECT COUNT(*) FROM (SELECT 1 " + rows + " LIMIT ?) x", params).toInt();
        };
        if (seesEveryCategory(c, user)) return counted("FROM " + table, {});
        // The entries of each granted category (a category granted twice counts twice).
        return counted(QStringLiteral("FROM EvConText g JOIN %1 e ON e.EntryType = g.NoteField "
                                      "WHERE g.EvConKey = ? AND g.EvConType = ?")
                           .arg(table),
                       {user.CurrentConciergeID, QStringLiteral("U")});
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

qint32 GetLogbookCount(bool archive, const UserState& user) { return countVisible(archive, std::nullopt, user); }

qint32 GetLogbookCountUpTo(bool archive, qint32 limit, const UserState& user) {
    return countVisible(archive, std::max(limit, 0), user);
}

namespace {

// What a listed entry shows of its row (current or archived alike); its status flags must
// hold a value.
const db::RowMap<ListedEntry, LogBookTable>& listedEntryRow() {
    using E = ListedEntry;
    const db::As& strict = db::Strict;
    static const db::RowMap<ListedEntry, LogBookTable> map{
        {"LogID", &E::logId},         {"LastName", &E::lastName},      {"FirstName", &E::firstName},
        {"RoomNumber", &E::roomNumber}, {"EntryType", &E::category},   {"ReferDate", &E::referDate},
        {"ReferTime", &E::referTime}, {"ArrivalDate", &E::arrivalDate}, {"NoteField", &E::note},
        {"EnteredBy", &E::enteredBy}, {"Notified", &E::notified},       {"GuestID", &E::guestId},
        {"Cancelled", &E::cancelled, strict}, {"Complete", &E::complete, strict},
        {"OnHold", &E::onHold, strict},       {"Pending", &E::pending, strict},
        {"DEBlockStart", &E::blockStart, db::NullGives(-1)}, {"DEBlockLength", &E::blockLength, db::NullGives(0)}};
    return map;
}

} // namespace

std::optional<QHash<qint32, ListedEntry>> GetListedEntries(const std::vector<qint32>& logIds, bool archive) {
    // A few hundred IDs a statement keep a long list to a few exchanges.
    constexpr size_t kChunk = 200;
    QHash<qint32, ListedEntry> entries;
    try {
        db::Connection& c = RequireMainConnection();
        const QString table = archive ? QStringLiteral("LogbookArch") : QStringLiteral("LogBook");
        for (size_t from = 0; from < logIds.size(); from += kChunk) {
            const size_t n = std::min(kChunk, logIds.size() - from);
            db::Params params;
            QStringList marks;
            for (size_t i = from; i < from + n; ++i) {
                params.push_back(logIds[i]);
                marks << QStringLiteral("?");
            }
            const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE LogID IN (%3)")
                                    .arg(listedEntryRow().selectList(), table, marks.join(QStringLiteral(", ")));
            for (const db::Row& r : c.select(sql, params)) {
                const ListedEntry e = listedEntryRow().read(r);
                entries.insert(e.logId, e);
            }
        }
        return entries;
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetListedEntries"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
