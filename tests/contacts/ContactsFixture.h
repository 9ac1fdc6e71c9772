// A desk database whose contacts live either in it or, with shared contacts on, in a second
// database prepared as the create command prepares one. Tests run once each way.
#pragma once
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/ContactStore.h"
#include "contacts/SharedDeskFixture.h"

namespace brv::test {

class ContactsFixture : public SharedDeskFixture {
protected:
    void SetUp() override { openDesks(&AppState::CommonContactsOn); }

    // A contact of the current language with a name, keywords and city.
    static ContactRecord contact(const QString& name, const QString& keywords = "Dining", const QString& city = "Boston") {
        ContactRecord c;
        c.ContactName = name;
        c.KeywordSet = keywords;
        c.City = city;
        c.CommissionType = QString::number(App().Options.CurrentLanguageID);
        return c;
    }
    qint32 add(ContactRecord c) {
        const qint32 id = InsertContact(c, App().User);
        EXPECT_GT(id, 0) << c.ContactName.toStdString();
        return id;
    }
};


} // namespace brv::test
