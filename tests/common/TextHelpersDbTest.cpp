// Telephone numbers, formatted by the installation's default country.
#include "common/modCommon.h"

#include "support/DeskFixture.h"

#include <gtest/gtest.h>

using namespace brv;

// Formatting depends on the stored options, so these tests run on the desk fixture, whose
// setOption changes them between calls.
class PhoneNumber : public test::DeskFixture {};

TEST_F(PhoneNumber, NorthAmericanNumbersAreFormatted) {
    setOption(opt::DefaultCountry, "USA");
    setOption(opt::DefaultAreaCode, "310");
    // Seven digits take the default area code without parentheses; ten digits keep their own code,
    // set in parentheses. Any other count, or a letter, returns the text as typed, though the
    // variable still loses its punctuation: "555-12345" comes back unchanged while the variable
    // holds "55512345".
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        // typed, result, caller's variable afterwards
        {"555 1234", "310 555-1234", "5551234"},
        {"(310) 555.1234", "(310) 555-1234", "3105551234"},
        {"3105551234", "(310) 555-1234", "3105551234"},
        {"0105551234", "(010) 555-1234", "0105551234"},
        {"555-12345", "555-12345", "55512345"},
        {"555-CALL", "555-CALL", "555CALL"},
        {"", "", ""},
    };
    for (const auto& [typed, result, after] : cases) {
        QString var = typed;
        EXPECT_EQ(FormatPhoneNumber(var), result) << typed.toStdString();
        EXPECT_EQ(var, after) << typed.toStdString();
    }
    setOption(opt::DefaultCountry, "Canada");
    QString var = "5551234";
    EXPECT_EQ(FormatPhoneNumber(var), "310 555-1234");
}

TEST_F(PhoneNumber, OtherCountriesLeaveTheTextAlone) {
    setOption(opt::DefaultAreaCode, "310");
    // The country must match exactly: lower case or a trailing blank turns formatting off, and
    // then the variable keeps its blank too.
    for (const QString country : {"", "UK", "usa", "USA "}) {
        setOption(opt::DefaultCountry, country);
        QString var = "555 1234";
        EXPECT_EQ(FormatPhoneNumber(var), "555 1234") << country.toStdString();
        EXPECT_EQ(var, "555 1234");
    }
    EXPECT_TRUE(ui->messages.empty());
}
