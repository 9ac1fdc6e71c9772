// The main window of the desk, the one window that stays open from start to close: its load
// opens the database and prepares the frame (skin, bar and tab sizes, placement, menus, tool
// bar, status bar, the grids' layouts); its activation asks for a logon while nobody is
// logged on; its tabs, its own and those the areas register (requests/MainTabsUi.h), are
// placed in the desk's order and offered by right; its timer logs idle users off; its menus,
// tool bar and launch pad run the commands the areas register (its own among them). Other
// areas reach its grids and ID labels through requests/MainWindowListsUi.h and their tabs'
// pages reach it through MainWindowHost, never through this header.
#pragma once
#include "mainwindow/MainListClicksUi.h"
#include "mainwindow/MainOtherWindowsUi.h"
#include "mainwindow/MainSessionUi.h"
#include "mainwindow/MainWindowRules.h"
#include "requests/MainTabsUi.h"

#include <QAbstractButton>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolBar;

namespace brv {

class AdministrationPage;
class FlexGrid;
class MainTabControl;
class OthersPage;

class frmSearch : public QMainWindow, public MainWindowHost, public MainListsHost, public MainSessionHost {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);
    ~frmSearch() override;

    // ---- Frame ----------------------------------------------------------------------------
    QToolBar* tbStandard;
    QComboBox* cboLanguage;                 // the tool bar's language list (command 1024)
    std::array<QLabel*, 4> statusPanes{};   // pane 1 (search status), pane 300, Caps Lock, Num Lock
    MainTabControl* tabControlMain;
    OthersPage* tabPageOthers;
    AdministrationPage* tabPageAdministration;

    // The grids of the pages, by the names other windows know them by; null while the tab
    // is not placed.
    std::array<FlexGrid*, kMainGridCount> grdSearch{};
    FlexGrid* grdProfiler;
    FlexGrid* grdEvents;
    FlexGrid* grdNews;
    FlexGrid* grdMessages;
    FlexGrid* grdWBViewer;

    // Hidden controls other windows read or that hold the window's texts.
    QPushButton* cmdTemp;         // the default button while none other is: Enter does nothing
    QPlainTextEdit* txtMsgCenter; // the message-center page template
    QLabel* imgCheckMark;         // the check mark the list reports copy into cells
    QPlainTextEdit* txtOverlay;   // the whole text of a list cell
    QLineEdit* txtLogBookMsg;     // the whole text of a staff message
    QLabel* lblContactID;
    QLabel* lblEventID;
    QLabel* lblLogBookID;
    QLabel* lblProfileID;
    QLabel* lblKeywordID;

    QTimer* tmrTimer;       // every minute: the idle log-off, then the staff messages
    QTimer* tmrResize;      // fits the grids a moment after a resize or a change of tab
    QTimer* tmrResizeSlow;  // fits the grids once, right after start-up

    // ---- Form-level state ---------------------------------------------------------------
    bool SkipAdminRightCheck = false;  // the log-off is resetting the Administration tab
    bool IgnoreListEvents = false;     // code is presetting the sort and status choices
    bool NewsBold = false;
    QString NewsColor = QStringLiteral("0");
    bool SkinApplied = false;          // a skin's look has been put on the program
    QString MessageSortKey = QStringLiteral("Date");
    bool WebMapAvailable = false;      // the web map's settings are read: the map can be offered
    bool WasMaximized = false;
    bool PrintMainBusy = false;
    bool TabChangeBusy = false;
    QString SettingsFile;              // the user's BvSettings.ini
    StartupSettings KeyValueSettings;  // what the load read of the key/value settings

    // ---- Start-up, close-down, logon ----------------------------------------------------
    void Form_Load();
    void Form_QueryUnload();
    void Form_Activate();

    // ---- Frame ----------------------------------------------------------------------------
    void SetSkinStyle(const QString& skin);
    void SetToolbarSize(int size);
    void SetTabSize(int size);
    void ResizeGrids() override;
    void Form_Resize();
    void Form_MouseMove();
    void SetGridHeaders();
    void ClearCurrentList();
    // The message-center option on the command bar, the administration buttons and the
    // composer's "Send to Message Center".
    void ApplyWhiteboardOption();

    // ---- Timers -----------------------------------------------------------------------------
    // tmrTimer's tick is the session's (MainSessionUi.h).
    void tmrResize_Timer();
    void tmrResizeSlow_Timer();

    // ---- Tabs -------------------------------------------------------------------------------
    bool tabControlMain_BeforeItemClick(int index);
    void tabControlMain_SelectedChanged(int index);

