// The text store: pieces of 255 characters, reading whole texts and single pieces, deleting,
// and the routing of contact and event texts to the shared database.
#include "app/TextStore.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;

class TextStoreTest : public brv::test::DeskFixture {
protected:
    int rows(db::Connection& c, qint32 owner, const QString& type) {
        return c.scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {owner, type}).toInt();
    }
};

TEST_F(TextStoreTest, LongTextsAreCutIntoPiecesAndJoinedAgain) {
    const struct {
        int length;
        std::vector<int> pieces;
    } cases[] = {{1, {1}}, {255, {255}}, {256, {255, 1}}, {600, {255, 255, 90}}};
    qint32 owner = 0;
    for (const auto& c : cases) {
        QString text;
        for (int i = 0; i < c.length; ++i) text += QChar('a' + i % 26);
        InsertEvConText(++owner, "C", "  " + text + "  ");
        const auto stored = conn->select("SELECT Sequence, NoteField FROM EvConText WHERE EvConKey = ? ORDER BY Sequence",
                                         {owner});
        ASSERT_EQ(stored.size(), c.pieces.size()) << c.length;
        for (size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].int32("Sequence"), int(i) + 1);
            EXPECT_EQ(stored[i].text("NoteField").size(), c.pieces[i]);
        }
        EXPECT_EQ(GetECT(owner, "C"), text) << c.length;
    }
}

TEST_F(TextStoreTest, OnlyBlanksAreTrimmedAndNoCharacterIsSplit) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString a254(254, QChar('a'));
    const struct {
        QString text;
        QString stored;
        std::vector<int> pieces;  // lengths in UTF-16 units
    } cases[] = {
        {"  \tIndented line\r\n  ", "\tIndented line\r\n", {16}},
        {a254 + smile + "b", a254 + smile + "b", {256, 1}},  // the pair is one of the piece's 255 characters
        {a254 + "b" + smile, a254 + "b" + smile, {255, 2}},
        {QString(255, QChar('x')) + smile, QString(255, QChar('x')) + smile, {255, 2}},
    };
    qint32 owner = 100;
    for (const auto& c : cases) {
        InsertEvConText(++owner, "P", c.text);
        const auto stored = conn->select("SELECT NoteField FROM EvConText WHERE EvConKey = ? ORDER BY Sequence", {owner});
        ASSERT_EQ(stored.size(), c.pieces.size()) << owner;
        for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i].text("NoteField").size(), c.pieces[i]) << owner;
        EXPECT_EQ(GetECT(owner, "P"), c.stored) << owner;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TextStoreTest, BlankTextsWriteNothingAndQuotesStayAsTheyAre) {
    InsertEvConText(7, "P", "    ");
    EXPECT_EQ(rows(*conn, 7, "P"), 0);
    EXPECT_EQ(GetECT(7, "P"), "");
    InsertEvConText(7, "P", "Guest's wife said \"no\" -- '); DROP TABLE EvConText; --");
    EXPECT_EQ(GetECT(7, "P"), "Guest's wife said \"no\" -- '); DROP TABLE EvConText; --");
    EXPECT_EQ(GetECT(7, "p"), GetECT(7, "P"));  // text compares without case
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TextStoreTest, ListTypesHoldOneRowPerItem) {
    for (const char* category : {"Dining", "Spa", "Tours"}) InsertEvConText(3, "U", category);
    EXPECT_EQ(rows(*conn, 3, "U"), 3);
    EXPECT_EQ(conn->scalar("SELECT MAX(Sequence) FROM EvConText WHERE EvConKey = 3").toInt(), 1);
    EXPECT_EQ(GetECT(3, "U"), "DiningSpaTours");
    EXPECT_EQ(DeleteECT(3, "U"), 0);
    EXPECT_EQ(GetECT(3, "U"), "");
}

TEST_F(TextStoreTest, SinglePiecesAndTheCaptionMarker) {
    test::AppSeed seed(conn);
    seed.text(2, "I", 0, "Arrival");
    seed.text(2, "I", 1, "@~~");
    seed.text(2, "I", 2, QVariant());
    EXPECT_EQ(GetECTLine(2, "I", 0, false), "Arrival");
    EXPECT_EQ(GetECTLine(2, "I", 1, false), "");     // printing leaves the caption out
    EXPECT_EQ(GetECTLine(2, "I", 1, true), "@~~");   // the translation window shows the marker
    EXPECT_EQ(GetECTLine(2, "I", 2, true), "");      // Null piece
    EXPECT_EQ(GetECTLine(2, "I", 9, true), "");      // missing row
    App().MainConnection.reset();
    EXPECT_EQ(GetECTLine(2, "I", 0, true), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TextStoreTest, ContactAndEventTextsFollowTheSharedDatabase) {
    test::TestDb sharedDb;
    auto shared = sharedDb.connect();
    CreateDeskDatabase(*shared);
    App().CommonConnection = sharedDb.connect();
    App().CommonContactsOn = true;
    App().CommonEventsOn = false;

    InsertEvConText(5, "C", "contact notes");
    InsertEvConText(5, "D", "directions");
    InsertEvConText(5, "E", "event notes");
    EXPECT_EQ(rows(*shared, 5, "C"), 1);
    EXPECT_EQ(rows(*shared, 5, "D"), 1);
    EXPECT_EQ(rows(*conn, 5, "C"), 0);
    EXPECT_EQ(rows(*conn, 5, "E"), 1);
    EXPECT_EQ(GetECT(5, "C"), "contact notes");
    EXPECT_EQ(GetECT(5, "E"), "event notes");

    // A delete of a shared type removes the shared text alone: the main database's text under
    // the same ID belongs to a local record.
    test::AppSeed(conn).text(5, "C", 1, "local record's text");
    EXPECT_EQ(DeleteECT(5, "C"), 0);
    EXPECT_EQ(rows(*shared, 5, "C"), 0);
    EXPECT_EQ(rows(*conn, 5, "C"), 1);
    App().CommonEventsOn = true;
    InsertEvConText(7, "E", "shared event notes");
    test::AppSeed(conn).text(7, "E", 1, "local event notes");
    EXPECT_EQ(DeleteECT(7, "E"), 0);
    EXPECT_EQ(rows(*shared, 7, "E"), 0);
    EXPECT_EQ(rows(*conn, 7, "E"), 1);
    App().CommonEventsOn = false;

    // With sharing off everything stays in the main database.
    App().CommonContactsOn = false;
    InsertEvConText(6, "G", "guest list");
    EXPECT_EQ(rows(*conn, 6, "G"), 1);
    EXPECT_EQ(rows(*shared, 6, "G"), 0);
}

TEST_F(TextStoreTest, FailuresOfReadsAndDeletes) {
    App().CommonContactsOn = true;  // shared contacts on, but no shared connection open
    EXPECT_EQ(GetECT(1, "C"), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  GetECT of Module modDatabase"));
    test::AppSeed(conn).text(1, "C", 1, "x");
    // The shared connection is missing: the error number is returned and the main database's
    // text is left alone.
    EXPECT_EQ(DeleteECT(1, "C"), 3704);
    EXPECT_EQ(rows(*conn, 1, "C"), 1);
    EXPECT_THROW(InsertEvConText(1, "C", "text"), ProcError);  // errors reach the caller
    EXPECT_EQ(ui->messages.size(), 1u);
}
