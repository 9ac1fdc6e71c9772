#include "itineraries/ItineraryTables.h"

namespace brv {

using namespace db;

TableSet ItineraryTables() {
    // The fields of a category's data-entry design, one row per field. XKDRLocked marks a
    // field locked from outside the desk (Null counts as not locked).
    TableDef design{"DEDesign",
                    {Identity("DesignID"), Int("LogTypeID", "0"), Int("SequenceNo", "0"), Text("LabelText", 50),
                     Text("Contact2DE", 2), Bool("EncryptThis"), Bool("DoNotPrint"), Bool("XKDRLocked")},
                    {Index({"LogTypeID"})}};
    // A category's custom printed form (at most one per category) and the fields it prints:
    // page size, margins and logo place in inches, the six fixed fields as "0"/"1" characters,
    // the closing (0 to 3); the fields by their design captions in printing order.
    TableDef form{"DEFormS",
                  {Identity("DEFormSID"), Int("LogTypeID", "0"), Text("FontName", 50), Text("FontSize", 10),
                   Text("StaticArray", 6), Dbl("PageHeight"), Dbl("PageWidth"), Dbl("TopMargin"), Dbl("BottomMargin"),
                   Dbl("LeftMargin"), Dbl("RightMargin"), Int("Valediction", "2"), Bool("PrintLogID"), Bool("LogoYesNo"),
                   Dbl("LogoLeft"), Dbl("LogoTop"), Dbl("LogoAspect")},
                  {Index({"LogTypeID"})}};
    TableDef formFields{"DEFormD", {Int("DEFormSID", "0"), Int("SequenceNo", "0"), Text("LabelText", 50)},
                        {Index({"DEFormSID"})}};
    return {"itineraries", {design, form, formFields}, {}};
}

} // namespace brv
