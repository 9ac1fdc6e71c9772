#include "itineraries/ItineraryTables.h"

namespace brv {

using namespace db;

TableSet ItineraryTables() {
    // The fields of a category's data-entry design, one row per field.
    TableDef design{"DEDesign",
                    {Identity("DesignID"), Int("LogTypeID", "0"), Int("SequenceNo", "0"), Text("LabelText", 50),
                     Text("Contact2DE", 2), Bool("EncryptThis"), Bool("DoNotPrint")},
                    {Index({"LogTypeID"})}};
    // A category's custom printed form (at most one per category) and the fields it prints.
    TableDef form{"DEFormS", {Identity("DEFormSID"), Int("LogTypeID", "0")}, {Index({"LogTypeID"})}};
    TableDef formFields{"DEFormD", {Int("DEFormSID", "0")}, {Index({"DEFormSID"})}};
    return {"itineraries", {design, form, formFields}, {}};
}

} // namespace brv
