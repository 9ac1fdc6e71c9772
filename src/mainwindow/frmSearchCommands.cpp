// The main window's menus, tool bar and commands: the command bar made from the command table,
// the main window's own commands and their runs, which commands show, and the print of the list
// on show (each list prints itself).
#include "mainwindow/frmSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/SkinsUi.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"
#include "requests/frmLogon.h"
#include "requests/frmPrintObj.h"
#include "security/LogonRecords.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace brv {

namespace {

// Builds the menus and tool bar from the command table, registers the window's own commands and
// dispatches every click through one method, CommandBarMain_Execute. The bar must be built before
// visibility can be set, because the actions live in m_actions, keyed by command id. Visibility
// joins two answers: the state kept in m_available and whether the registry offers the command
// now. The own-command table decides which ids the dispatcher handles itself and which it hands to
// the registry, and it also drives registering and removing them.
const QString kFormSearchCommands = QStringLiteral("frmSearch");

void stampActivitySearchCommands() { App().LastActivityTime = Clock::now(); }

// Only the three top-level menus have a title here; a sub-menu takes its caption from its table
// row, so any other place gives an empty text. The ampersand marks the Alt key letter, as in Alt+F
// for File.
QString menuTitle(MenuPlace place) {
    switch (place) {
    case MenuPlace::File:
        return QStringLiteral("&File");
    case MenuPlace::Tools:
        return QStringLiteral("&Tools");
    case MenuPlace::Help:
        return QStringLiteral("&Help");
    default:
        return QString();
    }
}

// A failure inside a command's procedure that shows no box of its own.
void commandError(const std::exception& e) { ShowFormError("CommandBarMain_Execute", kFormSearchCommands, asProcError(e)); }

// The commands of the menus and tool bar that are the main window's own, with the window each
// needs; the others are registered by the areas that own them.
struct OwnCommand {
    int id;
    // Empty for a command that depends on no registered window.
    QString window;
};
// Built once, on first use, and returned by reference. Registering, removing and dispatching all
// read this list, so a new own command needs a row here and a case in CommandBarMain_Execute:
// without the row its id goes to the registry, without the case it does nothing.
const std::vector<OwnCommand>& ownCommands() {
    static const std::vector<OwnCommand> commands = {
        {cmd::Language, {}},      {cmd::Logon, win::frmLogon},        {cmd::Logoff, {}},
        {cmd::WebPages, {}},      {cmd::Tutorials, {}},               {cmd::HomePage, {}},
        {cmd::SkinLuna, {}},      {cmd::SkinRoyale, {}},              {cmd::SkinVista, {}},
        {cmd::SkinOffice2007, {}}, {cmd::SkinNone, {}},               {cmd::TabSmall, {}},
        {cmd::TabLarge, {}},      {cmd::ToolbarSmall, {}},            {cmd::ToolbarLarge, {}},
        {cmd::PrintBar, win::frmPrintObj}, {cmd::PrintMenu, win::frmPrintObj}, {cmd::About, {}},
        {cmd::Exit, {}},
    };
    return commands;
}

bool isOwnCommand(int id) {
    for (const OwnCommand& c : ownCommands())
        if (c.id == id) return true;
    return false;
}

} // namespace

// ---- The command bar ---------------------------------------------------------------------------

