#include "app/modDatabaseOther.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/TextRules.h"
#include "platform/SqliteText.h"
#include "platform/UiService.h"

#include <QHash>

namespace brv {

namespace {

const QString kProType = QStringLiteral("ProType");

// The one table of where-used columns. Lists not named here are used nowhere else (or, like
// the timed-service lists, by their entries' IDs), so their entries need no count or rename.

WhereUsedColumn used(const char* table, const char* column, const char* typeColumn = "", const char* typeValue = "") {
    return {table, column, typeColumn, typeValue};
}

const QHash<QString, WhereUsedColumn>& whereUsedColumns() {
    static const QHash<QString, WhereUsedColumn> map = {
        {"Area", used("Contact", "DocumentLink")},
        {"Category", used("Stuff", "Category")},
        {"CCType", used("ProfileCC", "CreditCardType")},
        {"Contacted", used("ProfileCH", "ContactType")},
        {"Diary", used("DayNotes", "DiaryGroup")},
        {"GroupMgr", used("GroupName", "GroupMgr")},
        {"Interface", used("IFTranslate", "TypeOfInterface")},
        {"Language", used("EvConText", "NoteField", "EvConType", "L")},
        {"Notified", used("LogBook", "Notified")},
        {"ProType", used("Profile", "ProfileType")},
        {"Result", used("ProfileCH", "ContactResult")},
        {"ResType", used("ResType", "Category")},
        {"SalesMgr", used("GroupName", "SalesMgr")},
        {"Salutation", used("Profile", "Salutation")},
        {"TaskType", used("TaskMaster", "Category")},
        {"Venue", used("GroupSchedule", "Venue")},
    };
    return map;
}

// The where-used column of a list when its table and columns exist in this database yet.
std::optional<WhereUsedColumn> presentWhereUsed(db::Connection& c, const QString& listType) {
    auto where = OtherDataWhereUsed(listType);
    if (!where) return std::nullopt;
    if (!c.tableExists(where->table) || !c.columnExists(where->table, where->column)) return std::nullopt;
    if (!where->typeColumn.isEmpty() && !c.columnExists(where->table, where->typeColumn)) return std::nullopt;
    return where;
}

// The database that holds a list's uses: the contacts' areas live in the shared contacts
// database while the desk shares its contacts; every other use, and the lists, in the main one.
db::Connection& usesConnection(const QString& listType) {
    const auto where = OtherDataWhereUsed(listType);
    if (where && where->table == QLatin1String("Contact") && App().CommonContactsOn) return RequireCommonConnection();
    return RequireMainConnection();
}

// " AND typeColumn = ?" with its value, for the where-used columns that need it.
QString typeCondition(const WhereUsedColumn& w, db::Params& params) {
    if (w.typeColumn.isEmpty()) return QString();
    params.push_back(w.typeValue);
    return QStringLiteral(" AND %1 = ?").arg(w.typeColumn);
}

int replaceUses(db::Connection& c, const QString& listType, const QString& oldValue, const QString& storedValue) {
    const auto w = presentWhereUsed(c, listType);
    if (!w) return 0;
    db::Params params{storedValue, oldValue};
    // Rows an editor rewrites whole move their change stamp on, so that an editor open on
    // one of them does not write the old value back.
    const QString stamp = db::hasChangeStamp(w->table) ? QStringLiteral(", ") + db::kMoveChangeStamp : QString();
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 = ?%3 WHERE %2 = ?").arg(w->table, w->column, stamp) + typeCondition(*w, params);
    return c.execute(sql, params);
}

int renameEntry(db::Connection& c, qint32 id, const QString& storedValue) {
    return c.execute("UPDATE Other SET OtherValue = ? WHERE OtherID = ?", {storedValue, id});
}

// The new names renames of the entry left half done noted; none when none waits.
QStringList pendingRenames(db::Connection& c, qint32 id) {
    QStringList names;
    for (const db::Row& r : c.select(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? "
                                                    "ORDER BY EvConTextID"),
                                     {id, kPendingRenameType}))
        names << r.text(QStringLiteral("NoteField"));
    return names;
}

void dropPendingRename(db::Connection& c, qint32 id) {
    c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {id, kPendingRenameType});
}

