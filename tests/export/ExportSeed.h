// Seed rows of the export: saved export definitions. See support/Seed.h.
#pragma once
#include "export/ExportTables.h"
#include "support/Seed.h"

namespace brv::test {

class ExportSeed : public Seed {
public:
    using Seed::Seed;
    // A definition of that name with its text (QVariant() for a Null text); returns its ID.
    qint32 definition(const QString& name, const QVariant& text, const FieldsOf<LogbookExportDefsTable>& fields = {});
};

} // namespace brv::test
