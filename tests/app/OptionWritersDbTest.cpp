// Option writers, filled the way the option windows fill them: what lands in the option
// row, the named texts and the key/value settings; new boolean words; bad numbers stop
// the whole save; the daily date.
#include "app/AddOnSwitches.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/modWhereDB.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

using namespace brv;

class OptionWritersTest : public brv::test::DeskFixture {
protected:
    QString stringRow(const QString& name) {
        return scalar("SELECT StringValue FROM GlobalString WHERE StringName = ?", {name}).toString();
    }
    int column(const QString& name) { return scalar("SELECT " + name + " FROM GlobalValues").toInt(); }

    static ConfigOptionValues configWindow() {
        ConfigOptionValues w;
        w.txtDefaultAreaCode = "212";
        w.txtComputerName = "DESK-1";
        w.txtDefaultCountry = "USA";
        w.txtMapPoint = {"MapPoint.Key", "MapPoint.Data"};
        w.txtTrueValue = "Wahr";
        w.txtFalseValue = "Falsch";
        w.txtResendInterval = "30";
        w.chkMsgCtrControl = true;
        w.chkHideRestrict = {false, true, false, true};
        w.optCityCross1 = true;
        w.chkShowAll = true;
        w.chkProperCase = true;
        return w;
    }
};

TEST_F(OptionWritersTest, SetOptionsStoresTextsWordsAndOptionsWithTheNewWords) {
    App().Options.SecureEventsFlag = true;
    App().Options.StrongPasswordsFlag = true;
    App().Options.PasswordMaxDays = 60;
    App().Options.MaxLogonAttempts = 5;
    App().Options.CurrentLanguageID = 2;
    SetOptions(configWindow(), {"1", "2", "3", "4", "5", "6"});
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    const std::pair<const char*, const char*> texts[] = {
        {"DefaultAreaCode", "212"}, {"MasterComputer", "DESK-1"}, {"CancelColor", "1"}, {"CompleteColor", "2"},
        {"OnHoldColor", "3"}, {"PendingColor", "4"}, {"IncompleteColor", "5"}, {"ProfileColor", "6"},
        {"FutureT3", "USA"}, {"FutureT8", "MapPoint.Key"}, {"FutureT9", "MapPoint.Data"},
    };
    for (const auto& [row, value] : texts) EXPECT_EQ(stringRow(row), value) << row;

    EXPECT_EQ(scalar("SELECT TrueValue FROM GlobalValues").toString(), "Wahr");
    EXPECT_EQ(scalar("SELECT FalseValue FROM GlobalValues").toString(), "Falsch");
    EXPECT_EQ(App().Options.TrueWord, "Wahr");
    EXPECT_EQ(App().Options.FalseWord, "Falsch");
    // The statement kept for messages has its placeholders, never the values.
    EXPECT_TRUE(LastSQL().startsWith("UPDATE GlobalValues SET SecureContacts = ?, SecureEvents = ?")) << LastSQL().toStdString();

    const std::pair<const char*, int> columns[] = {
        {"SecureContacts", 0}, {"SecureEvents", 1}, {"SecureMsgCtr", 1}, {"ResendInterval", 30}, {"Boolean3", 0},
        {"Boolean4", 1}, {"Boolean5", 0}, {"FutureB25", 1}, {"FutureB2", 1}, {"FutureD1", 2}, {"Security3", 1},
        {"FutureB21", 1}, {"NewBool05", 1}, {"PasswordDays", 60}, {"FutureD4", 5}, {"NewBool02", 0},
    };
    for (const auto& [name, value] : columns) EXPECT_EQ(column(name), value) << name;
    EXPECT_TRUE(GetOption(opt::CrossStreets));
    EXPECT_EQ(GetOption(opt::ResendInterval), 30);
}

TEST_F(OptionWritersTest, ABadNumberStopsTheWholeSaveAndKeepsTheWords) {
    auto w = configWindow();
    w.txtResendInterval = "ten";
    SetOptions(w, {"1", "2", "3", "4", "5", "6"});
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error: 13\nOccurred at:  SetOptions of Module modDatabase\nDescription:Type mismatch");
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    EXPECT_EQ(App().Options.TrueWord, "True");
    EXPECT_EQ(scalar("SELECT TrueValue FROM GlobalValues").toString(), "True");
    EXPECT_EQ(stringRow("DefaultAreaCode"), "");  // nothing of the save stays

    w.txtResendInterval = "40000";  // beyond a 16-bit number
    SetOptions(w, {"1", "2", "3", "4", "5", "6"});
    EXPECT_TRUE(ui->last().text.startsWith("Error: 6\n"));
}

