// The ciphers: password hashes that only verify, texts and cards that come back exactly,
// with the installation's pass phrases and the corruption and failure boxes.
#include "app/AppState.h"
#include "security/modCommonCards.h"
#include "security/modCryption.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "support/DeskFixture.h"


using namespace brv;

namespace {

// Checks password hashing, text enciphering, hexadecimal decoding and the pass phrase lookup
// without opening a database. A test gets a temporary home and a recording user interface, so a
// refusal is judged both by the empty result and by the boxes it raised. Masked mode is shared
// application state that selects the key, which is why the test that turns it on also turns it
// off.
class CryptionTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    // Set before each test, because the first test raises the count to 1500 and the setting is not
    // part of the fixture.
    void SetUp() override { SetPasswordHashIterations(1000); }
};

} // namespace

TEST_F(CryptionTest, PasswordsVerifyTrimmedAndWithoutRegardToCase) {
    const QString stored = HashPassword("  Sesame7 ");
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_LE(stored.size(), 255);
    const struct { const char* typed; bool ok; } cases[] = {
        {"Sesame7", true}, {"SESAME7", true}, {" sesame7  ", true}, {"Sesame", false}, {"", false}, {"Sesame7x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VerifyPassword(c.typed, stored), c.ok) << c.typed;
    // Salted: the same password never hashes to the same text.
    EXPECT_NE(HashPassword("Sesame7"), stored);
    // Nothing but a hash of this form verifies: an empty column, a cipher text, a clear text.
    for (const QString& other : {QString(), QStringLiteral("SESAME7"), EncryptText("SESAME7"),
                                 QString(stored).replace(stored.size() - 1, 1, stored.endsWith('0') ? "1" : "0")})
        EXPECT_FALSE(VerifyPassword("Sesame7", other)) << other.toStdString();
    // The iteration count travels in the hash.
    SetPasswordHashIterations(1500);
    // The stored hash was made with 1000 iterations while the setting is now 1500; it verifies
    // because the count is read from the hash.
    EXPECT_TRUE(VerifyPassword("sesame7", stored));
}

TEST_F(CryptionTest, TextsComeBackExactlyUnderTheirOwnPassPhrase) {
    for (const QString& text : {QStringLiteral("PASSWORD  "), QStringLiteral("Grüße, O'Brien"), QString()}) {
        const QString enciphered = EncryptText(text);
        ASSERT_FALSE(enciphered.isEmpty());
        EXPECT_TRUE(enciphered.startsWith("G1"));
        EXPECT_FALSE(enciphered.contains('\''));
        EXPECT_NE(EncryptText(text), enciphered) << "a fresh nonce each time";
        // Blanks around the cipher text are dropped before decoding, yet the two trailing blanks
        // inside "PASSWORD  " must survive.
        EXPECT_EQ(DecryptText("  " + enciphered + " "), text);
    }
    const QString plain = EncryptText("secret");
    App().MaskedMode = true;
    const QString masked = EncryptText("secret");
    EXPECT_EQ(DecryptText(masked), "secret");
    // Each mode reads only its own texts. A text from the other mode gives an empty result and one
    // box, hence two boxes at the end.
    EXPECT_EQ(DecryptText(plain), "");
    App().MaskedMode = false;
    EXPECT_EQ(DecryptText(masked), "");
    EXPECT_EQ(ui->texts(), (QStringList{"Decryption Failed", "Decryption Failed"}));
}

TEST_F(CryptionTest, ChangedOrOddTextsAreRefusedWithTheirBoxes) {
    const QString enciphered = EncryptText("4111111111111111");
    QString tampered = enciphered;
    // Marker and length stay as they were, so the change is noticed only when the text is
    // deciphered.
    tampered[10] = tampered[10] == 'A' ? 'B' : 'A';
    EXPECT_EQ(DecryptText(tampered), "");
    EXPECT_EQ(ui->last().text, "Decryption Failed");
    ui->messages.clear();
    // Dropping one character leaves an incomplete pair: the corruption box comes first, then the
    // general failure box.
    EXPECT_EQ(DecryptText(enciphered.left(enciphered.size() - 1)), "");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Data string is corrupted.  Cannot be Decrypted.");
    EXPECT_EQ(ui->messages[0].title, "Data corrupted");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbCritical);
    EXPECT_EQ(ui->messages[1].text, "Decryption Failed");
}

TEST_F(CryptionTest, HexadecimalPairsDecode) {
    const struct { const char* hex; QString text; } cases[] = {
        {"414243", "ABC"}, {"41422020", "AB"}, {"", ""}, {"4G42", QString(QChar(4)) + "B"},
        {"ZZ41", QString(QChar(0)) + "A"}, {"E9", QString(QChar(0xE9))},
    };
    // A pair is read up to its first bad digit: "4G" gives 4 and "ZZ" gives 0, without a box.
    // Decoded trailing blanks are cut, so "41422020" gives "AB".
    for (const auto& c : cases) EXPECT_EQ(ConvertHexToText(c.hex), c.text) << c.hex;
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(ConvertHexToText("414"), "");
    EXPECT_EQ(ui->last().title, "Data corrupted");
}

TEST_F(CryptionTest, PassPhrasesComeFromTheMachineSettingsFile) {
    EXPECT_EQ(DefaultPassPhrase(), "Wm9vUxFx5VhIvDdN");
    EXPECT_EQ(MaskedPassPhrase(), "Tp8jRiXu4VdMrDeh");
    EXPECT_EQ(FirstRunPassword(), "WHARFEN");
    const QString before = EncryptText("x");
    // Written after the first text was enciphered, to show that the phrase is read again and not
    // kept from the earlier call.
    IniFile(Registry::filePath(Hive::LocalMachine)).write("Software\\Orvenna\\BVDatabase", "PassPhrase", "Another phrase");
    EXPECT_EQ(DefaultPassPhrase(), "Another phrase");
    EXPECT_EQ(DecryptText(before), "") << "another phrase, another key";
    EXPECT_EQ(DecipherPassPhrase(EncipherPassPhrase("Enhanced{}[]")), "Enhanced{}[]");
}
