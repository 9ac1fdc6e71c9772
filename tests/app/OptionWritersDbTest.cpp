// Option writers, filled the way the option windows fill them: what lands in the option
// row, the named texts and the key/value settings; new boolean words; bad numbers stop
// the whole save; the daily date.
#include "app/AddOnSwitches.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

using namespace brv;

// Fills the option windows' value structs, passes them to the writers and reads back what was
// stored. Values land in columns of the option row, in named text rows or in settings kept per
// language. SetOptions is tested from its struct and the list of colours, while SetOptions2 and
// SetOptionsIFH also take values from App().Options, which a test must set before the call. A save
// is expected to go through whole or leave nothing behind, so the failure tests change a good
// value next to the bad one.
class OptionWritersTest : public brv::test::DeskFixture {
protected:
    QString stringRow(const TextOption& key) { return storedOption(key).toString(); }
    // A template because the boolean and the number keys are separate types. Booleans are compared
    // as 0 or 1; a Null would read as 0 as well.
    template <typename Key>
    int column(const Key& key) { return storedOption(key).toInt(); }

    // A window whose fields all pass the checks. Tests copy it and change the fields they are
    // about, so a failure can be put down to that change.
    static ConfigOptionValues configWindow() {
        ConfigOptionValues w;
        w.txtDefaultAreaCode = "212";
        w.txtComputerName = "DESK-1";
        w.txtDefaultCountry = "USA";
        w.txtMapPoint = {"MapPoint.Key", "MapPoint.Data"};
        w.txtTrueValue = "Wahr";
        w.txtFalseValue = "Falsch";
        // Held as text, as typed; the writer does the conversion, and that is where a bad number
        // shows up.
        w.txtResendInterval = "30";
        w.chkMsgCtrControl = true;
        // The positions stand for HideCN, HideCD, HideEN and HideBV in that order. The alternating
        // values would show a shift by one.
        w.chkHideRestrict = {false, true, false, true};
        w.optCityCross1 = true;
        w.chkShowAll = true;
        w.chkProperCase = true;
        return w;
    }
};

