// A profile's stored cards: always kept masked and enciphered under the profile's ID, changed
// with or without new values, deleted within their profile, and shown only after the attempt
// was recorded.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "profiles/ProfileCards.h"
#include "security/modCryption.h"

using namespace brv;

// Exercises the stored-card functions against a test database and compares what they return with
// the rows actually written. SetUp gives each test one profile, the owner, and a signed-in
// concierge with a viewing password. The profile's ID is also the cipher key, so the same owner
// value is used to store a card and to decipher it. Tests that need a database failure drop the
// table at their end, as no later step could use it.
class ProfileCardsTest : public test::ProfileFixture {
protected:
    qint32 owner = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        owner = addProfile("Ann", "Able");
        // The viewing password is stored as a hash and differs from the sign-in password, so a
        // view can only succeed against CCViewPW.
        const qint32 me = qint32(conn->insert("Concierge", "ConciergeID",
                                              {{"UserProfile", "aporter"}, {"Concierge", "Ann Porter"},
                                               {"CCViewPW", HashPassword("Viewer9")}, {"Password", HashPassword("x")}}));
        App().User.CurrentConciergeID = me;
        App().User.CurrentUserProfile = "aporter";
    }
    // The result is dereferenced at once, so the ID must belong to a stored row.
    db::Row card(qint32 id) { return *conn->selectOne("SELECT * FROM ProfileCC WHERE ProfileCCID = ?", {id}); }
    // A failed decipher becomes a text that no card number or expiry can equal, so it shows up as
    // a plain mismatch.
    QString clear(const QString& cipher, qint32 key) { return DecryptCC(cipher, key).value_or("<none>"); }
};

TEST_F(ProfileCardsTest, EveryCardIsStoredMaskedAndEncipheredWhateverTheProtectionOption) {
    for (bool protection : {true, false}) {
        protectCards(protection);
        const qint32 id = InsertProfileCC(owner, "Visa", "4111 1111 1111 1111", "07/29");
        ASSERT_GT(id, 0);
        const db::Row r = card(id);
        // Only the last four digits survive; the spaces keep their places, so the mask has the
        // same length as the typed number.
        EXPECT_EQ(r.text("CardNumber"), "xxxx xxxx xxxx 1111") << protection;
        EXPECT_EQ(r.text("Expires"), "xx/xx");
        EXPECT_EQ(clear(r.text("EncCC"), owner), "4111 1111 1111 1111");
        EXPECT_EQ(clear(r.text("EncExp"), owner), "07/29");
    }
    // No column of any row holds the number in clear.
    // (A cipher may hold four digits in a row by chance: the whole number is looked for.)
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCC WHERE CardNumber LIKE '%4111 1111%' OR EncCC LIKE '%4111 1111%' "
                     "OR EncCC LIKE '%4111111111111111%' OR EncExp LIKE '%07/29%'")
                  .toInt(),
              0);
    const qint32 dashed = InsertProfileCC(owner, "MasterCard", "5500000000000004", "12/30");
    EXPECT_EQ(card(dashed).text("CardNumber"), "xxxxxxxxxxxx0004");

    // Two Visa cards from the loop and one MasterCard make three. The MasterCard went in last, so
    // its first place cannot come from the order of insertion.
    const auto rows = GetProfileCC(owner);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].CreditCardType, "MasterCard");  // by type
    EXPECT_EQ(rows[1].CreditCardType, "Visa");
    EXPECT_FALSE(rows[1].EncCC.isEmpty());
    EXPECT_TRUE(GetProfileCC(owner + 100).empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileCardsTest, AChangeKeepsTheStoredCipherOfAValueItWasNotGiven) {
    const qint32 id = InsertProfileCC(owner, "Visa", "4111111111111111", "07/29");
    const db::Row before = card(id);

    // nullopt means "not given": the type changes while both masked texts and both ciphers stay as
    // they were.
    ASSERT_TRUE(UpdateProfileCC(id, owner, "Amex", std::nullopt, std::nullopt));
    db::Row after = card(id);
    EXPECT_EQ(after.text("CreditCardType"), "Amex");
    for (const char* column : {"CardNumber", "Expires", "EncCC", "EncExp"}) EXPECT_EQ(after.text(column), before.text(column));

    ASSERT_TRUE(UpdateProfileCC(id, owner, "Amex", std::nullopt, QString("01/31")));
    after = card(id);
    EXPECT_EQ(after.text("EncCC"), before.text("EncCC"));
    EXPECT_EQ(clear(after.text("EncExp"), owner), "01/31");

    ASSERT_TRUE(UpdateProfileCC(id, owner, "Visa", QString("4012-8888-8888-1881"), std::nullopt));
    after = card(id);
    EXPECT_EQ(after.text("CardNumber"), "xxxx-xxxx-xxxx-1881");
    EXPECT_EQ(clear(after.text("EncCC"), owner), "4012-8888-8888-1881");
    EXPECT_TRUE(ui->messages.empty());

    // Another profile's card, or none, is not changed: the failure is shown.
    const qint32 other = addProfile("Bob", "Baker");
    // The card exists but belongs to owner, so the update must match on both IDs. Each of the two
    // refusals shows one box.
    EXPECT_FALSE(UpdateProfileCC(id, other, "Diners", std::nullopt, std::nullopt));
    EXPECT_FALSE(UpdateProfileCC(0, owner, "Diners", std::nullopt, std::nullopt));
    EXPECT_EQ(card(id).text("CreditCardType"), "Visa");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
}

