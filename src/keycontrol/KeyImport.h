// The imports of keys and key holders from the hotel's CSV files ("KeyList.csv",
// "EmployeeList.csv" in the database folder): plain lines split at every comma, UTF-8 or,
// where a file is not valid UTF-8, Windows-1252. A file with a line of too many fields is
// refused whole; a line with too few stops the import there, the lines before it kept.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brv {

class ProcError;

// The key control window's own warning box: "Error: " and the number, "Occurred at:  " and
// the procedure " of Form frmKeyControl", "Description:" and the text, with the exclamation icon.
void ShowKeyFormError(const QString& procedure, const ProcError& error);

// The file's lines: UTF-8 when the bytes are valid UTF-8, else Windows-1252; CR LF or LF
// ends a line, and a last line end adds no empty line.
QStringList ImportLines(const QByteArray& bytes);

// Imports "KeyList.csv" / "EmployeeList.csv" from the folder (ending in "/"); a key group not
// yet in the "KeyGroup" list is added to it without surrounding blanks. False when the file
// is missing, refused or the import stopped (after its box).
bool ImportKeyList(const QString& folder);
bool ImportEmployeeList(const QString& folder);

} // namespace brv
