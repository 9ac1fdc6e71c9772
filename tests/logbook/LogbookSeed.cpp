// The logbook's seed rows.
#include "logbook/LogbookSeed.h"

namespace brv::test {

qint32 LogbookSeed::category(const QString& name, const FieldsOf<LogTypeTable>& fields) {
    // "LogTypeID" names the key column; the category's own name is passed apart from the caller's
    // extra columns, so a test lists just what it cares about.
    return insert<LogTypeTable>("LogTypeID", {{"LogType", name}}, fields);
}

qint32 LogbookSeed::entry(const FieldsOf<LogBookTable>& fields) { return insert<LogBookTable>("LogID", {}, fields); }

qint32 LogbookSeed::archived(qint32 logId, const FieldsOf<LogbookArchTable>& fields) {
    // LogID appears twice here: as the key column and as a given value, because an archived row
    // keeps the entry's former number instead of getting a new one.
    return insert<LogbookArchTable>("LogID", {{"LogID", logId}}, fields);
}

qint32 LogbookSeed::notePiece(qint32 logId, int sequence, const QString& text, bool archive) {
    // Both tables take the same three columns, so the flag changes nothing but the table name.
    return insert(archive ? "LogTextArch" : "LogText", "LogTextID",
                  {{"LogID", logId}, {"Sequence", sequence}, {"NoteField", text}});
}

qint32 LogbookSeed::history(qint32 logId, const QString& initials, const QString& when, const QString& reason) {
    // The link column here is LogbookID, not LogID as in the note tables.
    return insert("LogbookHistory", "LogbookHistoryID",
                  {{"LogbookID", logId}, {"Initials", initials}, {"LogDateTime", when}, {"Reason", reason}});
}

qint32 LogbookSeed::designField(qint32 logTypeId, const QString& label, const FieldsOf<DEDesignTable>& fields) {
    return insert<DEDesignTable>("DesignID", {{"LogTypeID", logTypeId}, {"LabelText", label}}, fields);
}

qint32 LogbookSeed::form(qint32 logTypeId, const FieldsOf<DEFormSTable>& fields) {
    return insert<DEFormSTable>("DEFormSID", {{"LogTypeID", logTypeId}}, fields);
}

void LogbookSeed::formLine(qint32 formId, const Fields& fields) {
    insert("DEFormD", "DEFormSID", {{"DEFormSID", formId}}, fields);
}

} // namespace brv::test
