// The personal message center through the desk's own command, on both engines (the command
// checks the user's right in the database): a long page set that the editor saves is listed
// whole afterwards, every page it links to, so the next save keeps every message; so is a set
// saved over a fresh page that held no message yet, with short, long and very long messages.
#include "MessagingFixture.h"
#include "messaging/MessageCenterPages.h"
#include "messaging/frmEditMsgCtr.h"
#include "platform/Commands.h"
#include "platform/FlexGrid.h"
#include "requests/CommandIds.h"
#include "security/MessageCenterPage.h"
#include "security/SecuritySeed.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

using namespace brv;
using namespace brv::test;

namespace {

class PersonalMessageCenterTest : public MessagingFixture {
protected:
    QTemporaryDir shared;
    void SetUp() override {
        MessagingFixture::SetUp();
        App().DatabaseFolder = shared.path() + "/";
        App().User.CurrentInitials = "AB";
        // The launch pad's right to the personal message center (Others 4).
        QString others(25, '0');
        others[3] = '1';
        SecuritySeed(conn).rights(ann, {{"Others", others}});
    }
    struct Listed {
        int rows = 0;
        QStringList files;
    };
    // Opens the user's own set in the editor by the desk's command, takes what it lists,
    // deletes the newest message when asked, and saves.
    Listed edit(bool deleteNewest) {
        Listed listed;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = qobject_cast<frmEditMsgCtr*>(d);
            EXPECT_TRUE(w);
            if (!w) return 0;
            listed.rows = w->grdMessage->rows() - 1;
            for (int i = 0; i < w->List1->count(); ++i) listed.files << QFileInfo(w->List1->item(i)->text()).fileName();
            if (deleteNewest) {
                w->grdMessage_DblClick(1);
                w->cmdDelete_Click();
            }
            w->cmdSave_Click();
            return w->result();
        });
        EXPECT_TRUE(Commands::run(cmd::PersonalMessageCenter, nullptr));
        return listed;
    }
    QStringList pageFiles() {
        return QDir(App().DatabaseFolder + "WebPages").entryList({"MsgCtrAB*.htm"}, QDir::Files, QDir::Name);
    }
};

} // namespace

TEST_F(PersonalMessageCenterTest, AFourPageSetTheEditorSavedIsListedWholeAndSavedAgainWhole) {
    ASSERT_TRUE(CreatePersonalMessagePage("AB", "Ann O'Neil"));
    const QString first = PersonalMessagePagePath("AB");
    // 150 messages of about 1 kB, copied to the page one by one, newest first.
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ(PostMessageRow(first, {"2026/12/13 09:30", "Bob Kent", QString::number(i) + QString(1000, QChar('a' + i % 26))}).outcome,
                  PageWrite::Done);
    Listed listed = edit(true);
    EXPECT_EQ(listed.rows, 150);
    EXPECT_EQ(listed.files, QStringList{"MsgCtrAB.htm"});
    EXPECT_EQ(pageFiles(), QStringList({"MsgCtrAB.1.htm", "MsgCtrAB.2.htm", "MsgCtrAB.3.htm", "MsgCtrAB.htm"}));

    // Listed again: every page of the set, every message; saved again, all of them kept.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        listed = edit(false);
        EXPECT_EQ(listed.rows, 149);
        ASSERT_EQ(listed.files.size(), 4);
        EXPECT_EQ(listed.files.first(), "MsgCtrAB.htm");
        EXPECT_EQ(pageFiles().size(), 4);
    }
    const PageListing l = ListMessagePages(first);
    ASSERT_EQ(l.rows.size(), 149u);
    EXPECT_TRUE(l.rows.front().text.startsWith("148"));
    EXPECT_TRUE(l.rows.back().text.startsWith("0"));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(PersonalMessageCenterTest, AFreshPageSavedWithManyMessagesIsListedWholeByTheEditor) {
    const QString first = PersonalMessagePagePath("AB");
    // A fresh page of Ann Bee, saved with `count` messages of `length` characters (a line
    // break in each): the pages the save writes, then the editor's listing of them.
    const struct {
        int count, length, pages;
    } cases[] = {{150, 30, 1}, {150, 1000, 4}, {4, 60000, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        QDir(App().DatabaseFolder + "WebPages").removeRecursively();
        ASSERT_TRUE(CreatePersonalMessagePage("AB", "Ann Bee"));
        const PageListing fresh = ListMessagePages(first);
        ASSERT_EQ(fresh.errorNumber, 0);
        ASSERT_FALSE(fresh.firstHasRows);
        std::vector<PageRow> rows;
        for (int i = 0; i < c.count; ++i)
            rows.push_back({"2026/12/13 09:30", "Bob Kent",
                            QString::number(i) + "\r\n" + QString(c.length, QChar('a' + i % 26))});
        ASSERT_EQ(SaveMessagePages(first, fresh.head, rows, fresh.stamp).outcome, PageWrite::Done);
        EXPECT_EQ(pageFiles().size(), c.pages);

        const Listed listed = edit(false);
        EXPECT_EQ(listed.rows, c.count);
        EXPECT_EQ(listed.files.size(), c.pages);
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        const PageListing l = ListMessagePages(first);
        EXPECT_EQ(l.errorNumber, 0);
        ASSERT_EQ(l.rows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(l.rows[i].text, rows[i].text) << i;
        EXPECT_TRUE(ListMessagePages(first).head.contains("Personal Message Center for Ann Bee"));
        ui->messages.clear();
    }
}
