// The option tabs of the configuration window with "Save": every option shows as stored and is
// stored back as shown, the stored combinations of the guest options, the checks before a save,
// strong passwords and the idle rule switched on, and a save that is all or nothing.
#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "config/frmConfigOpt.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "profiles/ProfileCards.h"
#include "profiles/ProfileSeed.h"
#include "requests/MainWindowListsUi.h"
#include "security/Logon.h"
#include "security/Rights.h"
#include "security/SecurityFixture.h"
#include "security/frmChangePW.h"
#include "security/frmLogon.h"
#include "support/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

// The option boxes of the tabs with their options.
struct BoxOption {
    const char* box;
    BoolOption key;
};
const BoxOption kBoxes[] = {
    {"chkGotMail", opt::NoMailMsg},
    {"chkSecurity(0)", opt::InactivateIdleUsers},
    {"chkSecurity(1)", opt::LockOut},
    {"chkSecurity(2)", opt::StrongPasswords},
    {"chkSecurity(3)", opt::PasswordExpiry},
    {"chkSecurity(4)", opt::AutoLogoff},
    {"chkSecureContacts", opt::SecureContacts},
    {"chkSecureEvents", opt::SecureEvents},
    {"chkSecureGroups", opt::SecureGroups},
    {"chkSecureProfiles", opt::SecureProfiles},
    {"chkGNotifys", opt::SecureNotifys},
    {"chkHideRestrict(0)", opt::HideCN},
    {"chkHideRestrict(1)", opt::HideCD},
    {"chkHideRestrict(2)", opt::HideEN},
    {"chkHideRestrict(3)", opt::HideBV},
    {"chkRental4Restrict", opt::Rental},
    {"chkResidential", opt::IsResidential},
    {"chkProperCase", opt::ProperCaseName},
    {"chkDoNotSync", opt::DoNotSyncRefDate},
    {"chkStartupToday", opt::StartWithToday},
    {"chkShowAll", opt::StartWithTodayAll},
    {"chkYTasks", opt::Yesterday},
    {"chkAvailable", opt::TimeSegments},
    {"chkMsgCtrControl", opt::MsgCtrControl},
    {"chkAuthorizePurge", opt::AuthorizePurge},
    {"chkDisableLUE", opt::NoLUE},
    {"chkReplaceWB", opt::Whiteboard},
    {"chkRestrictMessaging", opt::NoMessaging},
    {"optCityCross(1)", opt::CrossStreets},
};

const QString kStrongQuestion = "If you select to use Strong Passwords then ALL Users must choose a new Password at "
                                "their next Logon.  Do you wish to proceed with this change?";

