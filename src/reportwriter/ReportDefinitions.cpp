/*
 * Moves report definitions between RWDefaults and RWDefinition, and turns their date codes into
 * days. One column map serves a load's select list and read as well as the values an insert or
 * update writes, so a column added there reaches all of them. The functions for the windows turn
 * an exception into the module box and an empty or Failed result, while the rename and design-save
 * steps let it through to their caller. An update needs the rowVersion of an earlier load, since
 * that stamp is how it notices a newer save.
 */
#include "reportwriter/ReportDefinitions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "itineraries/DesignStore.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "reportwriter/ReportWriterTables.h"
#include "staff/StaffLists.h"

namespace brv {

namespace {

// The static map is built at the first call and shared afterwards, so the returned reference stays
// valid for later calls.
const db::RowMap<RWDefinitionItem, RWDefaultsTable>& definitionItemRow() {
    static const db::RowMap<RWDefinitionItem, RWDefaultsTable> map{{"DefaultID", &RWDefinitionItem::defaultId},
                                                                   {"Definition", &RWDefinitionItem::definition}};
    return map;
}


// A definition's columns; texts as stored (a Null reads ""), a Null switch reads off and a
// Null code 0. The key and the change stamp are read, never written.
const db::RowMap<RWDefinition, RWDefaultsTable>& definitionRow() {
    using D = RWDefinition;
    const db::As zero = db::NullGives(0);
    static const db::RowMap<RWDefinition, RWDefaultsTable> map{
        {"DefaultID", &D::defaultId, db::ReadOnly},
        {"Definition", &D::definition},
        {"Category", &D::category},
        {"FirstDEE", &D::firstDEE},
        {"SecondDEE", &D::secondDEE},
        {"ThirdDEE", &D::thirdDEE},
        {"Concierge", &D::concierge},
        {"ConciergeKind", &D::conciergeKind},
        {"DNICancel", &D::dniCancel},
        {"ExportAll", &D::exportAll},
        {"CurrentArch", &D::currentArch, zero},
        {"Status", &D::status, zero},
        {"Date1", &D::date1, zero},
        {"Date2", &D::date2, zero},
        {"Date3", &D::date3, zero},
        {"RowVersion", &D::rowVersion, zero | db::ReadOnly}};
    return map;
}

// The columns a save writes, with the definition's values; switches as 0 and 1.
db::ColumnValues columnsOf(const RWDefinition& d) { return definitionRow().values(d); }

// Starts from the first of the month because that day exists in every month, so adding a month is
// never clamped. For February 2024 it goes to 1 March and back one day to 29 February, leap years
// included.
QDate lastDayOf(int year, int month) {
    const QDate first(year, month, 1);
    return first.addMonths(1).addDays(-1);
}

} // namespace

std::optional<QDate> RWFromDate(int code, const QDate& today) {
    switch (code) {
    case 0: return today;
    case 1: return QDate(today.year(), today.month(), 1);
    case 2: {
        // addMonths clamps the day to the shorter month, so 31 March gives the last day of
        // February and never slips into another month. January goes back to December of the year
        // before. Only the year and month are used.
        const QDate last = today.addMonths(-1);
        return QDate(last.year(), last.month(), 1);
    }
    case 3: return today.addDays(-1);
    case 4: return today.addDays(1);
    // An unknown code gives no date rather than today, so the caller can tell it from a real
    // choice.
    default: return std::nullopt;
    }
}

// These codes are not those of RWFromDate: 1 is tomorrow here but the first of the month there, so
// date2 and date3 must not be swapped. With today 15 May 2024, code 2 gives 22 May, code 3 gives
// 31 May and code 4 gives 30 April.
std::optional<QDate> RWThroughDate(int code, const QDate& today) {
    switch (code) {
    case 0: return today;
    case 1: return today.addDays(1);
    case 2: return today.addDays(7);
    case 3: return lastDayOf(today.year(), today.month());
    case 4: {
        const QDate last = today.addMonths(-1);
        return lastDayOf(last.year(), last.month());
    }
    case 5: return today.addDays(-1);
    default: return std::nullopt;
    }
}

std::optional<std::vector<RWDefinitionItem>> GetRWDefaults() {
    try {
        std::vector<RWDefinitionItem> items;
        // DefaultID breaks the tie between equal names, so their order stays the same from one
        // load to the next.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT DefaultID, Definition FROM RWDefaults ORDER BY Definition, DefaultID")))
            items.push_back(definitionItemRow().read(r));
        // An empty table gives an empty list, which is not the same as the nothing returned after
        // an error.
        return items;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetRWDefaults"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

RWDefinitionLoad GetRWDefault(qint32 defaultId, RWLoadMode mode) {
    RWDefinitionLoad load;
    try {
        const std::optional<db::Row> r = RequireMainConnection().selectOne(
            "SELECT " + definitionRow().selectList() + " FROM RWDefaults WHERE DefaultID = ?", {defaultId});
        if (!r) {
            load.outcome = RWOutcome::Gone;
            return load;
        }
        RWDefinition& d = load.definition;
        d = definitionRow().read(*r);
        // The stored text and letter stay as they are beside the resolved staff, because
        // UpdateRWDefaults compares them with the row to see whether the staff was chosen anew.
        if (!d.concierge.isEmpty()) d.staff = StoredAddressee(RequireMainConnection(), d.concierge, d.conciergeKind);
        if (mode == RWLoadMode::Build) {
            // The clock is read once, so both ends of the range rest on the same day even when
            // midnight passes between the two calls.
            const QDate today = Clock::today();
            load.from = RWFromDate(d.date2, today);
            load.through = RWThroughDate(d.date3, today);
        }
        load.outcome = RWOutcome::Done;
        return load;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetRWDefault"), kModDatabase, asProcError(e));
        // A fresh load, Failed by default, so that a definition filled in before the exception
        // does not reach the caller.
        return RWDefinitionLoad{};
    }
}

std::optional<qint32> InsertRWDefaults(const RWDefinition& definition) {
    try {
        db::Connection& c = RequireMainConnection();
        // The check and the insert share one transaction, and an exception from the check leaves
        // before the insert is reached.
        return db::inTransaction(c, [&] {
            // Staff deleted or renamed meanwhile would leave the definition's staff naming nobody.
            RefuseAddresseeNobodyBears(c, definition.concierge, definition.conciergeKind);
            return qint32(c.insert(QStringLiteral("RWDefaults"), QStringLiteral("DefaultID"), columnsOf(definition)));
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertRWDefaults"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

RWOutcome UpdateRWDefaults(const RWDefinition& definition) {
    try {
        // The connection is fetched inside this try because the other overload cannot catch a
        // failure that happens before it is called. Errors of the update itself come back as
        // Failed with their box already shown, so there is no second box.
        return UpdateRWDefaults(RequireMainConnection(), definition);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateRWDefaults"), kModDatabase, asProcError(e));
        return RWOutcome::Failed;
    }
}

RWOutcome UpdateRWDefaults(db::Connection& c, const RWDefinition& definition) {
    try {
        db::Update update(QStringLiteral("RWDefaults"));
        // The ID and the stamp are read-only in the column map and so are not set here;
        // updateIfUnchanged takes them as the key and the expected stamp.
        for (const auto& [column, value] : columnsOf(definition)) update.set(column, value);
        const db::StampCheck check = db::inTransaction(c, [&] {
            // Staff chosen anew, deleted or renamed meanwhile, would leave it naming nobody; the
            // staff the definition kept stays as it is.
            const auto kept = c.selectOne(QStringLiteral("SELECT Concierge, ConciergeKind FROM RWDefaults WHERE DefaultID = ?"),
                                          {definition.defaultId});
            // Text and letter must both match for the staff to count as kept. The same text under
            // another letter is checked like a new choice, and so is the staff when the row is no
            // longer there.
            if (!kept || kept->text(QStringLiteral("Concierge")) != definition.concierge ||
                kept->text(QStringLiteral("ConciergeKind")) != definition.conciergeKind)
                RefuseAddresseeNobodyBears(c, definition.concierge, definition.conciergeKind);
            return db::updateIfUnchanged(c, update, QStringLiteral("DefaultID"), definition.defaultId, definition.rowVersion);
        });
        switch (check) {
        case db::StampCheck::Written: return RWOutcome::Done;
        case db::StampCheck::ChangedElsewhere: return RWOutcome::ChangedElsewhere;
        case db::StampCheck::RowGone: return RWOutcome::Gone;
        }
        return RWOutcome::Failed;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateRWDefaults"), kModDatabase, asProcError(e));
        return RWOutcome::Failed;
    }
}

RWOutcome DeleteRWDefault(qint32 defaultId) {
    try {
        // Goes by the ID alone and does not compare the change stamp, so a save made elsewhere
        // since the list was read does not stop the delete. No row hit means it was gone already.
        const int deleted =
            RequireMainConnection().execute(QStringLiteral("DELETE FROM RWDefaults WHERE DefaultID = ?"), {defaultId});
        return deleted > 0 ? RWOutcome::Done : RWOutcome::Gone;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteRWDefault"), kModDatabase, asProcError(e));
        return RWOutcome::Failed;
    }
}

void RenameDefinitionStaff(db::Connection& c, const Addressee& from, const Addressee& to) {
    for (const db::Row& r : c.select(QStringLiteral("SELECT DefaultID, Concierge, ConciergeKind FROM RWDefaults WHERE Concierge = ?"),
                                     {from.stored()})) {
        // The query matched the stored text only. The letter is weighed here as well, so a row
        // whose same text stands for another addressee is left alone.
        if (!StoredAsAddressee(c, r.text(QStringLiteral("Concierge")), r.text(QStringLiteral("ConciergeKind")), from)) continue;
        // Text and letter are set together so that the pair keeps describing one addressee. The
        // moved stamp gives ChangedElsewhere to an editor that loaded the row before the rename,
        // instead of letting it write the old name back.
        c.execute(db::Update(QStringLiteral("RWDefaults"))
                      .set(QStringLiteral("Concierge"), to.stored())
                      .set(QStringLiteral("ConciergeKind"), to.kindCode())
                      .assign(db::kMoveChangeStamp)
                      .where(db::Where(c.engine()).equals(QStringLiteral("DefaultID"), r.int32(QStringLiteral("DefaultID")))));
    }
}

// Selects by the same text and the same StoredAsAddressee test as RenameDefinitionStaff, so it
// names the definitions that a rename would change.
QStringList DefinitionStaffUses(db::Connection& c, const Addressee& addressee) {
    QStringList uses;
    for (const db::Row& r : c.select(QStringLiteral("SELECT Concierge, ConciergeKind, Definition FROM RWDefaults WHERE "
                                                    "Concierge = ? ORDER BY Definition, DefaultID"),
                                     {addressee.stored()}))
        if (StoredAsAddressee(c, r.text(QStringLiteral("Concierge")), r.text(QStringLiteral("ConciergeKind")), addressee))
            uses << QStringLiteral("the report definition \"%1\"").arg(r.text(QStringLiteral("Definition")));
    return uses;
}

QStringList CarryDefinitionCaptions(db::Connection& c, const DesignSaveChanges& changes) {
    // Without captions in the changes the table is not read at all.
    if (changes.captions.empty()) return {};
    CarriedRows rewrites;
    for (const db::Row& r : c.select(QStringLiteral("SELECT DefaultID, FirstDEE, SecondDEE, ThirdDEE FROM RWDefaults WHERE Category = ?"),
                                     {changes.categoryName})) {
        // Holds just the columns whose caption was renamed. With A renamed to B, a row of A, C, A
        // gets its first and third columns rewritten and keeps the second; a row with no renamed
        // caption is not written.
        db::ColumnValues renamed;
        for (const char* column : {"FirstDEE", "SecondDEE", "ThirdDEE"})
            if (const auto now = changes.renamed(r.text(QLatin1String(column)))) renamed.push_back({QLatin1String(column), *now});
        if (!renamed.empty()) rewrites.push_back({r.int32(QStringLiteral("DefaultID")), renamed});
    }
    // Written after all rows were looked at. Each caption was looked up once, from its stored
    // text, so swapping A and B in one save turns A into B and B into A without a second pass
    // undoing it.
    WriteCarriedRows(c, QStringLiteral("RWDefaults"), QStringLiteral("DefaultID"), rewrites);
    return {};
}

} // namespace brv