// Another entry of the list whose contacts took this name in a rename not finished: its next
// rename moves the contacts of that name, so no entry may take the name meanwhile.
void refusePendingElsewhere(db::Connection& c, const QString& listType, const QString& name, qint32 exceptId) {
    const auto other = c.selectOne(QStringLiteral("SELECT o.OtherValue FROM EvConText t JOIN Other o ON o.OtherID = t.EvConKey "
                                                  "WHERE t.EvConType = ? AND t.NoteField = ? AND o.OtherType = ? "
                                                  "AND o.OtherID <> ? ORDER BY o.OtherID"),
                                   {kPendingRenameType, CleanStoredText(name), listType, exceptId});
    if (!other) return;
    throw nameTakenError(QStringLiteral("The contacts of the %1 \"%2\" already use the name \"%3\", which its rename left "
                                        "unfinished.  Please rename \"%2\" again first; then \"%3\" is free to take.")
                             .arg(FieldWords(listType), other->text(QStringLiteral("OtherValue")).trimmed(), CleanStoredText(name)));
}

// Refuses (nameTakenError) a name another entry of the list than this one bears, letter case
// and blanks around it aside (the records that use an entry find it by its name), or one a rename
// of another entry left waiting. Takes the list entries' turn first, so that the check and the
// write of the caller's transaction are one.
void refuseAnotherEntrysName(db::Connection& c, const QString& listType, const QString& name, qint32 exceptId) {
    RefuseNoName(name);
    TakeNamesLock(c, NameKind::ListEntries);
    refusePendingElsewhere(c, listType, name, exceptId);
    QStringList others;
    for (const auto& row : c.select(QStringLiteral("SELECT OtherValue FROM Other WHERE OtherType = ? AND OtherID <> ?"),
                                    {listType, exceptId}))
        others << row.text(QStringLiteral("OtherValue"));
    if (const auto taken = NameAmong(others, name))
        throw nameTakenError(QStringLiteral("The list already holds \"%1\".  The records that use an entry find it by its "
                                            "name, so no two entries may share one (letter case and blanks around it aside).  "
                                            "Nothing was saved; please choose another.")
                                 .arg(taken->trimmed()));
}

// The list an entry belongs to; empty for an entry gone (whose rename then finds no row).
QString listTypeOfEntry(db::Connection& c, qint32 id) {
    return c.scalar(QStringLiteral("SELECT OtherType FROM Other WHERE OtherID = ?"), {id}).toString();
}

bool insertEntry(const QString& procedure, const QString& listType, const QString& typed) {
    try {
        db::Connection& c = RequireMainConnection();
        // Blanks around a typed name are not kept.
        const QString value = StoredName(typed);
        db::inTransaction(c, [&] {
            refuseAnotherEntrysName(c, listType, value, 0);
            c.insert("Other", "OtherID", {{"OtherType", listType}, {"OtherValue", NotNullText(value)}});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseOther, asProcError(e));
        return false;
    }
}

} // namespace

std::optional<WhereUsedColumn> OtherDataWhereUsed(const QString& listType) {
    const auto& map = whereUsedColumns();
    auto it = map.find(listType);
    if (it == map.end()) return std::nullopt;
    return *it;
}

std::optional<OtherItem> OtherEntryNamed(db::Connection& c, const QString& listType, const QString& name) {
    std::optional<OtherItem> alike;
    for (const auto& row : c.select(QStringLiteral("SELECT OtherID, OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherID"),
                                    {listType})) {
        const QString value = row.text(QStringLiteral("OtherValue"));
        const OtherItem item{value, row.int32(QStringLiteral("OtherID")), value, QString()};
        if (value == name) return item;
        if (!alike && SameName(value, name)) alike = item;
    }
    return alike;
}

std::vector<OtherItem> OtherDataItems(const QString& listType, bool star, bool abbreviations) {
    const auto rows = RequireMainConnection().select(
        "SELECT OtherID, OtherValue, OtherValue1 FROM Other WHERE OtherType = ? ORDER BY OtherValue, OtherID", {listType});
    std::vector<OtherItem> items;
    if (listType == kProType) items.push_back({QStringLiteral("No Filter"), 0});
    for (const auto& row : rows) {
        QString text;
        QString value, abbreviation;
        if (star) {
            value = row.text("OtherValue");
            text = "*" + value;
        } else {
            text = value = TrimBlanks(row.text("OtherValue"));
            if (abbreviations && listType == kProType) {
                abbreviation = row.text("OtherValue1");
                text += abbreviation.isEmpty() ? QStringLiteral("\t(No Abbreviation Entered)") : "\t(" + abbreviation + ")";
            }
        }
        items.push_back({text, row.int32("OtherID"), value, abbreviation});
    }
    return items;
}

