#include "config/frmConfigOpt.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/ChangedElsewhere.h"
#include "common/DeskPictures.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "app/OptionWriters.h"
#include "config/ConfigOptionsSave.h"
#include "config/ConfigSecurityLogsUi.h"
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
    txtMsgCenter = new RichTextBox(this);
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
    securityLogs = new ConfigSecurityLogs(this);
    insertTab(kFailedLogonsTab, QStringLiteral("User Logon Attempts"), securityLogs->failedLogonsPage);
    picTab[kProfileViewsTab] = securityLogs->profileViewsPage;
    picTab[kCardViewsTab] = securityLogs->cardViewsPage;
    picTab[kSuspiciousTab] = securityLogs->suspiciousPage;
    showCardTabs(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ControlRow({imgIcon, lblTitle}));
    layout->addWidget(lblKeyWarning);
    layout->addWidget(tbsTab);
    layout->addWidget(m_pages, 1);
    auto* buttons = ControlRow({cmdSaveOptions, cmdExit}, false);
    buttons->setAlignment(Qt::AlignRight);
    layout->addLayout(buttons);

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

// ---- Tabs --------------------------------------------------------------------------------

int frmConfigOpt::tabNumber() const { return tbsTab->current(); }

bool frmConfigOpt::hasTab(int number) const { return tbsTab->has(number); }

void frmConfigOpt::selectTab(int number) { tbsTab->select(number); }

void frmConfigOpt::showPageOf(QWidget* box) {
    for (const auto& [number, page] : picTab)
        if (page && page->isAncestorOf(box) && hasTab(number)) {
            selectTab(number);
            tbsTab_Click();
            return;
        }
}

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
    TabSwitching = false;
    securityLogs->reset(App().User.IsAuthorized);
    lblKeyWarning->setText(PassPhraseWarnings().join(QLatin1Char('\n')));
    if (!FollowCardProtection()) showCardTabs(false);
    loadOptions();
    tbsTab->select(kDefaultValuesTab);
    // The first tab is shown as if it had been chosen.
    CurrentTab = 0;
    tbsTab_Click();
}

void frmConfigOpt::loadOptions() {
    // Read first: a value another desk stores while the tabs fill counts as changed since.
    m_loadedStored.reset();
    try {
        m_loadedStored = std::make_shared<StoredOptionValues>(ReadStoredOptionValues(RequireMainConnection()));
    } catch (const std::exception&) {
        // Without it a save compares nothing, as before.
    }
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
        using Page = ConfigSecurityLogs::LogPage;
        switch (selected) {
        case kFailedLogonsTab: securityLogs->fill(Page::FailedLogons); break;
        case kProfileViewsTab: securityLogs->fill(Page::ProfileViews); break;
        case kCardViewsTab: securityLogs->fill(Page::CardViews); break;
        case kSuspiciousTab: securityLogs->fill(Page::Suspicious); break;
        default: break;
        }
    } catch (const std::exception&) {
    }
    // The masked installation keeps the password rules and the card-view logs for a year.
    const bool masked = App().MaskedMode;
    if (QWidget* security = picTab.count(kSecurityOptionsTab) ? picTab[kSecurityOptionsTab] : nullptr)
        security->setEnabled(!masked);
    if (masked) securityLogs->keepForAYear();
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
        if (!defaultsPage->checkBeforeSave(*m_loadedValues) || !securityPage->checkBeforeSave() ||
            !mapsPage->checkBeforeSave([this] { selectTab(kMappingOptionsTab); }))
            return;
        ConfigOptionsSave save;
        defaultsPage->fillSave(save);
        if (!securityPage->fillSave(save)) return;
        rightsPage->fillSave(save);
        otherPage->fillSave(save);
        addColorChoices(save);
        addMappingOptions(save);
        save.loadedValues = *m_loadedValues;
        save.loadedColors = *m_loadedColors;
        save.loadedSettings = m_loadedSettings;
        if (m_loadedStored) save.loadedStored = *m_loadedStored;
        const bool cardTabsBefore = App().Options.CardProtectionOn;
        const db::SaveResult saved = SaveConfigOptions(save);
        if (saved.changedElsewhere()) {
            // Another desk changed a value this window changed too: nothing was written.
            if (AskReloadChangedElsewhere(QStringLiteral("set of options"))) loadOptions();
            return;
        }
        if (!saved) return;
        // What is stored now counts as loaded for the next press of "Save".
        *m_loadedValues = save.values;
        *m_loadedColors = save.colors;
        m_loadedSettings = save.settings;
        if (save.storedAfter) m_loadedStored = std::make_shared<StoredOptionValues>(*save.storedAfter);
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

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOpt.cpp"
