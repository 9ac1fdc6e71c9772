#include "itineraries/ItineraryTables.h"

namespace brv {

using namespace db;

namespace {

// Databases of earlier versions could hold more than one form row for a category. The desk
// has always printed from the first (the lowest DEFormSID); the others go, with their
// fields and additional texts, before the key of one form per category is added.
void keepFirstFormRows(Connection& c, Completion& done) {
    if (!c.tableExists("DEFormS")) return;
    const QString surplus = QStringLiteral(
        "SELECT DEFormSID FROM DEFormS WHERE DEFormSID NOT IN "
        "(SELECT MIN(DEFormSID) FROM DEFormS GROUP BY LogTypeID)");
    std::vector<qint32> ids;
    for (const auto& row : c.select(surplus)) ids.push_back(row.int32("DEFormSID"));
    if (ids.empty()) return;
    for (qint32 id : ids) {
        if (c.tableExists("DEFormD")) c.execute("DELETE FROM DEFormD WHERE DEFormSID = ?", {id});
        if (c.tableExists("EvConText"))
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {id, QStringLiteral("A")});
        c.execute("DELETE FROM DEFormS WHERE DEFormSID = ?", {id});
    }
    done.report << QStringLiteral("Removed %1 further custom form rows; each category keeps the first, which the desk prints")
                       .arg(ids.size());
}

} // namespace

TableSet ItineraryTables() {
    // The fields of a category's data-entry design, one row per field. XKDRLocked marks a
    // field locked from outside the desk (Null counts as not locked). A caption holds 50
    // characters and the colon the editor appends.
    TableDef design{"DEDesign",
                    {Identity("DesignID"), Int("LogTypeID", "0"), Int("SequenceNo", "0"), Text("LabelText", 51),
                     Text("Contact2DE", 2), Bool("EncryptThis"), Bool("DoNotPrint"), Bool("XKDRLocked")},
                    {Index({"LogTypeID"})}};
    // A category's custom printed form (one per category) and the fields it prints: page
    // size, margins and logo place in inches, the six fixed fields as "0"/"1" characters,
    // the closing (0 to 3); the fields by their design captions in printing order.
    TableDef form{"DEFormS",
                  {Identity("DEFormSID"), Int("LogTypeID", "0"), Text("FontName", 50), Text("FontSize", 10),
                   Text("StaticArray", 6), Dbl("PageHeight"), Dbl("PageWidth"), Dbl("TopMargin"), Dbl("BottomMargin"),
                   Dbl("LeftMargin"), Dbl("RightMargin"), Int("Valediction", "2"), Bool("PrintLogID"), Bool("LogoYesNo"),
                   Dbl("LogoLeft"), Dbl("LogoTop"), Dbl("LogoAspect")},
                  {Unique({"LogTypeID"})}};
    form.retiredIndexes = {"ix_deforms_logtypeid"};
    TableDef formFields{"DEFormD", {Int("DEFormSID", "0"), Int("SequenceNo", "0"), Text("LabelText", 51)},
                        {Index({"DEFormSID"})}};
    return {"itineraries", {design, form, formFields}, {}, keepFirstFormRows};
}

} // namespace brv
