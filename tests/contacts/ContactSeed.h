// Seed rows of contacts: contacts, their telephone and address rows, the keyword list and
// documents (of contacts, and of entries and profiles, which share the table). See
// support/Seed.h.
#pragma once
#include "contacts/ContactTables.h"
#include "support/Seed.h"

namespace brv::test {

class ContactSeed : public Seed {
public:
    using Seed::Seed;
    // A contact by name; returns its ContactID.
    qint32 contact(const QString& name, const FieldsOf<ContactTable>& fields = {});
    // A telephone, e-mail or address row of a contact, by contact type.
    void contactData(qint32 contactId, qint32 typeId, const QString& value, const Fields& fields = {});
    // A contact type ("T" telephone, "E" e-mail, ...) at its place; returns its TypeID.
    qint32 contactType(const QString& name, const QString& typeOfType, int sequence);
    // A keyword of the keyword list.
    qint32 keyword(const QString& keyword, bool reserved = false);
    // A document of an owner ("C" contact, "L" entry, ...); returns its DocumentID.
    qint32 document(qint32 ownerId, const QString& sourceType, const Fields& fields = {});
};

} // namespace brv::test
