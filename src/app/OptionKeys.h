// The desk's options, each declared once as a typed key: the name the program reads it by,
// its logical name, where it is stored (a column of the one-row option table GlobalValues, or
// for a text option the name of its row in GlobalString) and the value it reads as when it is
// missing, Null or cannot be read. Options.h reads them (GetOption(opt::PrintRoom)) and
// OptionWriters.h writes them (OptionRowUpdate, WriteOption); the start-up load fills the
// App().Options snapshot from the same keys; the test of the option table walks these lists.
// Nothing else names an option's column or row. A new option is one line in its kind's list.
#pragma once
#include <QtGlobal>

namespace brv {

struct BoolOption {
    const char* name;
    const char* column;
    bool fallback;
};
struct DoubleOption {
    const char* name;
    const char* column;
    double fallback;
};
// A whole number of the option table held in 16 bits.
struct IntegerOption {
    const char* name;
    const char* column;
    qint16 fallback;
};
// A whole number of the option table held in 32 bits.
struct LongOption {
    const char* name;
    const char* column;
    qint32 fallback;
};
// A text of the option table.
struct RowTextOption {
    const char* name;
    const char* column;
    const char* fallback;
};
// A named text of GlobalString.
struct TextOption {
    const char* name;
    const char* row;
    const char* fallback;
};

// X(identifier, logical name, place, fallback). The options read while the desk runs come
// first in each list; those after "read at start" are read into the App().Options snapshot
// (a few of the first ones are too).
#define BREVANE_BOOLEAN_OPTIONS(X) \
    X(BulkPrint, "BulkPrint", "FutureB1", false) \
    X(CrossStreets, "CrossStreets", "FutureB2", false) \
    X(NoMessaging, "NoMessaging", "FutureB3", false) \
    X(CommonContacts, "CommonContacts", "FutureB4", false) \
    X(CommonEvents, "CommonEvents", "FutureB5", false) \
    X(UseHeadFoot, "UseHeadFoot", "FutureB6", false) \
    X(NoPrintPreview, "NoPrintPreview", "FutureB7", false) \
    X(UnNotifiedOnly, "UnNotifiedOnly", "FutureB8", false) \
    X(SecureNotifys, "SecureNotifys", "FutureB9", false) \
    X(TimeSegments, "TimeSegments", "FutureB10", false) \
    X(PrintMasterID, "PrintMasterID", "FutureB11", false) \
    X(Yesterday, "Yesterday", "FutureB12", false) \
    X(StartWithToday, "StartWithToday", "FutureB13", false) \
    X(PrintCheckOut, "PrintCheckOut", "FutureB14", false) \
    X(PrintCheckIn, "PrintCheckIn", "FutureB15", false) \
    X(UseGuestID, "UseGuestID", "FutureB16", false) \
    X(PrintRmNO, "PrintRmNO", "FutureB18", false) \
    X(StartWithTodayAll, "StartWithTodayAll", "FutureB21", false) \
    X(UseGuestIDMand, "UseGuestIDMand", "FutureB22", false) \
    X(SignatureSpacing, "SignatureSpacing", "FutureB23", false) \
    X(DoNotSyncRefDate, "DoNotSyncRefDate", "FutureB24", false) \
    X(HideBV, "HideBV", "FutureB25", false) \
    X(ShowReport, "ShowReport", "Boolean1", false) \
    X(PrintRoom, "PrintRoom", "Boolean2", false) \
    X(HideCN, "HideCN", "Boolean3", false) \
    X(HideCD, "HideCD", "Boolean4", false) \
    X(HideEN, "HideEN", "Boolean5", false) \
    X(ImportP, "ImportP", "Boolean6", false) \
    X(NoLUE, "NoLUE", "Boolean7", false) \
    X(PrintLogID, "PrintLogID", "Boolean9", false) \
    X(GuestPrintAbility, "GuestPrintAbility", "NewBool02", false) \
    X(NoCreditCards, "NoCreditCards", "NewBool03", false) \
    X(PrintRoomItin, "PrintRoomItin", "NewBool04", false) \
    X(ProperCaseName, "ProperCaseName", "NewBool05", false) \
    X(XKDRProperty, "XKDRProperty", "NewBool06", false) \
    X(IsResidential, "IsResidential", "NewBool07", false) \
    X(EnhancedEncryption, "EnhancedEncryption", "NewBool08", false) \
    X(GuestDisabled, "GuestDisabled", "DisableGuest", false) \
    X(MsgCtrControl, "MsgCtrControl", "SecureMsgCtr", false) \
    X(NoMailMsg, "NoMailMsg", "ContactSubscriber", false) \
    X(Rental, "Rental", "EventSubscriber", false) \
    X(Whiteboard, "Whiteboard", "ReplaceWB", false) \
    X(PrintTeam, "PrintTeam", "PrintTeam", false) \
    X(UseLHLogo, "UseLHLogo", "UseLHLogo", false) \
    X(PMSSalutation, "PMSSalutation", "PMSSalutation", false) \
    X(PMSSchedule, "PMSSchedule", "PMSSchedule", false) \
    X(OpenTable, "OpenTable", "FutureB17", false) \
    X(KeyControlEnabled, "KeyControlEnabled", "KeyControlEnabled", false) \
    X(LostAndFoundEnabled, "LostAndFoundEnabled", "LostAndFoundEnabled", false) \
    X(TimedServicesEnabled, "TimedServicesEnabled", "TimedServicesEnabled", false) \
    X(WebSiteInterface, "WebSiteInterface", "WebSiteInterface", false) \
    /* read at start */ \
    X(CardProtection, "CardProtection", "NewBool01", false) \
    X(SecureContacts, "SecureContacts", "SecureContacts", false) \
    X(SecureEvents, "SecureEvents", "SecureEvents", false) \
    X(SecureGroups, "SecureGroups", "SecureGroups", false) \
    X(AuthorizePurge, "AuthorizePurge", "Boolean8", false) \
    X(SecureProfiles, "SecureProfiles", "SecureProfiles", false) \
    X(InactivateIdleUsers, "InactivateIdleUsers", "Security1", false) \
    X(LockOut, "LockOut", "Security2", false) \
    X(StrongPasswords, "StrongPasswords", "Security3", false) \
    X(PasswordExpiry, "PasswordExpiry", "Security4", false) \
    X(AutoLogoff, "AutoLogoff", "Security5", false)

#define BREVANE_DOUBLE_OPTIONS(X) \
    X(OTAreaID, "OTAreaID", "OTAreaID", 0.0) \
    X(OTHotelID, "OTHotelID", "OTHotelID", 0.0) \
    X(LogoLeftMargin, "LogoLeftMargin", "LogoLeftMargin", 0.0) \
    X(LogoRightMargin, "LogoRightMargin", "LogoRightMargin", 0.0) \
    X(LogoAspect, "LogoAspect", "LogoAspect", 0.0) \
    X(Logo1LeftMargin, "Logo1LeftMargin", "Logo1LeftMargin", 0.0) \
    X(Logo1RightMargin, "Logo1RightMargin", "Logo1RightMargin", 0.0) \
    X(Logo1Aspect, "Logo1Aspect", "Logo1Aspect", 0.0) \
    /* read at start */ \
    X(LetterheadLeftMargin, "LetterheadLeftMargin", "LHLeftMargin", 0.0) \
    X(LetterheadRightMargin, "LetterheadRightMargin", "LHRightMargin", 0.0) \
    X(LetterheadTopMargin, "LetterheadTopMargin", "LHTopMargin", 0.0) \
    X(LetterheadBottomMargin, "LetterheadBottomMargin", "LHBottomMargin", 0.0) \
    X(ConfirmationLeftMargin, "ConfirmationLeftMargin", "CFLeftMargin", 0.0) \
    X(ConfirmationRightMargin, "ConfirmationRightMargin", "CFRightMargin", 0.0) \
    X(ConfirmationTopMargin, "ConfirmationTopMargin", "CFTopMargin", 0.0) \
    X(ConfirmationBottomMargin, "ConfirmationBottomMargin", "CFBottomMargin", 0.0)

#define BREVANE_INTEGER_OPTIONS(X) \
    X(EventStyle, "EventStyle", "EventStyle", 0) \
    X(ResendInterval, "ResendInterval", "ResendInterval", 0) \
    /* read at start */ \
    X(ConfirmationStyle, "ConfirmationStyle", "ConfirmationStyle", 0)

#define BREVANE_LONG_OPTIONS(X) \
    X(DBUpdateLevel, "DBUpdateLevel", "DBUpdateLevel", 0) \
    X(OTPartnerID, "OTPartnerID", "OTPartnerID", 0) \
    /* read at start */ \
    X(PasswordDays, "PasswordDays", "PasswordDays", 0) \
    X(LogonDays, "LogonDays", "LogonDays", 0) \
    X(InactiveMinutes, "InactiveMinutes", "InactiveMinutes", 0) \
    X(MaxLogonAttempts, "MaxLogonAttempts", "FutureD4", 0) \
    X(LetterheadPaperSize, "LetterheadPaperSize", "FutureD2", 0) \
    X(ReportPaperSize, "ReportPaperSize", "FutureD3", 0) \
    X(LanguageID, "LanguageID", "FutureD1", 0)

// The two boolean words, the letterhead's font of language 0, the interface's date format
// (also kept as a named text), and the two claims of the day: the date the daily pass last
// ran and the workstation building today's tasks.
#define BREVANE_ROW_TEXT_OPTIONS(X) \
    X(TrueWord, "TrueWord", "TrueValue", "") \
    X(FalseWord, "FalseWord", "FalseValue", "") \
    X(LetterheadFontName, "LetterheadFontName", "LHFontName", "") \
    X(LetterheadFontSize, "LetterheadFontSize", "LHFontSize", "") \
    X(PMSDateTypeColumn, "PMSDateType", "PMSDateType", "") \
    X(DailyDate, "DailyDate", "DailyDate", "") \
    X(CheckTask, "CheckTask", "CheckTask", "")

#define BREVANE_TEXT_OPTIONS(X) \
    X(BulkPrintNotify, "BulkPrintNotify", "FutureT2", "") \
    X(ColorCancel, "ColorCancel", "CancelColor", "") \
    X(ColorComplete, "ColorComplete", "CompleteColor", "") \
    X(ColorIncomplete, "ColorIncomplete", "IncompleteColor", "") \
    X(ColorOnHold, "ColorOnHold", "OnHoldColor", "") \
    X(ColorPending, "ColorPending", "PendingColor", "") \
    X(ColorProfile, "ColorProfile", "ProfileColor", "") \
    X(ConfirmationText1, "ConfirmationText1", "ConfirmationLine1", "") \
    X(ConfirmationText2, "ConfirmationText2", "ConfirmationLine2", "") \
    X(ConfirmationText3, "ConfirmationText3", "ConfirmationLine3", "") \
    X(CommonContactsLocation, "CommonContacts", "ContactsLocation", "") \
    X(DefaultAreaCode, "DefaultAreaCode", "DefaultAreaCode", "") \
    X(DefaultCountry, "DefaultCountry", "FutureT3", "") \
    X(ImportFileName, "ImportFileName", "FutureT1", "") \
    X(ImportXKDRName, "ImportXKDRName", "FutureT4", "") \
    X(MapAddress, "MapAddress", "MapAddress", "") \
    X(MapCity, "MapCity", "MapCity", "") \
    X(MapName, "MapName", "MapName", "") \
    X(MapPointKey, "MapPointKey", "FutureT8", "") \
    X(MapPointDataPath, "MapPointDataPath", "FutureT9", "") \
    X(MapPostalCode, "MapPostalCode", "MapPostalCode", "") \
    X(MapState, "MapState", "MapState", "") \
    X(TamberlyEmail1, "TamberlyEmail1", "FutureT11", "") \
    X(TamberlyEmail2, "TamberlyEmail2", "FutureT12", "") \
    X(QuillonCode, "QuillonCode", "FutureT5", "") \
    X(MasterComputer, "MasterComputer", "MasterComputer", "") \
    X(MatchDefault, "MatchDefault", "FutureT10", "") \
    X(MatchDisposition, "MatchDisposition", "FutureT6", "") \
    X(MetroArea, "MetroArea", "OTMetroName", "") \
    X(OTCategory, "OTCategory", "OTCategory", "") \
    X(OTConfirmation, "OTConfirmation", "OTConfirmation", "") \
    X(OTName, "OTName", "OTName", "") \
    X(OTNotes, "OTNotes", "OTNotes", "") \
    X(OTNumber, "OTNumber", "OTNumber", "") \
    X(OTPhone, "OTPhone", "OTPhone", "") \
    X(OTTime, "OTTime", "OTTime", "") \
    X(RentConf1, "RentConf1", "RentConf1", "") \
    X(RentConf2, "RentConf2", "RentConf2", "") \
    X(Tickler, "Tickler", "FutureT7", "") \
    X(Valediction, "Valediction", "Valediction", "") \
    X(PMSDateType, "PMSDateType", "PMSDateType", "")

namespace opt {
#define BREVANE_BOOLEAN_KEY(id, name, place, fallback) inline constexpr BoolOption id{name, place, fallback};
#define BREVANE_DOUBLE_KEY(id, name, place, fallback) inline constexpr DoubleOption id{name, place, fallback};
#define BREVANE_INTEGER_KEY(id, name, place, fallback) inline constexpr IntegerOption id{name, place, fallback};
#define BREVANE_LONG_KEY(id, name, place, fallback) inline constexpr LongOption id{name, place, fallback};
#define BREVANE_ROW_TEXT_KEY(id, name, place, fallback) inline constexpr RowTextOption id{name, place, fallback};
#define BREVANE_TEXT_KEY(id, name, place, fallback) inline constexpr TextOption id{name, place, fallback};
BREVANE_BOOLEAN_OPTIONS(BREVANE_BOOLEAN_KEY)
BREVANE_DOUBLE_OPTIONS(BREVANE_DOUBLE_KEY)
BREVANE_INTEGER_OPTIONS(BREVANE_INTEGER_KEY)
BREVANE_LONG_OPTIONS(BREVANE_LONG_KEY)
BREVANE_ROW_TEXT_OPTIONS(BREVANE_ROW_TEXT_KEY)
BREVANE_TEXT_OPTIONS(BREVANE_TEXT_KEY)
#undef BREVANE_BOOLEAN_KEY
#undef BREVANE_DOUBLE_KEY
#undef BREVANE_INTEGER_KEY
#undef BREVANE_LONG_KEY
#undef BREVANE_ROW_TEXT_KEY
#undef BREVANE_TEXT_KEY
} // namespace opt

// Every declared key of a kind, in the order of its list.
#define BREVANE_LIST_KEY(id, name, place, fallback) opt::id,
inline constexpr BoolOption kBooleanOptions[] = {BREVANE_BOOLEAN_OPTIONS(BREVANE_LIST_KEY)};
inline constexpr DoubleOption kDoubleOptions[] = {BREVANE_DOUBLE_OPTIONS(BREVANE_LIST_KEY)};
inline constexpr IntegerOption kIntegerOptions[] = {BREVANE_INTEGER_OPTIONS(BREVANE_LIST_KEY)};
inline constexpr LongOption kLongOptions[] = {BREVANE_LONG_OPTIONS(BREVANE_LIST_KEY)};
inline constexpr RowTextOption kRowTextOptions[] = {BREVANE_ROW_TEXT_OPTIONS(BREVANE_LIST_KEY)};
inline constexpr TextOption kTextOptions[] = {BREVANE_TEXT_OPTIONS(BREVANE_LIST_KEY)};
#undef BREVANE_LIST_KEY

} // namespace brv
