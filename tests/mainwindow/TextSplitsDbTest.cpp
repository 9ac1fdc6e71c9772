// Every save that splits a text over two columns, over rows, or cuts it to its column, with what
// a split must not part or lose where the text is split (a character of two UTF-16 units, a
// letter with its combining marks, emoji joined into one, a flag, a skin tone, a blank) and long
// texts of them all: each reads back as it was typed (a cut: the part of it that ends where a
// character ends).
#include "app/AppState.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "groups/GroupLogs.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessageQueue.h"
#include "platform/Characters.h"
#include "quickviewer/CardFiles.h"
#include "quickviewer/QuickViewerTasks.h"
#include "rentals/RentalTexts.h"
#include "security/CardScreening.h"
#include "support/DeskFixture.h"

#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x8D\xB7");   // U+1F377, two UTF-16 units
const QString kAccented = QStringLiteral("e") + QChar(0x0301);  // e and a combining acute
const QString kFamily = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"); // joined by U+200D
const QString kFlag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");   // two regional indicators
const QString kThumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // with its skin tone
const QString kMarks = QStringLiteral("o") + QChar(0x0302) + QChar(0x0323) + QChar(0x0301); // three combining marks

// A place that stores a text and reads it back, and the character where it is split or cut.
struct Place {
    const char* what;
    int splitAt;
    bool cut;  // a text cut to its column: what is typed ends at the cut
    std::function<QString(const QString&)> storeAndRead;
};

} // namespace

class TextSplitsTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Lee";
        App().User.CurrentInitials = "AL";
        LogbookSeed(conn).category("Dining");
    }

    static LogbookEntry entry() {
        LogbookEntry e;
        e.LastName = "Lee";
        e.EntryType = "Dining";
        e.ReferDate = "2026/05/01";
        e.OpenTableID = "0";
        return e;
    }
    static std::optional<LogbookEntry> storedEntry(LogbookEntry e) {
        const auto id = InsertLogBook(e, false, false, false, false, App().User);
        return id ? GetTheLogEntry(*id, "Current") : std::nullopt;
    }

    std::vector<Place> places() {
        const qint32 group = GroupSeed(conn).group("Smith Wedding", "2026/05/01", "2026/05/03");
        return {
            {"a master task's description", 100, false,
             [](const QString& text) {
                 MasterTaskInput in;
                 in.recurrence = "Daily";
                 in.category = "Desk";
                 in.description = text;
                 const qint32 id = SaveTaskMaster(in);
                 for (const MasterTask& t : GetTaskMasters())
                     if (t.masterId == id) return t.description;
                 return QString();
             }},
            {"a one-time task's description", 100, false,
             [](const QString& text) {
                 const qint32 id = InsertOneTimeTask(text, 0, "Desk", "", QDate(2026, 5, 1));
                 for (const TaskRow& t : GetTheTasksByDate(QDate(2026, 5, 1), "All"))
                     if (t.taskId == id) return t.description;
                 return QString();
             }},
            {"a card file's notes", 250, false,
             [](const QString& text) {
                 CardFile f;
                 f.category = "Restaurants";
                 f.notes = text;
                 return GetQVCategory(SaveQVCategory(f)).notes;
             }},
            {"a rental category's confirmation", 250, false,
             [](const QString& text) { return UpdateRCRentalText(4, text) ? GetRentalConfirmation(4) : QString(); }},
            {"the default rental confirmation", 250, false,
             [](const QString& text) { return UpdateRentalText(text, false, false) ? DefaultRentalConfirmation() : QString(); }},
            {"a document link", 100, false,
             [](const QString& text) {
                 const qint32 id = InsertCDocument({"S", 0}, "Menu", text);
                 for (const DocumentLinkRow& row : GetCDocuments({"S", 0}).rows)
                     if (row.documentId == id) return row.link;
                 return QString();
             }},
            {"a group's template entry", 250, false,
             [group](const QString& text) {
                 GroupLogValue v;
                 v.groupId = group;
                 v.name = "Dinner";
                 v.entryType = "Dining";
                 v.text = text;
                 const auto id = InsertGroupLog(v);
                 const auto read = id ? GetGroupLog(*id) : std::nullopt;
                 return read ? read->text : QString();
             }},
            {"an entry's note", 255, false,
             [](const QString& text) {
                 LogbookEntry e = entry();
                 e.NoteText = text;
                 const auto read = storedEntry(e);
                 return read ? read->NoteText : QString();
             }},
            {"a message's text", 255, false,
             [this](const QString& text) {
                 db::inTransaction(*conn, [&] { InsertMsgText(*conn, 7, text); });
                 const QString read = ReadMsgText(*conn, 7);
                 execute("DELETE FROM MsgText");
                 return read;
             }},
            {"a text kept in the text store", 255, false,
             [this](const QString& text) {
                 InsertEvConText(990001, "T", text); // a key no task of the test takes
                 const QString read = GetECT(990001, "T");
                 execute("DELETE FROM EvConText");
                 return read;
             }},
            {"an entry's notified text, cut to its column", 50, true,
             [](const QString& text) {
                 LogbookEntry e = entry();
                 e.Notified = text;
                 const auto read = storedEntry(e);
                 return read ? read->Notified : QString();
             }},
            {"the record text of a card found in typing, cut to its column", 100, true,
             [this](const QString& text) {
                 InsertSuspcious(text, "Contacts", "Notes", "x", App().User);
                 return scalar("SELECT BVMName FROM Suspicious ORDER BY SuspiciousID DESC").toString();
             }},
        };
    }
};