    // ---- The window's parts ----------------------------------------------------------------
    // The placed tabs' list grids: their clicks, the box of a cell's whole text over them and
    // the pop-up menus (MainListClicksUi.h).
    MainListClicks lists;
    // The care of the program's other windows at a log-off (MainOtherWindowsUi.h).
    MainOtherWindows otherWindows;
    // The logon, the log-off and the minute timer's tick (MainSessionUi.h).
    MainSession session;

    // ---- Commands -------------------------------------------------------------------------
    // Runs a command of the menus or tool bar: the main window's own here, another area's as
    // that area registered it (Commands::run); a failure shows the command bar's error box.
    void CommandBarMain_Execute(int id);
    void PrintMain();
    void ShowWebPages();
    void Exit();

    // The action of a command of the menus or tool bar (null for none).
    QAction* commandAction(int id) const;
    // A command is shown while its state allows it and its window is registered.
    bool commandShown(int id) const;
    void setCommandAvailable(int id, bool available) override;
    // Shows or hides every command, launch-pad icon and button by whether its window is
    // registered now.
    void ApplyOffered();
    // The Print command by whether the list of the current tab has its report routine.
    void updatePrintCommands();

    // The default button: Enter in a one-line box or combo of the window presses it.
    QAbstractButton* defaultButton() const { return m_defaultButton; }
    // The page at a place of the tab control; the list a place shows; the place of a list
    // (-1 while its tab is not placed).
    MainTab* pageOf(int tabIndex) const;
    std::optional<MainList> listAt(int tabIndex) const;
    int placeOf(MainList list) const;

    // ---- What the tabs' pages reach (MainWindowHost) ----------------------------------------
    QWidget* window() override { return this; }
    // Writes a text into the first pane of the status bar.
    void showStatus(const QString& text) override;
    void setDefaultButton(QAbstractButton* button) override;
    bool presettingLists() const override { return IgnoreListEvents; }
    void logOn() override { session.Logon(true); }
    // The boxes over the lists and the pop-up menus: the lists' part's.
    void showCellText(FlexGrid& grid, int row, int col, const CellTextBox& how) override {
        lists.showCellText(grid, row, col, how);
    }
    void hideCellText() override { lists.hideCellText(); }
    void showTextBox(const QString& text, const QRect& place, MainTab& owner) override {
        lists.showTextBox(text, place, owner);
    }
    void showPopupMenu(QMenu* menu, QAction* defaultItem) override { lists.showPopupMenu(menu, defaultItem); }
    MainTab* tab(MainList list) const override;
    bool selectTab(MainList list) override;
    void showMessageText(const QString& text) override { lists.showMessageText(text); }

    // ---- What the lists' part reaches (MainListsHost) -----------------------------------------
    QRect listsArea() const override;
    FlexGrid* listGrid(int index) const override;
    MainTab* pageOfGrid(int index) const override;

    // ---- What the session reaches (MainSessionHost) ------------------------------------------
    void emptyEveryList() override;
    void emptyMessageLists() override;
    void showLoggedOffView() override;
    void applyUserControls() override;
    void pagesLoggedOn() override;
    void pagesLogonFinished() override;
    // The map page's button and the launch pad's map entry, once a map provider is there.
    void offerMap() override;
    MainOtherWindows& otherWindowsCare() override { return otherWindows; }

Q_SIGNALS:
    // The window has been unloaded: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The window's least size: 8000 by 5000 twips, and never less than its layouts need, so
    // that no caption or list header is cut at any size the window takes.
    void keepMinimumSize();
    void buildCommandBar();
    void buildStatusBar();
    void buildHiddenControls();
    void registerCommands();
    // Takes the main window's own commands out of the registry.
    void forgetOwnCommands();
    void applyPlacement();
    void fatalLoadError(int step, const std::exception& error);
    void queueActivate();

    // The tabs placed, in the order of the tab control.
    struct PlacedTab {
        MainList list;
        MainTab* page;
        QString caption;
        QIcon image;
    };
    void placeTabs();
    void connectListGrids(MainTab* page);
    std::vector<PlacedTab> m_placed;
    QHash<int, QAction*> m_actions;
    QHash<int, bool> m_available;
    QHash<int, QMenu*> m_menus;
    QPointer<QAbstractButton> m_defaultButton;
    bool m_unloaded = false;
    bool m_activatePending = false;
    bool m_loaded = false;
};

} // namespace brv
