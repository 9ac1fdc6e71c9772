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
// PostgreSQL database must exist; its tables are made (and on a rebuild dropped) here. The
// searches with a data-entry element chosen run last, on a category with a design whose
// entries are added for them and removed after the run.
#include "BenchLogOn.h"
#include "BenchLogbook.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "logbook/EntryWindowReads.h"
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
#include <set>

using namespace brv;
using namespace brv::bench;

namespace {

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

// The list read by the pager the main window scrolls: the first page alone (`pageRows`
// rows), or every page to the list's end in pages of a thousand rows (`pageRows` 0).
void measurePages(benchmark::State& state, const std::shared_ptr<db::Connection>& c, const LogbookSearch& search, int pageRows) {
    bench::LogOnBenchManager(c);
    size_t rows = 0;
    for (auto _ : state) {
        auto pages = OpenLogbookPages(search, App().User);
        if (!pages) {
            state.SkipWithError("the search failed");
            return;
        }
        rows = pageRows > 0 ? pages->next(pageRows).size() : 0;
        while (pageRows == 0 && !pages->atEnd()) rows += pages->next(1000).size();
        if (pages->failed()) {
            state.SkipWithError("the search failed");
            return;
        }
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

// The entries a store case makes go again, so that later runs search the same logbook. They
// are found by their IDs: every entry above the highest one before the case (each engine
// numbers new entries upwards and never again), so the clean-up reads two ranges of keys
// instead of the whole logbook.
class StoredEntries {
public:
    explicit StoredEntries(db::Connection& c)
        : m_c(c), m_before(c.scalar("SELECT COALESCE(MAX(LogID), 0) FROM LogBook").toInt()) {}
    ~StoredEntries() {
        try {
            remove();
        } catch (const std::exception& e) {
            err() << "The stored entries could not be removed: " << e.what() << "\n" << Qt::flush;
        }
    }
    void remove() {
        m_c.execute("DELETE FROM LogText WHERE LogID > ?", {m_before});
        m_c.execute("DELETE FROM LogBook WHERE LogID > ?", {m_before});
    }

private:
    db::Connection& m_c;
    qint32 m_before;
};

// Every store case writes its rows with the same author, day and minute: they go again every
// hundred rows (outside the timing), so that a read-back over today's entries meets about as
// many as a desk's day holds instead of a number that grows with the run.
void keepTodaysEntriesFew(benchmark::State& state, StoredEntries& stored, int count) {
    if (count % 100 != 0) return;
    state.PauseTiming();
    stored.remove();
    state.ResumeTiming();
}

// Entries an earlier run left behind when it stopped part-way: found by name, once, before
// anything is measured.
void removeLeftEntries(db::Connection& c) {
    c.execute("DELETE FROM LogText WHERE LogID IN (SELECT LogID FROM LogBook WHERE LastName = 'Storebench')");
    c.execute("DELETE FROM LogBook WHERE LastName = 'Storebench'");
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

// The element searches' category: a data-entry design of five rows and 20,000 entries whose
// notes hold its lines, 2,000 of them with reference dates in the week the week's cases search
// (which then holds 3,868 entries) and the others over the ten years before it. A fifth of the
// notes have a heading above the block, a fifth run on into a text row, and a quarter have no
// known place for their block (as an older desk stored them). Added when the first element
// case runs, after every other case, and removed at the end of the run.
const QString kElementCategory = QStringLiteral("Dining Out");
const QStringList kElementCaptions{"Restaurant:", "Party Size:", "Time:", "Confirmation #:", "Special Instructions:"};
constexpr qint32 kFirstElementId = 6000000; // above the kept logbook's IDs
constexpr int kElementEntries = 20000;
constexpr int kElementEntriesInTheWeek = 2000;

void removeElementEntries(db::Connection& c) {
    c.execute("DELETE FROM LogText WHERE LogID >= ?", {kFirstElementId});
    c.execute("DELETE FROM LogBook WHERE LogID >= ?", {kFirstElementId});
    c.execute("DELETE FROM DEDesign WHERE LogTypeID IN (SELECT LogTypeID FROM LogType WHERE LogType = ?)", {kElementCategory});
    c.execute("DELETE FROM LogType WHERE LogType = ?", {kElementCategory});
}

void addElementEntries(db::Connection& c) {
    removeElementEntries(c);
    db::inTransaction(c, [&] {
        const qint64 category = c.insert("LogType", "LogTypeID", {{"LogType", kElementCategory}});
        for (int slot = 0; slot < kElementCaptions.size(); ++slot)
            c.execute("INSERT INTO DEDesign (LogTypeID, SequenceNo, LabelText) VALUES (?, ?, ?)",
                      {category, slot, kElementCaptions[slot]});
        BatchInsert logbook(c, "LogBook",
                            {"LogID", "LastName", "FirstName", "EntryType", "Notified", "ReferDate", "ReferTime", "EntryDate",
                             "EntryTime", "Initials", "EnteredBy", "RoomNumber", "Complete", "Cancelled", "OnHold", "Pending",
                             "Restricted", "NoteField", "DEBlockStart", "DEBlockLength"});
        BatchInsert texts(c, "LogText", {"LogID", "Sequence", "NoteField"});
        for (int i = 0; i < kElementEntries; ++i) {
            const qint32 id = kFirstElementId + i;
            const QDate referDay = i < kElementEntriesInTheWeek ? kToday.addDays(-7 + i % 7)
                                                                : kToday.addDays(-8 - qint64(i) * (kDays - 8) / kElementEntries);
            const QString block = QStringLiteral("Restaurant: %1 Bistro\r\nParty Size: %2\r\nTime: %3:%4 PM\r\n"
                                                 "Confirmation #: R-%5\r\n")
                                      .arg(kSyllables[i % 24])
                                      .arg(1 + i % 8)
                                      .arg(5 + i % 5)
                                      .arg(i % 4 * 15, 2, 10, QChar('0'))
                                      .arg(10000 + i);
            const QString heading = i % 5 == 1 ? QStringLiteral("Window seat, please\r\n") : QString();
            QString remark;
            for (int w = 0; remark.size() < (i % 5 == 0 ? 300 : 60); ++w) remark += kWords[(i + 7 * w) % kWords.size()] + " ";
            const QString note = heading + block + remark + QStringLiteral("(BM %1 10:00)").arg(vb::dateText(referDay.addDays(-2)));
            const bool placeKnown = i % 4 != 3;
            const QString entryDate = vb::dateText(referDay.addDays(-2));
            logbook.add({id, lastName(i % 24, (i / 24) % 24, (i / 576) % 24), kFirstNames[i % 20], kElementCategory,
                         QStringLiteral("Phone"), vb::dateText(referDay), QStringLiteral("19:30"), entryDate,
                         QStringLiteral("10:00"), QStringLiteral("BM"), QStringLiteral("Bench Manager"),
                         QString::number(100 + i % 900), referDay < kToday && i % 3 != 0, i % 25 == 0, false, false, false,
                         note.left(255), placeKnown ? qint32(heading.size()) : -1, placeKnown ? qint32(block.size()) : 0});
            for (int at = 255, n = 1; at < note.size(); at += 255, ++n) texts.add({id, n, note.mid(at, 255)});
        }
        logbook.flush();
        texts.flush();
    });
}

// The element cases' entries, added once per database in a run.
void addElementEntriesOnce(db::Connection& c) {
    static std::set<db::Connection*> added;
    if (added.insert(&c).second) addElementEntries(c);
}

// The week of reference dates listed with a data-entry element chosen, as the Logbook tab
// lists it: only the entries whose notes hold the element's line, the element's value in
// place of the note (`ElementOfAWeek`), or every entry with the element's value shown as its
// category (`ElementAsCategoryOfAWeek`).
void registerElementCases(const std::string& prefix, const std::shared_ptr<db::Connection>& c) {
    LogbookSearch listed = referDates(kToday.addDays(-7), kToday.addDays(-1));
    listed.element = kElementCaptions[0];
    LogbookSearch shown = referDates(kToday.addDays(-7), kToday.addDays(-1));
    shown.dataElementCaption = kElementCaptions[0];
    for (const auto& [what, search] : {std::pair{"ElementOfAWeek", listed}, std::pair{"ElementAsCategoryOfAWeek", shown}})
        benchmark::RegisterBenchmark((prefix + what).c_str(),
                                     [c, search](benchmark::State& state) {
                                         addElementEntriesOnce(*c);
                                         measure(state, c, search);
                                     })
            ->Unit(benchmark::kMillisecond);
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
    // The same week as the main window reads it: its first page (a hundred rows), and page by
    // page to its end.
    for (const auto& [what, pageRows] : {std::pair{"DateRangeOfAWeekFirstPage", 100}, std::pair{"DateRangeOfAWeekByPages", 0}})
        benchmark::RegisterBenchmark((prefix + what).c_str(),
                                     [c, pageRows](benchmark::State& state) {
                                         measurePages(state, c, referDates(kToday.addDays(-7), kToday.addDays(-1)), pageRows);
                                     })
            ->Unit(benchmark::kMillisecond);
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
            StoredEntries stored(*c);
            int count = 0;
            for (auto _ : state) {
                if (!body(*c)) {
                    state.SkipWithError("the store failed");
                    break;
                }
                keepTodaysEntriesFew(state, stored, ++count);
            }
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
        StoredEntries stored(*c);
        int count = 0;
        for (auto _ : state) {
            for (int i = 0; i < int(values.size()); ++i) q.bindValue(i, values[size_t(i)]);
            if (!q.exec()) {
                state.SkipWithError(q.lastError().text().toStdString().c_str());
                break;
            }
            keepTodaysEntriesFew(state, stored, ++count);
        }
        q = QSqlQuery();
    })->Unit(benchmark::kMillisecond);
    store("OldWayPlainEntry", [](db::Connection& c) { return storeTheOldWay(c, benchEntry(false)); });
    store("OldWayFullEntry", [](db::Connection& c) { return storeTheOldWay(c, benchEntry(true)); });
    // Last: the stores number their entries above the highest ID before them.
    registerElementCases(prefix, c);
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
        ratio(out, "week by pages: postgres / sqlite", "postgres/DateRangeOfAWeekByPages", "sqlite/DateRangeOfAWeekByPages");
        ratio(out, "week's first page: postgres / sqlite", "postgres/DateRangeOfAWeekFirstPage", "sqlite/DateRangeOfAWeekFirstPage");
        // The week on PostgreSQL beside its aims: the whole list under 20 ms, its first page under 10 ms.
        for (const char* what : {"DateRangeOfAWeek", "DateRangeOfAWeekByPages", "DateRangeOfAWeekFirstPage"}) {
            const double ms = median(std::string("postgres/") + what);
            if (ms > 0)
                out << "  postgres " << what << ": " << QString::number(ms, 'f', 2).toStdString() << " ms (aim: under "
                    << (std::string(what).ends_with("FirstPage") ? 10 : 20) << " ms)\n";
        }
        ratio(out, "guest name: postgres / sqlite", "postgres/GuestNameContainsAllDates", "sqlite/GuestNameContainsAllDates");
        // The element searches on SQLite beside their aim: under 20 ms.
        for (const char* what : {"ElementOfAWeek", "ElementAsCategoryOfAWeek"}) {
            const double ms = median(std::string("sqlite/") + what);
            if (ms > 0) out << "  sqlite " << what << ": " << QString::number(ms, 'f', 2).toStdString() << " ms (aim: under 20 ms)\n";
        }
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
    // The categories' designs as the desk reads them once its itineraries are installed.
    DataEntryDesignReads reads;
    reads.GetDEDesign = [](qint32 logTypeId) { return GetDEDesign(logTypeId); };
    reads.GetDEDesigns = GetDEDesigns;
    SetDataEntryDesignReads(std::move(reads));

    std::vector<std::shared_ptr<db::Connection>> kept;
    try {
        const QString file = qEnvironmentVariable("BREVANE_BENCH_SQLITE", QStringLiteral("/tmp/brevane-logbook-bench.db"));
        kept.push_back(prepare("sqlite", "Provider=SQLite;Data Source=" + file));
        removeLeftEntries(*kept.back());
        removeElementEntries(*kept.back());
        registerFor("sqlite", kept.back());
        const QString pg = qEnvironmentVariable("BREVANE_BENCH_PG");
        if (!pg.isEmpty()) {
            kept.push_back(prepare("postgres", pg));
            removeLeftEntries(*kept.back());
            removeElementEntries(*kept.back());
            registerFor("postgres", kept.back());
        }
    } catch (const std::exception& e) {
        err() << "Could not prepare the benchmark's database: " << e.what() << "\n";
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& c : kept) {
        try {
            removeElementEntries(*c);
        } catch (const std::exception& e) {
            err() << "The element cases' entries could not be removed: " << e.what() << "\n" << Qt::flush;
        }
    }
    App().MainConnection.reset();
    return 0;
}
