// The data-entry design store: a design's save and load, the readers of a category's fields,
// the carrying of changed captions into stored entries, and the completion of older tables.
#include "app/ErrorBoxes.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "itineraries/FormStore.h"
#include "itineraries/Redesign.h"
#include "logbook/LogbookNotes.h"
#include "logbook/LogbookSeed.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Schema.h"
#include "platform/Vb.h"
#include "support/AnotherDeskWriting.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"

#include <QRegularExpression>
#include <tuple>

namespace brv {
namespace {

class DesignStoreTest : public test::DeskFixture {
protected:
    qint32 dinner = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentInitials = "AB";
        dinner = test::LogbookSeed(conn).category("Dinner");
    }
    static DataEntryDesign design(std::initializer_list<std::pair<int, QString>> labels) {
        DataEntryDesign d;
        for (const auto& [slot, label] : labels) d[size_t(slot)].label = label;
        return d;
    }
    bool save(qint32 id, const QString& name, const DataEntryDesign& d) { return bool(UpdateDEDefinition(id, name, d, App().User)); }
    QStringList rows(qint32 id) {
        QStringList out;
        for (const auto& r : conn->select("SELECT SequenceNo, LabelText, EncryptThis, DoNotPrint, XKDRLocked, Contact2DE "
                                          "FROM DEDesign WHERE LogTypeID = ? ORDER BY SequenceNo",
                                          {id}))
            out << QStringLiteral("%1 %2 %3%4%5 %6")
                       .arg(r.int32("SequenceNo"))
                       .arg(r.text("LabelText"))
                       .arg(r.int32("EncryptThis"))
                       .arg(r.int32("DoNotPrint"))
                       .arg(r.int32("XKDRLocked"))
                       .arg(r.text("Contact2DE"));
        return out;
    }
    // The whole note of an entry, current or archived, and its history count.
    QString note(qint32 logId, bool archive = false) {
        const QString table = archive ? "LogbookArch" : "LogBook";
        return scalar("SELECT NoteField FROM " + table + " WHERE LogID = ?", {logId}).toString() +
               ReadLogText(*conn, logId, archive);
    }
    // A note as the desk keeps it: trimmed when it fits the note field.
    static QString stored(const QString& text) {
        const NoteParts parts = SplitNoteText(text);
        return parts.first + parts.rest;
    }
    int history(qint32 logId) { return scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ?", {logId}).toInt(); }
    // An entry of a category whose note is stored as the desk stores it.
    qint32 entry(const QString& category, const QString& text, bool archive = false) {
        const NoteParts parts = SplitNoteText(text);
        test::LogbookSeed seed(conn);
        qint32 id = seed.entry({{"EntryType", category}, {"NoteField", archive ? QString() : parts.first}});
        if (archive) {
            execute("DELETE FROM LogBook WHERE LogID = ?", {id});
            seed.archived(id, {{"EntryType", category}, {"NoteField", parts.first}});
        }
        const QStringList pieces = NoteTextPieces(parts.rest);
        for (int i = 0; i < pieces.size(); ++i) seed.notePiece(id, i + 1, pieces[i], archive);
        return id;
    }
};

TEST_F(DesignStoreTest, DesignRoundTripKeepsSlotsFlagsAndLock) {
    DataEntryDesign d = design({{4, "Table:"}, {9, "Guests:"}, {12, "Host & Guest:"}});
    d[4].numbersOnly = true;
    d[4].code = "x";          // not a number: saved as 0
    d[9].doNotPrint = true;
    d[9].code = "2";
    d[12].locked = true;
    d[1].numbersOnly = true;  // a free slot keeps its flags in the editor, not in the store
    ASSERT_TRUE(save(dinner, "Dinner", d));
    EXPECT_EQ(rows(dinner), (QStringList{"4 Table: 100 0", "9 Guests: 010 2", "12 Host & Guest: 001 0"}));

    const DataEntryDesign loaded = GetDEEditDefinition(dinner);
    EXPECT_EQ(loaded[4].loadedLabel, "Table:");
    EXPECT_TRUE(loaded[12].locked);
    EXPECT_TRUE(loaded[0].label.isEmpty());
    // Saved again unchanged: the lock stays, nothing else moves.
    ASSERT_TRUE(save(dinner, "Dinner", loaded));
    EXPECT_EQ(rows(dinner), (QStringList{"4 Table: 100 0", "9 Guests: 010 2", "12 Host & Guest: 001 0"}));

    // Every label removed: the category has no design.
    ASSERT_TRUE(save(dinner, "Dinner", DataEntryDesign{}));
    EXPECT_TRUE(rows(dinner).isEmpty());
    EXPECT_EQ(CheckForAnyDE(dinner), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DesignStoreTest, ReadersGiveTheirOrdersAndForms) {
    test::LogbookSeed seed(conn);
    seed.designField(dinner, "Time:", {{"SequenceNo", 2}});
    seed.designField(dinner, " Name:: ", {{"SequenceNo", 0}, {"Contact2DE", "2"}, {"XKDRLocked", 1}});
    seed.designField(dinner, "Bar & Grill:", {{"SequenceNo", 5}, {"DoNotPrint", 1}, {"EncryptThis", 1}});
    const qint32 lunch = seed.category("Lunch");
    seed.designField(lunch, "time:");
    seed.designField(lunch, "Allergies:", {{"SequenceNo", 1}});

    EXPECT_EQ(CheckForAnyDE(dinner), 3);
    EXPECT_EQ(GetDEElements(dinner), (QStringList{" Name:: ", "Time:", "Bar & Grill:"}));
    EXPECT_EQ(GetLogbookCustomItems("dinner"), (QStringList{" Name:: ", "Bar & Grill:", "Time:"}));
    EXPECT_EQ(GetLogbookCustomItems("Breakfast"), std::nullopt);
    EXPECT_EQ(GetDELabel(dinner, 2), "Time:");
    EXPECT_EQ(GetDELabel(dinner, 5), " ") << "not printed";
    EXPECT_EQ(GetDELabel(dinner, 7), " ") << "free";
    seed.designField(dinner, "R&D & Co:", {{"SequenceNo", 9}});
    EXPECT_EQ(GetDELabel(dinner, 9), "R&&D && Co:");
    EXPECT_TRUE(CheckForContact2DE(dinner));
    EXPECT_FALSE(CheckForContact2DE(lunch));
    const QStringList unique = GetUniqueDEs();
    EXPECT_EQ(unique.size(), 5) << unique.join("|").toStdString(); // "Time:" and "time:" are one caption
    EXPECT_EQ(unique.first(), " Name:: ");

    const auto items = GetLogbookBackPanelItems(dinner);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].LabelText, "Name:") << "trimmed, one colon removed";
    EXPECT_EQ(items[0].Contact2DE, 2);
    EXPECT_TRUE(items[0].XKDRLocked);
    EXPECT_EQ(items[2].LabelText, "Bar & Grill");
    EXPECT_TRUE(items[2].EncryptThis);
    EXPECT_EQ(items[2].SequenceNo, 5);
    EXPECT_EQ(items[2].LogTypeID, dinner);
    EXPECT_TRUE(GetLogbookBackPanelItems(seed.category("Breakfast")).empty());

