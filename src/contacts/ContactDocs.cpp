/*
 * Stores, reads and deletes the document links kept in ContactDocs. A link is cut over two columns
 * by SplitLink when written and put together by joined when read, so the two must stay in step.
 * The functions with CDocument in their names use the connection for the owner's kind and tie each
 * row to its owner, while the two ContactDocItem functions use the main connection and find an
 * existing row by its ID alone. InsertLink lets its errors out to its callers; the other public
 * functions that reach the database catch theirs and answer with a plain value, some after showing
 * the error.
 */
#include "contacts/ContactDocs.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "contacts/ContactsConnection.h"
#include "platform/Characters.h"
#include "platform/TextParts.h"

#include <QFileInfo>

namespace brv {

namespace {

// The most the FileName column is given; FileName2 gets the remainder up to kMaxLinkLength.
constexpr int kFirstPartLength = 100;

// An owner needs an ID above 0 before links can be stored for it, except kind "S", for which 0 is
// accepted too.
bool ownerCanStore(const DocOwner& owner) { return owner.id > 0 || owner.kind == "S"; }

// A description and link the table can hold, or the error that refuses them.
void checkLengths(const QString& description, const QString& link) {
    // Lengths are measured without outer spaces, and a text of exactly the greatest length passes.
    // The throw comes before any statement is run, so a refused link changes nothing.
    if (CharacterCount(link.trimmed()) > kMaxLinkLength)
        throw ProcError(-2147217833, QStringLiteral("The link is longer than %1 characters.").arg(kMaxLinkLength));
    if (CharacterCount(description.trimmed()) > kMaxDescriptionLength)
        throw ProcError(-2147217833,
                        QStringLiteral("The description is longer than %1 characters.").arg(kMaxDescriptionLength));
}

// No separator is added, because SplitLink cuts in the middle of the text and marks the cut with
// nothing.
QString joined(const db::Row& row) { return row.text("FileName") + row.text("FileName2"); }

} // namespace

// Both parts are returned in every case. A link of 60 characters fits the first part and leaves
// the second empty; one of 130 does not fit into 100, so its end goes to the second.
std::pair<QString, QString> SplitLink(const QString& link) {
    const QString trimmed = link.trimmed();
    const std::vector<QString> parts = SplitToFit(trimmed, {kFirstPartLength, kMaxLinkLength - kFirstPartLength});
    return {parts[0], parts[1]};
}

// A failure is shown and the list is still returned, empty if the query itself failed. A caller
// cannot tell that from an owner without documents.
DocumentList GetCDocuments(const DocOwner& owner) {
    DocumentList list;
    try {
        db::Connection& c = LinksConnection(owner.kind);
        const auto rows = c.select("SELECT DocumentID, Description, FileName, FileName2 FROM ContactDocs "
                                   "WHERE ContactID = ? AND SourceType = ? ORDER BY Description, DocumentID",
                                   {owner.id, owner.kind});
        for (const auto& row : rows) {
            DocumentLinkRow item{row.int32("DocumentID"), row.text("Description"), joined(row)};
            // A row counts as the guest picture only if its file exists at this moment. One whose
            // file is missing stays an ordinary row, so its link can still be seen and changed.
            const bool picture = !item.description.isEmpty() && !row.text("FileName").isEmpty() &&
                                 item.description.toUpper() == "GUEST PICTURE" && QFileInfo::exists(item.link);
            // For owner kind "P" a picture goes to guestPicture instead of the rows, and a later
            // one replaces an earlier one. For another kind it is put in neither.
            if (!picture)
                list.rows.push_back(item);
            else if (owner.kind == "P")
                list.guestPicture = item;
        }
    } catch (const std::exception& e) {
        ShowModuleError("GetCDocuments", kModDatabase, asProcError(e));
    }
    return list;
}

// Takes the connection from its caller, so InsertCDocument and AddContactDocItem can share it on
// different ones. It throws on an overlong text or a failed insert and returns the new DocumentID.
qint32 InsertLink(db::Connection& c, const DocOwner& owner, const QString& description, const QString& link) {
    checkLengths(description, link);
    const auto [first, second] = SplitLink(link);
    return qint32(c.insert("ContactDocs", "DocumentID",
                           {{"ContactID", owner.id},
                            {"SourceType", owner.kind},
                            {"Description", description},
                            {"FileName", first},
                            {"FileName2", second}}));
}

// 0 stands for two cases: an owner that cannot store, refused without a message, and a failure,
// which has been shown.
qint32 InsertCDocument(const DocOwner& owner, const QString& description, const QString& link) {
    if (!ownerCanStore(owner)) return 0;
    try {
        return InsertLink(LinksConnection(owner.kind), owner, description, link);
    } catch (const std::exception& e) {
        ShowModuleError("InsertCDocument", kModDatabase, asProcError(e));
        return 0;
    }
}

// The row must match the document and its owner, so an ID belonging to another owner changes
// nothing and is reported like a deleted link.
bool UpdateCDocument(const DocOwner& owner, qint32 documentId, const QString& description, const QString& link) {
    if (!ownerCanStore(owner)) return false;
    try {
        checkLengths(description, link);
        const auto [first, second] = SplitLink(link);
        // A link deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(LinksConnection(owner.kind)
                              .execute("UPDATE ContactDocs SET Description = ?, FileName = ?, FileName2 = ? "
                                       "WHERE DocumentID = ? AND SourceType = ? AND ContactID = ?",
                                       {description, first, second, documentId, owner.kind, owner.id}));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateCDocument", kModDatabase, asProcError(e));
        return false;
    }
}

