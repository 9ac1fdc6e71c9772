// The rights of a user: one string of "0"/"1" per area in the user's rights row,
// character n granting right n of the area.
#pragma once
#include "security/DeclaredRights.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace brv {

struct UserState;

// The rights column of an area ("Tabs", "Globals", "Contacts", "Events", "Logbook",
// "Messages", "Others", "Profiles", "Administration", "Maintenance", "AddOns"); empty for a
// value outside the enumeration.
QString RightsColumn(RightsArea area);
// Whether the user holds the right, read afresh at every call. Fails closed: nobody logged
// on, the guest viewer, no rights row, a position outside the string, a character that is not
// a non-zero digit or any database error answers false, without a message. Callers let
// administrators through themselves.
bool CheckSecurity(Right right, const UserState& user);
// The button-level rule of the main window's commands: administrators and restricted users
// pass; others need the right (CheckSecurity).
bool HoldsRight(const UserState& user, Right right);
// The rule of the launch pad's entries, as a check an entry carries: administrators pass;
// others need the right (CheckSecurity).
std::function<bool(const UserState&)> AdministratorOrRight(Right right);

// The logon names (upper-cased) of the administrators who may use the query console: the
// key/value setting "QueryMasterUsers", names separated by commas or semicolons, which the
// configuration window's security tab edits; the first-run account "CONCIERGE" when the
// setting is missing. Empty after a failed read.
QStringList QueryMasterUsers();
bool MayUseQueryMaster(const UserState& user);

} // namespace brv
