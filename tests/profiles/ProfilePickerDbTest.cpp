// The profile picker: its searches, who may search, the grid's clicks, and what a
// double-click hands back to the window that opened it (and that F7 hands back nothing).
#include "ProfileSearchFixture.h"
#include "app/AppState.h"
#include "requests/Opener.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "profiles/frmGetProfile.h"
#include "requests/frmGetProfile.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace brv;

namespace {

// The helpers show the picker without a modal loop and drive it through its own controls and
// handlers, so a test can look at the grid, the labels and the request after each step. The four
// last names share letters: "ill" is in Gillespie, Hill and Miller, "i" in all four.
class ProfilePickerTest : public test::ProfileSearchFixture {
protected:
    qint32 miller = 0, gillespie = 0, obrien = 0, hidden = 0;
    void SetUp() override {
        ProfileSearchFixture::SetUp();
        // Miller fills the columns that the picker hands on. The ampersand in the company and the
        // apostrophe in the type are there for the label's text and for the search by type.
        miller = profile("Miller", "Zoe", {{"Salutation", "Dr."}, {"HomePhone", "555-1"}, {"FaxPhone", "555-2"},
                                            {"BusinessPhone", "555-3"}, {"CellPhone", "555-4"}, {"Address1S", "1 Main St"},
                                            {"CityS", "Austin"}, {"StateS", "TX"}, {"PostalCodeS", "73301"},
                                            {"EmailAddress", "zoe@example.com"}, {"CompanyName", "Smith & Sons"},
                                            {"Title", "CEO"}, {"ProfileType", "Sp'a"}});
        gillespie = profile("Gillespie", "Amy", {{"ProfileType", "VIP"}});
        obrien = profile("O'Brien", "Sean", {{"ColorCode", 1}, {"ProfileColor", QVariant()}});
        hidden = profile("Hill", "Private", {{"PublicPrivate", 1}});
        indicator(miller, "Room Number", "1204");
        test::AppSeed(conn).other("ProType", "Sp'a");
        test::AppSeed(conn).other("ProType", "VIP");
        // O'Brien has a colour code but no colour of his own, so this option has to colour his
        // row. The lowest byte is red in this notation: FF there is the QColor(0xFF, 0, 0) that
        // the search test expects.
        setOption(opt::ColorProfile, "&H000000FF&");
    }
    std::unique_ptr<frmGetProfile> open(std::shared_ptr<ProfilePickRequest> request = {}) {
        auto dlg = std::make_unique<frmGetProfile>(nullptr, std::move(request));
        dlg->show();
        return dlg;
    }
    static QStringList lastNames(frmGetProfile& d) {
        QStringList names;
        for (int r = 1; r < d.grdSearch->rows(); ++r) names << d.grdSearch->textMatrix(r, 1);
        return names;
    }
    static void search(frmGetProfile& d, const QString& text) {
        d.txtSelect0->setText(text);
        d.cmdGetData_Click();
    }
};

TEST_F(ProfilePickerTest, SearchesByNameAndType) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "Select Profile to Display");
    EXPECT_EQ(d->grdSearch->textMatrix(0, 3), "Fax Phone");
    EXPECT_EQ(d->grdSearch->textMatrix(0, 5), "Cell Phone");
    search(*d, "ill");
    EXPECT_EQ(lastNames(*d), (QStringList{"Gillespie", "Hill", "Miller"}));
    EXPECT_EQ(d->grdSearch->textMatrix(3, 0), "Dr. Zoe");
    EXPECT_EQ(d->grdSearch->textMatrix(3, 3), "555-2");
    EXPECT_EQ(d->grdSearch->textMatrix(3, 5), "555-4");
    EXPECT_EQ(d->grdSearch->row(), 3); // the last listed row is current
    search(*d, "O'Br");
    EXPECT_EQ(lastNames(*d), QStringList{"O'Brien"});
    EXPECT_EQ(d->txtSelect0->text(), "O'Br");
    EXPECT_EQ(d->grdSearch->cellForeColor(1, 0), QColor(0xFF, 0, 0)); // colour-coded: the desk's profile colour

    // A blank text is refused and the list stays.
    search(*d, "   ");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please enter the information you wish to use to filter your selections.");
    EXPECT_EQ(lastNames(*d), QStringList{"O'Brien"});

    // setChecked doesn't emit clicked, so the handler is called directly. Afterwards the label has
    // changed and the grid is down to its heading.
    d->optAccess[2]->setChecked(true);
    d->optAccess_Click(2);
    EXPECT_EQ(d->lblSelect0->text(), "Select Profile Type:");
    EXPECT_EQ(d->grdSearch->rows(), 1);
    ASSERT_EQ(d->cboSelect0->count(), 3);
    EXPECT_EQ(d->cboSelect0->itemText(0), "No Filter");
    // With no entry chosen the search is refused; "No Filter" at index 0 is a choice of its own
    // and lists all four profiles.
    d->cmdGetData_Click();
    EXPECT_EQ(ui->messages.back().text, "Please select the Profile Type you wish to use to filter your selections.");
    d->cboSelect0->setCurrentIndex(1);
    d->cmdGetData_Click();
    EXPECT_EQ(lastNames(*d), QStringList{"Miller"});
    d->cboSelect0->setCurrentIndex(0);
    d->cmdGetData_Click();
    EXPECT_EQ(lastNames(*d), (QStringList{"Gillespie", "Hill", "Miller", "O'Brien"}));
    setUser(false);
    App().User.IsAuthorized = false;
    // The sixth character of Tabs decides the right to search: "000001" is enough here, while
    // OnlyUsersWithTheRightSearch sees "111110" refused. The ordinary user then loses Hill, the
    // private profile, from the same unfiltered list.
    test::SecuritySeed(conn).rights(1, {{"Tabs", "000001"}});
    d->cmdGetData_Click();
    EXPECT_EQ(lastNames(*d), (QStringList{"Gillespie", "Miller", "O'Brien"}));
}

