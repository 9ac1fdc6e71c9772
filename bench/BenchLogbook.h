// The logbook benchmarks' history: a million entries over ten years (about 270 a day), with
// continuation pieces, history rows, profiles and twenty categories, filled once into a
// database and kept there for later runs. logbook_bench and the quick viewer's statistics
// benchmark build their databases with it.
#pragma once
#include "DeskTables.h"
#include "app/DeskSchema.h"
#include "platform/Db.h"
#include "platform/Schema.h"
#include "platform/Vb.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>

namespace brv::bench {

// The day the benchmark's logbook is built around: fixed, so that a kept logbook stays valid.
inline const QDate kToday(2026, 6, 30);
constexpr int kDays = 3650; // the entries reach ten years back
inline const QString kKeptSize = QStringLiteral("BenchLogbookEntries");

inline QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

inline int entriesWanted() {
    const int n = qEnvironmentVariableIntValue("BREVANE_BENCH_ENTRIES");
    return n > 0 ? n : 1000000;
}

inline const QStringList kSyllables{"mar", "ko", "vel", "li", "tan", "ber", "so", "ra", "din", "gu", "hel", "mo",
                             "sta", "ni", "cor", "ve", "lund", "ak", "pe", "tor", "ri", "bal", "zen", "do"};
inline const QStringList kFirstNames{"Anna", "Ben",  "Clara", "David", "Eva",   "Felix", "Greta", "Hugo",  "Ida",   "Jonas",
                              "Karl", "Lena", "Marta", "Nils",  "Olga",  "Paul",  "Rosa",  "Sven",  "Tilda", "Uwe"};
inline const QStringList kWords{"table", "for",     "two",   "window", "seat",  "please", "confirm", "taxi",  "airport", "at",
                         "pick",  "up",      "lobby", "flowers", "room",  "late",   "check",   "out",   "tickets", "opera",
                         "spa",   "massage", "dinner", "birthday", "cake", "guest",  "prefers", "quiet", "corner",  "call"};

inline QString lastName(int a, int b, int c) {
    QString name = kSyllables[a] + kSyllables[b] + kSyllables[c];
    name[0] = name[0].toUpper();
    return name;
}

// The guest-name search looks for one of the generated names.
inline const QString kSearchedName = lastName(3, 7, 11);

// Multi-row inserts of bound values, one prepared statement reused for every full batch.
// SQLite takes small batches (its driver looks each value's place up by name), PostgreSQL
// large ones (fewer round trips).
class BatchInsert {
public:
    BatchInsert(db::Connection& c, QString table, QStringList columns)
        : m_c(c), m_table(std::move(table)), m_columns(std::move(columns)),
          m_perStatement(c.engine() == db::Engine::SQLite ? 20 : std::min(500, 30000 / int(m_columns.size()))),
          m_full(c.database()) {}
    void add(db::Params row) {
        // Flags are stored as 0 and 1.
        for (auto& v : row) m_pending.push_back(v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : std::move(v));
        if (++m_rows == m_perStatement) flush();
    }
    void flush() {
        if (m_rows == 0) return;
        if (m_rows < m_perStatement) {
            m_c.execute(sql(m_rows), m_pending);
        } else {
            if (!m_prepared && !m_full.prepare(sql(m_rows))) fail();
            m_prepared = true;
            for (int i = 0; i < int(m_pending.size()); ++i) m_full.bindValue(i, m_pending[size_t(i)]);
            if (!m_full.exec()) fail();
        }
        m_pending.clear();
        m_rows = 0;
    }

private:
    QString sql(int rows) const {
        const QString one = "(" + db::placeholders(int(m_columns.size())) + ")";
        QStringList all;
        for (int i = 0; i < rows; ++i) all << one;
        return QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(", ")) + all.join(", ");
    }
    [[noreturn]] void fail() {
        throw std::runtime_error(("Filling " + m_table + " failed: " + m_full.lastError().text()).toStdString());
    }
    db::Connection& m_c;
    QString m_table;
    QStringList m_columns;
    int m_perStatement;
    QSqlQuery m_full;
    bool m_prepared = false;
    db::Params m_pending;
    int m_rows = 0;
};

inline void dropDeskTables(db::Connection& c) {
    for (const auto& set : DeskTableList())
        for (const auto& table : set.tables)
            if (c.tableExists(table.name)) c.execute("DROP TABLE " + table.name);
}