TEST_F(OptionWritersTest, UserTextWithBooleanWordsAndApostrophesIsStoredAsTyped) {
    auto w = configWindow();
    w.txtTrueValue = "True";
    w.txtFalseValue = "False";
    w.txtComputerName = "O'Brien's True, False ";
    SetOptions(w, {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(stringRow("MasterComputer"), "O'Brien's True, False ");

    UpdateGlobalString("Yours truly, O'Hara", "Valediction");
    EXPECT_EQ(LastSQL(), "UPDATE GlobalString SET StringValue = ? WHERE StringName = ?");
    EXPECT_EQ(GetOption(opt::Valediction), "Yours truly, O'Hara");
    UpdateGlobalString("x", "NoSuchRow");  // changes nothing, says nothing
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GlobalString WHERE StringName = 'NoSuchRow'").toInt(), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionWritersTest, SetOptions2StoresPrintOptionsAndPerLanguageSettings) {
    App().Options.LetterFontName = "Garamond";
    App().Options.LetterFontSize = "10";
    App().Options.ConfirmationStyleSetting = 2;
    App().Options.LetterheadMargins = {1.5, 1.25, 0.75, 0.5};
    App().Options.NoPrintPreviewFlag = true;
    App().Options.UseLHLogoFlag = true;
    App().Options.LetterheadPaperSize = 9;
    App().Options.ReportPaperSize = 7;
    PrintOptionValues w;
    w.txtConfirmationText = {"Line one", "Line two", "Line three"};
    w.cboNotified = "Called";
    w.txtValediction = "Sincerely,";
    w.txtEmail = {"a@hotel", "b@hotel"};
    w.cboLanguageItemData = 3;
    w.cboFontNames = "Garamond";
    w.cboFontSize = "12";
    w.chkPrintRoom = true;
    w.chkPrintID = true;
    w.txtLogoLeft = {"0.5", "1"};
    w.txtLogoTop = {"0.25", "2"};
    w.txtLogoAspect = {"1.5", "1"};
    SetOptions2(w, 3);
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    EXPECT_EQ(stringRow("ConfirmationLine2"), "Line two");
    EXPECT_EQ(stringRow("FutureT2"), "Called");
    EXPECT_EQ(stringRow("FutureT12"), "b@hotel");
    EXPECT_EQ(GetValueFromKey("CFText3_3", "-"), "Line three");
    EXPECT_EQ(GetValueFromKey("CFFontName_3", "-"), "Garamond");
    EXPECT_EQ(GetValueFromKey("CFFontSize_3", "-"), "12");
    EXPECT_EQ(scalar("SELECT LHFontName FROM GlobalValues").toString(), "Garamond");
    EXPECT_EQ(column("ConfirmationStyle"), 2);
    EXPECT_EQ(GetOption(opt::EventStyle), 3);
    EXPECT_DOUBLE_EQ(scalar("SELECT LHRightMargin FROM GlobalValues").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(scalar("SELECT LHBottomMargin FROM GlobalValues").toDouble(), 0.5);
    EXPECT_TRUE(GetOption(opt::PrintRoom));
    EXPECT_TRUE(GetOption(opt::NoPrintPreview));
    EXPECT_TRUE(GetOption(opt::UseLHLogo));
    EXPECT_TRUE(GetOption(opt::PrintMasterID));
    EXPECT_FALSE(GetOption(opt::ShowReport));
    EXPECT_DOUBLE_EQ(GetOption(opt::LogoRightMargin), 0.25);
    EXPECT_DOUBLE_EQ(GetOption(opt::Logo1RightMargin), 2);
    EXPECT_EQ(column("FutureD2"), 9);
    EXPECT_EQ(column("FutureD3"), 7);

    // A logo box that is not a number stops the save with nothing stored.
    w.txtConfirmationText[0] = "Changed";
    w.txtLogoAspect[1] = "big";
    SetOptions2(w, 0);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  SetOptions2 of Module modDatabase"));
    EXPECT_EQ(stringRow("ConfirmationLine1"), "Line one");
    EXPECT_EQ(GetOption(opt::EventStyle), 3);
}

TEST_F(OptionWritersTest, PartnerPmsAndItineraryOptions) {
    PartnerOptionValues p;
    p.txtOTMetroName = "New York";
    p.cboCategory0 = "Dining";
    p.cboDEElement = {"Restaurant", "Party", "Time", "Conf", "Notes", "Phone"};
    p.txtOTHotelID = "1234";
    p.txtOTPartnerID = "29";
    p.txtOTAreaID = "0";
    SetOptions3(p);
    EXPECT_EQ(GetOption(opt::MetroArea), "New York");
    EXPECT_EQ(GetOption(opt::OTNumber), "Party");
    EXPECT_EQ(GetOption(opt::OTTime), "Time");
    EXPECT_EQ(GetOption(opt::OTPhone), "Phone");
    EXPECT_DOUBLE_EQ(GetOption(opt::OTHotelID), 1234);
    EXPECT_EQ(column("OTPartnerID"), 29);
    p.txtOTHotelID = "3000000000";  // beyond 32 bits
    SetOptions3(p);
    EXPECT_TRUE(ui->last().text.contains("SetOptions3 of Module modDatabase"));
    EXPECT_DOUBLE_EQ(GetOption(opt::OTHotelID), 1234);

    SetOptions4({true, false}, "DD.MM.YYYY");
    EXPECT_TRUE(GetOption(opt::PMSSalutation));
    EXPECT_FALSE(GetOption(opt::PMSSchedule));
    // The window reads the format back through the named option.
    EXPECT_EQ(GetOption(opt::PMSDateType), "DD.MM.YYYY");
    EXPECT_EQ(scalar("SELECT PMSDateType FROM GlobalValues").toString(), "DD.MM.YYYY");

    App().Options.UseHeadFootFlag = true;
    SetOptionsIFH();
    EXPECT_TRUE(GetOption(opt::UseHeadFoot));

    App().Options.UseHeadFootFlag = false;
    SetOptionsIFH();
    EXPECT_FALSE(GetOption(opt::UseHeadFoot));
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(OptionWritersTest, DailyDateIsEmptyUntilStampedWithToday) {
    EXPECT_EQ(GetDailyDate(), "");
    // Only the call that stores today claims it.
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(true));
    EXPECT_EQ(GetDailyDate(), "2026/12/13");
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(false));
    Clock::advance(24 * 3600);
    EXPECT_NE(GetDailyDate(), vb::dateText(Clock::today()));
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(true));
}

TEST_F(OptionWritersTest, WritersReportALostConnection) {
    App().MainConnection.reset();
    EXPECT_FALSE(UpdateDailyDate().has_value());
    SetOptionsIFH();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text,
              "Error: 3704\nOccurred at:  UpdateDailyDate of Module modDatabase\n"
              "Description:Operation is not allowed when the object is closed.");
    EXPECT_TRUE(ui->messages[1].text.contains("SetOptionsIFH of Module modDatabase"));
}

