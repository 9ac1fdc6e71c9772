/*
 * Reads the itinerary rows of guests and groups from LogBook and keeps each language's itinerary
 * texts in EvConText. The guest searches hand a condition to entriesOf, which runs one query and
 * passes its rows through an ItineraryFill; the group read does the same with a query of its own.
 * The fill drops rows by category, and its finish must follow the last row. Functions that fetch
 * the main connection themselves catch errors, show a box and return a fallback, while
 * SaveItineraryTextsOn lets errors reach its caller.
 */
#include "itineraries/ItineraryData.h"

#include "app/AppTables.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionKeys.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "logbook/LogbookTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/Schema.h"
#include "platform/SqliteText.h"
#include "platform/Vb.h"

#include <QHash>
#include <QSet>

namespace brv {

namespace {

// An itinerary row's columns of its entry (current or archived alike); the guest's name is
// the two names joined, the colour the entry's status.
const db::RowMap<ItineraryRow, LogBookTable>& itineraryRow() {
    using R = ItineraryRow;
    // Built once and shared by later reads. An entry without a stored block gets start -1 and
    // length 0 instead of null. The guest's name and the colour are not mapped; ItineraryFill::add
    // sets them after the read.
    static const db::RowMap<ItineraryRow, LogBookTable> map{
        {"ReferDate", &R::referDate}, {"ReferTime", &R::referTime}, {"EntryType", &R::category},
        {"ArrivalDate", &R::arrivalDate}, {"LogID", &R::logId},     {"NoteField", &R::note},
        {"ProfileID", &R::profileId}, {"RoomNumber", &R::room},     {"ContactID", &R::contactId},
        {"DEBlockStart", &R::blockStart, db::NullGives(-1)}, {"DEBlockLength", &R::blockLength, db::NullGives(0)}};
    return map;
}


// The itinerary rows are read with the columns they show and carry, never the whole entry.
const QString kEntryColumns = QStringLiteral(
    "SELECT LogID, LastName, FirstName, ReferDate, ReferTime, EntryType, ArrivalDate, NoteField, ProfileID, RoomNumber, "
    "ContactID, Pending, Complete, DEBlockStart, DEBlockLength FROM LogBook");

// Puts a capital at the start and after white space and makes the rest small, so "O'BRIEN, mary
// ann" becomes "O'brien, Mary Ann": the apostrophe is no space, so the b after it stays small.
QString properCase(const QString& text) {
    QString out = text.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter()) c = c.toUpper();
        start = c.isSpace();
    }
    return out;
}

// The first part is for showing; the last and first names stay as stored, so they can be compared
// with the columns again. Rows differing in letter case alone show alike but remain separate
// items.
std::vector<GuestName> namesOf(const std::vector<db::Row>& rows) {
    std::vector<GuestName> names;
    names.reserve(rows.size());
    for (const db::Row& r : rows) {
        const QString last = r.text(QStringLiteral("LastName")), first = r.text(QStringLiteral("FirstName"));
        names.push_back({properCase(last + QStringLiteral(", ") + first), last, first});
    }
    return names;
}

// The column equals the text in any letter case, through the column's prefix index: on
// PostgreSQL that index is on lower(column), on SQLite on the column's own case-blind order.
void sameText(db::Where& where, const QString& column, const QString& text) {
    if (where.engine() == db::Engine::PostgreSQL)
        where.add(QStringLiteral("lower(%1::text) = lower(?)").arg(column), {text});
    else
        where.equals(column, text);
}

// A status colour option: its first 10 characters as a whole number; -1 (the grid's own text
// colour) when it is empty or not a number.
qint64 colorOption(const TextOption& key) {
    // The cut comes before the trim, so leading blanks count among the ten characters. "255"
    // followed by seven blanks and a word gives 255, while "12 abc" is no number and gives -1.
    const QString text = GetOption(key).left(10).trimmed();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : -1;
}

