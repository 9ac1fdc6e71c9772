// The rights of a user: one string of "0"/"1" per area in the user's rights row,
// character n granting right n of the area.
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace brv {

struct UserState;

// The rights column of an area name ("Tabs", "Globals", "Contacts", "Events", "Logbook",
// "Messages", "Others", "Profiles", "Administration", "Maintenance", "AddOns"); empty for
// any other name.
QString RightsColumn(const QString& area);
// Whether the user holds right `position` (from 1) of the area, read afresh at every call.
// Fails closed: nobody logged on, the guest viewer, no rights row, an unknown area, a
// position outside the string, a character that is not a non-zero digit or any database
// error answers false, without a message. Callers let administrators through themselves.
bool CheckSecurity(const QString& area, qint16 position, const UserState& user);
// The button-level rule of the main window's commands: administrators and restricted users
// pass; others need the position of the area (CheckSecurity).
bool HoldsRight(const UserState& user, const QString& area, int position);
// The rule of the launch pad's entries, as a check an entry carries: administrators pass;
// others need the position of the area (CheckSecurity).
std::function<bool(const UserState&)> AdministratorOrRight(const QString& area, qint16 position);

// The logon names (upper-cased) of the administrators who may use the query console: the
// key/value setting "QueryMasterUsers", names separated by commas or semicolons, which the
// configuration window's security tab edits; the first-run account "CONCIERGE" when the
// setting is missing. Empty after a failed read.
QStringList QueryMasterUsers();
bool MayUseQueryMaster(const UserState& user);

} // namespace brv
