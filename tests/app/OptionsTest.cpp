// The declared option keys and the boolean-word rewriting, without a database.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace brv;

TEST(OptionKeys, EachOptionHasItsOwnNameAndPlace) {
    // Two keys of one kind on the same column or row, or two options of one name, are a slip
    // of declaration ("CommonContacts" names a switch and a text on purpose).
    QSet<QString> names, places;
    auto declare = [&](const char* kind, const char* name, const char* place) {
        const QString n = QString::fromLatin1(name);
        EXPECT_TRUE(!names.contains(n) || n == "CommonContacts") << name;
        names.insert(n);
        const QString p = QString::fromLatin1(kind) + ":" + QString::fromLatin1(place);
        EXPECT_FALSE(places.contains(p)) << name;
        places.insert(p);
    };
    for (const auto& k : kBooleanOptions) declare("column", k.name, k.column);
    for (const auto& k : kDoubleOptions) declare("column", k.name, k.column);
    for (const auto& k : kIntegerOptions) declare("column", k.name, k.column);
    for (const auto& k : kLongOptions) declare("column", k.name, k.column);
    for (const auto& k : kTextOptions) declare("row", k.name, k.row);
}

TEST(AdjustSQLBooleansTest, RewritesOnlyUnquotedWords) {
    ResetAppState();
    App().Options.TrueWord = "True";
    App().Options.FalseWord = "False";
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"UPDATE GlobalValues SET FutureB6 = True", "UPDATE GlobalValues SET FutureB6 = 1"},
        {"UPDATE GlobalValues SET FutureB6 = False", "UPDATE GlobalValues SET FutureB6 = 0"},
        {"SET SecureContacts = False, SecureEvents = True, X = 1", "SET SecureContacts = 0, SecureEvents = 1, X = 1"},
        {"VALUES(True)", "VALUES(1)"},
        {"WHERE a = True AND b = False ", "WHERE a = 1 AND b = 0 "},
        {"WHERE TrueName = 1", "WHERE TrueName = 1"}, // not followed by a blank, ")" or ","
        {"SET x = IsTrue ", "SET x = Is1 "},          // only the character after the word counts
        {"SET x = Falsey", "SET x = Falsey"},         // ends with another character
        {"SET x = true", "SET x = true"},             // exact letter case
        {"SELECT 1", "SELECT 1"},
        {"", ""},
        // Quoted text keeps its words, also with doubled apostrophes inside it.
        {"SET Note = 'True, it''s False ', F = True", "SET Note = 'True, it''s False ', F = 1"},
        {"SET Note = 'ends True'", "SET Note = 'ends True'"},
    };
    for (const auto& c : cases) EXPECT_EQ(AdjustSQLBooleans(c.in), c.out) << c.in;

    App().Options.TrueWord = "Wahr";
    App().Options.FalseWord = "Falsch";
    EXPECT_EQ(AdjustSQLBooleans("SET a = Wahr, b = Falsch"), "SET a = 1, b = 0");
    EXPECT_EQ(AdjustSQLBooleans("SET a = True"), "SET a = True");
    ResetAppState();
}