TEST_F(TextSplitsTest, ATextSplitOrCutAtAnEmojiOrAnAccentReadsBackAsTyped) {
    for (const Place& place : places()) {
        const int w = place.splitAt;
        const QString a = QString(w, 'a');
        // What the text is, and what a cut to the column keeps of it (a split keeps it whole).
        const struct {
            const char* what;
            QString typed;
            QString kept;
        } texts[] = {
            {"an emoji the last character the part holds", a.left(w - 1) + kEmoji + "-and-the-rest", a.left(w - 1) + kEmoji},
            {"an accented letter the last the part holds", a.left(w - 1) + kAccented + "-and-the-rest", a.left(w - 1)},
            {"an emoji just past the part", a + kEmoji + "-and-the-rest", a},
            {"a joined family across the split", a.left(w - 2) + kFamily + "-rest", a.left(w - 2)},
            {"a flag across the split", a.left(w - 1) + kFlag + "-rest", a.left(w - 1)},
            {"a flag ending at the split", a.left(w - 2) + kFlag + "-rest", a.left(w - 2) + kFlag},
            {"a thumb and its skin tone across the split", a.left(w - 1) + kThumb + "-rest", a.left(w - 1)},
            {"a letter with three marks across the split", a.left(w - 2) + kMarks + "-rest", a.left(w - 2)},
            {"a blank just after the split", a + " rest", a},
            {"a blank ending the first part", a.left(w - 1) + " rest", a.left(w - 1)},
            {"exactly the width", a, a},
            {"one past the width", a + "z", a},
        };
        for (const auto& t : texts) {
            const QString read = place.storeAndRead(t.typed);
            if (place.cut) {
                EXPECT_EQ(read.trimmed(), t.kept.trimmed()) << place.what << ": " << t.what;
            } else {
                EXPECT_EQ(read, t.typed) << place.what << ": " << t.what;
            }
        }
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Long texts of mixed characters (an emoji, an accented letter, a flag and blanks every few
// characters), split at many places: each reads back whole.
TEST_F(TextSplitsTest, ALongMixedTextReadsBackWhole) {
    const QString unit = QStringLiteral("ab ") + kEmoji + kAccented + kFlag + QStringLiteral(" c") + kFamily;
    for (const Place& place : places()) {
        if (place.cut) continue;
        QString typed;
        while (CharacterCount(typed) < 2 * place.splitAt + 7) typed += unit;
        typed += QStringLiteral("end");
        EXPECT_EQ(place.storeAndRead(typed), typed) << place.what;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(TextSplitsTest, ACutNeverLeavesHalfACharacterNorAnAccentAlone) {
    LogbookEntry e = entry();
    e.Notified = QString(49, 'n') + "o" + kEmoji;
    EXPECT_EQ(storedEntry(e)->Notified, QString(49, 'n') + "o");
    e.Notified = QString(49, 'n') + kAccented;
    EXPECT_EQ(storedEntry(e)->Notified, QString(49, 'n'));
}