// Returns an error number, not an ID: 0 when the statement ran, else the number of the error,
// which is left to the caller to show. A document already gone is no error, and an owner that
// cannot store gives 0 as well.
qint32 DeleteCDocument(const DocOwner& owner, qint32 documentId) {
    if (!ownerCanStore(owner)) return 0;
    try {
        LinksConnection(owner.kind)
            .execute("DELETE FROM ContactDocs WHERE DocumentID = ? AND SourceType = ? AND ContactID = ?",
                     {documentId, owner.kind, owner.id});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

// Of several links described as "Web Site", the one with the lowest DocumentID is taken. No such
// link and a failed query both give an empty text, without a message.
QString CheckForWebSite(qint32 contactId) {
    try {
        const auto row = LinksConnection("C").selectOne(
            "SELECT FileName, FileName2 FROM ContactDocs WHERE SourceType = 'C' AND Description = ? AND ContactID = ? "
            "ORDER BY DocumentID",
            {QStringLiteral("Web Site"), contactId});
        return row ? joined(*row) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// The same lookup for owner kind "P". The description sought is "Photograph", which is separate
// from the guest picture GetCDocuments picks out.
QString CheckForPhotograph(qint32 profileId) {
    try {
        const auto row = LinksConnection("P").selectOne(
            "SELECT FileName, FileName2 FROM ContactDocs WHERE SourceType = 'P' AND Description = ? AND ContactID = ? "
            "ORDER BY DocumentID",
            {QStringLiteral("Photograph"), profileId});
        return row ? joined(*row) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

qint32 AddContactDocItem(const QString& kind, const QString& description, const QString& link, qint32 ownerId,
                         qint32 documentId) {
    try {
        db::Connection& c = RequireMainConnection();
        const DocOwner owner{kind.trimmed(), ownerId};
        // An ID below 1 means a new link: 0 inserts and returns the new ID, while 12 updates
        // document 12 and returns 12. InsertLink checks the lengths itself, so the check below
        // serves the update.
        if (documentId < 1) return InsertLink(c, owner, description.trimmed(), link);
        checkLengths(description, link);
        const auto [first, second] = SplitLink(link);
        // An update leaves the stored owner and kind as they are; the kind and ownerId passed in
        // matter only for an insert.
        c.execute("UPDATE ContactDocs SET Description = ?, FileName = ?, FileName2 = ? WHERE DocumentID = ?",
                  {description.trimmed(), first, second, documentId});
        return documentId;
    } catch (const std::exception& e) {
        ShowModuleError("AddContactDocItem", kModDatabaseCommon, asProcError(e));
        return 0;
    }
}

// Nothing is returned, so a caller learns of a failure only through the message shown to the user.
void DeleteContactDocItem(qint32 documentId) {
    try {
        RequireMainConnection().execute("DELETE FROM ContactDocs WHERE DocumentID = ?", {documentId});
    } catch (const std::exception& e) {
        ShowModuleError("DeleteContactDocItem", kModDatabaseCommon, asProcError(e));
    }
}

} // namespace brv
