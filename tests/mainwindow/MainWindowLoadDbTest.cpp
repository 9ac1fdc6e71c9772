// The main window's load and close-down: the settings file of a first start, the switch that
// turns skins off for an installation, the stored placement, the key/value settings the load
// puts right (and never overwrites after a failed read), a failed open that writes nothing,
// and the frame the load leaves behind.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "contacts/ContactsPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/MainWindowRules.h"
#include "platform/FlexGrid.h"
#include "platform/Folders.h"
#include "requests/MainWindowListsUi.h"
#include "security/MessageCenterPage.h"
#include "support/MainWindowFixture.h"

#include <QLayout>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolBar>

using namespace brv;
using namespace brv::test;

// Starts and closes the main window against a settings file and a key/value table, then compares
// what was written there with what the window shows. Stored values must be in place before load(),
// because the load turns them into placement, checked commands and captions. A test that needs a
// second start closes or destroys the window and calls load() again, so the file carries the state
// from one start to the next. Two tests call ApplyStartupSettings() directly and check the table
// rules without loading a window. The ui object collects the message boxes and opened addresses
// that the tests count.
class MainWindowLoad : public MainWindowFixture {
protected:
    // The name is appended without a separator, so the folder text has to end in one.
    QString settingsFile() { return Folders::userData() + "BvSettings.ini"; }
    QString ini(const QString& section, const QString& key) { return INIRead(section, key, settingsFile(), "<none>"); }
};

TEST_F(MainWindowLoad, AFirstStartMakesTheSettingsFileAndCentresTheWindow) {
    frmSearch& w = load();
    EXPECT_TRUE(IsFolder(App().UserDataFolder));
    EXPECT_TRUE(IsFolder(App().CommonDataFolder));
    EXPECT_EQ(ini("Settings", "Skin"), "WinXPLuna");
    EXPECT_EQ(ini("Settings", "BV_Version"), BvVersionText(BREVANE_VERSION_MAJOR, BREVANE_VERSION_PATCH));
    EXPECT_EQ(ini("Settings", "ToolbarSize"), "1");
    EXPECT_EQ(ini("Settings", "TabSize"), "2");
    // The first start's size, unless the layouts need more (the window is never smaller).
    QApplication::processEvents();
    // Stored sizes are 15 units to a pixel: 12000 / 15 = 800 wide and 8685 / 15 = 579 high.
    // expandedTo() takes the larger value for width and height separately, so a layout needing 820
    // by 500 would give 820 by 579.
    EXPECT_EQ(w.size(), QSize(12000 / 15, 8685 / 15).expandedTo(w.minimumSize()));
    // Integer division cuts the floor to 533 by 333 pixels; a layout that needs more raises it.
    EXPECT_EQ(w.minimumSize(), w.layout()->totalMinimumSize().expandedTo(QSize(8000 / 15, 5000 / 15)));
    const QRect area = w.screen()->availableGeometry();
    // Centring uses the frame's width, borders included. One pixel of tolerance covers the halving
    // of an odd remainder.
    EXPECT_NEAR(w.x(), area.x() + (area.width() - w.frameGeometry().width()) / 2, 1);
    EXPECT_TRUE(w.SkinApplied);
    // The commands mirror the file: ToolbarSize 1 goes with the small toolbar and its 16-pixel
    // icons, TabSize 2 with the large tabs and their 32-pixel images.
    EXPECT_TRUE(w.commandAction(cmd::SkinLuna)->isChecked());
    EXPECT_TRUE(w.commandAction(cmd::ToolbarSmall)->isChecked());
    EXPECT_TRUE(w.commandAction(cmd::TabLarge)->isChecked());
    EXPECT_EQ(w.tbStandard->iconSize(), QSize(16, 16));
    EXPECT_EQ(w.tabControlMain->imageSize(), 32);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MainWindowLoad, TheInstallationsMarkerTurnsTheSkinOffForGood) {
    // Has to run before the marker's path is built, which reads CommonDataFolder.
    SetDataFolders();
    const QString marker = App().CommonDataFolder + "DisableSkin.cjstyles";
    // The file stays empty, so its presence alone is the signal. The temporary QFile closes at the
    // end of the statement, before the load has to remove the file.
    QFile(marker).open(QIODevice::WriteOnly);
    load();
    EXPECT_EQ(ini("Settings", "Skin"), "NONE");
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(window->commandAction(cmd::SkinNone)->isChecked());
    EXPECT_FALSE(window->commandAction(cmd::SkinLuna)->isChecked());
    EXPECT_FALSE(window->SkinApplied);

    // The marker is gone by now, so this second start can take "NONE" only from what the first one
    // stored.
    window->close();
    load();
    EXPECT_EQ(ini("Settings", "Skin"), "NONE");
    EXPECT_TRUE(window->commandAction(cmd::SkinNone)->isChecked());
}

