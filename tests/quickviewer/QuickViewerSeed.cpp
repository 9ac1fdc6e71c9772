// The quick viewer's seed rows.
#include "quickviewer/QuickViewerSeed.h"

namespace brv::test {

// Fields are laid over the defaults below, so a test names just the columns it cares about, such
// as MessageGroup and MessageTime, and still gets a task that recurs daily.
qint32 QuickViewerSeed::master(const QString& category, const QString& description, const FieldsOf<TaskMasterTable>& fields) {
    return insert<TaskMasterTable>("MasterID",
                  {{"Recurrence", "Daily"}, {"Category", category}, {"Description", description},
                   {"TaskDoW", "SunMonTueWedThuFriSat"}, {"TaskMonth", 0}, {"TaskDay", 0}, {"Sequence", 10}},
                  fields);
}

// The taskId passed in fills TaskID; the id returned is the new row's own StatusID, so the two
// must not be swapped. Sequence is 10 for each row unless fields set it, so rows tie on it by
// default.
qint32 QuickViewerSeed::task(qint32 taskId, const QString& date, const QString& description, const FieldsOf<TaskStatusTable>& fields) {
    return insert<TaskStatusTable>("StatusID",
                  {{"TaskID", taskId}, {"Sequence", 10}, {"Category", "Desk"}, {"Description", description},
                   {"TaskDate", date}, {"Completed", "No"}},
                  fields);
}

// The author is a fixed default; a test that needs another passes Concierge in fields.
qint32 QuickViewerSeed::note(const QString& date, const QString& text, const FieldsOf<DayNotesTable>& fields) {
    return insert<DayNotesTable>("NoteID", {{"Concierge", "Ann Smith"}, {"NoteDate", date}, {"NoteText", text}}, fields);
}

qint32 QuickViewerSeed::document(const QString& description, const QString& effective, const FieldsOf<DocumentsTable>& fields) {
    // FileName is built from the description, so "Rules" gives "/srv/docs/Rules.pdf"; only the
    // path is stored, and no file is created here.
    return insert<DocumentsTable>("DocumentID",
                  {{"Description", description}, {"Effective", effective}, {"ExpirationDate", "9999/12/31"},
                   {"FileName", "/srv/docs/" + description + ".pdf"}},
                  fields);
}

qint32 QuickViewerSeed::confirmation(qint32 documentId, const QString& initials, const QString& date) {
    // Takes no extra fields, so the row holds just these three values; documentId is what
    // document() returned.
    return insert("DocsRead", "DocsReadID", {{"DocumentID", documentId}, {"Initials", initials}, {"DateRead", date}});
}

qint32 QuickViewerSeed::cardFile(const QString& category, const FieldsOf<QVCategoryTable>& fields) {
    return insert<QVCategoryTable>("QVCategoryID", {{"Category", category}, {"Label1", "Name"}}, fields);
}

qint32 QuickViewerSeed::card(qint32 categoryId, const QString& first, const FieldsOf<QVDataTable>& fields) {
    // categoryId is the id cardFile() returned, so the card file is seeded first.
    return insert<QVDataTable>("QVDataID", {{"QVCategoryID", categoryId}, {"Label1Data", first}}, fields);
}

} // namespace brv::test
