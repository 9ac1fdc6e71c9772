/*
 * Fills two desktop database files for a handheld organiser, one from the contacts database and
 * one from the logbook. Both builds run alike: open or create the file, empty and refill its
 * tables inside one transaction, then close it. The contact build goes on to compact the file into
 * a copy and swap the two, which is why it first clears up after an interrupted swap. The logbook
 * build takes each entry's note apart with its category's design rows, giving one row per filled
 * field and one for the text left over. Exceptions from the helpers end in the two build
 * functions, which show the box and answer false.
 */
#include "export/HandheldSync.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/JoinedNames.h"
#include "app/MainConnection.h"
#include "app/Settings.h"
#include "contacts/ContactsConnection.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookNotes.h"
#include "logbook/LogbookTables.h"
#include "platform/DesktopDb.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace brv {

namespace {


// The tables of each file, made with a file that is not there yet (docs/DESKTOP-FILES.md):
// numbers as INTEGER, every other column as TEXT.
const QStringList kContactTables = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS Contact (ContactID INTEGER, ContactName TEXT, NickName TEXT, "
                   "Address TEXT, CrossStreets TEXT, City TEXT, State TEXT, PostalCode TEXT, KeywordSet TEXT, "
                   "Rating INTEGER, Ranking INTEGER)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS Search (ContactID INTEGER, ContactName TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS KeySearch (ContactID INTEGER, KeywordSet TEXT, ContactName TEXT)")};
// LogID ties the three tables together: an entry has one LogAD row, any number of LogDE rows and
// at most one LogDEB row. IF NOT EXISTS leaves a table that is already there as it is, so a column
// added here does not reach existing files by this statement.
const QStringList kLogTables = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS LogAD (LogID INTEGER, FirstName TEXT, LastName TEXT, EntryType TEXT, "
                   "ReferDate TEXT, ArrivalDate TEXT, EnteredBy TEXT, EntryDate TEXT, EntryTime TEXT, Status TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS LogDE (LogID INTEGER, Sequence INTEGER, Heading TEXT, Detail TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS LogDEB (LogID INTEGER, ExtraInfo TEXT)")};

// Removes the blank character only, where trimmed() would also take tabs and line breaks. A text
// of nothing but blanks comes out empty, since first then runs up to last.
QString withoutOuterBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == u' ') ++first;
    while (last > first && text.at(last - 1) == u' ') --last;
    return text.mid(first, last - first);
}

// A date as the print options' boxes hold it: the user's short date (with a four-digit
// year) or "yyyy/mm/dd"; invalid when the text is neither.
QDate readDate(const QString& text) {
    const QString t = text.trimmed();
    // The invalid date makes BuildHostTable refuse an empty box with its message.
    if (t.isEmpty()) return {};
    QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    // Widens a short year, so "M/d/yy" becomes "M/d/yyyy" and a year typed as 2007 is read in
    // full.
    if (!pattern.contains(QStringLiteral("yyyy"))) pattern.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    const QDate d = QLocale::system().toDate(t, pattern);
    // The workstation's own format is tried first, so its order of day and month decides how
    // 3/4/2007 is read; the other form is tried only when that fails.
    return d.isValid() ? d : vb::parseDateText(t);
}

// A text as the files take it: never Null (a Null QString would bind as one).
QVariant textValue(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }
// A text column's value for the files: a Null as an empty text.
QVariant textOf(const db::Row& r, const char* column) { return textValue(r.text(QLatin1String(column))); }
// A number column's value: a Null stays Null.
QVariant numberOf(const db::Row& r, const char* column) {
    const QString name = QLatin1String(column);
    return r.isNull(name) ? QVariant() : QVariant(r.int32(name));
}

// A copy of the contact file that a build stopped short of putting in its place: taken back
// when the file itself is gone, dropped when the file is there.
void takeBackLeftover(const QString& file, const QString& copy) {
    if (!QFileInfo::exists(copy)) return;
    // With both files present the build stopped before the old file was deleted, and the copy may
    // be incomplete. With only the copy present it stopped between the delete and the rename, when
    // the copy was already whole and holds the only rows.
    if (QFileInfo::exists(file))
        DeleteDesktopFile(copy);
    else
        RenameDesktopFile(copy, file);
}