qint32 GetTheOtherID(const QString& listType, const QString& value) {
    try {
        const QVariant id = RequireMainConnection().scalar(
            "SELECT OtherID FROM Other WHERE OtherValue = ? AND OtherType = ? ORDER BY OtherID", {value, listType});
        return id.isValid() && !id.isNull() ? id.toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

qint32 GetTheOtherIDBlanksAside(const QString& listType, const QString& value) {
    if (const qint32 exact = GetTheOtherID(listType, value)) return exact;
    try {
        const QVariant id = RequireMainConnection().scalar(
            "SELECT OtherID FROM Other WHERE TRIM(OtherValue) = ? AND OtherType = ? ORDER BY OtherID",
            {value.trimmed(), listType});
        return id.isValid() && !id.isNull() ? id.toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

QString GetTheOtherValue(qint32 id) {
    try {
        const QVariant value = RequireMainConnection().scalar("SELECT OtherValue FROM Other WHERE OtherID = ?", {id});
        return value.isNull() ? QString() : value.toString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString GetProfileTypeAbbreviation(const QString& profileType) {
    if (profileType.isEmpty()) return QString();
    try {
        auto row = RequireMainConnection().selectOne(
            "SELECT OtherValue1 FROM Other WHERE OtherType = ? AND OtherValue = ? ORDER BY OtherID", {kProType, profileType});
        return row ? row->text("OtherValue1") : QString();
    } catch (const std::exception& e) {
        ShowProcedureError("GetProfileTypeAbbreviation", kModDatabaseOther, asProcError(e));
        return QString();
    }
}

bool InsertOtherData(const QString& listType, const QString& value) { return insertEntry("InsertOtherData", listType, value); }

bool InsertOtherDataP(const QString& listType, const QString& value) { return insertEntry("InsertOtherDataP", listType, value); }

bool InsertOtherDataAll(const QString& listType, const QString& value, const QString& value1) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = StoredName(value);
        db::inTransaction(c, [&] {
            refuseAnotherEntrysName(c, listType, name, 0);
            c.insert("Other", "OtherID", {{"OtherType", listType}, {"OtherValue", NotNullText(name)}, {"OtherValue1", NotNullText(value1)}});
        });
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("InsertOtherDataAll", kModDatabaseOther, asProcError(e));
        return false;
    }
}

bool UpdateOtherData(qint32 id, const QString& value) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = CleanStoredText(StoredName(value));
        db::inTransaction(c, [&] {
            refuseAnotherEntrysName(c, listTypeOfEntry(c, id), name, id);
            db::changedOrGone(renameEntry(c, id, name));
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateOtherData", kModDatabaseOther, asProcError(e));
        return false;
    }
}

bool UpdateOtherDataAll(qint32 id, const QString& value, const QString& value1) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = StoredName(value);
        db::inTransaction(c, [&] {
            refuseAnotherEntrysName(c, listTypeOfEntry(c, id), name, id);
            db::changedOrGone(c.execute("UPDATE Other SET OtherValue = ?, OtherValue1 = ? WHERE OtherID = ?",
                                        {NotNullText(name), NotNullText(value1), id}));
        });
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("UpdateOtherDataAll", kModDatabaseOther, asProcError(e));
        return false;
    }
}

qint32 DeleteOtherData(qint32 id) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute("DELETE FROM Other WHERE OtherID = ?", {id});
            dropPendingRename(c, id);
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 DeleteOtherDataByType(const QString& listType) {
    try {
        RequireMainConnection().execute("DELETE FROM Other WHERE OtherType = ?", {listType});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 CountOtherData(const QString& listType, const QString& value) {
    try {
        db::Connection& c = usesConnection(listType);
        const auto w = presentWhereUsed(c, listType);
        if (!w) return 0;
        const auto uses = [&](const QString& name) {
            db::Params params{name};
            const QString sql = QStringLiteral("SELECT COUNT(%1) AS CountEm FROM %2 WHERE %1 = ?").arg(w->column, w->table) +
                                typeCondition(*w, params);
            return c.scalar(sql, params).toInt();
        };
        qint32 n = uses(value);
        db::Connection& main = RequireMainConnection();
        if (&c != &main)
            for (const QString& pending : pendingRenames(main, GetTheOtherID(listType, value)))
                if (!db::EqualIgnoringCase(pending, value)) n += uses(pending);
        return n;
    } catch (const std::exception&) {
        return 0;
    }
}

bool SearchAndReplaceOthers(const QString& listType, const QString& oldValue, const QString& newValue) {
    try {
        replaceUses(usesConnection(listType), listType, oldValue, CleanStoredText(newValue));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("SearchAndReplaceOthers", kModDatabaseOther, asProcError(e));
        return false;
    }
}

bool UpdateOtherDataAndUses(const QString& listType, qint32 id, const QString& oldValue, const QString& newValue) {
    // No entry carries ID 0 ("No Filter"): nothing to rename, and its uses stay as they are.
    if (id <= 0) return false;
    const QString stored = CleanStoredText(StoredName(newValue));
    QString step = QStringLiteral("UpdateOtherData");
    try {
        db::Connection& c = RequireMainConnection();
        db::Connection& uses = usesConnection(listType);
        if (&uses == &c) {
            db::inTransaction(c, [&] {
                refuseAnotherEntrysName(c, listType, stored, id);
                // An entry deleted meanwhile is refused, its uses left as they are.
                db::changedOrGone(renameEntry(c, id, stored));
                step = QStringLiteral("SearchAndReplaceOthers");
                replaceUses(c, listType, oldValue, stored);
            });
            return true;
        }
        // The new name is noted beside the entry, in the transaction that finds it free, so that
        // no other entry takes it meanwhile; then the uses in the shared contacts database take
        // it (with those of a rename left half done before), then the entry.
        QStringList pending;
        std::optional<qint64> noted;
        db::inTransaction(c, [&] {
            refuseAnotherEntrysName(c, listType, stored, id);
            if (!c.selectOne(QStringLiteral("SELECT OtherID FROM Other WHERE OtherID = ?"), {id})) throw db::recordGoneError();
            pending = pendingRenames(c, id);
            if (!pending.contains(stored))
                noted = c.insert(QStringLiteral("EvConText"), QStringLiteral("EvConTextID"),
                                 {{QStringLiteral("EvConKey"), id}, {QStringLiteral("EvConType"), kPendingRenameType},
                                  {QStringLiteral("Sequence"), qint32(pending.size()) + 1}, {QStringLiteral("NoteField"), stored}});
        });
        step = QStringLiteral("SearchAndReplaceOthers");
        try {
            db::inTransaction(uses, [&] {
                replaceUses(uses, listType, oldValue, stored);
                for (const QString& name : pending)
                    if (name != stored) replaceUses(uses, listType, name, stored);
            });
        } catch (const std::exception&) {
            // Nothing reached the contacts: nothing of this rename waits to be finished.
            if (noted) c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConTextID = ?"), {*noted});
            throw;
        }
        step = QStringLiteral("UpdateOtherData");
        try {
            db::inTransaction(c, [&] {
                db::changedOrGone(renameEntry(c, id, stored));
                dropPendingRename(c, id);
            });
        } catch (const std::exception& e) {
            // The contacts carry the new name already: the box says what was stored and what
            // finishes it, never that nothing was.
            const ProcError error = asProcError(e);
            LogErrorBox(step, kModDatabaseOther, error);
            Ui().msgBox(HalfRenamedText(listType, oldValue, stored), vb::vbExclamation);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(step, kModDatabaseOther, asProcError(e));
        return false;
    }
}

QString HalfRenamedText(const QString& listType, const QString& oldValue, const QString& newValue) {
    return QStringLiteral("The contacts that used the %1 \"%2\" now use \"%3\", but the list itself could not be "
                          "changed and still shows \"%2\".  Please rename \"%2\" again (to \"%3\" or to another name) "
                          "to finish: the contacts follow whichever name it takes.")
        .arg(FieldWords(listType), oldValue.trimmed(), newValue);
}

} // namespace brv