void frmSearch::buildCommandBar() {
    // One action per command row; sub-menu rows become the menus they open.
    for (const MainCommandRow& row : MainCommandTable()) {
        // Menus and actions are all made in this first pass, since the filling below looks them up
        // by id and would get null for one not made yet.
        if (row.opens != MenuPlace::None) {
            auto* menu = new QMenu(row.caption, this);
            menu->setObjectName(QStringLiteral("mnu%1").arg(row.id));
            menu->setToolTip(row.tooltip);
            m_menus.insert(row.id, menu);
            continue;
        }
        // The language choice is a combo box, not a plain action; its entry in m_actions is made
        // when the tool bar takes the box in.
        if (row.id == cmd::Language) continue;
        auto* action = new QAction(row.caption, this);
        action->setObjectName(QStringLiteral("cmd%1").arg(row.id));
        action->setToolTip(row.tooltip.isEmpty() ? row.caption : row.tooltip);
        action->setStatusTip(row.tooltip);
        action->setCheckable(row.checkable);
        action->setIcon(CommandIcon(row.id));
        action->setIconVisibleInMenu(false);
        // The id is copied so that the lambda keeps a value of its own; row is gone once the loop
        // ends.
        const int id = row.id;
        connect(action, &QAction::triggered, this, [this, id] { CommandBarMain_Execute(id); });
        m_actions.insert(row.id, action);
    }

    auto fill = [this](QMenu* menu, MenuPlace place) {
        for (const MainCommandRow& row : MenuRows(place)) {
            if (row.beginsGroup) menu->addSeparator();
            if (row.opens != MenuPlace::None) menu->addMenu(m_menus.value(row.id));
            else menu->addAction(m_actions.value(row.id));
        }
    };
    for (MenuPlace place : {MenuPlace::File, MenuPlace::Tools, MenuPlace::Help}) {
        QMenu* menu = menuBar()->addMenu(menuTitle(place));
        fill(menu, place);
    }
    fill(m_menus.value(cmd::VisualStyles), MenuPlace::VisualStyles);
    fill(m_menus.value(cmd::Theme), MenuPlace::Theme);
    fill(m_menus.value(cmd::ToolbarSize), MenuPlace::ToolbarSize);
    fill(m_menus.value(cmd::TabControlSize), MenuPlace::TabControlSize);

    tbStandard = addToolBar(QStringLiteral("Standard"));
    tbStandard->setObjectName("Standard");
    tbStandard->setMovable(false);
    tbStandard->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cboLanguage = new QComboBox(tbStandard);
    cboLanguage->setObjectName("cboLanguage");
    cboLanguage->setToolTip(QStringLiteral("Language"));
    for (const LanguageEntry& entry : LanguageEntries()) cboLanguage->addItem(entry.name, entry.id);
    // The activated signal comes only from a user's choice, so code that sets the current entry
    // does not run the command.
    connect(cboLanguage, &QComboBox::activated, this, [this] { CommandBarMain_Execute(cmd::Language); });
    for (const MainCommandRow& row : ToolbarRows()) {
        // The action that addWidget returns stands for the box on the tool bar. It is stored like
        // the others because a widget in a tool bar is shown or hidden through its action, not by
        // itself.
        if (row.id == cmd::Language) m_actions.insert(row.id, tbStandard->addWidget(cboLanguage));
        else tbStandard->addAction(m_actions.value(row.id));
    }
}

// Every row that is not a sub-menu is placed with its caption and tooltip, other areas' commands
// included; handlers are then added for the own commands alone.
void frmSearch::registerCommands() {
    for (const MainCommandRow& row : MainCommandTable())
        if (row.opens == MenuPlace::None) Commands::place(row.id, row.caption, row.tooltip);
    for (const OwnCommand& c : ownCommands()) {
        const int id = c.id;
        // The handler holds this window's pointer, so it must be taken out through
        // forgetOwnCommands before the window is gone.
        Commands::add(id, [this, id](QWidget*) { CommandBarMain_Execute(id); }, c.window);
    }
}

void frmSearch::forgetOwnCommands() {
    for (const OwnCommand& c : ownCommands()) Commands::remove(c.id);
}

// ---- Commands shown ------------------------------------------------------------------------------

QAction* frmSearch::commandAction(int id) const { return m_actions.value(id); }

// An id without an action counts as not shown.
bool frmSearch::commandShown(int id) const {
    const QAction* action = m_actions.value(id);
    return action && action->isVisible();
}

// The state is remembered even when the command can't be shown yet. If it is set available while
// the registry does not offer it, it stays hidden until ApplyOffered finds it offered.
void frmSearch::setCommandAvailable(int id, bool available) {
    m_available.insert(id, available);
    if (QAction* action = m_actions.value(id)) action->setVisible(available && Commands::offered(id));
}

void frmSearch::ApplyOffered() {
    // Goes first because it writes the print commands' state into m_available, which the loop
    // below reads.
    updatePrintCommands();
    // A command whose state was never set counts as available, so only the registry decides for
    // it.
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it)
        it.value()->setVisible(m_available.value(it.key(), true) && Commands::offered(it.key()));
    // A sub-menu whose commands are all hidden is hidden with them.
    for (QAction* menuAction : menuBar()->actions()) {
        bool any = false;
        // Separators don't count: a menu left with nothing but separators is hidden.
        if (menuAction->menu())
            for (QAction* a : menuAction->menu()->actions()) any = any || (a->isVisible() && !a->isSeparator());
        menuAction->setVisible(any);
    }
    for (const PlacedTab& placed : m_placed) placed.page->ApplyOffered();
}

// ---- Commands -------------------------------------------------------------------------------------

