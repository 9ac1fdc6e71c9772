// The billing-codes window: the look-up list, and the editor's checks (blanks, duplicates on
// adding only, digits only), its save and its way out without saving.
#include "interfaces/InterfaceSeed.h"
#include "interfaces/frmOdsCodes.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace brv;
using namespace brv::test;

namespace {

// Checks the window's two faces, the look-up list and the editor, against the OdsLimoBillCodes
// table. A shared OdsCodesRequest goes in with the mode, the id and the texts to show, and comes
// back with saved telling whether the editor wrote. A default request opens the list, one from
// request() the editor. Tests keep their own pointer to the request, so they can read saved after
// the window is gone. Handlers are called directly, and messages and answers pass through ui.
class OdsCodesWindowTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        test::InterfaceSeed seed(conn);
        // Ids 1 and 3 leave 2 free for the codes the tests add.
        seed.billCode({1, "9001", "House Account"});
        seed.billCode({3, "9003", "Guest Folio"});
    }
    static std::shared_ptr<OdsCodesRequest> request(OdsCodesRequest::Mode mode, qint16 id, const QString& code = {},
                                                    const QString& description = {}) {
        auto r = std::make_shared<OdsCodesRequest>();
        r->mode = mode;
        r->id = id;
        r->odsCode = code;
        r->description = description;
        // Copies the seeded rows by hand, so it has to change along with SetUp. Rows changed in
        // the table during a test do not show up here.
        r->existing = {{"9001", "House Account"}, {"9003", "Guest Folio"}};
        return r;
    }
    QString stored(int id, const char* column) {
        // The column's name is put into the text because a placeholder can bind only a value.
        return scalar(QString("SELECT %1 FROM OdsLimoBillCodes WHERE ID = ?").arg(column), {id}).toString();
    }
};

TEST_F(OdsCodesWindowTest, TheListShowsEachCodesIdAndDescription) {
    frmOdsCodes w(std::make_shared<OdsCodesRequest>());
    EXPECT_EQ(w.windowTitle(), " ODS Billing Codes");
    EXPECT_EQ(w.tabMain->currentIndex(), 0);
    ASSERT_EQ(w.lvOdsBillingCodes->topLevelItemCount(), 2);
    // The second row stands for id 3: the first column holds the id, not the code "9003".
    EXPECT_EQ(w.lvOdsBillingCodes->topLevelItem(1)->text(0), "3");
    EXPECT_EQ(w.lvOdsBillingCodes->topLevelItem(1)->text(1), "Guest Folio");

    execute("DELETE FROM OdsLimoBillCodes");
    frmOdsCodes empty(std::make_shared<OdsCodesRequest>());
    EXPECT_EQ(empty.lvOdsBillingCodes->topLevelItemCount(), 0);
    // With no codes left the list still has its headings.
    EXPECT_EQ(empty.lvOdsBillingCodes->headerItem()->text(1), "Description");
}

TEST_F(OdsCodesWindowTest, TheEditorRefusesBlanksAndOnAddingDuplicates) {
    struct Case {
        OdsCodesRequest::Mode mode;
        QString code, description;
        QString title;  // the refusal's title, "" when it saves
    };
    using M = OdsCodesRequest::Mode;
    // The first four are refused, each for one reason. "guest folio" matches "Guest Folio"
    // whatever the letter case, and "9001" is refused for its code alone although "Spa" is new.
    // The last two save.
    const std::vector<Case> cases{
        {M::Add, "  ", "Late checkout", "Blank code found"},
        {M::Add, "9005", "   ", "Blank description found"},
        {M::Add, "9005", "guest folio", "Duplicate Code or Description"},
        {M::Add, "9001", "Spa", "Duplicate Code or Description"},
        {M::Edit, "9003", "house account", ""},  // another code's texts are fine when modifying
        {M::Add, " 9005 ", " Late checkout ", ""},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        // Additions use the free id 2, the edit changes id 1.
        const qint16 id = c.mode == M::Add ? 2 : 1;
        // An edit opens on the code as stored; the texts are typed over it.
        const bool edit = c.mode == M::Edit;
        auto r = request(c.mode, id, edit ? "9001" : c.code, edit ? "House Account" : c.description);
        frmOdsCodes w(r);
        w.txtOdsCode->setText(c.code);
        w.txtDescription->setText(c.description);
        w.cmdSave_Click();
        EXPECT_EQ(r->saved, c.title.isEmpty()) << c.code.toStdString();
        if (c.title.isEmpty()) {
            EXPECT_TRUE(ui->messages.empty());
            // Blanks around a text are cut on saving: " 9005 " is stored as "9005".
            EXPECT_EQ(stored(id, "OdsCode"), c.code.trimmed());
            EXPECT_EQ(stored(id, "Description"), c.description.trimmed());
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].title, c.title);
        }
    }
    // Two seeded codes and one added make 3; the refusals and the edit add no row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OdsLimoBillCodes").toInt(), 3);
}