TEST_F(MainWindowLoad, TheStoredPlaceIsAppliedValueByValue) {
    const QString file = SetDataFolders();
    CreateSettingsFile(file);
    // Text that is no number must not spoil the other three values. Left still gives 1500 / 15 =
    // 100, and the size 9000 / 15 = 600 by 6000 / 15 = 400, raised to the minimum where that is
    // larger.
    INIWrite("Screen", "Top", QString("abc"), file);
    INIWrite("Screen", "Left", QString("1500"), file);
    INIWrite("Screen", "Height", QString("6000"), file);
    INIWrite("Screen", "Width", QString("9000"), file);
    frmSearch& w = load();
    EXPECT_EQ(w.x(), 100);
    EXPECT_EQ(w.size(), QSize(600, 400).expandedTo(w.minimumSize()));
    EXPECT_FALSE(w.isMaximized());
    // Destroys the window without a close event; w dangles from here on and must not be used
    // again.
    window.reset();

    INIWrite("Screen", "WindowState", QString("2"), file);
    EXPECT_TRUE(load().isMaximized()) << "a window closed maximized opens maximized";
}

TEST_F(MainWindowLoad, ClosingKeepsThePlaceOfTheNormalWindowOnly) {
    frmSearch& w = load();
    w.move(150, 90);
    // Chosen above the minimum in both directions, so that resize() is not clamped and the stored
    // size can be worked out exactly.
    const QSize normal = w.minimumSize() + QSize(40, 30);
    w.resize(normal);
    w.close();
    EXPECT_EQ(ini("Screen", "WindowState"), "0");
    // Pixels go back to stored units times 15: 90 * 15 = 1350 for Top and 150 * 15 = 2250 for
    // Left.
    EXPECT_EQ(ini("Screen", "Top"), "1350");
    EXPECT_EQ(ini("Screen", "Left"), "2250");
    EXPECT_EQ(ini("Screen", "Height"), QString::number(normal.height() * 15));
    EXPECT_EQ(ini("Screen", "Width"), QString::number(normal.width() * 15));
    EXPECT_FALSE(App().MainConnection);

    frmSearch& maximized = load();
    maximized.setWindowState(Qt::WindowMaximized);
    maximized.close();
    EXPECT_EQ(ini("Screen", "WindowState"), "2");
    // Still the value of the first close: a maximized close records its state but leaves the
    // normal window's place alone.
    EXPECT_EQ(ini("Screen", "Top"), "1350");

    frmSearch& minimized = load();
    // The close before left "2" here. Setting "0" after the load, and before the minimized close,
    // shows whether that close writes a state of its own.
    INIWrite("Screen", "WindowState", QString("0"), settingsFile());
    minimized.setWindowState(Qt::WindowMinimized);
    minimized.close();
    EXPECT_EQ(ini("Screen", "WindowState"), "0");
    EXPECT_FALSE(App().MainConnection) << "the database closes all the same";
}

