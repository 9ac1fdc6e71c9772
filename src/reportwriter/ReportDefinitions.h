// The saved report definitions (RWDefaults): named sets of report-writer criteria shared by
// every user and workstation, whose date range is kept as codes relative to today. The
// definition editor (frmRWDefaults) lists, loads, inserts, rewrites and deletes them; the
// report writer (frmVenCom) lists them and loads one to build its search.
//
// For the windows:
//   if (auto list = GetRWDefaults()) for (const auto& d : *list) combo->addItem(d.definition, d.defaultId);
//   RWDefinitionLoad load = GetRWDefault(id, RWLoadMode::Edit);      // or Build (with the dates)
//   switch (load.outcome) { Done: fill the controls from load.definition (and load.from, load.through);
//                           Gone: Ui().msgBox(kRWDefinitionGone); Failed: the box has been shown }
//   std::optional<qint32> id = InsertRWDefaults(definition);          // nothing after the box
//   RWOutcome saved = UpdateRWDefaults(definition);    // by defaultId, refused over a newer save
//   RWOutcome deleted = DeleteRWDefault(id);
// Every failure shows the module box ("Occurred at:  InsertRWDefaults of Module modDatabase")
// and stores nothing; a definition another workstation deleted meanwhile is Gone, without a
// box, for the window's refusal.
#pragma once
#include "app/Addressee.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

namespace db {
class Connection;
}

// The codes of a definition, each the index of the editor's option button.
// status: 0 "Open", 1 "Closed", 2 "All"; date type: 0 "Reference Date", 1 "Entry Date";
// database: 0 "Current", 1 "Archive".
// From: 0 "Today", 1 "First Day of This Month", 2 "First Day of Last Month", 3 "Yesterday",
// 4 "Tomorrow".
// Through: 0 "Today", 1 "Tomorrow", 2 "Seven Days from Today", 3 "Last Day of This Month",
// 4 "Last Day of Last Month", 5 "Yesterday".
struct RWDefinition {
    qint32 defaultId = 0;  // 0 for a definition not stored yet
    QString definition;    // the name exactly as typed (not trimmed)
    QString category;      // the category's name as the category lists show it
    QString firstDEE, secondDEE, thirdDEE;  // element captions; "" where none is chosen
    QString concierge;     // the chosen entry of the concierge list ("*All BV Users", "*" and a group, a name); ""
    QString conciergeKind; // the letter stored beside it (Addressee::kindCode); "" in older rows
    std::optional<Addressee> staff; // whom concierge stands for, as a load reads it (never written); none for ""
    bool dniCancel = false;  // "Do Not Include 'Cancelled' Entries"
    bool exportAll = false;  // "Export All Data Entry Elements"
    int currentArch = 0;
    int status = 0;
    int date1 = 0;  // date type
    int date2 = 0;  // from
    int date3 = 0;  // through
    qint32 rowVersion = 0;  // the change stamp the definition was read with
};

// A stored definition's name and ID, for the lists.
struct RWDefinitionItem {
    qint32 defaultId = 0;
    QString definition;
};

// Done; Gone: deleted at another workstation; ChangedElsewhere: saved at another workstation
// since it was read (nothing written); Failed after the box.
enum class RWOutcome { Done, Gone, ChangedElsewhere, Failed };

// What the refusal says when a definition was deleted at another workstation.
inline const QString kRWDefinitionGone =
    QStringLiteral("This Report Definition no longer exists.  It was deleted at another workstation.");

// Every definition by name (two of one name both listed); nothing after the box.
std::optional<std::vector<RWDefinitionItem>> GetRWDefaults();

enum class RWLoadMode { Edit, Build };
struct RWDefinitionLoad {
    RWOutcome outcome = RWOutcome::Failed;
    RWDefinition definition;  // texts as stored (a Null reads ""), a Null switch reads off
    // Build: the from and through dates worked out from today (the clock); none for a code
    // the list above does not know, whose box then keeps its text.
    std::optional<QDate> from, through;
};
RWDefinitionLoad GetRWDefault(qint32 defaultId, RWLoadMode mode);

// The dates of the codes on a day; none for an unknown code.
std::optional<QDate> RWFromDate(int code, const QDate& today);
std::optional<QDate> RWThroughDate(int code, const QDate& today);

// Stores a new definition (its defaultId is not read); its DefaultID, or nothing after the box.
std::optional<qint32> InsertRWDefaults(const RWDefinition& definition);
// Rewrites every column of the definition's row but its ID, provided the row still holds the
// change stamp it was read with; a definition another desk saved since is not written
// (ChangedElsewhere, no box). The second form runs on a connection of the caller's.
RWOutcome UpdateRWDefaults(const RWDefinition& definition);
RWOutcome UpdateRWDefaults(db::Connection& c, const RWDefinition& definition);
RWOutcome DeleteRWDefault(qint32 defaultId);
// The definitions whose staff is the renamed member or group follow its new name, their change
// stamps moved on (a step of the rename's transaction, AddStoredAddresseeRename). Errors reach
// the rename.
void RenameDefinitionStaff(db::Connection& c, const Addressee& from, const Addressee& to);
// The report definitions whose staff is the addressee, in the user's words.
QStringList DefinitionStaffUses(db::Connection& c, const Addressee& addressee);
// A design save's step (AddDesignSaveStep): the data-entry elements the definitions of the
// category (by name, as the database compares it) choose follow their renames, compared exactly,
// as the definition's boxes choose them; each changed definition's stamp moves on. No words.
struct DesignSaveChanges;
QStringList CarryDefinitionCaptions(db::Connection& c, const DesignSaveChanges& changes);

} // namespace brv
