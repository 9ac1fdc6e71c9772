#include "mainwindow/frmSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/DeskPictures.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/CategoryListsUi.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/ContactsPageUi.h"
#include "mainwindow/DailyPass.h"
#include "mainwindow/GridLayoutsUi.h"
#include "mainwindow/LogbookPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/MessagesPageUi.h"
#include "mainwindow/OthersPageUi.h"
#include "mainwindow/ProfilesPageUi.h"
#include "mainwindow/SkinsUi.h"
#include "messaging/MessageCycleUi.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmContactForm.h"
#include "requests/frmLogon.h"
#include "requests/frmPrintObj.h"
#include "security/LogonRecords.h"
#include "security/MessageCenterPage.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/modCryption.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kFormSearch = QStringLiteral("frmSearch");
const QString kCaption = QStringLiteral("The Brevane");
constexpr int kTwipsSearch = 15;

void stampActivitySearch() { App().LastActivityTime = Clock::now(); }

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
void commandError(const std::exception& e) { ShowFormError("CommandBarMain_Execute", kFormSearch, asProcError(e)); }

// The commands of the menus and tool bar that are the main window's own, with the window each
// needs; the others are registered by the areas that own them.
struct OwnCommand {
    int id;
    QString window;
};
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

frmSearch::frmSearch(QWidget* parent) : QMainWindow(parent) {
    setObjectName(kFormSearch);
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    // The window never gets smaller than 8000 by 5000 twips (nor than its layouts, once built).
    setMinimumSize(kMinimumWidth / kTwipsSearch, kMinimumHeight / kTwipsSearch);
    resize(kFirstStartWidth / kTwipsSearch, kFirstStartHeight / kTwipsSearch);

    tabControlMain = new MainTabControl(this);
    tabControlMain->setObjectName("tabControlMain");
    placeTabs();
    tabControlMain->setBeforeItemClick([this](int index) { return tabControlMain_BeforeItemClick(index); });
    connect(tabControlMain, &MainTabControl::selectedChanged, this, &frmSearch::tabControlMain_SelectedChanged);

    grdProfiler = tabPageProfiles->grdProfiler;
    grdEvents = MainWindowLists::grid(QStringLiteral("grdEvents"));
    grdNews = tabPageAdministration->grdNews;
    grdMessages = tabPageAdministration->grdMessages;
    grdWBViewer = tabPageAdministration->grdWBViewer;

    auto* central = new QWidget(this);
    central->setObjectName("resizerMain");
    central->setMouseTracking(true);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(tabControlMain);
    setCentralWidget(central);
    setMouseTracking(true);

    buildHiddenControls();
    buildCommandBar();
    buildStatusBar();
    registerCommands();

    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName("tmrTimer");
    tmrTimer->setInterval(60000);
    // Queued: a tick runs outside the timer's own delivery, so a window a tick opens (the
    // messenger, the logon after an idle log-off) does not hold the timer back; the next ticks
    // come on inside that window's event loop and the idle log-off can still close it.
    connect(tmrTimer, &QTimer::timeout, this, &frmSearch::tmrTimer_Timer, Qt::QueuedConnection);
    tmrResize = new QTimer(this);
    tmrResize->setObjectName("tmrResize");
    tmrResize->setInterval(250);
    tmrResize->setSingleShot(true);
    connect(tmrResize, &QTimer::timeout, this, &frmSearch::tmrResize_Timer);
    tmrResizeSlow = new QTimer(this);
    tmrResizeSlow->setObjectName("tmrResizeSlow");
    tmrResizeSlow->setInterval(1);
    tmrResizeSlow->setSingleShot(true);
    connect(tmrResizeSlow, &QTimer::timeout, this, &frmSearch::tmrResizeSlow_Timer);

    for (const PlacedTab& placed : m_placed) connectListGrids(placed.page);
    connect(tabPageContacts->pbNewContact, &QPushButton::clicked, this, [this] { cmdAdd_Click(0); });

    MainWindowLists::setStatusPane([this](const QString& text) { showStatus(text); });
    MainWindowLists::setCurrentLogbookSwitch([this] { tabPageLogbook->backToCurrent(); });
    // An area's page of the Administration tab, shown from elsewhere (the map's launch-pad
    // entry): the tab through its right check, then the page through its own.
    SetAdminPageOpener([this](int place) {
        if (!selectTab(MainList::Administration)) return;
        SetCurrentMainList(MainList::Administration);
        tabPageAdministration->cmdSelect_Click(place);
    });
    setDefaultButton(cmdTemp);
    ApplyOffered();
    // A size below the layouts' own (the first start's included) grows to it.
    keepMinimumSize();
    resize(size().expandedTo(minimumSize()));
}

void frmSearch::keepMinimumSize() {
    QSize least(kMinimumWidth / kTwipsSearch, kMinimumHeight / kTwipsSearch);
    if (layout()) least = least.expandedTo(layout()->totalMinimumSize());
    if (minimumSize() != least) setMinimumSize(least);
}

bool frmSearch::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // A control that shows, hides or changes its text can change what the layouts need.
    if (event->type() == QEvent::LayoutRequest) keepMinimumSize();
    return handled;
}

