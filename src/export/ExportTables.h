// The export's table: the saved export definitions (LogbookExportDefs), shared by every user
// and workstation.
#pragma once
#include "platform/Schema.h"

namespace brv {

// The saved export definitions: a name and the definition's text, with its change stamp.
struct LogbookExportDefsTable {
    static constexpr const char* name = "LogbookExportDefs";
    static constexpr db::ColumnDecl columns[] = {db::Identity("ID"), db::Text("DefName", 100, "''"), db::Memo("Definition"),
                                                 db::Int("RowVersion", "0")};
};

db::TableSet ExportTables();

} // namespace brv
