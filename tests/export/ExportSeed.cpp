// The export's seed rows.
#include "export/ExportSeed.h"

namespace brv::test {

qint32 ExportSeed::definition(const QString& name, const QVariant& text, const FieldsOf<LogbookExportDefsTable>& fields) {
    return insert<LogbookExportDefsTable>("ID", {{"DefName", name}, {"Definition", text}}, fields);
}

} // namespace brv::test
