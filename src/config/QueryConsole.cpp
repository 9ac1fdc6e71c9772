/*
 * Runs typed SQL and a set of orphan searches on the main connection, and deletes the keys those
 * searches turn up. A search goes from its statement through RunConsoleStatement to ReadFinderRow,
 * which judges one row, and then to DeleteFinderKey. The fixed searches come from a table; the
 * coded one is built from names that must first pass CheckCodedFinder. Deletions are logged after
 * they succeed, with card numbers masked. Apart from the constant table no state is kept, so the
 * caller carries the names and rows from step to step.
 */
#include "config/QueryConsole.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Characters.h"
#include "platform/Db.h"
#include "security/CardScreening.h"
#include "security/SecurityLog.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace brv {

namespace {

// One search with its matching deletion. The first column selected must be the key that the delete
// statement binds as its single parameter, because ReadFinderRow takes the key from the front of
// the row and the parent from its back.
struct FixedFinder {
    Finder finder;
    const char* caption;
    const char* statement;
    const char* deleteStatement;
    const char* resultLine; // %1: the key
};

// The parent's key comes last in each statement: a row is an orphan when it is Null, whatever
// the parent's other columns hold.
const FixedFinder kFinders[] = {
    {Finder::LogText, "Orphan LogText",
     "SELECT LogText.LogID, EntryDate, Logbook.LogID AS ParentID FROM LogText LEFT JOIN Logbook ON LogText.LogID = "
     "Logbook.LogID;",
     "DELETE FROM LogText WHERE LogID = ?", "Log Text for Key: %1 deleted."},
    {Finder::MsgText, "Orphan MsgText",
     "SELECT MsgText.TimerID, ConciergeName, MsgTimer.TimerID AS ParentID FROM MsgText LEFT JOIN MsgTimer ON "
     "MsgText.TimerID = MsgTimer.TimerID;",
     "DELETE FROM MsgText WHERE TimerID = ?", "Message Text Entry for Key: %1 deleted."},
    {Finder::LogMsgs, "Orphan LogMsgs",
     "SELECT TimerID, EnteredBy, Logbook.LogID AS ParentID FROM MsgTimer LEFT JOIN Logbook ON MsgTimer.LogbookID = "
     "Logbook.LogID Where MsgTimer.LogbookID > 0;",
     "DELETE FROM MsgTimer WHERE TimerID = ?", "Message Entry for Key: %1 deleted."},
    {Finder::DEDesign, "Orphan DEDesign",
     "SELECT DEDesign.LogTypeID, LogType, LogType.LogTypeID AS ParentID FROM DEDesign LEFT JOIN LogType ON "
     "DEDesign.LogTypeID = LogType.LogTypeID;",
     "DELETE FROM DEDesign WHERE LogTypeID = ?", "DE Design Entries for Key: %1 deleted."},
    {Finder::MessagesNoText, "Orphan Messages (Non Log/No Text)",
     "SELECT MsgTimer.TimerID, MsgDateTime, ConciergeName, MsgText, MsgText.TimerID AS ParentID FROM MsgTimer LEFT "
     "JOIN MsgText ON MsgTimer.TimerID = MsgText.TimerID Where LogbookID = 0;",
     "DELETE FROM MsgTimer WHERE TimerID = ?", "Message Entry for Key: %1 deleted."},
};

// Null means the coded finder, and callers use that to switch to the names the user gave.
const FixedFinder* fixedFinder(Finder finder) {
    for (const FixedFinder& f : kFinders)
        if (f.finder == finder) return &f;
    return nullptr;
}

// A key as the result lines show it: a whole number without a fraction.
QString keyText(const QVariant& key) {
    // A key held as a double, say 12.0, is shown as 12, while 2.5 keeps its fraction. The limit of
    // 1e15 keeps the conversion to a 64-bit integer exact.
    if (key.typeId() == QMetaType::Double) {
        const double d = key.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
    }
    return key.toString();
}

// The catalogue's spelling of a name, or empty.
QString spelled(const QStringList& names, const QString& typed) {
    // Case and outer blanks are ignored, and the first match is returned in the catalogue's own
    // spelling, which matters once the name is quoted.
    for (const QString& name : names)
        if (name.compare(typed.trimmed(), Qt::CaseInsensitive) == 0) return name;
    return QString();
}

// Raises an error instead of returning -1, so callers can use the result as an index without a
// test.
int fieldIndex(const QStringList& fields, const QString& name) {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    throw itemNotFoundError(name);
}

} // namespace

// Turns localized truth words into 1 and 0. With "True" and "False", "WHERE (A = True) AND B =
// False" becomes "WHERE (A = 1) AND B = 0". The match is case-sensitive and needs a blank, a
// closing bracket or a comma after the word, or the end of the text.
QString AdjustSQLBooleans(const QString& sql, const QString& trueWord, const QString& falseWord) {
    QString text = sql;
    for (const auto& [word, number] : {std::pair{trueWord, QStringLiteral("1")}, std::pair{falseWord, QStringLiteral("0")}}) {
        // An empty word would match before every follower and put a digit in front of each blank,
        // bracket and comma.
        if (word.isEmpty()) continue;
        for (const QString& follower : {QStringLiteral(" "), QStringLiteral(")"), QStringLiteral(",")})
            text.replace(word + follower, number + follower);
    }
    // The last word has no follower, so the loop cannot reach it. At most one of the two words is
    // replaced here.
    if (!falseWord.isEmpty() && text.endsWith(falseWord)) text = text.chopped(falseWord.size()) + QLatin1Char('0');
    else if (!trueWord.isEmpty() && text.endsWith(trueWord)) text = text.chopped(trueWord.size()) + QLatin1Char('1');
    return text;
}

