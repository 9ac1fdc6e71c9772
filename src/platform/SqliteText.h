// Letter case on SQLite as on PostgreSQL's case-insensitive text: NOCASE compares every
// letter without regard to case (not only A to Z), and LIKE matches the same way.
//
// Both compare the texts lowered character by character (each character's simple lower
// case, as PostgreSQL's lower() does), so accents still count: "Müller" = "MÜLLER",
// "é" <> "e". Texts order by their lowered characters' code points, as PostgreSQL orders
// them under a C.UTF-8 collation; U+FFFF, which is no character, orders above every
// character, so "text" <= x < "text" + U+FFFF holds exactly the texts that begin with
// "text" in any letter case.
#pragma once
#include <QString>
#include <QStringView>

class QSqlDatabase;

namespace brv::db {

// The letter case both engines compare text columns without: each character's simple lower
// case, one character for one (the dotted capital I lowers to a plain i, the Kelvin sign to
// k; the long s, the final sigma and the dotless i stay as they are). Whatever the desk
// compares in place of a statement compares so.
char32_t LowerCaseOf(char32_t c);
// The text lowered character by character; a lone surrogate stays as it is.
QString LowerCased(QStringView text);
// Whether a case-insensitive column holds the two texts as one: "İris" and "IRIS" are,
// "ſam" and "sam" are not.
bool EqualIgnoringCase(QStringView a, QStringView b);

// The version of these rules that an SQLite file's NOCASE indexes were built with, kept in
// the file's PRAGMA user_version. A file without it has its NOCASE indexes rebuilt once.
inline constexpr int kSqliteTextRulesVersion = 1;

// Installs the comparison and LIKE on an open SQLite connection, and rebuilds the file's
// NOCASE indexes when they were built with other rules. Raises DbError when the connection
// is not an SQLite one this program can extend.
void InstallSqliteTextRules(QSqlDatabase& database);

} // namespace brv::db
