// The declared option keys, without a database.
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
