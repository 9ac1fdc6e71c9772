#include "reportwriter/ReportDefinitions.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Clock.h"
#include "platform/Db.h"

namespace brv {

namespace {


// The columns a save writes, with the definition's values; switches as 0 and 1.
db::ColumnValues columnsOf(const RWDefinition& d) {
    return {{QStringLiteral("Definition"), d.definition},  {QStringLiteral("Category"), d.category},
            {QStringLiteral("FirstDEE"), d.firstDEE},      {QStringLiteral("SecondDEE"), d.secondDEE},
            {QStringLiteral("ThirdDEE"), d.thirdDEE},      {QStringLiteral("Concierge"), d.concierge},
            {QStringLiteral("DNICancel"), d.dniCancel ? 1 : 0}, {QStringLiteral("ExportAll"), d.exportAll ? 1 : 0},
            {QStringLiteral("CurrentArch"), d.currentArch}, {QStringLiteral("Status"), d.status},
            {QStringLiteral("Date1"), d.date1},            {QStringLiteral("Date2"), d.date2},
            {QStringLiteral("Date3"), d.date3}};
}

// A whole-number code; a Null reads 0.
int code(const db::Row& r, const char* column) {
    const QString name = QLatin1String(column);
    return r.isNull(name) ? 0 : r.int32(name);
}

bool switchOn(const db::Row& r, const char* column) {
    const QString name = QLatin1String(column);
    return !r.isNull(name) && r.boolean(name);
}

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
        const QDate last = today.addMonths(-1);
        return QDate(last.year(), last.month(), 1);
    }
    case 3: return today.addDays(-1);
    case 4: return today.addDays(1);
    default: return std::nullopt;
    }
}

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
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT DefaultID, Definition FROM RWDefaults ORDER BY Definition, DefaultID")))
            items.push_back({r.int32(QStringLiteral("DefaultID")), r.text(QStringLiteral("Definition"))});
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
            QStringLiteral("SELECT DefaultID, Definition, Category, FirstDEE, SecondDEE, ThirdDEE, Concierge, DNICancel, "
                           "ExportAll, CurrentArch, Status, Date1, Date2, Date3, RowVersion FROM RWDefaults WHERE DefaultID = ?"),
            {defaultId});
        if (!r) {
            load.outcome = RWOutcome::Gone;
            return load;
        }
        RWDefinition& d = load.definition;
        d.defaultId = r->int32(QStringLiteral("DefaultID"));
        d.definition = r->text(QStringLiteral("Definition"));
        d.category = r->text(QStringLiteral("Category"));
        d.firstDEE = r->text(QStringLiteral("FirstDEE"));
        d.secondDEE = r->text(QStringLiteral("SecondDEE"));
        d.thirdDEE = r->text(QStringLiteral("ThirdDEE"));
        d.concierge = r->text(QStringLiteral("Concierge"));
        d.dniCancel = switchOn(*r, "DNICancel");
        d.exportAll = switchOn(*r, "ExportAll");
        d.currentArch = code(*r, "CurrentArch");
        d.status = code(*r, "Status");
        d.date1 = code(*r, "Date1");
        d.date2 = code(*r, "Date2");
        d.date3 = code(*r, "Date3");
        d.rowVersion = code(*r, "RowVersion");
        if (mode == RWLoadMode::Build) {
            const QDate today = Clock::today();
            load.from = RWFromDate(d.date2, today);
            load.through = RWThroughDate(d.date3, today);
        }
        load.outcome = RWOutcome::Done;
        return load;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetRWDefault"), kModDatabase, asProcError(e));
        return RWDefinitionLoad{};
    }
}

std::optional<qint32> InsertRWDefaults(const RWDefinition& definition) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("RWDefaults"), QStringLiteral("DefaultID"),
                                                     columnsOf(definition)));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertRWDefaults"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

RWOutcome UpdateRWDefaults(const RWDefinition& definition) {
    try {
        return UpdateRWDefaults(RequireMainConnection(), definition);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateRWDefaults"), kModDatabase, asProcError(e));
        return RWOutcome::Failed;
    }
}

RWOutcome UpdateRWDefaults(db::Connection& c, const RWDefinition& definition) {
    try {
        db::Update update(QStringLiteral("RWDefaults"));
        for (const auto& [column, value] : columnsOf(definition)) update.set(column, value);
        switch (db::updateIfUnchanged(c, update, QStringLiteral("DefaultID"), definition.defaultId, definition.rowVersion)) {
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
        const int deleted =
            RequireMainConnection().execute(QStringLiteral("DELETE FROM RWDefaults WHERE DefaultID = ?"), {defaultId});
        return deleted > 0 ? RWOutcome::Done : RWOutcome::Gone;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteRWDefault"), kModDatabase, asProcError(e));
        return RWOutcome::Failed;
    }
}

} // namespace brv
