// The staff pick lists: who is listed in each mode, the everyone entry and the message
// groups, initials, the logged-on member's entry, and the boxes filled from them.
#include "app/AppState.h"
#include "app/UserState.h"
#include "staff/StaffLists.h"
#include "staff/StaffListsUi.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QListWidget>

using namespace brv;

class StaffListsTest : public test::DeskFixture {
protected:
    qint32 night = 0, day = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        struct Row {
            const char* name;
            const char* initials;
            const char* status;
            bool dni, languageOnly;
        };
        const Row staff[] = {
            {"bob", "BB", "A", false, false},       {"Anna", "AN", "A", false, false},
            {"Carl", "CA", "I", false, false},      {"Dora", "DO", "A", true, false},
            {"Lars", "LA", "I", false, true},       {"Lea", "LE", "A", false, true},
            {"support PROFILE", "XP", "A", false, false},
        };
        for (const auto& s : staff)
            conn->insert("Concierge", "ConciergeID", {{"Concierge", s.name}, {"Initials", s.initials}, {"Status", s.status},
                                                      {"DNIMessages", s.dni}, {"LSkillsOnly", s.languageOnly}});
        night = qint32(conn->insert("Other", "OtherID", {{"OtherType", "MsgGroup"}, {"OtherValue", "Night  "}}));
        day = qint32(conn->insert("Other", "OtherID", {{"OtherType", "MsgGroup"}, {"OtherValue", "Day"}}));
        conn->insert("Other", "OtherID", {{"OtherType", "Language"}, {"OtherValue", "French"}});
    }
    static QStringList texts(const StaffList& list) {
        QStringList t;
        for (const auto& e : list.entries) t << e.text;
        return t;
    }
};

TEST_F(StaffListsTest, EachModeListsWhoMayBePicked) {
    const QStringList groups{"*All BV Users", "*Day", "*Night  "};
    const struct {
        bool all, active, initials;
        QStringList expected;
    } cases[] = {
        {false, true, false, {"Anna", "bob"}},
        {false, false, false, {"Anna", "bob", "Carl"}},
        {false, true, true, {"Anna (AN)", "bob (BB)"}},
        {false, false, true, {"Anna (AN)", "bob (BB)", "Carl (CA)"}},
        {true, true, false, groups + QStringList{"Anna", "bob"}},
        {true, false, false, groups + QStringList{"Anna", "bob", "Carl"}},
    };
    for (const auto& c : cases) {
        const StaffList list = ConciergeListEntries(c.all, c.active, c.initials, "");
        EXPECT_EQ(texts(list), c.expected) << c.all << c.active << c.initials;
        EXPECT_EQ(list.currentUser, -1);
    }
    const StaffList withGroups = ConciergeListEntries(true, true, false, "");
    EXPECT_EQ(withGroups.entries[0].id, 0);
    EXPECT_EQ(withGroups.entries[1].id, day);
    EXPECT_EQ(withGroups.entries[2].id, night);
    EXPECT_EQ(withGroups.entries[3].id, 0);
    // Each entry says whom it stands for; its text is for the eye only.
    EXPECT_EQ(withGroups.entries[0].addressee, Addressee::everyone());
    EXPECT_EQ(withGroups.entries[1].addressee.kind, Addressee::Kind::Group);
    EXPECT_EQ(withGroups.entries[3].addressee, Addressee::member("Anna"));

    // Without message groups the everyone entry is followed by the staff.
    execute("DELETE FROM Other WHERE OtherType = 'MsgGroup'");
    EXPECT_EQ(texts(ConciergeListEntries(true, true, false, "")), (QStringList{"*All BV Users", "Anna", "bob"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffListsTest, TheLoggedOnMembersEntryIsFoundOnlyWhenListedUnderItsExactName) {
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "Anna"}, {"Initials", "A2"}, {"Status", "A"}});
    const struct {
        QString current;
        bool active;
        int index;
    } cases[] = {
        {"bob", true, 2},     // the later of the two "Anna" rows comes before
        {"Anna", true, 1},    // the later match counts
        {"anna", true, -1},   // exact comparison
        {"Carl", true, -1},   // inactive, active staff only
        {"Carl", false, 3},
        {"Dora", false, -1},  // left out of the lists
        {"Support Profile", false, -1},
        {"", false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConciergeListEntries(false, c.active, false, c.current).currentUser, c.index) << c.current.toStdString();
}

TEST_F(StaffListsTest, BoxesAreEmptiedFilledAndPointedAtTheLoggedOnMember) {
    App().User.CurrentConcierge = "bob";
    QComboBox combo;
    combo.addItem("stale", 99);
    GetAllConcierges(&combo, true, true, false, true);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), "*All BV Users");
    EXPECT_EQ(combo.itemData(2).toInt(), night);
    EXPECT_EQ(combo.currentText(), "bob");
    GetAllConcierges(&combo, false, true, true, false);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);

    QListWidget list;
    list.addItem("stale");
    GetAllConcierges(&list, false, false, false, true);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(list.currentRow(), 1);
    App().User.CurrentConcierge = "Dora";
    GetAllConcierges(&list, true, true, false, true);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(ui->messages.empty());

    App().MainConnection.reset();
    GetAllConcierges(&list, true, true, false, true);
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error: 3704\nOccurred at:  GetAllConcierges of Module modDatabase\nDescription:"));
}
