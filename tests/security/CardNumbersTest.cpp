// Card numbers in free text: the check digit and the brands, the scan with its runs and
// windows, the hand-over of the hit, and the removal and masking of what was found.
#include "security/modCommonCards.h"
#include "security/modLuhn.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

class CardNumbersTest : public ::testing::Test {
protected:
    test::ScopedUi ui;
    QString found;  // the scan's hit, as a caller keeps it
    // None of the routines has anything to tell the user about these texts.
    void TearDown() override { EXPECT_EQ(ui->texts(), QStringList()); }
};

} // namespace

TEST_F(CardNumbersTest, BrandsByLengthAndLeadingDigits) {
    const struct { const char* number; const char* brand; } cases[] = {
        {"5500000000000004", "MasterCard"},       {"5105105105105100", "MasterCard"},
        {"5600000000000003", ""},                 {"5000000000000009", ""},            // 56 and 50 are no MasterCard
        {"4111111111111111", "Visa"},             {"411111111111116", "Visa"},
        {"41111111111114", "Visa"},               {"4222222222222", "Visa"},           // 16 down to 13 digits
        {"378282246310005", "American Express"},  {"340000000000009", "American Express"},
        {"3400000000000000", ""},                                                      // 34 with 16 digits
        {"30569309025904", "Diners Club"},        {"36700102000000", "Diners Club"},
        {"38520000023237", "Diners Club"},        {"30600000000001", ""},              // 306 is past 305
        {"3600000000000008", ""},                 {"6011111111111117", "Discover"},
        {"6011000000000004", "Discover"},         {"6012000000000003", ""},
        {"1234567812345670", ""},                 {"3530111333300000", ""},            // valid, no brand
        {"4111111111111112", ""},                 {"4111-1111 1111.1111", "Visa"},     // check digit; separators
    };
    for (const auto& c : cases) EXPECT_EQ(CardType(c.number), c.brand) << c.number;
}

TEST_F(CardNumbersTest, CheckDigitAndDigitRoutines) {
    const struct { const char* text; bool ok; } luhn[] = {
        {"4222222222222", true},      {"4111111111119", true},       // 13 digits
        {"411111111117", false},      {"411111111111111118", false}, // 12 and 18 digits with a good sum
        {"0000000000000000", false},  {"", false},                   // nothing but zeros, nothing at all
        {"4111 1111 1111 1111", true}, {"4111111111111112", false},
        {"4111111111111178", true},   {"4111111111111179", false},   // a doubled 7 counts 1 + 4, not 14
    };
    for (const auto& c : luhn) EXPECT_EQ(CheckLuhn(c.text), c.ok) << c.text;

    EXPECT_EQ(DigitsOnly("4111-11 x1\u0663"), "4111111") << "ASCII digits only";
    EXPECT_EQ(GetDigit("4827", 2), 8);
    EXPECT_EQ(GetDigit("4827", 5), 0);
    EXPECT_EQ(GetDigit("4827", 0), 0);
    EXPECT_EQ(GetDigit("4-27", 2), 0);
    EXPECT_EQ(SumDigits(14), 5);
    EXPECT_EQ(SumDigits(18), 9);
    EXPECT_EQ(SumDigits(7), 7);
    EXPECT_EQ(SumDigits(0), 0);
}

