// Option readers: an option is read by its typed key (OptionKeys.h), from its column of the
// one-row option table or its named text row, on every call. A missing, Null or unreadable
// value, and any failure, reads as the key's fallback (False, 0, "").
#pragma once
#include "app/OptionKeys.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// The statement that selects options' columns of the option row, for a reader with needs of
// its own (its own connection, a missing row told apart from a Null, two values at once). Its
// text is made from the declared keys alone; a named text of GlobalString has no column and
// does not compile.
template <typename... Keys>
QString OptionColumnQuery(const Keys&... keys) {
    QString columns;
    ((columns += (columns.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(keys.column)), ...);
    return QStringLiteral("SELECT %1 FROM GlobalValues").arg(columns);
}

bool GetOption(const BoolOption& key);
// The same on a connection of the caller's (the upgrade's own, a procedure's transaction).
bool GetOption(db::Connection& c, const BoolOption& key);
// The same read inside a statement of the caller's, which saves the option its own exchange
// with the server: OptionSubquery is the value as a scalar subquery to select beside the
// statement's own columns, OptionFrom reads what it gave as GetOption would.
QString OptionSubquery(const BoolOption& key);
bool OptionFrom(const QVariant& value, const BoolOption& key);
double GetOption(const DoubleOption& key);
qint16 GetOption(const IntegerOption& key);
qint32 GetOption(const LongOption& key);
QString GetOption(const RowTextOption& key);
QString GetOption(const TextOption& key);

// Card protection as the database holds it now, which another desk may have switched since
// this one started: read, kept in the options snapshot (App().Options.CardProtectionOn, which
// what prints and shows follows) and returned. A failed read keeps the value followed last.
// Read it before text is screened for storing or sending: once for a save or a document, the
// value kept for all it screens.
bool FollowCardProtection();
// How many times FollowCardProtection has asked the database since the program started, by
// which the tests hold a save or a document to one read.
qint64 CardProtectionReads();

// The letters' closing word ("Valediction") with the one comma and blank that follow it
// ("Sincerely, "): the stored word may end in a comma of its own (a new database's
// "Sincerely,", or a word saved before the print options dropped it), which is not doubled.
QString ValedictionLine();

// The two boolean words as stored, for the configuration window's two boxes (a Null word
// reads as empty text). Nothing on any failure: the boxes then keep what they had.
struct TrueFalseValues {
    QString TrueValue;
    QString FalseValue;
};
std::optional<TrueFalseValues> GetTrueFalseValues();

} // namespace brv
