// The limousine dispatch's configuration: the billing codes a ride may be charged to, and the
// mapping of each field of the dispatch request to the data-entry field that supplies it.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace brv {

struct OdsBillingCode {
    qint16 ID = 0;
    QString OdsCode;
    QString Description;
};

struct OdsFieldMapping {
    qint32 ID = 0;
    QString OdsElement;        // the field's name as the setup tab shows it
    QString OdsElementShort;   // the request file's key
    qint32 BvElementID = 0;    // the data-entry field (DEDesign); 0 when not mapped
    qint32 LogbookCategoryID = 0;
    bool Required = false;
};

// The lowest free ID at the first gap of the codes' IDs (1 for none); 0 after an error (shown).
qint16 GetNextOdsBillingID();

// The codes in ID order. A failure shows its box and leaves the codes read before it; an empty
// table leaves the list as it was, so a caller that reloads empties it first.
void GetOdsBillingCodes(std::vector<OdsBillingCode>& codes);

// False after a failure (shown).
bool DeleteOdsBillingCode(qint16 id);

// Stores a code, its texts trimmed. A new code whose ID another desk took meanwhile goes in
// under the next free ID. An edit given the code as its editor loaded it rewrites the code only
// while it still holds that: ChangedElsewhere when another desk changed it since (nothing
// written, no box). Failed after a failure (shown), a code deleted meanwhile included.
db::SaveResult SaveOdsBilling(qint16 id, const QString& code, const QString& description, bool isNew,
                              const OdsBillingCode* loaded = nullptr);

// The mapping rows in ID order (rows are made with the installation, never here); the list
// as GetOdsBillingCodes treats it.
void LoadOdsLabels(std::vector<OdsFieldMapping>& mappings);

// Writes each row's data-entry field and category, all or none, provided the stored mapping is
// still the one the tab loaded (the same rows, fields and categories): the rows hang together
// (every field matched, none twice), so a mapping another desk saved since is never mixed
// with this one. The desks take turns. Saved; ChangedElsewhere (nothing written, no box);
// Failed after a failure (shown), an empty list included.
db::SaveResult SaveOdsMappings(const std::vector<OdsFieldMapping>& mappings, const std::vector<OdsFieldMapping>& loaded);
// The same on a connection of the caller's: false when the stored mapping is no longer the one
// loaded; errors reach the caller.
bool StoreOdsMappings(db::Connection& c, const std::vector<OdsFieldMapping>& mappings,
                      const std::vector<OdsFieldMapping>& loaded);

// A design save's step (AddDesignSaveStep): the mapping's rows of the category follow its fields
// to the IDs the save gives their rows (a field the save frees keeps the ID it had, and stays
// unmatched); a tab that loaded the mapping before then meets it as changed elsewhere. The
// desks' saves of the mapping take turns with it. No words.
struct DesignSaveChanges;
QStringList CarryOdsMappingFields(db::Connection& c, const DesignSaveChanges& changes);

// The logbook category of limousine bookings: the first mapping row's, 0 when there is none or
// after an error (not shown).
qint32 GetOdsMappingCategory();

// The logbook category whose entries are limousine bookings, while the program runs: read from
// the mapping at its first use, and set anew when the mapping is saved. 0: none.
qint32 OdsLimoCategoryID();
void SetOdsLimoCategoryID(qint32 categoryId);

} // namespace brv
