// Where the commands of the main window's menus and "Standard" tool bar stand, in one table:
// each row gives the command's id, caption, tool tip and place. The main window builds its
// menu bar and tool bar from this table; what a command does is registered under its id by
// the area that owns it (the main window's own commands by the main window), and a command
// that is not offered is hidden.
#pragma once
#include "requests/CommandIds.h"

#include <QString>
#include <vector>

namespace brv {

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