// The add-ons a site switches on at set-up: the named ones on, the others off, an unknown
// name changing nothing.
TEST_F(OptionWritersTest, AddOnSwitchesTurnTheNamedAddOnsOnAndTheOthersOff) {
    EXPECT_EQ(SwitchAddOns(*conn, {"Lost-And-Found", " timed-services", "timed-services"}),
              QStringList{"Add-ons switched on: lost-and-found, timed-services."});
    EXPECT_EQ(column("LostAndFoundEnabled"), 1);
    EXPECT_EQ(column("TimedServicesEnabled"), 1);
    EXPECT_EQ(column("KeyControlEnabled"), 0);

    EXPECT_THROW(SwitchAddOns(*conn, {"key-control", "incident-reports"}), std::invalid_argument);
    EXPECT_EQ(column("KeyControlEnabled"), 0);
    EXPECT_EQ(column("LostAndFoundEnabled"), 1);

    EXPECT_EQ(SwitchAddOns(*conn, {"key-control"}), QStringList{"Add-ons switched on: key-control."});
    EXPECT_EQ(column("KeyControlEnabled"), 1);
    EXPECT_EQ(column("LostAndFoundEnabled"), 0);
    EXPECT_EQ(column("TimedServicesEnabled"), 0);
    EXPECT_EQ(SwitchAddOns(*conn, {}), QStringList{"No add-ons are switched on."});
    EXPECT_EQ(column("KeyControlEnabled"), 0);
}