    // Every category's design in one read, each as its own read gives it; one without is absent.
    auto texts = [](const std::vector<DEDesignRow>& design) {
        QStringList out;
        for (const DEDesignRow& d : design)
            out << QStringLiteral("%1 %2 %3 %4%5").arg(d.sequence).arg(d.labelText, d.contactCode).arg(d.numbersOnly).arg(d.doNotPrint);
        return out;
    };
    const auto all = GetDEDesigns();
    EXPECT_EQ(all.size(), 2u);
    for (const qint32 id : {dinner, lunch}) {
        ASSERT_TRUE(all.count(id)) << id;
        EXPECT_EQ(texts(all.at(id)), texts(GetDEDesign(id)));
    }
    EXPECT_EQ(texts(all.at(dinner)).size(), 4);
}

// One save's renames carried into current and archived notes.
struct RedesignCase {
    const char* what;
    QString category;
    std::vector<std::pair<QString, QString>> renames; // loaded label -> label, in slot order
    QString before;
    bool archive;
    QString after;         // "" when the note stays as it was
    int historyRows;
};

class RedesignTest : public DesignStoreTest, public ::testing::WithParamInterface<RedesignCase> {};

TEST_P(RedesignTest, NotesFollowTheCaptions) {
    const RedesignCase& c = GetParam();
    const qint32 id = c.category == "Dinner" ? dinner : test::LogbookSeed(conn).category(c.category);
    DataEntryDesign d;
    for (size_t i = 0; i < c.renames.size(); ++i) {
        d[i].loadedLabel = c.renames[i].first;
        d[i].label = c.renames[i].second;
    }
    const qint32 logId = entry(c.category, c.before, c.archive);
    const qint32 untouched = entry("Lunch", c.before);
    ASSERT_TRUE(save(id, c.category, d)) << ui->texts().join("|").toStdString();
    const QString expected = stored(c.after.isEmpty() ? c.before : c.after);
    EXPECT_EQ(note(logId, c.archive), expected);
    EXPECT_EQ(history(logId), c.archive ? 0 : c.historyRows);
    EXPECT_EQ(note(untouched), stored(c.before)) << "another category";
    if (!c.archive) {
        const NoteParts parts = SplitNoteText(expected);
        EXPECT_EQ(scalar("SELECT NoteField FROM LogBook WHERE LogID = ?", {logId}).toString(), parts.first);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogText WHERE LogID = ?", {logId}).toInt(), NoteTextPieces(parts.rest).size());
    }
}

const QString kLine = "\r\n";
INSTANTIATE_TEST_SUITE_P(
    Cases, RedesignTest,
    ::testing::Values(
        RedesignCase{"free text stays", "Dinner", {{"Table:", "Seat:"}},
                     "Table: 5" + kLine + "asked for a Table: by the window ~~~ Table: 4 (AB 2026/12/01 10:00)", false,
                     "Seat: 5" + kLine + "asked for a Table: by the window ~~~ Table: 4 (AB 2026/12/01 10:00)", 1},
        RedesignCase{"a longer caption ending alike stays", "Dinner", {{"Time:", "Hour:"}},
                     "Pickup Time: 9" + kLine + "Time: 10" + kLine + "Note: a\nTime: b" + kLine, false,
                     "Pickup Time: 9" + kLine + "Hour: 10" + kLine + "Note: a\nTime: b" + kLine, 1},
        RedesignCase{"only inside other lines", "Dinner", {{"Time:", "Hour:"}}, "Pickup Time: 9" + kLine, false, "", 0},
        RedesignCase{"other letter case", "Dinner", {{"Table:", "Seat:"}}, "table: 5" + kLine, false, "", 0},
        RedesignCase{"archived", "Dinner", {{"Table:", "Seat:"}}, "Table: 5" + kLine, true, "Seat: 5" + kLine, 0},
        RedesignCase{"300 after the rename", "Dinner", {{"T:", "Tab:"}}, "T: " + QString(295, 'x'), false,
                     "Tab: " + QString(295, 'x'), 1},
        RedesignCase{"256 shrinks to 255", "Dinner", {{"Tab:", "Ta:"}}, "Tab: " + QString(251, 'x'), false,
                     "Ta: " + QString(251, 'x'), 1},
        RedesignCase{"overflow grown", "Dinner", {{"T:", QString(40, 'L') + ":"}}, QString(200, 'x') + kLine + "T: 5", false,
                     QString(200, 'x') + kLine + QString(40, 'L') + ": 5", 1},
        RedesignCase{"overflow gone", "Dinner", {{QString(40, 'L') + ":", "T:"}},
                     QString(200, 'x') + kLine + QString(40, 'L') + ": 5", false, QString(200, 'x') + kLine + "T: 5", 1},
        RedesignCase{"apostrophes", "Guest's Dinner", {{"Guest's Name:", "Guests' Name:"}},
                     "Guest's Name: O'Brien" + kLine + QString(260, '\''), false,
                     "Guests' Name: O'Brien" + kLine + QString(260, '\''), 1},
        RedesignCase{"swap", "Dinner", {{"A:", "B:"}, {"B:", "A:"}}, "A: 1" + kLine + "B: 2" + kLine, false,
                     "B: 1" + kLine + "A: 2" + kLine, 1},
        RedesignCase{"chain", "Dinner", {{"A:", "B:"}, {"B:", "C:"}}, "A: 1" + kLine + "B: 2" + kLine, false,
                     "B: 1" + kLine + "C: 2" + kLine, 1},
        RedesignCase{"a new slot given a removed caption moves no value", "Dinner", {{"A:", ""}, {"", "A:"}},
                     "A: 1" + kLine, false, "", 0}),
    [](const ::testing::TestParamInfo<RedesignCase>& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

TEST_F(DesignStoreTest, ARemovedCaptionGivenToAnotherFieldIsRefused) {
    test::LogbookSeed seed(conn);
    seed.designField(dinner, "A:", {{"SequenceNo", 0}});
    seed.designField(dinner, "B:", {{"SequenceNo", 1}});
    const qint32 logId = entry("Dinner", "A: 1\r\nB: 2\r\n");
    DataEntryDesign d = GetDEEditDefinition(dinner);
    d[0].label.clear();
    d[1].label = "A:";
    EXPECT_EQ(RemovedLabelTaken(d), QString("A:"));
    EXPECT_FALSE(save(dinner, "Dinner", d));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "The label (A:) belongs to a line removed in this design and may not be given to another line.  Thank you.");
    EXPECT_EQ(rows(dinner), (QStringList{"0 A: 000 ", "1 B: 000 "}));
    EXPECT_EQ(note(logId), "A: 1\r\nB: 2\r\n");
}

TEST_F(DesignStoreTest, AFailedSaveChangesNeitherDesignNorNotes) {
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}});
    const qint32 logId = entry("Dinner", "Table: 5\r\n");
    DataEntryDesign d = GetDEEditDefinition(dinner);
    d[0].label = "Seat:";
    d[1].label = QString(52, 'x'); // one more than the column holds: the insert is refused
    std::vector<std::pair<QString, QString>> told;
    EXPECT_FALSE(UpdateDEDefinition(dinner, "Dinner", d, App().User,
                                    [&](const QString& o, const QString& n) { told.push_back({o, n}); }));
    EXPECT_TRUE(told.empty()) << "no caption change is told of a save that did not happen";
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, TooLongFieldText("label text", 52, 51));
    EXPECT_EQ(rows(dinner), (QStringList{"0 Table: 000 "}));
    EXPECT_EQ(note(logId), "Table: 5\r\n");
    EXPECT_EQ(history(logId), 0);
}

