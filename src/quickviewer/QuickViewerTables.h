// The quick viewer's tables: master tasks and the tasks of each day, day notes, document
// links with their read confirmations, and the card files with their cards.
#pragma once
#include "platform/Schema.h"

namespace brv {

// Dates ("yyyy/mm/dd") and stamps ("yyyy/mm/dd hh:mm") compare as case-sensitive text, in
// date order. A member's initials take the staff column's width (Concierge.Initials).
struct TaskMasterTable {
    static constexpr const char* name = "TaskMaster";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("MasterID"),      db::Text("Recurrence", 10, "''"),   db::Text("Category", 50, "''"),
        db::Text("Description", 100, "''"), db::Text("Initials", 50, "''"), db::Text("TaskDoW", 21, "''"),
        db::Int("TaskMonth", "0"),     db::Int("TaskDay", "0"),            db::Int("Sequence", "0"),
        // The addressee's spelling ("*" and a group of 50 characters takes 51) and the letter
        // that says whom it stands for (app/Addressee.h; '' in rows of older desks).
        db::Text("MessageGroup", 51, "''"), db::Code("MessageTime", 5, "''"), db::Code("MessageKind", 1, "''")};
};

// One row per task and day: the unique key (TaskID, TaskDate) is what keeps a second desk's
// build of the same day from adding its rows twice.
struct TaskStatusTable {
    static constexpr const char* name = "TaskStatus";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("StatusID"),          db::Int("TaskID", "0"),             db::Int("Sequence", "0"),
        db::Text("Category", 50, "''"),    db::Text("Description", 100, "''"), db::Code("TaskDate", 10, "''"),
        db::Text("Initials", 50, "''"),    db::Text("Completed", 3, "''"),     db::Text("CompletedBy", 50, "''"),
        db::Code("CompletionDateTime", 16, "''"), db::Text("TaskNotes", 255, "''")};
};

// The document links.
struct DocumentsTable {
    static constexpr const char* name = "Documents";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("DocumentID"),      db::Text("Description", 255, "''"), db::Code("Effective", 10, "''"),
        db::Code("ExpirationDate", 10, "''"), db::Text("FileName", 255, "''")};
};

// The card files: a name, five labels and a note in two parts.
struct QVCategoryTable {
    static constexpr const char* name = "QVCategory";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("QVCategoryID"), db::Text("Category", 100, "''"), db::Text("Label1", 50, "''"),
        db::Text("Label2", 50, "''"), db::Text("Label3", 50, "''"),     db::Text("Label4", 50, "''"),
        db::Text("Label5", 50, "''"), db::Text("Notes", 250, "''"),     db::Memo("Notes2")};
};

// The cards of a card file: five values under the file's five labels.
struct QVDataTable {
    static constexpr const char* name = "QVData";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("QVDataID"),            db::Int("QVCategoryID", "0"),        db::Text("Label1Data", 250, "''"),
        db::Text("Label2Data", 250, "''"),   db::Text("Label3Data", 250, "''"),   db::Text("Label4Data", 250, "''"),
        db::Text("Label5Data", 250, "''")};
};

// The day notes of the diary. A note's text takes 250 characters as typed; cleaning turns "&"
// into "and", so the stored text may be longer.
struct DayNotesTable {
    static constexpr const char* name = "DayNotes";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("NoteID"),            db::Text("Concierge", 50, "''"), db::Text("DiaryGroup", 50, "''"),
        db::Bool("ColorCode"),             db::Code("NoteDate", 10, "''"),  db::Text("NoteText", 750, "''")};
};

db::TableSet QuickViewerTables();

} // namespace brv