frmSearch::~frmSearch() {
    // The commands and lists are this window's only while it is the newest main window.
    if (MainWindowLists::grid(QStringLiteral("grdProfiler")) != grdProfiler) return;
    for (const OwnCommand& c : ownCommands()) Commands::remove(c.id);
    MainWindowLists::reset();
    SetAdminPageOpener({});
}

// ---- Construction ------------------------------------------------------------------------------

void frmSearch::placeTabs() {
    // The window's own tabs and those the areas registered, in the desk's order.
    tabPageContacts = new ContactsPage(*this);
    tabPageLogbook = new LogbookPage(*this);
    tabPageMessages = new MessagesPage(*this);
    tabPageOthers = new OthersPage(*this);
    tabPageProfiles = new ProfilesPage(*this);
    tabPageAdministration = new AdministrationPage(*this);
    auto own = [](MainList list, MainTab* page) {
        return PlacedTab{list, page, page->designCaption(), MainIcon(MainListNumber(list) + 1)};
    };
    m_placed = {own(MainList::Contacts, tabPageContacts), own(MainList::Logbook, tabPageLogbook),
                own(MainList::Messages, tabPageMessages), own(MainList::Others, tabPageOthers),
                own(MainList::Profiles, tabPageProfiles), own(MainList::Administration, tabPageAdministration)};
    for (const MainTabEntry& entry : MainTabs())
        if (entry.make && placeOf(entry.list) < 0) m_placed.push_back({entry.list, entry.make(*this), entry.caption, entry.image});
    std::stable_sort(m_placed.begin(), m_placed.end(), [](const PlacedTab& a, const PlacedTab& b) { return a.list < b.list; });
    for (const PlacedTab& placed : m_placed) {
        tabControlMain->addItem(placed.page, placed.caption, placed.image);
        for (const auto& [which, grid] : placed.page->listGrids()) grdSearch[size_t(MainGridNumber(which))] = grid;
    }
}

void frmSearch::connectListGrids(MainTab* page) {
    // The list grids' handlers, each told which grid raised the event.
    for (const auto& [which, grid] : page->listGrids()) {
        const int i = MainGridNumber(which);
        connect(grid, &FlexGrid::clicked, this, [this, i] { grdSearch_Click(i); });
        connect(grid, &FlexGrid::doubleClicked, this, [this, i] { grdSearch_DblClick(i); });
        connect(grid, &FlexGrid::mouseMoved, this, [this, i] { grdSearch_MouseMove(i); });
        connect(grid, &FlexGrid::mouseUp, this, [this, i](Qt::MouseButton b) { grdSearch_MouseUp(i, b); });
    }
}

MainTab* frmSearch::pageOf(int tabIndex) const {
    return tabIndex >= 0 && tabIndex < int(m_placed.size()) ? m_placed[size_t(tabIndex)].page : nullptr;
}

std::optional<MainList> frmSearch::listAt(int tabIndex) const {
    if (tabIndex < 0 || tabIndex >= int(m_placed.size())) return std::nullopt;
    return m_placed[size_t(tabIndex)].list;
}

int frmSearch::placeOf(MainList list) const {
    for (size_t i = 0; i < m_placed.size(); ++i)
        if (m_placed[i].list == list) return int(i);
    return -1;
}

MainTab* frmSearch::tab(MainList list) const { return pageOf(placeOf(list)); }

bool frmSearch::selectTab(MainList list) {
    const int place = placeOf(list);
    return place >= 0 && tabControlMain->selectItem(place);
}

MainTab* frmSearch::pageOfGrid(int index) const {
    for (const PlacedTab& placed : m_placed)
        for (const auto& [which, grid] : placed.page->listGrids())
            if (MainGridNumber(which) == index) return placed.page;
    return nullptr;
}

void frmSearch::buildHiddenControls() {
    auto hidden = [this](QWidget* w, const char* name) {
        w->setObjectName(name);
        w->hide();
        return w;
    };
    cmdTemp = new QPushButton(QStringLiteral("cmdTemp - Do Not Remove"), this);
    hidden(cmdTemp, "cmdTemp");
    txtMsgCenter = new QPlainTextEdit(this);
    hidden(txtMsgCenter, "txtMsgCenter");
    txtMsgCenter->setPlainText(MessageCenterTemplate());
    imgCheckMark = new QLabel(this);
    hidden(imgCheckMark, "imgCheckMark");
    imgCheckMark->setPixmap(DeskIcon(Picture::Check).pixmap(12, 12));
    txtOverlay = new QPlainTextEdit(this);
    hidden(txtOverlay, "txtOverlay");
    txtOverlay->setReadOnly(true);
    txtOverlay->viewport()->installEventFilter(this);
    txtLogBookMsg = new QLineEdit(this);
    hidden(txtLogBookMsg, "txtLogBookMsg");
    txtLogBookMsg->setReadOnly(true);

    const std::pair<QLabel**, const char*> labels[] = {{&lblContactID, "lblContactID"},
                                                       {&lblEventID, "lblEventID"},
                                                       {&lblLogBookID, "lblLogBookID"},
                                                       {&lblProfileID, "lblProfileID"},
                                                       {&lblKeywordID, "lblKeywordID"}};
    for (const auto& [member, name] : labels) {
        *member = new QLabel(QStringLiteral("0"), this);
        hidden(*member, name);
        MainWindowLists::registerIdLabel(QString::fromLatin1(name), *member);
    }
    lblEventID->setText(QStringLiteral("Event ID"));
}

