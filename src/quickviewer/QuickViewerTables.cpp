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
    // A note's text takes 250 characters as typed; cleaning turns "&" into "and", so the
    // stored text may be longer.
    TableDef dayNotes{"DayNotes",
                      {Identity("NoteID"), text("Concierge", 50), text("DiaryGroup", 50), Bool("ColorCode"),
                       stamp("NoteDate", 10), text("NoteText", 750)},
                      {Index({"NoteDate"})}};
    TableDef documents = tableOf<DocumentsTable>({Index({"ExpirationDate"})});
    TableDef docsRead{"DocsRead",
                      {Identity("DocsReadID"), Int("DocumentID", "0"), text("Initials", 10), stamp("DateRead", 10)},
                      {Index({"DocumentID", "Initials"})}};
    TableDef qvCategory = tableOf<QVCategoryTable>({Index({"Category"})});
    TableDef qvData{"QVData",
                    {Identity("QVDataID"), Int("QVCategoryID", "0"), text("Label1Data", 250), text("Label2Data", 250),
                     text("Label3Data", 250), text("Label4Data", 250), text("Label5Data", 250)},
                    {Index({"QVCategoryID"})}};
    return {"quickviewer", {taskMaster, taskStatus, dayNotes, documents, docsRead, qvCategory, qvData}, {}};
}

} // namespace brv