// The changed captions are told once the save is committed: another workstation reads the
// new design and the carried notes by then.
TEST_F(DesignStoreTest, TheCaptionChangesAreToldAfterTheCommit) {
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}});
    const qint32 logId = entry("Dinner", "Table: 5\r\n");
    DataEntryDesign d = GetDEEditDefinition(dinner);
    d[0].label = "Seat:";
    std::vector<std::pair<QString, QString>> told;
    ASSERT_TRUE(UpdateDEDefinition(dinner, "Dinner", d, App().User, [&](const QString& o, const QString& n) {
        EXPECT_EQ(App().MainConnection->transactionDepth(), 0);
        EXPECT_EQ(rows(dinner), (QStringList{"0 Seat: 000 0"}));
        EXPECT_EQ(note(logId), "Seat: 5\r\n");
        told.push_back({o, n});
    }));
    EXPECT_EQ(told, (std::vector<std::pair<QString, QString>>{{"Table:", "Seat:"}}));
}

TEST_F(DesignStoreTest, ACloneSavedUnchangedRewritesNothing) {
    const qint32 lunch = test::LogbookSeed(conn).category("Lunch");
    test::LogbookSeed(conn).designField(lunch, "Table:", {{"SequenceNo", 3}});
    test::LogbookSeed(conn).designField(dinner, "Seat:", {{"SequenceNo", 3}});
    const qint32 logId = entry("Dinner", "Seat: 5\r\n");
    ASSERT_TRUE(save(dinner, "Dinner", GetDEEditDefinition(lunch)));
    EXPECT_EQ(rows(dinner), (QStringList{"3 Table: 000 0"}));
    EXPECT_EQ(note(logId), "Seat: 5\r\n");
    EXPECT_EQ(history(logId), 0);
}

