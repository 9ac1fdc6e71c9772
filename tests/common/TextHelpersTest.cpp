// The text helpers: SQL literals, captions, line breaks, URLs, telephone numbers, typed
// times and person names.
#include "common/modCommon.h"

#include <gtest/gtest.h>
#include <vector>

using namespace brv;

namespace {

// One input and its expected result, for the tables that need no further columns.
struct Case {
    QString in;
    QString out;
};

} // namespace

TEST(TextHelpers, ReplacementsReplaceEveryOccurrenceLeftToRight) {
    EXPECT_EQ(DoubleApostrophes("O'Neil's"), "O''Neil''s");
    EXPECT_EQ(DoubleApostrophes(QString()), "");
    // Each pair becomes one mark and the result is not scanned again: three apostrophes give two
    // (one from the pair, one left over), not one.
    EXPECT_EQ(SingleApostrophes("a'''b''"), "a''b'");
    EXPECT_EQ(SingleApostrophes(QString()), "");
    EXPECT_EQ(DoubleAmpersands("Fish & Chips & Co"), "Fish && Chips && Co");
    EXPECT_EQ(SingleAmpersands("A&&&B&&"), "A&&B&");
    EXPECT_EQ(ReplaceApostrophes("it's 'x'"), "it`s `x`");
    EXPECT_EQ(ReplaceApostrophes(QString()), "");
}

// A carriage return with its line feed gives one blank, not two, and a line feed alone gives one
// as well. The ends are trimmed after the replacement, so the blank made from a final line feed
// goes too. StripCarriageReturns keeps line feeds and drops every carriage return.
TEST(TextHelpers, StripLineBreaksKeepsALoneCarriageReturn) {
    EXPECT_EQ(StripLineBreaks("a\r\nb\nc\rd"), "a b c\rd");
    EXPECT_EQ(StripLineBreaks("  a\n"), "a");
    EXPECT_EQ(StripCarriageReturns(" a\r\nb\r "), "a\nb");
}

// The result and the caller's variable differ only for blank text: the function returns a single
// blank but leaves the variable empty. An apostrophe that is already doubled stays as it is, so
// cleaning a text twice does not double it again. The word "and" gets no blanks of its own, hence
// "AandB".
TEST(TextHelpers, CleanTextTable) {
    const std::vector<std::tuple<QString, bool, QString, QString>> cases = {
        // text, double apostrophes, result, caller's variable afterwards
        {"", true, " ", ""},
        {"    ", true, " ", ""},
        {"  it's  ", true, "it''s", "it''s"},
        {"it''s", true, "it''s", "it''s"},
        {"it's", false, "it's", "it's"},
        {"Fish & Chips | Bar", true, "Fish and Chips ! Bar", "Fish and Chips ! Bar"},
        {"A&B", true, "AandB", "AandB"},
        {"\tx\t", true, "\tx\t", "\tx\t"}, // only blanks are trimmed
    };
    for (const auto& [in, flag, result, after] : cases) {
        // The call rewrites its argument, so each row works on a copy and checks both the copy and
        // the returned text.
        QString var = in;
        EXPECT_EQ(CleanText(var, flag), result) << in.toStdString();
        EXPECT_EQ(var, after) << in.toStdString();
    }
}

// Apostrophes are doubled here without a flag to ask for it, and "|" still becomes "!"; blank text
// again returns one blank and empties the variable.
TEST(TextHelpers, CleanTextKeepAmpKeepsAmpersands) {
    QString var = " Fish & Chips | Bar's ";
    EXPECT_EQ(CleanTextKeepAmp(var), "Fish & Chips ! Bar''s");
    EXPECT_EQ(var, "Fish & Chips ! Bar''s");
    QString empty = "  ";
    EXPECT_EQ(CleanTextKeepAmp(empty), " ");
    EXPECT_EQ(empty, "");
}

