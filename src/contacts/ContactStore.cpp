#include "contacts/ContactStore.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactsConnection.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

namespace brv {

namespace {

const char* const kTextTypes[] = {"C", "D", "G"};

qint32 intOr(const db::Row& row, const QString& column, qint32 fallback = 0) {
    const QVariant v = row.value(column);
    return v.isNull() ? fallback : row.int32(column);
}

const QString& textOf(const ContactRecord& c, const QString& type) {
    if (type == "C") return c.Notes;
    if (type == "D") return c.Directions;
    return c.GuestList;
}

// The columns both writers set, as the contact holds them (the city trimmed).
db::ColumnValues commonColumns(const ContactRecord& c, const UserState& user) {
    return {{"ContactName", c.ContactName},
            {"NickName", c.NickName},
            {"Address", c.Address},
            {"CrossStreets", c.CrossStreets},
            {"City", c.City.trimmed()},
            {"State", c.State},
            {"Country", c.Country},
            {"PostalCode", c.PostalCode},
            {"Affiliation", c.Affiliation},
            {"OTRestaurantID", c.OTRestaurantID},
            {"Rating", c.Rating},
            {"Ranking", c.Ranking},
            {"Proximity", c.Proximity},
            {"KeywordSet", c.KeywordSet},
            {"PublicPrivate", int(c.PublicPrivate)},
            {"Commissionable", int(c.Commissionable)},
            {"IsReserved", int(c.IsReserved)},
            {"IsClosed", int(c.IsClosed)},
            {"GraphicFile", c.GraphicFile},
            {"DocumentLink", c.DocumentLink},
            {"LUInitials", user.CurrentInitials},
            {"UpdateDate", vb::dateText(Clock::today())},
            {"GuestInfo", c.GuestInfo},
            {"OTCuisine", c.OTCuisine},
            {"OTNeighborhood", c.OTNeighborhood},
            {"OTPrice", c.OTPrice},
            {"OTHost", c.OTHost}};
}

ContactRecord readContact(const db::Row& row) {
    ContactRecord c;
    c.ContactID = row.int32("ContactID");
    c.ContactName = row.text("ContactName");
    c.NickName = row.text("NickName");
    c.Address = row.text("Address");
    c.CrossStreets = row.text("CrossStreets");
    c.City = row.text("City");
    c.State = row.text("State");
    c.Country = row.text("Country");
    c.PostalCode = row.text("PostalCode");
    c.Affiliation = row.text("Affiliation");
    c.CommissionType = row.text("CommissionType");
    c.EntryDate = row.text("EntryDate");
    c.EntryTime = row.text("EntryTime");
    c.EnteredBy = row.text("EnteredBy");
    c.OTRestaurantID = intOr(row, "OTRestaurantID");
    c.Rating = intOr(row, "Rating");
    c.Ranking = intOr(row, "Ranking", 3);
    c.Proximity = row.text("Proximity");
    c.KeywordSet = row.text("KeywordSet");
    c.PublicPrivate = row.flag("PublicPrivate");
    c.Commissionable = row.flag("Commissionable");
    c.IsReserved = row.flag("IsReserved");
    c.IsClosed = row.flag("IsClosed");
    c.GraphicFile = row.text("GraphicFile");
    c.DocumentLink = row.text("DocumentLink");
    c.LUInitials = row.text("LUInitials");
    c.UpdateDate = row.text("UpdateDate");
    c.GuestInfo = row.text("GuestInfo");
    c.OTCuisine = row.text("OTCuisine");
    c.OTNeighborhood = row.text("OTNeighborhood");
    c.OTPrice = row.text("OTPrice");
    c.OTHost = row.text("OTHost");
    c.RowVersion = row.has(db::kChangeStamp) ? intOr(row, db::kChangeStamp) : 0;
    return c;
}

} // namespace

qint32 InsertContact(const ContactRecord& contact, const UserState& user, const std::vector<LinkCopy>& links) {
    try {
        db::Connection& c = ContactsConnection();
        const QDateTime now = Clock::now();
        db::ColumnValues values = commonColumns(contact, user);
        values.push_back({"CommissionType", contact.CommissionType.trimmed()});
        values.push_back({"EntryDate", vb::dateText(now.date())});
        values.push_back({"EntryTime", vb::timeText(now.time())});
        values.push_back({"EnteredBy", user.CurrentConcierge});
        return db::inTransaction(c, [&] {
            // The ID the insert produced: another desk's contact of the same name cannot be taken for it.
            const auto id = qint32(c.insert("Contact", "ContactID", values));
            for (const char* type : kTextTypes) {
                const QString& text = textOf(contact, type);
                if (!text.trimmed().isEmpty()) InsertEvConText(id, type, text);
            }
            for (const LinkCopy& link : links) InsertLink(c, {"C", id}, link.description, link.link);
            return id;
        });
    } catch (const std::exception& e) {
        ShowModuleError("InsertContact", kModDatabase, asProcError(e));
        return 0;
    }
}

db::SaveResult UpdateContact(ContactRecord& contact, const UserState& user) {
    try {
        db::Connection& c = ContactsConnection();
        db::Update update("Contact");
        for (const auto& [column, value] : commonColumns(contact, user)) update.set(column, value);
        const db::StampCheck written = db::inTransaction(c, [&] {
            const db::StampCheck check = db::updateIfUnchanged(c, update, "ContactID", contact.ContactID, contact.RowVersion);
            // A contact deleted meanwhile (on another desk) is not written: no texts without their contact.
            if (check == db::StampCheck::RowGone) throw noCurrentRecordError();
            if (check != db::StampCheck::Written) return check;
            for (const char* type : kTextTypes) {
                c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {contact.ContactID, QString(type)});
                const QString& text = textOf(contact, type);
                if (!text.trimmed().isEmpty()) InsertEvConText(contact.ContactID, type, text);
            }
            return check;
        });
        if (written == db::StampCheck::ChangedElsewhere) return db::SaveOutcome::ChangedElsewhere;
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
        ContactRecord contact = readContact(*row);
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
        ContactSummary s;
        s.lblContactID = QString::number(row->int32("ContactID"));
        if (!row->isNull("OTRestaurantID")) s.lblOTRestaurantID = QString::number(row->int32("OTRestaurantID"));
        // Labels show the text as it is: an "&" stays one "&".
        s.lblContactName = row->text("ContactName");
        s.lblContactCData = row->text("NickName");
        s.lblContactAddress = row->text("Address");
        const QString city = row->text("City");
        if (!city.trimmed().isEmpty()) s.lblContactAddress += QChar('\n') + city;
        s.lblContactCrossStreets = row->text("CrossStreets");
        s.lblContactGuestInfo = row->text("GuestInfo");
        s.lblContactDirections = GetECT(contactId, "D");
        s.lblCuisine = row->text("OTCuisine");
        s.lblPriceRange = row->text("OTPrice");
        return s;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheContactD", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 GetContactCount(qint32 languageId) {
    try {
        return ContactsConnection()
            .scalar("SELECT COUNT(*) FROM Contact WHERE CommissionType = ?", {QString::number(languageId)})
            .toInt();
    } catch (const std::exception&) {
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
