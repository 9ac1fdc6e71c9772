// The editor's "Credit Cards" page driven headless: the entry checks, picking, changing and
// deleting, the grid with protection on and off, the view panel and its history, and rights.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "profiles/ProfileCards.h"
#include "profiles/ProfileSeed.h"
#include "profiles/frmProfileEdit.h"
#include "requests/frmChangePWCC.h"
#include "security/modCryption.h"
#include "support/AppSeed.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;

// Drives the card page through the editor's own boxes, grid and click handlers, then compares what
// the page shows with what ProfileCC and ProfileCCV hold. Each test starts with a stored profile,
// two card types, a signed-in concierge who has a card-view password, and card protection switched
// on. A test opens the editor after that state is set, fills the boxes with enter or selects a
// grid row with pick, and calls a button's handler directly. Results are read back from the
// widgets, from the last message box and by SQL.
class ProfileEditCardsTest : public test::ProfileFixture {
protected:
    qint32 owner = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        owner = addProfile("Ann", "Able");
        // The card types must be stored before an editor opens, because enter looks them up in the
        // combo box by their text.
        for (const char* t : {"Visa", "MasterCard"})
            test::AppSeed(conn).other("CCType", QString::fromLatin1(t));
        // The user's card-view password and logon password are stored as hashes. The row's id and
        // user name then become the current user, so the view panel has a known password to check
        // against.
        const qint32 me = qint32(conn->insert("Concierge", "ConciergeID",
                                              {{"UserProfile", "aporter"}, {"Concierge", "Ann Porter"},
                                               {"CCViewPW", HashPassword("Viewer9")}, {"Password", HashPassword("x")}}));
        App().User.CurrentConciergeID = me;
        App().User.CurrentUserProfile = "aporter";
        protectCards(true);
    }
    std::unique_ptr<frmProfileEdit> open() {
        ProfileEditRequest r;
        r.profileId = owner;
        return std::make_unique<frmProfileEdit>(r);
    }
    // Overwrites all three boxes, so nothing of an earlier entry remains. A type the list does not
    // have makes findText return -1, which leaves the combo box with nothing chosen.
    static void enter(frmProfileEdit& f, const QString& type, const QString& number, const QString& expiry) {
        f.cboCCType->setCurrentIndex(f.cboCCType->findText(type));
        f.txtCCNumber->setText(number);
        f.txtCCExpiration->setText(expiry);
    }
    // The handler takes the card from the grid's current row, so the row is set first. Row 0 is
    // the heading; the first card is row 1.
    static void pick(frmProfileEdit& f, int row) {
        f.grdCreditCards->setRow(row);
        f.grdCreditCards_DblClick();
    }
    // Gives the latest message and does not clear it. A step that shows no message therefore still
    // reads the one before it, so a text expected twice in a row does not prove a second message.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    int cards() { return scalar("SELECT COUNT(*) FROM ProfileCC").toInt(); }
};

TEST_F(ProfileEditCardsTest, TheEntryIsCheckedBeforeACardIsAdded) {
    auto f = open();
    struct Case {
        const char *type, *number, *expiry, *message;
    };
    // The first three cases each leave one box unfilled, where an untouched mask of "__/__" counts
    // as empty. A half-filled "07/__" gets past that check and fails the format check, as month 13
    // does. 4111111111111111 has a Luhn sum of 8 + 14 + 8 = 30 and is valid; with a final 2 the
    // sum is 31, which is no multiple of ten.
    const Case cases[] = {
        {"Visa", "", "07/29", "Please enter information into all fields before selecting the Add button.  Thank you."},
        {"", "4111111111111111", "07/29", "Please enter information into all fields before selecting the Add button.  Thank you."},
        {"Visa", "4111111111111111", "__/__", "Please enter information into all fields before selecting the Add button.  Thank you."},
        {"Visa", "4111111111111112", "07/29", "This is NOT a valid Credit Card Number.  Please verify."},
        {"Visa", "4111111111111111", "07/__", "Please enter the Expiration Date as MM/YY, with a month from 01 to 12.  Thank you."},
        {"Visa", "4111111111111111", "13/29", "Please enter the Expiration Date as MM/YY, with a month from 01 to 12.  Thank you."},
    };
    // One editor serves all the cases. The row count after the loop shows that none of the refused
    // entries was stored.
    for (const Case& c : cases) {
        enter(*f, c.type, c.number, c.expiry);
        f->cmdAddCC_Click();
        EXPECT_EQ(lastMessage(), c.message) << c.number << " " << c.expiry;
    }
    EXPECT_EQ(cards(), 0);

    // Spaces in the number are accepted, and the mask keeps the grouping as typed: the grid shows
    // "xxxx xxxx xxxx 1111". Two grid rows are the heading and the one card.
    enter(*f, "Visa", "4111 1111 1111 1111", "07/29");
    f->cmdAddCC_Click();
    EXPECT_EQ(cards(), 1);
    ASSERT_EQ(f->grdCreditCards->rows(), 2);
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 0), "Visa");
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 1), "xxxx xxxx xxxx 1111");
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 2), "xx/xx");
    // The entry is reset for the next card.
    EXPECT_EQ(f->cboCCType->currentIndex(), -1);
    EXPECT_EQ(f->txtCCNumber->text(), "");
    EXPECT_EQ(f->txtCCExpiration->text(), "__/__");
    // An id of "0" in this label means that no card is picked, so a following Change or Delete
    // would be refused.
    EXPECT_EQ(f->lblProfileCCID->text(), "0");
}