TEST_F(OptionWritersTest, SetOptionsStoresTextsWordsAndOptionsWithTheNewWords) {
    auto w = configWindow();
    w.SecureEventsFlag = true;
    w.StrongPasswordsFlag = true;
    w.PasswordMaxDays = 60;
    w.MaxLogonAttempts = 5;
    w.CurrentLanguageID = 2;
    // The six texts are the colours for cancel, complete, on hold, pending, incomplete and
    // profile. They differ from one another, so a swapped pair would be noticed.
    EXPECT_TRUE(SetOptions(w, {"1", "2", "3", "4", "5", "6"}));
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    const std::pair<TextOption, const char*> texts[] = {
        {opt::DefaultAreaCode, "212"}, {opt::MasterComputer, "DESK-1"}, {opt::ColorCancel, "1"},
        {opt::ColorComplete, "2"}, {opt::ColorOnHold, "3"}, {opt::ColorPending, "4"}, {opt::ColorIncomplete, "5"},
        {opt::ColorProfile, "6"}, {opt::DefaultCountry, "USA"}, {opt::MapPointKey, "MapPoint.Key"},
        {opt::MapPointDataPath, "MapPoint.Data"},
    };
    for (const auto& [key, value] : texts) EXPECT_EQ(stringRow(key), value) << key.row;

    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "Wahr");
    EXPECT_EQ(storedOption(opt::FalseWord).toString(), "Falsch");
    // The program's values are the caller's to change once its save has committed.
    EXPECT_EQ(App().Options.TrueWord, "True");
    EXPECT_FALSE(App().Options.StrongPasswordsFlag);
    // The statement kept for messages has its placeholders, never the values.
    EXPECT_TRUE(LastSQL().startsWith("UPDATE GlobalValues SET SecureContacts = ?, SecureEvents = ?")) << LastSQL().toStdString();

    // Flags the window leaves unset, such as SecureContacts and GuestPrintAbility, are expected as
    // 0.
    const std::pair<BoolOption, int> flags[] = {
        {opt::SecureContacts, 0}, {opt::SecureEvents, 1}, {opt::MsgCtrControl, 1}, {opt::HideCN, 0},
        {opt::HideCD, 1}, {opt::HideEN, 0}, {opt::HideBV, 1}, {opt::CrossStreets, 1}, {opt::StrongPasswords, 1},
        {opt::StartWithTodayAll, 1}, {opt::ProperCaseName, 1}, {opt::GuestPrintAbility, 0},
    };
    for (const auto& [key, value] : flags) EXPECT_EQ(column(key), value) << key.column;
    EXPECT_EQ(column(opt::ResendInterval), 30);
    EXPECT_EQ(column(opt::LanguageID), 2);
    EXPECT_EQ(column(opt::PasswordDays), 60);
    EXPECT_EQ(column(opt::MaxLogonAttempts), 5);
    // Read once more through the program's own reader, to show that it understands what the writer
    // stored.
    EXPECT_TRUE(GetOption(opt::CrossStreets));
    EXPECT_EQ(GetOption(opt::ResendInterval), 30);

    // MapPoint rows without a value stay as they are.
    w.txtMapPoint = {};
    // The new area code proves that the second save really ran; otherwise unchanged MapPoint rows
    // would show nothing.
    w.txtDefaultAreaCode = "718";
    EXPECT_TRUE(SetOptions(w, {"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(stringRow(opt::DefaultAreaCode), "718");
    EXPECT_EQ(stringRow(opt::MapPointKey), "MapPoint.Key");
    EXPECT_EQ(stringRow(opt::MapPointDataPath), "MapPoint.Data");
}

TEST_F(OptionWritersTest, ABadNumberStopsTheWholeSaveAndKeepsTheWords) {
    auto w = configWindow();
    // Text that is no number ends in error 13. The other fields are still good, so the empty area
    // code checked below shows that the valid part of the save was not kept either.
    w.txtResendInterval = "ten";
    EXPECT_FALSE(SetOptions(w, {"1", "2", "3", "4", "5", "6"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error: 13\nOccurred at:  SetOptions of Module modDatabase\nDescription:Type mismatch");
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    EXPECT_EQ(App().Options.TrueWord, "True");
    EXPECT_EQ(storedOption(opt::TrueWord).toString(), "True");
    EXPECT_EQ(stringRow(opt::DefaultAreaCode), "");  // nothing of the save stays

    // A number too large for the column's type gives error 6, overflow, and not the type mismatch
    // of "ten"; the limit is 32767.
    w.txtResendInterval = "40000";  // beyond a 16-bit number
    SetOptions(w, {"1", "2", "3", "4", "5", "6"});
    EXPECT_TRUE(ui->last().text.startsWith("Error: 6\n"));
}

TEST_F(OptionWritersTest, UserTextWithBooleanWordsAndApostrophesIsStoredAsTyped) {
    auto w = configWindow();
    w.txtTrueValue = "True";
    w.txtFalseValue = "False";
    // Holds both boolean words, an apostrophe and a trailing blank. All of it must come back
    // unchanged: the words are not to be translated inside user text, nor the blank trimmed.
    w.txtComputerName = "O'Brien's True, False ";
    SetOptions(w, {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(stringRow(opt::MasterComputer), "O'Brien's True, False ");

    UpdateGlobalString("Yours truly, O'Hara", opt::Valediction);
    EXPECT_EQ(LastSQL(), "UPDATE GlobalString SET StringValue = ? WHERE StringName = ?");
    EXPECT_EQ(GetOption(opt::Valediction), "Yours truly, O'Hara");
    removeOption(opt::Valediction);
    UpdateGlobalString("x", opt::Valediction);  // a name without a row: changes nothing, says nothing
    // An invalid variant means that there is no row. An empty text would instead mean that the
    // writer had created one.
    EXPECT_FALSE(storedOption(opt::Valediction).isValid());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionWritersTest, SetOptions2StoresPrintOptionsAndPerLanguageSettings) {
    // SetOptions2 draws on two sources, these program values and the window's struct below. The
    // font size differs between them, 10 here and 12 in the window, so the result tells which one
    // was used.
    App().Options.LetterFontName = "Garamond";
    App().Options.LetterFontSize = "10";
    App().Options.ConfirmationStyleSetting = 2;
    // The second margin is the right one and the fourth the bottom one, as the checks for 1.25 and
    // 0.5 below show.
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
    // The language whose settings are written: the per-language checks below read them back under
    // 3.
    w.cboLanguageItemData = 3;
    w.cboFontNames = "Garamond";
    w.cboFontSize = "12";
    w.chkPrintRoom = true;
    w.chkPrintID = true;
    w.txtLogoLeft = {"0.5", "1"};
    w.txtLogoTop = {"0.25", "2"};
    w.txtLogoAspect = {"1.5", "1"};
    // The second argument is stored as EventStyle. It is not the language, which comes from the
    // window.
    SetOptions2(w, 3);
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    EXPECT_EQ(stringRow(opt::ConfirmationText2), "Line two");
    EXPECT_EQ(stringRow(opt::BulkPrintNotify), "Called");
    EXPECT_EQ(stringRow(opt::TamberlyEmail2), "b@hotel");
    // The confirmation lines are written twice, to the named texts and to the settings of the
    // chosen language. One line is checked in each place.
    EXPECT_EQ(storedSetting(setting::ConfirmationText3, 3).toString(), "Line three");
    EXPECT_EQ(storedSetting(setting::LetterFontName, 3).toString(), "Garamond");
    // 12 is the window's size, not the 10 held in App().Options.
    EXPECT_EQ(storedSetting(setting::LetterFontSize, 3).toString(), "12");
    EXPECT_EQ(storedOption(opt::LetterheadFontName).toString(), "Garamond");
    EXPECT_EQ(column(opt::ConfirmationStyle), 2);
    EXPECT_EQ(GetOption(opt::EventStyle), 3);
    EXPECT_DOUBLE_EQ(storedOption(opt::LetterheadRightMargin).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(storedOption(opt::LetterheadBottomMargin).toDouble(), 0.5);
    EXPECT_TRUE(GetOption(opt::PrintRoom));
    EXPECT_TRUE(GetOption(opt::NoPrintPreview));
    EXPECT_TRUE(GetOption(opt::UseLHLogo));
    EXPECT_TRUE(GetOption(opt::PrintMasterID));
    EXPECT_FALSE(GetOption(opt::ShowReport));
    // Despite the key names, these hold the logos' top boxes: 0.25 comes from txtLogoTop[0] and 2
    // from txtLogoTop[1].
    EXPECT_DOUBLE_EQ(GetOption(opt::LogoRightMargin), 0.25);
    EXPECT_DOUBLE_EQ(GetOption(opt::Logo1RightMargin), 2);
    EXPECT_EQ(column(opt::LetterheadPaperSize), 9);
    EXPECT_EQ(column(opt::ReportPaperSize), 7);

    // A logo box that is not a number stops the save with nothing stored.
    w.txtConfirmationText[0] = "Changed";
    // The bad value sits in the second logo's box while the changed confirmation line is valid, so
    // finding "Line one" still stored shows that the failure held back the whole save.
    w.txtLogoAspect[1] = "big";
    SetOptions2(w, 0);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  SetOptions2 of Module modDatabase"));
    EXPECT_EQ(stringRow(opt::ConfirmationText1), "Line one");
    EXPECT_EQ(GetOption(opt::EventStyle), 3);
}

TEST_F(OptionWritersTest, ItineraryOptions) {
    // SetOptionsIFH takes no arguments and reads this flag, so it has to be set before the call.
    // Both directions are tried, because a single one could match what was stored already.
    App().Options.UseHeadFootFlag = true;
    SetOptionsIFH();
    EXPECT_TRUE(GetOption(opt::UseHeadFoot));

    App().Options.UseHeadFootFlag = false;
    SetOptionsIFH();
    EXPECT_FALSE(GetOption(opt::UseHeadFoot));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionWritersTest, DailyDateIsEmptyUntilStampedWithToday) {
    EXPECT_EQ(GetDailyDate(), "");
    // Only the call that stores today claims it.
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(true));
    EXPECT_EQ(GetDailyDate(), "2026/12/13");
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(false));
    // One day of 24 * 3600 = 86400 seconds makes the stored date yesterday's, so the next call can
    // claim the day again.
    Clock::advance(24 * 3600);
    EXPECT_NE(GetDailyDate(), vb::dateText(Clock::today()));
    EXPECT_EQ(UpdateDailyDate(), std::optional<bool>(true));
}

TEST_F(OptionWritersTest, WritersReportALostConnection) {
    App().MainConnection.reset();
    // Tested with has_value, because a plain false would mean that today had been claimed before.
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
    // Names are trimmed and compared without letter case, and a repeated name counts once: three
    // arguments give two add-ons in the message.
    EXPECT_EQ(SwitchAddOns(*conn, {"Lost-And-Found", " timed-services", "timed-services"}),
              QStringList{"Add-ons switched on: lost-and-found, timed-services."});
    EXPECT_EQ(column(opt::LostAndFoundEnabled), 1);
    EXPECT_EQ(column(opt::TimedServicesEnabled), 1);
    EXPECT_EQ(column(opt::KeyControlEnabled), 0);

    // The valid name comes first, yet KeyControl stays 0: names are checked before anything is
    // written, or the throw undoes it. The earlier switches stay as they were too.
    EXPECT_THROW(SwitchAddOns(*conn, {"key-control", "incident-reports"}), std::invalid_argument);
    EXPECT_EQ(column(opt::KeyControlEnabled), 0);
    EXPECT_EQ(column(opt::LostAndFoundEnabled), 1);

    // The list is the complete new state and not an addition to the old one, so naming key-control
    // alone turns the other two off.
    EXPECT_EQ(SwitchAddOns(*conn, {"key-control"}), QStringList{"Add-ons switched on: key-control."});
    EXPECT_EQ(column(opt::KeyControlEnabled), 1);
    EXPECT_EQ(column(opt::LostAndFoundEnabled), 0);
    EXPECT_EQ(column(opt::TimedServicesEnabled), 0);
    // An empty list is valid input and switches everything off, with a message of its own.
    EXPECT_EQ(SwitchAddOns(*conn, {}), QStringList{"No add-ons are switched on."});
    EXPECT_EQ(column(opt::KeyControlEnabled), 0);
}
