// The saved export definitions (LogbookExportDefs): export criteria kept under a name, shared
// by every user and workstation, and their one-line text.
//
// The text is made of sections joined by "ñ", each beginning with its head:
//   Logbook Categories:12=301,305:14=322   categories with their chosen fields (always;
//                                          "Logbook Categoriesñ" when none is chosen)
//   Date Ranges:Type=Entry Date:DateFrom=03/01/2007:DateTo=03/31/2007
//   Profile Types:7,9   Concierge:3   Group:5   the ticked rows' IDs (only with one ticked)
//   Status:2,0                             status and cancelled choice
//   Sort:3,0,4,1,0,0,0,0                   key and order position of each sort pair (always, last)
// Dates are always written month/day/year with "/", whatever the workstation's settings, as
// the definitions travel between workstations.
//
// For the window:
//   if (auto list = ExportDefinitionNames()) for (auto& d : *list) combo->addItem(d.name, d.id);
//   std::optional<qint32> id = CreateExportDefinition(name);      // nothing after the box
//   SaveExportDefinition(id, ExportDefinitionText(criteria));
//   std::optional<QString> text = LoadExportDefinition(id);       // "" for a row gone or empty
//   ExportDefinitionRead read = ReadExportDefinition(*text, offer, resetCriteria);
//   DeleteExportDefinition(id);
// Every failure shows the window's box ("Procedure: SaveExportDefinition of Form frmExport").
#pragma once
#include "export/ExportCriteria.h"
#include "platform/VbError.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

// The definition text of the criteria (its output file is kept apart, per user).
QString ExportDefinitionText(const ExportCriteria& criteria);

// What the window offers: a definition naming an ID that is not offered no longer fits.
struct ExportOffer {
    std::vector<ExportChoice> categories, profileTypes, concierges, groups;
    // A category's data-entry fields in design order, as the window would show them.
    std::function<std::vector<BackPanelItem>(qint32 logTypeId)> fieldsOf;
};

// A definition read onto the window's reset criteria (start): each section in the text's
// order sets its criterion (other heads and empty sections are passed over); the categories it
// chooses come first, in its order, before those start had shown. The first thing that does
// not fit (an ID not offered, a category without "=", a status or sort position outside its
// choices, fewer than eight sort values, a date that is none) stops the reading: misfit
// holds its error and criteria what was read before it. The output file is start's.
struct ExportDefinitionRead {
    ExportCriteria criteria;
    std::optional<ProcError> misfit;
};
ExportDefinitionRead ReadExportDefinition(const QString& text, const ExportOffer& offer, const ExportCriteria& start);

// A stored definition's ID and name, for the list.
struct ExportDefinitionItem {
    qint32 id = 0;
    QString name;
};

// Every definition by name; nothing after the box.
std::optional<std::vector<ExportDefinitionItem>> ExportDefinitionNames();
// Stores a new definition under the name (trimmed), without text yet; its ID from the
// insert, or nothing after the box.
std::optional<qint32> CreateExportDefinition(const QString& name);
// Replaces the definition's text; true also when another workstation has deleted the row
// (nothing to change), false after the box.
bool SaveExportDefinition(qint32 id, const QString& text);
// The definition's text; "" when the row is gone or holds none; nothing after the box.
std::optional<QString> LoadExportDefinition(qint32 id);
// Deletes the definition; false after the box.
bool DeleteExportDefinition(qint32 id);

} // namespace brv