// The rewrite as it was before the notes were written in batches: one entry at a time, a
// statement for each of its writes, the block's place stored with the note. The batched
// rewrite must store the same.
int RewriteOneAtATime(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                      const QString& initials, const QString& stamp) {
    int count = 0;
    for (const bool archive : {false, true}) {
        const QString entries = archive ? "LogbookArch" : "LogBook";
        std::vector<std::tuple<qint32, QString, DESpan>> notes;
        for (const auto& r : c.select("SELECT LogID, NoteField, DEBlockStart, DEBlockLength FROM " + entries + " WHERE EntryType = ?",
                                      {categoryName}))
            notes.push_back({r.int32("LogID"), r.text("NoteField"),
                             StoredPlace(r.isNull("DEBlockStart") ? -1 : r.int32("DEBlockStart"),
                                         r.isNull("DEBlockLength") ? 0 : r.int32("DEBlockLength"))});
        for (const auto& [logId, first, place] : notes) {
            const QString note = first + ReadLogText(c, logId, archive);
            const RenamedNote changed = ReplaceCaptions(note, place, changes);
            if (changed.text == note) continue;
            const NoteParts parts = SplitNoteText(changed.text);
            const DESpan stored = PlaceAsStored(changed.text, changed.block);
            c.execute("UPDATE " + entries + " SET NoteField = ?, DEBlockStart = ?, DEBlockLength = ?, " + db::kMoveChangeStamp +
                          " WHERE LogID = ?",
                      {parts.first, qint64(stored.start), qint64(stored.length()), logId});
            if (!archive)
                c.execute("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)",
                          {logId, initials, stamp, QStringLiteral("Data Entry Design Changed.")});
            c.execute(QString("DELETE FROM ") + (archive ? "LogTextArch" : "LogText") + " WHERE LogID = ?", {logId});
            archive ? InsertLogTextA(c, logId, parts.rest) : InsertLogText(c, logId, parts.rest);
            ++count;
        }
    }
    return count;
}