void frmSearch::buildCommandBar() {
    // One action per command row; sub-menu rows become the menus they open.
    for (const MainCommandRow& row : MainCommandTable()) {
        if (row.opens != MenuPlace::None) {
            auto* menu = new QMenu(row.caption, this);
            menu->setObjectName(QStringLiteral("mnu%1").arg(row.id));
            menu->setToolTip(row.tooltip);
            m_menus.insert(row.id, menu);
            continue;
        }
        if (row.id == cmd::Language) continue;
        auto* action = new QAction(row.caption, this);
        action->setObjectName(QStringLiteral("cmd%1").arg(row.id));
        action->setToolTip(row.tooltip.isEmpty() ? row.caption : row.tooltip);
        action->setStatusTip(row.tooltip);
        action->setCheckable(row.checkable);
        action->setIcon(CommandIcon(row.id));
        action->setIconVisibleInMenu(false);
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
    connect(cboLanguage, &QComboBox::activated, this, [this] { CommandBarMain_Execute(cmd::Language); });
    for (const MainCommandRow& row : ToolbarRows()) {
        if (row.id == cmd::Language) m_actions.insert(row.id, tbStandard->addWidget(cboLanguage));
        else tbStandard->addAction(m_actions.value(row.id));
    }
}

void frmSearch::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("MainStatusBar");
    const char* names[] = {"pane1", "pane300", "paneCapsLock", "paneNumLock"};
    for (size_t i = 0; i < statusPanes.size(); ++i) {
        statusPanes[i] = new QLabel(bar);
        statusPanes[i]->setObjectName(names[i]);
    }
    // The search status stretches; pane 300 is 55 pixels wide. The lock panes stay blank:
    // the keyboard's lock state is not known to the program.
    bar->addWidget(statusPanes[0], 1);
    statusPanes[1]->setFixedWidth(55);
    statusPanes[2]->setMinimumWidth(40);
    statusPanes[3]->setMinimumWidth(40);
    for (size_t i = 1; i < statusPanes.size(); ++i) bar->addPermanentWidget(statusPanes[i]);
}

void frmSearch::registerCommands() {
    for (const MainCommandRow& row : MainCommandTable())
        if (row.opens == MenuPlace::None) Commands::place(row.id, row.caption, row.tooltip);
    for (const OwnCommand& c : ownCommands()) {
        const int id = c.id;
        Commands::add(id, [this, id](QWidget*) { CommandBarMain_Execute(id); }, c.window);
    }
}

// ---- Commands shown ------------------------------------------------------------------------------

QAction* frmSearch::commandAction(int id) const { return m_actions.value(id); }

bool frmSearch::commandShown(int id) const {
    const QAction* action = m_actions.value(id);
    return action && action->isVisible();
}

void frmSearch::setCommandAvailable(int id, bool available) {
    m_available.insert(id, available);
    if (QAction* action = m_actions.value(id)) action->setVisible(available && Commands::offered(id));
}

void frmSearch::ApplyOffered() {
    updatePrintCommands();
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it)
        it.value()->setVisible(m_available.value(it.key(), true) && Commands::offered(it.key()));
    // A sub-menu whose commands are all hidden is hidden with them.
    for (QAction* menuAction : menuBar()->actions()) {
        bool any = false;
        if (menuAction->menu())
            for (QAction* a : menuAction->menu()->actions()) any = any || (a->isVisible() && !a->isSeparator());
        menuAction->setVisible(any);
    }
    for (const PlacedTab& placed : m_placed) placed.page->ApplyOffered();
    // The add buttons stand hidden until their windows are registered.
    tabPageContacts->pbNewContact->setVisible(Launcher::has(win::frmContactForm));
    tabPageLogbook->ApplyUser();
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtOverlay->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        txtOverlay_DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmSearch::setDefaultButton(QAbstractButton* button) {
    if (auto* old = qobject_cast<QPushButton*>(m_defaultButton.data())) old->setDefault(false);
    m_defaultButton = button;
    if (auto* now = qobject_cast<QPushButton*>(button)) now->setDefault(true);
}

void frmSearch::showStatus(const QString& text) { statusPanes[0]->setText(text); }

// ---- Start-up -------------------------------------------------------------------------------------

