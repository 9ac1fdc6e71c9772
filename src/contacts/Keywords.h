// Keywords: the list of keywords contacts are filed under (table Keyword) and each contact's
// keyword set (Contact.KeywordSet, the keywords joined by ", ", read whole against the known
// keywords; a new keyword holding a comma is refused). Add, rename (merging into a
// keyword of the new name), count and delete, on the contacts database; and the keyword and
// contact-type choices of the Vertilinc interface, which are lookup lists of the main
// database.
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct KeywordItem {
    QString keyword;
    qint32 id = 0;
    bool operator==(const KeywordItem&) const = default;
};

// Every keyword in name order; errors show their box and give what was read.
std::vector<KeywordItem> GetAllKeywords();
// True when no keyword row holds the text (trimmed; letter case aside); false when one does
// and on any error.
bool IsNewKeyword(const QString& text);
// Adds the trimmed text; its KeywordID, or 0 after the failure was shown.
qint32 InsertKeyword(const QString& text);
// The stored text of a keyword; nothing when there is none or on any error.
std::optional<QString> GetKeywordText(qint32 keywordId);
// The KeywordID of the keyword with the text (trimmed; letter case aside; of several, the
// first made); nothing when there is none or on any error.
std::optional<qint32> GetKeywordID(const QString& text);

// The keyword set with the item `oldKeyword` (exact, letter case included, blanks around
// items ignored) replaced by `newKeyword`, items joined by ", "; the new keyword is kept once.
// The set is read against the known keywords whole (app/JoinedNames.h).
QString ReplaceInKeywordSet(const QString& set, const QString& oldKeyword, const QString& newKeyword,
                            const QStringList& known);
// Whether the keyword set holds the keyword as a whole item, read against the known keywords.
bool KeywordSetUses(const QString& set, const QString& keyword, const QStringList& known);

// Renames the keyword to the trimmed replacement and rewrites every contact's set, in one
// transaction. When another keyword already has the new text the renamed one merges into it
// (its row goes). False after the failure was shown (nothing changed).
bool RenameKeyword(qint32 keywordId, const QString& replacement);
// The contacts using the stored keyword; nothing when the count failed or there is no such keyword.
std::optional<qint32> CountKeywordUse(qint32 keywordId);
// Deletes the keyword row (no contact's set changes): 0, or the error number.
qint32 DeleteKeyword(qint32 keywordId);

// The keyword page's three commands, with their messages and question. Each returns true when
// it changed the list (the page then reloads it and empties its boxes).
struct KeywordPageResult {
    bool changed = false;
    bool focusKeyword = false;       // the message asks for the keyword box again
    std::optional<qint32> useCount;  // Delete: the uses that keep the keyword (the panel shows it)
};
KeywordPageResult KeywordPageAdd(const QString& keywordText);
KeywordPageResult KeywordPageReplace(qint32 keywordId, const QString& replacement);
KeywordPageResult KeywordPageDelete(qint32 keywordId);

// The Vertilinc interface's chosen keywords and contact types, each in name order.
struct VertilincValues {
    QStringList keywords, types;
};
// Errors show their box; what was read comes back.
VertilincValues GetVValues();
bool IsInVLKeywords(const QString& keyword);
bool IsInVLTypes(const QString& description);

} // namespace brv