class ConfigOptionsTest : public SecurityFixture {
protected:
    qint32 ann = 0;
    void SetUp() override {
        SecurityFixture::SetUp();
        ann = addStaff({"ANN", "Ann Lee", "AL", "Tulip7x", "A", {}, "2026/01/02", true});
        App().User.CurrentConciergeID = ann;
        App().User.CurrentConcierge = "Ann Lee";
        App().User.IsAuthorized = true;
        setOption(opt::ResendInterval, qint16(30));
        const std::pair<LongOption, qint32> numbers[] = {
            {opt::PasswordDays, 45}, {opt::LogonDays, 20}, {opt::MaxLogonAttempts, 4}, {opt::InactiveMinutes, 15}};
        for (const auto& [key, value] : numbers) setOption(key, value);
    }
    template <typename T>
    static T* box(frmConfigOpt& w, const QString& name) { return control<T>(w, name); }
    static bool ticked(frmConfigOpt& w, const QString& name) { return box<QAbstractButton>(w, name)->isChecked(); }
    static void click(frmConfigOpt& w, const QString& name) { box<QAbstractButton>(w, name)->click(); }
    bool stored(const BoolOption& key) { return storedOption(key).toInt() != 0; }
    QString lastLogons() {
        QStringList days;
        for (const auto& row : conn->select("SELECT LastLogon FROM Concierge ORDER BY ConciergeID")) days << row.text("LastLogon");
        days.removeDuplicates();
        return days.join(",");
    }
    // The database refuses every change of the option row from here on (on SQLite it needs a
    // trigger of the test's own).
    void refuseOptionWrites() {
        if (conn->engine() == db::Engine::SQLite) {
            execute("CREATE TRIGGER refuse_options BEFORE UPDATE ON GlobalValues BEGIN SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        execute("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute("CREATE TRIGGER refuse_options BEFORE UPDATE ON GlobalValues FOR EACH STATEMENT EXECUTE FUNCTION refuse()");
    }
};

} // namespace

// Each box shows its option and a save stores it back: five stored patterns, in which every two
// options differ at least once, so that no box shows or stores another box's option.
TEST_F(ConfigOptionsTest, EveryOptionShowsAsStoredAndIsStoredAsShown) {
    for (int bit = 0; bit < 5; ++bit) {
        SCOPED_TRACE(bit);
        auto on = [bit](size_t i) { return (((i + 1) >> bit) & 1) != 0; };
        for (size_t i = 0; i < std::size(kBoxes); ++i) setOption(kBoxes[i].key, on(i));
        frmConfigOpt w;
        for (size_t i = 0; i < std::size(kBoxes); ++i) EXPECT_EQ(ticked(w, kBoxes[i].box), on(i)) << kBoxes[i].box;
        EXPECT_EQ(ticked(w, "optCityCross(0)"), !on(std::size(kBoxes) - 1));
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        for (size_t i = 0; i < std::size(kBoxes); ++i) EXPECT_EQ(stored(kBoxes[i].key), on(i)) << kBoxes[i].box;
        // The program holds what was stored.
        EXPECT_EQ(App().Options.SecureGroupsFlag, on(8));
        EXPECT_EQ(App().Options.AutoLogoffFlag, on(5));
        EXPECT_EQ(App().Options.AuthorizePurgeFlag, on(24));
    }
}

TEST_F(ConfigOptionsTest, NumbersTextsAndFormatsShowAsStoredAndAreCleanedWhenSaved) {
    setOption(opt::DefaultAreaCode, "212");
    setOption(opt::DefaultCountry, "USA");
    setOption(opt::TrueWord, "Wahr");
    setOption(opt::FalseWord, "Falsch");
    setSetting(setting::ReferenceDateFormat, "YYYY/MM/DD");
    setSetting(setting::ArrivalDateFormat, "DD.MM.YY");
    App().Options.CurrentLanguageID = 3;
    frmConfigOpt w;
    const std::pair<const char*, const char*> shown[] = {
        {"txtResendInterval", "30"}, {"txtPasswordDays", "45"}, {"txtLogonDays", "20"}, {"txtLogonAttempts", "4"},
        {"txtInactiveMinutes", "15"}, {"txtDefaultAreaCode", "212"}, {"txtDefaultCountry", "USA"},
        {"txtTrueValue", "Wahr"}, {"txtFalseValue", "Falsch"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(box<QLineEdit>(w, name)->text(), text) << name;
    EXPECT_EQ(box<QComboBox>(w, "cboLanguage")->currentText(), "Italian");
    EXPECT_EQ(box<QLabel>(w, "lblReferenceDateFormat")->text(), "2026/12/13");
    EXPECT_EQ(box<QLabel>(w, "lblArrivalDateFormat")->text(), "13.12.26");
    EXPECT_TRUE(box<QLineEdit>(w, "txtComputerName")->isHidden());

    // Typed: a fraction, a text to clean, blanks.
    const std::pair<const char*, const char*> typed[] = {
        {"txtPasswordDays", "60.5"}, {"txtLogonAttempts", "5"}, {"txtDefaultAreaCode", " 718 & 212|9 "},
        {"txtDefaultCountry", ""}, {"txtTrueValue", "  "}, {"txtFalseValue", ""}, {"txtResendInterval", "10.4"},
    };
    for (const auto& [name, text] : typed) box<QLineEdit>(w, name)->setText(text);
    box<QComboBox>(w, "cboLanguage")->setCurrentIndex(box<QComboBox>(w, "cboLanguage")->findText("Spanish"));
    box<QComboBox>(w, "cboArrivalDateFormat")->setCurrentIndex(0);
    w.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const std::pair<const char*, const char*> cleaned[] = {
        {"txtDefaultAreaCode", "718 and 212!9"}, {"txtDefaultCountry", " "}, {"txtTrueValue", "True"}, {"txtFalseValue", "False"},
    };
    for (const auto& [name, text] : cleaned) EXPECT_EQ(box<QLineEdit>(w, name)->text(), text) << name;
    EXPECT_EQ(storedOption(opt::DefaultAreaCode).toString(), "718 and 212!9");
    EXPECT_EQ(storedOption(opt::DefaultCountry).toString(), " ");
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "True");
    EXPECT_EQ(storedOption(opt::FalseWord).toString(), "False");
    EXPECT_EQ(storedOption(opt::PasswordDays).toInt(), 60);
    EXPECT_EQ(storedOption(opt::MaxLogonAttempts).toInt(), 5);
    EXPECT_EQ(storedOption(opt::ResendInterval).toInt(), 10);
    EXPECT_EQ(storedOption(opt::LanguageID).toInt(), 6);
    EXPECT_EQ(storedSetting(setting::ReferenceDateFormat).toString(), "YYYY/MM/DD");
    EXPECT_EQ(storedSetting(setting::ArrivalDateFormat).toString(), "Long Date");
    const OptionState& o = App().Options;
    EXPECT_EQ(o.CurrentLanguageID, 6);
    // The new printing language's guest documents have their captions from the save on.
    EXPECT_EQ(GuestFormText(6, 19), "Guest Name:");
    EXPECT_EQ(o.PasswordMaxDays, 60);
    EXPECT_EQ(o.MaxLogonAttempts, 5);
    EXPECT_EQ(o.InactiveUserDays, 20);
    EXPECT_EQ(o.TrueWord, "True");

    // A stored format no entry spells selects none; none stored selects the first.
    setSetting(setting::ReferenceDateFormat, "yyyy/mm/dd");
    setSetting(setting::ArrivalDateFormat, "");
    frmConfigOpt again;
    EXPECT_EQ(box<QComboBox>(again, "cboReferenceDateFormat")->currentIndex(), -1);
    EXPECT_EQ(box<QLabel>(again, "lblReferenceDateFormat")->text(), "");
    EXPECT_EQ(box<QComboBox>(again, "cboArrivalDateFormat")->currentText(), "Long Date");
}

// The guest options load as stored, without the handlers of a click; a save stores what shows.
TEST_F(ConfigOptionsTest, StoredGuestCombinationsAreSavedAsShown) {
    struct Case {
        bool disabled, print, guestId, mandatory;       // stored
        bool showsDisabled, showsPrint, showsMandatory; // shown
        bool savedPrint, savedGuestId, savedMandatory;  // stored by a save
    } cases[] = {
        {true, true, false, false, true, false, false, false, false, false},  // disabled wins
        {false, true, false, false, false, true, false, true, false, false},
        {true, false, true, true, true, false, true, false, true, true},
        // "Make Mandatory" without guest IDs shows as stored; the save turns no guest IDs on
        // and stores it off, as it does whenever guest IDs are off.
        {false, false, false, true, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.disabled << c.print << c.guestId << c.mandatory);
        setOption(opt::GuestDisabled, c.disabled);
        setOption(opt::GuestPrintAbility, c.print);
        setOption(opt::UseGuestID, c.guestId);
        setOption(opt::UseGuestIDMand, c.mandatory);
        frmConfigOpt w;
        EXPECT_EQ(ticked(w, "chkDisableGuest"), c.showsDisabled);
        EXPECT_EQ(ticked(w, "chkGuestCanPrint"), c.showsPrint);
        EXPECT_EQ(ticked(w, "chkGuestID"), c.guestId);
        EXPECT_EQ(ticked(w, "chkGuestIDMand"), c.showsMandatory);
        w.cmdSaveOptions_Click();
        EXPECT_EQ(stored(opt::GuestDisabled), c.showsDisabled);
        EXPECT_EQ(stored(opt::GuestPrintAbility), c.savedPrint);
        EXPECT_EQ(stored(opt::UseGuestID), c.savedGuestId);
        EXPECT_EQ(stored(opt::UseGuestIDMand), c.savedMandatory);
    }
    // Clicks: one guest option clears the other, "Make Mandatory" ticks "Use Guest ID".
    setOption(opt::GuestDisabled, true);
    setOption(opt::UseGuestID, false);
    setOption(opt::UseGuestIDMand, false);
    frmConfigOpt w;
    EXPECT_FALSE(w.cmdSaveOptions->isDefault());
    click(w, "chkGuestCanPrint");
    EXPECT_FALSE(ticked(w, "chkDisableGuest"));
    EXPECT_TRUE(w.cmdSaveOptions->isDefault()) << "Enter saves after a click";
    click(w, "chkDisableGuest");
    EXPECT_FALSE(ticked(w, "chkGuestCanPrint"));
    click(w, "chkGuestIDMand");
    EXPECT_TRUE(ticked(w, "chkGuestID"));
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(stored(opt::UseGuestID) && stored(opt::UseGuestIDMand));
    // The indicator type "GuestID" is made once.
    w.cmdSaveOptions_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileTS WHERE PreferenceType = 'GuestID'").toInt(), 1);
}

// Refused entries store nothing of any tab.
TEST_F(ConfigOptionsTest, EntriesRefusedBeforeASave) {
    const QString resend = "The Default Interval for Resending Messages\nmust fall within the range of 10 to 60 "
                           "minutes.  Please\nchange the Default Interval to meet these requirements.";
    struct Case {
        const char* box;
        const char* text;
        QString message; // empty: stored
    } cases[] = {
        {"txtResendInterval", "9", resend},
        {"txtResendInterval", "10", ""},
        {"txtResendInterval", "60", ""},
        {"txtResendInterval", "61", resend},
        {"txtResendInterval", "", resend},
        {"txtResendInterval", ".", resend},
        {"txtLogonAttempts", "-", "The range of valid values for Logon Attempts is from 3 to 9 Attempts.  Thank you."},
        {"txtPasswordDays", "", "The range of valid values for Password Days is from 30 to 180 Days.  Thank you."},
        {"txtLogonDays", "9999999999", "The range of valid values for Logon Days is from 10 to 90 Days.  Thank you."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " " << c.text);
        setOption(opt::DefaultAreaCode, "212");
        frmConfigOpt w;
        box<QLineEdit>(w, "txtDefaultAreaCode")->setText("718");
        box<QLineEdit>(w, c.box)->setText(c.text);
        ui->messages.clear();
        w.cmdSaveOptions_Click();
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(storedOption(opt::DefaultAreaCode).toString(), c.message.isEmpty() ? "718" : "212");
        if (!c.message.isEmpty()) {
            EXPECT_EQ(w.tabNumber(), QString(c.box) == "txtResendInterval" ? 1 : 3) << "the box is shown";
        }
    }
    frmConfigOpt w;
    box<QComboBox>(w, "cboLanguage")->setCurrentIndex(-1);
    ui->messages.clear();
    w.cmdSaveOptions_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Default Language.  Thank you."});
}

// Strong passwords: Yes marks every ordinary account, whose user changes the password at the
// next logon, which clears the mark; no password is changed. No stores the rule off.
TEST_F(ConfigOptionsTest, StrongPasswordsSwitchedOn) {
    const qint32 bob = addStaff({"BOB", "Bob Ray", "BR", "Sail8bb"});
    auto marks = [&] {
        QStringList marked;
        for (const auto& row : conn->select("SELECT UserProfile FROM Concierge WHERE MustChangePW = 1 ORDER BY UserProfile"))
            marked << row.text("UserProfile");
        return marked;
    };
    {
        frmConfigOpt w;
        click(w, "chkSecurity(2)");
        ui->answers.push_back(vb::vbNo);
        w.cmdSaveOptions_Click();
        EXPECT_EQ(ui->last().text, kStrongQuestion);
        EXPECT_EQ(ui->last().buttons(), vb::vbYesNo);
        EXPECT_FALSE(ticked(w, "chkSecurity(2)")) << "the box shows the rule left off";
        EXPECT_FALSE(stored(opt::StrongPasswords));
        EXPECT_TRUE(marks().isEmpty());
    }
    frmConfigOpt w;
    click(w, "chkSecurity(2)");
    ui->answers.push_back(vb::vbYes);
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(stored(opt::StrongPasswords));
    EXPECT_TRUE(App().Options.StrongPasswordsFlag);
    EXPECT_EQ(marks(), (QStringList{"ANN", "BOB"})) << "the built-in accounts are not marked";
    EXPECT_TRUE(VerifyPassword("Sail8bb", SecurityFixture::stored(bob, "Password"))) << "no password changed";
    ui->messages.clear();
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(ui->messages.empty()) << "asked once: the rule is on";

    // Bob's next logon, with his password, goes through the change.
    App().User = {};
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* dlg = qobject_cast<frmChangePW*>(d);
        dlg->txtNewPassword->setText("Wave9rr");
        dlg->txtVerify->setText("Wave9rr");
        dlg->cmdOK_Click();
        return dlg->result();
    });
    frmLogon logon;
    logon.txtLogonName->setText("bob");
    logon.txtPassword->setText("Sail8bb");
    logon.cmdOK_Click();
    EXPECT_TRUE(ui->texts().contains("Your password has expired.\nPlease change it now."));
    EXPECT_EQ(logon.result(), QDialog::Accepted);
    EXPECT_EQ(App().User.CurrentConciergeID, bob);
    EXPECT_TRUE(VerifyPassword("Wave9rr", SecurityFixture::stored(bob, "Password")));
    EXPECT_EQ(marks(), QStringList{"ANN"});
    EXPECT_EQ(DoLogon("bob", "Wave9rr"), logon::Ok);
}

