/*
 * Keeps the main window's menu and tool bar layout as data and hands out views of it.
 * MainCommandTable holds the rows, and MenuRows and ToolbarRows filter it into fresh copies, the
 * first in table order and the second by number. The skin and language lists are separate fixed
 * tables, and the skin ids repeat those of the Theme rows, so a skin added to one belongs in the
 * other too.
 */
#include "mainwindow/MainCommands.h"

#include <algorithm>

namespace brv {

// Built on the first call and kept until the program ends, so a caller may hold the reference.
// Menus nest through two columns: the Visual Styles row stands in Tools and opens VisualStyles,
// whose Theme row opens Theme, where the skins stand.
const std::vector<MainCommandRow>& MainCommandTable() {
    using M = MenuPlace;
    // id, caption, tool tip, menu, begins a group, opens, tool bar place, check mark
    static const std::vector<MainCommandRow> rows = {
        {cmd::Export, "Export", {}, M::File, false, M::None, 0, false},
        {cmd::PrintMenu, "Print", "Print the active document", M::File, false, M::None, 0, false},
        {cmd::Exit, "E&xit", "Quit the application; prompts to save documents", M::File, true, M::None, 0, false},

        {cmd::VisualStyles, "Visual Styles", {}, M::Tools, false, M::VisualStyles, 0, false},
        {cmd::QuickViewer, "Quick Viewer", {}, M::Tools, true, M::None, 2, false},
        {cmd::QueryMaster, "Query Master", {}, M::Tools, false, M::None, 0, false},
        {cmd::MessageCenter, "Message Center", {}, M::Tools, false, M::None, 3, false},
        {cmd::Whiteboard, "Whiteboard", {}, M::Tools, false, M::None, 4, false},
        {cmd::WebPages, "Brevane Web Pages", {}, M::Tools, false, M::None, 5, false},

        {cmd::HomePage, "Orvenna Website", "Orvenna Home", M::Help, false, M::None, 0, false},
        {cmd::Tutorials, "Online Video Tutorials", "Tutorials", M::Help, false, M::None, 0, false},
        {cmd::About, "&About Brevane...", "About", M::Help, true, M::None, 0, false},

        {cmd::Theme, "Theme", {}, M::VisualStyles, false, M::Theme, 0, false},
        {cmd::ToolbarSize, "Toolbar Size", {}, M::VisualStyles, false, M::ToolbarSize, 0, false},
        {cmd::TabControlSize, "Tab Control Size", "Bar Sizes", M::VisualStyles, false, M::TabControlSize, 0, false},

        {cmd::SkinLuna, "XP (Luna)", {}, M::Theme, false, M::None, 0, true},
        {cmd::SkinRoyale, "XP (Royale)", {}, M::Theme, false, M::None, 0, true},
        {cmd::SkinVista, "Vista", {}, M::Theme, false, M::None, 0, true},
        {cmd::SkinOffice2007, "Office 2007", {}, M::Theme, false, M::None, 0, true},
        {cmd::SkinNone, "None", {}, M::Theme, true, M::None, 0, true},

        {cmd::ToolbarSmall, "Small Icons", {}, M::ToolbarSize, false, M::None, 0, true},
        {cmd::ToolbarLarge, "Large Icons", {}, M::ToolbarSize, false, M::None, 0, true},

        {cmd::TabSmall, "Small", {}, M::TabControlSize, false, M::None, 0, true},
        {cmd::TabLarge, "Large", {}, M::TabControlSize, false, M::None, 0, true},

        // Only on the tool bar.
        {cmd::PrintBar, "Print", {}, M::None, false, M::None, 1, false},
        {cmd::Language, "Language", {}, M::None, false, M::None, 6, false},
        {cmd::Logoff, "Logoff", {}, M::None, false, M::None, 7, false},
        {cmd::Logon, "Logon", {}, M::None, false, M::None, 8, false},
    };
    return rows;
}

std::vector<MainCommandRow> MenuRows(MenuPlace menu) {
    std::vector<MainCommandRow> rows;
    // Without the second test, asking for None would return the rows that stand only on the tool
    // bar, such as Language and Logon.
    for (const auto& r : MainCommandTable())
        if (r.menu == menu && menu != MenuPlace::None) rows.push_back(r);
    return rows;
}

std::vector<MainCommandRow> ToolbarRows() {
    std::vector<MainCommandRow> rows;
    for (const auto& r : MainCommandTable())
        if (r.toolbarOrder > 0) rows.push_back(r);
    // std::sort does not keep equal elements in order, so each tool bar number must be used once.
    // PrintBar is near the end of the table but has number 1, so it comes first.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.toolbarOrder < b.toolbarOrder; });
    return rows;
}

const std::vector<SkinCommand>& SkinCommands() {
    static const std::vector<SkinCommand> skins = {{cmd::SkinLuna, "WinXPLuna"},
                                                   {cmd::SkinRoyale, "WinXPRoyale"},
                                                   {cmd::SkinVista, "Vista"},
                                                   {cmd::SkinOffice2007, "Office2007"},
                                                   {cmd::SkinNone, "NONE"}};
    return skins;
}

// The comparison is exact: "Vista" gives cmd::SkinVista, while "vista" gives 0.
int SkinCommandOf(const QString& skin) {
    for (const auto& s : SkinCommands())
        if (s.skin == skin) return s.id;
    return 0;
}

const std::vector<LanguageEntry>& LanguageEntries() {
    // A position in this list is not an id. Position 4, counted from 0, is Portuguese with id 5,
    // while id 4 is User Defined, which stands last.
    static const std::vector<LanguageEntry> entries = {{"English", 0},    {"French", 1},  {"German", 2},
                                                       {"Italian", 3},    {"Portuguese", 5}, {"Spanish", 6},
                                                       {"User Defined", 4}};
    return entries;
}

} // namespace brv
