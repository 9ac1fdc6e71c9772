// The logbook's seed rows.
#include "logbook/LogbookSeed.h"

namespace brv::test {

qint32 LogbookSeed::category(const QString& name, const Fields& fields) {
    return insert("LogType", "LogTypeID", {{"LogType", name}}, fields);
}

qint32 LogbookSeed::entry(const Fields& fields) { return insert("LogBook", "LogID", {}, fields); }

qint32 LogbookSeed::archived(qint32 logId, const Fields& fields) {
    return insert("LogbookArch", "LogID", {{"LogID", logId}}, fields);
}

qint32 LogbookSeed::notePiece(qint32 logId, int sequence, const QString& text, bool archive) {
    return insert(archive ? "LogTextArch" : "LogText", "LogTextID",
                  {{"LogID", logId}, {"Sequence", sequence}, {"NoteField", text}});
}

qint32 LogbookSeed::history(qint32 logId, const QString& initials, const QString& when, const QString& reason) {
    return insert("LogbookHistory", "LogbookHistoryID",
                  {{"LogbookID", logId}, {"Initials", initials}, {"LogDateTime", when}, {"Reason", reason}});
}

qint32 LogbookSeed::designField(qint32 logTypeId, const QString& label, const Fields& fields) {
    return insert("DEDesign", "DesignID", {{"LogTypeID", logTypeId}, {"LabelText", label}}, fields);
}

qint32 LogbookSeed::form(qint32 logTypeId, const Fields& fields) {
    return insert("DEFormS", "DEFormSID", {{"LogTypeID", logTypeId}}, fields);
}

void LogbookSeed::formLine(qint32 formId, const Fields& fields) {
    insert("DEFormD", "DEFormSID", {{"DEFormSID", formId}}, fields);
}

} // namespace brv::test
