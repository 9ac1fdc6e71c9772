// Seed rows of the logbook: categories with their data-entry designs and custom forms,
// entries current and archived, the pieces of their long notes and their change history.
// See support/Seed.h.
#pragma once
#include "itineraries/ItineraryTables.h"
#include "logbook/LogbookTables.h"
#include "support/Seed.h"

namespace brv::test {

class LogbookSeed : public Seed {
public:
    using Seed::Seed;
    // A category (open, unrestricted, no day logs unless the fields say otherwise).
    qint32 category(const QString& name, const FieldsOf<LogTypeTable>& fields = {});
    // An entry of the current logbook, with the columns given; returns its LogID.
    qint32 entry(const FieldsOf<LogBookTable>& fields);
    // An archived entry under its (former) LogID.
    qint32 archived(qint32 logId, const FieldsOf<LogbookArchTable>& fields = {});
    // A piece of an entry's note beyond its first 255 characters (archive: of an archived one).
    qint32 notePiece(qint32 logId, int sequence, const QString& text, bool archive = false);
    // A line of an entry's change history.
    qint32 history(qint32 logId, const QString& initials, const QString& when, const QString& reason);
    // A field of a category's data-entry design.
    qint32 designField(qint32 logTypeId, const QString& label, const FieldsOf<DEDesignTable>& fields = {});
    // A category's custom form, and a line of one.
    qint32 form(qint32 logTypeId, const FieldsOf<DEFormSTable>& fields = {});
    void formLine(qint32 formId, const Fields& fields = {});
};

} // namespace brv::test