// Follows one card through its life in a single editor. The table never holds more than this row,
// so the SQL reads need no WHERE clause.
TEST_F(ProfileEditCardsTest, PickingChangingAndDeletingACard) {
    auto f = open();
    enter(*f, "Visa", "4111111111111111", "07/29");
    f->cmdAddCC_Click();
    // Kept to prove later that changing the type or the expiry leaves the enciphered number
    // exactly as it was, not merely equal once deciphered.
    const QString cipher = scalar("SELECT EncCC FROM ProfileCC").toString();

    // Nothing picked: Change and Delete are refused and change nothing.
    enter(*f, "MasterCard", "5500000000000004", "01/30");
    f->cmdChangeCC_Click();
    EXPECT_EQ(lastMessage(), "Please select the Credit Card before pressing the Change button.  Thank you.");
    f->cmdDeleteCC_Click();
    EXPECT_EQ(lastMessage(), "Please select the Credit Card before pressing the Delete button.  Thank you.");
    EXPECT_EQ(scalar("SELECT CreditCardType FROM ProfileCC").toString(), "Visa");

    pick(*f, 1);
    // Picking puts the row's key into the label, which tells Change and Delete which card is
    // meant.
    EXPECT_EQ(f->lblProfileCCID->text(), scalar("SELECT ProfileCCID FROM ProfileCC").toString());
    EXPECT_EQ(f->cboCCType->currentText(), "Visa");
    // The boxes receive masks, not card data. A Change that simply stored the box texts would
    // replace the real number with x characters, which is what the comparisons with the saved
    // cipher guard against.
    EXPECT_EQ(f->txtCCNumber->text(), "xxxxxxxxxxxx1111");
    EXPECT_EQ(f->txtCCExpiration->text(), "xx/xx");
    EXPECT_FALSE(f->picView->isHidden());

    // Only the type: the stored cipher stays as it was, nothing deciphered into the boxes.
    f->cboCCType->setCurrentIndex(f->cboCCType->findText("MasterCard"));
    f->cmdChangeCC_Click();
    EXPECT_EQ(scalar("SELECT CreditCardType FROM ProfileCC").toString(), "MasterCard");
    EXPECT_EQ(scalar("SELECT EncCC FROM ProfileCC").toString(), cipher);
    // A successful Change also ends the pick: the id goes back to "0" and the view panel is
    // hidden, so the card must be picked again before the next change.
    EXPECT_EQ(f->lblProfileCCID->text(), "0");
    EXPECT_TRUE(f->picView->isHidden());

    // A new expiry is checked and enciphered; the number keeps its cipher.
    pick(*f, 1);
    f->txtCCExpiration->setText("00/31");
    f->cmdChangeCC_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Expiration Date as MM/YY, with a month from 01 to 12.  Thank you.");
    // The refused change keeps the card picked, so the corrected expiry can be saved without
    // another double-click.
    f->txtCCExpiration->setText("02/31");
    f->cmdChangeCC_Click();
    // Deciphering takes the owning profile's id as well as the cipher. A failure gives no value,
    // which becomes "" here and fails the comparison instead of crashing the test.
    EXPECT_EQ(DecryptCC(scalar("SELECT EncExp FROM ProfileCC").toString(), owner).value_or(""), "02/31");
    EXPECT_EQ(scalar("SELECT EncCC FROM ProfileCC").toString(), cipher);

    pick(*f, 1);
    f->cmdDeleteCC_Click();
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(f->grdCreditCards->rows(), 1);
}