TEST_F(ProfilePickerTest, OnlyUsersWithTheRightSearch) {
    // The first three users hold all six tab rights, so the refusal comes from the empty name,
    // from "Guest Viewer" or from the restriction. The last has an ordinary name and no
    // restriction and lacks just the sixth right.
    const struct {
        QString concierge;
        bool restricted;
        QString tabs;
    } refused[] = {{"", false, "111111"}, {"Guest Viewer", false, "111111"}, {"Anna", true, "111111"}, {"Anna", false, "111110"}};
    test::SecuritySeed(conn).rights(1, {{"Tabs", ""}});
    for (const auto& c : refused) {
        App().User.CurrentConcierge = c.concierge;
        App().User.IsRestricted = c.restricted;
        App().User.IsAuthorized = false;
        execute("UPDATE VodezodizEver SET Tabs = ? WHERE ConciergeID = 1", {c.tabs});
        auto d = open();
        ui->messages.clear();
        search(*d, "ill");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "You are not authorized to search for Profiles.");
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->grdSearch->rows(), 1);
    }
}

TEST_F(ProfilePickerTest, ClicksSortAndShowCompanyAndTitle) {
    auto d = open();
    search(*d, "i");
    // The last names sort as Gillespie, Hill, Miller, O'Brien, so row 3 is Miller. The label
    // doubles the ampersand because Qt takes a single one as the mark of a shortcut key.
    click(*d->grdSearch, 3, 0);
    EXPECT_EQ(d->lblCompany->text(), "Smith && Sons");
    EXPECT_EQ(d->lblTitle->text(), "CEO");
    // A click on the heading sorts by the text shown, salutation included: Amy, Dr. Zoe, Private,
    // Sean. That puts Miller second, where Zoe alone would come last. It also clears the company,
    // which belonged to the row clicked before.
    click(*d->grdSearch, 0, 0); // by first name
    EXPECT_EQ(d->lblCompany->text(), "");
    EXPECT_EQ(lastNames(*d), (QStringList{"Gillespie", "Miller", "Hill", "O'Brien"}));
}

TEST_F(ProfilePickerTest, DoubleClickHandsTheGuestToItsOpener) {
    auto request = std::make_shared<ProfilePickRequest>();
    request->opener = Opener::Rental;
    request->workIndex = 5;
    SetFlaggedOpener(Opener::Rental);
    auto d = open(request);
    search(*d, "Miller");
    doubleClick(*d->grdSearch, 1, 1);
    ASSERT_TRUE(request->picked.has_value());
    const PickedProfile& p = *request->picked;
    EXPECT_EQ(p.profileId, miller);
    EXPECT_EQ(p.firstName, "Dr. Zoe");
    EXPECT_EQ(p.lastName, "Miller");
    EXPECT_EQ(p.homePhone, "555-1");
    EXPECT_EQ(p.faxPhone, "555-2");
    EXPECT_EQ(p.businessPhone, "555-3");
    EXPECT_EQ(p.address, "1 Main St");
    EXPECT_EQ(p.city + p.state + p.postalCode, "AustinTX73301");
    EXPECT_EQ(p.emailAddress, "zoe@example.com");
    EXPECT_EQ(p.roomNumber, "1204");
    EXPECT_EQ(request->workIndex, 5);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(FlaggedOpener(), Opener::None); // a later F7 is a look-up only

    // A double-click on the heading closes without a guest.
    auto heading = std::make_shared<ProfilePickRequest>();
    heading->opener = Opener::LostItem;
    d = open(heading);
    search(*d, "Miller");
    doubleClick(*d->grdSearch, 0, 1);
    EXPECT_FALSE(heading->picked.has_value());
    EXPECT_FALSE(d->isVisible());
}

TEST_F(ProfilePickerTest, F7LooksUpOnlyAndOpensOnce) {
    // Closing without a pick has to clear the flagged opener too, as the double-click does in the
    // test before.
    SetFlaggedOpener(Opener::TimedServices);
    auto first = open(std::make_shared<ProfilePickRequest>(ProfilePickRequest{Opener::TimedServices, 0, {}}));
    first->cmdClose_Click();
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    first.reset();

    std::optional<int> shown;
    // Stands in for the modal loop and runs while showModal has the picker open. A value from
    // showModal means that a picker was opened: the outer call gives one, the nested call gives
    // none.
    ui->modalHandlers.push_back([&](QDialog* dlg) {
        auto* d = qobject_cast<frmGetProfile*>(dlg);
        EXPECT_NE(d, nullptr);
        d->show();
        bool finished = false;
        QObject::connect(d, &QDialog::finished, [&finished] { finished = true; });
        search(*d, "Miller");
        doubleClick(*d->grdSearch, 1, 1);
        EXPECT_FALSE(finished); // nothing to copy into: the picker stays
        // F7 inside the picker opens no second one.
        EXPECT_FALSE(Launcher::showModal(win::frmGetProfile).has_value());
        return 0;
    });
    shown = Launcher::showModal(win::frmGetProfile);
    EXPECT_TRUE(shown.has_value());
}

} // namespace
