/*
 * Reads and writes the typed values of contacts and the types they belong to, with one short SQL
 * statement or transaction for most calls. A value points to its type by TypeID, and the two reads
 * that return whole items join the type table, so a value whose type row is gone does not appear
 * in them. No state is kept between calls. Saves and item reads show an error box, deletes hand
 * back an error number, and the small lookups fall back to a blank or empty result.
 */
#include "contacts/ContactItems.h"

#include "app/ErrorBoxes.h"
#include "contacts/ContactsConnection.h"

namespace brv {

namespace {

// Both item reads select these five columns under the same names, so a column renamed in one query
// must be renamed here too. A NULL PublicPrivate counts as not private.
ContactItemRow itemRow(const db::Row& row) {
    return {row.text("ContactType"), row.text("ContactData"), row.int32("TypeID"), row.text("TypeOfType"),
            !row.isNull("PublicPrivate") && row.boolean("PublicPrivate")};
}

} // namespace

bool InsertContactData(qint32 contactId, qint32 typeId, const QString& value, bool isPrivate) {
    try {
        ContactsConnection().execute(
            "INSERT INTO ContactData (ContactID, TypeID, ContactData, PublicPrivate) VALUES (?, ?, ?, ?)",
            {contactId, typeId, value, int(isPrivate)});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("InsertContactData", kModDatabase, asProcError(e));
        return false;
    }
}

bool UpdateContactData(qint32 contactId, qint32 typeId, const QString& value, bool isPrivate) {
    try {
        const int n = ContactsConnection().execute(
            "UPDATE ContactData SET ContactData = ?, PublicPrivate = ? WHERE ContactID = ? AND TypeID = ?",
            {value, int(isPrivate), contactId, typeId});
        // The number of rows the UPDATE reached is checked inside the try block, so an exception
        // from this check ends like a database error: box shown, false returned.
        db::changedOrGone(n);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateContactData", kModDatabase, asProcError(e));
        return false;
    }
}

// The count of deleted rows is not looked at, so a pair that had no value gives 0 as well.
qint32 DeleteContactData(qint32 contactId, qint32 typeId) {
    try {
        ContactsConnection().execute("DELETE FROM ContactData WHERE ContactID = ? AND TypeID = ?", {contactId, typeId});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

qint32 DeleteContactDataAll(qint32 contactId) {
    try {
        ContactsConnection().execute("DELETE FROM ContactData WHERE ContactID = ?", {contactId});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

std::optional<ContactItemRow> GetCurrentContactValue(qint32 contactId, qint32 typeId) {
    try {
        const auto row = ContactsConnection().selectOne(
            "SELECT t.ContactType, d.ContactData, d.TypeID, t.TypeOfType, d.PublicPrivate "
            "FROM ContactData d JOIN ContactType t ON d.TypeID = t.TypeID WHERE d.ContactID = ? AND d.TypeID = ?",
            {contactId, typeId});
        if (!row) return std::nullopt;
        return itemRow(*row);
    } catch (const std::exception& e) {
        ShowModuleError("GetCurrentContactValue", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::vector<ContactItemRow> GetCurrentContactValues(qint32 contactId, bool withPrivate) {
    std::vector<ContactItemRow> rows;
    try {
        const auto read = ContactsConnection().select(
            "SELECT t.ContactType, d.ContactData, d.TypeID, t.TypeOfType, d.PublicPrivate "
            "FROM ContactData d JOIN ContactType t ON d.TypeID = t.TypeID WHERE d.ContactID = ? "
            "ORDER BY t.Sequence, t.TypeID",
            {contactId});
        for (const auto& r : read) {
            ContactItemRow item = itemRow(r);
            // Private values are dropped after the read, by the flag itemRow worked out, so a
            // value with a NULL flag is listed even without withPrivate.
            if (item.isPrivate && !withPrivate) continue;
            rows.push_back(item);
        }
    } catch (const std::exception& e) {
        ShowModuleError("GetCurrentContactValues", kModDatabase, asProcError(e));
    }
    return rows;
}

QString GetTypeOfType(qint32 typeId) {
    try {
        const auto row = ContactsConnection().selectOne("SELECT TypeOfType FROM ContactType WHERE TypeID = ?", {typeId});
        return row ? row->text("TypeOfType") : QStringLiteral(" ");
    } catch (const std::exception&) {
        return QStringLiteral(" ");
    }
}

QString GetEmailContact(qint32 contactId) {
    try {
        db::Connection& c = ContactsConnection();
        // The type is found by its description, so renaming it through UpdateType makes this
        // lookup come back empty. Ordering by TypeID settles which type counts when several share
        // the name: the lowest.
        const auto type = c.selectOne("SELECT TypeID FROM ContactType WHERE ContactType = ? ORDER BY TypeID",
                                      {QStringLiteral("Business E-Mail Address")});
        if (!type) return QString();
        const auto row = c.selectOne("SELECT ContactData FROM ContactData WHERE ContactID = ? AND TypeID = ?",
                                     {contactId, type->int32("TypeID")});
        return row ? row->text("ContactData") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString GetContactForMap(qint32 contactId, int part) {
    static const char* const columns[] = {"ContactName", "Address", "City", "State", "PostalCode"};
    // The check must come before the array is indexed: 3 picks State, while 5 would read past the
    // end.
    if (part < 0 || part > 4) return QString();
    try {
        const auto row = ContactsConnection().selectOne(
            "SELECT ContactName, Address, City, State, PostalCode FROM Contact WHERE ContactID = ?", {contactId});
        return row ? row->text(QString::fromLatin1(columns[part])) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

std::vector<ContactTypeRow> GetContactTypes() {
    std::vector<ContactTypeRow> rows;
    try {
        // A NULL Sequence is handed out as 0, but the row's place in the list comes from how the
        // database sorts the NULL, not from that 0.
        for (const auto& r : ContactsConnection().select(
                 "SELECT Sequence, ContactType, TypeID, TypeOfType FROM ContactType ORDER BY Sequence, TypeID"))
            rows.push_back({r.isNull("Sequence") ? 0 : r.int32("Sequence"), r.text("ContactType"), r.int32("TypeID"),
                            r.text("TypeOfType")});
    } catch (const std::exception& e) {
        ShowModuleError("GetContactTypes", kModDatabase, asProcError(e));
    }
    return rows;
}

qint32 InsertType(const QString& description, const QString& kind, qint32 sequence) {
    try {
        return qint32(ContactsConnection().insert(
            "ContactType", "TypeID", {{"ContactType", description}, {"TypeOfType", kind}, {"Sequence", sequence}}));
    } catch (const std::exception& e) {
        ShowModuleError("InsertType", kModDatabase, asProcError(e));
        return 0;
    }
}

bool UpdateType(qint32 typeId, const QString& description, const QString& kind, qint32 sequence) {
    try {
        const int n = ContactsConnection().execute(
            "UPDATE ContactType SET ContactType = ?, TypeOfType = ?, Sequence = ? WHERE TypeID = ?",
            {description, kind, sequence, typeId});
        db::changedOrGone(n);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateType", kModDatabase, asProcError(e));
        return false;
    }
}

bool ResequenceTypes() {
    try {
        db::Connection& c = ContactsConnection();
        db::inTransaction(c, [&] {
            const auto rows = c.select("SELECT TypeID FROM ContactType ORDER BY Sequence, TypeID");
            qint32 n = 0;
            // The counter rises before it is multiplied, so the first type gets 10. Types 4, 7 and
            // 2 with sequences 5, 5 and 12 become 10, 20 and 30: equal sequences are split by
            // TypeID, and the gaps leave room to place a type between two others.
            for (const auto& r : rows)
                c.execute("UPDATE ContactType SET Sequence = ? WHERE TypeID = ?", {10 * ++n, r.int32("TypeID")});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("ResequenceTypes", kModDatabase, asProcError(e));
        return false;
    }
}

std::optional<qint32> CountConData(qint32 typeId) {
    try {
        return ContactsConnection().scalar("SELECT COUNT(*) FROM ContactData WHERE TypeID = ?", {typeId}).toInt();
    } catch (const std::exception&) {
        // An empty result keeps a failed count apart from a count of 0, so a caller need not take
        // a failure for an unused type.
        return std::nullopt;
    }
}

qint32 DeleteTypeAndData(qint32 typeId) {
    try {
        db::Connection& c = ContactsConnection();
        db::inTransaction(c, [&] {
            // The values go first, so that no value points to a missing type even between the two
            // statements, and a foreign key on TypeID would not stop the delete.
            c.execute("DELETE FROM ContactData WHERE TypeID = ?", {typeId});
            c.execute("DELETE FROM ContactType WHERE TypeID = ?", {typeId});
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

} // namespace brv