TEST_F(CardNumbersTest, ScanFindsNumbersInFreeText) {
    const struct { const char* text; bool anyLength; const char* hit; } cases[] = {
        {"4111111111111111", false, "4111111111111111"},
        {"Card 4111 1111 1111 1111 exp 12/10", false, "4111111111111111"},
        {"Paid with 4111-1111-1111-1111.", false, "4111111111111111"},
        {"Card:4111.1111/1111\n1111x", false, "4111111111111111"},      // any separator; a letter after it
        {"4111 1111\u00e91111 1111", false, "4111111111111111"},          // a non-ASCII letter is a separator
        {"Amex 3782 822463 10005 ok", false, "378282246310005"},
        {"4111 1111 x 1111 1111", false, ""},                              // a letter splits the run
        {"Card 4222222222222", false, ""},                                 // 13 digits are never found
        {"Card 4222 2222 22222", false, ""},
        {"4111111111111112", false, ""},
        {"3056930902590412", false, ""},   // 16 digits tested whole: its valid first 14 are not tried
        {"Ref 99994111111111111111", false, "4111111111111111"},          // the window at the fifth digit
        {"99994111111111111111 then 5500000000000004", false, "4111111111111111"},
        {"99994111111111111111 then 4111111111111112", false, "4111111111111111"},
        {"Ref 99994111111111111111", true, ""},                            // any length: tested whole
        {"94111111111111111", false, "4111111111111111"},
        {"99999941111111111114", false, "41111111111114"},                 // the last window of a run
        {"94111111111111418", false, "41111111111114"},                    // 14 digits before 16 at one start
        {"94111111111111111", true, ""},
        {"4111 1111 1111 1111", true, "4111111111111111"},
        {"Visa 4111111111111111 or MC 5500000000000004", false, "4111111111111111"},
        {"Room 1204, 12 guests, call 555 0100", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        found = "stale";
        QString text = c.text;
        EXPECT_EQ(CheckForCCNumber(text, c.anyLength, &found), *c.hit != 0) << c.text;
        EXPECT_EQ(found, c.hit) << c.text;
        EXPECT_EQ(FindCardNumber(c.text, c.anyLength).digits, c.hit) << c.text;
    }
}

TEST_F(CardNumbersTest, ScanHandsBackTheTrimmedTextAndWhereTheHitStands) {
    QString text = "  Card 4111-1111-1111-1111 exp  ";
    EXPECT_TRUE(CheckForCCNumber(text, false, &found));
    EXPECT_EQ(text, "Card 4111-1111-1111-1111 exp");
    const CardNumberHit hit = FindCardNumber(text, false);
    EXPECT_EQ(hit.first, 5);
    EXPECT_EQ(hit.last, 23);
    const CardNumberHit window = FindCardNumber("x 99994111111111111111", false);
    EXPECT_EQ(window.first, 6);
    EXPECT_EQ(window.last, 21);
    // A scan from a later position starts its runs there.
    EXPECT_EQ(FindCardNumber("4111111111111111 and 5500000000000004", false, 16).digits, "5500000000000004");
}

TEST_F(CardNumbersTest, TextsLongerThanSixteenBitsAreScannedWhole) {
    const QString filler(40000, u'.');
    QString text = "Notes " + filler + " 4111 1111 1111 1111";
    EXPECT_TRUE(CheckForCCNumber(text, false, &found));
    EXPECT_EQ(CreditCardISM(text, found, true), "Notes " + filler + " DELETED CC#");
    EXPECT_EQ(ReplaceAllCardNumbers("1 " + filler + " 4111111111111111", false), "1 " + filler + " xxxxxxxxxxxx1111");
    // A long run of digits is searched window by window to its end.
    const QString run = QString(30000, u'1') + "4111111111111111";
    EXPECT_EQ(FindCardNumber(run, false).first, 30000);
}

TEST_F(CardNumbersTest, PresenceOfTheFoundNumber) {
    const struct { const char* found; const char* text; bool present; } cases[] = {
        {"4111111111111111", "Card 4111-1111-1111-1111", true},
        {"4111111111111111", "Card 4111 1111 1111 111", false},
        {"4111111111111111", "Card 4111a111111111111", false},   // a letter in the way
        {"4111 1111 1111 1111", "x4111111111111111x", true},
        {"4222222222222", "Card 4222222222222", false},           // fewer than 14
        {"", "Card 4111111111111111", false},                     // the last scan found nothing
    };
    for (const auto& c : cases) {
        found = c.found;
        EXPECT_EQ(CreditCardInString(c.text, found), c.present) << c.found << " in " << c.text;
    }
}

TEST_F(CardNumbersTest, ReplacingTheFoundNumber) {
    const struct { const char* text; bool remove; const char* result; } cases[] = {
        {"Card 4111-1111-1111-1111 exp", true, "Card DELETED CC# exp"},
        {"Card 4111-1111-1111-1111 exp 12/10", false, "Card xxxxxxxxxxxx1111 exp 12/10"},
        {"44111111111111111", true, "4DELETED CC#"},                                    // the preceding 4 stays
        {"Card 4111111111111111 Tracking Number 1Z999", true, "Card 4111111111111111 Tracking Number 1Z999"},
        {"Card 4111111111111111 tracking number 1Z999", true, "Card DELETED CC# tracking number 1Z999"},
        {"Tracking Number 1Z9, card 4111111111111111", true, "Tracking Number 1Z9, card DELETED CC#"},
        {"4111111111111111 and 4111 1111 1111 1111", true, "DELETED CC# and 4111 1111 1111 1111"},
        {"Card 5500000000000004", true, "Card 5500000000000004"},                       // not this number
    };
    for (const auto& c : cases) {
        found = "4111111111111111";
        const QString text = c.text;
        EXPECT_EQ(CreditCardISM(text, found, c.remove), c.result) << c.text;
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ReplaceCardNumber(text, "4111111111111111", c.remove), c.result) << c.text;
    }
    // Masking leaves the masked form for the caller; a text without the number leaves the hit.
    found = "4111111111111111";
    CreditCardISM("4111111111111111", found, false);
    EXPECT_EQ(found, "xxxxxxxxxxxx1111");
    found = "4111111111111111";
    CreditCardISM("nothing here", found, false);
    EXPECT_EQ(found, "4111111111111111");
    found.clear();
    EXPECT_EQ(CreditCardISM("Card 4111111111111111", found, true), "Card 4111111111111111");
}