TEST_F(ConfigOptionsTest, TheIdleRuleSwitchedOnCountsFromToday) {
    execute("UPDATE Concierge SET LastLogon = '2026/01/02'");
    frmConfigOpt w;
    click(w, "chkSecurity(0)");
    w.cmdSaveOptions_Click();
    EXPECT_EQ(lastLogons(), "2026/12/13");
    EXPECT_TRUE(App().Options.InactivateIdleUsersFlag);
    execute("UPDATE Concierge SET LastLogon = '2026/01/02'");
    w.cmdSaveOptions_Click();
    EXPECT_EQ(lastLogons(), "2026/01/02") << "the rule was on already";
}

// The rules another desk stored after this program started are what the window shows and
// saves back.
TEST_F(ConfigOptionsTest, AnotherDesksSecurityChangeSurvivesTheSave) {
    App().Options.LockOutFlag = false;
    App().Options.PasswordMaxDays = 45;
    setOption(opt::LockOut, true);
    setOption(opt::PasswordDays, qint32(90));
    setOption(opt::SecureEvents, true);
    setOption(opt::AuthorizePurge, true);
    frmConfigOpt w;
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(stored(opt::LockOut));
    EXPECT_EQ(storedOption(opt::PasswordDays).toInt(), 90);
    EXPECT_TRUE(stored(opt::SecureEvents));
    EXPECT_TRUE(stored(opt::AuthorizePurge));
    EXPECT_TRUE(App().Options.LockOutFlag);
}

