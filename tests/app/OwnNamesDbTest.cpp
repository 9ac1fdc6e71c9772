// One comparison for names: every two names that a statement finding rows by a name reads as one
// are one name for the desk, which refuses the second of them. Beside those the desk reads as one
// the names that differ only in letter case in any way letters relate, and names alike to the
// eye; it reads no others as one.
#include "app/OwnNames.h"
#include "support/DeskFixture.h"

using namespace brv;

namespace {

// Names with the letters whose case mappings differ, composed and apart.
QStringList namesOfEveryKind() {
    QStringList names;
    for (const char* n : {"\u0130ris Lind", "Iris Lind", "iris lind", "\u0131ris lind", "I\u0307ris Lind", "i\u0307ris lind",
                          "\u212Aarl Berg", "Karl Berg", "\u212Bsa Holm", "\u00C5sa Holm", "\u00E5sa holm", "Mo\u017Fes Kay",
                          "Moses Kay", "Jan Gro\u1E9E", "Jan Gro\u00DF", "Jan Gross", "\u039D\u038A\u039A\u039F\u03A3",
                          "\u03BD\u03AF\u03BA\u03BF\u03C3", "\u039D\u03AF\u03BA\u03BF\u03C2", "\u01C4emal", "\u01C5emal",
                          "\u01C6emal", "D\u017Eemal", "Zo\u00EB", "Zoe\u0308", "Zoe", "\u00B5-Bar", "\u03BC-Bar"})
        names << QString::fromUtf8(n);
    return names;
}

class OwnNamesTest : public test::DeskFixture {};

} // namespace

TEST_F(OwnNamesTest, WhatTheDatabaseReadsAsOneNameIsOneForTheDesk) {
    const QStringList names = namesOfEveryKind();
    std::vector<qint64> ids;
    for (const QString& name : names) ids.push_back(conn->insert("Other", "OtherID", {{"OtherType", "Venue"}, {"OtherValue", name}}));
    for (size_t i = 0; i < ids.size(); ++i)
        for (const QString& asked : names) {
            const bool one = scalar("SELECT COUNT(*) FROM Other WHERE OtherID = ? AND OtherValue = ?", {ids[i], asked}).toInt() == 1;
            if (one) {
                EXPECT_TRUE(SameName(names[qsizetype(i)], asked)) << (names[qsizetype(i)] + " / " + asked).toStdString();
            }
        }
}

TEST(OwnNames, TheDeskReadsAsOneWhatDiffersOnlyInLetterCaseOrToTheEye) {
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"\u0130ris Lind", "IRIS LIND", true},          // the database lowers the dotted capital I to i
        {"\u212Aarl", "karl", true},                  // the Kelvin sign lowers to k
        {"JAN GRO\u1E9E", "jan gro\u00DF", true},       // the capital sharp s lowers to ß
        {"\u01C4emal", "\u01C5EMAL", true},             // the titlecase digraph lowers as its capital does
        // What the database keeps apart is two names for the desk too.
        {"I\u015F\u0131l Demir", "I\u015EIL DEMIR", false}, // the dotless i stays ı
        {"Mo\u017Fes Kay", "MOSES KAY", false},          // the long s stays ſ
        {"\u039D\u03AF\u03BA\u03BF\u03C2", "\u039D\u038A\u039A\u039F\u03A3", false}, // Σ lowers to σ, not ς
        {"\u00B5-Bar", "\u039C-BAR", false},             // the micro sign stays µ
        {"I\u0307ris Lind", "\u0130ris Lind", true},     // the letter and its mark apart
        {"Iris  Lind ", "iris lind", true},            // blanks
        {"Jan Gro\u00DF", "Jan Gross", false},           // one character is never two
        {"M\u00FCller", "Muller", false},               // marks count
        {"\u01C5emal", "D\u017Eemal", false},            // a digraph is one character
        {"\u0130ris Lind", "Iris Linde", false},
    };
    for (const auto& k : cases) {
        const QString a = QString::fromUtf8(k.a), b = QString::fromUtf8(k.b);
        EXPECT_EQ(SameName(a, b), k.same) << k.a << " / " << k.b;
        EXPECT_EQ(SameName(b, a), k.same) << k.b << " / " << k.a;
    }
}
