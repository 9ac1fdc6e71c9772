// The per-user settings file, the data folders, window placement, the file helpers and
// companion programs.
#include "common/modCommon.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Folders.h"
#include "platform/SystemInfo.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// A file that cannot be opened reads as an empty text, so tests that care whether a file exists
// ask QFile for that separately.
QString contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}

// The application state and the program details are global to the process. TearDown resets both,
// so that a work folder or program name set by one test does not reach the next; it runs while the
// temporary home and the scripted messages still exist.
class SettingsFile : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    void TearDown() override {
        ResetAppState();
        SystemInfo::reset();
    }
};

} // namespace

TEST_F(SettingsFile, FirstStartCreatesFoldersAndFileThenAddsKeys) {
    // This makes the folder and returns the path of the settings file, but not the file itself:
    // CreateSettingsFile below still finds nothing there and returns true.
    const QString file = SetDataFolders();
    EXPECT_TRUE(App().UserDataFolder.endsWith("/Orvenna/Brevane/"));
    EXPECT_TRUE(App().UserDataFolder.startsWith(home.path()));
    EXPECT_TRUE(IsFolder(App().UserDataFolder));
    EXPECT_EQ(file, App().UserDataFolder + "BvSettings.ini");
    EXPECT_EQ(SettingsFilePath(), file);

    EXPECT_TRUE(CreateSettingsFile(file));
    EXPECT_EQ(contents(file), "[Settings]\nSkin=WinXPLuna\n");
    EXPECT_FALSE(CreateSettingsFile(file)); // an existing file is left alone

    EXPECT_TRUE(INIWrite("Settings", "BV_Version", BvVersionText(4, 15), file));
    // Skin is in the file already; the other values come from their fallbacks. The place and size
    // have none and stay unset, which lets the caller tell "never saved" from a saved 0.
    const WindowPlacement p = ReadWindowPlacement(file);
    EXPECT_EQ(p.skin, "WinXPLuna");
    EXPECT_FALSE(p.top || p.left || p.height || p.width);
    EXPECT_EQ(p.windowState, 0);
    EXPECT_EQ(p.toolbarSize, "1");
    EXPECT_EQ(p.tabSize, "2");
    // Reading does not store the fallbacks. They reach the file only through these writes, each
    // new key going to the end of its section.
    INIWrite("Settings", "ToolbarSize", p.toolbarSize, file);
    INIWrite("Settings", "TabSize", p.tabSize, file);
    EXPECT_EQ(contents(file), "[Settings]\nSkin=WinXPLuna\nBV_Version=4.0.015(C15)\nToolbarSize=1\nTabSize=2\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsFile, ReadGivesDefaultsForMissingFileSectionOrKey) {
    const QString file = home.path() + "/none/BvSettings.ini";
    EXPECT_EQ(INIRead("Settings", "Skin", file, "dflt"), "dflt");
    EXPECT_EQ(INIRead("Settings", "Skin", file, ""), "");
    EXPECT_FALSE(QFile::exists(file)); // reading creates nothing
    // The folder "none" does not exist yet either; the write has to make it along with the file.
    ASSERT_TRUE(INIWrite("Screen", "Top", QStringLiteral("120"), file));
    // Top is stored under Screen only, so asking for it under Settings gives the fallback.
    EXPECT_EQ(INIRead("Settings", "Top", file, "x"), "x");
    EXPECT_EQ(INIRead("Screen", "Left", file, "y"), "y");
    // Section and key are found whatever their case.
    EXPECT_EQ(INIRead("SCREEN", "top", file, "z"), "120");
}

TEST_F(SettingsFile, EmptyValueKeepsTheKeyAndNoValueRemovesIt) {
    const QString file = home.path() + "/BvSettings.ini";
    ASSERT_TRUE(INIWrite("CsvExports", "ExportID_7", QStringLiteral("/tmp/a.csv"), file));
    // An empty text is a value and leaves "ExportID_8=" in the file, whereas std::nullopt below
    // takes the whole line out.
    ASSERT_TRUE(INIWrite("CsvExports", "ExportID_8", QStringLiteral(""), file));
    EXPECT_EQ(contents(file), "[CsvExports]\nExportID_7=/tmp/a.csv\nExportID_8=\n");
    // The stored empty value wins over the fallback, which is for missing keys only.
    EXPECT_EQ(INIRead("CsvExports", "ExportID_8", file, "dflt"), "");
    ASSERT_TRUE(INIWrite("CsvExports", "ExportID_7", std::nullopt, file));
    EXPECT_EQ(contents(file), "[CsvExports]\nExportID_8=\n");
    // Removing a key or section that is not there counts as success and leaves the file as it was.
    EXPECT_TRUE(INIWrite("CsvExports", "Missing", std::nullopt, file));
    EXPECT_TRUE(INIWrite("Nowhere", "Missing", std::nullopt, file));
    EXPECT_EQ(contents(file), "[CsvExports]\nExportID_8=\n");
}

TEST_F(SettingsFile, LongValuesReadBackCutTo254Characters) {
    const QString file = home.path() + "/BvSettings.ini";
    const QString value = QString(300, 'x');
    ASSERT_TRUE(INIWrite("Settings", "Long", value, file));
    EXPECT_EQ(INIRead("Settings", "Long", file, ""), QString(254, 'x'));
    // 254 characters are the most that come back whole; the 300 above lose their last 46.
    ASSERT_TRUE(INIWrite("Settings", "Edge", QString(254, 'y'), file));
    EXPECT_EQ(INIRead("Settings", "Edge", file, ""), QString(254, 'y'));
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsReported) {
    const QString blocker = home.path() + "/blocker";
    // A plain file stands where the folder would have to be, so the folder cannot be made whatever
    // rights the user running the test has.
    writeFile(blocker, "a file where a folder should be");
    EXPECT_FALSE(INIWrite("Settings", "Skin", QStringLiteral("Vista"), blocker + "/BvSettings.ini"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error 75 (Path/File access error)\nProcedure: INIWrite of Module modCommon");
    EXPECT_EQ(ui->last().style, 0);
}

TEST_F(SettingsFile, WindowPlacementRoundTrip) {
    const QString file = home.path() + "/BvSettings.ini";
    // The arguments after the file are the window state, then top, left, height and width.
    SaveWindowPlacement(file, 0, 300, 450, 8685, 12000);
    WindowPlacement p = ReadWindowPlacement(file);
    EXPECT_EQ(p.top, 300);
    EXPECT_EQ(p.left, 450);
    EXPECT_EQ(p.height, 8685);
    EXPECT_EQ(p.width, 12000);
    EXPECT_EQ(p.windowState, 0);

    // Maximized: only the state is written, the normal place stays.
    SaveWindowPlacement(file, 2, 0, 0, 100, 100);
    p = ReadWindowPlacement(file);
    EXPECT_EQ(p.windowState, 2);
    EXPECT_EQ(p.width, 12000);

    // Minimized: nothing is written.
    const QString before = contents(file);
    SaveWindowPlacement(file, 1, 5, 5, 5, 5);
    EXPECT_EQ(contents(file), before);

    // A stored minimized state reads as normal; values that are not numbers are not applied.
    INIWrite("Screen", "WindowState", QStringLiteral("1"), file);
    INIWrite("Screen", "Top", QStringLiteral("abc"), file);
    // A negative place is a number and is applied, while the empty Height below counts as no
    // number, just like "abc".
    INIWrite("Screen", "Left", QStringLiteral("-120"), file);
    INIWrite("Screen", "Height", QStringLiteral(""), file);
    p = ReadWindowPlacement(file);
    EXPECT_EQ(p.windowState, 0);
    EXPECT_FALSE(p.top);
    EXPECT_EQ(p.left, -120);
    EXPECT_FALSE(p.height);
}

TEST_F(SettingsFile, VersionText) {
    // The second number is padded with zeros to three digits, and a longer one such as 1234 is
    // kept whole. "(C15)" does not depend on either number.
    EXPECT_EQ(BvVersionText(4, 15), "4.0.015(C15)");
    EXPECT_EQ(BvVersionText(5, 0), "5.0.000(C15)");
    EXPECT_EQ(BvVersionText(4, 1234), "4.0.1234(C15)");
}

TEST_F(SettingsFile, FolderAndFileTests) {
    const QString file = home.path() + "/a.txt";
    writeFile(file, "12345");
    EXPECT_TRUE(IsFolder(home.path()));
    EXPECT_FALSE(IsFolder(file));
    EXPECT_FALSE(IsFolder(home.path() + "/missing"));
    EXPECT_FALSE(IsFolder(""));
    EXPECT_TRUE(FileExists(file));
    // A folder counts as existing too, so a caller that needs a plain file must also ask IsFolder.
    EXPECT_TRUE(FileExists(home.path()));
    EXPECT_FALSE(FileExists("/no/such/drive/x"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(GetFileLength(file), 5);
    // A missing file and a folder both have length 0, so 0 alone does not mean that an empty file
    // is there.
    EXPECT_EQ(GetFileLength(home.path() + "/missing"), 0);
    EXPECT_EQ(GetFileLength(home.path()), 0);
}

TEST_F(SettingsFile, NextFreeExportNames) {
    App().WorkFolder = home.path() + "/";
    writeFile(home.path() + "/QV1.csv", "");
    writeFile(home.path() + "/QV2.csv", "");
    // The gap at 3 shows that the lowest free number is taken, not the one after the highest,
    // which would be 5.
    writeFile(home.path() + "/QV4.csv", "");
    EXPECT_EQ(GetNextCSVFileName("QV"), "QV3.csv");
    // Each name prefix is counted on its own: the QV files do not move the report's number on from
    // 1.
    EXPECT_EQ(GetNextReportFileName(), "BVVenComm1.csv");
    writeFile(home.path() + "/BVVenComm1.csv", "");
    EXPECT_EQ(GetNextReportFileName(), "BVVenComm2.csv");
}

TEST_F(SettingsFile, CenteredPositionHalvesTowardZero) {
    const QRect area(0, 0, 15000, 9000);
    // (15000 - 12000) / 2 is 1500, and (9000 - 8685) / 2 is 157.5, cut to 157.
    EXPECT_EQ(CenteredPosition(area, 12000, 8685), QPoint(1500, 157));
    // A window larger than the area gives negative halves, cut toward zero as well: -0.5 becomes 0
    // and -1.5 becomes -1. Rounding down would give -1 and -2.
    EXPECT_EQ(CenteredPosition(area, 15001, 9003), QPoint(0, -1));
    EXPECT_EQ(CenteredPosition(area, 18003, 9000), QPoint(-1501, 0));
    // The area's own corner is added to the halves: 300 + 1500 and 450 + 0.
    EXPECT_EQ(CenteredPosition(QRect(300, 450, 15000, 9000), 12000, 9000), QPoint(1800, 450));
}

TEST_F(SettingsFile, CenterFormMovesTheWindowKeepingItsSize) {
    QWidget window;
    window.resize(301, 151);
    QScreen* screen = window.screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    CenterForm(&window);
    EXPECT_EQ(window.size(), QSize(301, 151));
    const QRect frame = window.frameGeometry();
    // Window and screen sizes may be odd, and halving then leaves half a pixel, so a difference of
    // one pixel is accepted.
    EXPECT_LE(std::abs(frame.left() - (area.left() + (area.width() - frame.width()) / 2)), 1);
    EXPECT_LE(std::abs(frame.top() - (area.top() + (area.height() - frame.height()) / 2)), 1);
    // A null window is passed over without a message.
    CenterForm(nullptr);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsFile, TextFitInViewNeedsRoomToSpare) {
    QFont font;
    const QString text = "The Concierge Message Center";
    const int pixels = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    // The width is counted here at 15 units to the pixel. Exactly the text's width, rounded up to
    // whole pixels, is refused; a single unit more is enough.
    EXPECT_FALSE(TextFitInView(text, pixels * 15, font));
    EXPECT_TRUE(TextFitInView(text, pixels * 15 + 1, font));
    EXPECT_TRUE(TextFitInView("", 15, font));

    QWidget form;
    QLineEdit box(&form);
    box.setText(text);
    // The 40 extra pixels leave space for whatever the box itself takes up beside its text.
    box.resize(pixels + 40, 20);
    EXPECT_TRUE(TextFitInView(&box, &form));
    box.resize(pixels / 2, 20);
    EXPECT_FALSE(TextFitInView(&box, &form));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsFile, OpeningWithTheDesktop) {
    // The scripted desk records what would be opened instead of starting anything, and both calls
    // end up in the same list in the order made.
    EXPECT_EQ(OpenWithShell("https://example.org/map?q=1"), 0);
    OpenDocument(home.path() + "/letter.pdf");
    ASSERT_EQ(ui->opened.size(), 2u);
    EXPECT_EQ(ui->opened[0], "https://example.org/map?q=1");
    EXPECT_EQ(ui->opened[1], home.path() + "/letter.pdf");
}

TEST_F(SettingsFile, CompanionProgramsAndTheirResults) {
    // The three values say whether the program started, whether the wait ran out, and its exit
    // code. The exit code 3 is not passed on: a program that ran to its end gives 0.
    ui->nextRunResult = {true, false, 3};
    EXPECT_EQ(ShellAndWait("/opt/limo/dispatch", {"--job", "12"}, 9, 1000), 0);
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, "/opt/limo/dispatch");
    EXPECT_EQ(ui->programs[0].arguments, (QStringList{"--job", "12"}));
    EXPECT_TRUE(ui->programs[0].waited);

    ui->nextRunResult = {true, true, -1};
    EXPECT_EQ(ShellAndWait("/opt/limo/dispatch", {}, std::nullopt, 1000), 258);
    ui->nextRunResult = {false, false, -1};
    // A program that cannot be started gives a negative number and no message, so the caller has
    // to look at the result. WaitForProcessToEnd, below, returns nothing to look at and shows
    // error 53 itself.
    EXPECT_EQ(ShellAndWait("/no/such/program"), -2147221451);
    EXPECT_TRUE(ui->messages.empty());

    ui->nextRunResult = {true, false, 0};
    WaitForProcessToEnd("/opt/desk/ContactsImport", {"/shared/contacts.csv"});
    EXPECT_TRUE(ui->messages.empty());
    ui->nextRunResult = {false, false, -1};
    WaitForProcessToEnd("/no/such/importer");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error: 53\nOccurred at:  WaitForProcessToEnd of Module modCommon\n"));
}

TEST_F(SettingsFile, LogMessageAppendsAndResetsInTheWorkFolder) {
    // Never beside the program: the work folder, the user's data folder where none is set yet.
    SystemInfo::setProgram({home.path() + "/program", "TheBVM", "brevane"});
    App().WorkFolder.clear();
    const QString debugLog = Folders::userData() + "Debug.Log";
    QString name;
    // The word "reset", in any case, deletes the log instead of being written to it. The empty
    // name is filled in for the caller, and the empty work folder is set to the user's data
    // folder, as the checks below show.
    LogMessage("reset", name); // nothing there: nothing happens
    EXPECT_EQ(name, "Debug.Log");
    EXPECT_EQ(App().WorkFolder, Folders::userData());
    EXPECT_FALSE(QFile::exists(debugLog));
    LogMessage("first");
    LogMessage("second");
    EXPECT_EQ(contents(debugLog), "first\nsecond\n");
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/program/Debug.Log"));
    LogMessage("Reset");
    EXPECT_FALSE(QFile::exists(debugLog));

    App().WorkFolder = home.path() + "/";
    QString mail = "TempMail.txt";
    // With a name given, the same two steps, reset and then append, start a new text file; the
    // name is left as it was passed.
    LogMessage("RESET", mail);
    LogMessage("Dear guest,", mail);
    EXPECT_EQ(mail, "TempMail.txt");
    EXPECT_EQ(contents(home.path() + "/TempMail.txt"), "Dear guest,\n");
    EXPECT_TRUE(ui->messages.empty());

    App().WorkFolder = home.path() + "/missing/";
    // Resetting in a folder that does not exist stays silent, since there is nothing to delete.
    // Only the message that cannot be written is reported.
    LogMessage("RESET");
    EXPECT_TRUE(ui->messages.empty());
    LogMessage("lost");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  LogMessage of Module modCommon"));
}

TEST_F(SettingsFile, RunningWindowNotFoundLeavesTheFlag) {
    // A program name that no running process should have, so the search for another copy finds
    // none and the flag keeps its false.
    SystemInfo::setProgram({home.path(), "BrevaneTestNoSuchCopy", "brevane"});
    ActivateRunningWindow("The Brevane");
    EXPECT_FALSE(App().RunningCopyFound);
    EXPECT_TRUE(IsWin2000OrLater());
}

TEST_F(SettingsFile, FontListFallsBackWithoutAPrinter) {
    QComboBox combo;
    // An entry from before must be gone after loading, whichever list is used.
    combo.addItem("left over");
    LoadFontCombo(&combo);
    // The result depends on the machine: without a printer the fixed list of five fonts is exact,
    // while with one only a filled and renewed list can be expected.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        ASSERT_EQ(combo.count(), 5);
        EXPECT_EQ(combo.itemText(0), "Arial");
        EXPECT_EQ(combo.itemText(4), "Haettenschweiler");
    } else {
        EXPECT_GT(combo.count(), 0);
        EXPECT_NE(combo.itemText(0), "left over");
    }
}

// The typed keys name the sections and keys that users' files already hold, and read as their
// declared fallback when missing.
TEST_F(SettingsFile, TypedKeysKeepTheStoredSectionsAndNames) {
    const QString file = home.path() + "/BvSettings.ini";
    // Each case gives a key, the entire file after "v" is written under it, and the text read
    // while the file is missing. A renamed section or key would leave the values in users' files
    // unread.
    const struct { const SettingsFileKey& key; const char* line; const char* missing; } cases[] = {
        {ini::BvVersion, "[Settings]\nBV_Version=v\n", ""},   {ini::Skin, "[Settings]\nSkin=v\n", ""},
        {ini::ToolbarSize, "[Settings]\nToolbarSize=v\n", "1"}, {ini::TabSize, "[Settings]\nTabSize=v\n", "2"},
        {ini::ProfileTabIndex, "[Settings]\nProfileTabIndex=v\n", "0"}, {ini::ScreenTop, "[Screen]\nTop=v\n", ""},
        {ini::ScreenLeft, "[Screen]\nLeft=v\n", ""},          {ini::ScreenHeight, "[Screen]\nHeight=v\n", ""},
        {ini::ScreenWidth, "[Screen]\nWidth=v\n", ""},        {ini::WindowState, "[Screen]\nWindowState=v\n", "0"},
    };
    for (const auto& c : cases) {
        // Every case starts without a file, so the first read must give the fallback and the file
        // afterwards holds this one key alone.
        QFile::remove(file);
        EXPECT_EQ(ReadSettingsFile(c.key, file), c.missing) << c.key.key;
        ASSERT_TRUE(WriteSettingsFile(c.key, QStringLiteral("v"), file));
        EXPECT_EQ(contents(file), c.line) << c.key.key;
        EXPECT_EQ(ReadSettingsFile(c.key, file), "v");
    }
    QFile::remove(file);
    // This key takes a number that is appended to its name: 7 becomes ExportID_7.
    ASSERT_TRUE(WriteSettingsFile(ini::ExportFile, 7, QStringLiteral("/tmp/a.csv"), file));
    EXPECT_EQ(contents(file), "[CsvExports]\nExportID_7=/tmp/a.csv\n");
    EXPECT_EQ(ReadSettingsFile(ini::ExportFile, 7, file), "/tmp/a.csv");
    EXPECT_EQ(ReadSettingsFile(ini::ExportFile, 8, file), "");
    ASSERT_TRUE(WriteSettingsFile(ini::ExportFile, 7, std::nullopt, file));
    // Read with a fallback of its own, because ReadSettingsFile gives an empty text both for a
    // removed key and for one stored empty; "gone" proves that the line was taken out.
    EXPECT_EQ(INIRead("CsvExports", "ExportID_7", file, "gone"), "gone");
    EXPECT_TRUE(ui->messages.empty());
}