TEST_F(ProfileCardsTest, ADeleteTakesOnlyThatCardOfThatProfile) {
    const qint32 a = InsertProfileCC(owner, "Visa", "4111111111111111", "07/29");
    const qint32 b = InsertProfileCC(owner, "Visa", "5500000000000004", "07/29");
    const qint32 other = addProfile("Bob", "Baker");
    EXPECT_EQ(DeleteProfileCC(a, other), 0);  // not that profile's: nothing goes
    EXPECT_EQ(GetProfileCC(owner).size(), 2u);
    // Zero means that the statement ran, not that a row went: the call above returned it too. Only
    // the row count tells them apart.
    EXPECT_EQ(DeleteProfileCC(a, owner), 0);
    const auto rows = GetProfileCC(owner);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ProfileCCID, b);
    // Without the table the delete fails. The function reports that by a non-zero result and shows
    // no box itself.
    execute("DROP TABLE ProfileCC");
    EXPECT_NE(DeleteProfileCC(b, owner), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileCardsTest, AViewIsRecordedBeforeTheCardIsShownAndARefusalShowsNothing) {
    const qint32 id = InsertProfileCC(owner, "Visa", "4111111111111111", "07/29");
    struct Case {
        QString password;
        CardView::Outcome outcome;
        bool viewed;
        QString reason;
    };
    // The stored password is "Viewer9", so "viewer9" also shows that case is ignored. A refusal
    // records a fixed text in place of the given reason.
    const Case cases[] = {{"viewer9", CardView::Shown, true, "Guest asked"},
                          {"wrong", CardView::WrongPassword, false, "~~ Invalid Password"},
                          {"", CardView::WrongPassword, false, "~~ Invalid Password"}};
    for (const Case& c : cases) {
        // Emptied on each pass, so that the row read below can only be the one this view wrote.
        execute("DELETE FROM ProfileCCV");
        const CardView v = ViewProfileCard(owner, id, "Guest asked", c.password, App().User);
        EXPECT_EQ(v.outcome, c.outcome) << c.password.toStdString();
        EXPECT_EQ(v.number, c.viewed ? "4111111111111111" : "");
        EXPECT_EQ(v.expiry, c.viewed ? "07/29" : "");
        const auto row = conn->selectOne("SELECT * FROM ProfileCCV");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->int32("ProfileID"), owner);
        EXPECT_EQ(row->int32("ProfileCCID"), id);
        EXPECT_EQ(row->boolean("Viewed"), c.viewed);
        EXPECT_EQ(row->text("Reason"), c.reason);
        EXPECT_EQ(row->text("Workstation"), "DESK2");
    }
    EXPECT_TRUE(logText().contains("Viewed a credit card for the Profile entry (" + QString::number(owner) + ")"));
    EXPECT_TRUE(logText().contains("Failed to view a credit card for the Profile entry ("));

    // When the attempt cannot be recorded nothing is shown.
    execute("DROP TABLE ProfileCCV");
    // The password is right, so only the missing table can cause the failure. The single box also
    // shows that the wrong passwords above raised none.
    const CardView v = ViewProfileCard(owner, id, "Guest asked", "viewer9", App().User);
    EXPECT_EQ(v.outcome, CardView::Failed);
    EXPECT_TRUE(v.number.isEmpty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertProfileCCV"));
}

TEST(ProfileCardExpiry, OnlyAWholeMonthAndYearIsAnExpiry) {
    // The month must be 01 to 12 with its leading zero; a year of 00 passes.
    for (const char* good : {"01/29", "12/00", "09/99"}) EXPECT_TRUE(IsCardExpiry(good)) << good;
    // "__/__" is what the editor's expiry box holds when it is empty, so an untouched box does not
    // count as an expiry.
    for (const char* bad : {"", "__/__", "07/__", "00/29", "13/29", "7/29", "07/2029", "07-29", " 07/29", "0a/29"})
        EXPECT_FALSE(IsCardExpiry(bad)) << bad;
}