// Awkward notes, each stored in two categories, current and archived: one category's renamed
// by the batched rewrite, the other's one entry at a time. Enough entries that every batch
// of the writes runs full and partly full on either engine. The notes' blocks have no known
// place (as an older desk stored them), a place of NULL, or the place of their first line,
// which a rename moves or which no longer holds a row's line.
TEST_F(DesignStoreTest, TheBatchedRewriteStoresWhatTheOneAtATimeRewriteStored) {
    const QString crlf = "\r\n";
    const QString cyr = QString::fromUtf8("Имя:");
    const QStringList notes = {
        "Table: 5" + crlf + "Guests: 4",
        "asked for a Table: by the window" + crlf + "Table: 4",   // mid-line stays, after CR LF changes
        "Note\nTable: 5\rTable: 6" + crlf,                       // a lone LF or CR starts no line
        "table: 5" + crlf + " Table: 6",                          // other letter case, a blank before
        QString(250, 'x') + crlf + "Table: 7",                    // across the note field's end
        QString(253, 'x') + crlf + "Guests: 2",                   // CR LF split by the note field's end
        QString(251, '\'') + crlf + "Table: O'Brien",             // apostrophes count twice
        QString(1800, 'y') + crlf + "Table: 1" + crlf + QString(600, 'z') + crlf + "Guests: 9", // long
        cyr + QString::fromUtf8(" Пётр") + crlf + "Guests: " + QString::fromUtf8("😀👍 中文"),
        QString(254, 'w') + QString::fromUtf8("😀") + crlf + cyr + " x",  // a pair of UTF-16 units at the cut
        "Guests: Table:" + crlf + "Table: Guests:",               // a new caption is not looked at again
        "Table: \"Quiet\" corner, {by} the window" + crlf + "Guests: a \\ b", // quotes, braces, a backslash
        QString(250, '\\') + crlf + "Table: \"7\"\\",                 // backslashes across the note field's end
        "Table:",                                                 // the caption alone
        "nothing to change",
        "   ",
        "",
    };
    const std::vector<CaptionChange> changes = {{"Table:", "Seat number:"}, {"Guests:", "G:"}, {cyr, QString::fromUtf8("名前:")}};
    constexpr int kCopies = 70; // 1,050 entries a table and category
    std::vector<std::pair<qint32, qint32>> pairs; // the batched one's entry, the reference's
    db::inTransaction(*conn, [&] {
        for (const bool archive : {false, true})
            for (int copy = 0; copy < kCopies; ++copy)
                for (const QString& text : notes) {
                    const QString note = copy % 2 ? text + crlf + QStringLiteral("Table: %1").arg(copy) : text;
                    const qint32 a = entry("Dinner", note, archive);
                    pairs.push_back({a, entry("Lunch", note, archive)});
                    if (copy % 3 == 0) continue;
                    const qsizetype firstLine = stored(note).indexOf(crlf);
                    const QVariant start = copy % 3 == 1 ? QVariant() : QVariant(0);
                    const QVariant length = copy % 3 == 1 ? QVariant() : QVariant(firstLine < 0 ? 0 : int(firstLine + 2));
                    for (const qint32 id : {pairs.back().first, pairs.back().second})
                        execute(QString("UPDATE ") + (archive ? "LogbookArch" : "LogBook") +
                                    " SET DEBlockStart = ?, DEBlockLength = ? WHERE LogID = ?",
                                {start, length, id});
                }
    });
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 30));
    int batched = 0, reference = 0;
    db::inTransaction(*conn, [&] {
        batched = UpdateDEDesign(*conn, "Dinner", changes, "AB", now);
        reference = RewriteOneAtATime(*conn, "Lunch", changes, "AB", vb::stampText(now));
    });
    EXPECT_EQ(batched, reference);
    EXPECT_GT(batched, 1000);
    // Everything an entry stores of its note, its change stamp and its history.
    auto stored = [&](qint32 logId, bool archive) {
        QStringList out;
        const QString table = archive ? "LogbookArch" : "LogBook";
        const auto row =
            conn->selectOne("SELECT NoteField, RowVersion, DEBlockStart, DEBlockLength FROM " + table + " WHERE LogID = ?", {logId});
        out << row->text("NoteField") << row->text("RowVersion") << row->text("DEBlockStart") << row->text("DEBlockLength");
        for (const auto& r : conn->select(QString("SELECT Sequence, NoteField FROM ") + (archive ? "LogTextArch" : "LogText") +
                                              " WHERE LogID = ? ORDER BY Sequence",
                                          {logId}))
            out << QStringLiteral("%1 %2").arg(r.int32("Sequence")).arg(r.text("NoteField"));
        for (const auto& r : conn->select("SELECT Initials, LogDateTime, Reason FROM LogbookHistory WHERE LogbookID = ?", {logId}))
            out << r.text("Initials") + " " + r.text("LogDateTime") + " " + r.text("Reason");
        return out;
    };
    int differing = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const bool archive = i >= pairs.size() / 2;
        const QStringList got = stored(pairs[i].first, archive), want = stored(pairs[i].second, archive);
        if (got != want && ++differing <= 5)
            ADD_FAILURE() << "note " << i % notes.size() << ": " << got.join("|").toStdString() << " != "
                          << want.join("|").toStdString();
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(note(pairs[0].first), "Seat number: 5" + crlf + "G: 4");
}

// On PostgreSQL every statement is a round trip to the server: the rewrite of many entries
// takes a handful of statements per table, not some for each entry. Counted by statement
// triggers (SQLite has none, and runs its statements in process).
TEST_F(DesignStoreTest, TheRewriteOfManyEntriesTakesAFewStatements) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "statement triggers are PostgreSQL's";
    db::inTransaction(*conn, [&] {
        for (int i = 0; i < 300; ++i) {
            entry("Dinner", QStringLiteral("Table: %1\r\n").arg(i) + QString(300, 'x'));
            entry("Dinner", QStringLiteral("Table: %1\r\n").arg(i) + QString(300, 'x'), true);
        }
    });
    execute("CREATE TABLE StatementsRun (n integer)");
    execute("INSERT INTO StatementsRun VALUES (0)");
    execute("CREATE FUNCTION count_statement() RETURNS trigger LANGUAGE plpgsql AS "
            "'BEGIN UPDATE StatementsRun SET n = n + 1; RETURN NULL; END'");
    for (const QString table : {"LogBook", "LogbookArch", "LogText", "LogTextArch", "LogbookHistory"})
        execute("CREATE TRIGGER count_" + table + " AFTER INSERT OR UPDATE OR DELETE ON " + table +
                " FOR EACH STATEMENT EXECUTE FUNCTION count_statement()");
    int changed = 0;
    db::inTransaction(*conn, [&] { changed = UpdateDEDesign(*conn, "Dinner", {{"Table:", "Seat:"}}, "AB", Clock::now()); });
    EXPECT_EQ(changed, 600);
    EXPECT_LE(scalar("SELECT n FROM StatementsRun").toInt(), 10);
}

