#include "logbook/LogbookCategories.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "logbook/LogbookTables.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"

namespace brv {

namespace {

const QString kGuestText = QStringLiteral("W");
const QString kVendorText = QStringLiteral("V");
const QString kGrantLogbookCategories = QStringLiteral("U");

// Names are stored and compared without leading or trailing blanks.
QString trimmed(const QString& name) { return NotNullText(TrimBlanks(name)); }

// The tables that name a category by name in their EntryType: group templates, current and
// archived entries.
const char* const kEntryTables[] = {"GroupLog", "LogBook", "LogbookArch"};

// Runs the steps in one transaction; a failure shows the box of the procedure named by the
// step that was running and undoes everything.
template <typename Fn>
bool inOneTransaction(const QString& firstProcedure, Fn&& steps) {
    QString procedure = firstProcedure;
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { steps(c, procedure); });
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError(procedure, kModDatabase, db::asDuplicateKeyError(asProcError(e)));
        return false;
    }
}

void deleteText(qint32 logTypeId, const QString& type) { RemoveECT(logTypeId, type); }

// The category's design, custom form with its lines, row and texts, and the users' grants of
// it: a category added later under the same name starts without them.
void deleteCategoryRows(db::Connection& c, qint32 logTypeId) {
    if (const auto row = c.selectOne("SELECT LogType FROM LogType WHERE LogTypeID = ?", {logTypeId}))
        c.execute("DELETE FROM EvConText WHERE EvConType = ? AND NoteField = ?", {kGrantLogbookCategories, row->text("LogType")});
    c.execute("DELETE FROM DEDesign WHERE LogTypeID = ?", {logTypeId});
    // The lines of every form of the category: none when it has no form.
    c.execute("DELETE FROM DEFormD WHERE DEFormSID IN (SELECT DEFormSID FROM DEFormS WHERE LogTypeID = ?)", {logTypeId});
    c.execute("DELETE FROM DEFormS WHERE LogTypeID = ?", {logTypeId});
    c.execute("DELETE FROM LogType WHERE LogTypeID = ?", {logTypeId});
    deleteText(logTypeId, kGuestText);
    deleteText(logTypeId, kVendorText);
}

struct CategoryRow {
    qint32 id = 0;
    QString name;  // as stored
    bool restricted = false;
};

std::optional<CategoryRow> categoryNamed(db::Connection& c, const QString& name) {
    const auto row = c.selectOne("SELECT LogTypeID, LogType, Restricted FROM LogType WHERE LogType = ?", {name});
    if (!row) return std::nullopt;
    return CategoryRow{row->int32("LogTypeID"), row->text("LogType"), row->flag("Restricted")};
}

} // namespace

qint32 InsertCategory(const QString& name) {
    try {
        return qint32(RequireMainConnection().insert("LogType", "LogTypeID",
                                                     {{"LogType", trimmed(name)},
                                                      {"DayLogs", 0},
                                                      {"Restricted", false},
                                                      {"IsReserved", false},
                                                      {"XKDRLocked", false},
                                                      {"DNPItinerary", false}}));
    } catch (const std::exception& e) {
        ShowProcedureError("InsertCategory", kModDatabase, db::asDuplicateKeyError(asProcError(e)));
        return 0;
    }
}

qint32 GetTheCategory(const QString& name) {
    try {
        return RequireMainConnection().selectOne("SELECT LogTypeID FROM LogType WHERE LogType = ?", {trimmed(name)}) ? 0 : 1;
    } catch (const std::exception& e) {
        ShowProcedureError("GetTheCategory", kModDatabase, asProcError(e));
        return 1;
    }
}

qint32 CountCategories(const QString& name) {
    try {
        return RequireMainConnection()
            .scalar("SELECT COUNT(LogID) AS CountEm FROM LogBook WHERE EntryType = ?", {trimmed(name)})
            .toInt();
    } catch (const std::exception& e) {
        ShowProcedureError("CountCategories", kModDatabase, asProcError(e));
        return 0;
    }
}