// Must run inside the caller's transaction: the tables are emptied first, and an error while
// reading the contacts has to bring the old rows back.
void fillContactTables(DesktopDb& file) {
    db::Connection& source = ContactsConnection();
    file.execute(QStringLiteral("DELETE FROM Contact"));
    file.execute(QStringLiteral("DELETE FROM Search"));
    file.execute(QStringLiteral("DELETE FROM KeySearch"));
    source.forEach(QStringLiteral("SELECT * FROM Contact ORDER BY ContactName, ContactID"), {}, [&](const db::Row& r) {
        file.execute(QStringLiteral("INSERT INTO Contact (ContactID, ContactName, NickName, Address, CrossStreets, City, "
                                    "State, PostalCode, KeywordSet, Rating, Ranking) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {numberOf(r, "ContactID"), HandheldContactName(r.text(QStringLiteral("ContactName"))),
                      textOf(r, "NickName"), textOf(r, "Address"), textOf(r, "CrossStreets"), textOf(r, "City"),
                      textOf(r, "State"), textOf(r, "PostalCode"), textOf(r, "KeywordSet"), numberOf(r, "Rating"),
                      numberOf(r, "Ranking")});
    });
    // A second pass over the contacts, because Search takes its rows in ID order and Contact in
    // name order.
    source.forEach(QStringLiteral("SELECT ContactID, ContactName FROM Contact ORDER BY ContactID"), {}, [&](const db::Row& r) {
        file.execute(QStringLiteral("INSERT INTO Search (ContactID, ContactName) VALUES (?, ?)"),
                     {numberOf(r, "ContactID"), HandheldContactName(r.text(QStringLiteral("ContactName")))});
    });
    // Read once before the loop; HandheldKeywords needs the full list for every contact to
    // recognise keywords that hold a comma.
    QStringList known;
    for (const db::Row& r : source.select(QStringLiteral("SELECT Keyword FROM Keyword")))
        known << r.text(QStringLiteral("Keyword"));
    source.forEach(QStringLiteral("SELECT ContactID, KeywordSet, ContactName FROM Contact ORDER BY KeywordSet, ContactID"), {},
                   [&](const db::Row& r) {
                       const QString name = HandheldContactName(r.text(QStringLiteral("ContactName")));
                       // A contact with the list "Dining, Spa" gets two rows, "Dining" and "Spa",
                       // both with the same ID and name.
                       for (const QString& keyword : HandheldKeywords(r.text(QStringLiteral("KeywordSet")), known))
                           file.execute(QStringLiteral("INSERT INTO KeySearch (ContactID, KeywordSet, ContactName) VALUES (?, ?, ?)"),
                                        {numberOf(r, "ContactID"), textValue(keyword), name});
                   });
}

// A category's design rows by its name, read once per build.
class DesignsByCategory {
public:
    explicit DesignsByCategory(db::Connection& c) : m_c(c) {}
    // The reference points into the hash, and a later call that adds a category may move it. Use
    // it up before asking for the next category, as fillLogTables does by asking once per entry.
    const std::vector<DEDesignRow>& of(const QString& category) {
        auto it = m_designs.find(category);
        if (it != m_designs.end()) return *it;
        const QVariant id = m_c.scalar(QStringLiteral("SELECT LogTypeID FROM LogType WHERE LogType = ?"), {category});
        // A category that is not found takes the design rows stored under 0, normally none.
        return *m_designs.insert(category, GetDEDesign(m_c, id.isNull() ? 0 : id.toInt()));
    }

private:
    db::Connection& m_c;
    QHash<QString, std::vector<DEDesignRow>> m_designs;
};

// Needs both bounds as vb::dateText writes them, not as typed, because the query compares
// ReferDate with them directly. Entries without a reference date match neither comparison and are
// left out.
void fillLogTables(DesktopDb& file, const QString& from, const QString& through) {
    db::Connection& c = RequireMainConnection();
    file.execute(QStringLiteral("DELETE FROM LogAD"));
    file.execute(QStringLiteral("DELETE FROM LogDE"));
    file.execute(QStringLiteral("DELETE FROM LogDEB"));
    DesignsByCategory designs(c);
    const auto entries = c.select(
        QStringLiteral("SELECT LogID, FirstName, LastName, EntryType, ReferDate, ArrivalDate, EnteredBy, EntryDate, EntryTime, "
                       "NoteField, Pending, Cancelled, Complete, DEBlockStart, DEBlockLength FROM LogBook WHERE ReferDate >= ? "
                       "AND ReferDate <= ? "
                       "ORDER BY LastName, FirstName, LogID"),
        {from, through});
    for (const db::Row& r : entries) {
        const qint32 logId = r.int32(QStringLiteral("LogID"));
        file.execute(QStringLiteral("INSERT INTO LogAD (LogID, FirstName, LastName, EntryType, ReferDate, ArrivalDate, "
                                    "EnteredBy, EntryDate, EntryTime, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {logId, textOf(r, "FirstName"), textOf(r, "LastName"), textOf(r, "EntryType"), textOf(r, "ReferDate"),
                      textOf(r, "ArrivalDate"), textOf(r, "EnteredBy"), textOf(r, "EntryDate"), textOf(r, "EntryTime"),
                      HandheldStatus(r.boolean(QStringLiteral("Pending")), r.boolean(QStringLiteral("Cancelled")),
                                     r.boolean(QStringLiteral("Complete")))});
        // The note field and the text from ReadLogText are joined first, and the joined text
        // serves both the field search and the cut at the end. The positions found are only right
        // for this one text.
        const QString note = db::textOf<LogBookTable>(r, "NoteField") + ReadLogText(c, logId, false);
        const std::vector<DEDesignRow>& design = designs.of(r.text(QStringLiteral("EntryType")));
        const auto number = [&](const char* column, qint64 none) {
            return r.isNull(QLatin1String(column)) ? none : qint64(r.int32(QLatin1String(column)));
        };
        const DENote read(note, StoredPlace(number("DEBlockStart", -1), number("DEBlockLength", 0)), DesignRows(design));
        // The rest of the note begins behind the line of the last field found.
        qsizetype rest = 0;
        int place = 0;
        for (const DEDesignRow& field : design) {
            // Counted before the caption test, so a field without a caption still uses up its
            // number: captions "Name", "" and "Time" give Sequence 1 and 3.
            ++place;
            if (field.labelText.isEmpty()) continue;
            const DataElement value = read.element(field.labelText);
            // Taken before the value is tested, so a field found without a value still moves rest
            // on although it gets no LogDE row.
            if (value.scanPosition) rest = *value.scanPosition;
            if (!value.value.trimmed().isEmpty())
                file.execute(QStringLiteral("INSERT INTO LogDE (LogID, Sequence, Heading, Detail) VALUES (?, ?, ?, ?)"),
                             {logId, place, field.labelText, value.value});
        }
        // With no field found rest is still 0 and the whole note goes to LogDEB. In a note of 120
        // characters a rest of 80 stores the last 40, and a rest of 120 stores no row.
        if (rest < note.size())
            file.execute(QStringLiteral("INSERT INTO LogDEB (LogID, ExtraInfo) VALUES (?, ?)"), {logId, note.mid(rest)});
    }
}

} // namespace

