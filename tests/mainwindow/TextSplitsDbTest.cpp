// Every save that splits a text over two columns, over rows, or cuts it to its column, with a
// character of two UTF-16 units (an emoji) and a letter with a combining accent where the text
// is split: each reads back as it was typed.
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
                 InsertEvConText(9, "T", text);
                 const QString read = GetECT(9, "T");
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
        // The character of two units, and the accented letter, the last that the first part
        // (or the column) holds; a split's rest goes on after it.
        const QString before = QString(place.splitAt - 1, 'a');
        const QString tail = place.cut ? QString() : QStringLiteral("-and-the-rest");
        const QString texts[] = {before + kEmoji + tail, before.chopped(place.cut ? 1 : 0) + kAccented + tail,
                                 before + "b" + kEmoji + tail};
        for (const QString& typed : texts) {
            if (place.cut && CharacterCount(typed) > place.splitAt) continue;
            EXPECT_EQ(place.storeAndRead(typed), typed) << place.what << ": " << typed.right(20).toStdString();
        }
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
