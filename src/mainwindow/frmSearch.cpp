#include "mainwindow/frmSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/DeskPictures.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/DailyPass.h"
#include "mainwindow/GridLayoutsUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/OthersPageUi.h"
#include "mainwindow/SkinsUi.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmPrintObj.h"
#include "security/MessageCenterPage.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSessionManager>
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

} // namespace

frmSearch::frmSearch(QWidget* parent)
    : QMainWindow(parent), lists(*this), otherWindows(*this), session(*this) {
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

    grdProfiler = MainWindowLists::grid(MainPageGrid::Profiles);
    grdEvents = MainWindowLists::grid(MainPageGrid::GuestEvents);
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
    connect(tmrTimer, &QTimer::timeout, this, [this] { session.tmrTimer_Timer(); }, Qt::QueuedConnection);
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

    MainWindowLists::setStatusPane([this](const QString& text) { showStatus(text); });
    // Every end of the program closes the database: entries held for owners who did not come back
    // are named first, as File > Exit names them, whichever way the program ends. Nothing waiting
    // begins any more, and no idle log-off comes under those boxes.
    SetBeforeDatabaseCloses([self = QPointer<frmSearch>(this)] {
        if (!self) return;
        self->session.stop();
        self->otherWindows.discardHeldWindows();
    });
    // The machine's session ends: the same, while the session manager lets the desk show a box.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (otherWindows.heldWindows().empty() || !manager.allowsInteraction()) return;
        otherWindows.discardHeldWindows();
        manager.release();
    });
    // An area's page of the Administration tab, shown from elsewhere (the map's launch-pad
    // entry): the tab through its right check, then the page through its own.
    SetAdminPageOpener([this](AdminPage place) {
        if (!selectTab(MainList::Administration)) return;
        SetCurrentMainList(MainList::Administration);
        tabPageAdministration->cmdSelect_Click(AdminPageNumber(place));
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
    if (MainWindowLists::grid(MainPageGrid::Whiteboard) != grdNews) return;
    forgetOwnCommands();
    MainWindowLists::reset();
    SetAdminPageOpener({});
}

// ---- Construction ------------------------------------------------------------------------------

void frmSearch::placeTabs() {
    // The window's own tabs and those the areas registered, in the desk's order.
    tabPageOthers = new OthersPage(*this);
    tabPageAdministration = new AdministrationPage(*this);
    auto own = [](MainList list, MainTab* page) {
        return PlacedTab{list, page, page->designCaption(), MainIcon(MainListNumber(list) + 1)};
    };
    m_placed = {own(MainList::Others, tabPageOthers),
                own(MainList::Administration, tabPageAdministration)};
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
        connect(grid, &FlexGrid::clicked, this, [this, i] { lists.grdSearch_Click(i); });
        connect(grid, &FlexGrid::doubleClicked, this, [this, i] { lists.grdSearch_DblClick(i); });
        connect(grid, &FlexGrid::mouseMoved, this, [this, i] { lists.grdSearch_MouseMove(i); });
        connect(grid, &FlexGrid::mouseUp, this, [this, i](Qt::MouseButton b) { lists.grdSearch_MouseUp(i, b); });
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

QRect frmSearch::listsArea() const { return QRect(centralWidget()->mapTo(this, QPoint(0, 0)), centralWidget()->size()); }

FlexGrid* frmSearch::listGrid(int index) const {
    return index >= 0 && index < int(grdSearch.size()) ? grdSearch[size_t(index)] : nullptr;
}

MainTab* frmSearch::pageOfGrid(int index) const {
    for (const PlacedTab& placed : m_placed)
        for (const auto& [which, grid] : placed.page->listGrids())
            if (MainGridNumber(which) == index) return placed.page;
    return nullptr;
}

void frmSearch::buildHiddenControls() {
    auto hidden = [this](QWidget* w, const QString& name) {
        w->setObjectName(name);
        w->hide();
        return w;
    };
    cmdTemp = new QPushButton(QStringLiteral("cmdTemp - Do Not Remove"), this);
    hidden(cmdTemp, "cmdTemp");
    txtMsgCenter = new PlainTextBox(this);
    hidden(txtMsgCenter, "txtMsgCenter");
    txtMsgCenter->setPlainText(MessageCenterTemplate());
    imgCheckMark = new QLabel(this);
    hidden(imgCheckMark, "imgCheckMark");
    imgCheckMark->setPixmap(DeskIcon(Picture::Check).pixmap(12, 12));
    txtOverlay = new PlainTextBox(this);
    hidden(txtOverlay, "txtOverlay");
    txtOverlay->setReadOnly(true);
    txtOverlay->viewport()->installEventFilter(this);
    txtLogBookMsg = new QLineEdit(this);
    hidden(txtLogBookMsg, "txtLogBookMsg");
    txtLogBookMsg->setReadOnly(true);
    lists.setControls({txtOverlay, txtLogBookMsg});

    const std::pair<QLabel**, MainIdLabel> labels[] = {{&lblContactID, MainIdLabel::Contact},
                                                       {&lblEventID, MainIdLabel::Event},
                                                       {&lblLogBookID, MainIdLabel::Logbook},
                                                       {&lblProfileID, MainIdLabel::Profile},
                                                       {&lblKeywordID, MainIdLabel::Keyword}};
    for (const auto& [member, which] : labels) {
        *member = new QLabel(QStringLiteral("0"), this);
        hidden(*member, MainIdLabelName(which));
        MainWindowLists::registerIdLabel(which, *member);
    }
    lblEventID->setText(QStringLiteral("Event ID"));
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

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtOverlay->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lists.txtOverlay_DblClick();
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
        // The list of the tab on show, the first: Contacts, unless a program places no Contacts tab.
        SetCurrentMainList(listAt(0).value_or(MainList::Contacts));

        step = 11;
        statusBar()->show();
        for (QLabel* pane : statusPanes) pane->clear();

        step = 12;
        cboLanguage->setCurrentIndex(0);

        step = 13;
        setCommandAvailable(cmd::Logoff, false);

        step = 15;
        lists.SkipNextGridClick = false;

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

        step = 20;
        SetGridHeaders();

        step = 22;
        IgnoreListEvents = true;
        // The tabs put their own start values (prompts, dates, filters), the sort orders
        // preset as no user's choice.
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
    if (MainTab* messages = tab(MainList::Messages)) messages->ApplyUser();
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
    // No logon begins on a desk that closes, even where a log-off came during its last box.
    session.stop();
    // An entry held for a user who did not come back is lost with the program: it says so.
    otherWindows.discardHeldWindows();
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
    if (session.logonRunning() || m_unloaded) return;
    try {
        const int language = cboLanguage->findData(app.Options.CurrentLanguageID);
        if (language >= 0) cboLanguage->setCurrentIndex(language);
    } catch (const std::exception& e) {
        ShowFormError("Form_Activate", kFormSearch, asProcError(e));
    }
    setDefaultButton(cmdTemp);
    for (const PlacedTab& placed : m_placed) placed.page->WindowActivated();
    if (!app.User.CurrentConcierge.isEmpty()) return;
    if (app.Handover.SkipNextLogon) {
        app.Handover.SkipNextLogon = false;
        return;
    }
    session.Logon(true);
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
    // What the last user typed to search the lists (a guest's name) goes with them; the boxes'
    // own handlers have nothing to do for an empty window.
    for (const PlacedTab& placed : m_placed) placed.page->Emptied();
    txtOverlay->clear();
    txtOverlay->hide();
    txtLogBookMsg->clear();
    txtLogBookMsg->hide();
    for (QLabel* id : {lblContactID, lblLogBookID, lblProfileID, lblKeywordID}) id->setText(QStringLiteral("0"));
    showStatus(QString());
}

void frmSearch::emptyMessageLists() {
    for (MainGrid messages : {MainGrid::LogbookMessages, MainGrid::StaffMessages})
        if (FlexGrid* grid = grdSearch[size_t(MainGridNumber(messages))]) grid->setRows(1);
}

void frmSearch::offerMap() {
    tabPageAdministration->setPageOffered(AdminPageNumber(AdminPage::Map), true);
    tabPageOthers->setEntryShown(kMap, true);
}

void frmSearch::showLoggedOffView() {
    // The Contacts tab, and the Administration tab back on its first page, without a right
    // check; the next user's rights choose that tab's page again.
    SkipAdminRightCheck = true;
    struct Checked {
        bool& skip;
        ~Checked() { skip = false; }  // whatever happens on the way
    } checked{SkipAdminRightCheck};
    tabPageAdministration->cmdSelect_Click(0);
    tabControlMain->selectItem(0);
    tabPageAdministration->AdminPageShown = false;
}

void frmSearch::pagesLoggedOn() {
    for (const PlacedTab& placed : m_placed) placed.page->LoggedOn();
}

void frmSearch::pagesLogonFinished() {
    for (const PlacedTab& placed : m_placed) placed.page->LogonFinished();
}

void frmSearch::applyUserControls() {
    const UserState& user = App().User;
    setCommandAvailable(cmd::QueryMaster, MayUseQueryMaster(user));
    for (const PlacedTab& placed : m_placed) placed.page->ApplyUser();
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
        if (session.LogonOnRestore && !isMinimized()) {
            session.LogonOnRestore = false;
            // The logon dialog opens once the restored window has been drawn.
            QTimer::singleShot(0, this, [this] { session.Logon(true); });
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
        session.Logon(true);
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
            for (const PlacedTab& placed : m_placed)
                if (placed.page != page) placed.page->OtherTabPrepared(listAt(index).value_or(MainList::Contacts));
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

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmSearch.cpp"
