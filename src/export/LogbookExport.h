// The logbook export: the entries of the current logbook that match an export's criteria,
// written into a CSV file, one line each, under a heading line. A line holds eight fields of
// the entry (quoted where the CSV rule needs it, never trimmed), then one field per chosen
// data-entry field, in the order the categories were shown, holding the value found in the
// entry's whole note (its first part and the rest in the text rows) for an entry of that
// category and nothing for others.
//
//   if (!HasChosenCategory(criteria)) refuse;
//   try { qint64 rows = WriteExportFile(criteria, path); } catch (const std::exception& e) { box }
#pragma once
#include "export/ExportCriteria.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace brv {

// A data-entry field or its heading as the file holds it: blanks at either end removed, the
// desk's formula guard, and in double quotes (inner quotes doubled) when it holds a blank, a
// comma, a line break or a double quote; an empty text stays empty.
QString CsvQuote(const QString& text);

// The column a sort text orders by; nothing for "None" or an unknown text.
std::optional<QString> ExportSortColumn(const QString& sortText);

// The query of the criteria, every value bound: the chosen categories, then each criterion in
// use that has something to add, then the sort pairs that are not on "None" (entries of equal
// keys by their ID).
db::Statement ExportQuery(const ExportCriteria& criteria);

// The heading line's fields as written.
QStringList ExportHeading(const ExportCriteria& criteria);

// Writes the heading and every matching entry into the file at path, whole or not at all
// (an existing file stays as it was until the new one is complete); the number of entries
// written. Any failure (no chosen category, the folder, access to the file, the query, the
// write) throws.
qint64 WriteExportFile(const ExportCriteria& criteria, const QString& path);

} // namespace brv
