// The message-center editor on a page set in a temporary shared folder: picking, deleting,
// saving, the question on close, and the refusal when another desk changed the pages.
#include "app/AppState.h"
#include "app/UserState.h"
#include "messaging/frmEditMsgCtr.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "requests/frmEditMsgCtr.h"
#include "security/MessageCenterPage.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

// Runs the message editor against real page files in a temporary folder. SetUp points the
// application state at that folder and posts two rows, the later one with a blank text. Deletions
// stay in the window until a save, which compares the pages with what was listed and refuses if
// they have changed or could not be read whole. The tests therefore check both the window's grid
// and the rows read back from disk.
class EditMsgCtr : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QTemporaryDir shared;
    QString page;
    void SetUp() override {
        App().DatabaseFolder = shared.path() + "/";
        App().User.CurrentInitials = "AB";
        App().User.CurrentConcierge = "Ann Bee";
        page = App().DatabaseFolder + "WebPages/Messages.htm";
        PostMessageRow(page, {"2026/12/01", "Bob", "first"}, kMessageCenterHeading);
        PostMessageRow(page, {"2026/12/02", "", "   "});
    }
    // Reads the page again from disk, so it shows what was really saved and not what the window
    // holds.
    QStringList listed() {
        QStringList out;
        for (const auto& r : ListMessagePages(page).rows) out << r.text;
        return out;
    }
};

TEST_F(EditMsgCtr, PickDeleteSaveAndRefuseChangedPages) {
    frmEditMsgCtr w(page);
    // Two messages and the heading row make three.
    ASSERT_EQ(w.grdMessage->rows(), 3);
    w.cmdDelete_Click();
    EXPECT_EQ(ui->messages.back().text, "Please select the Message to be deleted by double-clicking on it.  Thank you.");
    // The newest message is listed first, so row 1 is the one of 2 December with no sender and a
    // blank text.
    w.grdMessage_DblClick(1);
    EXPECT_EQ(w.txtMessage->text(), "2026/12/02 > ");
    w.cmdDelete_Click();
    EXPECT_TRUE(w.changed);
    // Posting after the window has listed the pages makes its listing out of date, which is what
    // the save has to notice.
    PostMessageRow(page, {"2026/12/03", "Cleo", "from another desk"});
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.back().text.startsWith("The Message Center was changed at another desk"));
    EXPECT_EQ(listed(), QStringList({"from another desk", "   ", "first"}));
    EXPECT_EQ(w.grdMessage->rows(), 4);  // listed again

    // The new listing moved the blank message from row 1 to row 2, and the earlier deletion was
    // dropped with the old listing.
    w.grdMessage_DblClick(2);
    w.cmdDelete_Click();
    // The answer must be queued before the close, because the question is asked inside it.
    ui->answers.push_back(vb::vbYes);
    w.cmdClose_Click();
    EXPECT_EQ(ui->messages.back().text, "Do you wish to save your changes?");
    EXPECT_EQ(listed(), QStringList({"from another desk", "first"}));
}

TEST_F(EditMsgCtr, EmptyPageDoesNotOpenAndPersonalSetIsTheUsers) {
    CreatePersonalMessagePage("AB", "Ann Bee");
    PostMessageRow(PersonalMessagePagePath("ABC"), {"d", "s", "not mine"}, "Personal Message Center for Abe");
    // Any page other than the shared one edits the user's own set.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    // The path names ABC's page, which has a message, yet the current user is AB, whose page is
    // empty. The refusal shows that AB's page was the one looked at.
    Launcher::showModal(win::frmEditMsgCtr, {nullptr, PersonalMessagePagePath("ABC")});
    EXPECT_EQ(ui->messages.back().text, "There are no messages to edit on your page.");
    EXPECT_TRUE(ui->modalsShown.empty());
    ui->modalHandlers.clear();
}

TEST_F(EditMsgCtr, ASetThatCouldNotBeListedWholeIsNotSaved) {
    // Three pages, the second damaged: the editor lists the first and says why it stopped.
    const PageListing l = ListMessagePages(page);
    std::vector<PageRow> rows(50, PageRow{"2026/12/01", "Bob", QString(2000, 'x')});
    // The stamp from the listing just made is handed back so that the save sees unchanged pages.
    ASSERT_EQ(SaveMessagePages(page, l.head, rows, l.stamp).outcome, PageWrite::Done);
    const QString second = App().DatabaseFolder + "WebPages/Messages1.htm";
    QFile damaged(second);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<html>damaged</html>");
    damaged.close();
    const QStringList files = QDir(App().DatabaseFolder + "WebPages").entryList(QDir::Files);

    frmEditMsgCtr w(page);
    EXPECT_TRUE(ui->messages.back().text.startsWith("Error: 5\r\nProcedure:  GetMessageFile of Form frmEditMsgCtr"));
    w.grdMessage_DblClick(1);
    // Gives the save a pending deletion, so the refusal is not just a case of having nothing to
    // write.
    w.cmdDelete_Click();
    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().text, "Not every page of the Message Center could be read, so saving would lose the "
                                        "messages of the pages not listed.  Nothing was saved.");
    EXPECT_EQ(QDir(App().DatabaseFolder + "WebPages").entryList(QDir::Files), files);
    // The first page still has its 24 rows, so the deletion did not reach the disk.
    EXPECT_EQ(ListMessagePages(page).rows.size(), 24u);
}
