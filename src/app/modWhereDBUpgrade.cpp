// The steps of the update levels: each brings a database from the level before it to its
// own, in its own transaction with its level, under the upgrade of DeskSchema.cpp.
#include "app/BuiltInAccounts.h"
#include "app/DeskSchema.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/modWhereDB.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QRegularExpression>
#include <QTime>

namespace brv {

namespace {

// The declared form of a column that a step adds.
db::ColumnDef declaredColumn(const QString& table, const QString& column) {
    for (const auto& set : DeskTables())
        for (const auto& t : set.tables)
            if (t.name.compare(table, Qt::CaseInsensitive) == 0)
                if (const auto* c = t.column(column)) return *c;
    return db::Text(column, 50);
}

void ConvertReferTimes(db::Connection& c) {
    auto progress = OpenUpgradeProgress();
    const bool segments = GetOption(c, opt::TimeSegments);

    // countTable and table name the same table as the desk's statements have always spelt it.
    const struct { const char* countTable; const char* table; const char* id; const char* caption; } passes[] = {
        {"LogBook", "Logbook", "LogID", "Updating LogBook entries"},
        {"LogbookArch", "LogbookArch", "LogID", "Updating LogBook Archive entries"},
        {"GroupLog", "GroupLog", "GroupLogID", "Updating GroupLog entries"},
    };
    for (const auto& pass : passes) {
        const QString total = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(pass.countTable)).toString();
        int counter = 0;
        if (progress) progress->setProcess(pass.caption);
        const auto rows = c.select(QStringLiteral("SELECT %1, ReferTime FROM %2").arg(pass.id, pass.table));
        for (const auto& row : rows) {
            ++counter;
            if (progress) progress->setStatus(QStringLiteral("Updating %1 of %2").arg(counter).arg(total));
            const QString newTime = ConvertReferTime(row.text("ReferTime"), segments);
            c.execute(QStringLiteral("UPDATE %1 SET ReferTime = ? WHERE %2 = ?").arg(pass.table, pass.id),
                      {newTime, row.value(pass.id)});
        }
    }
}

} // namespace

void UpdateDBLevel(db::Connection& c, qint32 level) {
    OptionRowUpdate u;
    u.set(opt::DBUpdateLevel, level);
    u.run(c);
}

QString ConvertReferTime(const QString& stored, bool timeSegments) {
    static const QRegularExpression alreadyTime(QStringLiteral("^\\d{2}:\\d{2}$"));
    if (alreadyTime.match(stored).hasMatch()) return stored;
    if (stored == "00") return QString();
    const qint16 code = vb::isNumeric(stored) ? vb::toInt16(stored.trimmed().remove(',').toDouble()) : 0;
    if (timeSegments) {
        static const char* const segments[] = {"", "08:00", "10:00", "12:00", "15:00", "18:00", "20:00"};
        return code >= 0 && code <= 6 ? QString::fromLatin1(segments[code]) : QString();
    }
    if (code <= 0) return QString();
    const qint16 offset = vb::toInt16(double(code) * 30);
    const int minutes = (23 * 60 + 30 + offset) % (24 * 60);
    return vb::format(QTime(minutes / 60, minutes % 60), "hh:mm");
}

