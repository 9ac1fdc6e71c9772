// A desk database whose contacts live either in it or, with shared contacts on, in a second
// database prepared as the create command prepares one. Tests run once each way.
#pragma once
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/ContactStore.h"
#include "contacts/ContactTables.h"
#include "DeskTables.h"
#include "support/DeskFixture.h"

namespace brv::test {

class ContactsFixture : public DeskFixture, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<TestDb> sharedDb;
    std::shared_ptr<db::Connection> shared;  // where the contacts live (the main database when not shared)

    void SetUp() override {
        DeskFixture::SetUp();
        if (GetParam()) {
            sharedDb = std::make_unique<TestDb>();
            auto c = sharedDb->connect();
            CreateSharedContactsDatabase(*c, SharedDeskTableDefs());
            App().CommonConnection = sharedDb->connect();
            App().CommonContactsOn = true;
            shared = c;
        } else {
            shared = conn;
        }
        App().User.CurrentConcierge = "Ann Porter";
        App().User.CurrentInitials = "AP";
        App().User.CurrentConciergeID = 7;
    }
    void TearDown() override {
        shared.reset();
        DeskFixture::TearDown();
        sharedDb.reset();
    }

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
    int count(db::Connection& c, const QString& table) { return c.scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    void setOption(const QString& column, bool on) { execute("UPDATE GlobalValues SET " + column + " = ?", {int(on)}); }
};

inline std::string SharedName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Main"; }

} // namespace brv::test
