// The logbook's stores and searches on a logbook of a million entries, on SQLite and on
// PostgreSQL, measured through the procedures the entry window and the main window call,
// beside two yardsticks of the store: a bare one-row INSERT prepared once, and the old way of
// storing (the statement as text with the values pasted in, autocommit, then the new ID read
// back by SELECT MAX). At the end it prints the ratios between them, taken within the run.
// Run by hand:
//
//   BREVANE_BENCH_PG="Provider=PostgreSQL;Host=...;Database=brevane_bench;User ID=..." build/bench/logbook_bench
//
// BREVANE_BENCH_SQLITE names the SQLite file (default /tmp/brevane-logbook-bench.db);
// without BREVANE_BENCH_PG only SQLite is measured. Each database is filled once (entries
// with continuation pieces and history rows, profiles, categories) and kept for later runs;
// BREVANE_BENCH_REBUILD=1 fills it anew, BREVANE_BENCH_ENTRIES sets another size. The
// PostgreSQL database must exist; its tables are made (and on a rebuild dropped) here.
#include "BenchLogOn.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/UserState.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSearch.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"
#include "platform/Vb.h"
#include "security/modCryption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <map>
#include <memory>
#include <random>

using namespace brv;

namespace {

// The day the benchmark's logbook is built around: fixed, so that a kept logbook stays valid.
const QDate kToday(2026, 6, 30);
constexpr int kDays = 3650; // the entries reach ten years back
const QString kKeptSize = QStringLiteral("BenchLogbookEntries");

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int entriesWanted() {
    const int n = qEnvironmentVariableIntValue("BREVANE_BENCH_ENTRIES");
    return n > 0 ? n : 1000000;
}

const QStringList kSyllables{"mar", "ko", "vel", "li", "tan", "ber", "so", "ra", "din", "gu", "hel", "mo",
                             "sta", "ni", "cor", "ve", "lund", "ak", "pe", "tor", "ri", "bal", "zen", "do"};
const QStringList kFirstNames{"Anna", "Ben",  "Clara", "David", "Eva",   "Felix", "Greta", "Hugo",  "Ida",   "Jonas",
                              "Karl", "Lena", "Marta", "Nils",  "Olga",  "Paul",  "Rosa",  "Sven",  "Tilda", "Uwe"};
const QStringList kWords{"table", "for",     "two",   "window", "seat",  "please", "confirm", "taxi",  "airport", "at",
                         "pick",  "up",      "lobby", "flowers", "room",  "late",   "check",   "out",   "tickets", "opera",
                         "spa",   "massage", "dinner", "birthday", "cake", "guest",  "prefers", "quiet", "corner",  "call"};

QString lastName(int a, int b, int c) {
    QString name = kSyllables[a] + kSyllables[b] + kSyllables[c];
    name[0] = name[0].toUpper();
    return name;
}

// The guest-name search looks for one of the generated names.
const QString kSearchedName = lastName(3, 7, 11);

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

void dropDeskTables(db::Connection& c) {
    for (const auto& set : DeskTableList())
        for (const auto& table : set.tables)
            if (c.tableExists(table.name)) c.execute("DROP TABLE " + table.name);
}

// The logbook with its pieces and history, the profiles, categories and profile types, in
// one transaction.
void fill(db::Connection& c, int entries) {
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
std::shared_ptr<db::Connection> prepare(const QString& name, const QString& connectionString) {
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

void measure(benchmark::State& state, const std::shared_ptr<db::Connection>& c, const LogbookSearch& search) {
    bench::LogOnBenchManager(c);
    size_t rows = 0;
    for (auto _ : state) {
        const auto list = GetTheLogEntries(search, App().User);
        if (!list) {
            state.SkipWithError("the search failed");
            return;
        }
        rows = list->rows.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["rows"] = double(rows);
}

// The entry the store cases write: a plain one (a short note, no card) or a full one (a
// 600-character note, which takes text rows, and a card enciphered under the new LogID).
LogbookEntry benchEntry(bool full) {
    LogbookEntry entry;
    entry.LastName = QStringLiteral("Storebench");
    entry.FirstName = QStringLiteral("Bench");
    entry.EntryType = QStringLiteral("Dining");
    entry.Notified = QStringLiteral("Phone");
    entry.ReferDate = vb::dateText(kToday);
    entry.ReferTime = QStringLiteral("19:30");
    entry.RoomNumber = QStringLiteral("512");
    entry.OpenTableID = QStringLiteral("0");
    entry.NoteText = full ? QString(600, 'n') : QStringLiteral("Table for two by the window, please confirm (BM 2026/06/30 12:00)");
    if (full) entry.NewCardNumber = QStringLiteral("4111111111111111");
    return entry;
}

// The stored entries go again, so that later runs search the same logbook.
void removeStoredEntries(db::Connection& c) {
    c.execute("DELETE FROM LogText WHERE LogID IN (SELECT LogID FROM LogBook WHERE LastName = 'Storebench')");
    c.execute("DELETE FROM LogBook WHERE LastName = 'Storebench'");
}

// Every store case writes its rows with the same author, day and minute: they go again every
// hundred rows (outside the timing), so that a read-back over today's entries meets about as
// many as a desk's day holds instead of a number that grows with the run.
void keepTodaysEntriesFew(benchmark::State& state, db::Connection& c, int stored) {
    if (stored % 100 != 0) return;
    state.PauseTiming();
    removeStoredEntries(c);
    state.ResumeTiming();
}

// A text pasted into a statement, its apostrophes doubled.
QString quoted(const QString& text) { return "'" + QString(text).replace("'", "''") + "'"; }

// The old way of storing an entry, kept only as a yardstick: each statement built as text
// with the values pasted in and run on its own (autocommit), the new ID read back by
// SELECT MAX over the inserted author, day, minute and category, then the card and the
// note's text rows, one statement each.
bool storeTheOldWay(db::Connection& c, const LogbookEntry& e) {
    const QDateTime now = Clock::now();
    const QString day = quoted(vb::dateText(now.date()));
    const QString minute = quoted(vb::timeText(now.time()));
    const QString first = e.NoteText.left(255);
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    const QString insert =
        "INSERT INTO LogBook(GuestID, FirstName, LastName, ProfileID, GroupID, ContactID, EntryType, Notified, ReferDate, "
        "ReferTime, ArrivalDate, DepartureDate, RoomNumber, EnteredBy, Initials, UpdatedDate, EntryDate, EntryTime, "
        "Restricted, Complete, Cancelled, OnHold, Pending, NoteField, MsgNotes, OpenTableID) VALUES(" +
        QStringList{quoted(e.GuestID), quoted(e.FirstName), quoted(e.LastName), "0", "0", "0", quoted(e.EntryType),
                    quoted(e.Notified), quoted(e.ReferDate), quoted(e.ReferTime), quoted(e.ArrivalDate),
                    quoted(e.DepartureDate), quoted(e.RoomNumber), quoted("Bench Manager"), quoted("BM"), day, day, minute,
                    "0", "0", "0", "0", "0", quoted(first), quoted(e.MsgNotes), quoted(e.OpenTableID)}
            .join(", ") +
        ")";
    if (!q.exec(insert)) return false;
    if (!q.exec("Select Max(LogID) as NewLogID from LogBook Where EnteredBy = " + quoted("Bench Manager") +
                " And EntryDate = " + day + " And EntryTime = " + minute + " And EntryType = " + quoted(e.EntryType)) ||
        !q.next())
        return false;
    const int id = q.value(0).toInt();
    q.finish();
    if (!e.NewCardNumber.isEmpty()) {
        const auto card = EncryptCC(e.NewCardNumber, id);
        if (!card || !q.exec("UPDATE LogBook SET EncCC = " + quoted(*card) + " WHERE LogID = " + QString::number(id)))
            return false;
    }
    const QString rest = e.NoteText.mid(255);
    for (int at = 0, n = 1; at < rest.size(); at += 255, ++n)
        if (!q.exec("INSERT INTO LogText(LogID, Sequence, NoteField ) VALUES(" + QString::number(id) + ", " +
                    QString::number(n) + ", " + quoted(rest.mid(at, 255)) + ")"))
            return false;
    return true;
}

LogbookSearch referDates(const QDate& from, const QDate& to) {
    LogbookSearch s;
    s.criteria.selectBy = LogbookCriteria::SelectBy::ReferDate;
    s.criteria.from = from;
    s.criteria.to = to;
    return s;
}

void registerFor(const QString& name, const std::shared_ptr<db::Connection>& c) {
    const std::string prefix = name.toStdString() + "/";
    auto add = [&](const char* what, LogbookSearch search) {
        benchmark::RegisterBenchmark((prefix + what).c_str(),
                                     [c, search](benchmark::State& state) { measure(state, c, search); })
            ->Unit(benchmark::kMillisecond);
    };
    add("TodaysEntries", referDates(kToday, kToday));
    add("DateRangeOfAWeek", referDates(kToday.addDays(-7), kToday.addDays(-1)));
    LogbookSearch recent;
    recent.dateMode = 0;
    add("RecentEntries", recent);
    LogbookSearch guest;
    guest.criteria.selectBy = LogbookCriteria::SelectBy::LastName;
    guest.criteria.text = kSearchedName;
    add("GuestNameContainsAllDates", guest);
    // Storing entries as the entry window does, and the two yardsticks beside it.
    auto store = [&](const char* what, auto&& body) {
        benchmark::RegisterBenchmark((prefix + what).c_str(), [c, body](benchmark::State& state) {
            bench::LogOnBenchManager(c);
            int stored = 0;
            for (auto _ : state) {
                if (!body(*c)) {
                    state.SkipWithError("the store failed");
                    break;
                }
                keepTodaysEntriesFew(state, *c, ++stored);
            }
            removeStoredEntries(*c);
        })->Unit(benchmark::kMillisecond);
    };
    store("StorePlainEntry", [](db::Connection&) {
        LogbookEntry entry = benchEntry(false);
        return InsertLogBook(entry, false, false, false, false, App().User).has_value();
    });
    store("StoreFullEntry", [](db::Connection&) {
        LogbookEntry entry = benchEntry(true);
        return InsertLogBook(entry, false, false, false, false, App().User).has_value();
    });
    // The same plain row by one INSERT, prepared once, in autocommit (the server commits it).
    benchmark::RegisterBenchmark((prefix + "BareInsertCommit").c_str(), [c](benchmark::State& state) {
        bench::LogOnBenchManager(c);
        const LogbookEntry e = benchEntry(false);
        const QDateTime now = Clock::now();
        QSqlQuery q(c->database());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("INSERT INTO LogBook (GuestID, FirstName, LastName, ProfileID, GroupID, ContactID, "
                                      "EntryType, Notified, ReferDate, ReferTime, ArrivalDate, DepartureDate, RoomNumber, "
                                      "EnteredBy, Initials, UpdatedDate, EntryDate, EntryTime, Restricted, Complete, "
                                      "Cancelled, OnHold, Pending, NoteField, MsgNotes, OpenTableID) VALUES (") +
                       db::placeholders(26) + ")")) {
            state.SkipWithError("the prepare failed");
            return;
        }
        const db::Params values{e.GuestID, e.FirstName, e.LastName, 0, 0, 0, e.EntryType, e.Notified, e.ReferDate,
                                e.ReferTime, e.ArrivalDate, e.DepartureDate, e.RoomNumber, "Bench Manager", "BM",
                                vb::dateText(now.date()), vb::dateText(now.date()), vb::timeText(now.time()), 0, 0, 0, 0, 0,
                                e.NoteText, e.MsgNotes, e.OpenTableID};
        int stored = 0;
        for (auto _ : state) {
            for (int i = 0; i < int(values.size()); ++i) q.bindValue(i, values[size_t(i)]);
            if (!q.exec()) {
                state.SkipWithError(q.lastError().text().toStdString().c_str());
                break;
            }
            keepTodaysEntriesFew(state, *c, ++stored);
        }
        q = QSqlQuery();
        removeStoredEntries(*c);
    })->Unit(benchmark::kMillisecond);
    store("OldWayPlainEntry", [](db::Connection& c) { return storeTheOldWay(c, benchEntry(false)); });
    store("OldWayFullEntry", [](db::Connection& c) { return storeTheOldWay(c, benchEntry(true)); });
}

// The ratios the store and the searches are judged by, from the runs' times (the median
// when a case ran more than once).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nRatios (within this run):\n";
        for (const char* engine : {"sqlite", "postgres"}) {
            const std::string e = engine;
            ratio(out, e + ": plain store / bare INSERT", e + "/StorePlainEntry", e + "/BareInsertCommit");
            ratio(out, e + ": plain store / old way", e + "/StorePlainEntry", e + "/OldWayPlainEntry");
            ratio(out, e + ": full store / bare INSERT", e + "/StoreFullEntry", e + "/BareInsertCommit");
            ratio(out, e + ": full store / old way", e + "/StoreFullEntry", e + "/OldWayFullEntry");
        }
        ratio(out, "week of reference dates: postgres / sqlite", "postgres/DateRangeOfAWeek", "sqlite/DateRangeOfAWeek");
        ratio(out, "guest name: postgres / sqlite", "postgres/GuestNameContainsAllDates", "sqlite/GuestNameContainsAllDates");
    }

private:
    double median(const std::string& name) const {
        auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty()) return -1;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }
    void ratio(std::ostream& out, const std::string& what, const std::string& a, const std::string& b) const {
        const double x = median(a), y = median(b);
        if (x < 0 || y <= 0) return;
        out << "  " << what << ": " << QString::number(x / y, 'f', 2).toStdString() << " (" << QString::number(x, 'f', 3).toStdString()
            << " / " << QString::number(y, 'f', 3).toStdString() << " ms)\n";
    }
    std::map<std::string, std::vector<double>> m_times;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Clock::set(QDateTime(kToday, QTime(12, 0)));
    SetDeskTables(DeskTableList());

    std::vector<std::shared_ptr<db::Connection>> kept;
    try {
        const QString file = qEnvironmentVariable("BREVANE_BENCH_SQLITE", QStringLiteral("/tmp/brevane-logbook-bench.db"));
        kept.push_back(prepare("sqlite", "Provider=SQLite;Data Source=" + file));
        registerFor("sqlite", kept.back());
        const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG");
        if (!pg.isEmpty()) {
            kept.push_back(prepare("postgres", pg));
            registerFor("postgres", kept.back());
        }
    } catch (const std::exception& e) {
        err() << "Could not prepare the benchmark's database: " << e.what() << "\n";
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    App().MainConnection.reset();
    return 0;
}