TEST_F(MainWindowLoad, KeyValueSettingsArePutRight) {
    // Each case gives the stored rows and then the values expected after the rules have run. A
    // missing, empty or blank provider becomes "Google", while "google" keeps its spelling; a
    // missing or empty PropertyID becomes "0", while "12" stays. For the ODS switch, "TRUE" counts
    // as on and "yes" as off.
    struct Case {
        std::vector<std::pair<TextSetting, QString>> stored;
        std::optional<QString> odsStored;
        bool odsLimo;
        QString provider, url, property;
    } cases[] = {
        {{}, {}, false, "Google", "<none>", "0"},
        {{{setting::MapProvider, "google"}, {setting::PropertyID, "12"}, {setting::MapURL, "https://maps.example/route"}},
         {}, false, "google", "https://maps.example/route", "12"},
        // The provider chosen on the Mapping Options tab stays; only an empty one becomes the web map.
        {{{setting::MapProvider, "Routes"}, {setting::PropertyID, ""}}, "TRUE", true, "Routes", "<none>", "0"},
        {{{setting::MapProvider, "Bing"}}, {}, false, "Bing", "<none>", "0"},
        {{{setting::MapProvider, ""}}, "yes", false, "Google", "<none>", "0"},
        {{{setting::MapProvider, "  "}}, {}, false, "Google", "<none>", "0"},
    };
    for (const Case& c : cases) {
        // Without this, a row from an earlier case would hide a default: the "12" of the second
        // case would still be there in the third.
        execute("DELETE FROM BvSettings");  // every setting of the case before
        for (const auto& [key, value] : c.stored) setSetting(key, value);
        if (c.odsStored) storeSetting(setting::OdsLimoInterface, *c.odsStored);
        const StartupSettings s = ApplyStartupSettings();
        EXPECT_TRUE(s.complete);
        EXPECT_EQ(s.odsLimoInterface, c.odsLimo);
        EXPECT_EQ(storedText(setting::MapProvider), c.provider);
        EXPECT_EQ(storedText(setting::MapURL), c.url) << "the map page has no default";
        EXPECT_EQ(storedText(setting::PropertyID), c.property);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MainWindowLoad, AFailedReadStopsTheRulesBeforeTheyWrite) {
    // With the table gone the very first read fails, which is the condition under which no default
    // may be written.
    execute("DROP TABLE BvSettings");
    const StartupSettings s = ApplyStartupSettings();
    EXPECT_FALSE(s.complete);
    // One box for the read that failed, none for writes after it.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Procedure: GetValueFromKey of Module modWhereDB"));
}

TEST_F(MainWindowLoad, AFailedOpenEndsTheStartBeforeAnySettingIsWritten) {
    storeOption(opt::InactivateIdleUsers, QVariant());
    // Leaves the load without a connection, so it has to open the database itself and meets the
    // failure there.
    App().MainConnection.reset();
    EXPECT_THROW(load(), ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_TRUE(ui->texts().last().startsWith("Could Not Open the SQL Server Database"));
    // Compare the case with nothing stored above, where a completed start leaves "Google" and "0";
    // here both rows are still absent.
    EXPECT_EQ(storedText(setting::MapProvider), "<none>");
    EXPECT_EQ(storedText(setting::PropertyID), "<none>");
    EXPECT_FALSE(App().MainConnection);
}

TEST_F(MainWindowLoad, TheLoadLeavesTheWindowLoggedOffWithItsFrame) {
    setOption(opt::CrossStreets, true);
    frmSearch& w = load();
    EXPECT_EQ(w.windowTitle(), "The Brevane");
    EXPECT_TRUE(w.commandShown(cmd::Logon));
    EXPECT_FALSE(w.commandShown(cmd::Logoff));
    EXPECT_EQ(App().Handover.CurrentListIndex, 0);
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->cboLogSort->currentIndex(), 4);
    // Position and meaning differ in this list: the entry at index 4 carries the sort id 2.
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->cboLogSort->currentData().toInt(), 2);
    EXPECT_EQ(tabPage<LogbookPage>(MainList::Logbook)->LogSortText, "Reference Date, Name") << "the preset choice is no user's choice";

    QStringList languages;
    QList<int> ids;
    for (int i = 0; i < w.cboLanguage->count(); ++i) {
        languages << w.cboLanguage->itemText(i);
        ids << w.cboLanguage->itemData(i).toInt();
    }
    EXPECT_EQ(languages, (QStringList{"English", "French", "German", "Italian", "Portuguese", "Spanish", "User Defined"}));
    // The ids do not follow the positions. "User Defined" has id 4 but stands last, so index 4 is
    // Portuguese with id 5; code that needs the language must read the item's data, not its index.
    EXPECT_EQ(ids, (QList<int>{0, 1, 2, 3, 5, 6, 4}));
    EXPECT_EQ(w.cboLanguage->currentIndex(), 0);

    QStringList tabs;
    for (int i = 0; i < w.tabControlMain->count(); ++i) tabs << w.tabControlMain->caption(i);
    EXPECT_EQ(tabs, (QStringList{"Contacts", "Events", "Logbook", "Messages", "Others", "Profiles", "Administration"}));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Tools", "&Help"}));

    // QPlainTextEdit returns its lines separated by "\n", so the template's "\r\n" has to be
    // converted before the comparison.
    EXPECT_EQ(w.txtMsgCenter->toPlainText(), MessageCenterTemplate().replace("\r\n", "\n"));
    EXPECT_EQ(MainWindowLists::idLabel(MainIdLabel::Event), "Event ID");
    EXPECT_EQ(MainWindowLists::idLabel(MainIdLabel::Logbook), "0");
    EXPECT_EQ(MainWindowLists::grid(MainGrid::Contacts), w.grdSearch[0]);
    // This heading depends on the CrossStreets option, which is why it was switched on before the
    // load.
    EXPECT_EQ(w.grdSearch[0]->textMatrix(0, 3), "Cross Streets");
    EXPECT_EQ(w.grdSearch[2]->cols(), 18);
    EXPECT_EQ(w.grdNews->rows(), 30);
    // isHidden() reports an explicit hide; isVisible() would also be false merely because a parent
    // is not shown.
    EXPECT_TRUE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden());
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(w.cmdTemp));
}

