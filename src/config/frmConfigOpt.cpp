#include "config/frmConfigOpt.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/DeskPictures.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "app/OptionWriters.h"
#include "config/ConfigOptionsSave.h"
#include "config/CaptionGapUi.h"
#include "config/ConfigTabStripUi.h"
#include "config/frmConfigOptColors.h"
#include "config/frmConfigOptDefaults.h"
#include "config/frmConfigOptLetters.h"
#include "config/frmConfigOptMaps.h"
#include "config/frmConfigOptOther.h"
#include "config/frmConfigOptRights.h"
#include "config/frmConfigOptSecurity.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmChangePWCC.h"
#include "security/CardViews.h"
#include "security/MessageCenterPage.h"
#include "security/Passwords.h"
#include "security/modCryption.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmConfigOpt");
const QString kDeleteOlder = QStringLiteral("Delete All Entries More Than              Days Old");
const QString kDoNotDelete = QStringLiteral("\nPress <No> if you DO NOT wish to delete.");

constexpr int kDefaultValuesTab = 1;
constexpr int kColorChoicesTab = 2;
constexpr int kSecurityOptionsTab = 3;
constexpr int kRightsTab = 4;
constexpr int kOtherOptionsTab = 5;
constexpr int kMappingOptionsTab = 6;
constexpr int kCorrespondenceTab = 7;
constexpr int kSecondRowFrom = 7; // tabs 1 to 6 over 7 to 11
constexpr int kFailedLogonsTab = 8;
constexpr int kProfileViewsTab = 9;
constexpr int kCardViewsTab = 10;
constexpr int kSuspiciousTab = 11;

void stampActivity() { App().LastActivityTime = Clock::now(); }

// A page's store as a step of the window's save: false after a failure, shown in the box of
// the procedure that stores it.
std::function<bool()> reportingStep(std::function<void()> store, const char* procedure, const char* module) {
    return [store = std::move(store), procedure, module] {
        try {
            store();
            return true;
        } catch (const std::exception& e) {
            ShowProcedureError(QString::fromLatin1(procedure), QString::fromLatin1(module), asProcError(e));
            return false;
        }
    };
}

// A purge button whose age box stands inside its caption.
QPushButton* gapButton(const QString& caption, QLineEdit* box, QWidget* parent) {
    auto* button = new QPushButton(parent);
    LayBoxInCaption(*button, *box, caption);
    return button;
}

QLineEdit* ageBox(const char* name) {
    auto* box = new QLineEdit(QStringLiteral("120"));
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    InstallKeyPressFilter(box, NumericKeyPress);
    return box;
}

FlexGrid* newGrid(QWidget* parent, const char* name) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

struct Column {
    const char* header;
    int width; // twips; 0 hides the column
};

void layOut(FlexGrid& grid, std::initializer_list<Column> columns) {
    grid.setCols(int(columns.size()));
    grid.setRows(1);
    int c = 0;
    for (const Column& column : columns) {
        grid.setTextMatrix(0, c, QString::fromLatin1(column.header));
        grid.setColWidth(c, column.width);
        grid.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        ++c;
    }
}

// Sorts a list's data rows by one column, as texts without regard to case; the colours of
// each row's text go with it.
void sortRows(FlexGrid& grid, int column, bool descending) {
    struct Line {
        QStringList cells;
        std::vector<QColor> fore;
    };
    const int first = grid.fixedRows();
    const int cols = grid.cols();
    std::vector<Line> lines;
    for (int r = first; r < grid.rows(); ++r) {
        Line line;
        for (int c = 0; c < cols; ++c) {
            line.cells << grid.textMatrix(r, c);
            line.fore.push_back(grid.cellForeColor(r, c));
        }
        lines.push_back(std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        const int order = QString::compare(a.cells.at(column), b.cells.at(column), Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    grid.setRedraw(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int r = first + int(i);
        for (int c = 0; c < cols; ++c) {
            grid.setTextMatrix(r, c, lines[i].cells.at(c));
            grid.setCellForeColor(r, c, lines[i].fore[size_t(c)]);
        }
    }
    grid.setRedraw(true);
}

QRadioButton* option(QWidget* parent, const QString& name, const char* caption, QButtonGroup* group) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretchAtEnd = true) {
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets) line->addWidget(w);
    if (stretchAtEnd) line->addStretch();
    return line;
}

} // namespace