// Masking sits here so that every action logged through this function passes it, including keys
// and statements put into the text by the deletions below.
void LogConsoleAction(const QString& concierge, const QString& action) {
    WriteSecurityLog(SecurityLogLine(concierge, MaskEveryCardNumber(action)));
}

ConsoleResult RunConsoleStatement(const QString& sql) {
    ConsoleResult result;
    try {
        QSqlQuery q = RequireMainConnection().exec(sql);
        // A statement that yields no rows returns at once with hasRows false and both lists empty;
        // a SELECT that finds nothing still has hasRows true.
        result.hasRows = q.isSelect();
        if (!result.hasRows) return result;
        // The names are taken before the first row is read, so an empty result still has its
        // column headings.
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) result.fields << record.fieldName(i);
        while (q.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i < record.count(); ++i) row.push_back(q.value(i));
            result.rows.push_back(std::move(row));
        }
        // A row the database could not give ends the statement as a refusal, never as its last row.
        if (q.lastError().isValid())
            throw ProcError(dberr::StatementFailed, q.lastError().databaseText(), q.lastError().nativeErrorCode());
    } catch (const ProcError& e) {
        // The support log never holds what was typed: the statement goes by its kind and length.
        throw ProcError(e.number(), e.description(), e.nativeCode(), TypedStatementForLog(sql));
    }
    return result;
}

// Describes a statement without quoting it. "delete from X" gives "console DELETE statement of 13
// characters", while "Smith 4" gives "console statement of 7 characters".
QString TypedStatementForLog(const QString& sql) {
    // Only a word the engines know as a statement's first is named; anything else the user
    // typed first may be a value.
    static const QStringList kinds = {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                      QStringLiteral("DELETE"), QStringLiteral("WITH"),   QStringLiteral("CREATE"),
                                      QStringLiteral("ALTER"),  QStringLiteral("DROP"),   QStringLiteral("VACUUM"),
                                      QStringLiteral("PRAGMA"), QStringLiteral("EXPLAIN"), QStringLiteral("ANALYZE")};
    const QString trimmed = sql.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed.at(end).isLetter()) ++end;
    // The leading run of letters is compared as a whole, so "SELECTED" does not pass for SELECT.
    const QString first = trimmed.left(end).toUpper();
    const QString kind = kinds.contains(first) ? first + QLatin1Char(' ') : QString();
    // The count is taken from the text as given, outer blanks included, not from the trimmed copy.
    return QStringLiteral("console %1statement of %2 characters").arg(kind).arg(CharacterCount(sql));
}

// Passes the database's own words on to the user; a blank description gets the general sentence
// without the colon.
QString ConsoleFailureText(const ProcError& error) {
    const QString words = error.description().trimmed();
    return ErrorBoxText(error,
                        words.isEmpty() ? QStringLiteral("The database did not carry out the statement.")
                                        : QStringLiteral("The database did not carry out the statement:\n\n%1").arg(words),
                        Operation::Change);
}

// Every value is followed by a comma and a blank, the last one too, and a Null leaves its place
// empty: 7, Null and "x" give "7, , x, ".
QString ConsoleRowLine(const std::vector<QVariant>& row) {
    QString line;
    for (const QVariant& value : row) line += (value.isNull() ? QString() : keyText(value)) + QStringLiteral(", ");
    return line;
}

QString FinderCaption(Finder finder) {
    if (const FixedFinder* f = fixedFinder(finder)) return QLatin1String(f->caption);
    return QStringLiteral("OrphanX (Coded)");
}

// Empty for the coded finder, whose statement comes from CodedFinderStatement once its names are
// checked.
QString FinderStatement(Finder finder) {
    const FixedFinder* f = fixedFinder(finder);
    return f ? QLatin1String(f->statement) : QString();
}