QString HandheldFolder() { return QDir(App().DatabaseFolder).filePath(QStringLiteral("PalmSync")); }

QString HandheldContactName(const QString& name) {
    QString cleaned = withoutOuterBlanks(name);
    // Tested after the blanks are gone, so a name of blanks only also becomes a single blank.
    if (cleaned.isEmpty()) return QStringLiteral(" ");
    // Together the two replacements turn "Smith & Co|Bar" into "Smith and Co!Bar".
    cleaned.replace(u'|', u'!');
    cleaned.replace(QStringLiteral("&"), QStringLiteral("and"));
    return cleaned;
}

QStringList HandheldKeywords(const QString& keywordSet, const QStringList& known) {
    QStringList keywords;
    // Blanks are removed after the cut, so NamesOfJoinedList sees the keyword list as it is
    // stored.
    for (const QString& keyword : NamesOfJoinedList(keywordSet, known)) keywords << withoutOuterBlanks(keyword);
    return keywords;
}

// The order of the tests decides when several flags are set: an entry both cancelled and complete
// reads "Cancelled".
QString HandheldStatus(bool pending, bool cancelled, bool complete) {
    if (pending) return QStringLiteral("Pending");
    if (cancelled) return QStringLiteral("Cancelled");
    if (complete) return QStringLiteral("Complete");
    return QStringLiteral("Incomplete");
}

bool BuildContactTable() {
    try {
        const QString path = DesktopDbPath(HandheldFolder(), QStringLiteral("ContactS"));
        const QString copy = DesktopDbPath(HandheldFolder(), QStringLiteral("ContactSc"));
        // Has to come before openOrCreate, which would make a new empty file under the missing
        // name; the leftover copy would then no longer be taken back.
        takeBackLeftover(path, copy);
        auto file = DesktopDb::openOrCreate(path, kContactTables);
        file->inTransaction([&] { fillContactTables(*file); });
        // Closed before compacting, as the file is next read by path and then deleted, which
        // Windows refuses while it is open.
        file->close();
        // The compacted copy takes the file's place only once it is complete.
        try {
            CompactDesktopDb(path, copy);
        } catch (...) {
            // Drops a half-written copy and passes the error on to the outer handler. The file
            // itself stays, already holding the new rows, only not compacted.
            if (QFileInfo::exists(copy)) QFile::remove(copy);
            throw;
        }
        // The name has to be free before the rename. A stop between these two steps leaves only
        // the copy, which takeBackLeftover puts back at the next build.
        DeleteDesktopFile(path);
        RenameDesktopFile(copy, path);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("BuildContactTable"), kModDatabase, asProcError(e));
        return false;
    }
}

bool BuildHostTable(const QString& from, const QString& through) {
    const QDate first = readDate(from), last = readDate(through);
    // Only the form of the dates is tested. With from later than through the query finds no entry,
    // and the build ends with empty tables.
    if (!first.isValid() || !last.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter valid dates in From: and Through:."), vb::vbExclamation);
        return false;
    }
    try {
        auto file = DesktopDb::openOrCreate(DesktopDbPath(HandheldFolder(), QStringLiteral("LogSync")), kLogTables,
                                            GetSetting(setting::LogSyncPassword));
        // This file is refilled in place, with no copy or swap, so the transaction alone keeps the
        // former rows when a step fails.
        file->inTransaction([&] { fillLogTables(*file, vb::dateText(first), vb::dateText(last)); });
        file->close();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("BuildHostTable"), kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace brv