// A write that fails undoes the whole save: the settings, the logon dates and the marks stay
// as they were, and so do this workstation's values.
TEST_F(ConfigOptionsTest, AFailingWriteChangesNothing) {
    execute("UPDATE Concierge SET LastLogon = '2026/01/02'");
    const QVariant format = storedSetting(setting::ReferenceDateFormat);
    refuseOptionWrites();
    frmConfigOpt w;
    click(w, "chkSecurity(0)");
    click(w, "chkSecurity(2)");
    box<QLineEdit>(w, "txtTrueValue")->setText("Wahr");
    box<QComboBox>(w, "cboLanguage")->setCurrentIndex(box<QComboBox>(w, "cboLanguage")->findText("German"));
    box<QComboBox>(w, "cboReferenceDateFormat")->setCurrentIndex(3);
    ui->answers.push_back(vb::vbYes);
    w.cmdSaveOptions_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  SetOptions of Module modDatabase"));
    EXPECT_EQ(lastLogons(), "2026/01/02");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE MustChangePW = 1").toInt(), 0);
    EXPECT_EQ(storedSetting(setting::ReferenceDateFormat), format);
    const OptionState& o = App().Options;
    EXPECT_EQ(o.TrueWord, "True");
    EXPECT_FALSE(o.InactivateIdleUsersFlag);
    EXPECT_FALSE(o.StrongPasswordsFlag);
    EXPECT_EQ(o.CurrentLanguageID, 0);
}

