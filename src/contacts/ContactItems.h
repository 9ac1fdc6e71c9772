// A contact's typed data items (telephone numbers, e-mail and web addresses, other values):
// at most one per contact and contact type, identified by that pair. The contact types
// themselves: a description, a kind ("T" telephone, "E" e-mail, "I" internet address, "O"
// other) and a display sequence. Everything runs on the contacts database.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// One item of a contact with its type, as the editor's grid lists it.
struct ContactItemRow {
    QString typeName;   // ContactType.ContactType
    QString value;
    qint32 typeId = 0;
    QString kind;       // TypeOfType
    bool isPrivate = false;
    bool operator==(const ContactItemRow&) const = default;
};

// Stores the value of the pair: a new row when the pair has none, else the value and flag of
// the existing row. False after the failure was shown (nothing changed).
bool InsertContactData(qint32 contactId, qint32 typeId, const QString& value, bool isPrivate);
bool UpdateContactData(qint32 contactId, qint32 typeId, const QString& value, bool isPrivate);
// 0, or the error number (nothing shown).
qint32 DeleteContactData(qint32 contactId, qint32 typeId);
qint32 DeleteContactDataAll(qint32 contactId);
// The stored item of the pair; nothing when there is none or after the failure was shown.
std::optional<ContactItemRow> GetCurrentContactValue(qint32 contactId, qint32 typeId);
// The contact's items in the types' display order; private items only when withPrivate.
// Errors show their box and give what was read.
std::vector<ContactItemRow> GetCurrentContactValues(qint32 contactId, bool withPrivate);
// The kind letter of a type; " " when there is none or on any error (silently).
QString GetTypeOfType(qint32 typeId);
// The contact's value of the type named "Business E-Mail Address"; "" when there is none or
// on any error (silently).
QString GetEmailContact(qint32 contactId);
// One part of a contact's address for a map: 0 name, 1 address, 2 city, 3 state, 4 postal
// code; "" for any other part, no contact or any error (silently).
QString GetContactForMap(qint32 contactId, int part);

// ---- Contact types ------------------------------------------------------------------------

struct ContactTypeRow {
    qint32 sequence = 0;
    QString description;
    qint32 typeId = 0;
    QString kind;
    bool operator==(const ContactTypeRow&) const = default;
};

// Every type ordered by its sequence. Errors show their box and give what was read.
std::vector<ContactTypeRow> GetContactTypes();
// The new TypeID, or 0 after the failure was shown.
qint32 InsertType(const QString& description, const QString& kind, qint32 sequence);
// False after the failure was shown (also when the type is gone).
bool UpdateType(qint32 typeId, const QString& description, const QString& kind, qint32 sequence);
// Renumbers every type 10, 20, 30 ... in display order, in one transaction. False after the
// failure was shown (nothing renumbered).
bool ResequenceTypes();
// The data items of a type; nothing when the count failed (silently).
std::optional<qint32> CountConData(qint32 typeId);
// Deletes the type with every data item of it, in one transaction: 0, or the error number
// (nothing shown, nothing deleted).
qint32 DeleteTypeAndData(qint32 typeId);

} // namespace brv
