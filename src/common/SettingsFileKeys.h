// The keys of the user's settings file (SettingsFilePath(), "BvSettings.ini"), each declared
// once with its section and the value it reads as when missing; read and written by these
// keys (ReadSettingsFile, WriteSettingsFile in common/modCommon.h), so a misspelt key does
// not compile. The section and key names stay as the users' files hold them.
#pragma once

namespace brv {

struct SettingsFileKey {
    const char* section;
    const char* key;
    const char* fallback;  // what a missing file, section or key reads as
};
// Keys of one section named by a stem and a record's id ("ExportID_7").
struct SettingsFileKeyFamily {
    const char* section;
    const char* stem;
};

namespace ini {
// The program's version that last ran for the user.
inline constexpr SettingsFileKey BvVersion{"Settings", "BV_Version", ""};
// The look: the skin's name ("NONE" for none), the tool bar's and the tabs' sizes.
inline constexpr SettingsFileKey Skin{"Settings", "Skin", ""};
inline constexpr SettingsFileKey ToolbarSize{"Settings", "ToolbarSize", "1"};
inline constexpr SettingsFileKey TabSize{"Settings", "TabSize", "2"};
// The profile window's notes or picture page as the user left it.
inline constexpr SettingsFileKey ProfileTabIndex{"Settings", "ProfileTabIndex", "0"};
// The main window's placement, in twips, and its state (0 normal, 2 maximized).
inline constexpr SettingsFileKey ScreenTop{"Screen", "Top", ""};
inline constexpr SettingsFileKey ScreenLeft{"Screen", "Left", ""};
inline constexpr SettingsFileKey ScreenHeight{"Screen", "Height", ""};
inline constexpr SettingsFileKey ScreenWidth{"Screen", "Width", ""};
inline constexpr SettingsFileKey WindowState{"Screen", "WindowState", "0"};
// The output file an export definition wrote last, per definition id.
inline constexpr SettingsFileKeyFamily ExportFile{"CsvExports", "ExportID_"};
} // namespace ini

} // namespace brv
