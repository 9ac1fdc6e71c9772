// The report writer's table: the saved report definitions (RWDefaults), shared by every
// user and workstation.
#pragma once
#include "platform/Schema.h"

namespace brv {

// A saved report definition: its name, category, three elements, concierge entry, switches
// and date codes.
struct RWDefaultsTable {
    static constexpr const char* name = "RWDefaults";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("DefaultID"),           db::Text("Definition", 255, "''"), db::Text("Category", 50, "''"),
        db::Text("FirstDEE", 51, "''"),      db::Text("SecondDEE", 51, "''"),   db::Text("ThirdDEE", 51, "''"),
        db::Text("Concierge", 251, "''"),    db::Bool("DNICancel"),             db::Bool("ExportAll"),
        db::Int("CurrentArch", "0"),         db::Int("Status", "0"),            db::Int("Date1", "0"),
        db::Int("Date2", "0"),               db::Int("Date3", "0"),
        // the change stamp: a save over another desk's save is refused
        db::Int("RowVersion", "0"),
        // the letter that says whom Concierge stands for (app/Addressee.h; '' in rows of older desks)
        db::Code("ConciergeKind", 1, "''")};
};

db::TableSet ReportWriterTables();

} // namespace brv