TEST_F(ProfileEditCardsTest, WithProtectionOffTheGridShowsTheCardsButNothingIsStoredInClear) {
    // Turns off what SetUp switched on, and does so before the editor is opened.
    protectCards(false);
    auto f = open();
    enter(*f, "Visa", "4111111111111111", "07/29");
    f->cmdAddCC_Click();
    // The CardNumber column holds just the mask even with protection off, so the full number the
    // grid shows next cannot have come from that column.
    EXPECT_EQ(scalar("SELECT CardNumber FROM ProfileCC").toString(), "xxxxxxxxxxxx1111");
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 1), "4111111111111111");
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 2), "07/29");
    pick(*f, 1);
    EXPECT_TRUE(f->picView->isHidden());  // no view panel
    EXPECT_EQ(f->txtCCNumber->text(), "4111111111111111");
    // With protection off the box holds the real number, and typing another one replaces the card:
    // the stored mask then ends in 0004 and the grid shows the new number. The count below finds a
    // row if the first digits, 5500, were stored in clear.
    f->txtCCNumber->setText("5500000000000004");
    f->cmdChangeCC_Click();
    EXPECT_EQ(scalar("SELECT CardNumber FROM ProfileCC").toString(), "xxxxxxxxxxxx0004");
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 1), "5500000000000004");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCC WHERE CardNumber LIKE '%5500%'").toInt(), 0);
}

