// Option accessors: every logical name reads its own column or named text on a real desk
// database; unknown names, wrong letter case and bad values read as the empty value; the
// boolean-word rewriting leaves quoted text alone.
#include "app/Options.h"
#include "support/DeskFixture.h"

#include <QHash>

using namespace brv;

namespace {

struct NameCase {
    const char* name;
    const char* column;
};

// The complete boolean map, including the restaurant partner and the add-on switches.
const NameCase kBooleans[] = {
    {"BulkPrint", "FutureB1"}, {"CrossStreets", "FutureB2"}, {"NoMessaging", "FutureB3"},
    {"CommonContacts", "FutureB4"}, {"CommonEvents", "FutureB5"}, {"UseHeadFoot", "FutureB6"},
    {"NoPrintPreview", "FutureB7"}, {"UnNotifiedOnly", "FutureB8"}, {"SecureNotifys", "FutureB9"},
    {"TimeSegments", "FutureB10"}, {"PrintMasterID", "FutureB11"}, {"Yesterday", "FutureB12"},
    {"StartWithToday", "FutureB13"}, {"PrintCheckOut", "FutureB14"}, {"PrintCheckIn", "FutureB15"},
    {"UseGuestID", "FutureB16"}, {"PrintRmNO", "FutureB18"}, {"StartWithTodayAll", "FutureB21"},
    {"UseGuestIDMand", "FutureB22"}, {"SignatureSpacing", "FutureB23"}, {"DoNotSyncRefDate", "FutureB24"},
    {"HideBV", "FutureB25"}, {"ShowReport", "Boolean1"}, {"PrintRoom", "Boolean2"}, {"HideCN", "Boolean3"},
    {"HideCD", "Boolean4"}, {"HideEN", "Boolean5"}, {"ImportP", "Boolean6"}, {"NoLUE", "Boolean7"},
    {"PrintLogID", "Boolean9"}, {"GuestPrintAbility", "NewBool02"}, {"NoCreditCards", "NewBool03"},
    {"PrintRoomItin", "NewBool04"}, {"ProperCaseName", "NewBool05"}, {"XKDRProperty", "NewBool06"},
    {"IsResidential", "NewBool07"}, {"EnhancedEncryption", "NewBool08"}, {"GuestDisabled", "DisableGuest"},
    {"MsgCtrControl", "SecureMsgCtr"}, {"NoMailMsg", "ContactSubscriber"}, {"Rental", "EventSubscriber"},
    {"Whiteboard", "ReplaceWB"}, {"PrintTeam", "PrintTeam"}, {"UseLHLogo", "UseLHLogo"},
    {"PMSSalutation", "PMSSalutation"}, {"PMSSchedule", "PMSSchedule"},
    {"OpenTable", "FutureB17"}, {"KeyControlEnabled", "KeyControlEnabled"},
    {"LostAndFoundEnabled", "LostAndFoundEnabled"}, {"TimedServicesEnabled", "TimedServicesEnabled"},
    {"WebSiteInterface", "WebSiteInterface"},
};

const NameCase kDoubles[] = {
    {"DBUpdateLevel", "DBUpdateLevel"}, {"OTAreaID", "OTAreaID"}, {"OTHotelID", "OTHotelID"},
    {"LogoLeftMargin", "LogoLeftMargin"}, {"LogoRightMargin", "LogoRightMargin"}, {"LogoAspect", "LogoAspect"},
    {"Logo1LeftMargin", "Logo1LeftMargin"}, {"Logo1RightMargin", "Logo1RightMargin"}, {"Logo1Aspect", "Logo1Aspect"},
};

const NameCase kIntegers[] = {{"EventStyle", "EventStyle"}, {"ResendInterval", "ResendInterval"}};

const NameCase kStrings[] = {
    {"BulkPrintNotify", "FutureT2"}, {"ColorCancel", "CancelColor"}, {"ColorComplete", "CompleteColor"},
    {"ColorIncomplete", "IncompleteColor"}, {"ColorOnHold", "OnHoldColor"}, {"ColorPending", "PendingColor"},
    {"ColorProfile", "ProfileColor"}, {"ConfirmationText1", "ConfirmationLine1"},
    {"ConfirmationText2", "ConfirmationLine2"}, {"ConfirmationText3", "ConfirmationLine3"},
    {"CommonContacts", "ContactsLocation"}, {"DefaultAreaCode", "DefaultAreaCode"}, {"DefaultCountry", "FutureT3"},
    {"ImportFileName", "FutureT1"}, {"ImportXKDRName", "FutureT4"}, {"MapAddress", "MapAddress"},
    {"MapCity", "MapCity"}, {"MapName", "MapName"}, {"MapPointKey", "FutureT8"}, {"MapPointDataPath", "FutureT9"},
    {"MapPostalCode", "MapPostalCode"}, {"MapState", "MapState"}, {"TamberlyEmail1", "FutureT11"},
    {"TamberlyEmail2", "FutureT12"}, {"QuillonCode", "FutureT5"}, {"MasterComputer", "MasterComputer"},
    {"MatchDefault", "FutureT10"}, {"MatchDisposition", "FutureT6"}, {"MetroArea", "OTMetroName"},
    {"OTCategory", "OTCategory"}, {"OTConfirmation", "OTConfirmation"}, {"OTName", "OTName"},
    {"OTNotes", "OTNotes"}, {"OTNumber", "OTNumber"}, {"OTPhone", "OTPhone"}, {"OTTime", "OTTime"},
    {"RentConf1", "RentConf1"}, {"RentConf2", "RentConf2"}, {"Tickler", "FutureT7"},
    {"Valediction", "Valediction"}, {"PMSDateType", "PMSDateType"},
};

} // namespace

