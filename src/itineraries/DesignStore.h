// The data-entry designs of the logbook categories: up to fifteen captioned fields per
// category (DEDesign), each in its slot 0 to 14, whose values the entries keep inside their
// notes behind the captions. The editor's design value, its load and save, and the reads the
// rest of the desk makes of a category's fields.
#pragma once
#include "itineraries/Redesign.h"
#include "logbook/EntryWindowReads.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

struct UserState;

constexpr int kDesignSlots = 15;

// One slot of a design as the editor holds it.
struct DesignSlot {
    QString label;        // the caption as typed; "" leaves the slot free
    QString loadedLabel;  // the caption the slot held when the design was loaded ("" none)
    bool numbersOnly = false;
    bool doNotPrint = false;
    QString code = QStringLiteral("0"); // the contact-link code as text; anything but a number saves as 0
    bool locked = false;  // locked from outside the desk; a save keeps the lock
    qint32 designId = 0;
};
using DataEntryDesign = std::array<DesignSlot, kDesignSlots>;

// A category's design as the editor loads it: every slot free but those the category uses,
// each with its caption as loaded. A read error shows the module box; the slots read until
// then are kept.
DataEntryDesign GetDEEditDefinition(qint32 logTypeId);

// The caption of a field removed in this design (its slot left free) that another slot takes
// over from its own loaded caption, which would merge two fields' values under one caption
// in the stored entries; nothing when there is none.
std::optional<QString> RemovedLabelTaken(const DataEntryDesign& design);
QString RemovedLabelMessage(const QString& label);

// Saves a category's design in one transaction: its rows replaced by the slots that have a
// caption, and every changed caption carried into the category's current and archived
// entries (onChange is told each old and new caption once the save is committed). A design
// that gives a removed field's caption to another slot is refused with its message (Failed).
// On failure the module box shows, onChange is told nothing, and the design and the entries
// stay as they were. Given the category's design as the editor loaded it, a design another
// desk saved since is not overwritten (changed elsewhere, no box); two desks saving one
// category wait for each other. A caption the restaurant partner's options name follows the
// change into the options, unless another category still has a row of that caption: the save
// then says so. The other stores that name the category's fields follow it too (AddDesignSaveStep).
db::SaveResult UpdateDEDefinition(qint32 logTypeId, const QString& categoryName, const DataEntryDesign& design,
                                  const UserState& user,
                                  const std::function<void(const QString& oldLabel, const QString& newLabel)>& onChange = {},
                                  const DataEntryDesign* loaded = nullptr);

// The same on a connection of the caller's, without the removed-caption check, the boxes or
// onChange; errors reach the caller. untold: the words of what the save could not carry (the
// partner's captions, the steps' words).
db::SaveResult UpdateDEDefinitionOn(db::Connection& c, qint32 logTypeId, const QString& categoryName,
                                    const DataEntryDesign& design, const QString& initials,
                                    const DataEntryDesign* loaded = nullptr, QStringList* untold = nullptr);

// What a design save changes that stores beside the entries' notes name: the category, each
// caption the save renames (the slot's caption as loaded and as saved), and each field the save
// keeps with its row's ID as stored before the save and after it (every save gives the fields
// new IDs). A slot the save frees has neither.
struct DesignSaveChanges {
    qint32 logTypeId = 0;
    QString categoryName;
    std::vector<CaptionChange> captions;
    std::vector<std::pair<qint32, qint32>> fieldIds; // before, after
    // The caption a store names, as the save renames it, compared as the store's readers
    // compare it (an exact match first); nothing when the save keeps the caption.
    std::optional<QString> renamed(const QString& caption, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // The ID a field's row has after the save; nothing for a row the save frees or never had.
    std::optional<qint32> fieldId(qint32 before) const;
};

// The stores that name a category's fields by caption or by row ID (a custom form, the interface
// translations and timed-service links, the dispatch's mapping, the saved report and export
// definitions) follow a design save: the itineraries area carries its own custom forms, and each
// other area that keeps such a store adds its step at its install. The save runs them all in its
// own transaction, after it stored the design and renamed the entries' captions, so that a
// failure of any keeps the old design everywhere. A step answers the words of what it could not
// carry, which the save shows once it is committed. Each step reads what it stores once and maps
// it in one pass, so that swapped captions stay apart. Errors reach the save.
using DesignSaveStep = std::function<QStringList(db::Connection&, const DesignSaveChanges&)>;
void AddDesignSaveStep(DesignSaveStep step);
// A step's writes: each row of the table (by its key) takes the columns the save renamed, and its
// change stamp moves on, so that a window that loaded the row before the save is refused.
using CarriedRows = std::vector<std::pair<qint32, db::ColumnValues>>;
void WriteCarriedRows(db::Connection& c, const QString& table, const QString& keyColumn, const CarriedRows& rows);

// The reads of the entry windows (handed to the logbook area at start). Errors answer the
// empty value and show nothing, but for GetDEFormElements (see FormStore.h).
qint32 CheckForAnyDE(qint32 logTypeId);
std::vector<DEDesignRow> GetDEDesign(qint32 logTypeId);
// The same on a connection of the caller's (a save that reads the design inside its own
// transaction); errors reach the caller.
std::vector<DEDesignRow> GetDEDesign(db::Connection& c, qint32 logTypeId);
// The category's design read inside the caller's transaction, held against a save of it until that
// transaction ends; and its captions by slot, as a panel lays them out.
std::vector<DEDesignRow> GetHeldDEDesign(db::Connection& c, qint32 logTypeId);
std::vector<QString> HeldDesignCaptionsOn(db::Connection& c, qint32 logTypeId);

// Every category's design rows, by category ID, in one read: each category's as GetDEDesign
// reads it (a category whose rows cannot be read has none; nothing when the read fails).
std::map<qint32, std::vector<DEDesignRow>> GetDEDesigns();
// Whether any field of the category links a contact datum (the codes add up above 0).
bool CheckForContact2DE(qint32 logTypeId);

// The category's captions in slot order; nothing after an error (its box shown).
QStringList GetDEElements(qint32 logTypeId);
// The captions of the category named, in alphabetical order; nothing when the category is
// unknown or has no fields, or after an error (its box shown).
std::optional<QStringList> GetLogbookCustomItems(const QString& categoryName);
// The caption of a slot as a control shows it (ampersands doubled); " " for a free slot, a
// field not printed, or after an error.
QString GetDELabel(qint32 logTypeId, qint32 slot);
// Every distinct caption of every category, in alphabetical order; nothing after an error
// (its box shown).
QStringList GetUniqueDEs();

// One field of a category for the export and the field mapping.
struct BackPanelItem {
    qint32 DesignID = 0;
    qint32 LogTypeID = 0;
    qint32 SequenceNo = 0;
    QString LabelText;     // trimmed, one trailing colon removed
    bool EncryptThis = false;
    bool XKDRLocked = false;
    qint32 Contact2DE = 0;
    bool Chosen = false;   // kept by the export window for the fields the user ticks
};
// The category's fields in slot order; after an error the box shows and the fields read until
// then are answered.
std::vector<BackPanelItem> GetLogbookBackPanelItems(qint32 logTypeId);

} // namespace brv