// What one fill of an itinerary reads once: the categories kept off itineraries and the
// status colours; the categories not found are told once at the end.
class ItineraryFill {
public:
    // Loads the whole category table into a hash, so a row's category costs a lookup and not a
    // query. Keys are lower-cased here and again in add, which makes the match blind to letter
    // case. A null DNPItinerary counts as printable. Without colours the options are not read.
    ItineraryFill(db::Connection& c, bool colored) : m_colored(colored) {
        for (const db::Row& r : c.select(QStringLiteral("SELECT LogType, DNPItinerary FROM LogType")))
            m_printable.insert(db::LowerCased(r.text(QStringLiteral("LogType"))),
                               r.isNull(QStringLiteral("DNPItinerary")) || !r.boolean(QStringLiteral("DNPItinerary")));
        if (colored) {
            m_pending = colorOption(opt::ColorPending);
            m_complete = colorOption(opt::ColorComplete);
            m_incomplete = colorOption(opt::ColorIncomplete);
        }
    }
    // Tells the categories that were not found, once for the fill.
    void finish() {
        // The box carries the name PrintOnIntinerary, the function that makes the same check for a
        // single category. When an exception ends the fill early, this is not reached and the
        // missing categories go untold.
        if (!m_missing.isEmpty())
            ShowModuleError(QStringLiteral("PrintOnIntinerary"), kModDatabase,
                            ProcError(3021, QStringLiteral("The category ") + m_missing.join(QStringLiteral(", ")) +
                                                QStringLiteral(" was not found; its entries are left out.")));
    }
    ItineraryFill(const ItineraryFill&) = delete;
    ItineraryFill& operator=(const ItineraryFill&) = delete;

    // Appends the row unless its category is unknown or kept off itineraries. An unknown category
    // is remembered for finish, while one that is kept off is dropped without a word.
    void add(std::vector<ItineraryRow>& rows, const db::Row& r) {
        const QString category = r.text(QStringLiteral("EntryType"));
        const auto found = m_printable.constFind(db::LowerCased(category));
        if (found == m_printable.constEnd()) {
            if (!m_missing.contains(category)) m_missing << category;
            return;
        }
        if (!*found) return;
        ItineraryRow row = itineraryRow().read(r);
        row.guestName = r.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + r.text(QStringLiteral("LastName"));
        if (m_colored) {
            auto on = [&](const char* column) { return !r.isNull(QLatin1String(column)) && r.boolean(QLatin1String(column)); };
            // Pending goes before complete: an entry with both flags takes the pending colour, and
            // one with neither flag, or with nulls, takes the incomplete colour.
            row.color = on("Pending") ? m_pending : on("Complete") ? m_complete : m_incomplete;
        }
        rows.push_back(std::move(row));
    }

private:
    bool m_colored;
    QHash<QString, bool> m_printable;
    qint64 m_pending = -1, m_complete = -1, m_incomplete = -1;
    QStringList m_missing;
};

// The shared read behind the GetGuestDetails functions: the caller's condition is joined with the
// rule that cancelled entries stay out. After an error the box names the given procedure and the
// rows gathered so far are returned, none if the query itself failed, so callers cannot tell a
// failure from a guest without entries.
std::vector<ItineraryRow> entriesOf(const QString& procedure, const std::function<void(db::Where&)>& condition) {
    std::vector<ItineraryRow> rows;
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        condition(where);
        where.equals(QStringLiteral("Cancelled"), false);
        // Dates are stored as year/month/day text, so ordering by text is ordering by time. LogID
        // comes last to give entries that are otherwise equal a fixed order.
        const auto found = c.select(kEntryColumns + where.clause() + QStringLiteral(" ORDER BY ReferDate, ReferTime, EntryType, LogID"),
                                    where.params());
        ItineraryFill fill(c, true);
        for (const db::Row& r : found) fill.add(rows, r);
        fill.finish();
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
    }
    return rows;
}

} // namespace

// Finds guests by what was typed: without a comma, any part of the last name; with one, part of
// the last name and the beginning of the first name.
std::vector<GuestName> GetGuestList(const QString& typed) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        QString trigrams;
        // The trigram table's name is passed on only when this SQLite database has the table; on
        // PostgreSQL the name stays empty.
        if (c.engine() == db::Engine::SQLite) {
            trigrams = db::trigramTable(QStringLiteral("LogBook"), QStringLiteral("LastName"));
            if (!c.tableExists(trigrams)) trigrams.clear();
        }
        const int comma = int(typed.indexOf(QLatin1Char(',')));
        // For "Smi, Jo" the comma is at 3, so the last name must contain "Smi" and the first name
        // must start with "Jo", taken from position 5.
        if (comma < 0) {
            where.containsIndexed(QStringLiteral("LogBook"), QStringLiteral("LastName"), typed, QStringLiteral("LogID"), trigrams);
        } else {
            // The character after the comma, normally a blank, is skipped.
            where.containsIndexed(QStringLiteral("LogBook"), QStringLiteral("LastName"), TrimBlanks(typed.left(comma)),
                                  QStringLiteral("LogID"), trigrams);
            where.startsWith(QStringLiteral("FirstName"), TrimBlanks(typed.mid(comma + 2)));
        }
        // DISTINCT gives a guest with many entries one line. Cancelled entries count here, though
        // entriesOf leaves them out, so a listed guest can have an empty itinerary.
        return namesOf(c.select(QStringLiteral("SELECT DISTINCT LastName, FirstName FROM LogBook") + where.clause() +
                                    QStringLiteral(" ORDER BY LastName, FirstName"),
                                where.params()));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetGuestList"), kModDatabase, asProcError(e));
        return {};
    }
}

