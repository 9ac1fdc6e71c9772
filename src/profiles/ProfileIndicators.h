// Profile indicators (a profile's values under indicator types: arrival date, spouse name,
// room number, GuestID ...) and the indicator types they refer to by name. A private type
// and its values are shown to administrators only; every value carries its type's sequence
// and private flag as copies, kept in step when the type changes.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// ---- Values ------------------------------------------------------------------------------

struct IndicatorRow {
    qint32 ProfilePIID = 0;
    QString PreferenceType, PreferenceSelection;
};

// The profile's values a user sees (administrators every one, others the public ones), by
// sequence, type name and value. Empty after the failure was shown.
std::vector<IndicatorRow> GetProfilePI(qint32 profileId, bool isAuthorized);
// Adds a value under the type, with the type's sequence (the caller's) and private flag.
// False after the failure was shown.
bool InsertProfilePI(qint32 profileId, const QString& type, qint32 sequence, const QString& value);
// Rewrites the value's row under the type, renewing its sequence and private flag. False after
// the failure was shown (also when the row is gone).
bool UpdateProfilePI(qint32 profilePIID, const QString& type, qint32 sequence, const QString& value);
// 0, or the number of the error that stopped it (nothing shown).
qint32 DeleteProfilePI(qint32 profilePIID);
// One value of that type of the profile (of several, the one with the lowest row ID); "" when
// there is none or on any error. Private values are returned to every caller.
QString GetProfileIndicator(qint32 profileId, const QString& typeName);

// ---- Types -------------------------------------------------------------------------------

// One item of a type combo: its text, its item data (the type's sequence; 0 for
// "*All Indicators"; none for the pseudo types) and the type's entry hint.
struct IndicatorTypeItem {
    QString text;
    std::optional<qint32> itemData;
    QString entryHint;
};
// "*All Indicators" (withAll), the four pseudo types "*Business Email", "*Group Name",
// "*Job/Title", "*Last Contacted" (withPseudo), then the types the user may see, by name
// (byName) or by sequence and name. Empty after the failure was shown.
std::vector<IndicatorTypeItem> GetProfileTypes(bool withAll, bool withPseudo, bool byName, bool isAuthorized);

// An item of the administration list: key TypeID, text "0005 - Arrival Date", and the type's
// name as stored, which the page goes by (never cut from the text).
struct IndicatorTypeListItem {
    qint32 typeId = 0;
    QString text;
    QString name;
};
// Every type by sequence and name; a type whose private flag is set or empty only for
// administrators. Empty after the failure was shown.
std::vector<IndicatorTypeListItem> GetAllPreferenceTypes(bool isAuthorized);

// What the administration panel edits of a type.
struct IndicatorTypeValues {
    QString entryHint, emailAddress;
    bool isPrivate = false;
    qint32 sequence = 0;
};
// The type's panel values; nothing after the failure was shown (also when it is gone).
std::optional<IndicatorTypeValues> GetProfileType(qint32 typeId);
// The type's private flag; false when there is no such type, for an empty flag and on errors.
bool GetPublicPrivatePT(const QString& typeName);
// 0 when a type of that name exists; 3021 when none does; another error's number.
qint32 GetThePrefType(const QString& typeName);
// The type's sequence; 1000 when there is none or it cannot be read.
qint32 GetThePrefSequence(const QString& typeName);
// Adds a type with the panel's values. False after the failure was shown.
bool InsertProfleType(const QString& typeName, const IndicatorTypeValues& values);
// Adds a bare type: empty hint and e-mail address, sequence 0, public. False after the failure was shown.
bool InsertProfleTypeGI(const QString& typeName);
// Stores the panel's values for the type and copies its sequence and private flag into the
// type's values, in one transaction. False after the failure was shown.
bool UpdatePrefSequenceNo(const QString& typeName, const IndicatorTypeValues& values);
// Moves every value of the old type to the new one, giving them the new type's sequence and
// private flag, and then deletes the old type, in one transaction. False after the failure
// was shown (nothing moved or deleted); also when the new type does not exist.
bool ReplacePrefType(const QString& oldName, const QString& newName);
// 0, or the number of the error that stopped it (nothing shown). Values are not touched.
qint32 DeletePreferenceType(const QString& typeName);
// The number of values under the type; 0 on any failure.
qint32 CountUsedPreference(const QString& typeName);

// ---- The callers' orders (the administration page and the options window) --------------

// The administration panel as typed; the entry hint as the caller cleaned it.
struct IndicatorTypePanel {
    QString name, replaceWith, entryHint, emailAddress, sequence;
    bool isPrivate = false;
};

enum class IndicatorTypeResult { Done, Exists, Missing, Refused, Failed, NothingChosen, NotStored };

// Add: a new name becomes a type with the panel's values (an empty sequence reads 1000); an
// existing name is left alone (Exists); a sequence that is no whole number fails (shown).
IndicatorTypeResult AddIndicatorType(const IndicatorTypePanel& panel);
// Update: the panel's hint, e-mail address, private flag and sequence (empty reads 1000) for
// the type named (trimmed), and its values in step. A blank name is NothingChosen, a name no
// type has NotStored (nothing written, nothing shown).
IndicatorTypeResult UpdateIndicatorType(const IndicatorTypePanel& panel);
// Replace: the old type must exist (Missing); "GuestID" (in any letter case) is refused while
// the desk uses guest IDs, and so is an empty replacement or the type's own name (Refused); a
// new target is made from the panel, an existing one kept as it is; the values move to it and
// the old type goes, all in one transaction (Failed, its box shown: nothing changed).
IndicatorTypeResult ReplaceIndicatorType(const IndicatorTypePanel& panel, bool useGuestId);
// Whether the type may be deleted: the number of values still under it (a delete is refused
// while it is above 0) and whether it is the guest-ID type the desk uses (in any letter case).
struct IndicatorDeleteCheck {
    qint32 inUse = 0;
    bool guestIdType = false;
    bool allowed() const { return inUse == 0 && !guestIdType; }
};
IndicatorDeleteCheck CheckIndicatorDelete(const QString& typeName, bool useGuestId);
// Whether the name (trimmed) is the guest-ID type's, "GuestID", in any letter case: the desk
// matches type names without regard to case.
bool IsGuestIdType(const QString& typeName);
// The options window with the guest-ID option on: the bare "GuestID" type, once.
IndicatorTypeResult EnsureGuestIdType();

} // namespace brv
