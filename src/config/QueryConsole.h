// What the support console does to the database, without its window: typed statements run on
// the main connection, the orphan finders with the deletes of the keys they gathered, the
// archive test, and the security-log line of each of these changes.
#pragma once
#include "platform/VbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace brv {

// The statement with the desk's boolean words made numbers: each word followed by a blank,
// ")" or "," becomes "1" or "0" (exact case), and so does a word that ends the text (the
// false word first). An empty word is left alone.
QString AdjustSQLBooleans(const QString& sql, const QString& trueWord, const QString& falseWord);

// One security-log line for a console action of the concierge (the logged-on user, whom the
// window passes): the action text with every card number in it masked, never a deciphered text.
void LogConsoleAction(const QString& concierge, const QString& action);

// What a statement gave back: its rows, or nothing when it returns no result set (an update,
// a delete).
struct ConsoleResult {
    bool hasRows = false;
    QStringList fields;
    std::vector<std::vector<QVariant>> rows;
};
// Runs the text as it stands on the main connection and reads every row; raises the data
// layer's error, whose statement is only its kind and length (TypedStatementForLog).
ConsoleResult RunConsoleStatement(const QString& sql);
// A console statement as the support log may name it, never what was typed: "console UPDATE
// statement of 57 characters" (the first word only where it is a statement's keyword).
QString TypedStatementForLog(const QString& sql);
// The console's box for a failure: the database's own words, without numbers or handler names
// (the plain words of ErrorBoxText where they apply).
QString ConsoleFailureText(const ProcError& error);
// A row as one line: every value as text (Null as nothing), each followed by ", ".
QString ConsoleRowLine(const std::vector<QVariant>& row);

// The orphan finders, as the console's options list them.
enum class Finder { LogText, MsgText, LogMsgs, DEDesign, MessagesNoText, Coded };
// The caption of a finder's option ("Orphan LogText" …).
QString FinderCaption(Finder finder);
// The statement a fixed finder puts into the query box. Its first column is the key
// gathered, its last the joined parent's key, Null for an orphan.
QString FinderStatement(Finder finder);

// The five names of the coded finder: the table searched, the table joined, the column that
// joins them, the searched table's key and the joined table's column that is Null for an
// orphan.
struct CodedFinderNames {
    QString child, parent, join, childKey, test;
};
// The names as the catalogue of the main connection spells them; nothing, with the reason
// in `problem`, when one names no table or column there.
std::optional<CodedFinderNames> CheckCodedFinder(const CodedFinderNames& typed, QString* problem);
// The coded finder's statement over checked names, each quoted by the driver.
QString CodedFinderStatement(const CodedFinderNames& names);

// A row of a finder's result: whether it is an orphan, and the key it gathers. The coded
// finder finds its key and test columns by name (any letter case) and raises "Item not found
// in this collection" when the result has none of that name.
struct FinderRow {
    bool orphan = false;
    QVariant key;
};
FinderRow ReadFinderRow(Finder finder, const QStringList& fields, const std::vector<QVariant>& row,
                        const CodedFinderNames* coded);

// Deletes the rows of one gathered key, the key bound (the coded finder's names checked
// before), writes the security-log line in the concierge's name and gives the result line.
QString DeleteFinderKey(const QString& concierge, Finder finder, const QVariant& key, const CodedFinderNames* coded);

// The archive test: the statement that lists the current entries, whether an entry also
// stands in the archive, and the delete of an entry's current copy (its text rows and the
// entry, in one transaction) with its log and result lines.
QString CurrentEntriesStatement();
bool IsArchived(const QVariant& logId);
QString DeleteCurrentEntry(const QString& concierge, const QVariant& logId);

} // namespace brv