// Lists the guests arriving on one day. The date is turned into text first because the column
// holds text; as in GetGuestList, cancelled entries count.
std::vector<GuestName> GetGuestListA(const QDate& arrival) {
    try {
        return namesOf(RequireMainConnection().select(
            QStringLiteral("SELECT DISTINCT LastName, FirstName FROM LogBook WHERE ArrivalDate = ? ORDER BY LastName, FirstName"),
            {vb::dateText(arrival)}));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetGuestListA"), kModDatabase, asProcError(e));
        return {};
    }
}

// The last name goes through sameText, so its index serves the search whatever the letter case;
// the first name then narrows the result.
std::vector<ItineraryRow> GetGuestDetails(const QString& lastName, const QString& firstName) {
    return entriesOf(QStringLiteral("GetGuestDetails"), [&](db::Where& w) {
        sameText(w, QStringLiteral("LastName"), lastName);
        w.equals(QStringLiteral("FirstName"), firstName);
    });
}

// Narrows the guest to one stay. The arrival is compared as it is given, so it must have the form
// the column stores.
std::vector<ItineraryRow> GetGuestDetailsA(const QString& lastName, const QString& firstName, const QString& arrival) {
    return entriesOf(QStringLiteral("GetGuestDetailsA"), [&](db::Where& w) {
        w.equals(QStringLiteral("ArrivalDate"), arrival);
        sameText(w, QStringLiteral("LastName"), lastName);
        w.equals(QStringLiteral("FirstName"), firstName);
    });
}

// Selects by the guest's ID alone, so namesakes with other IDs do not mix in and entries under a
// changed name are still found.
std::vector<ItineraryRow> GetGuestDetailsByGuestID(const QString& guestId) {
    return entriesOf(QStringLiteral("GetGuestDetailsByGuestID"),
                     [&](db::Where& w) { w.equals(QStringLiteral("GuestID"), guestId); });
}

// Checks one category with a query of its own; ItineraryFill applies the same rule to many rows. A
// null flag means it prints. An unknown category shows the box and answers false, as does any
// other failure.
bool PrintOnIntinerary(const QString& category) {
    try {
        auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT DNPItinerary FROM LogType WHERE LogType = ?"), {category});
        if (!row) throw ProcError(3021, QStringLiteral("The category ") + category + QStringLiteral(" was not found."));
        return row->isNull(QStringLiteral("DNPItinerary")) || !row->boolean(QStringLiteral("DNPItinerary"));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("PrintOnIntinerary"), kModDatabase, asProcError(e));
        return false;
    }
}

// hasEntries tells whether the group has entries at all, cancelled ones included, while the rows
// leave those out. A group with three cancelled entries therefore gives hasEntries true and no
// rows. A failure resets it to false.
GroupItineraries GetGroupItineraries(qint32 groupId) {
    GroupItineraries out;
    try {
        db::Connection& c = RequireMainConnection();
        if (!c.selectOne(QStringLiteral("SELECT LogID FROM LogBook WHERE GroupID = ? LIMIT 1"), {groupId})) return out;
        out.hasEntries = true;
        // One statement for the whole group: namesakes compare alike, so one guest's rows
        // stand together whatever the letter case of the stored names.
        const auto found = c.select(kEntryColumns + QStringLiteral(" WHERE GroupID = ? AND Cancelled = ? ORDER BY LastName, "
                                                                   "FirstName, ReferDate, ReferTime, EntryType, LogID"),
                                    {groupId, false});
        // No status colours are wanted here, so the rows keep the colour they are created with.
        ItineraryFill fill(c, false);
        for (const db::Row& r : found) fill.add(out.rows, r);
        fill.finish();
    } catch (const std::exception& e) {
        ShowProcedureError(QStringLiteral("GetGroupItineraries"), kModDatabase, asProcError(e));
        out.hasEntries = false;
    }
    return out;
}

// Builds the text type that keeps languages apart under the shared key 0: letter H and language 2
// give "H2". Reading, saving and deleting must all use it to meet the same rows.
QString ItineraryTextType(QChar letter, qint32 languageId) { return QString(letter) + QString::number(languageId); }

