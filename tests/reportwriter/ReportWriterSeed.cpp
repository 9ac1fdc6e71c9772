// The report writer's seed rows.
#include "reportwriter/ReportWriterSeed.h"

namespace brv::test {

// Inserts ready-made report definitions and logbook entries for tests: a list of default columns
// goes to insert together with the caller's own fields, and the id of the new row comes back.
qint32 ReportWriterSeed::definition(const QString& name, const QString& category, const QString& firstElement,
                                    const FieldsOf<RWDefaultsTable>& fields) {
    return insert<RWDefaultsTable>("DefaultID",
                  {{"Definition", name}, {"Category", category}, {"FirstDEE", firstElement}, {"SecondDEE", ""},
                   {"ThirdDEE", ""}, {"Concierge", ""}, {"DNICancel", 0}, {"ExportAll", 0}, {"CurrentArch", 0},
                   {"Status", 0}, {"Date1", 0}, {"Date2", 0}, {"Date3", 0}},
                  fields);
}

qint32 ReportWriterSeed::diningEntry(const QString& lastName, const QString& note, const FieldsOf<LogBookTable>& fields) {
    // ReferDate falls nine days after EntryDate (2026/12/10 against 2026/12/01), so a test that
    // filters on one date can tell it apart from the other.
    return insert<LogBookTable>("LogID",
                  {{"LastName", lastName}, {"FirstName", "Ann"}, {"EntryType", "Dining"}, {"ReferDate", "2026/12/10"},
                   {"EntryDate", "2026/12/01"}, {"EntryTime", "08:15"}, {"Initials", "PAT"}, {"EnteredBy", "Pat Lee"},
                   {"RoomNumber", "101"}, {"NoteField", note}},
                  fields);
}

} // namespace brv::test