void frmSearch::Form_Load() {
    AppState& app = App();
    int step = 0;
    try {
        step = 1;
        SetWindowIcons(this, QStringLiteral("MAINICON"), true);

        step = 2;
        SettingsFile = SetDataFolders();

        step = 3;
        const bool newSettingsFile = CreateSettingsFile(SettingsFile);

        step = 4;
        WriteSettingsFile(ini::BvVersion, BvVersionText(BREVANE_VERSION_MAJOR, BREVANE_VERSION_PATCH), SettingsFile);

        step = 5;
        const WindowPlacement stored = ReadWindowPlacement(SettingsFile);
        QString skin = stored.skin;
        // The installation may switch skins off for everyone: the user's choice becomes none.
        const QString marker = app.CommonDataFolder + QStringLiteral("DisableSkin.cjstyles");
        if (FileExists(marker)) {
            skin = QStringLiteral("NONE");
            WriteSettingsFile(ini::Skin, skin, SettingsFile);
            QFile::remove(marker);
        }

        step = 6;
        SkinApplied = false;
        SetSkinStyle(skin);

        step = 7;
        StoredPlacement place;
        auto asWide = [](const std::optional<int>& v) { return v ? std::optional<qint64>(*v) : std::nullopt; };
        place.top = asWide(stored.top);
        place.left = asWide(stored.left);
        place.height = asWide(stored.height);
        place.width = asWide(stored.width);
        place.windowState = stored.windowState;
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect r = screen->availableGeometry();
            screens << QRect(r.x() * kTwipsSearch, r.y() * kTwipsSearch, r.width() * kTwipsSearch, r.height() * kTwipsSearch);
        }
        const QRect design(x() * kTwipsSearch, y() * kTwipsSearch, width() * kTwipsSearch, height() * kTwipsSearch);
        const PlacementPlan plan = PlanPlacement(place, newSettingsFile, design, screens);
        resize(plan.rect.width() / kTwipsSearch, plan.rect.height() / kTwipsSearch);
        if (plan.centred) CenterForm(this);
        else move(plan.rect.left() / kTwipsSearch, plan.rect.top() / kTwipsSearch);
        if (plan.maximized) setWindowState(windowState() | Qt::WindowMaximized);

        step = 8;
        SetToolbarSize(int(vb::val(stored.toolbarSize)));
        SetTabSize(int(vb::val(stored.tabSize)));

        step = 9;
        // The tab bar spaces its captions itself: they stand without padding blanks.
        for (int i = 0; i < int(m_placed.size()); ++i) {
            tabControlMain->setImage(i, m_placed[size_t(i)].image);
            tabControlMain->setCaption(i, m_placed[size_t(i)].caption);
        }

        step = 10;
        SetCurrentMainList(MainList::Contacts);

        step = 11;
        statusBar()->show();
        for (QLabel* pane : statusPanes) pane->clear();

        step = 12;
        cboLanguage->setCurrentIndex(0);

        step = 13;
        setCommandAvailable(cmd::Logoff, false);

        step = 14;
        // The select rows are laid out by their layouts; with no option needing a prompt yet,
        // the events and logbook prompts start empty.
        tabPageLogbook->lblSelect2->clear();
        const QDate today = Clock::today();
        for (QDateEdit* picker : {tabPageLogbook->datepickLogFrom, tabPageLogbook->datepickLogTo}) picker->setDate(today);

        step = 15;
        SkipNextGridClick = false;

        step = 16;
        const int opened = OpenDatabase();
        if (opened != 0) {
            app.SplashScreen.reset();
            Ui().msgBox(QStringLiteral("Could Not Open the SQL Server Database\n\n"
                                       "Please contact your Help Desk or System Administrator. \n\n"
                                       "The dwRc Code is %1\n\n"
                                       "The Error Message (dwRc) is %2:  %3\n\n"
                                       "Thank you.")
                            .arg(QString::number(opened), QString::number(app.PendingErrorNumber), app.PendingErrorText));
            Form_QueryUnload();
            Ui().endProgram(0);
        }

        step = 17;
        KeyValueSettings = ApplyStartupSettings();
        WebMapAvailable = true;
        setCommandAvailable(cmd::Tutorials, !KeyValueSettings.tutorialURL.isEmpty());
        setCommandAvailable(cmd::HomePage, !KeyValueSettings.homePageURL.isEmpty());

        // The first start of the day tidies the shared database.
        RunDailyPass();
        if (app.Options.MapPointInstalled || WebMapAvailable) offerMap();

        step = 18;
        ApplyWhiteboardOption();

        step = 19;
        tabPageProfiles->pbImport->setVisible(GetOption(opt::ImportP) || GetOption(opt::XKDRProperty));

        step = 20;
        SetGridHeaders();

        step = 21;
        // The form-level start values are the members' own; the category filter is filled
        // for nobody now and again at the logon.
        GetAllCategories(3, tabPageLogbook->cboCategory, tabPageLogbook->cboCategory->currentText());
        app.Handover.CalendarDate = Clock::today();

        step = 22;
        IgnoreListEvents = true;
        tabPageLogbook->cboLogSort->setCurrentIndex(4);
        for (QComboBox* sort : {tabPageContacts->cboContactSort, tabPageProfiles->cboProfileSort})
            sort->setCurrentIndex(sort->count() > 0 ? 0 : -1);
        // The areas' tabs put their own start values, the sort orders preset the same way.
        for (const PlacedTab& placed : m_placed) placed.page->Loaded();
        IgnoreListEvents = false;

        step = 23;
        app.SplashScreen.reset();
        m_loaded = true;
    } catch (const std::exception& e) {
        fatalLoadError(step, e);
    }
}

void frmSearch::ApplyWhiteboardOption() {
    const bool whiteboard = GetOption(opt::Whiteboard);
    setCommandAvailable(cmd::MessageCenter, whiteboard);
    setCommandAvailable(cmd::Whiteboard, !whiteboard);
    tabPageAdministration->ApplyWhiteboardOption();
    tabPageMessages->ApplyUser();
}

