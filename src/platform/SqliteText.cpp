#include "platform/SqliteText.h"

#include "platform/Db.h"

#include <QByteArray>
#include <QChar>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <QtGlobal>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace brv::db {

namespace {

using Byte = unsigned char;

// A byte that does not start a well-formed UTF-8 character reads as a lone surrogate of its
// own (U+DC80 to U+DCFF): such values never come from well-formed text, so two different
// texts never read the same.
constexpr char32_t kStrayByteBase = 0xDC00;

bool continuation(Byte b) { return (b & 0xC0) == 0x80; }

// Reads the character at s (s < end) and moves s past it.
char32_t readCharacter(const Byte*& s, const Byte* end) {
    const Byte b = *s;
    if (b < 0x80) {
        ++s;
        return b;
    }
    const ptrdiff_t left = end - s;
    if (b >= 0xC2 && b <= 0xDF && left >= 2 && continuation(s[1])) {
        const char32_t c = char32_t(b & 0x1F) << 6 | (s[1] & 0x3F);
        s += 2;
        return c;
    }
    if (b >= 0xE0 && b <= 0xEF && left >= 3 && continuation(s[1]) && continuation(s[2])) {
        const char32_t c = char32_t(b & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
            s += 3;
            return c;
        }
    }
    if (b >= 0xF0 && b <= 0xF4 && left >= 4 && continuation(s[1]) && continuation(s[2]) && continuation(s[3])) {
        const char32_t c = char32_t(b & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 | char32_t(s[2] & 0x3F) << 6 | (s[3] & 0x3F);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            s += 4;
            return c;
        }
    }
    ++s;
    return kStrayByteBase + b;
}

Byte asciiLower(Byte b) { return b >= 'A' && b <= 'Z' ? Byte(b + ('a' - 'A')) : b; }

// Code point order, with U+FFFF above every character: the upper bound of a prefix range.
quint32 orderOf(char32_t c) { return c == 0xFFFF ? 0x110000u : quint32(c); }

int compareFrom(const Byte* a, const Byte* aEnd, const Byte* b, const Byte* bEnd) {
    while (a < aEnd && b < bEnd) {
        const char32_t x = LowerCaseOf(readCharacter(a, aEnd));
        const char32_t y = LowerCaseOf(readCharacter(b, bEnd));
        if (x != y) return orderOf(x) < orderOf(y) ? -1 : 1;
    }
    return int(a < aEnd) - int(b < bEnd);
}

// The NOCASE collation. Texts of plain ASCII (most names) compare byte by byte as SQLite's
// own NOCASE does; from the first character beyond ASCII on, by lowered characters.
int compareNoCase(void*, int aSize, const void* aText, int bSize, const void* bText) {
    const Byte* a = static_cast<const Byte*>(aText);
    const Byte* b = static_cast<const Byte*>(bText);
    const Byte* aEnd = a + aSize;
    const Byte* bEnd = b + bSize;
    while (a < aEnd && b < bEnd) {
        const Byte x = *a;
        const Byte y = *b;
        // A character beyond ASCII may lower to an ASCII letter (the Kelvin sign to "k").
        if ((x | y) & 0x80) return compareFrom(a, aEnd, b, bEnd);
        const Byte lx = asciiLower(x);
        const Byte ly = asciiLower(y);
        if (lx != ly) return int(lx) - int(ly);
        ++a;
        ++b;
    }
    return int(a < aEnd) - int(b < bEnd);
}

// ---- LIKE ---------------------------------------------------------------------------

constexpr char32_t kAnyOne = 0xFFFFFFFE;  // "_"
constexpr char32_t kAnyMany = 0xFFFFFFFF; // "%"
constexpr char32_t kNoEscape = 0xFFFFFFFD;

// A LIKE pattern read once per statement: lowered characters and the two wildcards.
struct LikePattern {
    char32_t escape = kNoEscape;
    bool endsInEscape = false; // a pattern ending in its escape character matches nothing
    std::vector<char32_t> items;
    // "%text%" with plain ASCII text between the two "%", lowered: the common "holds" search,
    // which an ASCII text answers by a byte search.
    std::string asciiInfix;
    bool isAsciiInfix = false;
};

LikePattern readPattern(const Byte* s, const Byte* end, char32_t escape) {
    LikePattern pattern;
    pattern.escape = escape;
    pattern.items.reserve(size_t(end - s));
    while (s < end) {
        char32_t c = readCharacter(s, end);
        if (c == escape) {
            if (s == end) {
                pattern.endsInEscape = true;
                break;
            }
            pattern.items.push_back(LowerCaseOf(readCharacter(s, end)));
        } else if (c == '%') {
            if (pattern.items.empty() || pattern.items.back() != kAnyMany) pattern.items.push_back(kAnyMany);
        } else if (c == '_') {
            pattern.items.push_back(kAnyOne);
        } else {
            pattern.items.push_back(LowerCaseOf(c));
        }
    }
    const auto& items = pattern.items;
    if (!pattern.endsInEscape && items.size() >= 2 && items.front() == kAnyMany && items.back() == kAnyMany) {
        pattern.isAsciiInfix = true;
        for (size_t i = 1; i + 1 < items.size(); ++i) {
            if (items[i] >= 0x80) { // a wildcard or a character beyond ASCII
                pattern.isAsciiInfix = false;
                break;
            }
            pattern.asciiInfix += char(items[i]);
        }
    }
    return pattern;
}

// The answer of an ASCII "%text%" pattern for a text of plain ASCII; nothing when the text
// holds a character beyond ASCII (which may lower to an ASCII letter).
std::optional<bool> asciiInfixMatches(const LikePattern& pattern, const Byte* s, const Byte* end) {
    const std::string& needle = pattern.asciiInfix;
    const size_t n = size_t(end - s);
    for (size_t i = 0; i < n; ++i)
        if (s[i] & 0x80) return std::nullopt;
    if (needle.size() > n) return false;
    for (size_t i = 0; i + needle.size() <= n; ++i) {
        size_t k = 0;
        while (k < needle.size() && asciiLower(s[i + k]) == Byte(needle[k])) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

// Matches with one way back, to the last "%": time bounded by pattern length times text length.
bool likeMatches(const LikePattern& pattern, const Byte* s, const Byte* end) {
    if (pattern.endsInEscape) return false;
    if (pattern.isAsciiInfix)
        if (const auto answer = asciiInfixMatches(pattern, s, end)) return *answer;
    const std::vector<char32_t>& items = pattern.items;
    const size_t count = items.size();
    size_t p = 0;
    size_t afterMany = std::numeric_limits<size_t>::max();
    const Byte* retry = nullptr;
    while (s < end) {
        if (p < count && items[p] == kAnyMany) {
            afterMany = ++p;
            retry = s;
            continue;
        }
        if (p < count) {
            const Byte* next = s;
            const char32_t c = LowerCaseOf(readCharacter(next, end));
            if (items[p] == kAnyOne || items[p] == c) {
                s = next;
                ++p;
                continue;
            }
        }
        if (afterMany == std::numeric_limits<size_t>::max()) return false;
        // The last "%" takes one character more.
        readCharacter(retry, end);
        s = retry;
        p = afterMany;
    }
    while (p < count && items[p] == kAnyMany) ++p;
    return p == count;
}

void deletePattern(void* pattern) { delete static_cast<LikePattern*>(pattern); }

// like(pattern, text[, escape]): "text LIKE pattern [ESCAPE escape]" without regard to case
// for every letter. Null in any argument gives Null.
void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;
    char32_t escape = kNoEscape;
    if (argc == 3) {
        const Byte* e = sqlite3_value_text(argv[2]);
        const Byte* eEnd = e + sqlite3_value_bytes(argv[2]);
        if (e != eEnd) escape = readCharacter(e, eEnd);
        if (escape == kNoEscape || e != eEnd) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const Byte* patternText = sqlite3_value_text(argv[0]);
    const int patternSize = sqlite3_value_bytes(argv[0]);
    if (patternSize > sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    const Byte* text = sqlite3_value_text(argv[1]);
    const Byte* textEnd = text + sqlite3_value_bytes(argv[1]);
    // The pattern is read once while it stays the same (a bound value, a literal).
    if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0)); kept && kept->escape == escape) {
        sqlite3_result_int(context, likeMatches(*kept, text, textEnd) ? 1 : 0);
        return;
    }
    auto* pattern = new LikePattern(readPattern(patternText, patternText + patternSize, escape));
    sqlite3_result_int(context, likeMatches(*pattern, text, textEnd) ? 1 : 0);
    // SQLite owns it from here on and may free it at once.
    sqlite3_set_auxdata(context, 0, pattern, deletePattern);
}

// ---- Installing ---------------------------------------------------------------------

[[noreturn]] void fail(const QString& what, sqlite3* handle) {
    const QString detail = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
    throw DbError(dberr::ConnectionFailed, detail.isEmpty() ? what : what + ": " + detail, QString(), QString());
}

int userVersion(sqlite3* handle) {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

bool run(sqlite3* handle, const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Indexes built with SQLite's own NOCASE may order texts beyond ASCII otherwise: they are
// rebuilt once per file, and the file is marked. A file that cannot be written now (busy,
// read-only, two rows now equal under a unique index) is tried again at its next opening.
void rebuildOldIndexes(sqlite3* handle) {
    if (userVersion(handle) == kSqliteTextRulesVersion) return;
    if (!run(handle, "BEGIN IMMEDIATE")) {
        qWarning("The NOCASE indexes could not be rebuilt now: %s", sqlite3_errmsg(handle));
        return;
    }
    // Another connection may have rebuilt them while this one waited for the lock.
    const QByteArray mark = QByteArray("PRAGMA user_version = ") + QByteArray::number(kSqliteTextRulesVersion);
    const bool done = userVersion(handle) == kSqliteTextRulesVersion ||
                      (run(handle, "REINDEX NOCASE") && run(handle, mark.constData()));
    if (done && run(handle, "COMMIT")) return;
    qWarning("The NOCASE indexes could not be rebuilt now: %s", sqlite3_errmsg(handle));
    run(handle, "ROLLBACK");
}

} // namespace

// The character's simple lower case, one character for one, as PostgreSQL's lower() gives it.
char32_t LowerCaseOf(char32_t c) {
    if (c < 0x80) return asciiLower(Byte(c));
    // Qt keeps the dotted capital I for its two-character full mapping; its simple one is "i".
    if (c == 0x0130) return 'i';
    return QChar::toLower(c);
}

QString LowerCased(QStringView text) {
    QString lowered;
    lowered.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSurrogate() && !(c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())) {
            lowered += c;
            continue;
        }
        const char32_t lower = LowerCaseOf(c.isHighSurrogate() ? QChar::surrogateToUcs4(c, text[++i]) : char32_t(c.unicode()));
        if (QChar::requiresSurrogates(lower)) {
            lowered += QChar(QChar::highSurrogate(lower));
            lowered += QChar(QChar::lowSurrogate(lower));
        } else {
            lowered += QChar(char16_t(lower));
        }
    }
    return lowered;
}

bool EqualIgnoringCase(QStringView a, QStringView b) { return LowerCased(a) == LowerCased(b); }

void InstallSqliteTextRules(QSqlDatabase& database) {
    const QVariant driverHandle = database.driver() ? database.driver()->handle() : QVariant();
    if (!driverHandle.isValid() || qstrcmp(driverHandle.typeName(), "sqlite3*") != 0)
        fail(QStringLiteral("The SQLite connection gives no handle for its text rules."), nullptr);
    sqlite3* handle = *static_cast<sqlite3* const*>(driverHandle.constData());
    if (!handle) fail(QStringLiteral("The SQLite connection gives no handle for its text rules."), nullptr);

    if (sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr) != SQLITE_OK)
        fail(QStringLiteral("The NOCASE comparison could not be installed"), handle);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (int arguments : {2, 3}) {
        if (sqlite3_create_function_v2(handle, "like", arguments, flags, nullptr, likeFunction, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            fail(QStringLiteral("LIKE could not be installed"), handle);
    }
    rebuildOldIndexes(handle);
}

} // namespace brv::db
