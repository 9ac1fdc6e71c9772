// Names that other rows address by name (a member's, a message group's, a reservation list's)
// are one row's alone: two names that differ only in letter case or in the blanks around them
// are the same name. A second such name, added or renamed, is refused where it is stored, in
// plain words that every error box shows as they stand (nameTakenError); blanks around a typed
// name are not kept. Every two names the statements that find rows by a name read as one (the
// database's case-insensitive comparison, alike on both engines) are the same name here too, so
// that no statement reaches another row's name; the desk reads more names as one, never fewer.
#pragma once
#include "platform/VbError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace brv {

namespace db {
class Connection;
}

// The same name: what the database compares as equal (db::EqualIgnoringCase of the names as
// stored: "İris" and "IRIS" are one, "ſam" and "sam" two), and besides names alike to the eye,
// their letter case set aside as the database sets it aside: a letter and its mark as one
// character or two, a no-break space or a run of blanks inside, a byte order mark or a
// zero-width space around.
bool SameName(const QString& a, const QString& b);
// A typed name as it is stored: without the blanks around it (spaces, Tabs, no-break spaces and
// the like) and the characters nobody sees there, as SameName sets them aside.
QString StoredName(const QString& typed);

// Two desks storing names of one kind at the same moment take turns, so that the check of a
// name and its write are one: on PostgreSQL a lock held to the end of the caller's transaction
// (SQLite's transactions take the write lock at their start already). Called first in the
// transaction that checks and writes the name.
enum class NameKind { Members = 1, MessageGroups, ReservationLists, ListEntries };
void TakeNamesLock(db::Connection& c, NameKind kind);
// Whether a save of the typed name keeps the stored one as every statement that finds rows by it
// reads it (letter case as the database compares it, blanks around the typed name aside): such a
// save needs no check, and an older database's second row of one name keeps its name so.
bool KeepsStoredName(const QString& stored, const QString& typed);
// The first of the names that is the same name as `name`; nothing when none is.
std::optional<QString> NameAmong(const QStringList& names, const QString& name);

// Refuses (nameTakenError) a name that shows nothing: blanks and characters nobody sees alone.
void RefuseNoName(const QString& typed);
// The error a data procedure raises for a name another row bears (or for a row others still
// address, which it will not delete): its words are what the box shows.
ProcError nameTakenError(const QString& words);
bool isNameTaken(const ProcError& error);

} // namespace brv