void frmSearch::fatalLoadError(int step, const std::exception& error) {
    const ProcError err = asProcError(error);
    App().SplashScreen.reset();
    LogErrorBox("Form_Load", kFormSearch, err);
    Ui().msgBox(QStringLiteral("Error %1\r\nLine Number:%2\r\n (%3)\r\nProcedure: Form_Load of Form frmSearch")
                    .arg(QString::number(err.number()), QString::number(step), err.description()));
    Form_QueryUnload();
    Ui().endProgram(0);
}

void frmSearch::SetGridHeaders() {
    GridLayoutOptions options;
    options.crossStreets = GetOption(opt::CrossStreets);
    options.isResidential = GetOption(opt::IsResidential);
    for (const GridLayout& layout : MainGridLayouts(options))
        if (FlexGrid* grid = MainWindowLists::grid(layout.grid)) ApplyGridLayout(*grid, layout);
}

void frmSearch::ClearCurrentList() { MainWindowLists::ClearCurrentList(); }

// ---- Close-down ---------------------------------------------------------------------------------

void frmSearch::Form_QueryUnload() {
    if (m_unloaded) return;
    m_unloaded = true;
    // An entry held for a user who did not come back is lost with the program: it says so.
    discardHeldWindows();
    try {
        const QString file = SettingsFile.isEmpty() ? SettingsFilePath() : SettingsFile;
        const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        SaveWindowPlacement(file, state, y() * kTwipsSearch, x() * kTwipsSearch, height() * kTwipsSearch, width() * kTwipsSearch);
    } catch (const std::exception&) {
        // The close-down goes on whatever the settings file does.
    }
    tmrTimer->stop();
    CloseDatabase();
}

void frmSearch::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
    emit unloaded();
}

// ---- Activation and logon ---------------------------------------------------------------------

void frmSearch::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_loaded) return;
    tmrTimer->start();
    tmrResizeSlow->start();
    // The first showing counts as the first activation, whatever the desktop does about focus.
    queueActivate();
}

void frmSearch::queueActivate() {
    if (m_activatePending) return;
    m_activatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_activatePending = false;
        Form_Activate();
    });
}

void frmSearch::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded) {
        // The logon dialog is not opened from inside the activation itself.
        queueActivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void frmSearch::Form_Activate() {
    AppState& app = App();
    if (m_logonRunning || m_unloaded) return;
    try {
        const int language = cboLanguage->findData(app.Options.CurrentLanguageID);
        if (language >= 0) cboLanguage->setCurrentIndex(language);
    } catch (const std::exception& e) {
        ShowFormError("Form_Activate", kFormSearch, asProcError(e));
    }
    setDefaultButton(cmdTemp);
    if (tabPageContacts->txtSelect0->isVisible()) tabPageContacts->txtSelect0->setFocus();
    if (!app.User.CurrentConcierge.isEmpty()) return;
    if (app.Handover.SkipNextLogon) {
        app.Handover.SkipNextLogon = false;
        return;
    }
    Logon(true);
}

void frmSearch::Logon(bool logOn) {
    // One logon at a time: the dialog's own event loop may bring another request.
    if (m_logonRunning) return;
    m_logonRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_logonRunning};
    AppState& app = App();
    try {
        const bool wasLoggedOn = !app.User.CurrentConcierge.isEmpty();
        // Common start: no right, flag, name or list of the last user holds from here on.
        setCommandAvailable(cmd::QueryMaster, false);
        emptyEveryList();
        app.User = UserState{};
        if (wasLoggedOn) showLoggedOffView();

        if (logOn) {
            const auto result = OpenModal(win::frmLogon, this);
            // Only a dialog that ended in a logon logs anybody on.
            if (!result || *result != QDialog::Accepted) app.User = UserState{};
            if (app.User.CurrentConcierge.isEmpty()) {
                grdSearch[3]->setRows(1);
                grdSearch[4]->setRows(1);
                setWindowTitle(kCaption);
                applyUserControls();
            } else {
                setWindowTitle(kCaption + " - " + app.User.CurrentConcierge + " - " +
                               QLocale().toString(Clock::today(), QLocale::LongFormat));
                GetWorkPath();
                tabPageLogbook->RefillProfileTypes(false);
                GetAllCategories(3, tabPageLogbook->cboCategory, QStringLiteral(" "));
                applyUserControls();
                if (app.User.IsAuthorized && app.Options.MapPointInstalled) offerMap();
                if (app.User.IsAuthorized && PersonalPageLength(app.User.CurrentInitials) > kPersonalPageLimit)
                    Ui().msgBox(QStringLiteral("Your Personal Message DayBook is getting full.\r"
                                               "Please edit it as soon as possible.  Thank you."));
                if (app.User.IsAuthorized) {
                    const QStringList warnings = PassPhraseWarnings();
                    if (!warnings.isEmpty()) Ui().msgBox(warnings.join(QStringLiteral("\r\n\r\n")), vb::vbExclamation);
                }
                if (GetOption(opt::StartWithToday)) startOnToday();
                restoreHeldWindows();
            }
        } else {
            UpdateLogOffDate();
            grdSearch[3]->setRows(1);
            grdSearch[4]->setRows(1);
            setWindowTitle(kCaption);
            if (!wasLoggedOn) showLoggedOffView();
            applyUserControls();
        }

        // Common end.
        const bool nobody = app.User.CurrentConcierge.isEmpty();
        setCommandAvailable(cmd::Logon, nobody);
        setCommandAvailable(cmd::Logoff, !nobody);
        stampActivitySearch();
        Ui().doEvents();
        ResizeGrids();
    } catch (const std::exception& e) {
        SkipAdminRightCheck = false;
        ShowFormError("Logon", kFormSearch, asProcError(e));
    }
}

