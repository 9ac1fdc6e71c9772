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
//   std::optional<qint32> id = CreateExportDefinition(name, text); // nothing after the box
//   std::optional<StoredExportDefinition> stored = LoadExportDefinition(id);  // its text and stamp
//   ExportDefinitionRead read = ReadExportDefinition(stored->text, offer, resetCriteria);
//   SaveExportDefinition(id, ExportDefinitionText(criteria), stored->rowVersion);  // refused over a newer save
//   DeleteExportDefinition(id);
// Every failure shows the window's box ("Procedure: SaveExportDefinition of Form frmExport").
#pragma once
#include "export/ExportCriteria.h"
#include "platform/Db.h"
#include "platform/VbError.h"

#include <QString>
#include <QStringList>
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
// Stores a new definition under the name (trimmed) with its text, in one write; its ID from
// the insert, or nothing after the box (nothing stored).
std::optional<qint32> CreateExportDefinition(const QString& name, const QString& text = QString());
// A stored definition's text ("" when it holds none, or the row is gone) and its change stamp.
struct StoredExportDefinition {
    QString text;
    qint32 rowVersion = 0;
};
// The definition as stored; nothing after the box.
std::optional<StoredExportDefinition> LoadExportDefinition(qint32 id);
// Replaces the definition's text while its stamp is still the one it was loaded with (a new
// definition's is 0), and moves the stamp on: Written; ChangedElsewhere when another
// workstation saved it since (nothing written, no box); RowGone when it was deleted. Nothing
// after the box.
std::optional<db::StampCheck> SaveExportDefinition(qint32 id, const QString& text, qint32 rowVersion);
// The same on a connection of the caller's; errors reach the caller.
db::StampCheck StoreExportDefinition(db::Connection& c, qint32 id, const QString& text, qint32 rowVersion);
// Deletes the definition; false after the box.
bool DeleteExportDefinition(qint32 id);

// A design save's step (AddDesignSaveStep): the data-entry fields the definitions choose of the
// category, named by their rows' IDs, follow the fields to the IDs the save gives their rows (a
// field the save frees keeps the ID it had, which the definition's reading then reports); every
// other character of a definition stays as it is, and each changed definition's stamp moves on.
// No words.
struct DesignSaveChanges;
QStringList CarryDefinitionFields(db::Connection& c, const DesignSaveChanges& changes);

} // namespace brv
