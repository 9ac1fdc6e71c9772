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
#include "common/RefusedTextBoxes.h"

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
class ConfigSecurityLogs;
class ConfigSecurityPage;
class ConfigTabStrip;
class FlexGrid;
struct ConfigOptionsSave;
struct ConfigOptionValues;
struct OptionColors;
struct StoredOptionValues;

class frmConfigOpt : public QDialog, public BoxPages {
    Q_OBJECT
public:
    explicit frmConfigOpt(QWidget* parent = nullptr);
    void showPageOf(QWidget* box) override;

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

    // The security log's pages (tabs 8 to 11).
    ConfigSecurityLogs* securityLogs;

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
    void tbsTab_Click();
    void cmdExit_Click();
    void cmdSaveOptions_Click();
    void imgIcon_DblClick();
    // An option was changed: Enter now saves.
    void makeSaveDefault();
    // A check box of an option tab, named and captioned as the desk names them; a click on it
    // (not a load) makes Enter save when `savesOnEnter`.
    QCheckBox* optionBox(QWidget* parent, const QString& name, const QString& caption, bool savesOnEnter = true);

private:
    // What the colour and map tabs add to a save (see the definitions).
    void addColorChoices(ConfigOptionsSave& save);
    void addMappingOptions(ConfigOptionsSave& save);
    // After a save: the main window's contact list is read again with its new heading.
    void refreshContactList();
    // The card tabs shown (card protection on) or taken away.
    void showCardTabs(bool on);
    // The option tabs filled from what is stored, which a save compares with.
    void loadOptions();
    // What the option tabs show once loaded: a save stores only what differs from it.
    void rememberLoaded();

    QStackedWidget* m_pages = nullptr;
    std::shared_ptr<ConfigOptionValues> m_loadedValues;
    std::shared_ptr<OptionColors> m_loadedColors;
    std::vector<std::pair<TextSetting, QString>> m_loadedSettings;
    // The options as stored when the tabs were filled, or as the last save left them.
    std::shared_ptr<StoredOptionValues> m_loadedStored;
};

} // namespace brv
