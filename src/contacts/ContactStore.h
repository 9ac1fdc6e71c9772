// Single contacts of the directory: insert, update, read, delete, the summary the logbook and
// group-log windows show, the count of a language and two lookups. Each contact exists once
// per language; its notes ("C"), directions ("D") and guest-list text ("G") live in the text
// store under its ID. Everything runs on the contacts database (ContactsConnection).
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// One contact row and its three texts. Texts are stored as given (a blank text as one blank
// is read back as empty); a Null column reads as empty text.
struct ContactRecord {
    qint32 ContactID = 0;
    QString ContactName, NickName, Address, CrossStreets, City, State, Country, PostalCode;
    QString Affiliation;          // the linked logbook category's name
    QString CommissionType;       // the language ID as decimal text
    QString EntryDate, EntryTime, EnteredBy;
    qint32 OTRestaurantID = 0;
    qint32 Rating = 0;            // 0 not rated, 1 to 5
    qint32 Ranking = 3;           // 1 "At the Top" to 5 "At the Bottom"
    QString Proximity, KeywordSet;
    bool PublicPrivate = false;   // private: listed to administrators only
    bool Commissionable = false;  // "Print on Guest List"
    bool IsReserved = false;      // colour-coded on the lists
    bool IsClosed = false;
    QString GraphicFile;
    QString DocumentLink;         // the area
    QString LUInitials, UpdateDate;
    QString GuestInfo, OTCuisine, OTNeighborhood, OTPrice, OTHost;
    QString Notes, Directions, GuestList;
    qint32 RowVersion = 0;        // the change stamp read with the contact
};

// A document link to copy onto a new contact.
struct LinkCopy {
    QString description, link;
};

// Inserts the contact in the language of its CommissionType, stamped with now and the user,
// with its texts and the given links, in one transaction. The new ContactID, or 0 after the
// failure was shown (nothing is kept).
qint32 InsertContact(const ContactRecord& contact, const UserState& user, const std::vector<LinkCopy>& links = {});
// Rewrites the contact of contact.ContactID (its language and entry stamp stay) and replaces
// its three texts, in one transaction, only while the row still holds the change stamp the
// contact was read with: a contact another desk saved since is not written
// (ChangedElsewhere, no box). On success the contact holds its new stamp; Failed after the
// failure was shown (also when the contact is no longer there).
db::SaveResult UpdateContact(ContactRecord& contact, const UserState& user);
// The contact with its texts; nothing when there is no such row (silently) or after the
// failure was shown.
std::optional<ContactRecord> GetTheContact(qint32 contactId);
// Deletes the contact with its texts and data items in one transaction (its document links
// stay). 0, or the number of the error that stopped it (nothing shown).
qint32 DeleteContact(qint32 contactId);

// What the logbook and group-log windows show of a contact, label by label.
struct ContactSummary {
    QString lblContactID;
    std::optional<QString> lblOTRestaurantID;  // nothing: the label keeps its text
    QString lblContactName, lblContactCData, lblContactAddress, lblContactCrossStreets;
    QString lblContactGuestInfo, lblContactDirections, lblCuisine, lblPriceRange;
};
// Nothing when there is no such row (silently) or after the failure was shown. The address
// is followed by a line feed and the city when the city is not blank.
std::optional<ContactSummary> GetTheContactD(qint32 contactId);

// The contacts of a language; 0 on any error.
qint32 GetContactCount(qint32 languageId);
// The contact's name; "" when there is none or on any error.
QString GetContactName(qint32 contactId);
// The contact's restaurant ID at the booking partner; 0 when it has none, when there is no
// such contact or on any error (nothing shown).
qint32 GetOpenTableID(qint32 contactId);
// The file name of the contact's picture; "" when there is none or on any error.
QString GetGraphicFile(qint32 contactId);

} // namespace brv
