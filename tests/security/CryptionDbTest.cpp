// Cards under the installation's key or, with "EnhancedEncryption" on, under a key built
// from the enhanced pass phrase and the record number; the marker keeps a stored card
// readable after the option changes.
#include "app/AppState.h"
#include "app/modWhereDB.h"
#include "security/modCryption.h"
#include "support/DeskFixture.h"

using namespace brv;

class CardCipherTest : public test::DeskFixture {
protected:
    void enhanced(bool on) { setOption(opt::EnhancedEncryption, on); }
};

TEST_F(CardCipherTest, CardsComeBackUnderTheKeyTheirMarkerNames) {
    const auto plain = EncryptCC("4111 1111 1111 1111", 7);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->startsWith("G1"));
    EXPECT_EQ(DecryptCC(*plain, 12345).value_or("?"), "4111 1111 1111 1111") << "the record plays no part";

    App().EnhancedPassPhrase = "Phrase{}[]-x";
    enhanced(true);
    const auto card = EncryptCC("5500005555555559", 1234567);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->startsWith("G2"));
    const struct { qint32 record; bool reads; } cases[] = {
        {1234567, true}, {4567, true}, {99994567, true}, {4568, false}, {7654, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecryptCC(*card, c.record).has_value(), c.reads) << c.record;
    // Short record numbers are padded: 42 and 0042 share a key, 420 does not.
    const auto short42 = EncryptCC("378282246310005", 42);
    ASSERT_TRUE(short42);
    EXPECT_TRUE(DecryptCC(*short42, 10042).has_value());
    EXPECT_FALSE(DecryptCC(*short42, 420).has_value());

    // The option changes: stored cards still read, each under its own key.
    enhanced(false);
    EXPECT_EQ(DecryptCC(*card, 1234567).value_or("?"), "5500005555555559");
    EXPECT_EQ(DecryptCC(*plain, 1).value_or("?"), "4111 1111 1111 1111");
}

TEST_F(CardCipherTest, FailuresAreReportedAsSuch) {
    enhanced(true);
    App().EnhancedPassPhrase.clear(); // the start-up text carried no pass phrase
    EXPECT_FALSE(EncryptCC("4111111111111111", 1));
    EXPECT_EQ(ui->last().text, "Encryption Failed");
    EXPECT_FALSE(DecryptCC("G2ABCD", 1));
    EXPECT_FALSE(DecryptCC("", 1));
    EXPECT_FALSE(DecryptCC("4111111111111111", 1)) << "a clear card is not a cipher text";
    EXPECT_EQ(ui->last().text, "Decryption Failed");
}

TEST_F(CardCipherTest, EnhancedCardsReadBackAfterTheOptionIsSwitchedOffAndTheDeskRestarts) {
    // The start-up text's tail carries the enciphered enhanced pass phrase.
    const QString phrase = "Phrase{}[]-x";
    App().StartupText = "ABCD" + App().DbConnectionString + "NetworkPath:" + home.path() + "/Shared/" +
                        EncipherPassPhrase(phrase);
    enhanced(true);
    ASSERT_EQ(OpenDatabase(), 0);
    ASSERT_EQ(App().EnhancedPassPhrase, phrase);
    const auto card = EncryptCC("5500005555555559", 4242);
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->startsWith("G2"));

    // Switched off, then the desk starts again: the phrase is loaded all the same.
    enhanced(false);
    App().EnhancedPassPhrase.clear();
    ASSERT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(App().EnhancedPassPhrase, phrase);
    EXPECT_EQ(DecryptCC(*card, 4242).value_or("?"), "5500005555555559");
    const auto fresh = EncryptCC("4111111111111111", 4242);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->startsWith("G1")) << "new cards follow the option";
    EXPECT_TRUE(ui->messages.empty());
}