qint32 CountCategoryTemplates(const QString& name) {
    try {
        return RequireMainConnection().scalar("SELECT COUNT(*) FROM GroupLog WHERE EntryType = ?", {trimmed(name)}).toInt();
    } catch (const std::exception& e) {
        ShowProcedureError("CountCategoryTemplates", kModDatabase, asProcError(e));
        return 0;
    }
}

bool RenameCategory(const QString& oldName, const QString& newName) {
    const QString from = trimmed(oldName), to = trimmed(newName);
    return inOneTransaction("ReplaceCategory", [&](db::Connection& c, QString& procedure) {
        // An entry window open on one of them must not write the old name back.
        for (const char* table : kEntryTables)
            c.execute(QStringLiteral("UPDATE %1 SET EntryType = ?%2 WHERE EntryType = ?")
                          .arg(QLatin1String(table), db::hasChangeStamp(QLatin1String(table)) ? ", " + db::kMoveChangeStamp : QString()),
                      {to, from});
        procedure = QStringLiteral("UpdateCategory");
        // A category deleted meanwhile is refused, its entries as they were.
        db::changedOrGone(c.execute("UPDATE LogType SET LogType = ? WHERE LogType = ?", {to, from}));
        // The interface options' field mapping must not write the old name back either.
        c.execute("UPDATE IFTranslate SET LogType = ?, " + db::kMoveChangeStamp + " WHERE LogType = ?", {to, from});
        // The users' grants name the category too: they keep it under its new name.
        c.execute("UPDATE EvConText SET NoteField = ? WHERE EvConType = ? AND NoteField = ?", {to, kGrantLogbookCategories, from});
    });
}

bool MergeCategory(const QString& oldName, const QString& intoName) {
    bool merged = false;
    const bool ran = inOneTransaction("ReplaceCategory", [&](db::Connection& c, QString& procedure) {
        const auto source = categoryNamed(c, trimmed(oldName));
        const auto target = categoryNamed(c, trimmed(intoName));
        if (!source || !target || source->id == target->id) return;
        // The moved rows take the target's name as it is stored, whatever the letter case typed.
        const QString from = source->name, to = target->name;
        c.execute("UPDATE GroupLog SET EntryType = ? WHERE EntryType = ?", {to, from});
        // The moved entries are now the target's: they carry its Restricted flag as all its
        // entries do. Their panel blocks hold the merged category's lines, now the user's words:
        // each keeps an empty place where its block began (in front of the note where none was
        // known), as an entry whose category is changed in its window does, so that no row of
        // the target is read from them.
        for (const char* table : {"LogBook", "LogbookArch"})
            c.execute(QStringLiteral("UPDATE %1 SET EntryType = ?, Restricted = ?, "
                                     "DEBlockStart = CASE WHEN DEBlockStart >= 0 THEN DEBlockStart ELSE 0 END, "
                                     "DEBlockLength = 0, %2 WHERE EntryType = ?")
                          .arg(QLatin1String(table), db::kMoveChangeStamp),
                      {to, target->restricted, from});
        c.execute("UPDATE IFTranslate SET LogType = ?, " + db::kMoveChangeStamp + " WHERE LogType = ?", {to, from});
        c.execute("UPDATE IFTranslate SET LogTypeID = ?, " + db::kMoveChangeStamp + " WHERE LogTypeID = ?",
                  {target->id, source->id});
        // A user granted the merged category keeps its entries under the target: the grant
        // moves with them, once for a user who holds both.
        c.execute("DELETE FROM EvConText WHERE EvConType = ? AND NoteField = ? AND EvConKey IN "
                  "(SELECT g.EvConKey FROM EvConText g WHERE g.EvConType = ? AND g.NoteField = ?)",
                  {kGrantLogbookCategories, from, kGrantLogbookCategories, to});
        c.execute("UPDATE EvConText SET NoteField = ? WHERE EvConType = ? AND NoteField = ?", {to, kGrantLogbookCategories, from});
        procedure = QStringLiteral("DeleteCategory");
        deleteCategoryRows(c, source->id);
        merged = true;
    });
    return ran && merged;
}