void frmSearch::emptyEveryList() {
    // Every list of every tab keeps its header row only; the whiteboard's lines, the editors
    // and the composer are emptied by their pages.
    for (FlexGrid* grid : findChildren<FlexGrid*>()) {
        if (grid == grdNews) continue;
        grid->setRows(grid->fixedRows());
        grid->setHighLight(false);
    }
    tabPageAdministration->EmptyLists();
    tabPageMessages->EmptyLists();
    // What the last user typed to search the lists (a guest's name) goes with them; the boxes'
    // own handlers have nothing to do for an empty window.
    for (QLineEdit* box : {tabPageContacts->txtSelect0, tabPageLogbook->txtLogSearch, tabPageProfiles->txtSelectPI,
                           tabPageProfiles->txtSelectPIC}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    for (const PlacedTab& placed : m_placed) placed.page->Emptied();
    txtOverlay->clear();
    txtOverlay->hide();
    txtLogBookMsg->clear();
    txtLogBookMsg->hide();
    for (QLabel* id : {lblContactID, lblLogBookID, lblProfileID, lblKeywordID}) id->setText(QStringLiteral("0"));
    showStatus(QString());
}

void frmSearch::offerMap() {
    tabPageAdministration->setPageOffered(adminpage::Map, true);
    tabPageOthers->setEntryShown(kMap, true);
}

void frmSearch::showLoggedOffView() {
    // The Contacts tab, and the Administration tab back on its first page, without a right
    // check; the next user's rights choose that tab's page again.
    SkipAdminRightCheck = true;
    tabPageAdministration->cmdSelect_Click(0);
    tabControlMain->selectItem(0);
    SkipAdminRightCheck = false;
    tabPageAdministration->AdminPageShown = false;
}

QList<QWidget*> frmSearch::otherOpenWindows() const {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || isHeld(w)) continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet && type != Qt::Tool) continue;
        windows << w;
    }
    return windows;
}

bool frmSearch::isHeld(const QWidget* window) const {
    for (const HeldWindow& h : m_held)
        if (h.window.data() == window) return true;
    return false;
}

bool frmSearch::closeOtherWindows() {
    for (QWidget* w : otherOpenWindows()) {
        if (!w->isVisible()) continue; // closed with another one
        // Each window's own close: an entry with unsaved changes asks now, while its user is
        // still logged on; Cancel keeps the window, and the user.
        if (!w->close()) return false;
    }
    return true;
}

void frmSearch::holdOtherWindows() {
    const UserState& user = App().User;
    for (QWidget* w : otherOpenWindows()) {
        if (w->property("hasUnsavedChanges").toBool()) {
            // Nobody can answer its question now: it is put out of sight and out of reach, for
            // its owner's next logon. A dialog's own hiding would end its event loop (and the
            // window with it), so the window is hidden as a plain widget.
            w->setEnabled(false);
            w->QWidget::setVisible(false);
            m_held.push_back({QPointer<QWidget>(w), user.CurrentConciergeID, user.CurrentConcierge});
        } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->done(QDialog::Rejected);
        } else {
            w->hide();
            if (w->testAttribute(Qt::WA_DeleteOnClose)) w->deleteLater();
        }
    }
}

void frmSearch::restoreHeldWindows() {
    const UserState& user = App().User;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!it->window) {
            it = m_held.erase(it);
            continue;
        }
        if (it->ownerId != user.CurrentConciergeID || it->ownerName != user.CurrentConcierge) {
            ++it;
            continue;
        }
        QWidget* w = it->window;
        it = m_held.erase(it);
        w->setEnabled(true);
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void frmSearch::discardHeldWindows() {
    std::vector<HeldWindow> held;
    held.swap(m_held);
    for (const HeldWindow& h : held) {
        if (!h.window) continue;
        Ui().msgBox(QStringLiteral("An unsaved entry of %1 is discarded.").arg(h.ownerName), vb::vbExclamation);
        if (auto* dialog = qobject_cast<QDialog*>(h.window.data())) dialog->done(QDialog::Rejected);
        else h.window->deleteLater();
    }
}

std::vector<frmSearch::HeldWindow> frmSearch::heldWindows() const {
    std::vector<HeldWindow> held;
    for (const HeldWindow& h : m_held)
        if (h.window) held.push_back(h);
    return held;
}

void frmSearch::applyUserControls() {
    const UserState& user = App().User;
    setCommandAvailable(cmd::QueryMaster, MayUseQueryMaster(user));
    for (const PlacedTab& placed : m_placed) placed.page->ApplyUser();
}

