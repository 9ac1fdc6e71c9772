/*
 * Maintains the keyword list and the keywords that each contact carries as one comma-joined text.
 * Since contacts store the words and not ids, renaming or counting a keyword first selects
 * contacts by a substring match and then reads each set against the full list of known keywords.
 * The page functions check the input, show the message boxes and return a result for the caller to
 * act on, leaving the database work to the functions above them. The VL lookups read the Other
 * table over the main connection instead of the contacts one.
 */
#include "contacts/Keywords.h"

#include "app/ErrorBoxes.h"
#include "app/JoinedNames.h"
#include "app/MainConnection.h"
#include "contacts/ContactsConnection.h"
#include "platform/SqliteText.h"
#include "platform/UiService.h"

namespace brv {

namespace {


// Contacts whose keyword set holds the text anywhere (the text taken literally).
std::vector<db::Row> candidates(db::Connection& c, const QString& keyword) {
    db::Where where(c.engine());
    where.contains("KeywordSet", keyword);
    // This is only a first sieve: a search for Wine also finds a contact whose set holds just Wine
    // Bar, so callers still have to check the set itself.
    return c.select("SELECT ContactID, KeywordSet FROM Contact" + where.clause() + " ORDER BY ContactID", where.params());
}

// Every keyword's text: a contact's set is read against them whole.
QStringList knownKeywords(db::Connection& c) {
    QStringList known;
    for (const auto& row : c.select("SELECT Keyword FROM Keyword")) known << row.text("Keyword");
    return known;
}

const char* const kKeywordHoldsComma =
    "A Keyword cannot contain a comma: commas keep apart the keywords of a contact.  Please enter it without one.";

QStringList otherValues(const QString& type) {
    QStringList values;
    const auto rows =
        RequireMainConnection().select("SELECT OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherValue", {type});
    for (const auto& row : rows) values << row.text("OtherValue");
    return values;
}

bool isInOther(const QString& type, const QString& value) {
    try {
        return RequireMainConnection()
            .selectOne("SELECT OtherValue FROM Other WHERE OtherType = ? AND OtherValue = ?", {type, value})
            .has_value();
    } catch (const std::exception&) {
        // A failed lookup gives the same answer as a value that is not there.
        return false;
    }
}

} // namespace

std::vector<KeywordItem> GetAllKeywords() {
    std::vector<KeywordItem> items;
    try {
        for (const auto& row : ContactsConnection().select("SELECT KeywordID, Keyword FROM Keyword ORDER BY Keyword, KeywordID"))
            items.push_back({row.text("Keyword"), row.int32("KeywordID")});
    } catch (const std::exception& e) {
        ShowModuleError("GetAllKeywords", kModDatabase, asProcError(e));
    }
    return items;
}

bool IsNewKeyword(const QString& text) {
    try {
        return !ContactsConnection().selectOne("SELECT KeywordID FROM Keyword WHERE Keyword = ?", {text.trimmed()});
    } catch (const std::exception&) {
        // On an error the keyword does not count as new, so KeywordPageAdd refuses it instead of
        // inserting a possible duplicate.
        return false;
    }
}

// Returns the new KeywordID, or 0 once the error has been shown.
qint32 InsertKeyword(const QString& text) {
    try {
        return qint32(ContactsConnection().insert("Keyword", "KeywordID", {{"Keyword", text.trimmed()}, {"IsReserved", 0}}));
    } catch (const std::exception& e) {
        ShowProcedureError("InsertKeyword", kModDatabase, asProcError(e));
        return 0;
    }
}

// No value means either that the row is gone or that the read failed; KeywordPageReplace treats
// both as a keyword that does not exist.
std::optional<QString> GetKeywordText(qint32 keywordId) {
    try {
        const auto row = ContactsConnection().selectOne("SELECT Keyword FROM Keyword WHERE KeywordID = ?", {keywordId});
        if (!row) return std::nullopt;
        return row->text("Keyword");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<qint32> GetKeywordID(const QString& text) {
    try {
        // The order puts the lowest KeywordID first when several rows hold the same text.
        const auto row = ContactsConnection().selectOne("SELECT KeywordID FROM Keyword WHERE Keyword = ? ORDER BY KeywordID",
                                                        {text.trimmed()});
        if (!row) return std::nullopt;
        return row->int32("KeywordID");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Rebuilds the set item by item. When Wine becomes Spa in "Golf, Wine, Spa", the second item turns
// into Spa and is kept, the third is then skipped as a repeat, and the result is "Golf, Spa".
QString ReplaceInKeywordSet(const QString& set, const QString& oldKeyword, const QString& newKeyword,
                            const QStringList& known) {
    if (set == oldKeyword) return newKeyword;
    QString joined;
    bool newKept = false;
    for (QString item : NamesOfJoinedList(set, QStringList(known) << oldKeyword << newKeyword)) {
        if (item == oldKeyword) item = newKeyword;
        if (db::EqualIgnoringCase(item, newKeyword)) {
            // A set that held both keywords keeps the new one once.
            if (newKept) continue;
            newKept = true;
        }
        joined += item + ", ";
    }
    // Each kept item was followed by a comma and a space; the trim has to come first so that the
    // comma is the last character when it is cut.
    joined = joined.trimmed();
    if (joined.endsWith(',')) joined.chop(1);
    return joined;
}

bool KeywordSetUses(const QString& set, const QString& keyword, const QStringList& known) {
    return JoinedListHolds(set, keyword, known);
}

// The keyword row and the contacts' sets change in one transaction, so they stay in step if any
// statement fails. When another row already has the new text the two keywords merge: this row is
// deleted, its id is gone afterwards, and the contacts move to the remaining keyword.
bool RenameKeyword(qint32 keywordId, const QString& replacement) {
    try {
        db::Connection& c = ContactsConnection();
        QString newKeyword = replacement.trimmed();
        if (newKeyword.isEmpty()) return false;  // a keyword is never renamed to nothing
        db::inTransaction(c, [&] {
            const auto stored = c.selectOne("SELECT Keyword FROM Keyword WHERE KeywordID = ?", {keywordId});
            // Throwing, and not returning, ends the transaction as failed and brings the error to
            // the catch below, which shows its box.
            if (!stored) throw db::recordGoneError();
            const QString oldKeyword = stored->text("Keyword").trimmed();
            // Leaving out the keyword's own row lets a rename that only changes its capitals go
            // through as an update.
            const auto existing = c.selectOne(
                "SELECT Keyword FROM Keyword WHERE Keyword = ? AND KeywordID <> ? ORDER BY KeywordID", {newKeyword, keywordId});
            if (existing) {
                // The contacts take the keyword as the list already spells it.
                newKeyword = existing->text("Keyword");
                c.execute("DELETE FROM Keyword WHERE KeywordID = ?", {keywordId});
            } else
                c.execute("UPDATE Keyword SET Keyword = ? WHERE KeywordID = ?", {newKeyword, keywordId});
            // Read after the table has changed, so the list may lack the old text;
            // ReplaceInKeywordSet adds both old and new before it splits a set.
            const QStringList known = knownKeywords(c);
            for (const auto& row : candidates(c, oldKeyword)) {
                const QString set = row.text("KeywordSet");
                const QString rewritten = ReplaceInKeywordSet(set, oldKeyword, newKeyword, known);
                // A contact whose set comes back the same is not written, so its change stamp
                // stays as it was.
                if (rewritten != set)
                    c.execute("UPDATE Contact SET KeywordSet = ?, " + db::kMoveChangeStamp + " WHERE ContactID = ?",
                              {rewritten, row.int32("ContactID")});
            }
        });
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("UpdateKeyword", kModDatabase, asProcError(e));
        return false;
    }
}

// Counts contacts, each at most once. No value means the keyword is gone or the read failed, and
// callers must keep that apart from 0, because KeywordPageDelete goes on towards deleting at 0.
std::optional<qint32> CountKeywordUse(qint32 keywordId) {
    try {
        db::Connection& c = ContactsConnection();
        const auto stored = c.selectOne("SELECT Keyword FROM Keyword WHERE KeywordID = ?", {keywordId});
        if (!stored) return std::nullopt;
        const QString keyword = stored->text("Keyword");
        const QStringList known = knownKeywords(c);
        qint32 uses = 0;
        for (const auto& row : candidates(c, keyword))
            if (KeywordSetUses(row.text("KeywordSet"), keyword, known)) ++uses;
        return uses;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Returns 0 on success or the error's number, and shows no box. The contacts' sets are not
// touched, so the use of the keyword has to be checked beforehand, as KeywordPageDelete does.
qint32 DeleteKeyword(qint32 keywordId) {
    try {
        ContactsConnection().execute("DELETE FROM Keyword WHERE KeywordID = ?", {keywordId});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

// The checks run from blank to comma to duplicate, and the first that fails shows its box, asks
// for the focus on the keyword and returns without setting changed.
KeywordPageResult KeywordPageAdd(const QString& keywordText) {
    KeywordPageResult result;
    const QString keyword = keywordText.trimmed();
    if (keyword.isEmpty()) {
        Ui().msgBox("Cannot Add a Blank Keyword.");
        result.focusKeyword = true;
        return result;
    }
    if (HoldsListSeparator(keyword)) {
        Ui().msgBox(kKeywordHoldsComma);
        result.focusKeyword = true;
        return result;
    }
    if (!IsNewKeyword(keyword)) {
        Ui().msgBox("The Keyword already exists in the list of available Categories.");
        result.focusKeyword = true;
        return result;
    }
    InsertKeyword(keyword);
    result.changed = true;
    return result;
}

KeywordPageResult KeywordPageReplace(qint32 keywordId, const QString& replacement) {
    KeywordPageResult result;
    // An id of zero or less is refused without a query, since the second test runs only for a
    // positive one.
    if (keywordId <= 0 || !GetKeywordText(keywordId)) {
        Ui().msgBox("The Search Keyword does not exist\rin the list of available keywords.");
        return result;
    }
    // Caught here for the sake of the message: RenameKeyword also refuses a blank text, but
    // returns false without a box.
    if (replacement.trimmed().isEmpty()) {
        Ui().msgBox("Cannot Replace a Blank Contact Keyword.");
        result.focusKeyword = true;
        return result;
    }
    if (HoldsListSeparator(replacement)) {
        Ui().msgBox(kKeywordHoldsComma);
        result.focusKeyword = true;
        return result;
    }
    // A rename that failed (its box shown: a keyword deleted meanwhile among others) keeps what
    // was typed.
    result.changed = RenameKeyword(keywordId, replacement);
    return result;
}

KeywordPageResult KeywordPageDelete(qint32 keywordId) {
    KeywordPageResult result;
    const std::optional<qint32> uses = CountKeywordUse(keywordId);
    if (!uses) {
        Ui().msgBox("The contacts using this Keyword could not be counted.  The Keyword was not deleted.");
        return result;
    }
    // A keyword in use is not deleted. No box appears here; the caller learns from useCount how
    // many contacts hold it.
    if (*uses > 0) {
        result.useCount = uses;
        return result;
    }
    if (Ui().msgBox("Press <Yes> to DELETE this Keyword.\rPress <No> if you DO NOT wish to delete.", vb::vbYesNo) !=
        vb::vbYes)
        return result;
    DeleteKeyword(keywordId);
    result.changed = true;
    return result;
}

// Both lists are read in one try, keywords first, so if reading the types fails the keywords
// already read are still returned after the box.
VertilincValues GetVValues() {
    VertilincValues values;
    try {
        values.keywords = otherValues("VLKeyword");
        values.types = otherValues("VLContact");
    } catch (const std::exception& e) {
        ShowModuleError("GetVValues", kModDatabase, asProcError(e));
    }
    return values;
}

bool IsInVLKeywords(const QString& keyword) { return isInOther("VLKeyword", keyword); }

bool IsInVLTypes(const QString& description) { return isInOther("VLContact", description); }

} // namespace brv
