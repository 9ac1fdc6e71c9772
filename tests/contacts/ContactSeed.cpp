// The contacts' seed rows.
#include "contacts/ContactSeed.h"

namespace brv::test {

// Each method names a table, its key column and the values a row must have, and passes them with
// the caller's fields to the insert of Seed. Nothing of InsertContact runs, so a caller gives
// CommissionType, the language, itself.
qint32 ContactSeed::contact(const QString& name, const FieldsOf<ContactTable>& fields) {
    return insert<ContactTable>("ContactID", {{"ContactName", name}}, fields);
}

void ContactSeed::contactData(qint32 contactId, qint32 typeId, const QString& value, const Fields& fields) {
    insert("ContactData", "ContactID", {{"ContactID", contactId}, {"TypeID", typeId}, {"ContactData", value}}, fields);
}

qint32 ContactSeed::contactType(const QString& name, const QString& typeOfType, int sequence) {
    return insert("ContactType", "TypeID", {{"ContactType", name}, {"TypeOfType", typeOfType}, {"Sequence", sequence}});
}

qint32 ContactSeed::keyword(const QString& keyword, bool reserved) {
    return insert("Keyword", "KeywordID", {{"Keyword", keyword}, {"IsReserved", reserved ? 1 : 0}});
}

// The ContactID column takes the number of any kind of owner; SourceType tells which kind.
qint32 ContactSeed::document(qint32 ownerId, const QString& sourceType, const Fields& fields) {
    return insert("ContactDocs", "DocumentID", {{"ContactID", ownerId}, {"SourceType", sourceType}}, fields);
}

} // namespace brv::test
