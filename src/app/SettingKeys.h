// The desk's key/value settings (the table BvSettings), each declared once as a typed key:
// the name the program reads it by, the key it is stored under and the value it reads as
// when it has no row or a Null. Settings.h reads and writes them (GetSetting(setting::MapURL));
// the keys and the stored words stay as other desks and older versions read them. A new
// setting is one line in its kind's list.
#pragma once
#include <QtGlobal>

namespace brv {

// A text.
struct TextSetting {
    const char* key;
    const char* fallback;
};
// A switch, stored as one of its two words; a value reads as on when it is the word for on,
// without regard to blanks around it or to letter case.
struct FlagSetting {
    const char* key;
    bool fallback;
    const char* on;
    const char* off;
};
// A text kept once per language, under the stem followed by the language's number
// ("CFText1_3" for the first confirmation line in language 3).
struct LanguageSetting {
    const char* stem;
    const char* fallback;
};

// X(identifier, stored key, fallback)
#define BREVANE_TEXT_SETTINGS(X) \
    X(MapURL, "MapURL", "") \
    X(MapProvider, "MapProvider", "") \
    X(PropertyID, "PropertyID", "") \
    X(TutorialURL, "TutorialURL", "") \
    X(HomePageURL, "HomePageURL", "") \
    X(QueryMasterUsers, "QueryMasterUsers", "CONCIERGE") \
    X(PartnerConciergeHost, "PartnerConciergeHost", "") \
    X(PartnerCAFile, "PartnerCAFile", "") \
    /* the route service: a geocoder (free-text address to a place), a router (a route between */ \
    /* two places), an optional map tile address pattern with {z}, {x} and {y}, the contact the */ \
    /* services ask their users to name, and a CA file to trust instead of the system's; */ \
    /* nothing is asked of any service while the geocoder or the router is empty */ \
    X(RouteGeocoderURL, "RouteGeocoderURL", "") \
    X(RouteRouterURL, "RouteRouterURL", "") \
    X(RouteTileURL, "RouteTileURL", "") \
    X(RouteContact, "RouteContact", "") \
    X(RouteCAFile, "RouteCAFile", "") \
    /* the telephone a restaurant booking gives when the guest has none */ \
    X(OTResPhone, "OTResPhone", "") \
    X(OnHoldName, "OnHoldName", "On Hold") \
    X(ReferenceDateFormat, "ReferenceDateFormat", "") \
    X(ArrivalDateFormat, "ArrivalDateFormat", "") \
    /* the maker's support telephone number that a few boxes end with */ \
    X(SupportPhone, "SupportPhone", "") \
    /* the password the handheld logbook file is opened with */ \
    X(LogSyncPassword, "LogSyncPassword", "RK5902") \
    /* the address the missing-logo message offers for a logo's conversion; none while empty */ \
    X(SupportEmail, "SupportEmail", "") \
    /* the list colours, colour numbers as decimal text */ \
    X(CompleteForeColor, "CompleteForeColor", "1") \
    X(CompleteBackColor, "CompleteBackColor", "16777215") \
    X(IncompleteForeColor, "IncompleteForeColor", "255") \
    X(IncompleteBackColor, "IncompleteBackColor", "16777215") \
    X(PendingForeColor, "PendingForeColor", "16711680") \
    X(PendingBackColor, "PendingBackColor", "16777215") \
    X(CancelledForeColor, "CancelledForeColor", "12632256") \
    X(CancelledBackColor, "CancelledBackColor", "16777215") \
    X(OnHoldForeColor, "OnHoldForeColor", "8388736") \
    X(OnHoldBackColor, "OnHoldBackColor", "16777215") \
    X(AllOthersForeColor, "AllOthersForeColor", "32768") \
    X(AllOthersBackColor, "AllOthersBackColor", "16777215") \
    X(GridSearchAltColor1, "GridSearchAltColor1", "12648447") \
    X(GridSearchAltColor2, "GridSearchAltColor2", "16777215") \
    /* "True" or "False", or a number; the colours' load reads it and refuses anything else */ \
    X(UseGridAltColor, "UseGridAltColor", "True")

// X(identifier, stored key, fallback, word for on, word for off)
#define BREVANE_FLAG_SETTINGS(X) \
    X(OdsLimoInterface, "OdsLimoInterface", false, "true", "false") \
    X(Vertilinc, "Vertilinc", false, "True", "False") \
    X(UseItemIdAsTag, "LF_UseItemIdAsTag", false, "1", "0") \
    X(RemoveKeyEmpZeros, "RemoveKeyEmpZeros", false, "1", "0") \
    X(ItineraryNoRefTime, "DNP_Itinerary_RefTime", false, "True", "False") \
    /* the guest confirmation's spouse row and its reference time */ \
    X(PrintSpouseName, "PrintSpouseName", false, "True", "False") \
    X(NoReferTime, "NoReferTime", false, "True", "False")

// X(identifier, key stem, fallback)
#define BREVANE_LANGUAGE_SETTINGS(X) \
    X(ConfirmationText1, "CFText1_", "") \
    X(ConfirmationText2, "CFText2_", "") \
    X(ConfirmationText3, "CFText3_", "") \
    X(LetterFontName, "CFFontName_", "Arial") \
    X(LetterFontSize, "CFFontSize_", "10")

namespace setting {
#define BREVANE_TEXT_SETTING(id, key, fallback) inline constexpr TextSetting id{key, fallback};
#define BREVANE_FLAG_SETTING(id, key, fallback, on, off) inline constexpr FlagSetting id{key, fallback, on, off};
#define BREVANE_LANGUAGE_SETTING(id, stem, fallback) inline constexpr LanguageSetting id{stem, fallback};
BREVANE_TEXT_SETTINGS(BREVANE_TEXT_SETTING)
BREVANE_FLAG_SETTINGS(BREVANE_FLAG_SETTING)
BREVANE_LANGUAGE_SETTINGS(BREVANE_LANGUAGE_SETTING)
#undef BREVANE_TEXT_SETTING
#undef BREVANE_FLAG_SETTING
#undef BREVANE_LANGUAGE_SETTING

// The three confirmation lines of a language, in their order.
inline constexpr LanguageSetting ConfirmationTexts[] = {ConfirmationText1, ConfirmationText2, ConfirmationText3};
} // namespace setting

// Every declared key of a kind, in the order of its list.
#define BREVANE_LIST_SETTING(id, ...) setting::id,
inline constexpr TextSetting kTextSettings[] = {BREVANE_TEXT_SETTINGS(BREVANE_LIST_SETTING)};
inline constexpr FlagSetting kFlagSettings[] = {BREVANE_FLAG_SETTINGS(BREVANE_LIST_SETTING)};
inline constexpr LanguageSetting kLanguageSettings[] = {BREVANE_LANGUAGE_SETTINGS(BREVANE_LIST_SETTING)};
#undef BREVANE_LIST_SETTING

} // namespace brv
