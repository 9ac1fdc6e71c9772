#include "reportwriter/ReportWriterTables.h"

namespace brv {

using namespace db;

TableSet ReportWriterTables() {
    // One row per definition; names need not be unique. The category, the element captions
    // and the concierge entry are kept as the lists show them (names, not IDs), so each is as
    // wide as the text it copies: a category name, a design caption, and a staff name or "*"
    // with a message group's name. The codes are the option buttons' indexes.
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };
    TableDef definitions{"RWDefaults",
                         {Identity("DefaultID"), text("Definition", 255), text("Category", 50), text("FirstDEE", 51),
                          text("SecondDEE", 51), text("ThirdDEE", 51), text("Concierge", 251), Bool("DNICancel"),
                          Bool("ExportAll"), Int("CurrentArch", "0"), Int("Status", "0"), Int("Date1", "0"),
                          Int("Date2", "0"), Int("Date3", "0"),
                          // the change stamp: a save over another desk's save is refused
                          Int("RowVersion", "0")},
                         {Index({"Definition"})}};
    return {"reportwriter", {definitions}, {}};
}

} // namespace brv