std::vector<LevelStep> LevelSteps() {
    return {
        {81049, [](db::Connection& c) {
             // Every existing card-view row is a logbook one.
             c.execute("UPDATE LogbookCCV SET MsgSource = ?", {"L"});
             UpdateDBLevel(c, 81049);
         }},
        {81050, [](db::Connection& c) {
             for (const char* column : {"RoomNumber", "LastStatusBy", "LastStatusDateTime"})
                 db::addColumnIfMissing(c, "LostAndFound", declaredColumn("LostAndFound", column));
             UpdateDBLevel(c, 81050);
         }},
        {81051, [](db::Connection& c) {
             db::addColumnIfMissing(c, "FailedLogOns", declaredColumn("FailedLogOns", "MsgSource"));
             c.execute("UPDATE FailedLogOns SET MsgSource = ?", {"U"});
             UpdateDBLevel(c, 81051);
         }},
        {81052, [](db::Connection& c) {
             ConvertReferTimes(c);
             UpdateDBLevel(c, 81052);
         }},
        {81053, [](db::Connection& c) {
             // Rentals for every user who is not restricted, only in the run that adds the right.
             if (db::addColumnIfMissing(c, "Concierge", declaredColumn("Concierge", "AllRentals")))
                 c.execute("UPDATE Concierge SET AllRentals = 1 WHERE Restricted = 0");
             UpdateDBLevel(c, 81053);
         }},
        {81054, [](db::Connection& c) {
             db::addColumnIfMissing(c, "Profile", declaredColumn("Profile", "Salutation"));
             UpdateDBLevel(c, 81054);
         }},
        {81055, [](db::Connection& c) {
             db::addColumnIfMissing(c, "GlobalValues", declaredColumn("GlobalValues", "CheckTask"));
             UpdateDBLevel(c, 81055);
         }},
        {81056, [](db::Connection& c) {
             // The logbook links of the timed-service categories.
             for (const auto& set : DeskTables())
                 for (const auto& t : set.tables)
                     if (t.name == QLatin1String("IFTranslate"))
                         for (const db::ColumnDef& column : t.columns)
                             if (column.sinceLevel == 81056) db::addColumnIfMissing(c, "IFTranslate", column);
             UpdateDBLevel(c, 81056);
         }},
        {81057, [](db::Connection& c) {
             // The lost-and-found items' own columns.
             for (const auto& set : DeskTables())
                 for (const auto& t : set.tables)
                     if (t.name == QLatin1String("LostAndFound"))
                         for (const db::ColumnDef& column : t.columns)
                             if (column.sinceLevel == 81057) db::addColumnIfMissing(c, "LostAndFound", column);
             UpdateDBLevel(c, 81057);
         }},
        {81058, [](db::Connection& c) {
             // The built-in accounts of a database made before the logbook and rental rights
             // came with the columns' default, no category at all: they get every category, as
             // a new database gives them, unless an administrator has chosen some for them since.
             const struct { const char* flag; const char* categoryRows; } rights[] = {{"AllLogs", "U"}, {"AllRentals", "R"}};
             for (const auto& r : rights) {
                 const QString flag = QString::fromLatin1(r.flag);
                 if (!c.columnExists("Concierge", flag)) continue;
                 for (const BuiltInAccount& b : kBuiltInAccounts)
                     c.execute(QStringLiteral("UPDATE Concierge SET %1 = 1 WHERE Concierge = ? AND (%1 IS NULL OR %1 = 0) "
                                              "AND NOT EXISTS (SELECT 1 FROM EvConText WHERE EvConKey = "
                                              "Concierge.ConciergeID AND EvConType = ?)")
                                   .arg(flag),
                               {QString::fromLatin1(b.name), QString::fromLatin1(r.categoryRows)});
             }
             UpdateDBLevel(c, 81058);
         }},
        {81059, [](db::Connection& c) {
             // Every member so far counts as logged on: the staff window shows their last
             // logon as before.
             db::addColumnIfMissing(c, "Concierge", declaredColumn("Concierge", "HasLoggedOn"));
             UpdateDBLevel(c, 81059);
         }},
        {81060, [](db::Connection& c) {
             // Nobody has to choose a new password yet.
             db::addColumnIfMissing(c, "Concierge", declaredColumn("Concierge", "MustChangePW"));
             UpdateDBLevel(c, 81060);
         }},
        {81061, [](db::Connection& c) {
             // The panel's block of every entry so far is not known: the readers find its values
             // by their captions until the desk writes it.
             for (const char* table : {"LogBook", "LogbookArch"})
                 for (const char* column : {"DEBlockStart", "DEBlockLength"})
                     db::addColumnIfMissing(c, table, declaredColumn(table, column));
             UpdateDBLevel(c, 81061);
         }},
    };
}

} // namespace brv