// Text is encoded byte by byte as UTF-8, so "é" gives two escapes, and even "-", "_", "~" and "."
// are escaped. A blank becomes "+", also at the start, but text that is empty or all blanks gives
// a single "%20" instead of one "+" per blank.
TEST(TextHelpers, URLEncodeTextTable) {
    const std::vector<Case> cases = {
        {"12 Main St, Apt#4", "12+Main+St%2C+Apt%234"},
        {"   ", "%20"},
        {"", "%20"},
        {" x", "+x"},
        {"a\nb", "a%0Ab"},
        {"a\tb", "a%09b"},
        {"50%-off_~.", "50%25%2Doff%5F%7E%2E"},
        {QString::fromUtf8("Café"), "Caf%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(URLEncodeText(c.in), c.out) << c.in.toStdString();
}

TEST(TextHelpers, SafeUBoundAndAlwaysTrueTests) {
    EXPECT_EQ(SafeUBound(QStringList{}), -1);
    EXPECT_EQ(SafeUBound(std::vector<int>(5)), 4);
    // With 40000 elements the last index would be 39999, yet the answer is -1, the same as for an
    // empty list, so -1 alone does not prove that a list is empty.
    EXPECT_EQ(SafeUBound(std::vector<char>(40000)), -1);
    EXPECT_TRUE(IsEmailAddress(""));
    EXPECT_TRUE(IsEmailAddress("not an address"));
    EXPECT_TRUE(HasPeriod("none"));
}

// A time needs minutes or an AM/PM marker, so "7 pm" passes and "7" does not. A marker is refused
// beside an hour past twelve, even when the two agree, as in "19:30 pm". Text with a date in it is
// refused as well, although ConvertDateText accepts dates.
TEST(TextHelpers, FormatTimeTextTable) {
    const std::vector<Case> cases = {
        {"7:30 pm", "07:30 PM"}, {"19:30", "07:30 PM"},   {"7:30", "07:30 AM"},   {"12:05 am", "12:05 AM"},
        {"0:15", "12:15 AM"},    {"12:00", "12:00 PM"},   {"7 pm", "07:00 PM"},   {"19:30 pm", "Oops"},
        {"20:15 AM", "Oops"},    {"7.5", "Oops"},         {"12/13/2026 7:30 pm", "Oops"},
        {"2026/12/13", "Oops"},  {"", "Oops"},            {"lunch", "Oops"},      {"25:00", "Oops"},
        {"7", "Oops"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTimeText(c.in), c.out) << c.in.toStdString();
}

// Capitals are first lowered, so "JOHN" becomes "John", while numerals such as "iii" and "iv" end
// up in capitals and "and" stays small. A hyphen, slash or tab starts a new capital. "Mc" raises
// the next letter only if there is one, and the letter after an apostrophe is raised in "o'neil"
// but not in "mary-ann o'brien".
TEST(TextHelpers, ProperCasePersonNameTable) {
    const std::vector<Case> cases = {
        {"o'neil", "O'Neil"},
        {"smith-jones", "Smith-Jones"},
        {"mcdonald", "McDonald"},
        {"john and mary smith", "John and Mary Smith"},
        {"john smith iii", "John Smith III"},
        {"JOHN SMITH II", "John Smith II"},
        {"henry iv", "Henry IV"},
        {"al", "Al"},
        {"o'n", "O'n"}, // three characters: proper case only
        {"m/m smith", "M/M Smith"},
        {"mary-ann o'brien", "Mary-Ann O'brien"},
        {"a\tb", "A\tB"},
        {"dr. mc", "Dr. Mc"},
    };
    for (const auto& c : cases) {
        QString var = c.in;
        EXPECT_EQ(ProperCasePersonName(var), c.out) << c.in.toStdString();
        EXPECT_EQ(var, c.out);
    }
}

TEST(TextHelpers, DateConversionOfTypedTexts) {
    // Starts as true so that the check below proves the call clears it; the loop further down
    // starts from false for the same reason.
    bool hasDate = true;
    auto t = ConvertDateText("7:30 pm", &hasDate);
    ASSERT_TRUE(t);
    EXPECT_FALSE(hasDate);
    // A time without a date is placed on 30 December 1899, so hasDate, not the day itself, tells a
    // caller whether a date was typed.
    EXPECT_EQ(t->date(), QDate(1899, 12, 30));
    EXPECT_EQ(t->time(), QTime(19, 30));

    // Numeric dates are read month first unless the year leads. Two-digit years fall in either
    // century: 09 is read as 2009 and 45 as 1945. A date without a time means midnight.
    const std::vector<std::pair<QString, QDateTime>> dates = {
        {"12/13/2026", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
        {"2026/12/13", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
        {"2026-12-13 18:05", QDateTime(QDate(2026, 12, 13), QTime(18, 5))},
        {"1/2/09", QDateTime(QDate(2009, 1, 2), QTime(0, 0))},
        {"1/2/45", QDateTime(QDate(1945, 1, 2), QTime(0, 0))},
        {"Dec 13, 2026", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
        {"13 December 2026 7:30 am", QDateTime(QDate(2026, 12, 13), QTime(7, 30))},
        {"Sunday, December 13, 2026", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
    };
    for (const auto& [text, expected] : dates) {
        hasDate = false;
        const auto v = ConvertDateText(text, &hasDate);
        // Stops the test here when nothing was converted, since the value is dereferenced below.
        ASSERT_TRUE(v) << text.toStdString();
        EXPECT_TRUE(hasDate) << text.toStdString();
        EXPECT_EQ(*v, expected) << text.toStdString();
    }
    // Nothing is rolled over or partly read: 30 February does not become March, "13/13/2026" has
    // no valid month, and a good date followed by a stray word fails as a whole. The flag argument
    // may be left out.
    for (const QString bad : {"2/30/2026", "13/13/2026", "12/13/2026 lunch", "Smarch 3", "1.5", "abc", "12:60"})
        EXPECT_FALSE(ConvertDateText(bad)) << bad.toStdString();
}