TEST_F(ProfileEditCardsTest, TheViewPanelRecordsEveryAttemptAndListsThem) {
    // The colour text has its bytes in blue, green, red order, so FF in the lowest byte is pure
    // red. The history grid is expected to show a refused attempt in that colour.
    setOption(opt::ColorIncomplete, "&H000000FF&");
    auto f = open();
    enter(*f, "Visa", "4111111111111111", "07/29");
    f->cmdAddCC_Click();
    pick(*f, 1);

    // The reason is checked before the password: with both empty the first message asks for the
    // reason, and once that is filled the second asks for the password. Of the four boxes, 0 is
    // the reason, 1 the password, 2 the revealed number and 3 the revealed expiry.
    f->cmdShowCCN_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Reason why you wish to see the actual Credit Card Number.  Thank you.");
    f->txtActualCCN[0]->setText("Guest called");
    f->cmdShowCCN_Click();
    EXPECT_EQ(lastMessage(), "Please enter the Password you created to view the Unmasked Credit Card Information.  Thank you.");

    // The logon name as password opens the change of the card-view password and records nothing.
    int changes = 0;
    Launcher::add(win::frmChangePWCC, [&](const WindowRequest&) {
        ++changes;
        return new QDialog;
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    // The logon name is stored as "aporter", so this match ignores case. The box is emptied
    // afterwards and no attempt is written to ProfileCCV.
    f->txtActualCCN[1]->setText("APorter");
    f->cmdShowCCN_Click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f->txtActualCCN[1]->text(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCCV").toInt(), 0);

    // A wrong password reveals nothing but is recorded; the attempt turns up in the history below
    // with "~~ Invalid Password" as its reason.
    f->txtActualCCN[1]->setText("nope");
    f->cmdShowCCN_Click();
    EXPECT_EQ(lastMessage(), "The Password you entered to view the actual Credit Card Number does not match the Password you created.");
    EXPECT_EQ(f->txtActualCCN[2]->text(), "");

    // Fixes the time of the successful view, so that the first history row can be compared with an
    // exact text.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 45)));
    // The password was stored as the hash of "Viewer9", so the check accepts it in another letter
    // case.
    f->txtActualCCN[1]->setText("viewer9");
    f->cmdShowCCN_Click();
    EXPECT_EQ(f->txtActualCCN[2]->text(), "4111111111111111");
    EXPECT_EQ(f->txtActualCCN[3]->text(), "07/29");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCCV WHERE Viewed = 1").toInt(), 1);

    f->cmdViewCCNH_Click();
    EXPECT_FALSE(f->picCCViewH->isHidden());
    // The three rows are the heading, the successful view and the wrong password. The two
    // incomplete tries and the one with the logon name left no row.
    ASSERT_EQ(f->grdCCVH->rows(), 3);
    EXPECT_EQ(f->grdCCVH->textMatrix(1, 0), "2026/12/13 09:45");  // newest first
    EXPECT_EQ(f->grdCCVH->textMatrix(1, 3), "Guest called");
    EXPECT_EQ(f->grdCCVH->textMatrix(2, 3), "~~ Invalid Password");
    EXPECT_EQ(f->grdCCVH->cellForeColor(2, 0), QColor(255, 0, 0));  // refused
    // The click handler reads the current row and copies its reason into the box below the grid;
    // closing the panel clears that box again.
    f->grdCCVH->setRow(2);
    f->grdCCVH_Click();
    EXPECT_EQ(f->txtReason->text(), "~~ Invalid Password");
    f->cmdCloseCCV_Click();
    EXPECT_TRUE(f->picCCViewH->isHidden());
    EXPECT_EQ(f->txtReason->text(), "");

    // After a reset the history names no card and lists nothing.
    f->resetCardEntry();
    f->cmdViewCCNH_Click();
    EXPECT_EQ(f->grdCCVH->rows(), 1);
}

TEST_F(ProfileEditCardsTest, RightsDecideWhoMaintainsCardsAndWhoGetsThePanel) {
    {
        // The card is added while the fixture's first user is still signed in, because the user
        // who follows may not add one.
        auto f = open();
        enter(*f, "Visa", "4111111111111111", "07/29");
        f->cmdAddCC_Click();
    }
    // Right 10 is the one the card page asks for. Without it the three buttons are hidden, and a
    // double-click on a card is refused with a message and picks nothing.
    plainUser(rightsWithout({10}));
    {
        auto f = open();
        // isHidden tells whether a widget was hidden explicitly. isVisible would be false for
        // every button of an editor that has not been shown, and so would prove nothing.
        for (QPushButton* b : {f->cmdAddCC, f->cmdChangeCC, f->cmdDeleteCC}) EXPECT_TRUE(b->isHidden());
        pick(*f, 1);
        EXPECT_EQ(lastMessage(), "You are not authorized to maintain Credit Cards.");
        EXPECT_EQ(f->lblProfileCCID->text(), "0");
    }
    // In the masked mode a restricted user without the card right maintains cards but gets no panel.
    execute("DELETE FROM VodezodizEver");
    plainUser(rightsWithout({10}));
    App().User.IsRestricted = true;
    App().MaskedMode = true;
    {
        auto f = open();
        pick(*f, 1);
        EXPECT_NE(f->lblProfileCCID->text(), "0");
        EXPECT_TRUE(f->picView->isHidden());
    }
    // The stored rights stay as they were and the masked mode stays on; just these two flags
    // change. That alone makes the view panel appear.
    App().User.IsRestricted = false;
    App().User.IsAuthorized = true;
    {
        auto f = open();
        pick(*f, 1);
        EXPECT_FALSE(f->picView->isHidden());
    }
}

TEST_F(ProfileEditCardsTest, SteppingToAnotherProfileShowsItsCardsWithNonePicked) {
    const qint32 other = addProfile("Bob", "Baker");
    // These cards are stored directly, not through the page, so the test depends on the stepping
    // and the grid alone.
    InsertProfileCC(owner, "Visa", "4111111111111111", "07/29");
    InsertProfileCC(other, "MasterCard", "5500000000000004", "01/30");
    InsertProfileCC(other, "Visa", "4012888888881881", "02/30");
    ProfileEditRequest r;
    r.profileId = owner;
    // The navigator holds both profiles and starts at index 0, the one the editor opens with, so a
    // step forward leads to the other.
    r.navigator = std::make_shared<test::ListNavigator>(std::vector<qint32>{owner, other}, 0);
    frmProfileEdit f(r);
    pick(f, 1);
    ASSERT_NE(f.lblProfileCCID->text(), "0");
    // The pick belongs to the first profile's card. If its id survived the step, a Change or
    // Delete would act on a card that is no longer listed.
    f.imgNext_DblClick(0);
    EXPECT_EQ(f.lblProfileCCID->text(), "0");
    EXPECT_TRUE(f.picView->isHidden());
    // Heading plus the second profile's two cards; the first profile's card is gone from the grid.
    ASSERT_EQ(f.grdCreditCards->rows(), 3);
    EXPECT_EQ(f.grdCreditCards->textMatrix(1, 0), "MasterCard");
    EXPECT_EQ(f.grdCreditCards->textMatrix(2, 1), "xxxxxxxxxxxx1881");
}

TEST_F(ProfileEditCardsTest, AChangeProtectsACardAnOlderDeskStoredInClear) {
    // The seed writes the number and expiry straight into the plain columns. The grid shows such a
    // row as it is stored, even though SetUp switched protection on.
    test::ProfileSeed(conn).card(owner, "Visa", {{"CardNumber", "4111111111111111"}, {"Expires", "07/29"}});
    auto f = open();
    EXPECT_EQ(f->grdCreditCards->textMatrix(1, 1), "4111111111111111");
    pick(*f, 1);
    f->cboCCType->setCurrentIndex(f->cboCCType->findText("MasterCard"));
    // Here a change of the type alone does more than for a card already enciphered: it replaces
    // both plain columns with masks and fills both cipher columns. The deciphered values must
    // equal the old plain ones, or the change would have lost the card.
    f->cmdChangeCC_Click();
    EXPECT_EQ(scalar("SELECT CardNumber FROM ProfileCC").toString(), "xxxxxxxxxxxx1111");
    EXPECT_EQ(scalar("SELECT Expires FROM ProfileCC").toString(), "xx/xx");
    EXPECT_EQ(DecryptCC(scalar("SELECT EncCC FROM ProfileCC").toString(), owner).value_or(""), "4111111111111111");
    EXPECT_EQ(DecryptCC(scalar("SELECT EncExp FROM ProfileCC").toString(), owner).value_or(""), "07/29");
}