TEST(OptionNameMaps, EveryNameMapsToItsColumnOrRow) {
    EXPECT_EQ(std::size(kBooleans), 46u + 5u);
    EXPECT_EQ(std::size(kStrings), 41u);
    for (const auto& c : kBooleans) EXPECT_EQ(OptionBooleanColumn(c.name), c.column) << c.name;
    for (const auto& c : kDoubles) EXPECT_EQ(OptionDoubleColumn(c.name), c.column) << c.name;
    for (const auto& c : kIntegers) EXPECT_EQ(OptionIntegerColumn(c.name), c.column) << c.name;
    for (const auto& c : kStrings) EXPECT_EQ(OptionStringRow(c.name), c.column) << c.name;
}

class OptionAccessorTest : public brv::test::DeskFixture {};

TEST_F(OptionAccessorTest, EveryBooleanNameReadsItsOwnColumn) {
    for (const auto& c : kBooleans) {
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = 1").arg(c.column));
        EXPECT_TRUE(GetOptionBoolean(c.name)) << c.name;
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = 0").arg(c.column));
        EXPECT_FALSE(GetOptionBoolean(c.name)) << c.name;
    }
    // Any non-zero value is on.
    execute("UPDATE GlobalValues SET FutureB13 = -1");
    EXPECT_TRUE(GetOptionBoolean("StartWithToday"));
}

TEST_F(OptionAccessorTest, EveryNumberAndTextNameReadsItsOwnPlace) {
    double d = 1.25;
    for (const auto& c : kDoubles) {
        const double value = QString(c.column) == "DBUpdateLevel" ? 81054 : d;  // a whole-number column
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(c.column), {value});
        EXPECT_DOUBLE_EQ(GetOptionDouble(c.name), value) << c.name;
        d += 1;
    }
    execute("UPDATE GlobalValues SET EventStyle = 3, ResendInterval = 45");
    EXPECT_EQ(GetOptionInteger("EventStyle"), 3);
    EXPECT_EQ(GetOptionInteger("ResendInterval"), 45);
    int n = 0;
    for (const auto& c : kStrings) {
        const QString value = QStringLiteral("value %1 it's").arg(++n);
        ASSERT_EQ(execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?", {value, c.column}), 1)
            << "no row " << c.column;
        EXPECT_EQ(GetOptionString(c.name), value) << c.name;
    }
}

TEST_F(OptionAccessorTest, FailuresReadAsTheEmptyValueWithoutMessages) {
    execute("UPDATE GlobalValues SET ResendInterval = 40000, FutureB13 = NULL, OTAreaID = NULL");
    EXPECT_EQ(GetOptionInteger("ResendInterval"), 0);   // above 32767
    EXPECT_FALSE(GetOptionBoolean("StartWithToday"));  // Null
    EXPECT_EQ(GetOptionDouble("OTAreaID"), 0);
    execute("UPDATE GlobalString SET StringValue = NULL WHERE StringName = 'MapName'");
    EXPECT_EQ(GetOptionString("MapName"), "");
    execute("DELETE FROM GlobalString WHERE StringName = 'MapCity'");
    EXPECT_EQ(GetOptionString("MapCity"), "");
    // An unknown name reads as the empty value, and the program is told of it.
    QStringList unknown;
    SetUnknownOptionHandler([&](const QString& accessor, const QString& name) { unknown << accessor + ":" + name; });
    EXPECT_EQ(GetOptionString("NoSuchOption"), "");
    EXPECT_FALSE(GetOptionBoolean("NoSuchOption"));
    EXPECT_EQ(GetOptionDouble("startwithtoday"), 0);
    EXPECT_EQ(unknown, (QStringList{"GetOptionString:NoSuchOption", "GetOptionBoolean:NoSuchOption",
                                    "GetOptionDouble:startwithtoday"}));
    App().MainConnection.reset();
    EXPECT_FALSE(GetOptionBoolean("StartWithToday"));
    EXPECT_EQ(GetOptionString("Valediction"), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionAccessorTest, TrueFalseValuesForTheConfigurationWindow) {
    execute("UPDATE GlobalValues SET TrueValue = 'Wahr', FalseValue = NULL");
    auto words = GetTrueFalseValues();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->TrueValue, "Wahr");
    EXPECT_EQ(words->FalseValue, "");
    execute("DELETE FROM GlobalValues");
    EXPECT_FALSE(GetTrueFalseValues());
    EXPECT_TRUE(ui->messages.empty());
}
