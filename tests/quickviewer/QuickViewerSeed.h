// Seed rows of the quick viewer: master tasks, task rows of a day, day notes, documents with
// their confirmations, card files and cards. See support/Seed.h.
#pragma once
#include "quickviewer/QuickViewerTables.h"
#include "support/Seed.h"

namespace brv::test {

class QuickViewerSeed : public Seed {
public:
    using Seed::Seed;
    // A daily master task of the category unless the fields say otherwise; returns its MasterID.
    qint32 master(const QString& category, const QString& description, const FieldsOf<TaskMasterTable>& fields = {});
    // An open task row of a date ("yyyy/mm/dd"); returns its StatusID.
    qint32 task(qint32 taskId, const QString& date, const QString& description, const FieldsOf<TaskStatusTable>& fields = {});
    // A note of a date by an author; returns its NoteID.
    qint32 note(const QString& date, const QString& text, const FieldsOf<DayNotesTable>& fields = {});
    // A document in effect from a date, never expiring unless the fields say; returns its DocumentID.
    qint32 document(const QString& description, const QString& effective, const FieldsOf<DocumentsTable>& fields = {});
    qint32 confirmation(qint32 documentId, const QString& initials, const QString& date);
    qint32 cardFile(const QString& category, const FieldsOf<QVCategoryTable>& fields = {});
    qint32 card(qint32 categoryId, const QString& first, const FieldsOf<QVDataTable>& fields = {});
};

} // namespace brv::test
