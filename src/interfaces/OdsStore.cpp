/*
 * Reads and writes the billing codes and field mapping in the database and remembers which logbook
 * category holds limousine bookings. Most entry points catch errors, show a box and return a plain
 * failure value; StoreOdsMappings and CarryOdsMappingFields let errors through, because they work
 * on a caller's connection. Edits are checked against what the editor loaded, so one desk does not
 * overwrite another's change. Both mapping writers take the same lock on PostgreSQL before they
 * read the rows they rely on.
 */
#include "interfaces/OdsStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "interfaces/OdsRows.h"
#include "itineraries/DesignStore.h"
#include "platform/Db.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "platform/VbError.h"

#include <optional>

namespace brv {

namespace {

// The lock a desk holds while it checks and rewrites the mapping ("ODSM").
constexpr int kMappingLock = 0x4F44534D;

// The lookup module's box: one line naming the procedure.
void showError(const char* procedure, const std::exception& e) {
    ShowInlineProcedureError(QLatin1String(procedure), kModDatabaseCommon, asProcError(e));
}

// Reads Null as 0, just as OdsMappingRow does. StoreOdsMappings needs the two to agree, or an
// unmapped row would look changed.
qint32 orZero(const db::Row& r, const char* column) {
    const QString name = QLatin1String(column);
    return r.isNull(name) ? 0 : r.int32(name);
}

// The first gap of the IDs in ascending order; the next ID must fit the codes' 16 bits.
qint16 nextFreeId(db::Connection& c) {
    qint32 previous = 0, candidate = 1;
    for (const db::Row& r : c.select(QStringLiteral("SELECT ID FROM OdsLimoBillCodes ORDER BY ID"))) {
        const qint32 id = r.int32(QStringLiteral("ID"));
        // With IDs 1, 2 and 4 the loop stops at 4 and leaves candidate at 3. Without a gap, 1 to 3
        // give 4, and an empty table gives 1.
        if (id > previous + 1) break;
        previous = id;
        candidate = id + 1;
    }
    // The count runs in 32 bits so that 32768, reached when 1 to 32767 are all taken, is caught
    // here instead of wrapping in the cast.
    if (candidate > 32767) throw overflowError();
    return qint16(candidate);
}

} // namespace

qint16 GetNextOdsBillingID() {
    try {
        return nextFreeId(RequireMainConnection());
    } catch (const std::exception& e) {
        showError("GetNextOdsBillingID", e);
        return 0;
    }
}

void GetOdsBillingCodes(std::vector<OdsBillingCode>& codes) {
    try {
        std::size_t i = 0;
        for (const db::Row& r :
             RequireMainConnection().select("SELECT " + OdsBillingRow().selectList() + " FROM OdsLimoBillCodes ORDER BY ID")) {
            // The row is read before the list is resized, so a row that cannot be read leaves the
            // codes before it in place. The first good row cuts the list to one entry, which drops
            // the caller's old contents.
            OdsBillingCode code = OdsBillingRow().read(r);
            codes.resize(i + 1);
            codes[i++] = std::move(code);
        }
        if (i > 0) codes.resize(i);
    } catch (const std::exception& e) {
        showError("GetOdsBillingCodes", e);
    }
}

bool DeleteOdsBillingCode(qint16 id) {
    try {
        // The number of deleted rows is not looked at, so a code that another desk has already
        // deleted also counts as success.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM OdsLimoBillCodes WHERE ID = ?"), {qint32(id)});
        return true;
    } catch (const std::exception& e) {
        showError("DeleteOdsBillingCode", e);
        return false;
    }
}

db::SaveResult SaveOdsBilling(qint16 id, const QString& code, const QString& description, bool isNew,
                              const OdsBillingCode* loaded) {
    const QString odsCode = code.trimmed(), text = description.trimmed();
    try {
        db::Connection& c = RequireMainConnection();
        // Without the loaded code there is nothing to compare with, so the row is rewritten by its
        // ID alone, whatever texts it holds now.
        if (!isNew && !loaded) {
            db::changedOrGone(c.execute(QStringLiteral("UPDATE OdsLimoBillCodes SET OdsCode = ?, Description = ? WHERE ID = ?"),
                                        {odsCode, text, qint32(id)}));
            return db::SaveOutcome::Saved;
        }
        if (!isNew) {
            // Only over the code as it was loaded: another desk's edit since is not written over.
            if (c.execute(QStringLiteral("UPDATE OdsLimoBillCodes SET OdsCode = ?, Description = ? WHERE ID = ? AND "
                                         "OdsCode = ? AND Description = ?"),
                          {odsCode, text, qint32(id), loaded->OdsCode, loaded->Description}) > 0)
                return db::SaveOutcome::Saved;
            // No row was updated, which means either that the texts differ from the loaded ones or
            // that the row is gone. Looking for the ID alone tells the two apart.
            if (c.selectOne(QStringLiteral("SELECT ID FROM OdsLimoBillCodes WHERE ID = ?"), {qint32(id)}))
                return db::SaveOutcome::ChangedElsewhere;
            Ui().msgBox(QStringLiteral("This Billing Code no longer exists.  It was deleted at another workstation."),
                        vb::vbExclamation);
            return db::SaveOutcome::Failed;
        }
        // Two desks may have drawn the same free ID: the unique key refuses the second insert,
        // which then takes the next free ID (a few tries, for a busy moment).
        for (int attempt = 0;; ++attempt) {
            try {
                // Each try gets its own transaction, because PostgreSQL accepts no further
                // statements in one where an insert has failed.
                db::inTransaction(c, [&] {
                    c.execute(QStringLiteral("INSERT INTO OdsLimoBillCodes (ID, OdsCode, Description) VALUES (?, ?, ?)"),
                              {qint32(id), odsCode, text});
                });
                return db::SaveOutcome::Saved;
            } catch (const ProcError& e) {
                // Only a duplicate key is worth another try. Attempts count from 0 to 5, so the
                // sixth refused insert goes to the outer catch, which shows the box.
                if (!db::isDuplicateKey(e) || attempt >= 5) throw;
                // From here on the code is stored under a different ID from the one the caller
                // passed.
                id = nextFreeId(c);
            }
        }
    } catch (const std::exception& e) {
        showError("SaveOdsBilling", e);
        return db::SaveOutcome::Failed;
    }
}

void LoadOdsLabels(std::vector<OdsFieldMapping>& mappings) {
    try {
        std::size_t i = 0;
        for (const db::Row& r : RequireMainConnection().select("SELECT " + OdsMappingRow().selectList() +
                                                                " FROM OdsLimoMapping ORDER BY ID")) {
            // Fills the list as GetOdsBillingCodes does: read first, then resize, so a failure
            // keeps the rows already read.
            OdsFieldMapping m = OdsMappingRow().read(r);
            mappings.resize(i + 1);
            mappings[i++] = std::move(m);
        }
        if (i > 0) mappings.resize(i);
    } catch (const std::exception& e) {
        showError("LoadOdsLabels", e);
    }
}

bool StoreOdsMappings(db::Connection& c, const std::vector<OdsFieldMapping>& mappings,
                      const std::vector<OdsFieldMapping>& loaded) {
    if (mappings.empty()) throw ProcError(9, QStringLiteral("Subscript out of range"));
    bool stored = false;
    // The comparison and the updates share one transaction, so no other desk's save can come
    // between them.
    db::inTransaction(c, [&] {
        // SQLite's transaction holds the write lock already; on PostgreSQL the desks take turns.
        if (c.engine() == db::Engine::PostgreSQL)
            c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kMappingLock});
        const std::vector<db::Row> rows =
            c.select(QStringLiteral("SELECT ID, BvElementID, LogbookCategoryID FROM OdsLimoMapping ORDER BY ID"));
        // The sizes are compared first, which keeps loaded[i] within range in the loop below. Both
        // lists must be in ID order, as LoadOdsLabels delivers them.
        bool same = rows.size() == loaded.size();
        for (size_t i = 0; same && i < rows.size(); ++i)
            same = rows[i].int32(QStringLiteral("ID")) == loaded[i].ID &&
                   orZero(rows[i], "BvElementID") == loaded[i].BvElementID &&
                   orZero(rows[i], "LogbookCategoryID") == loaded[i].LogbookCategoryID;
        // Leaves only the lambda. The transaction ends with nothing written, and stored stays
        // false for the caller.
        if (!same) return;
        for (const OdsFieldMapping& m : mappings)
            c.execute(QStringLiteral("UPDATE OdsLimoMapping SET BvElementID = ?, LogbookCategoryID = ? WHERE ID = ?"),
                      {m.BvElementID, m.LogbookCategoryID, m.ID});
        stored = true;
    });
    return stored;
}

