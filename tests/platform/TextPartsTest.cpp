// Texts cut and split for their columns: each part ends where a character the user sees ends,
// widths count characters as the columns do, and the parts joined give the text back.
#include "platform/Characters.h"
#include "platform/TextParts.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // U+1F600, two UTF-16 units
const QString kAccented = QStringLiteral("e") + QChar(0x0301);  // e and a combining acute

QString joined(const std::vector<QString>& parts) {
    QString all;
    for (const QString& p : parts) all += p;
    return all;
}

} // namespace

TEST(TextParts, ASplitEndsWhereACharacterEnds) {
    struct Case {
        const char* what;
        QString text;
        std::vector<qsizetype> widths;
        std::vector<QString> parts;
    };
    const QString a9 = QString(9, 'a');
    const std::vector<Case> cases = {
        {"short: all in the first", "abc", {10, -1}, {"abc", ""}},
        {"an emoji as the tenth character fits whole", a9 + kEmoji + "z", {10, -1}, {a9 + kEmoji, "z"}},
        {"an emoji across the split moves on whole", a9 + "b" + kEmoji + "z", {10, -1}, {a9 + "b", kEmoji + "z"}},
        {"a letter keeps its accent", a9 + kAccented + "z", {10, -1}, {a9, kAccented + "z"}},
        {"an accented letter that fits stays", QString(8, 'a') + kAccented + "z", {10, -1}, {QString(8, 'a') + kAccented, "z"}},
        {"emoji only: counted once each", kEmoji.repeated(12), {10, -1}, {kEmoji.repeated(10), kEmoji.repeated(2)}},
        {"a bounded rest that only fits by parting an accent", a9 + kAccented + QString(9, 'c'), {10, 10},
         {a9 + "e", QString(QChar(0x0301)) + QString(9, 'c')}},
        {"six bounded parts", QString(4, 'x') + kAccented + "yy" + kEmoji, {3, 3, 3}, {"xxx", "x" + kAccented, "yy" + kEmoji}},
        {"longer than every width: the rest in the last", QString(7, 'q'), {3, 3}, {"qqq", "qqqq"}},
        {"an empty text", "", {5, -1}, {"", ""}},
    };
    for (const Case& c : cases) {
        const std::vector<QString> parts = SplitToFit(c.text, c.widths);
        EXPECT_EQ(parts, c.parts) << c.what;
        EXPECT_EQ(joined(parts), c.text) << c.what;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            if (c.widths[i] >= 0) {
                EXPECT_LE(CharacterCount(parts[i]), c.widths[i]) << c.what;
            }
        }
    }
}

TEST(TextParts, ACutDropsAWholeCharacterAndRowsEndAsSplitsDo) {
    const QString a49 = QString(49, 'a');
    EXPECT_EQ(CutToFit(a49 + kEmoji, 50), a49 + kEmoji) << "50 characters fit 50";
    EXPECT_EQ(CutToFit(a49 + "b" + kEmoji, 50), a49 + "b");
    EXPECT_EQ(CutToFit(a49 + kAccented, 50), a49) << "the accent never stays behind without its letter";
    EXPECT_EQ(CutToFit(QString(60, 'z'), 50), QString(50, 'z'));
    // Longer in UTF-16 units than in characters, and a long tail after the cut.
    EXPECT_EQ(CutToFit(kEmoji.repeated(50), 50), kEmoji.repeated(50));
    EXPECT_EQ(CutToFit(kEmoji.repeated(60), 50), kEmoji.repeated(50));
    EXPECT_EQ(CutToFit(a49 + kAccented + QString(100000, 'z'), 50), a49);

    // Rows of three, an apostrophe weighing two.
    const auto apostrophes = [](char32_t c) { return c == U'\'' ? 2 : 1; };
    EXPECT_EQ(PiecesToFit("ab'cd", 3, apostrophes), QStringList({"ab", "'c", "d"}));
    EXPECT_EQ(PiecesToFit("ab" + kEmoji + "c" + kAccented + "f", 3), QStringList({"ab" + kEmoji, "c" + kAccented, "f"}));
    EXPECT_EQ(PiecesToFit("", 3), QStringList());
}