TEST_F(MainWindowLoad, MessageCenterOrWhiteboardByOptionAndTheHelpAddresses) {
    standIn("frmNewsNote");
    frmSearch& w = load();
    EXPECT_TRUE(w.commandShown(cmd::Whiteboard));
    EXPECT_FALSE(w.commandShown(cmd::MessageCenter));
    EXPECT_FALSE(w.commandShown(cmd::Tutorials)) << "no address, no command";
    EXPECT_FALSE(w.commandShown(cmd::HomePage));
    // The options and addresses are changed between two starts, since the load decides which
    // commands are shown.
    w.close();

    setOption(opt::Whiteboard, true);
    setSetting(setting::TutorialURL, "https://desk.example/Tutorial.asp");
    setSetting(setting::HomePageURL, "https://desk.example/");
    frmSearch& w2 = load();
    EXPECT_FALSE(w2.commandShown(cmd::Whiteboard));
    EXPECT_TRUE(w2.commandShown(cmd::MessageCenter));
    EXPECT_TRUE(w2.commandShown(cmd::Tutorials));
    w2.commandAction(cmd::Tutorials)->trigger();
    w2.commandAction(cmd::HomePage)->trigger();
    // The addresses are recorded in the order of the two triggers, so this also proves that each
    // command opens its own.
    EXPECT_EQ(ui->opened, (std::vector<QString>{"https://desk.example/Tutorial.asp", "https://desk.example/"}));
}