QStringList CarryOdsMappingFields(db::Connection& c, const DesignSaveChanges& changes) {
    if (changes.fieldIds.empty()) return {};
    // PostgreSQL holds this lock until the transaction ends, so the caller must already have one
    // open; otherwise the lock would be gone before the updates below.
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kMappingLock});
    // The new IDs are all worked out before the first update, and each update goes by the mapping
    // row's own ID. If fields 7 and 8 swap IDs, each row therefore moves once and is not picked up
    // again under its new number.
    std::vector<std::pair<qint32, qint32>> moved; // the row, the field's new ID
    for (const db::Row& r : c.select(QStringLiteral("SELECT ID, BvElementID FROM OdsLimoMapping WHERE LogbookCategoryID = ?"),
                                     {changes.logTypeId}))
        if (const qint32 field = orZero(r, "BvElementID"); field > 0)
            if (const auto now = changes.fieldId(field)) moved.push_back({r.int32(QStringLiteral("ID")), *now});
    for (const auto& [id, field] : moved)
        c.execute(QStringLiteral("UPDATE OdsLimoMapping SET BvElementID = ? WHERE ID = ?"), {field, id});
    return {};
}

db::SaveResult SaveOdsMappings(const std::vector<OdsFieldMapping>& mappings, const std::vector<OdsFieldMapping>& loaded) {
    try {
        return StoreOdsMappings(RequireMainConnection(), mappings, loaded) ? db::SaveOutcome::Saved
                                                                           : db::SaveOutcome::ChangedElsewhere;
    } catch (const std::exception& e) {
        showError("SaveOdsMappings", e);
        return db::SaveOutcome::Failed;
    }
}

namespace {
std::optional<qint32>& limousineCategory() {
    static ProcessWide<std::optional<qint32>> category;
    // An empty optional means the category has not been read yet, which keeps that state apart
    // from a category of 0.
    return *category;
}
} // namespace

qint32 OdsLimoCategoryID() {
    // Once a value is held, 0 included, the table is not asked again; SetOdsLimoCategoryID
    // replaces the value.
    if (!limousineCategory()) limousineCategory() = GetOdsMappingCategory();
    return *limousineCategory();
}

void SetOdsLimoCategoryID(qint32 categoryId) { limousineCategory() = categoryId; }

qint32 GetOdsMappingCategory() {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT LogbookCategoryID FROM OdsLimoMapping ORDER BY ID LIMIT 1"));
        return row ? orZero(*row, "LogbookCategoryID") : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace brv
