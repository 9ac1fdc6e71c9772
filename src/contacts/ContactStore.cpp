/*
 * Reads and writes single contacts, each split between its row in Contact and up to three texts in
 * EvConText under the same ID. Insert and update share commonColumns for the row and textOf for
 * the texts, and write both halves in one transaction so that neither lands alone. GetTheContact
 * joins the halves again and hands out the change stamp that UpdateContact later compares.
 * Exceptions end in these functions, as an error box, an error number or an empty result.
 */
#include "contacts/ContactStore.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactRows.h"
#include "contacts/ContactTables.h"
#include "contacts/ContactsConnection.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

namespace brv {

namespace {

// Both writers walk this list. textOf has to know each code in it, because it takes a code it
// doesn't know for the guest list.
const char* const kTextTypes[] = {"C", "D", "G"};

// The result refers into the contact passed in and must not outlive it.
const QString& textOf(const ContactRecord& c, const QString& type) {
    if (type == "C") return c.Notes;
    if (type == "D") return c.Directions;
    return c.GuestList;
}

// The columns both writers set, as the contact holds them (the city trimmed), stamped with
// the user and today.
db::ColumnValues commonColumns(const ContactRecord& c, const UserState& user) {
    // The record's own values go in first and the settings below come after them, so the stored
    // initials and update date are those of this save, whatever the record still holds.
    db::ColumnValues values = ContactRow().values(c);
    db::setValue<ContactTable>(values, "City", c.City.trimmed());
    db::setValue<ContactTable>(values, "LUInitials", user.CurrentInitials);
    db::setValue<ContactTable>(values, "UpdateDate", vb::dateText(Clock::today()));
    return values;
}

} // namespace

qint32 InsertContact(const ContactRecord& contact, const UserState& user, const std::vector<LinkCopy>& links) {
    try {
        db::Connection& c = ContactsConnection();
        // Read once, so that the entry date and time belong to the same moment; two readings
        // around midnight could pair the old day with the new time.
        const QDateTime now = Clock::now();
        db::ColumnValues values = commonColumns(contact, user);
        // The language and the three entry columns are set here and not in commonColumns, which is
        // why an update leaves them as they were.
        db::setValue<ContactTable>(values, "CommissionType", contact.CommissionType.trimmed());
        db::setValue<ContactTable>(values, "EntryDate", vb::dateText(now.date()));
        db::setValue<ContactTable>(values, "EntryTime", vb::timeText(now.time()));
        db::setValue<ContactTable>(values, "EnteredBy", user.CurrentConcierge);
        return db::inTransaction(c, [&] {
            // The ID the insert produced: another desk's contact of the same name cannot be taken for it.
            const auto id = qint32(c.insert("Contact", "ContactID", values));
            for (const char* type : kTextTypes) {
                const QString& text = textOf(contact, type);
                // A text of blanks only gets no row, so a new contact starts with between none and
                // three rows in the text store.
                if (!text.trimmed().isEmpty()) InsertEvConText(id, type, text);
            }
            // Copied inside the transaction because the links need the new ID, and because an
            // exception here has to undo the contact as well.
            for (const LinkCopy& link : links) InsertLink(c, {"C", id}, link.description, link.link);
            return id;
        });
    } catch (const std::exception& e) {
        ShowModuleError("InsertContact", kModDatabase, asProcError(e));
        return 0;
    }
}

// The row is written first and decides the rest: the texts are replaced only when the stamp
// matched. A contact read with RowVersion 4 is saved only while the row still holds 4, and the
// record then moves to 5.
db::SaveResult UpdateContact(ContactRecord& contact, const UserState& user) {
    try {
        db::Connection& c = ContactsConnection();
        db::Update update("Contact");
        for (const auto& [column, value] : commonColumns(contact, user)) update.set(column, value);
        const db::StampCheck written = db::inTransaction(c, [&] {
            const db::StampCheck check = db::updateIfUnchanged(c, update, "ContactID", contact.ContactID, contact.RowVersion);
            // A contact deleted meanwhile (on another desk) is not written: no texts without their contact.
            if (check == db::StampCheck::RowGone) throw db::recordGoneError();
            // Leaves before the texts are touched, so those the other desk saved stay as they are.
            if (check != db::StampCheck::Written) return check;
            for (const char* type : kTextTypes) {
                // Deleting first lets one path serve new, changed and emptied texts: a text that
                // is now blank is simply not inserted again.
                c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {contact.ContactID, QString(type)});
                const QString& text = textOf(contact, type);
                if (!text.trimmed().isEmpty()) InsertEvConText(contact.ContactID, type, text);
            }
            return check;
        });
        if (written == db::StampCheck::ChangedElsewhere) return db::SaveOutcome::ChangedElsewhere;
        // Raised only once the transaction has ended without an exception. After a refused or
        // failed save the record keeps the stamp it was read with; after a good one the same
        // record can be saved again.
        ++contact.RowVersion;
        return db::SaveOutcome::Saved;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateContact", kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

std::optional<ContactRecord> GetTheContact(qint32 contactId) {
    try {
        db::Connection& c = ContactsConnection();
        const auto row = c.selectOne("SELECT * FROM Contact WHERE ContactID = ?", {contactId});
        if (!row) return std::nullopt;
        ContactRecord contact = ContactRow().read(*row);
        contact.Directions = GetECT(contactId, "D");
        contact.Notes = GetECT(contactId, "C");
        contact.GuestList = GetECT(contactId, "G");
        return contact;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheContact", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 DeleteContact(qint32 contactId) {
    try {
        db::Connection& c = ContactsConnection();
        db::inTransaction(c, [&] {
            // The type list limits the delete to the contact's own three kinds, since the key
            // number alone doesn't say what kind of owner a text has.
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType IN ('C', 'D', 'G')", {contactId});
            c.execute("DELETE FROM ContactData WHERE ContactID = ?", {contactId});
            c.execute("DELETE FROM Contact WHERE ContactID = ?", {contactId});
        });
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

std::optional<ContactSummary> GetTheContactD(qint32 contactId) {
    try {
        const auto row = ContactsConnection().selectOne("SELECT * FROM Contact WHERE ContactID = ?", {contactId});
        if (!row) return std::nullopt;
        const ContactRecord c = ContactRow().read(*row);
        ContactSummary s;
        s.lblContactID = QString::number(c.ContactID);
        // The record holds a plain number and can't tell a Null column from a stored 0, so the row
        // itself is asked. A stored 0 is shown as "0".
        if (!row->isNull("OTRestaurantID")) s.lblOTRestaurantID = QString::number(c.OTRestaurantID);
        // Labels show the text as it is: an "&" stays one "&".
        s.lblContactName = c.ContactName;
        s.lblContactCData = c.NickName;
        s.lblContactAddress = c.Address;
        // "12 Main St" with the city "Boston" gives two lines; a city of blanks adds no empty
        // second line.
        if (!c.City.trimmed().isEmpty()) s.lblContactAddress += QChar('\n') + c.City;
        s.lblContactCrossStreets = c.CrossStreets;
        s.lblContactGuestInfo = c.GuestInfo;
        s.lblContactDirections = GetECT(contactId, "D");
        s.lblCuisine = c.OTCuisine;
        s.lblPriceRange = c.OTPrice;
        return s;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheContactD", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 GetContactCount(qint32 languageId) {
    try {
        // The column holds the language as text, so the ID is bound as decimal text: language 2 is
        // compared as "2".
        return ContactsConnection()
            .scalar("SELECT COUNT(*) FROM Contact WHERE CommissionType = ?", {QString::number(languageId)})
            .toInt();
    } catch (const std::exception&) {
        // A failed count looks like an empty language. ContactsPage::search then puts no size
        // question and goes on to open the list.
        return 0;
    }
}

qint32 GetOpenTableID(qint32 contactId) {
    try {
        return ContactsConnection().scalar("SELECT OTRestaurantID FROM Contact WHERE ContactID = ?", {contactId}).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

QString GetContactName(qint32 contactId) {
    try {
        const auto row = ContactsConnection().selectOne("SELECT ContactName FROM Contact WHERE ContactID = ?", {contactId});
        return row ? row->text("ContactName") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

QString GetGraphicFile(qint32 contactId) {
    try {
        const auto row = ContactsConnection().selectOne("SELECT GraphicFile FROM Contact WHERE ContactID = ?", {contactId});
        return row ? row->text("GraphicFile") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace brv