// The logbook with its pieces and history, the profiles, categories and profile types, in
// one transaction.
inline void fill(db::Connection& c, int entries) {
    QElapsedTimer timer;
    timer.start();
    std::mt19937 random(20261213);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto chance = [&](int percent) { return pick(100) < percent; };

    db::inTransaction(c, [&] {
        const QStringList categories{"Dining", "Spa", "Transport", "Tours", "Theatre", "Flowers", "Wake-up", "Laundry",
                                     "Babysitting", "Car Rental", "Golf", "Tickets", "Shopping", "Medical", "Pets",
                                     "Weddings", "Business", "Concierge Note", "VIP Arrival", "Complaint"};
        for (int i = 0; i < categories.size(); ++i)
            c.insert("LogType", "LogTypeID", {{"LogType", categories[i]}, {"IsReserved", i >= 18}});
        const QStringList types{"VIP", "Regular", "Corporate", "Group"};
        for (const QString& t : types)
            c.insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", t}, {"OtherValue1", t.left(1)}});
        const int profileCount = std::max(1, entries / 20);
        {
            BatchInsert profiles(c, "Profile", {"ProfileID", "LastName", "FirstName", "ProfileType"});
            for (int p = 1; p <= profileCount; ++p)
                profiles.add({p, lastName(pick(24), pick(24), pick(24)), kFirstNames[pick(20)],
                              chance(80) ? QVariant(types[pick(4)]) : QVariant(QString())});
            profiles.flush();
        }
        c.insert("Concierge", "ConciergeID",
                 {{"UserProfile", "BENCH"}, {"Concierge", "Bench Manager"}, {"Initials", "BM"}, {"Authorized", true},
                  {"AllLogs", true}});

        BatchInsert logbook(c, "LogBook",
                            {"LogID", "GuestID", "FirstName", "LastName", "ProfileID", "GroupID", "ContactID", "EntryType",
                             "Notified", "ReferDate", "ReferTime", "ArrivalDate", "DepartureDate", "RoomNumber", "EnteredBy",
                             "Initials", "UpdatedDate", "EntryDate", "EntryTime", "Restricted", "Complete", "Cancelled",
                             "OnHold", "Pending", "NoteField", "MsgNotes", "OpenTableID", "EncCC"});
        BatchInsert texts(c, "LogText", {"LogID", "Sequence", "NoteField"});
        BatchInsert history(c, "LogbookHistory", {"LogbookID", "Initials", "LogDateTime", "Reason"});
        auto words = [&](int length) {
            QString text;
            while (text.size() < length) text += kWords[pick(kWords.size())] + " ";
            return text.left(length);
        };
        for (int id = 1; id <= entries; ++id) {
            // The newest entries were made today; about 270 a day.
            const QDate entryDay = kToday.addDays(-qint64(entries - id) * kDays / entries);
            const QDate referDay = entryDay.addDays(pick(15));
            const QString entryDate = vb::dateText(entryDay);
            const QString time = QStringLiteral("%1:%2").arg(pick(24), 2, 10, QChar('0')).arg(pick(60), 2, 10, QChar('0'));
            const bool complete = referDay < kToday && chance(85);
            logbook.add({id, QStringLiteral("G%1").arg(pick(200000)), kFirstNames[pick(20)],
                         lastName(pick(24), pick(24), pick(24)), chance(10) ? 1 + pick(profileCount) : 0,
                         chance(3) ? 1 + pick(500) : 0, chance(30) ? 1 + pick(2000) : 0, categories[pick(categories.size())],
                         QStringLiteral("Phone"), vb::dateText(referDay), time, vb::dateText(entryDay.addDays(-pick(3))),
                         vb::dateText(entryDay.addDays(pick(7))), QString::number(100 + pick(1100)),
                         QStringLiteral("Bench Manager"), QStringLiteral("BM"), entryDate, entryDate, time, chance(5),
                         complete, chance(4), chance(3), chance(5), words(120 + pick(136)), QString(), QStringLiteral("0"),
                         QString()});
            if (chance(20)) {
                const int pieces = 1 + pick(2);
                for (int s = 1; s <= pieces; ++s) texts.add({id, s, words(255)});
            }
            history.add({id, QStringLiteral("BM"), entryDate + " " + time, QStringLiteral("Logbook Entry was updated.")});
            if (id % 100000 == 0) err() << "  " << id << " entries, " << timer.elapsed() / 1000 << " s\n" << Qt::flush;
        }
        logbook.flush();
        texts.flush();
        history.flush();
        c.execute("INSERT INTO BvSettings (Key, Value) VALUES (?, ?)", {kKeptSize, QString::number(entries)});
    });
    if (c.engine() == db::Engine::PostgreSQL) {
        // The entries came with their IDs: new ones continue after them.
        c.execute("SELECT setval(pg_get_serial_sequence('logbook', 'logid'), (SELECT MAX(LogID) FROM LogBook))");
        c.execute("SELECT setval(pg_get_serial_sequence('profile', 'profileid'), (SELECT MAX(ProfileID) FROM Profile))");
    }
    err() << "  filled in " << timer.elapsed() / 1000 << " s\n" << Qt::flush;
}

// A desk database holding the benchmark's logbook, filled when it does not hold it yet.
inline std::shared_ptr<db::Connection> prepare(const QString& name, const QString& connectionString) {
    const int entries = entriesWanted();
    const bool rebuild = qEnvironmentVariableIntValue("BREVANE_BENCH_REBUILD") == 1;
    auto c = db::Connection::open(connectionString);
    int kept = 0;
    if (c->tableExists("BvSettings"))
        kept = c->scalar("SELECT Value FROM BvSettings WHERE Key = ?", {kKeptSize}).toInt();
    if (kept == entries && !rebuild) {
        err() << name << ": using the kept logbook of " << entries << " entries\n" << Qt::flush;
        CreateDeskDatabase(*c, DeskTableList()); // adds indexes declared since
        return c;
    }
    err() << name << ": filling a logbook of " << entries << " entries\n" << Qt::flush;
    dropDeskTables(*c);
    CreateDeskDatabase(*c, DeskTableList());
    fill(*c, entries);
    QElapsedTimer timer;
    timer.start();
    c->execute("ANALYZE");
    err() << "  analysed in " << timer.elapsed() / 1000 << " s\n" << Qt::flush;
    return c;
}

} // namespace brv::bench