// After a save the main window's contact list is empty, headed by the new option.
TEST_F(ConfigOptionsTest, TheContactListIsEmptiedWithItsNewHeading) {
    FlexGrid contacts;
    contacts.setCols(5);
    contacts.setRows(3);
    contacts.setTextMatrix(0, 3, "City");
    MainWindowLists::registerGrid(MainGrid::Contacts, &contacts);
    for (const bool cross : {true, false}) {
        frmConfigOpt w;
        click(w, cross ? "optCityCross(1)" : "optCityCross(0)");
        w.cmdSaveOptions_Click();
        EXPECT_EQ(contacts.rows(), 1);
        EXPECT_EQ(contacts.textMatrix(0, 3), cross ? "Cross Streets" : "City");
    }
    MainWindowLists::reset();
}

// The colour and map tabs in the window's save: a picked colour, the alternating flag and the
// on-hold name are stored with the rest; the MapPoint keys, which no page shows, and a stored
// web-map address survive a save that left them alone.
TEST_F(ConfigOptionsTest, TheColourAndMapTabsAreSavedWithTheRest) {
    setSetting(setting::MapProvider, "Google");
    setSetting(setting::MapURL, "https://maps.example/desk");
    setOption(opt::MapPointKey, "MapPoint.Application.13\\CLSID");
    const QColor picked(10, 20, 30);
    ui->colorAnswers.push_back(picked);
    App().Options.GridColors.UseGridAltColor = false;
    {
        frmConfigOpt w;
        EXPECT_EQ(box<QLineEdit>(w, "txtGoogleURL")->text(), "https://maps.example/desk");
        box<QLineEdit>(w, "txtGoogleURL")->clear();
        box<QAbstractButton>(w, "cpPending(1)")->click();
        click(w, "chkUseAlt");
        box<QLineEdit>(w, "txtOnHold")->setText("Waiting");
        EXPECT_TRUE(w.cmdSaveOptions->isDefault());
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(storedSetting(setting::PendingBackColor).toString(), QString::number(vb::numberFromColor(picked)));
    EXPECT_EQ(storedSetting(setting::UseGridAltColor).toString(), "True");
    EXPECT_TRUE(App().Options.GridColors.UseGridAltColor);
    EXPECT_EQ(storedSetting(setting::OnHoldName).toString(), "Waiting");
    EXPECT_EQ(storedSetting(setting::MapURL).toString(), "https://maps.example/desk");
    EXPECT_EQ(storedOption(opt::MapPointKey).toString(), "MapPoint.Application.13\\CLSID");
    EXPECT_EQ(storedSetting(setting::MapProvider).toString(), "Google");
}

// Two administrators with the window open at once: each save stores only what its own window
// changed, so neither undoes the other's, and a save that changed nothing writes nothing.
TEST_F(ConfigOptionsTest, TwoWindowsOpenAtOnceKeepEachOthersChanges) {
    setOption(opt::DefaultAreaCode, "212");
    setSetting(setting::MapProvider, "Google");
    setSetting(setting::MapURL, "https://maps.example/old");
    frmConfigOpt first;
    frmConfigOpt second;
    click(first, "chkSecureEvents");
    click(first, "chkSecurity(1)");
    box<QLineEdit>(first, "txtLogonAttempts")->setText("7");
    box<QLineEdit>(first, "txtDefaultAreaCode")->setText("718");
    box<QLineEdit>(first, "txtOnHold")->setText("Parked");
    box<QLineEdit>(first, "txtGoogleURL")->setText("https://maps.example/new");
    box<QComboBox>(first, "cboReferenceDateFormat")->setCurrentIndex(5);
    first.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    const QColor picked(10, 20, 30);
    ui->colorAnswers.push_back(picked);
    click(second, "chkProperCase");
    box<QLineEdit>(second, "txtDefaultCountry")->setText("Canada");
    box<QLineEdit>(second, "txtFalseValue")->setText("Faux");
    box<QAbstractButton>(second, "cpPending(0)")->click();
    second.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    EXPECT_TRUE(stored(opt::SecureEvents));
    EXPECT_TRUE(stored(opt::LockOut));
    EXPECT_EQ(storedOption(opt::MaxLogonAttempts).toInt(), 7);
    EXPECT_EQ(storedOption(opt::DefaultAreaCode).toString(), "718");
    EXPECT_EQ(storedSetting(setting::OnHoldName).toString(), "Parked");
    EXPECT_EQ(storedSetting(setting::MapURL).toString(), "https://maps.example/new");
    EXPECT_EQ(storedSetting(setting::ReferenceDateFormat).toString(), "YYYY/MM/DD");
    EXPECT_TRUE(stored(opt::ProperCaseName));
    EXPECT_EQ(storedOption(opt::DefaultCountry).toString(), "Canada");
    EXPECT_EQ(storedOption(opt::FalseWord).toString(), "Faux");
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "True");
    const QString pending = QString::number(vb::numberFromColor(picked));
    EXPECT_EQ(storedSetting(setting::PendingForeColor).toString(), pending);
    EXPECT_EQ(storedOption(opt::ColorPending).toString(), pending);

    // The first window saves again without a change: the second's values stay.
    first.cmdSaveOptions_Click();
    EXPECT_TRUE(stored(opt::ProperCaseName));
    EXPECT_EQ(storedOption(opt::DefaultCountry).toString(), "Canada");
    EXPECT_EQ(storedOption(opt::FalseWord).toString(), "Faux");
    EXPECT_EQ(storedSetting(setting::PendingForeColor).toString(), pending);
    // A change back to what it loaded is a change of its own and is stored.
    click(first, "chkSecureEvents");
    first.cmdSaveOptions_Click();
    EXPECT_FALSE(stored(opt::SecureEvents));
    EXPECT_TRUE(stored(opt::ProperCaseName));
}