// A category is one of many: its entries' rewritten rows stay in their pages on PostgreSQL,
// so that none of the logbook's indexes takes an entry for them (the server counts such
// updates apart from the others within the transaction).
TEST_F(DesignStoreTest, ACategorysRewrittenEntriesStayInTheirPages) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite rewrites rows in place";
    db::inTransaction(*conn, [&] {
        for (int i = 0; i < 400; ++i)
            for (const bool archive : {false, true})
                entry(i % 10 == 0 ? "Dinner" : "Lunch", QStringLiteral("Table: %1\r\nGuests: %2 by the window").arg(i).arg(i % 7),
                      archive);
    });
    execute("ANALYZE");
    db::inTransaction(*conn, [&] {
        EXPECT_EQ(UpdateDEDesign(*conn, "Dinner", {{"Table:", "Seat:"}}, "AB", Clock::now()), 80);
        for (const QString table : {"logbook", "logbookarch"}) {
            const auto counts = conn->selectOne("SELECT n_tup_upd, n_tup_hot_upd FROM pg_stat_xact_user_tables WHERE relname = ?", {table});
            ASSERT_TRUE(counts);
            EXPECT_EQ(counts->int32("n_tup_upd"), 40) << table.toStdString();
            EXPECT_EQ(counts->int32("n_tup_hot_upd"), 40) << table.toStdString();
        }
    });
}

// Desks renaming one category's captions at the same moment, each over the design it loaded:
// one design is saved and its captions carried into every note once; the others are refused
// without a database error and carry nothing.
TEST_F(DesignStoreTest, DesksRenamingOneDesignsCaptionsAtOnceCarryOneDesksCaptions) {
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}});
    test::LogbookSeed(conn).designField(dinner, "Guests:", {{"SequenceNo", 1}});
    std::vector<std::pair<qint32, bool>> entries;
    db::inTransaction(*conn, [&] {
        for (int i = 0; i < 40; ++i)
            for (const bool archive : {false, true})
                entries.push_back({entry("Dinner", QStringLiteral("Table: %1\r\nGuests: 2\r\n").arg(i) + QString(300, 'x'), archive),
                                   archive});
    });
    const DataEntryDesign loaded = GetDEEditDefinition(dinner);
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        DataEntryDesign d = loaded;
        d[0].label = QStringLiteral("Seat %1:").arg(n);
        d[1].label = QStringLiteral("Party %1:").arg(n);
        return test::OutcomeOf(UpdateDEDefinitionOn(c, dinner, "Dinner", d, QStringLiteral("D%1").arg(n), &loaded));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    const QStringList labels = GetDEElements(dinner);
    ASSERT_EQ(labels.size(), 2);
    const QString desk = labels[0].mid(5, 1);
    EXPECT_EQ(labels[1], "Party " + desk + ":");
    for (const auto& [logId, archive] : entries) {
        EXPECT_TRUE(note(logId, archive).startsWith(QStringLiteral("Seat %1: ").arg(desk))) << note(logId, archive).left(40).toStdString();
        EXPECT_TRUE(note(logId, archive).contains(QStringLiteral("\r\nParty %1: 2\r\n").arg(desk)));
        EXPECT_EQ(history(logId), archive ? 0 : 1);
    }
}

// Another desk saves an entry of the category while a design change carries a renamed caption
// into the category's notes (PostgreSQL: its write ends while the change waits for the entry's
// row; SQLite: it holds the write lock, and the change waits for it): the other desk's note and
// its block's place are never overwritten with the note as it stood before.
TEST_F(DesignStoreTest, AnEntrySavedAtAnotherDeskWhileCaptionsAreCarriedKeepsItsNote) {
    ASSERT_TRUE(save(dinner, "Dinner", design({{0, "Table:"}, {1, "Guests:"}})));
    const QString block = "Table: 12\r\nGuests: 4\r\n";
    const qint32 id = entry("Dinner", block + " (AB 2026/12/13 09:30)");
    execute("UPDATE LogBook SET DEBlockStart = 0, DEBlockLength = ? WHERE LogID = ?", {qint32(block.size()), id});
    // The other desk typed a heading above the block: the block moved down with it.
    const QString heading = "Window seat, please\r\n";
    const QString theirs = heading + block + " (AB 2026/12/13 09:30) ~~~ moved to the terrace (CD 2026/12/13 09:40)";
    const bool postgres = conn->engine() == db::Engine::PostgreSQL;
    DataEntryDesign renamed = GetDEEditDefinition(dinner);
    renamed[0].label = "Table #:";
    bool changed = false;
    {
        test::AnotherDeskWriting other(*testDb, *App().MainConnection,
                                       "UPDATE LogBook SET NoteField = ?, DEBlockStart = ?, RowVersion = RowVersion + 1 "
                                       "WHERE LogID = ? RETURNING LogID",
                                       {theirs, qint32(heading.size()), id});
        changed = save(dinner, "Dinner", renamed);
        other.release();
    }
    const QString now = note(id);
    // SQLite's other desk holds the lock and writes nothing; PostgreSQL's wrote its note.
    if (postgres) {
        EXPECT_TRUE(now.startsWith(heading)) << now.toStdString();
        EXPECT_TRUE(now.contains("moved to the terrace")) << now.toStdString();
        EXPECT_EQ(scalar("SELECT DEBlockStart FROM LogBook WHERE LogID = ?", {id}).toInt(), heading.size());
    }
    if (changed) {
        EXPECT_TRUE(now.contains("Table #: 12\r\n")) << now.toStdString();
    }
}

