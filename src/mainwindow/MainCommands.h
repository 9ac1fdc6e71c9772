// The commands of the main window's menus and "Standard" tool bar, in one table: each row
// gives the command's id, caption, tool tip, where it stands and the window it needs. The
// main window builds its menu bar and tool bar from this table, and a command whose window
// is not registered is not offered.
#pragma once
#include <QString>
#include <vector>

namespace brv {

namespace cmd {
constexpr int Language = 1024;
constexpr int QuickViewer = 1025;
constexpr int MessageCenter = 1026;
constexpr int Logon = 1027;
constexpr int Logoff = 1028;
constexpr int QueryMaster = 1030;
constexpr int Whiteboard = 1032;
constexpr int WebPages = 1033;
constexpr int Tutorials = 1034;
constexpr int HomePage = 1035;
constexpr int VisualStyles = 1036;
constexpr int SkinLuna = 1038;
constexpr int SkinRoyale = 1039;
constexpr int SkinVista = 1040;
constexpr int SkinOffice2007 = 1041;
constexpr int TabControlSize = 1042;
constexpr int TabSmall = 1043;
constexpr int TabLarge = 1044;
constexpr int ToolbarSize = 1045;
constexpr int ToolbarSmall = 1046;
constexpr int ToolbarLarge = 1047;
constexpr int Theme = 1048;
constexpr int Export = 1049;
constexpr int PrintBar = 1050;
constexpr int SkinNone = 1051;
constexpr int PrintMenu = 57607;
constexpr int About = 57664;
constexpr int Exit = 57665;
} // namespace cmd

// Where a command stands: one of the three menus of the menu bar, one of the sub-menus of
// "Visual Styles", or nowhere in a menu.
enum class MenuPlace { None, File, Tools, Help, VisualStyles, Theme, ToolbarSize, TabControlSize };

struct MainCommandRow {
    int id = 0;
    QString caption;
    QString tooltip;           // empty: the caption
    MenuPlace menu = MenuPlace::None;
    bool beginsGroup = false;  // a separator stands before it in its menu
    MenuPlace opens = MenuPlace::None; // a sub-menu row: the menu it opens
    int toolbarOrder = 0;      // its place on the tool bar from 1; 0: not on it
    bool checkable = false;    // carries a check mark on the active choice
    QString window;            // the window it opens; empty when it opens none
};

// Every row, menus in their order (File, Tools, Help, then the sub-menus).
const std::vector<MainCommandRow>& MainCommandTable();
// The rows of one menu in their order, and the tool bar's rows in theirs.
std::vector<MainCommandRow> MenuRows(MenuPlace menu);
std::vector<MainCommandRow> ToolbarRows();

// The skins by name with their theme commands: "WinXPLuna" 1038, "WinXPRoyale" 1039,
// "Vista" 1040, "Office2007" 1041, "NONE" 1051.
struct SkinCommand {
    int id;
    QString skin;
};
const std::vector<SkinCommand>& SkinCommands();
// The theme command of a skin name (letter case as stored); 0 for a name that is no skin.
int SkinCommandOf(const QString& skin);

// The language list of the tool bar in its order, with the language ids every language
// list of the desk uses.
struct LanguageEntry {
    QString name;
    int id;
};
const std::vector<LanguageEntry>& LanguageEntries();

} // namespace brv
