#include "quickviewer/QuickViewerTables.h"

namespace brv {

using namespace db;

TableSet QuickViewerTables() {
    // Dates ("yyyy/mm/dd") and stamps ("yyyy/mm/dd hh:mm") compare as case-sensitive text,
    // in date order.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };

    TableDef taskMaster = tableOf<TaskMasterTable>({Index({"Category", "Sequence"})});
    TableDef taskStatus = tableOf<TaskStatusTable>({Unique({"TaskID", "TaskDate"}), Index({"TaskDate"})});
    TableDef dayNotes = tableOf<DayNotesTable>({Index({"NoteDate"})});
    TableDef documents = tableOf<DocumentsTable>({Index({"ExpirationDate"})});
    // The reader's initials, as wide as the staff column's: a read is found by them whole.
    TableDef docsRead{"DocsRead",
                      {Identity("DocsReadID"), Int("DocumentID", "0"), text("Initials", 50), stamp("DateRead", 10)},
                      {Index({"DocumentID", "Initials"})}};
    TableDef qvCategory = tableOf<QVCategoryTable>({Index({"Category"})});
    TableDef qvData = tableOf<QVDataTable>({Index({"QVCategoryID"})});
    return {"quickviewer", {taskMaster, taskStatus, dayNotes, documents, docsRead, qvCategory, qvData}, {}};
}

} // namespace brv
