// Document links of every kind of record: a file path, folder or web address with a short
// description, owned by a contact ("C"), event ("E"), logbook entry ("L"), group ("G"), the
// sign-up sheets ("S", always ID 0) or a profile ("P"). Every operation takes its owner from
// the caller. A link is kept as its first 100 characters (FileName) and the rest (FileName2).
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct DocOwner {
    QString kind;    // "C", "E", "L", "G", "S", "P"
    qint32 id = 0;   // the owner's ID; 0 for the sign-up sheets
    bool operator==(const DocOwner&) const = default;
};

// The longest link and description the table holds.
inline constexpr int kMaxLinkLength = 350;
inline constexpr int kMaxDescriptionLength = 250;

// The two stored parts of a link (trimmed first): the first 100 characters and the rest.
std::pair<QString, QString> SplitLink(const QString& link);

struct DocumentLinkRow {
    qint32 documentId = 0;
    QString description, link;
    bool operator==(const DocumentLinkRow&) const = default;
};

struct DocumentList {
    std::vector<DocumentLinkRow> rows;           // in description order
    std::optional<DocumentLinkRow> guestPicture; // a profile's "Guest Picture" whose file exists
};

// The owner's links. A "Guest Picture" (any letter case) whose file exists is never listed:
// a profile's comes back apart (the last of several), another owner's is left out. Errors
// show their box; the rows read so far come back.
DocumentList GetCDocuments(const DocOwner& owner);

// Inserts a link; its new DocumentID, or 0 after the failure was shown. A link or
// description longer than the table holds is refused as an error; an owner without an ID
// (other than the sign-up sheets) stores nothing.
qint32 InsertCDocument(const DocOwner& owner, const QString& description, const QString& link);
// Rewrites description and link of the owner's link; false after the failure was shown.
bool UpdateCDocument(const DocOwner& owner, qint32 documentId, const QString& description, const QString& link);
// Deletes the owner's link: 0, or the error number (nothing shown).
qint32 DeleteCDocument(const DocOwner& owner, qint32 documentId);
// Inserts on a connection the caller holds (inside its transaction); errors reach the caller.
qint32 InsertLink(db::Connection& c, const DocOwner& owner, const QString& description, const QString& link);

// The contact's "Web Site" link; "" when there is none or on any error.
QString CheckForWebSite(qint32 contactId);
// A profile's "Photograph" link; "" when there is none or on any error.
QString CheckForPhotograph(qint32 profileId);

// The profile window's picture link: inserts (documentId below 1) or updates it; its
// DocumentID, or 0 after the failure was shown.
qint32 AddContactDocItem(const QString& kind, const QString& description, const QString& link, qint32 ownerId,
                         qint32 documentId);
void DeleteContactDocItem(qint32 documentId);

} // namespace brv