// The values are assigned by position, so their order must stay that of the struct: header,
// footer, confirmation footer.
ItineraryTexts GetItineraryTexts(qint32 languageId) {
    return {GetECT(0, ItineraryTextType(QLatin1Char('H'), languageId)), GetECT(0, ItineraryTextType(QLatin1Char('F'), languageId)),
            GetECT(0, ItineraryTextType(QLatin1Char('S'), languageId))};
}

namespace {

// The class of the itinerary-text locks among the database's advisory locks (two-key form);
// the language is the second key.
constexpr int kItineraryTextsLock = 0x49544E54;

// The order must match the part arrays in storedTexts and SaveItineraryTextsOn, which pair letters
// and texts by index; moving a letter would store one text under another's type.
const QChar kTextLetters[] = {QLatin1Char('H'), QLatin1Char('F'), QLatin1Char('S')};

// A language's three texts as stored, read on the connection.
ItineraryTexts storedTexts(db::Connection& c, qint32 languageId) {
    // A long text lies in several rows, joined again in Sequence order; a text without rows comes
    // back empty.
    QString parts[3];
    for (int i = 0; i < 3; ++i)
        for (const db::Row& r : c.select(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                                        "ORDER BY Sequence"),
                                         {0, ItineraryTextType(kTextLetters[i], languageId)}))
            parts[i] += db::textOf<EvConTextTable>(r, "NoteField");
    return {parts[0], parts[1], parts[2]};
}

} // namespace

// Without `loaded` the texts are written unconditionally; with it, they are written only if the
// window changed them and the stored ones still equal what it loaded. Without `useHeadFoot` that
// option is left alone. Errors are thrown to the caller.
db::SaveResult SaveItineraryTextsOn(db::Connection& c, qint32 languageId, const ItineraryTexts& texts, ItineraryTexts* loaded,
                                    std::optional<bool> useHeadFoot) {
    const bool saved = db::inTransaction(c, [&] {
        // One language's texts are saved by one desk at a time (SQLite's write lock serves the
        // same on its side); a set saved since the window loaded it is left as it is.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                     {kItineraryTextsLock, languageId});
        // Texts the window did not change are left as they are.
        const bool changed = !loaded || texts != *loaded;
        // The comparison must come after the lock: otherwise two desks could both find the old
        // texts and the later one would overwrite the earlier. Leaving here means that nothing has
        // been written, the option included.
        if (changed && loaded && storedTexts(c, languageId) != *loaded) return false;
        const QString* parts[] = {&texts.header, &texts.footer, &texts.confirmationFooter};
        for (int i = 0; i < 3 && changed; ++i) {
            const QString type = ItineraryTextType(kTextLetters[i], languageId);
            // The old pieces go first because the new text may need fewer: going from three pieces
            // to two, the third would otherwise stay and be joined to the end at the next read.
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {0, type});
            const QStringList pieces = TextPieces(*parts[i]);
            for (int n = 0; n < pieces.size(); ++n)
                c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                          {0, type, n + 1, pieces[n]});
        }
        // Written in the same transaction, so the option and the texts are kept together or not at
        // all. It is also written when the texts are unchanged, and then without comparing them.
        if (useHeadFoot) {
            OptionRowUpdate option;
            option.set(opt::UseHeadFoot, *useHeadFoot);
            option.run(c);
        }
        // Read back instead of copied from `texts`, because the next save compares `loaded` with
        // what storedTexts returns; any difference made by storing would otherwise look like
        // another desk's change.
        if (changed && loaded) *loaded = storedTexts(c, languageId);
        return true;
    });
    return saved ? db::SaveOutcome::Saved : db::SaveOutcome::ChangedElsewhere;
}

// Runs the save on the main connection and turns an exception into Failed after showing its box;
// ChangedElsewhere passes through without one.
db::SaveResult SaveItineraryTexts(qint32 languageId, const ItineraryTexts& texts, ItineraryTexts* loaded,
                                  std::optional<bool> useHeadFoot) {
    try {
        return SaveItineraryTextsOn(RequireMainConnection(), languageId, texts, loaded, useHeadFoot);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("SaveItineraryTexts"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

// Answers 0 once the texts are deleted, or the error's number after its box. A language without
// stored texts also gives 0, as deleting no rows is no error.
qint32 DeleteItineraryTexts(qint32 languageId) {
    try {
        // The three texts go together or not at all.
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            for (QChar letter : {QLatin1Char('H'), QLatin1Char('F'), QLatin1Char('S')})
                c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = 0 AND EvConType = ?"),
                          {ItineraryTextType(letter, languageId)});
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("DeleteItineraryTexts"), kModDatabase, error);
        // An error that carries no number is answered as 5, since 0 would read as success.
        return qint32(error.number() ? error.number() : 5);
    }
}

} // namespace brv
