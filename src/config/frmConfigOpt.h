// "Configuration Options": the installation-wide settings on numbered tabs, and the security
// records an administrator reviews, sorts, exports and purges: "Default Values" (tab 1, with
// the database maintenance), "Security Options" (3), "User Rights" (4), "Other Options" (5),
// "User Logon Attempts" (8), "Profile CC Lookups" (9), "Credit Card Lookups" (10) and
// "Suspicious Activity" (11). The three card tabs are there only while card protection is on.
// A log tab's list is read afresh each time the tab is chosen; the lists and what they show
// last as long as the window. The options show what is stored when the window opens, and
// "Save" stores those of every tab in one go.
//
// Tabs keep their numbers whichever of them are present: tabNumber() and selectTab() speak
// of those numbers, and insertTab() puts a tab in its place among them.
#pragma once
#include "app/SettingKeys.h"
#include "security/SecurityLogViews.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;

namespace brv {

class ConfigColorsPage;
class ConfigDefaultsPage;
class ConfigLettersPage;
class ConfigMapsPage;
class ConfigOtherPage;
class ConfigRightsPage;
class ConfigSecurityPage;
class ConfigTabStrip;
class FlexGrid;
struct ConfigOptionsSave;
struct ConfigOptionValues;
struct OptionColors;

class frmConfigOpt : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigOpt(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLabel* imgIcon;       // a click shows the About box
    QTextEdit* txtMsgCenter; // the message-center page template (hidden)
    // Above the security-log tabs: the installation's pass phrase is the built-in one, or its
    // settings file can be read by every user (hidden while neither).
    QLabel* lblKeyWarning;
    ConfigTabStrip* tbsTab;
    std::map<int, QWidget*> picTab; // the page of each tab number, present or not
    QPushButton* cmdSaveOptions;
    QPushButton* cmdExit;

    // The option tabs.
    ConfigDefaultsPage* defaultsPage;
    ConfigSecurityPage* securityPage;
    ConfigRightsPage* rightsPage;
    ConfigOtherPage* otherPage;
    ConfigColorsPage* colorsPage;
    ConfigMapsPage* mapsPage;
    ConfigLettersPage* lettersPage;

    // "User Logon Attempts"
    FlexGrid* grdBadLogons;
    std::array<QLabel*, 31> lblCaption{};     // 30 "CC Viewing Password:"
    std::array<QLineEdit*, 2> txtActualCCN{}; // 1 the card-view password
    QPushButton* cmdShowCCN;
    QPushButton* cmdDeleteFL;
    QLineEdit* txtDays;
    // "Profile CC Lookups"
    FlexGrid* grdCCView;
    QPushButton* cmdDeleteCCV;
    QLineEdit* txtDaysCC;
    // "Credit Card Lookups"
    FlexGrid* grdCCLView;
    std::array<QRadioButton*, 2> optSelect{}; // 0 "Logbook", 1 "Lost And Found"
    QPushButton* cmdDeleteCCViewL;
    QLineEdit* txtDaysCCL;
    // "Suspicious Activity"
    FlexGrid* grdSA;
    QTextEdit* rtfShow;
    QPushButton* cmdDeleteSA;
    QLineEdit* txtDaysSA;
    // Filters (0-2 tab 9, 3-5 tab 10, 6-8 tab 8), sorts (0-3 tab 9, 4-7 tab 10, 8-11 tab 11),
    // exports (0 tab 8, 1 tab 9, 2 tab 10, 3 tab 11).
    std::array<QRadioButton*, 9> optShowCC{};
    std::array<QRadioButton*, 12> optSort{};
    std::array<QPushButton*, 4> cmdExport{};

    // The scopes of the lists: failed logons (tab 8), profile card views (tab 9), logbook and
    // lost-and-found card views (tab 10).
    LogScope FailedLogonScope = LogScope::Bad;
    LogScope ProfileCardViewScope = LogScope::All;
    LogScope CardViewScope = LogScope::All;
    // The number of the tab on show; 0 before the first is shown.
    int CurrentTab = 0;
    // A tab switch is under way.
    bool TabSwitching = false;

    // Tabs by number.
    int tabNumber() const; // the selected tab's number; 0 with none
    bool hasTab(int number) const;
    void selectTab(int number); // as a click on the tab would
    void insertTab(int number, const QString& caption, QWidget* page);
    void removeTab(int number); // its page stays, out of sight

    void Form_Load();
    void FormatLogGrids();
    void tbsTab_Click();
    void cmdExit_Click();
    void cmdSaveOptions_Click();
    void imgIcon_DblClick();
    // An option was changed: Enter now saves.
    void makeSaveDefault();
    // A check box of an option tab, named and captioned as the desk names them; a click on it
    // (not a load) makes Enter save when `savesOnEnter`.
    QCheckBox* optionBox(QWidget* parent, const QString& name, const QString& caption, bool savesOnEnter = true);

    void optShowCC_Click(int index);
    void optSelect_Click();
    void optSort_Click(int index);
    void cmdExport_Click(int index);
    void cmdDeleteFL_Click();
    void cmdDeleteCCV_Click();
    void cmdDeleteCCViewL_Click();
    void cmdDeleteSA_Click();
    void cmdShowCCN_Click();
    void grdSA_DblClick();
    void grdSA_MouseMove();

    // Whether "Decrypt Passwords" shows the typed passwords of the failed logons in clear.
    bool passwordsShown() const { return m_passwordsShown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the colour and map tabs add to a save (see the definitions).
    void addColorChoices(ConfigOptionsSave& save);
    void addMappingOptions(ConfigOptionsSave& save);
    // After a save: the main window's contact list is read again with its new heading.
    void refreshContactList();
    // The card tabs shown (card protection on) or taken away.
    void showCardTabs(bool on);
    // What the option tabs show once loaded: a save stores only what differs from it.
    void rememberLoaded();

    QWidget* buildFailedLogonsTab();
    // The shape of one card-lookup page of the security log and the controls it made.
    struct CardLookupsShape {
        int tab;
        const char* grid;
        int firstScope, firstSort, exportIndex; // first index in optShowCC, optSort; cmdExport's
        const char* ageBox;
        const char* deleteButton;
        bool withSelect; // the Logbook / Lost And Found choice (optSelect)
    };
    struct CardLookupsPage {
        QWidget* page;
        FlexGrid* grid;
        QLineEdit* days;
        QPushButton* remove;
    };
    CardLookupsPage buildCardLookupsPage(const CardLookupsShape& shape);
    QWidget* buildProfileViewsTab();
    QWidget* buildCardViewsTab();
    QWidget* buildSuspiciousTab();

    void fillFailedLogons(LogScope scope);
    void fillProfileViews();
    void fillCardViews();
    void fillSuspicious();
    void showCardViews(FlexGrid& grid, const std::vector<CardViewEntry>& entries);
    void paintSuspiciousRows();

    QStackedWidget* m_pages = nullptr;
    std::shared_ptr<ConfigOptionValues> m_loadedValues;
    std::shared_ptr<OptionColors> m_loadedColors;
    std::vector<std::pair<TextSetting, QString>> m_loadedSettings;
    bool m_passwordsShown = false;
    // The masked password of each failed logon listed, by its ID, for the export.
    QHash<QString, QString> m_maskedPasswords;
};

} // namespace brv