// A caption the restaurant partner's options name, renamed in the design, is renamed in the
// options too, so that a booking fills the renamed row; where another category still has a row of
// the old caption, the options keep naming it and the save says so.
TEST_F(DesignStoreTest, ACaptionThePartnersOptionsNameFollowsItsRename) {
    ASSERT_TRUE(save(dinner, "Dinner", design({{0, "Restaurant:"}, {1, "Confirmation #:"}})));
    setOption(opt::OTName, QString("Restaurant:"));
    setOption(opt::OTConfirmation, QString("Confirmation #:"));
    DataEntryDesign renamed = GetDEEditDefinition(dinner);
    renamed[1].label = "Booking #:";
    ui->messages.clear();
    ASSERT_TRUE(save(dinner, "Dinner", renamed));
    EXPECT_EQ(GetOption(opt::OTConfirmation), "Booking #:");
    EXPECT_EQ(GetOption(opt::OTName), "Restaurant:") << "an option of a caption kept stays";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Another category keeps a "Restaurant:" row: the options go on naming it, and that is said.
    const qint32 lunch = test::LogbookSeed(conn).category("Lunch");
    ASSERT_TRUE(save(lunch, "Lunch", design({{0, "Restaurant:"}})));
    renamed = GetDEEditDefinition(dinner);
    renamed[0].label = "Venue:";
    ASSERT_TRUE(save(dinner, "Dinner", renamed));
    EXPECT_EQ(GetOption(opt::OTName), "Restaurant:");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The Open Table interface names the row \"Restaurant:\" for the restaurant; "
                                                "this category now calls it \"Venue:\""))
        << ui->messages[0].text.toStdString();
}

// Two rows of the booking's panel swap their captions in one save, and a row takes the caption
// another row gives up for a third: each partner's option follows its own row, as the entries'
// notes do, never a caption the same save gave to another row.
TEST_F(DesignStoreTest, ThePartnersOptionsFollowTheirRowsThroughASwapOfCaptions) {
    ASSERT_TRUE(save(dinner, "Dinner", design({{0, "Restaurant:"}, {1, "Time:"}, {2, "Phone:"}, {3, "Hour:"}})));
    setOption(opt::OTName, QString("Restaurant:"));
    setOption(opt::OTTime, QString("Time:"));
    setOption(opt::OTPhone, QString("Phone:"));
    const QString block = "Restaurant: Alpha\r\nTime: 7:30 pm\r\nPhone: 555 0101\r\n";
    const qint32 id = entry("Dinner", block + " (AB 2026/12/13 09:30)");
    execute("UPDATE LogBook SET DEBlockStart = 0, DEBlockLength = ? WHERE LogID = ?", {qint32(block.size()), id});
    // Time and Phone swap their captions.
    DataEntryDesign swapped = GetDEEditDefinition(dinner);
    swapped[1].label = "Phone:";
    swapped[2].label = "Time:";
    ASSERT_TRUE(save(dinner, "Dinner", swapped));
    EXPECT_TRUE(note(id).startsWith("Restaurant: Alpha\r\nPhone: 7:30 pm\r\nTime: 555 0101\r\n")) << note(id).toStdString();
    EXPECT_EQ(GetOption(opt::OTTime), "Phone:") << "the time's row is now called Phone:";
    EXPECT_EQ(GetOption(opt::OTPhone), "Time:") << "the telephone's row is now called Time:";

    // The time's row (now "Phone:") takes "Hour:", which the fourth row gives up for "Clock:".
    setOption(opt::OTTime, QString("Phone:"));
    DataEntryDesign chained = GetDEEditDefinition(dinner);
    chained[1].label = "Hour:";
    chained[3].label = "Clock:";
    ASSERT_TRUE(save(dinner, "Dinner", chained));
    EXPECT_EQ(GetOption(opt::OTTime), "Hour:") << "the time's row is now called Hour:";
}

// A caption the category's custom form prints, renamed in the design: the form prints the row
// under its new caption (as the entries' notes now hold it), or the save says that it no longer
// names a row; never a caption no row has, left unsaid.
TEST_F(DesignStoreTest, ACaptionTheCustomFormPrintsFollowsItsRename) {
    ASSERT_TRUE(save(dinner, "Dinner", design({{0, "Restaurant:"}, {1, "Confirmation #:"}})));
    CustomForm form;
    form.fields = {"Restaurant:", "Confirmation #:"};
    const qint32 formId = SaveDEForm(dinner, form);
    ASSERT_GT(formId, 0);
    DataEntryDesign renamed = GetDEEditDefinition(dinner);
    renamed[1].label = "Booking #:";
    ui->messages.clear();
    ASSERT_TRUE(save(dinner, "Dinner", renamed));
    const std::vector<QString> printed = GetDEFormElements(formId);
    const bool follows = std::find(printed.begin(), printed.end(), QString("Booking #:")) != printed.end();
    EXPECT_TRUE(follows || ui->texts().join("|").contains("Confirmation #:"))
        << "the form prints: " << QStringList(printed.begin(), printed.end()).join(", ").toStdString();
}

