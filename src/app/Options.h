// Option accessors: callers name an option by its logical name; the accessors map it to its
// column of the one-row option table or its named text row, and read the database on every
// call. Unknown names and every failure give the empty value (False, 0, ""); an unknown name
// is also reported to the handler below, so that a misspelt name cannot pass unseen.
#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// Told of every unknown option name (accessor, name). The program logs it; tests fail on it.
using UnknownOptionHandler = std::function<void(const QString& accessor, const QString& name)>;
void SetUnknownOptionHandler(UnknownOptionHandler handler);

bool GetOptionBoolean(const QString& optionName);
// The same on a connection of the caller's (the upgrade's own).
bool GetOptionBoolean(db::Connection& c, const QString& optionName);
double GetOptionDouble(const QString& optionName);
qint16 GetOptionInteger(const QString& optionName);
QString GetOptionString(const QString& optionName);

// The column or row an option name maps to; empty when the accessor does not know the name.
QString OptionBooleanColumn(const QString& optionName);
QString OptionDoubleColumn(const QString& optionName);
QString OptionIntegerColumn(const QString& optionName);
QString OptionStringRow(const QString& optionName);

// The two boolean words as stored, for the configuration window's two boxes (a Null word
// reads as empty text). Nothing on any failure: the boxes then keep what they had.
struct TrueFalseValues {
    QString TrueValue;
    QString FalseValue;
};
std::optional<TrueFalseValues> GetTrueFalseValues();

// Turns the boolean words (TrueWord, FalseWord) of a statement into 1 and 0 where they
// stand as values: followed by a blank, ")" or "," or ending the statement. Text between
// single quotes is left as it is, so a user's text keeps its words.
QString AdjustSQLBooleans(const QString& statement);

} // namespace brv