qint32 DeleteCategory(qint32 logTypeId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { deleteCategoryRows(c, logTypeId); });
        return 0;
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        ShowProcedureError("DeleteCategory", kModDatabase, err);
        return qint32(err.number());
    }
}

std::vector<CategoryItem> AllCategoriesForEdit() {
    std::vector<CategoryItem> items;
    for (const auto& row : RequireMainConnection().select("SELECT LogTypeID, LogType FROM LogType ORDER BY LogType"))
        items.push_back({row.text("LogType"), row.int32("LogTypeID")});
    return items;
}

CategoryTexts GetCurrentCategoryTexts(qint32 logTypeId) {
    return {GetECT(logTypeId, kGuestText), GetECT(logTypeId, kVendorText)};
}

namespace {

// A category's switches; a Null flag reads as no, a Null limit as none. The lock is set
// outside the desk, never written.
const db::RowMap<CategorySettings, LogTypeTable>& settingsRow() {
    using S = CategorySettings;
    static const db::RowMap<CategorySettings, LogTypeTable> map{
        {"IsReserved", &S::IsReserved},     {"Restricted", &S::Restricted}, {"DNPItinerary", &S::DNPItinerary},
        {"XKDRLocked", &S::XKDRLocked, db::ReadOnly}, {"DayLogs", &S::DayLogs, db::NullGives(0)}};
    return map;
}

} // namespace

std::optional<CategorySettings> GetLogTypeSettings(qint32 logTypeId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT " + settingsRow().selectList() + " FROM LogType WHERE LogTypeID = ?", {logTypeId});
        if (!row) return std::nullopt;
        return settingsRow().read(*row);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<CategoryItem> GetCloneCandidates() {
    std::vector<CategoryItem> items;
    try {
        for (const auto& row : RequireMainConnection().select(
                 "SELECT L.LogTypeID, L.LogType FROM LogType L "
                 "WHERE EXISTS (SELECT 1 FROM DEDesign D WHERE D.LogTypeID = L.LogTypeID) ORDER BY L.LogType"))
            items.push_back({row.text("LogType"), row.int32("LogTypeID")});
    } catch (const std::exception& e) {
        ShowModuleError("GetCloneCandidates", kModDatabase, asProcError(e));
        items.clear();
    }
    return items;
}

bool CheckForDELocked(qint32 logTypeId) {
    try {
        return RequireMainConnection()
            .selectOne("SELECT DesignID FROM DEDesign WHERE LogTypeID = ? AND XKDRLocked = ?", {logTypeId, true})
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

bool UpdateConfirmationText(qint32 logTypeId, const CategorySettings& settings, const CategoryTexts& texts) {
    // The stage the box names: the category's own rows, then its current, then its archived
    // entries.
    QString stage;
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // The entries follow the category of this ID, whatever the page's name box holds.
            const auto name = c.selectOne("SELECT LogType FROM LogType WHERE LogTypeID = ?", {logTypeId});
            if (!name) throw db::recordGoneError();
            const QString category = name->text("LogType");
            deleteText(logTypeId, kGuestText);
            InsertEvConText(logTypeId, kGuestText, texts.guest);
            deleteText(logTypeId, kVendorText);
            InsertEvConText(logTypeId, kVendorText, texts.vendor);
            db::Update update("LogType");
            for (const auto& [column, value] : settingsRow().values(settings)) update.set(column, value);
            db::changedOrGone(c.execute(update.where(db::Where(c.engine()).equals("LogTypeID", logTypeId))));
            stage = QStringLiteral("Current LogBook Update - ");
            c.execute("UPDATE LogBook SET Restricted = ? WHERE EntryType = ?", {settings.Restricted, category});
            stage = QStringLiteral("Archive LogBook Update - ");
            c.execute("UPDATE LogbookArch SET Restricted = ? WHERE EntryType = ?", {settings.Restricted, category});
        });
        return true;
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        LogErrorBox("UpdateConfirmationText", kModDatabase, err);
        Ui().msgBox(ErrorBoxText(err, stage + QString::number(err.number()) + QStringLiteral(":  ") + err.description()),
                    vb::vbOKOnly);
        return false;
    }
}

} // namespace brv