// The custom form follows its category's design through a swap of two captions and a rename, in
// one pass, matching captions as its print does (without regard to letter case); a caption no row
// has stays, another category's form keeps its own, and the set-up window that loaded the form
// before the design save is refused rather than writing the old captions back.
TEST_F(DesignStoreTest, TheCustomFormFollowsASwapAndARenameOfItsCategoryAlone) {
    ASSERT_TRUE(save(dinner, "Dinner", design({{0, "Restaurant:"}, {1, "Time:"}, {2, "Phone:"}})));
    const qint32 lunch = test::LogbookSeed(conn).category("Lunch");
    ASSERT_TRUE(save(lunch, "Lunch", design({{0, "Time:"}})));
    CustomForm form;
    form.fields = {"Phone:", "time:", "Restaurant:", "Notes:"};
    const qint32 formId = SaveDEForm(dinner, form);
    CustomForm lunchForm;
    lunchForm.fields = {"Time:"};
    const qint32 lunchFormId = SaveDEForm(lunch, lunchForm);
    ASSERT_GT(formId, 0);
    ASSERT_GT(lunchFormId, 0);
    LoadedForm opened = GetDEFormDesign(dinner);

    DataEntryDesign changed = GetDEEditDefinition(dinner);
    changed[0].label = "Venue:";
    changed[1].label = "Phone:";
    changed[2].label = "Time:";
    ASSERT_TRUE(save(dinner, "Dinner", changed));
    EXPECT_EQ(GetDEFormElements(formId), (std::vector<QString>{"Time:", "Phone:", "Venue:", "Notes:"}));
    EXPECT_EQ(GetDEFormElements(lunchFormId), (std::vector<QString>{"Time:"}));
    EXPECT_TRUE(SaveDEForm(dinner, opened.form, opened).changedElsewhere());
    EXPECT_EQ(GetDEFormElements(formId), (std::vector<QString>{"Time:", "Phone:", "Venue:", "Notes:"}));
}

TEST(ReplaceCaptions, OnePassAtLineStartsKeepsSwappedValuesApart) {
    const std::vector<CaptionChange> changes = {{"Name:", "Guest:"}, {"Guest:", "Name:"}, {"Room Name:", "Suite:"}};
    EXPECT_EQ(ReplaceCaptions("Name: Ann\r\nGuest: Bob\r\nRoom Name: Rose\r\n", {}, changes).text,
              "Guest: Ann\r\nName: Bob\r\nSuite: Rose\r\n");
    // Only where a caption starts a line: not inside another caption, a value or free text.
    EXPECT_EQ(ReplaceCaptions("Pickup Name: Al\r\nNote: ask Name: x\nName: y\r\nName: Bo", {}, changes).text,
              "Pickup Name: Al\r\nNote: ask Name: x\nName: y\r\nGuest: Bo");
    EXPECT_EQ(ReplaceCaptions("nothing here", {}, changes).text, "nothing here");
}

// ---- The completion of an older database ---------------------------------------------------

class FormTablesUpgradeTest : public test::DeskFixture {
protected:
    void SetUp() override { openDesk(CurrentDBLevel - 1); }
};

TEST_F(FormTablesUpgradeTest, SurplusFormRowsGoAndTheKeyAndWiderCaptionsFollow) {
    // A database of a version without the key: the plain index, two forms of one category.
    execute("DROP INDEX uq_deforms_logtypeid");
    execute("CREATE INDEX ix_deforms_logtypeid ON DEFormS (LogTypeID)");
    test::LogbookSeed seed(conn);
    const qint32 dinner = seed.category("Dinner");
    const qint32 lunch = seed.category("Lunch");
    const qint32 first = seed.form(dinner);
    const qint32 second = seed.form(dinner);
    const qint32 other = seed.form(lunch);
    for (qint32 form : {first, second, other}) {
        seed.formLine(form, {{"SequenceNo", 1}, {"LabelText", "Table:"}});
        test::AppSeed(conn).text(form, "A", 1, QString("Note of %1").arg(form));
    }
    seed.designField(dinner, QString(50, 'x'));

    UpgradeDatabase(*conn, DeskTables());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormS WHERE LogTypeID = ?", {dinner}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT DEFormSID FROM DEFormS WHERE LogTypeID = ?", {dinner}).toInt(), first);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormD WHERE DEFormSID = ?", {second}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'A'", {second}).toInt(), 0);
    for (qint32 kept : {first, other}) {
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormD WHERE DEFormSID = ?", {kept}).toInt(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = 'A'", {kept}).toInt(), 1);
    }
    const db::Catalog catalog = db::Catalog::read(*conn);
    EXPECT_TRUE(catalog.hasIndex("uq_deforms_logtypeid"));
    EXPECT_FALSE(catalog.hasIndex("ix_deforms_logtypeid"));

    // The 50-character caption with the colon the editor adds.
    DataEntryDesign d = GetDEEditDefinition(dinner);
    d[0].label += ":";
    ASSERT_TRUE(UpdateDEDefinition(dinner, "Dinner", d, App().User)) << ui->texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT LabelText FROM DEDesign WHERE LogTypeID = ?", {dinner}).toString(), QString(50, 'x') + ":");
    seed.formLine(first, {{"SequenceNo", 2}, {"LabelText", QString(50, 'x') + ":"}});
}

} // namespace
} // namespace brv