void frmSearch::CommandBarMain_Execute(int id) {
    try {
        // Another area's command runs as that area registered it.
        if (!isOwnCommand(id)) {
            Commands::run(id, this);
            return;
        }
        switch (id) {
        case cmd::Language:
            UsePrintLanguage(cboLanguage->currentData().toInt());
            GetFontSettings();
            break;
        case cmd::Logon:
            session.Logon(true);
            break;
        case cmd::Logoff:
            // The other windows close first, each asking what it asks while its user is here.
            if (!otherWindows.closeOtherWindows()) break;
            // Done before the log-off, while App().User is still the user whose status is being
            // reset. If closing the other windows was refused, neither step runs and the user
            // stays logged on.
            SetSearchStatus(QStringLiteral("0"), true, [this](const QString& text) { showStatus(text); }, App().User);
            session.Logon(false);
            break;
        case cmd::WebPages:
            ShowWebPages();
            break;
        case cmd::Tutorials:
            if (!KeyValueSettings.tutorialURL.isEmpty()) OpenDocument(KeyValueSettings.tutorialURL);
            break;
        case cmd::HomePage:
            if (!KeyValueSettings.homePageURL.isEmpty()) OpenDocument(KeyValueSettings.homePageURL);
            break;
        case cmd::SkinLuna:
        case cmd::SkinRoyale:
        case cmd::SkinVista:
        case cmd::SkinOffice2007:
        case cmd::SkinNone:
            for (const SkinCommand& s : SkinCommands())
                if (s.id == id) SetSkinStyle(s.skin);
            break;
        case cmd::TabSmall:
        case cmd::TabLarge:
            // 1 stands for small and 0 for large, so TabSmall passes 1; the tool bar sizes below
            // follow the same coding.
            SetTabSize(id == cmd::TabSmall ? 1 : 0);
            break;
        case cmd::ToolbarSmall:
        case cmd::ToolbarLarge:
            SetToolbarSize(id == cmd::ToolbarSmall ? 1 : 0);
            break;
        case cmd::PrintBar:
        case cmd::PrintMenu:
            PrintMain();
            break;
        case cmd::About:
            ShowAboutBox(this);
            stampActivitySearchCommands();
            setCommandAvailable(cmd::QueryMaster, false);
            break;
        case cmd::Exit:
            Exit();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        commandError(e);
    }
}

void frmSearch::updatePrintCommands() {
    // The Print command stands while the list of the tab can be printed; on the tabs without
    // a list it stands (and says so) while any list can.
    const MainList list = CurrentMainList();
    const MainTab* shown = tab(list);
    // The current list may have no placed tab; the null page then counts as not printable.
    bool offered = shown && shown->listPrintOffered();
    // With Others on show and three tabs placed, one of which can print its list, the result is
    // true and both print commands stay.
    if (list == MainList::Others || list == MainList::Administration)
        for (const PlacedTab& placed : m_placed) offered = offered || placed.page->listPrintOffered();
    setCommandAvailable(cmd::PrintBar, offered);
    setCommandAvailable(cmd::PrintMenu, offered);
}

// Without the right the call ends at the refusal, before the activity stamp. Otherwise the stamp
// is set whether the print ran, failed or was skipped as busy.
void frmSearch::PrintMain() {
    if (!HoldsRight(App().User, right::globals::PrintSearchLists)) {
        Ui().msgBox(RightRefusal(right::globals::PrintSearchLists));
        return;
    }
    // A print can open boxes that keep handling events, so the command may arrive again before the
    // first run returns; the second call then prints nothing.
    if (!PrintMainBusy) {
        PrintMainBusy = true;
        try {
            // Each list prints itself, as shown and whole; a report without its routine prints
            // nothing.
            const MainList list = CurrentMainList();
            if (list == MainList::Others || list == MainList::Administration)
                Ui().msgBox(QStringLiteral("Print feature is not available for this panel."));
            else if (MainTab* shown = tab(list))
                shown->printList();
        } catch (const std::exception& e) {
            const ProcError err = asProcError(e);
            LogErrorBox("PrintMain", kFormSearchCommands, err);
            Ui().msgBox(QStringLiteral("Error: %1\nOccurred at:  PrintMain of Form frmSearch\nDescription:%2")
                            .arg(QString::number(err.number()), err.description()),
                        vb::vbExclamation);
        }
        // Reset after the catch, so a print that failed with a reported error does not block the
        // next one.
        PrintMainBusy = false;
    }
    stampActivitySearchCommands();
}

void frmSearch::ShowWebPages() {
    if (!HoldsRight(App().User, right::globals::ViewBrevaneWebPages)) {
        Ui().msgBox(RightRefusal(right::globals::ViewBrevaneWebPages));
        return;
    }
    stampActivitySearchCommands();
    // The folder is joined as it stands and must end with a separator: C:/Data/ gives
    // C:/Data/WebPages/Index.htm.
    OpenDocument(App().DatabaseFolder + QStringLiteral("WebPages/Index.htm"));
}

void frmSearch::Exit() {
    // The log-off time is recorded first, also when the user then stays.
    UpdateLogOffDate();
    // Any answer but Yes leaves the window open; Yes goes through close(), so closeEvent still
    // runs.
    if (Ui().msgBox(QStringLiteral("Do you wish to exit the Brevane?"), vb::vbYesNo) != vb::vbYes) return;
    close();
}

} // namespace brv
