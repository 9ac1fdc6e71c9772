// Document links for the staff to read, with the read confirmations of each member, and the
// daily purge of expired documents.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct UserState;

// The expiry of a document that never expires.
inline const QString kNeverExpires = QStringLiteral("9999/12/31");

struct DocumentRow {
    qint32 documentId = 0;
    QString description;
    QString effective;      // "yyyy/mm/dd"
    QString expirationDate; // "yyyy/mm/dd", kNeverExpires for none
    QString fileName;
    QString dateRead;       // the user's confirmation "yyyy/mm/dd", empty when unread (GetDocumentsMe)
};

struct ReaderRow {
    QString concierge;
    QString initials;
    QString dateRead; // "yyyy/mm/dd", empty when not confirmed
};

// Stores a document link; an invalid expiry means none. 0, or the error number after the box
// naming InsertDocument.
long InsertDocument(const QString& description, const QDate& effective, const QDate& expires, const QString& fileName);
// Deletes a document with its confirmations in one transaction. 0, or the error number (no box).
long DeleteDocument(qint32 documentId);
// Deletes every document expiring today or earlier with its confirmations, in one
// transaction; a failure changes nothing and shows nothing.
void PurgeExpiredDocuments(const QDate& today);
// Every document, latest effective date first; empty after the box naming GetDocumentsAll.
std::vector<DocumentRow> GetDocumentsAll();
// Every document, earliest effective date first, with the user's confirmation dates; empty
// after the box naming GetDocumentsMe.
std::vector<DocumentRow> GetDocumentsMe(const UserState& user);
// Every active member but the built-in accounts, by name, with their confirmation of the
// document; empty after the box naming GetDocumentsRead.
std::vector<ReaderRow> GetDocumentsRead(qint32 documentId);
// The first confirmation date ("yyyy/mm/dd") of the document by these initials; empty when
// none or on a failure.
QString GetDateRead(qint32 documentId, const QString& initials);
// Confirms that the user read the document, dated today; false after the box naming
// InsertConfirmation.
bool InsertConfirmation(qint32 documentId, const UserState& user, const QDate& today);
// The documents the user has not confirmed; 0 on a failure.
qint32 CountUnreadDocuments(const UserState& user);

// The file a stored document link names: a path marked as the database folder's ("gszPath & "
// and the rest) resolved under that folder, empty when it would leave it; any other path as
// stored.
QString DocumentFilePath(const QString& fileName, const QString& databaseFolder);

} // namespace brv