void frmSearch::startOnToday() {
    const UserState& user = App().User;
    if (!HoldsRight(user, right::tabs::Logbook)) return;
    if (!selectTab(MainList::Logbook)) return;
    LogbookPage* logbook = tabPageLogbook;
    SetCurrentMainList(MainList::Logbook);
    logbook->optAccess[6]->setChecked(true);
    optAccess_Click(6);
    const int status = GetOption(opt::StartWithTodayAll) ? 2 : 0;
    logbook->optStatus[size_t(status)]->setChecked(true);
    logbook->optStatus_Click(status);
    logbook->cboCategory->setCurrentIndex(-1);
    logbook->datepickLogFrom->setDate(Clock::today());
    logbook->datepickLogTo->setDate(Clock::today());
    SearchList(2);
}

// ---- Frame ------------------------------------------------------------------------------------------

void frmSearch::SetSkinStyle(const QString& skin) {
    try {
        const int keptHeight = height();
        if (skin != QLatin1String("NONE")) SkinApplied = true;
        ApplySkinLook(skin);
        const int chosen = SkinCommandOf(skin);
        for (const SkinCommand& s : SkinCommands())
            if (QAction* a = m_actions.value(s.id)) a->setChecked(s.id == chosen);
        WriteSettingsFile(ini::Skin, skin, SettingsFile.isEmpty() ? SettingsFilePath() : SettingsFile);
        if (height() != keptHeight) resize(width(), keptHeight);
    } catch (const std::exception& e) {
        ShowFormError("SetSkinStyle", kFormSearch, asProcError(e));
    }
}

void frmSearch::SetToolbarSize(int size) {
    try {
        const int pixels = size == 1 ? 16 : 32;
        tbStandard->setIconSize(QSize(pixels, pixels));
        m_actions.value(cmd::ToolbarSmall)->setChecked(size == 1);
        m_actions.value(cmd::ToolbarLarge)->setChecked(size != 1);
        WriteSettingsFile(ini::ToolbarSize, QString::number(size), SettingsFile.isEmpty() ? SettingsFilePath() : SettingsFile);
    } catch (const std::exception& e) {
        ShowFormError("SetToolbarSize", kFormSearch, asProcError(e));
    }
}

void frmSearch::SetTabSize(int size) {
    try {
        tabControlMain->setImageSize(size == 1 ? 16 : 32);
        m_actions.value(cmd::TabSmall)->setChecked(size == 1);
        m_actions.value(cmd::TabLarge)->setChecked(size != 1);
        WriteSettingsFile(ini::TabSize, QString::number(size), SettingsFile.isEmpty() ? SettingsFilePath() : SettingsFile);
    } catch (const std::exception& e) {
        ShowFormError("SetTabSize", kFormSearch, asProcError(e));
    }
}

void frmSearch::ResizeGrids() {
    try {
        const std::optional<MainList> tab = listAt(tabControlMain->currentIndex());
        auto fit = [](FlexGrid* grid) {
            // A grid that is not on screen has no width of its own yet: it is fitted when shown.
            if (grid && grid->isVisible()) FitGridColumns(*grid);
        };
        if (tab && SearchGridOf(*tab)) {
            fit(MainWindowLists::currentListGrid());
            fit(grdSearch[size_t(MainGridNumber(MainGrid::LogbookMessages))]);
            fit(grdSearch[size_t(MainGridNumber(MainGrid::StaffMessages))]);
        } else if (tab == MainList::Profiles) {
            fit(grdProfiler);
        }
    } catch (const std::exception&) {
        // The grids keep their columns.
    }
}

void frmSearch::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmSearch::Form_Resize() {
    try {
        if (isMaximized()) {
            ResizeGrids();
            tmrResize->start();
            WasMaximized = true;
        } else if (isMinimized()) {
            WasMaximized = false;
        } else {
            if (WasMaximized) tmrResize->start();
            else ResizeGrids();
            WasMaximized = false;
        }
        if (LogonOnRestore && !isMinimized()) {
            LogonOnRestore = false;
            // The logon dialog opens once the restored window has been drawn.
            QTimer::singleShot(0, this, [this] { Logon(true); });
        }
    } catch (const std::exception&) {
    }
}

void frmSearch::Form_MouseMove() {
    txtOverlay->hide();
    txtLogBookMsg->hide();
}

void frmSearch::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QMainWindow::mouseMoveEvent(event);
}

void frmSearch::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const bool oneLine = focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) ||
                                   qobject_cast<QComboBox*>(focus->parentWidget()));
    if (enter && oneLine && !qobject_cast<QPlainTextEdit*>(focus)) {
        // Enter in a one-line box presses the default button; the hidden one does nothing.
        if (m_defaultButton && m_defaultButton != cmdTemp && m_defaultButton->isVisible() && m_defaultButton->isEnabled())
            m_defaultButton->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Timers -----------------------------------------------------------------------------------------

void frmSearch::tmrTimer_Timer() {
    // An earlier tick's idle step may still stand in its warning or its logon dialog: that
    // step decides alone, and this tick is passed over.
    if (m_idleStepRunning) return;
    bool loggedOff = false;
    {
        m_idleStepRunning = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_idleStepRunning};
        try {
            loggedOff = IdleLogoffCheck([this] { idleLogOff(); });
        } catch (const std::exception&) {
            // A tick that fails tries again at the next minute.
        }
    }
    // The staff messages, unless the tick logged the user off.
    if (!loggedOff) MessageCycle::of(this).Tick();
}

