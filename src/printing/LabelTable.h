// The two-column tables of the single-record sheets: labels, then bold values 5 inches wide,
// no border.
#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace brv {

class PageModel;

using LabelRows = std::vector<std::pair<QString, QString>>;

// Starts such a table of `rows` rows; the caller fills and ends it.
void StartLabelTable(PageModel& vp, int rows, const QString& labelWidth = QStringLiteral("1.5in"));
// Starts and fills one, a row per pair; a row whose label is empty stays empty. The caller
// ends it.
void LayLabelTable(PageModel& vp, const LabelRows& rows, const QString& labelWidth = QStringLiteral("1.5in"));

} // namespace brv
