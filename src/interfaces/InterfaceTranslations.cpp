/*
 * Reads, stores and deletes the rows that turn an interface's request into a logbook entry. A row
 * passes through one column map plus two numbered column series handled beside it. An update
 * succeeds only while the row still has the stamp it was read with, so the loaded RowVersion must
 * travel with the edited translation. When a design save renames data-entry captions, the
 * category's rows are rewritten on the connection that save passes in.
 */
#include "interfaces/InterfaceTranslations.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "interfaces/InterfaceTables.h"
#include "itineraries/DesignStore.h"
#include "platform/Db.h"
#include "platform/RowMap.h"

namespace brv {

namespace {

const db::RowMap<InterfaceListItem, IFParameterTable>& parameterItemRow() {
    static const db::RowMap<InterfaceListItem, IFParameterTable> map{{"TypeOfInterface", &InterfaceListItem::text},
                                                                     {"IFParameterID", &InterfaceListItem::id}};
    return map;
}


// Columns count from 1 and the arrays from 0: pairColumn("IFDE", 3) gives "IFDE3", which belongs
// to t.IFDE[2].
QString pairColumn(const char* prefix, int n) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n); }

// A translation's own columns; the language is kept as its digits, the fields and captions in
// numbered columns, all read and written beside.
const db::RowMap<InterfaceTranslation, IFTranslateTable>& translationRow() {
    using T = InterfaceTranslation;
    // The two ReadOnly columns are read but left out of values(), so a save cannot write the ID or
    // put back an old stamp; a null stamp reads as 0.
    static const db::RowMap<InterfaceTranslation, IFTranslateTable> map{
        {"IFTranslateID", &T::IFTranslateID, db::ReadOnly},
        {"RowVersion", &T::RowVersion, db::ReadOnly | db::NullGives(0)},
        {"TypeOfInterface", &T::TypeOfInterface},
        {"TypeOfRequest", &T::TypeOfRequest},
        {"LogType", &T::LogType}};
    return map;
}

// The 34 columns a translation writes, as typed (the language as its digits).
db::ColumnValues columnsOf(const InterfaceTranslation& t) {
    // Three columns come from the map, one is the language and thirty are the numbered pairs.
    // LogTypeID and CategoryID are not among them, so an update leaves both as stored.
    db::ColumnValues values = translationRow().values(t);
    values.push_back({QStringLiteral("LanguageCode"), QString::number(t.LanguageCode)});
    for (int n = 1; n <= 15; ++n) values.push_back({pairColumn("IFDE", n), t.IFDE[size_t(n - 1)]});
    for (int n = 1; n <= 15; ++n) values.push_back({pairColumn("DEElement", n), t.DEElement[size_t(n - 1)]});
    return values;
}

std::vector<InterfaceListItem> listOf(const std::vector<db::Row>& rows, const char* text, const char* id) {
    std::vector<InterfaceListItem> items;
    for (const db::Row& r : rows) items.push_back({r.text(QLatin1String(text)), r.int32(QLatin1String(id))});
    return items;
}

} // namespace

std::vector<InterfaceListItem> GetIFParameters() {
    std::vector<InterfaceListItem> items;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT IFParameterID, TypeOfInterface FROM IFParameter ORDER BY TypeOfInterface, IFParameterID")))
            items.push_back(parameterItemRow().read(r));
    } catch (const std::exception&) {
        // The interfaces read so far are offered.
    }
    return items;
}

std::optional<std::vector<InterfaceListItem>> GetIFCategorys(const QString& typeOfInterface) {
    try {
        return listOf(RequireMainConnection().select(
                          QStringLiteral("SELECT IFTranslateID, TypeOfRequest FROM IFTranslate WHERE TypeOfInterface = ? "
                                         "ORDER BY TypeOfRequest, IFTranslateID"),
                          {typeOfInterface}),
                      "TypeOfRequest", "IFTranslateID");
    } catch (const std::exception& e) {
        // An empty optional means the read failed; an interface without translations gives an
        // empty list instead.
        ShowModuleError(QStringLiteral("GetIFCategorys"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<InterfaceTranslation> GetIFCategory(qint32 id) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT * FROM IFTranslate WHERE IFTranslateID = ?"), {id});
        // A missing row gives the same empty result as a failure, but without a box.
        if (!row) return std::nullopt;
        InterfaceTranslation t = translationRow().read(*row);
        // The column holds text: " 7 " becomes 7, and text that is not a whole number becomes 0.
        t.LanguageCode = row->text(QStringLiteral("LanguageCode")).trimmed().toInt();
        for (int n = 1; n <= 15; ++n) {
            t.IFDE[size_t(n - 1)] = row->text(pairColumn("IFDE", n));
            t.DEElement[size_t(n - 1)] = row->text(pairColumn("DEElement", n));
        }
        return t;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetIFCategory"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> InsertInterfaceTranslation(const InterfaceTranslation& t) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("IFTranslate"), QStringLiteral("IFTranslateID"), columnsOf(t)));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertInterfaceTranslation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

db::StampCheck StoreInterfaceTranslation(db::Connection& c, const InterfaceTranslation& t) {
    db::Update update(QStringLiteral("IFTranslate"));
    // All 34 columns are set, changed or not, so t must be a complete translation; a field left
    // empty overwrites the stored one.
    for (const auto& [column, value] : columnsOf(t)) update.set(column, value);
    db::StampCheck check = db::StampCheck::RowGone;
    db::inTransaction(c, [&] {
        // The stamp from the read is compared here, and the outcome leaves the transaction through
        // check. An exception passes on to the caller, so no outcome is returned then.
        check = db::updateIfUnchanged(c, update, QStringLiteral("IFTranslateID"), t.IFTranslateID, t.RowVersion);
    });
    return check;
}

std::optional<db::StampCheck> UpdateInterfaceTranslation(const InterfaceTranslation& t) {
    try {
        return StoreInterfaceTranslation(RequireMainConnection(), t);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateInterfaceTranslation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

QStringList CarryTranslationCaptions(db::Connection& c, const DesignSaveChanges& changes) {
    if (changes.captions.empty()) return {};
    CarriedRows rewrites;
    // Either match is enough: InsertInterfaceTranslation stores the category's name but no
    // LogTypeID, so those rows are found by name alone.
    for (const db::Row& r : c.select(QStringLiteral("SELECT * FROM IFTranslate WHERE LogTypeID = ? OR LogType = ?"),
                                     {changes.logTypeId, changes.categoryName})) {
        db::ColumnValues renamed;
        for (int n = 1; n <= 15; ++n) {
            const QString column = pairColumn("DEElement", n);
            // Each caption is looked up as it was read, not after another rename. If A becomes B
            // and B becomes A, a row with A in DEElement1 and B in DEElement2 ends with B and A.
            if (const auto now = changes.renamed(r.text(column))) renamed.push_back({column, *now});
        }
        // A row with no renamed caption stays out of the list and is not rewritten.
        if (!renamed.empty()) rewrites.push_back({r.int32(QStringLiteral("IFTranslateID")), renamed});
    }
    WriteCarriedRows(c, QStringLiteral("IFTranslate"), QStringLiteral("IFTranslateID"), rewrites);
    return {};
}

long DeleteIFTranslate(qint32 id) {
    try {
        // The ID alone decides; the row's stamp is not compared.
        RequireMainConnection().execute(QStringLiteral("DELETE FROM IFTranslate WHERE IFTranslateID = ?"), {id});
        return 0;
    } catch (const std::exception& e) {
        return asProcError(e).number();
    }
}

} // namespace brv