TEST_F(CardNumbersTest, ScanThenRemoveAsACallerDoes) {
    QString text = " Guest paid 5500 0000 0000 0004, exp 11/27 ";
    ASSERT_TRUE(CheckForCCNumber(text, false, &found));
    ASSERT_TRUE(CreditCardInString(text, found));
    EXPECT_EQ(CreditCardISM(text, found, true), "Guest paid DELETED CC#, exp 11/27");
    text = "Guest paid cash";
    EXPECT_FALSE(CheckForCCNumber(text, false, &found));
    EXPECT_FALSE(CreditCardInString("Guest paid 5500 0000 0000 0004", found));
}

TEST_F(CardNumbersTest, EveryNumberOfATextIsReplaced) {
    const struct { const char* text; bool remove; const char* result; } cases[] = {
        {"Visa 4111 1111 1111 1111, MC 5500-0000-0000-0004.", true, "Visa DELETED CC#, MC DELETED CC#."},
        {"Visa 4111 1111 1111 1111, MC 5500-0000-0000-0004.", false, "Visa xxxxxxxxxxxx1111, MC xxxxxxxxxxxx0004."},
        {"4111111111111111 / 4111111111111111", true, "DELETED CC# / DELETED CC#"},
        {"Ref 99994111111111111111", true, "Ref 9999DELETED CC#"},
        {"Card 4111111111111111 Tracking Number 12 then 5500000000000004", true,
         "Card 4111111111111111 Tracking Number 12 then DELETED CC#"},
        {"Room 1204, 12 guests", false, "Room 1204, 12 guests"},
        {"", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceAllCardNumbers(c.text, c.remove), c.result) << c.text;
    // Nothing the replacement leaves behind is found again.
    for (const bool remove : {true, false}) {
        const QString once = ReplaceAllCardNumbers("4111111111111111 5500000000000004 6011111111111117", remove);
        EXPECT_FALSE(FindCardNumber(once, false).found()) << once.toStdString();
        EXPECT_EQ(ReplaceAllCardNumbers(once, remove), once);
    }
    // The flag is passed on to the scan.
    EXPECT_EQ(ReplaceAllCardNumbers("94111111111111111", true, true), "94111111111111111");
    EXPECT_EQ(ReplaceAllCardNumbers("94111111111111111", true), "9DELETED CC#");
}

TEST_F(CardNumbersTest, Masking) {
    const struct { const char* text; const char* masked; } cases[] = {
        {"4111 1111 1111 1111", "xxxx xxxx xxxx 1111"},
        {"4111111111111111", "xxxxxxxxxxxx1111"},
        {"4111-1111-1111-1111", "xxxx-xxxx-xxxx-1111"},
        {"3782 822463 10005", "xxxx xxxxxx 10005"},          // the last group stays, whatever its length
        {"4111 1111 1111 1111 ", "xxxx xxxx xxxx xxxx "},    // a last blank at the end masks all
        {"12345", "x2345"},
        {" 12345", " 12345"},                                 // masked up to its only blank
        {"1234", "1234"},
        {"123", "123"},
        {"", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(MaskCardNumber(text), c.masked) << c.text;
        EXPECT_EQ(text, c.masked) << "masked in place";
    }
}

TEST_F(CardNumbersTest, TypedNumbersAreCheckedAndRegrouped) {
    const struct { const char* typed; bool ok; const char* after; } cases[] = {
        {"  378282246310005 ", true, "3782-822463-10005"},
        {"3782 8224 6310 005", true, "3782-822463-10005"},
        {"4111111111111111", true, "4111-1111-1111-1111"},
        {"5500 0000 0000 0004", true, "5500-0000-0000-0004"},
        {"4111111111111112", false, "4111-1111-1111-1112"},  // the right length is regrouped, the sum fails
        {"3530111333300000", false, "3530111333300000"},     // a 3 asks for 15 digits
        {" 411111111111116 ", false, "411111111111116"},     // any other digit for 16
        {"0000000000000000", true, "0000-0000-0000-0000"},
        {"abc", false, "abc"},
        {"   ", false, ""},
    };
    for (const auto& c : cases) {
        QString text = c.typed;
        EXPECT_EQ(EditCreditCardNumber(text), c.ok) << c.typed;
        EXPECT_EQ(text, c.after) << c.typed;
    }
}