frmConfigOpt::frmConfigOpt(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Configuration Options"));

    imgIcon = new QLabel(this);
    imgIcon->setObjectName("imgIcon");
    ShowPicture(imgIcon, Picture::About, QStringLiteral("About Brevane"));
    OnPictureClick(imgIcon, [this] { imgIcon_DblClick(); });
    lblTitle = new QLabel(QStringLiteral("Configuration Options"), this);
    lblTitle->setObjectName("lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);
    txtMsgCenter = new QTextEdit(this);
    txtMsgCenter->setObjectName("txtMsgCenter");
    txtMsgCenter->setPlainText(MessageCenterTemplate());
    txtMsgCenter->hide();

    lblKeyWarning = new QLabel(this);
    lblKeyWarning->setObjectName("lblKeyWarning");
    lblKeyWarning->setWordWrap(true);
    QPalette warning = lblKeyWarning->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    lblKeyWarning->setPalette(warning);
    lblKeyWarning->hide();

    tbsTab = new ConfigTabStrip(kSecondRowFrom, this);
    tbsTab->setObjectName("tbsTab");
    m_pages = new QStackedWidget(this);

    cmdSaveOptions = new QPushButton(QStringLiteral("Save"), this);
    cmdSaveOptions->setObjectName("cmdSaveOptions");
    cmdSaveOptions->setAutoDefault(false);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);

    defaultsPage = new ConfigDefaultsPage(*this);
    securityPage = new ConfigSecurityPage(*this);
    rightsPage = new ConfigRightsPage(*this);
    otherPage = new ConfigOtherPage(*this);
    colorsPage = new ConfigColorsPage(nullptr, [this] { makeSaveDefault(); });
    mapsPage = new ConfigMapsPage;
    lettersPage = new ConfigLettersPage;
    insertTab(kDefaultValuesTab, QStringLiteral("Default Values"), defaultsPage);
    insertTab(kColorChoicesTab, QStringLiteral("Color Choices"), colorsPage);
    insertTab(kSecurityOptionsTab, QStringLiteral("Security Options"), securityPage);
    insertTab(kRightsTab, QStringLiteral("User Rights"), rightsPage);
    insertTab(kOtherOptionsTab, QStringLiteral("Other Options"), otherPage);
    insertTab(kMappingOptionsTab, QStringLiteral("          Mapping Options          "), mapsPage);
    insertTab(kCorrespondenceTab, QStringLiteral("Define Correspondence"), lettersPage);
    insertTab(kFailedLogonsTab, QStringLiteral("User Logon Attempts"), buildFailedLogonsTab());
    buildProfileViewsTab();
    buildCardViewsTab();
    buildSuspiciousTab();
    showCardTabs(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({imgIcon, lblTitle}));
    layout->addWidget(lblKeyWarning);
    layout->addWidget(tbsTab);
    layout->addWidget(m_pages, 1);
    auto* buttons = row({cmdSaveOptions, cmdExit}, false);
    buttons->setAlignment(Qt::AlignRight);
    layout->addLayout(buttons);

    for (int i = 0; i < int(optShowCC.size()); ++i)
        connect(optShowCC[i], &QRadioButton::clicked, this, [this, i] { optShowCC_Click(i); });
    for (int i = 0; i < int(optSort.size()); ++i)
        connect(optSort[i], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
    for (int i = 0; i < int(cmdExport.size()); ++i) {
        cmdExport[i]->setObjectName(QStringLiteral("cmdExport(%1)").arg(i));
        cmdExport[i]->setAutoDefault(false);
        connect(cmdExport[i], &QPushButton::clicked, this, [this, i] { cmdExport_Click(i); });
    }
    connect(cmdSaveOptions, &QPushButton::clicked, this, [this] { cmdSaveOptions_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    Form_Load();
    connect(tbsTab, &ConfigTabStrip::chosen, this, [this] { tbsTab_Click(); });
}

QCheckBox* frmConfigOpt::optionBox(QWidget* parent, const QString& name, const QString& caption, bool savesOnEnter) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    if (savesOnEnter) connect(box, &QCheckBox::clicked, this, [this] { makeSaveDefault(); });
    return box;
}

void frmConfigOpt::makeSaveDefault() { cmdSaveOptions->setDefault(true); }

QWidget* frmConfigOpt::buildFailedLogonsTab() {
    auto* page = new QWidget;
    grdBadLogons = newGrid(page, "grdBadLogons");
    auto* scopes = new QButtonGroup(page);
    optShowCC[6] = option(page, "optShowCC(6)", "Show All", scopes);
    optShowCC[7] = option(page, "optShowCC(7)", "Successful Attempts", scopes);
    optShowCC[8] = option(page, "optShowCC(8)", "Unsuccessful Attempts", scopes);
    optShowCC[8]->setChecked(true);
    cmdExport[0] = new QPushButton(QStringLiteral("&Export"), page);
    lblCaption[30] = new QLabel(QStringLiteral("CC Viewing Password:"), page);
    lblCaption[30]->setObjectName("lblCaption(30)");
    txtActualCCN[1] = new QLineEdit(page);
    txtActualCCN[1]->setObjectName("txtActualCCN(1)");
    txtActualCCN[1]->setEchoMode(QLineEdit::Password);
    txtActualCCN[1]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    txtActualCCN[1]->setMaximumWidth(160);
    cmdShowCCN = new QPushButton(QStringLiteral("Decrypt Passwords"), page);
    cmdShowCCN->setObjectName("cmdShowCCN");
    txtDays = ageBox("txtDays");
    cmdDeleteFL = gapButton(kDeleteOlder, txtDays, page);
    cmdDeleteFL->setObjectName("cmdDeleteFL");

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grdBadLogons, 1);
    layout->addLayout(row({optShowCC[6], optShowCC[7], optShowCC[8]}));
    auto* actions = row({lblCaption[30], txtActualCCN[1], cmdShowCCN});
    actions->addWidget(cmdExport[0]);
    layout->addLayout(actions);
    layout->addLayout(row({cmdDeleteFL}));

    connect(cmdShowCCN, &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(cmdDeleteFL, &QPushButton::clicked, this, [this] { cmdDeleteFL_Click(); });
    return page;
}

// The two card-lookup pages of the security log ("Profile CC Lookups", "Credit Card Lookups")
// share their shape: the list, its Show and Sort options, the delete button with its age box
// and Export; the second also picks the logbook's or the lost-and-found's lookups.
frmConfigOpt::CardLookupsPage frmConfigOpt::buildCardLookupsPage(const CardLookupsShape& p) {
    auto* page = new QWidget;
    picTab[p.tab] = page;
    FlexGrid* grid = newGrid(page, p.grid);
    if (p.withSelect) {
        auto* select = new QButtonGroup(page);
        optSelect[0] = option(page, "optSelect(0)", "Logbook", select);
        optSelect[1] = option(page, "optSelect(1)", "Lost And Found", select);
        optSelect[0]->setChecked(true);
    }
    auto* scopes = new QButtonGroup(page);
    const char* scopeCaptions[] = {"Show All", "Successful Attempts", "Unsuccessful Attempts"};
    for (int i = 0; i < 3; ++i)
        optShowCC[size_t(p.firstScope + i)] =
            option(page, QStringLiteral("optShowCC(%1)").arg(p.firstScope + i), scopeCaptions[i], scopes);
    optShowCC[size_t(p.firstScope)]->setChecked(true);
    auto* sorts = new QButtonGroup(page);
    const char* sortCaptions[] = {"Name", "Date and Time", "Concierge", "Workstation"};
    for (int i = 0; i < 4; ++i)
        optSort[size_t(p.firstSort + i)] =
            option(page, QStringLiteral("optSort(%1)").arg(p.firstSort + i), sortCaptions[i], sorts);
    optSort[size_t(p.firstSort)]->setChecked(true);
    cmdExport[size_t(p.exportIndex)] = new QPushButton(QStringLiteral("&Export"), page);
    QLineEdit* days = ageBox(p.ageBox);
    QPushButton* remove = gapButton(kDeleteOlder, days, page);
    remove->setObjectName(p.deleteButton);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    if (p.withSelect) {
        auto* filters = row({new QLabel(QStringLiteral("Select:"), page), optSelect[0], optSelect[1]}, false);
        filters->addSpacing(24);
        for (int i = 0; i < 3; ++i) filters->addWidget(optShowCC[size_t(p.firstScope + i)]);
        filters->addStretch();
        layout->addLayout(filters);
        for (QRadioButton* button : optSelect) connect(button, &QRadioButton::clicked, this, [this] { optSelect_Click(); });
    } else {
        layout->addLayout(row({optShowCC[size_t(p.firstScope)], optShowCC[size_t(p.firstScope + 1)],
                               optShowCC[size_t(p.firstScope + 2)]}));
    }
    layout->addLayout(row({new QLabel(QStringLiteral("Sort by:"), page), optSort[size_t(p.firstSort)],
                           optSort[size_t(p.firstSort + 1)], optSort[size_t(p.firstSort + 2)],
                           optSort[size_t(p.firstSort + 3)]}));
    auto* actions = row({remove});
    actions->addWidget(cmdExport[size_t(p.exportIndex)]);
    layout->addLayout(actions);
    return {page, grid, days, remove};
}

QWidget* frmConfigOpt::buildProfileViewsTab() {
    const CardLookupsPage built = buildCardLookupsPage({kProfileViewsTab, "grdCCView", 0, 0, 1, "txtDaysCC", "cmdDeleteCCV", false});
    grdCCView = built.grid;
    txtDaysCC = built.days;
    cmdDeleteCCV = built.remove;
    connect(cmdDeleteCCV, &QPushButton::clicked, this, [this] { cmdDeleteCCV_Click(); });
    return built.page;
}

QWidget* frmConfigOpt::buildCardViewsTab() {
    const CardLookupsPage built = buildCardLookupsPage({kCardViewsTab, "grdCCLView", 3, 4, 2, "txtDaysCCL", "cmdDeleteCCViewL", true});
    grdCCLView = built.grid;
    txtDaysCCL = built.days;
    cmdDeleteCCViewL = built.remove;
    connect(cmdDeleteCCViewL, &QPushButton::clicked, this, [this] { cmdDeleteCCViewL_Click(); });
    return built.page;
}

QWidget* frmConfigOpt::buildSuspiciousTab() {
    auto* page = new QWidget;
    picTab[kSuspiciousTab] = page;
    grdSA = newGrid(page, "grdSA");
    rtfShow = new QTextEdit(page);
    rtfShow->setObjectName("rtfShow");
    rtfShow->setReadOnly(true);
    rtfShow->setFixedHeight(120);
    rtfShow->hide();
    auto* sorts = new QButtonGroup(page);
    optSort[11] = option(page, "optSort(11)", "Name", sorts);
    optSort[10] = option(page, "optSort(10)", "Date and Time", sorts);
    optSort[9] = option(page, "optSort(9)", "Concierge", sorts);
    optSort[8] = option(page, "optSort(8)", "Workstation", sorts);
    optSort[10]->setChecked(true);
    cmdExport[3] = new QPushButton(QStringLiteral("&Export"), page);
    txtDaysSA = ageBox("txtDaysSA");
    cmdDeleteSA = gapButton(QStringLiteral("Delete All Entries More Than               Days Old"), txtDaysSA, page);
    cmdDeleteSA->setObjectName("cmdDeleteSA");

    auto* listArea = new QGridLayout;
    listArea->addWidget(grdSA, 0, 0);
    listArea->addWidget(rtfShow, 0, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(listArea, 1);
    layout->addLayout(
        row({new QLabel(QStringLiteral("Sort by:"), page), optSort[11], optSort[10], optSort[9], optSort[8]}));
    auto* actions = row({cmdDeleteSA});
    actions->addWidget(cmdExport[3]);
    layout->addLayout(actions);

    connect(grdSA, &FlexGrid::doubleClicked, this, [this] { grdSA_DblClick(); });
    // Moving the mouse over the list hides the detail again.
    if (auto* view = grdSA->findChild<QAbstractItemView*>()) view->viewport()->installEventFilter(this);
    connect(cmdDeleteSA, &QPushButton::clicked, this, [this] { cmdDeleteSA_Click(); });
    return page;
}

// ---- Tabs --------------------------------------------------------------------------------

int frmConfigOpt::tabNumber() const { return tbsTab->current(); }

bool frmConfigOpt::hasTab(int number) const { return tbsTab->has(number); }

void frmConfigOpt::selectTab(int number) { tbsTab->select(number); }

// The three card tabs stand while card protection is on; tab 8 keeps its place either way.
void frmConfigOpt::showCardTabs(bool on) {
    const std::pair<int, const char*> tabs[] = {{kProfileViewsTab, "Profile CC Lookups"},
                                                {kCardViewsTab, "Credit Card Lookups"},
                                                {kSuspiciousTab, "Suspicious Activity"}};
    if (on) {
        for (const auto& [number, caption] : tabs) insertTab(number, QString::fromLatin1(caption), picTab[number]);
        return;
    }
    const bool shownTabGoes = tabNumber() >= kProfileViewsTab;
    for (int number : {kSuspiciousTab, kCardViewsTab, kProfileViewsTab}) removeTab(number);
    if (shownTabGoes) selectTab(kSecurityOptionsTab);
}

void frmConfigOpt::insertTab(int number, const QString& caption, QWidget* page) {
    if (hasTab(number) || !page) return;
    page->setObjectName(QStringLiteral("picTab(%1)").arg(number));
    picTab[number] = page;
    if (m_pages->indexOf(page) < 0) m_pages->addWidget(page);
    tbsTab->insert(number, caption);
}

void frmConfigOpt::removeTab(int number) { tbsTab->remove(number); }

void frmConfigOpt::Form_Load() {
    const QSignalBlocker quiet(tbsTab);
    setWindowTitle(QStringLiteral("Configuration Options - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale().toString(Clock::today(), QLocale::LongFormat));
    FailedLogonScope = LogScope::Bad;
    ProfileCardViewScope = LogScope::All;
    CardViewScope = LogScope::All;
    TabSwitching = false;
    FormatLogGrids();
    lblKeyWarning->setText(PassPhraseWarnings().join(QLatin1Char('\n')));
    for (QWidget* w : std::initializer_list<QWidget*>{lblCaption[30], txtActualCCN[1], cmdShowCCN})
        w->setVisible(App().User.IsAuthorized);
    if (!App().Options.CardProtectionOn) showCardTabs(false);
    // The options as stored; a step that fails says so and the window opens with what it has.
    try {
        defaultsPage->load();
        securityPage->load();
        rightsPage->load();
        otherPage->load();
        colorsPage->load();
        mapsPage->load();
        lettersPage->load();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), kForm, asProcError(e));
    }
    rememberLoaded();
    tbsTab->select(kDefaultValuesTab);
    // The first tab is shown as if it had been chosen.
    CurrentTab = 0;
    tbsTab_Click();
}

void frmConfigOpt::FormatLogGrids() {
    layOut(*grdBadLogons, {{"Workstation", 1680},
                           {"Date and Time", 1680},
                           {"Logon Name", 1740},
                           {"Password", 1740},
                           {"", 240},
                           {"0", 0},
                           {"Encrypted", 0}});
    layOut(*grdCCView, {{"Profile Name", 2460},
                        {"Date and Time", 1500},
                        {"Concierge", 1500},
                        {"Workstation", 1200},
                        {"Reason", 3090},
                        {"", 240},
                        {"0", 0}});
    layOut(*grdCCLView, {{"Logbook Name", 2460},
                         {"Date and Time", 1500},
                         {"Concierge", 1500},
                         {"Workstation", 1200},
                         {"Reason", 3090},
                         {"", 240},
                         {"0", 0}});
    layOut(*grdSA, {{"Name", 1500},
                    {"Date and Time", 1500},
                    {"Concierge", 1500},
                    {"Workstation", 1200},
                    {"BV Module", 1230},
                    {"Field", 1230},
                    {"Data", 1590},
                    {"", 240},
                    {"0", 0},
                    {"0", 0}});
    grdCCView->setHighLight(false);
    grdCCLView->setHighLight(false);
    m_maskedPasswords.clear();
    m_passwordsShown = false;
}

void frmConfigOpt::tbsTab_Click() {
    if (TabSwitching) {
        stampActivity();
        return;
    }
    const int selected = tabNumber();
    lblKeyWarning->setVisible(!lblKeyWarning->text().isEmpty() && selected >= kFailedLogonsTab &&
                              selected <= kSuspiciousTab);
    if (selected == CurrentTab) return;
    TabSwitching = true;
    // A list that cannot be read says so in its own box; the tab is shown all the same.
    try {
        switch (selected) {
        case kFailedLogonsTab:
            fillFailedLogons(FailedLogonScope);
            break;
        case kProfileViewsTab:
            fillProfileViews();
            break;
        case kCardViewsTab:
            fillCardViews();
            break;
        case kSuspiciousTab:
            fillSuspicious();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
    }
    // The masked installation keeps the password rules and the card-view logs for a year.
    const bool masked = App().MaskedMode;
    if (QWidget* security = picTab.count(kSecurityOptionsTab) ? picTab[kSecurityOptionsTab] : nullptr)
        security->setEnabled(!masked);
    if (masked) {
        for (QLineEdit* box : {txtDaysCC, txtDays, txtDaysCCL}) {
            box->setText(QStringLiteral("360"));
            box->setReadOnly(true);
        }
    }
    if (QWidget* page = picTab.count(selected) ? picTab[selected] : nullptr) m_pages->setCurrentWidget(page);
    CurrentTab = selected;
    TabSwitching = false;
    stampActivity();
}

void frmConfigOpt::cmdExit_Click() {
    stampActivity();
    accept();
}

void frmConfigOpt::imgIcon_DblClick() { ShowAboutBox(this); }

// ---- Save ----------------------------------------------------------------------------------

// What the option tabs show once loaded, as a save would store it: the values a save compares
// with, so that it stores only what this window changed. The language compares with the
// stored default (the box shows the one in use here, which a save makes the default), and the
// guest's printing with its stored option (the box shows it off while the guest is disabled).
void frmConfigOpt::rememberLoaded() {
    ConfigOptionsSave shown;
    defaultsPage->putValues(shown);
    securityPage->putValues(shown);
    rightsPage->fillSave(shown);
    otherPage->putValues(shown);
    shown.values.CurrentLanguageID = GetOption(opt::LanguageID);
    shown.values.chkGuestCanPrint = GetOption(opt::GuestPrintAbility);
    mapsPage->putSettings(shown.settings);
    m_loadedValues = std::make_shared<ConfigOptionValues>(shown.values);
    m_loadedSettings = shown.settings;
    m_loadedColors = std::make_shared<OptionColors>(colorsPage->loadedColors());
}

void frmConfigOpt::cmdSaveOptions_Click() {
    try {
        // Refused entries store nothing at all.
        if (!defaultsPage->checkBeforeSave() || !securityPage->checkBeforeSave() ||
            !mapsPage->checkBeforeSave([this] { selectTab(kMappingOptionsTab); }))
            return;
        ConfigOptionsSave save;
        defaultsPage->fillSave(save);
        securityPage->fillSave(save);
        rightsPage->fillSave(save);
        otherPage->fillSave(save);
        addColorChoices(save);
        addMappingOptions(save);
        save.loadedValues = *m_loadedValues;
        save.loadedColors = *m_loadedColors;
        save.loadedSettings = m_loadedSettings;
        const bool cardTabsBefore = App().Options.CardProtectionOn;
        if (!SaveConfigOptions(save)) return;
        // What is stored now counts as loaded for the next press of "Save".
        *m_loadedValues = save.values;
        *m_loadedColors = save.colors;
        m_loadedSettings = save.settings;
        securityPage->saved(save.values);
        if (App().Options.CardProtectionOn != cardTabsBefore) showCardTabs(App().Options.CardProtectionOn);
        refreshContactList();
        stampActivity();
        cmdExit->setFocus();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdSaveOptions_Click"), kForm, asProcError(e));
    }
}

// The colour tab's part of a save: the six fore colours' texts for SetOptions, the colours
// with the alternating flag and the on-hold name inside the save's transaction, the flag put
// in force once it committed.
void frmConfigOpt::addColorChoices(ConfigOptionsSave& save) {
    save.colors = colorsPage->colors();
    save.writes.push_back(reportingStep([this] { colorsPage->store(); }, "SaveGridColors", "modCommon"));
    save.committed.push_back([this] { colorsPage->applyStored(); });
}

// The map tab's part of a save: its settings (the MapPoint keys of older installations are
// never written). Once stored, the map buttons and sheets follow whether routes are set up.
void frmConfigOpt::addMappingOptions(ConfigOptionsSave& save) {
    mapsPage->putSettings(save.settings);
    save.committed.push_back([this] {
        mapsPage->committed();
        App().Options.MapPointInstalled = IsMapPointInstalled();
    });
}

void frmConfigOpt::refreshContactList() {
    FlexGrid* contacts = MainWindowLists::listGrid(MainGrid::Contacts);
    if (!contacts) return;
    contacts->setRows(1);
    contacts->setTextMatrix(0, 3, GetOption(opt::CrossStreets) ? QStringLiteral("Cross Streets") : QStringLiteral("City"));
}

// ---- Filling the lists ---------------------------------------------------------------------

void frmConfigOpt::fillFailedLogons(LogScope scope) {
    const std::vector<FailedLogonEntry> entries = GetFailedLogons(scope);
    FlexGrid& grid = *grdBadLogons;
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    m_maskedPasswords.clear();
    m_passwordsShown = false;
    int r = 1;
    for (const FailedLogonEntry& e : entries) {
        const QString id = QString::number(e.FailLogID);
        grid.setTextMatrix(r, 0, e.Workstation);
        grid.setTextMatrix(r, 1, e.LogDateTime);
        grid.setTextMatrix(r, 2, e.LogonName);
        grid.setTextMatrix(r, 3, e.Password);
        grid.setTextMatrix(r, 5, id);
        grid.setTextMatrix(r, 6, e.EncPW);
        m_maskedPasswords.insert(id, e.Password);
        ++r;
    }
    grid.setRedraw(true);
}

void frmConfigOpt::showCardViews(FlexGrid& grid, const std::vector<CardViewEntry>& entries) {
    const QColor refused =
        vb::colorFromNumber(qint64(vb::val(GetOption(opt::ColorIncomplete).left(10))));
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    int r = 1;
    for (const CardViewEntry& e : entries) {
        const QString cells[] = {e.LastName + QStringLiteral(", ") + e.FirstName, e.LogDateTime, e.Concierge,
                                 e.Workstation, e.Reason};
        for (int c = 0; c < 5; ++c) {
            grid.setTextMatrix(r, c, cells[c]);
            if (!e.Viewed) grid.setCellForeColor(r, c, refused);
        }
        ++r;
    }
    grid.setRedraw(true);
}

void frmConfigOpt::fillProfileViews() { showCardViews(*grdCCView, GetCCVComplete(ProfileCardViewScope, App().User)); }

void frmConfigOpt::fillCardViews() {
    showCardViews(*grdCCLView,
                  optSelect[1]->isChecked() ? GetCCVFComplete(CardViewScope, App().User) : GetCCVLComplete(CardViewScope, App().User));
}

void frmConfigOpt::paintSuspiciousRows() {
    const GridColorSet& colors = App().Options.GridColors;
    for (int r = 1; r < grdSA->rows(); ++r) {
        const QColor back = vb::colorFromNumber(r % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2);
        for (int c = 0; c <= 7; ++c) grdSA->setCellBackColor(r, c, back);
    }
}

void frmConfigOpt::fillSuspicious() {
    const std::vector<SuspiciousEntry> entries = GetSuspiciousActivity();
    FlexGrid& grid = *grdSA;
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    int r = 1;
    for (const SuspiciousEntry& e : entries) {
        const QString cells[] = {e.BVMName, e.DateTimeSA, e.Concierge, e.Workstation, e.BVModule, e.FieldSA, e.DataSA};
        for (int c = 0; c < 7; ++c) grid.setTextMatrix(r, c, cells[c]);
        grid.setTextMatrix(r, 8, e.RecordID);
        grid.setTextMatrix(r, 9, QString::number(e.SuspiciousID));
        ++r;
    }
    paintSuspiciousRows();
    grid.setRedraw(true);
}

// ---- Handlers of the lists -----------------------------------------------------------------

void frmConfigOpt::optShowCC_Click(int index) {
    if (index < 0 || index > 8) return;
    const LogScope scope = static_cast<LogScope>(index % 3);
    if (index < 3) {
        ProfileCardViewScope = scope;
        fillProfileViews();
    } else if (index < 6) {
        CardViewScope = scope;
        fillCardViews();
    } else {
        FailedLogonScope = scope;
        fillFailedLogons(FailedLogonScope);
    }
}

void frmConfigOpt::optSelect_Click() { fillCardViews(); }

void frmConfigOpt::optSort_Click(int index) {
    // Columns: 0 the name, 1 the date and time (newest first), 2 the concierge, 3 the workstation.
    if (index < 0 || index > 11) return;
    if (index < 8) {
        const int column = index % 4;
        sortRows(index < 4 ? *grdCCView : *grdCCLView, column, column == 1);
        return;
    }
    const int column = 11 - index;
    sortRows(*grdSA, column, column == 1);
    paintSuspiciousRows();
}

void frmConfigOpt::cmdExport_Click(int index) {
    struct Export {
        FlexGrid* grid;
        int lastColumn;
        const char* file;
        const char* empty;
    };
    const Export exports[] = {
        {grdBadLogons, 3, "FailedLogons.csv", "There are no Failed Logons to export."},
        {grdCCView, 4, "ProfileCreditCardViews.csv", "There are no Profile CC Views to export."},
        {grdCCLView, 4, "CreditCardViews.csv", "There are no Credit Card Views to export."},
        {grdSA, 7, "SuspiciousActivity.csv", "There are no Suspicious Activity Entries to export."},
    };
    if (index < 0 || index > 3) return;
    const Export& e = exports[index];
    FlexGrid& grid = *e.grid;
    if (grid.rows() < 2) {
        Ui().msgBox(QString::fromLatin1(e.empty));
        return;
    }
    // The failed logons' file always holds the masked passwords, even while the list shows
    // them in clear.
    QStringList shown;
    const bool swap = index == 0 && m_passwordsShown;
    if (swap) {
        for (int r = 1; r < grid.rows(); ++r) {
            shown << grid.textMatrix(r, 3);
            grid.setTextMatrix(r, 3, m_maskedPasswords.value(grid.textMatrix(r, 5)));
        }
    }
    const bool written = CreateCSVFile(grid, e.lastColumn, QString::fromLatin1(e.file));
    if (swap)
        for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 3, shown.at(r - 1));
    if (!written) return;
    const QString path = App().WorkFolder + QString::fromLatin1(e.file);
    if (OpenWithShell(path) != 0)
        Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
}

namespace {
bool confirmPurge(const char* what) {
    return Ui().msgBox(QStringLiteral("Press <Yes> to DELETE the %1 Entries.").arg(QString::fromLatin1(what)) +
                           kDoNotDelete,
                       vb::vbYesNo) == vb::vbYes;
}
} // namespace

void frmConfigOpt::cmdDeleteFL_Click() {
    if (!confirmPurge("Failed Logon")) return;
    DeleteFailedLogons(txtDays->text());
    // Every remaining row, whichever filter is chosen; the next filter click filters again.
    fillFailedLogons(LogScope::All);
}

void frmConfigOpt::cmdDeleteCCV_Click() {
    if (!confirmPurge("Profile Credit Card Viewed")) return;
    DeleteCCViews(txtDaysCC->text(), App().User);
    fillProfileViews();
}

void frmConfigOpt::cmdDeleteCCViewL_Click() {
    if (!confirmPurge("Logbook Credit Card Viewed")) return;
    DeleteCCLViews(txtDaysCCL->text(), App().User);
    fillCardViews();
}

void frmConfigOpt::cmdDeleteSA_Click() {
    if (!confirmPurge("Suspicious Activity")) return;
    DeleteSuspicious(txtDaysSA->text());
    fillSuspicious();
}

void frmConfigOpt::cmdShowCCN_Click() {
    try {
        // The typed passwords of every user are an administrator's to read.
        if (!App().User.IsAuthorized) {
            Ui().msgBox(QStringLiteral("You are not authorized to Decrypt Passwords."));
            return;
        }
        QLineEdit* password = txtActualCCN[1];
        // Still the card-view password a reset gave: the user chooses one first.
        if (IsLogonNameAsPassword(password->text(), App().User)) {
            OpenModal(win::frmChangePWCC, this);
            Ui().msgBox(QStringLiteral("Please re-enter your new Password Thank you."));
            password->clear();
            password->setFocus();
            return;
        }
        if (password->text().trimmed().isEmpty()) {
            Ui().msgBox(kEnterCardPassword);
            password->setFocus();
            return;
        }
        if (!CheckCCViewPW(password->text(), App().User)) {
            Ui().msgBox(kCardPasswordMismatch);
            password->setFocus();
            return;
        }
        LogFailedLogonPasswordsShown(FailedLogonScope, App().User);
        FlexGrid& grid = *grdBadLogons;
        for (int r = 1; r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 3).trimmed().isEmpty()) continue;
            grid.setTextMatrix(r, 3, DecryptText(grid.textMatrix(r, 6)));
        }
        m_passwordsShown = true;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), kForm, asProcError(e));
    }
}

void frmConfigOpt::grdSA_DblClick() {
    if (grdSA->rows() < 2 || grdSA->row() < grdSA->fixedRows()) return;
    rtfShow->setPlainText(grdSA->textMatrix(grdSA->row(), 6));
    rtfShow->show();
    rtfShow->raise();
}

void frmConfigOpt::grdSA_MouseMove() { rtfShow->hide(); }

bool frmConfigOpt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) grdSA_MouseMove();
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOpt.cpp"
