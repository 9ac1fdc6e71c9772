// The tables of the data-entry designs and custom printed forms of the logbook categories.
#pragma once
#include "platform/Schema.h"

namespace brv {

// The fields of a category's data-entry design, one row per field. XKDRLocked marks a field
// locked from outside the desk (Null counts as not locked). A caption holds 50 characters and
// the colon the editor appends.
struct DEDesignTable {
    static constexpr const char* name = "DEDesign";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("DesignID"), db::Int("LogTypeID", "0"), db::Int("SequenceNo", "0"), db::Text("LabelText", 51),
        db::Text("Contact2DE", 2), db::Bool("EncryptThis"),  db::Bool("DoNotPrint"),     db::Bool("XKDRLocked")};
};

// A category's custom printed form (one per category): page size, margins and logo place in
// inches, the six fixed fields as "0"/"1" characters, the closing (0 to 3).
struct DEFormSTable {
    static constexpr const char* name = "DEFormS";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("DEFormSID"), db::Int("LogTypeID", "0"), db::Text("FontName", 50), db::Text("FontSize", 10),
        db::Text("StaticArray", 6), db::Dbl("PageHeight"),    db::Dbl("PageWidth"),     db::Dbl("TopMargin"),
        db::Dbl("BottomMargin"),   db::Dbl("LeftMargin"),     db::Dbl("RightMargin"),   db::Int("Valediction", "2"),
        db::Bool("PrintLogID"),    db::Bool("LogoYesNo"),     db::Dbl("LogoLeft"),      db::Dbl("LogoTop"),
        db::Dbl("LogoAspect")};
};

db::TableSet ItineraryTables();

} // namespace brv
