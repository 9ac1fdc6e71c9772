/*
 * Keeps document links in Documents and each member's confirmations in DocsRead, joined by
 * DocumentID and told apart by the reader's initials. A document counts as unread for a member as
 * long as no dated DocsRead row holds both, so confirming is an insert and the document's own row
 * stays as it was. The lists read the documents first and then look up the confirmation for each
 * row. Both kinds of deletion take the confirmations along in the same transaction, so none is
 * left for a document that is gone. Dates are stored as "yyyy/mm/dd" text, which the SQL compares
 * and sorts directly.
 */
#include "quickviewer/QuickViewerDocuments.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "quickviewer/QuickViewerTables.h"

#include <QDir>
#include <QFileInfo>

namespace brv {

namespace {

const QString kFolderMark = QStringLiteral("gszPath & ");

// An error without a number becomes 5, because callers read 0 as success.
long numberOf(const std::exception& e) {
    const ProcError error = asProcError(e);
    return error.number() ? error.number() : 5;
}

// The whole name is compared without regard to case; a name with anything added to it is an
// ordinary member.
bool isBuiltInAccount(const QString& name) {
    const QString upper = name.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT") ||
           upper == QLatin1String("CONCIERGE WHARFEN");
}

// The map is built once and shared by later reads. It has no entry for dateRead, which stays empty
// until GetDocumentsMe fills it.
const db::RowMap<DocumentRow, DocumentsTable>& documentRow() {
    using D = DocumentRow;
    static const db::RowMap<DocumentRow, DocumentsTable> map{
        {"DocumentID", &D::documentId, db::Lenient | db::ReadOnly},
        {"Description", &D::description},
        {"Effective", &D::effective},
        {"ExpirationDate", &D::expirationDate},
        {"FileName", &D::fileName}};
    return map;
}

DocumentRow documentFrom(const db::Row& r) { return documentRow().read(r); }

// The order is pasted into the SQL as it stands, so pass only fixed column lists, never typed
// text. The procedure is the name the error box shows.
std::vector<DocumentRow> documents(const QString& order, const QString& procedure) {
    std::vector<DocumentRow> rows;
    try {
        for (const auto& r : RequireMainConnection().select(QStringLiteral("SELECT * FROM Documents ORDER BY ") + order))
            rows.push_back(documentFrom(r));
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseQV, asProcError(e));
    }
    return rows;
}

} // namespace

// An invalid expiry is stored as kNeverExpires, not as an empty text: '' sorts before every date,
// and the next purge would delete the document.
long InsertDocument(const QString& description, const QDate& effective, const QDate& expires, const QString& fileName) {
    try {
        RequireMainConnection().insert(QStringLiteral("Documents"), QStringLiteral("DocumentID"),
                                       {{"Description", CleanStoredText(description)},
                                        {"Effective", vb::dateText(effective)},
                                        {"ExpirationDate", expires.isValid() ? vb::dateText(expires) : kNeverExpires},
                                        {"FileName", NotNullText(fileName)}});
        return 0;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertDocument"), kModDatabaseQV, asProcError(e));
        return numberOf(e);
    }
}

long DeleteDocument(qint32 documentId) {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM Documents WHERE DocumentID = ?"), {documentId});
            c.execute(QStringLiteral("DELETE FROM DocsRead WHERE DocumentID = ?"), {documentId});
        });
        return 0;
    } catch (const std::exception& e) {
        return numberOf(e);
    }
}

void PurgeExpiredDocuments(const QDate& today) {
    try {
        auto& c = RequireMainConnection();
        const QString date = vb::dateText(today);
        // The confirmations go first, since their subquery finds the expired documents in
        // Documents. With the documents deleted before them it would find nothing, and the
        // confirmations would stay behind.
        db::inTransaction(c, [&] {
            // The expiry day itself is included: on 2024/05/10 a document expiring 2024/05/10 goes
            // and one expiring 2024/05/11 stays.
            c.execute(QStringLiteral("DELETE FROM DocsRead WHERE DocumentID IN "
                                     "(SELECT DocumentID FROM Documents WHERE ExpirationDate <= ?)"),
                      {date});
            c.execute(QStringLiteral("DELETE FROM Documents WHERE ExpirationDate <= ?"), {date});
        });
    } catch (const std::exception&) {
        // The next day's pass takes them.
    }
}

