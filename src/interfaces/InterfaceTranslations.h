// The translations of the interfaces' requests into logbook entries: per interface, request
// type and language, the logbook category and the data-entry field each request field fills.
// The interface programs outside the desk read them; the interface options window keeps them.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace brv {

struct InterfaceTranslation {
    qint32 IFTranslateID = 0;  // 0: not stored yet
    qint32 RowVersion = 0;     // the change stamp it was read with
    QString TypeOfInterface;
    QString TypeOfRequest;
    QString LogType;           // the logbook category's name
    qint32 LanguageCode = 0;
    std::array<QString, 15> IFDE;       // the request's field names
    std::array<QString, 15> DEElement;  // the data-entry captions they fill
};

struct InterfaceListItem {
    QString text;
    qint32 id = 0;
};

// The site's interfaces by name, with their IDs. A failure ends the list silently.
std::vector<InterfaceListItem> GetIFParameters();

// The request types of an interface (every language's row), by name, with the rows' IDs;
// nothing after a failure (shown).
std::optional<std::vector<InterfaceListItem>> GetIFCategorys(const QString& typeOfInterface);

// One stored translation; nothing when the row is gone or after a failure (shown).
std::optional<InterfaceTranslation> GetIFCategory(qint32 id);

// Stores a new translation: its ID, or nothing after a failure (shown).
std::optional<qint32> InsertInterfaceTranslation(const InterfaceTranslation& t);

// Rewrites the stored translation t.IFTranslateID while its stamp is still t.RowVersion, and
// moves the stamp on: Written; ChangedElsewhere when another workstation changed it since
// (nothing written, no box); RowGone when it was deleted. Nothing after a failure (shown).
std::optional<db::StampCheck> UpdateInterfaceTranslation(const InterfaceTranslation& t);
// The same on a connection of the caller's; errors reach the caller.
db::StampCheck StoreInterfaceTranslation(db::Connection& c, const InterfaceTranslation& t);

// A design save's step (AddDesignSaveStep): the data-entry captions that the translations and
// the timed-service links of the category (by its name or its ID) name follow their renames,
// compared exactly, as a booking's link compares them; each changed row's stamp moves on, so that
// a window that shows the row as it stood is refused. No words.
struct DesignSaveChanges;
QStringList CarryTranslationCaptions(db::Connection& c, const DesignSaveChanges& changes);

// Removes a translation: 0 when the statement ran (also when there was no such row), else the
// error's number; shows nothing.
long DeleteIFTranslate(qint32 id);

} // namespace brv