void frmSearch::idleLogOff() {
    App().Handover.SkipNextLogon = true;
    // The other windows go before the user does; an unsaved entry waits for its owner.
    holdOtherWindows();
    if (isMinimized()) {
        // The session ends now; only the logon dialog waits until the window is restored.
        Logon(false);
        setWindowTitle(kCaption);
        LogonOnRestore = true;
        return;
    }
    setWindowTitle(kCaption);
    Logon(true);
}

void frmSearch::tmrResize_Timer() {
    tmrResize->stop();
    ResizeGrids();
}

void frmSearch::tmrResizeSlow_Timer() {
    tmrResizeSlow->stop();
    ResizeGrids();
}

// ---- Tabs -------------------------------------------------------------------------------------------

bool frmSearch::tabControlMain_BeforeItemClick(int index) {
    try {
        const std::optional<MainList> list = listAt(index);
        if (!list) return true;
        if (MayOpenTab(*list, App().User,
                       [](int position) { return CheckSecurity(RightAt(RightsArea::Tabs, position), App().User); }))
            return true;
        Ui().msgBox(QStringLiteral("You are not authorized to access this tab."));
        return false;
    } catch (const std::exception& e) {
        ShowFormError("tabControlMain_BeforeItemClick", kFormSearch, asProcError(e));
        return true;
    }
}

void frmSearch::tabControlMain_SelectedChanged(int index) {
    AppState& app = App();
    txtOverlay->hide();
    if (app.User.CurrentConcierge.trimmed().isEmpty() && !SkipAdminRightCheck) {
        Logon(true);
        if (app.User.CurrentConcierge.trimmed().isEmpty() && !SkipAdminRightCheck) return;
        // A logon that chose a tab of its own has prepared that tab already.
        if (tabControlMain->currentIndex() != index) return;
    }
    stampActivitySearch();
    if (TabChangeBusy) return;
    TabChangeBusy = true;
    if (MainTab* page = pageOf(index)) {
        try {
            page->Prepare();
        } catch (const std::exception& e) {
            ShowFormError("tabControlMain_SelectedChanged", kFormSearch, asProcError(e));
        }
    }
    const MainList list = listAt(index).value_or(MainList::Contacts);
    SetCurrentMainList(list);
    updatePrintCommands();
    SetSearchStatus(QString::number(MainListNumber(list)), false, [this](const QString& text) { showStatus(text); }, App().User);
    tmrResize->start();
    TabChangeBusy = false;
}

// ---- Commands -------------------------------------------------------------------------------------

void frmSearch::CommandBarMain_Execute(int id) {
    AppState& app = App();
    try {
        // Another area's command runs as that area registered it.
        if (!isOwnCommand(id)) {
            Commands::run(id, this);
            return;
        }
        switch (id) {
        case cmd::Language:
            app.Options.CurrentLanguageID = cboLanguage->currentData().toInt();
            GetFontSettings();
            break;
        case cmd::Logon:
            Logon(true);
            break;
        case cmd::Logoff:
            // The other windows close first, each asking what it asks while its user is here.
            if (!closeOtherWindows()) break;
            SetSearchStatus(QStringLiteral("0"), true, [this](const QString& text) { showStatus(text); }, App().User);
            Logon(false);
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
            stampActivitySearch();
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
    bool offered = shown && shown->listPrintOffered();
    if (list == MainList::Others || list == MainList::Administration)
        for (const PlacedTab& placed : m_placed) offered = offered || placed.page->listPrintOffered();
    setCommandAvailable(cmd::PrintBar, offered);
    setCommandAvailable(cmd::PrintMenu, offered);
}

void frmSearch::PrintMain() {
    if (!HoldsRight(App().User, right::globals::PrintSearchLists)) {
        Ui().msgBox(RightRefusal(right::globals::PrintSearchLists));
        return;
    }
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
            LogErrorBox("PrintMain", kFormSearch, err);
            Ui().msgBox(QStringLiteral("Error: %1\nOccurred at:  PrintMain of Form frmSearch\nDescription:%2")
                            .arg(QString::number(err.number()), err.description()),
                        vb::vbExclamation);
        }
        PrintMainBusy = false;
    }
    stampActivitySearch();
}

void frmSearch::ShowWebPages() {
    if (!HoldsRight(App().User, right::globals::ViewBrevaneWebPages)) {
        Ui().msgBox(RightRefusal(right::globals::ViewBrevaneWebPages));
        return;
    }
    stampActivitySearch();
    OpenDocument(App().DatabaseFolder + QStringLiteral("WebPages/Index.htm"));
}

void frmSearch::Exit() {
    // The log-off time is recorded first, also when the user then stays.
    UpdateLogOffDate();
    if (Ui().msgBox(QStringLiteral("Do you wish to exit the Brevane?"), vb::vbYesNo) != vb::vbYes) return;
    close();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmSearch.cpp"