std::vector<DocumentRow> GetDocumentsAll() {
    return documents(QStringLiteral("Effective DESC, DocumentID DESC"), QStringLiteral("GetDocumentsAll"));
}

std::vector<DocumentRow> GetDocumentsMe(const UserState& user) {
    std::vector<DocumentRow> rows = documents(QStringLiteral("Effective, DocumentID"), QStringLiteral("GetDocumentsMe"));
    // Each document costs one more query. GetDateRead shows no box, so a failed lookup leaves that
    // document looking unread.
    for (DocumentRow& d : rows) d.dateRead = GetDateRead(d.documentId, user.CurrentInitials);
    return rows;
}

std::vector<ReaderRow> GetDocumentsRead(qint32 documentId) {
    std::vector<ReaderRow> rows;
    try {
        for (const auto& r : RequireMainConnection().select(
                 QStringLiteral("SELECT Concierge, Initials FROM Concierge WHERE Status = 'A' ORDER BY Concierge"))) {
            if (isBuiltInAccount(r.text("Concierge"))) continue;
            rows.push_back({r.text("Concierge"), r.text("Initials"), GetDateRead(documentId, r.text("Initials"))});
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetDocumentsRead"), kModDatabaseQV, asProcError(e));
    }
    return rows;
}

// An empty result can mean no confirmation or a failed query; the caller cannot tell them apart.
// Where a member confirmed twice, the lowest DocsReadID decides.
QString GetDateRead(qint32 documentId, const QString& initials) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT DateRead FROM DocsRead WHERE Initials = ? AND DocumentID = ? ORDER BY DocsReadID"),
            {initials, documentId});
        return row ? row->text("DateRead") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// A second call for the same member and document adds a second row; GetDateRead keeps answering
// with the first.
bool InsertConfirmation(qint32 documentId, const UserState& user, const QDate& today) {
    try {
        RequireMainConnection().insert(QStringLiteral("DocsRead"), QStringLiteral("DocsReadID"),
                                       {{"DocumentID", documentId},
                                        {"Initials", NotNullText(user.CurrentInitials)},
                                        {"DateRead", vb::dateText(today)}});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertConfirmation"), kModDatabaseQV, asProcError(e));
        return false;
    }
}

qint32 CountUnreadDocuments(const UserState& user) {
    try {
        // A confirmation row with an empty date does not count as read, which agrees with the
        // empty text GetDateRead gives for it.
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Documents d WHERE NOT EXISTS "
                                   "(SELECT 1 FROM DocsRead r WHERE r.DocumentID = d.DocumentID AND r.Initials = ? "
                                   "AND r.DateRead <> '')"),
                    {user.CurrentInitials})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

QString DocumentFilePath(const QString& fileName, const QString& databaseFolder) {
    // With the folder C:/Data, "gszPath & Docs\a.pdf" gives C:/Data/Docs/a.pdf. A name without the
    // mark is returned untouched and is not held to the folder.
    if (!fileName.startsWith(kFolderMark)) return fileName;
    const QString folder = QDir::cleanPath(QFileInfo(databaseFolder).absoluteFilePath());
    QString rest = fileName.mid(kFolderMark.size());
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + rest);
    // The path is compared after ".." has been resolved, and with the slash added. "gszPath &
    // ..\Data2\a.pdf" becomes C:/Data2/a.pdf, which begins with C:/Data but not with C:/Data/, so
    // the result is empty.
    return path.startsWith(folder + QLatin1Char('/')) ? path : QString();
}

} // namespace brv