// Two windows change the same value: the later save is refused whole, with the question to
// reload; No keeps what was typed, Yes shows what is stored, and the next save goes through.
// A setting of the map tab counts as much as a value of the option row.
TEST_F(ConfigOptionsTest, TwoWindowsChangingTheSameValueTellTheLaterOne) {
    const struct {
        const char* box;
        QString first, second;
        std::function<QString()> stored;
    } cases[] = {
        {"txtLogonAttempts", "7", "9", [&] { return storedOption(opt::MaxLogonAttempts).toString(); }},
        {"txtOnHold", "Parked", "Waiting", [&] { return storedSetting(setting::OnHoldName).toString(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ui->messages.clear();
        frmConfigOpt first;
        frmConfigOpt second;
        box<QLineEdit>(first, c.box)->setText(c.first);
        first.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

        box<QLineEdit>(second, c.box)->setText(c.second);
        box<QLineEdit>(second, "txtDefaultCountry")->setText("Canada");
        ui->answers.push_back(vb::vbNo);
        second.cmdSaveOptions_Click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->last().text.startsWith("This set of options was changed at another workstation"))
            << ui->last().text.toStdString();
        EXPECT_EQ(c.stored(), c.first);
        EXPECT_NE(storedOption(opt::DefaultCountry).toString(), "Canada") << "nothing of the save is stored";
        EXPECT_EQ(box<QLineEdit>(second, c.box)->text(), c.second);

        ui->answers.push_back(vb::vbYes);
        second.cmdSaveOptions_Click();
        EXPECT_EQ(box<QLineEdit>(second, c.box)->text(), c.first) << "reloaded";
        box<QLineEdit>(second, c.box)->setText(c.second);
        ui->messages.clear();
        second.cmdSaveOptions_Click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(c.stored(), c.second);
        // Saved again without a change, nothing clashes with its own save.
        second.cmdSaveOptions_Click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
}

// A word longer than its column is refused at the box, so the save never meets a database
// error; each box of the option tabs takes no more than its column holds.
TEST_F(ConfigOptionsTest, BoxesTakeNoMoreThanTheirColumns) {
    frmConfigOpt w;
    const std::pair<const char*, int> widths[] = {
        {"txtTrueValue", 10}, {"txtFalseValue", 10}, {"txtOnHold", 250}, {"txtGoogleURL", 250},
        {"txtQueryMasterUsers", 250}, {"txtCorrespondenceName", 250}, {"txtSupportPhone", 250}, {"txtSupportEmail", 250},
    };
    for (const auto& [name, width] : widths)
        EXPECT_EQ(PasteIntoEmptied(box<QLineEdit>(w, name), QString(width + 5, 'w')).size(), width) << name;
    PasteIntoEmptied(box<QLineEdit>(w, "txtTrueValue"), "Wahrscheinlich");
    PasteIntoEmptied(box<QLineEdit>(w, "txtOnHold"), QString(300, QChar('h')));
    w.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "Wahrschein");
    EXPECT_EQ(storedSetting(setting::OnHoldName).toString().size(), 250);
}

// A word the program put in whole, longer than its column ("Vrai-Verdadero" in the true word's
// ten), is refused in plain words naming the box, the window as it was and nothing written; a
// stored word longer than its column that the save leaves alone is no reason to refuse it.
TEST_F(ConfigOptionsTest, ATextLongerThanItsColumnIsRefusedInPlainWords) {
    frmConfigOpt w;
    box<QLineEdit>(w, "txtTrueValue")->setText("Vrai-Verdadero");
    w.cmdSaveOptions_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, TooLongForColumnText("The Word that means \"True\"", 14, 10));
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "True");
    EXPECT_EQ(box<QLineEdit>(w, "txtTrueValue")->text(), "Vrai-Verdadero");

    ui->messages.clear();
    box<QLineEdit>(w, "txtTrueValue")->setText("Vrai");
    w.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "Vrai");

    // A setting the program put in longer than its column, on a tab not on show: refused in plain
    // words naming its box, whose tab comes into view; nothing is written.
    ui->messages.clear();
    frmConfigOpt withPhone;
    withPhone.show();
    box<QLineEdit>(withPhone, "txtDefaultCountry")->setText("Norge");
    box<QLineEdit>(withPhone, "txtSupportPhone")->setText(QString(260, '5'));
    ASSERT_FALSE(box<QLineEdit>(withPhone, "txtSupportPhone")->isVisible());
    withPhone.cmdSaveOptions_Click();
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Support Telephone:", 260, 250)});
    EXPECT_TRUE(box<QLineEdit>(withPhone, "txtSupportPhone")->isVisible());
    EXPECT_NE(storedOption(opt::DefaultCountry).toString(), "Norge");
    EXPECT_EQ(box<QLineEdit>(withPhone, "txtDefaultCountry")->text(), "Norge");
    withPhone.close();
    ui->messages.clear();

    // A longer word stored before (an older database) and left as it is saves with the rest.
    {
        const WidthChecksOff olderDatabase;
        storeOption(opt::FalseWord, "Faux-Falsch-Falso");
    }
    frmConfigOpt again;
    box<QLineEdit>(again, "txtDefaultCountry")->setText("Italia");
    again.cmdSaveOptions_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(storedOption(opt::FalseWord).toString(), "Faux-Falsch-Falso");
}