TEST_F(OdsCodesWindowTest, TheCodeBoxTakesDigitsOnly) {
    auto r = request(OdsCodesRequest::Mode::Add, 2);
    frmOdsCodes w(r);
    w.show();
    w.txtOdsCode->setFocus();
    for (const QString& typed : {QString("a"), QString("1"), QString("-"), QString("2")}) {
        // The key code is 0, so the typed text alone can decide whether the key is taken.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(w.txtOdsCode, &press);
    }
    EXPECT_EQ(w.txtOdsCode->text(), "12");

    // Pasted text keeps its digits when the box is left; a number as a whole stays as it is.
    for (const auto& [pasted, kept] : std::vector<std::pair<QString, QString>>{{"ab1c2", "12"}, {" 12.5 ", " 12.5 "}, {"abc", ""}}) {
        // setText passes by the key check, as pasting does, so the check on leaving the box has to
        // do the filtering.
        w.txtOdsCode->setText(pasted);
        w.txtOdsCode_Validate();
        EXPECT_EQ(w.txtOdsCode->text(), kept);
    }
    // The last pasted text, "abc", left the code empty, so the save stops at the blank code
    // although a description is given.
    w.txtDescription->setText("Spa");
    w.cmdSave_Click();
    EXPECT_EQ(ui->messages.back().title, "Blank code found");
}

// The limits are for typing: a code's texts as stored (an older database may hold a longer
// description) are shown whole.
TEST_F(OdsCodesWindowTest, StoredTextsAreShownWholeAndTypingIsLimited) {
    // 14 characters and 106 more make a description of 120.
    const QString longer = "Late checkout " + QString(106, 'x');
    auto r = request(OdsCodesRequest::Mode::Edit, 1, "9001", longer);
    frmOdsCodes w(r);
    w.show();
    EXPECT_EQ(w.txtDescription->text(), longer);
    w.txtDescription->setFocus();
    // Moves the cursor to the end and drops any selection; a key typed over selected text would
    // replace it and shorten the description.
    w.txtDescription->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
    QApplication::sendEvent(w.txtDescription, &press);
    EXPECT_EQ(w.txtDescription->text(), longer) << "it cannot grow";
}

TEST_F(OdsCodesWindowTest, CancelSavesNothingAndAFailedSaveKeepsTheWindow) {
    // The request's texts differ from the stored ones, so a save made by mistake would show in the
    // table.
    auto r = request(OdsCodesRequest::Mode::Edit, 1, "9999", "Changed");
    {
        frmOdsCodes w(r);
        w.cmdCancel_Click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(r->saved);
    EXPECT_EQ(stored(1, "OdsCode"), "9001");

    // Without its table the save fails in the database, after the editor's own checks have passed.
    execute("DROP TABLE OdsLimoBillCodes");
    r = request(OdsCodesRequest::Mode::Add, 2, "9005", "Spa");
    frmOdsCodes w(r);
    // Shown first, because isVisible() below would be false for a window that was never opened.
    w.show();
    w.cmdSave_Click();
    EXPECT_FALSE(r->saved);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("SaveOdsBilling"));
    EXPECT_EQ(w.txtOdsCode->text(), "9005");
}

// An edit opened before another desk changed the code is refused with the entry window's
// question: what was typed stays, or the stored code is shown and a save then goes through. A
// code deleted meanwhile is told.
TEST_F(OdsCodesWindowTest, AnEditOverAnotherDesksEditIsRefused) {
    auto r = request(OdsCodesRequest::Mode::Edit, 1, "9001", "House Account");
    frmOdsCodes w(r);
    // The other desk changes only the description and this one only the code: the save is refused
    // even though they touched different columns.
    execute("UPDATE OdsLimoBillCodes SET Description = 'House Account, folio' WHERE ID = 1");
    w.txtOdsCode->setText("9011");
    ui->answers = {vb::vbNo};
    w.cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "This billing code was changed at another workstation since you opened it.  Your changes have not been "
              "saved; they are still on the screen.\r\rReload the billing code now?  (Your changes will be lost.)");
    EXPECT_FALSE(r->saved);
    EXPECT_EQ(stored(1, "OdsCode"), "9001");
    EXPECT_EQ(w.txtOdsCode->text(), "9011");

    // The window still holds the code as first opened, so the save is refused again; Yes then
    // replaces the typed "9011" with the stored texts.
    ui->answers = {vb::vbYes};
    w.cmdSave_Click();
    EXPECT_EQ(w.txtOdsCode->text(), "9001");
    EXPECT_EQ(w.txtDescription->text(), "House Account, folio");
    w.txtOdsCode->setText("9011");
    ui->messages.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(r->saved);
    EXPECT_EQ(stored(1, "OdsCode"), "9011");
    // The other desk's description survives, since the reload brought it into the box before this
    // save.
    EXPECT_EQ(stored(1, "Description"), "House Account, folio");

    auto gone = request(OdsCodesRequest::Mode::Edit, 3, "9003", "Guest Folio");
    frmOdsCodes other(gone);
    // Deleted after the editor opened on it, so the save finds no row to update.
    execute("DELETE FROM OdsLimoBillCodes WHERE ID = 3");
    other.txtDescription->setText("Guest Folio, main");
    other.cmdSave_Click();
    EXPECT_EQ(ui->texts(), QStringList{"This Billing Code no longer exists.  It was deleted at another workstation."});
    EXPECT_FALSE(gone->saved);
    // The save did not put the deleted code back.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OdsLimoBillCodes WHERE ID = 3").toInt(), 0);
}

} // namespace
