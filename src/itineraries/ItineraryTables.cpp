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
    TableDef design = tableOf<DEDesignTable>({Index({"LogTypeID"})});
    // The fields a form prints, by their design captions in printing order.
    TableDef form = tableOf<DEFormSTable>({Unique({"LogTypeID"})});
    form.retiredIndexes = {"ix_deforms_logtypeid"};
    TableDef formFields{"DEFormD", {Int("DEFormSID", "0"), Int("SequenceNo", "0"), Text("LabelText", 51)},
                        {Index({"DEFormSID"})}};
    return {"itineraries", {design, form, formFields}, {}, keepFirstFormRows};
}

} // namespace brv