// Card protection on the security tab: saved with the window and in force at once (the card
// tabs come, the screening follows the option); a card stored before stays readable.
TEST_F(ConfigOptionsTest, CardProtectionSwitchedInTheWindow) {
    protectCards(false);
    const qint32 guest = ProfileSeed(conn).profile("Moreau", {{"FirstName", "Claire"}});
    const qint32 card = InsertProfileCC(guest, "VISA", "4111111111111111", "09/29");
    ASSERT_GT(card, 0);
    frmConfigOpt w;
    EXPECT_FALSE(w.hasTab(9));
    EXPECT_FALSE(ticked(w, "chkCardProtection"));
    click(w, "chkCardProtection");
    w.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(stored(opt::CardProtection));
    EXPECT_TRUE(App().Options.CardProtectionOn);
    for (int tab : {8, 9, 10, 11}) EXPECT_TRUE(w.hasTab(tab)) << tab;
    const CardView view = ViewProfileCard(guest, card, "Guest asked", "ANN", App().User);
    EXPECT_EQ(view.outcome, CardView::Shown);
    EXPECT_EQ(view.number, "4111111111111111");

    click(w, "chkCardProtection");
    w.cmdSaveOptions_Click();
    EXPECT_FALSE(stored(opt::CardProtection));
    EXPECT_FALSE(App().Options.CardProtectionOn);
    EXPECT_TRUE(w.hasTab(8));
    for (int tab : {9, 10, 11}) EXPECT_FALSE(w.hasTab(tab)) << tab;
    EXPECT_EQ(GetProfileCC(guest).size(), 1u) << "the card is kept";
}