// Table and column names cannot be bound as parameters, so each typed name is looked up in the
// database and replaced by the spelling found there. Pass the returned names on, not the typed
// ones. The problem pointer must not be null; it is written only when a name is not found.
std::optional<CodedFinderNames> CheckCodedFinder(const CodedFinderNames& typed, QString* problem) {
    db::Connection& c = RequireMainConnection();
    const QStringList tables = c.userTables();
    CodedFinderNames names;
    auto table = [&](const QString& name, QString* into) {
        *into = spelled(tables, name);
        if (into->isEmpty()) *problem = QStringLiteral("\"%1\" is not a table of this database.").arg(name);
        return !into->isEmpty();
    };
    auto column = [&](const QStringList& columns, const QString& owner, const QString& name, QString* into) {
        *into = spelled(columns, name);
        if (into->isEmpty()) *problem = QStringLiteral("\"%1\" is not a column of %2.").arg(name, owner);
        return !into->isEmpty();
    };
    // Tables come first because the column lists are read by their corrected names. The checks
    // stop at the first failure, so the problem text names one wrong entry at a time.
    if (!table(typed.child, &names.child) || !table(typed.parent, &names.parent)) return std::nullopt;
    const QStringList childColumns = c.tableColumns(names.child);
    const QStringList parentColumns = c.tableColumns(names.parent);
    QString parentJoin;
    // The join column has to exist in both tables, the key only in the child and the tested column
    // only in the parent.
    if (!column(childColumns, names.child, typed.join, &names.join) ||
        !column(parentColumns, names.parent, typed.join, &parentJoin) ||
        !column(childColumns, names.child, typed.childKey, &names.childKey) ||
        !column(parentColumns, names.parent, typed.test, &names.test))
        return std::nullopt;
    return names;
}

// The left join keeps each child row and fills the parent's columns with Null where no parent
// matches. A matching parent whose tested column is Null looks the same, so the test column should
// be one the parent always fills.
QString CodedFinderStatement(const CodedFinderNames& n) {
    const db::Connection& c = RequireMainConnection();
    const QString child = c.quotedName(n.child), parent = c.quotedName(n.parent), join = c.quotedName(n.join);
    // All five names go in with one call, so a "%2" inside a name is not taken for a placeholder.
    return QStringLiteral("SELECT %1.%2, %3.%4 FROM %1 LEFT JOIN %3 ON %1.%5 = %3.%5;")
        .arg(child, c.quotedName(n.childKey), parent, c.quotedName(n.test), join);
}

// Answers whether the row is an orphan, and its key. For the fixed LogText search, a row of 41, a
// date and Null is an orphan with key 41. The coded finder looks its two columns up by name, so
// fields must come from the same result as the row.
FinderRow ReadFinderRow(Finder finder, const QStringList& fields, const std::vector<QVariant>& row,
                        const CodedFinderNames* coded) {
    // An empty row gives the default result instead of reaching front() or back(), which are
    // undefined on an empty vector.
    if (row.empty()) return {};
    if (finder == Finder::Coded) {
        if (!coded) throw itemNotFoundError(QStringLiteral("KeyFile1"));
        const QVariant& tested = row.at(size_t(fieldIndex(fields, coded->test)));
        const QVariant& key = row.at(size_t(fieldIndex(fields, coded->childKey)));
        return {tested.isNull(), key};
    }
    return {row.back().isNull(), row.front()};
}

// Deletes every row that carries the key, which can be more than one, for example several DEDesign
// rows of one LogTypeID. It does not test again whether the key is still an orphan.
QString DeleteFinderKey(const QString& concierge, Finder finder, const QVariant& key, const CodedFinderNames* coded) {
    db::Connection& c = RequireMainConnection();
    QString statement, line;
    if (const FixedFinder* f = fixedFinder(finder)) {
        statement = QLatin1String(f->deleteStatement);
        line = QLatin1String(f->resultLine).arg(keyText(key));
    } else {
        if (!coded) throw itemNotFoundError(QStringLiteral("File1"));
        statement = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(c.quotedName(coded->child), c.quotedName(coded->childKey));
        line = QStringLiteral("%1 Entries for Key: %2 were deleted.").arg(coded->child, keyText(key));
    }
    // A failure here leaves by exception, so neither the log entry nor the result line reports a
    // deletion that did not happen.
    c.execute(statement, {key});
    LogConsoleAction(concierge, QStringLiteral(" deleted in the Master Control Center: ") + statement + QStringLiteral(" with the key ") +
                     keyText(key));
    return line;
}

QString CurrentEntriesStatement() { return QStringLiteral("SELECT LogID, EntryDate FROM LogBook Order by LogID "); }

// Only the LogID is looked for; the contents of the two copies are not compared.
bool IsArchived(const QVariant& logId) {
    return RequireMainConnection().scalar(QStringLiteral("SELECT LogID FROM LogbookArch WHERE LogID = ?"), {logId}).isValid();
}

// Does not look into the archive itself, so ask IsArchived first: otherwise the entry's only copy
// could be deleted.
QString DeleteCurrentEntry(const QString& concierge, const QVariant& logId) {
    db::Connection& c = RequireMainConnection();
    db::inTransaction(c, [&] {
        // Both deletes share a transaction: if the second fails, the text comes back with its
        // entry.
        c.execute(QStringLiteral("DELETE FROM LogText WHERE LogID = ?"), {logId});
        c.execute(QStringLiteral("DELETE FROM LogBook WHERE LogID = ?"), {logId});
    });
    // Written after the transaction has ended, so a deletion that was rolled back is not logged.
    LogConsoleAction(concierge, QStringLiteral(" deleted in the Master Control Center the current copy of the archived Logbook entry ") +
                     keyText(logId));
    return QStringLiteral("Logbook Entries for Key: %1 were deleted.").arg(keyText(logId));
}

} // namespace brv
