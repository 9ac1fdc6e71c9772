// Seed rows of the report writer: saved report definitions and the entries it lists. See support/Seed.h.
#pragma once
#include "logbook/LogbookTables.h"
#include "reportwriter/ReportWriterTables.h"
#include "support/Seed.h"

namespace brv::test {

class ReportWriterSeed : public Seed {
public:
    using Seed::Seed;
    // A definition of a category with its first element (every code 0, both switches off
    // unless the fields say otherwise); returns its DefaultID.
    qint32 definition(const QString& name, const QString& category, const QString& firstElement,
                      const FieldsOf<RWDefaultsTable>& fields = {});
    // A logbook entry of "Dining" on 10 December (entered 1 December), written by PAT, with the
    // note; the fields replace those defaults. Returns its LogID.
    qint32 diningEntry(const QString& lastName, const QString& note, const FieldsOf<LogBookTable>& fields = {});
};

} // namespace brv::test