// The add-ons of the Others tab are switched in the window and saved with it; switched off,
// only the option changes.
TEST_F(ConfigOptionsTest, AddOnsSwitchedInTheWindow) {
    frmConfigOpt w;
    for (const char* name : {"chkLostAndFound", "chkKeyControl", "chkTimedServices"}) EXPECT_FALSE(ticked(w, name));
    click(w, "chkKeyControl");
    click(w, "chkLostAndFound");
    w.cmdSaveOptions_Click();
    EXPECT_TRUE(stored(opt::KeyControlEnabled));
    EXPECT_TRUE(stored(opt::LostAndFoundEnabled));
    EXPECT_FALSE(stored(opt::TimedServicesEnabled));
    frmConfigOpt again;
    EXPECT_TRUE(ticked(again, "chkKeyControl"));
    click(again, "chkKeyControl");
    again.cmdSaveOptions_Click();
    EXPECT_FALSE(stored(opt::KeyControlEnabled));
    EXPECT_TRUE(stored(opt::LostAndFoundEnabled));
}

// A new site, before anybody set anything: the first-run administrator may use the support
// console, which the security tab names; card protection and the add-ons are off; a save
// that changed nothing stores nothing.
class NewSiteConfigTest : public SecurityFixture {};

TEST_F(NewSiteConfigTest, WhatANewSiteSeesAndTheConsolesUsers) {
    const auto first = conn->selectOne("SELECT ConciergeID, Concierge FROM Concierge WHERE UserProfile = 'CONCIERGE'");
    ASSERT_TRUE(first);
    App().User.CurrentConciergeID = first->int32("ConciergeID");
    App().User.CurrentConcierge = first->text("Concierge");
    App().User.CurrentUserProfile = "CONCIERGE";
    App().User.IsAuthorized = true;
    EXPECT_TRUE(MayUseQueryMaster(App().User));
    const QVariant before = storedSetting(setting::QueryMasterUsers);

    frmConfigOpt w;
    EXPECT_EQ(control<QLineEdit>(w, "txtQueryMasterUsers")->text(), "CONCIERGE");
    for (const char* name : {"chkCardProtection", "chkLostAndFound", "chkKeyControl", "chkTimedServices"})
        EXPECT_FALSE(control<QAbstractButton>(w, name)->isChecked()) << name;
    EXPECT_FALSE(w.hasTab(9));
    w.cmdSaveOptions_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(storedSetting(setting::QueryMasterUsers), before);

    // The administrator names another administrator; a user who is no administrator is
    // refused though named.
    const qint32 ann = addStaff({"ANN", "Ann Lee", "AL", "Tulip7x", "A", {}, {}, true});
    control<QLineEdit>(w, "txtQueryMasterUsers")->setText(" CONCIERGE, ann ");
    w.cmdSaveOptions_Click();
    EXPECT_EQ(storedSetting(setting::QueryMasterUsers).toString(), "CONCIERGE, ann");
    UserState annUser;
    annUser.CurrentConciergeID = ann;
    annUser.CurrentUserProfile = "ANN";
    annUser.IsAuthorized = true;
    EXPECT_TRUE(MayUseQueryMaster(annUser));
    annUser.IsAuthorized = false;
    EXPECT_FALSE(MayUseQueryMaster(annUser));
    EXPECT_TRUE(MayUseQueryMaster(App().User));
}

// The support contact the desk's messages name is set on "Other Options": a new site's save
// leaves it unset, what is typed is stored trimmed and shown again.
TEST_F(ConfigOptionsTest, TheSupportContactIsSetOnOtherOptions) {
    {
        frmConfigOpt w;
        EXPECT_TRUE(control<QLineEdit>(w, "txtSupportPhone")->text().isEmpty());
        EXPECT_TRUE(control<QLineEdit>(w, "txtSupportEmail")->text().isEmpty());
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_FALSE(storedSetting(setting::SupportPhone).isValid()) << "an untouched box writes nothing";
        control<QLineEdit>(w, "txtSupportPhone")->setText(" +1 617 555 0100 ");
        control<QLineEdit>(w, "txtSupportEmail")->setText("it-desk@grandhotel.example");
        w.cmdSaveOptions_Click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(storedSetting(setting::SupportPhone).toString(), "+1 617 555 0100");
    EXPECT_EQ(storedSetting(setting::SupportEmail).toString(), "it-desk@grandhotel.example");
    frmConfigOpt again;
    EXPECT_EQ(control<QLineEdit>(again, "txtSupportPhone")->text(), "+1 617 555 0100");
    EXPECT_EQ(control<QLineEdit>(again, "txtSupportEmail")->text(), "it-desk@grandhotel.example");
}
