/*
 * Builds the small shared dialogs directly, works their widgets as a user would, and compares
 * texts, results, messages and global state. A modal run goes through Ui().showModal, which passes
 * the dialog to a handler queued beforehand in ui->modalHandlers; the handler plays the user and
 * returns the dialog's result. Windows that need no data run on a bare scripted UI, while those
 * reading categories, options or settings run on the desk fixture. The dialogs share App(), the
 * options and the process-wide application version, so values are set before a window is built and
 * the fixtures put the state back.
 */
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/frmAbout.h"
#include "common/frmInputBox.h"
#include "common/frmMTime.h"
#include "common/frmPropShow.h"
#include "common/frmShowList.h"
#include "common/frmShowRecord.h"
#include "platform/Schema.h"
#include "platform/SystemInfo.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;
using brv::test::control;

namespace {

// ---- Windows without data ---------------------------------------------------------------------

class SmallDialogTest : public ::testing::Test {
protected:
    // Being a member, it outlives TearDown, so the scripted UI is still in place when the state is
    // reset.
    test::ScopedUi ui;
    // Reset both before and after a test, so that it neither inherits App() values nor leaves its
    // own to the next one.
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
};

// The case's action ends the dialog inside the handler, and then both the dialog result and the
// answer are compared, since a cancelled box must not give out what was typed.
TEST_F(SmallDialogTest, InputBoxAnswersTheTrimmedTextOrEmptyWhenCancelled) {
    struct Case {
        const char* name;
        std::function<void(frmInputBox*)> act;
        QString answer;
        int result;
        // Cases that leave out the fifth value type this text, so the blanks on both sides must go
        // while the one between the words stays.
        QString typed = "  secret word  ";
    };
    // The tab case separates blanks from other white space: " \tpass word\t " loses its outer
    // blanks but keeps both tabs, which QString::trimmed() would remove as well.
    const std::vector<Case> cases = {
        {"OK", [](frmInputBox* d) { d->cmdOK->click(); }, "secret word", QDialog::Accepted},
        {"Enter in the text box",
         [](frmInputBox* d) {
             // sendEvent delivers at once and does not take ownership, so the event can live on
             // the stack and the dialog already has its result when the action returns.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(d->txtText, &enter);
         },
         "secret word", QDialog::Accepted},
        {"only blanks are trimmed", [](frmInputBox* d) { d->cmdOK->click(); }, "\tpass word\t", QDialog::Accepted,
         " \tpass word\t "},
        {"Cancel", [](frmInputBox* d) { d->cmdCancel->click(); }, "", QDialog::Rejected},
        {"close box", [](frmInputBox* d) { d->close(); }, "", QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmInputBox box;
        box.setWindowTitle("Enter Credit Card Password");
        box.lblMessage->setText("Password:");
        box.txtText->setEchoMode(QLineEdit::Password);
        // Capturing by reference is sound because showModal runs the handler within this same pass
        // of the loop, while c is still alive.
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* input = qobject_cast<frmInputBox*>(d);
            // QDialog turns a close into reject() only while it is visible, so the window has to
            // be shown before the close box case acts.
            input->show();
            input->txtText->setText(c.typed);
            c.act(input);
            return input->result();
        });
        EXPECT_EQ(Ui().showModal(&box), c.result);
        EXPECT_EQ(box.answer(), c.answer);
    }
    // Keys other than Enter only type.
    frmInputBox box;
    // A key press handler can swallow a character by setting its code to 0, so the code must still
    // be 'a' afterwards. The result 0 is that of a dialog nobody has accepted, as Accepted is 1.
    int key = 'a';
    box.txtText_KeyPress(key);
    EXPECT_EQ(box.result(), 0);
    EXPECT_EQ(key, 'a');
}

// The text goes in with CR LF line ends and comes out of the edit box with LF alone, so the
// clipboard is compared with LF text too.
TEST_F(SmallDialogTest, ShowRecordShowsTheTextAndCopiesItAsEdited) {
    const QString text = "LIMOUSINE\r\n2009/03/15\r\nPickup 10:00";
    {
        frmShowRecord window(nullptr, text);
        EXPECT_EQ(window.windowTitle(), "  Data Transfer Display");
        EXPECT_EQ(window.txtRecord->toPlainText(), "LIMOUSINE\n2009/03/15\nPickup 10:00");
        // A known text on the clipboard makes an unwanted copy visible; with an empty one, a copy
        // of nothing would go unnoticed.
        ui->clipboard = "before";
        window.cmdClose->click();
        EXPECT_EQ(ui->clipboard, "before") << "Close copies nothing";
    }
    frmShowRecord window(nullptr, text);
    // The line is added before the copy, which shows that cmdCopy takes what the box holds at the
    // click and not the text given to the constructor.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmShowRecord*>(d);
        w->txtRecord->appendPlainText("Note added");
        w->cmdCopy->click();
        return w->result();
    });
    EXPECT_EQ(Ui().showModal(&window), QDialog::Accepted);
    EXPECT_EQ(ui->clipboard, "LIMOUSINE\n2009/03/15\nPickup 10:00\nNote added");
    // Counted over the whole test, so the first window, left with Close, is included in the one
    // run of events.
    EXPECT_EQ(ui->eventsRun, 1);
}

TEST_F(SmallDialogTest, MilitaryTimeChartPairsEachHour) {
    struct Case {
        int hour;
        const char* military;
        const char* clock;
    };
    // The hours lie around the turns of the twelve-hour clock: 0 and 12 both read 12 but differ in
    // AM and PM, and 13 becomes 13 - 12 = 1. Hour 9 needs the leading zero in military form only.
    for (const Case& c : {Case{0, "0000", "12:00 AM"}, Case{9, "0900", "9:00 AM"}, Case{12, "1200", "12:00 PM"},
                          Case{13, "1300", "1:00 PM"}, Case{23, "2300", "11:00 PM"}}) {
        EXPECT_EQ(frmMTime::militaryText(c.hour), c.military);
        EXPECT_EQ(frmMTime::clockText(c.hour), c.clock);
    }
    frmMTime chart;
    EXPECT_EQ(chart.windowTitle(), "Military Time Chart");
    // Each label that matches either text adds 1, so hour 13 must give two labels in the whole
    // chart: one more or one less means a doubled or missing entry.
    int lines = 0;
    for (QLabel* label : chart.findChildren<QLabel*>()) lines += label->text() == "1300" || label->text() == "1:00 PM";
    EXPECT_EQ(lines, 2);
}

TEST_F(SmallDialogTest, ConnectionStringNeverShowsTheUserIdKeyOrAPassword) {
    struct Case {
        QString connection, shown;
    };
    // The short keys uid and pwd disappear with their values, in small or capital letters. The
    // long key Password stays and loses just its value up to the next semicolon, so the Schema or
    // Host after it is kept, and User ID is shown with its value.
    const Case cases[] = {
        {"Provider=SQLite;Data Source=/srv/desk.db", "Provider=SQLite;Data Source=/srv/desk.db"},
        {"Provider=PostgreSQL;Host=h;uid=sa;pwd=x", "Provider=PostgreSQL;Host=h"},
        {"Provider=PostgreSQL;Host=h;UID=sa;PWD=x", "Provider=PostgreSQL;Host=h"},
        {"Provider=PostgreSQL;Host=h;Database=d;User ID=desk;Password=s3cret;Schema=s",
         "Provider=PostgreSQL;Host=h;Database=d;User ID=desk;Password=;Schema=s"},
        {"Provider=PostgreSQL;Password=s3cret;Host=h", "Provider=PostgreSQL;Password=;Host=h"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConnectStringForDisplay(c.connection), c.shown) << c.connection.toStdString();
}

// ---- Windows that read the database ------------------------------------------------------------

class DialogDbTest : public test::DeskFixture {
protected:
    // The application version belongs to the whole process and not to App(), so it has to be kept
    // here and put back by hand.
    QString savedVersion;
    void SetUp() override {
        DeskFixture::SetUp();
        savedVersion = QCoreApplication::applicationVersion();
    }
    void TearDown() override {
        QCoreApplication::setApplicationVersion(savedVersion);
        DeskFixture::TearDown();
    }

    // Rows go in in the order given, which lets a test tell the list's own order from the order of
    // insertion. An empty list inserts nothing.
    void createLogTypes(const QStringList& names) {
        // Raw: this program links no area, so no area's seed builder.
        for (const QString& n : names) execute("INSERT INTO LogType (LogType) VALUES (?)", {n});
    }
};

// The types are inserted unsorted and listed as Dining, Limousine, Theatre, so row 1 is Limousine
// and row 2 Theatre. The same order is what makes the picks below come out right.
TEST_F(DialogDbTest, ShowListListsTheCategoriesAndAnswersThePick) {
    createLogTypes({"Limousine", "Dining", "Theatre"});
    frmShowList list(nullptr, PickList::LogbookCategories);
    EXPECT_EQ(list.picked(), "CANCEL") << "closing without a pick answers CANCEL";
    // Must stop the test on failure, because item() gives null for a row that does not exist and
    // the next lines use the items.
    ASSERT_EQ(list.lstMain->count(), 3);
    EXPECT_EQ(list.lstMain->item(0)->text(), "Dining");
    EXPECT_EQ(list.lstMain->item(2)->text(), "Theatre");
    EXPECT_FALSE(list.cmdSelect->isEnabled());
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmShowList*>(d);
        w->lstMain->setCurrentRow(1);
        // setCurrentRow moves the selection but does not emit itemClicked, which comes from the
        // mouse, so the signal is sent by hand to enable cmdSelect.
        Q_EMIT w->lstMain->itemClicked(w->lstMain->item(1));
        EXPECT_TRUE(w->cmdSelect->isEnabled());
        w->cmdSelect->click();
        return w->result();
    });
    EXPECT_EQ(Ui().showModal(&list), QDialog::Accepted);
    EXPECT_EQ(list.picked(), "Limousine");

    // A double-click picks at once.
    frmShowList again(nullptr, PickList::LogbookCategories);
    again.lstMain->setCurrentRow(2);
    // No handler and no click on cmdSelect here: the signal alone has to set the pick, even in a
    // window that was not shown.
    Q_EMIT again.lstMain->itemDoubleClicked(again.lstMain->item(2));
    EXPECT_EQ(again.picked(), "Theatre");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DialogDbTest, ShowListAnswersCancelWhenClosedWithoutAPick) {
    createLogTypes({"Dining"});
    for (int way = 0; way < 2; ++way) {
        frmShowList list(nullptr, PickList::LogbookCategories);
        ASSERT_EQ(list.lstMain->count(), 1) << "one category is listed";
        // A row is current when the window closes, so CANCEL proves that a mere selection does not
        // count as a pick.
        list.lstMain->setCurrentRow(0);
        if (way == 0) list.cmdCancel->click();
        else list.close();
        EXPECT_EQ(list.picked(), "CANCEL") << way;
    }
}

// The constructor itself gives the message and marks the window unloaded. The later exec() must
// then return by itself, as no handler is queued for it.
TEST_F(DialogDbTest, ShowListWithoutCategoriesSaysSoAndDoesNotShow) {
    createLogTypes({});
    frmShowList list(nullptr, PickList::LogbookCategories);
    EXPECT_TRUE(list.unloaded());
    EXPECT_EQ(list.exec(), QDialog::Rejected) << "showing it does nothing";
    EXPECT_EQ(list.picked(), "CANCEL");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Unable to locate any custom Logbook Types.");
    EXPECT_EQ(ui->last().title, "No Types Found");
    EXPECT_EQ(ui->last().icon(), vb::vbInformation);
}

TEST_F(DialogDbTest, ShowListReportsAFailedReadAndThenFindsNoCategories) {
    // Has to come before the window is built, since the categories are read in its constructor.
    App().MainConnection.reset(); // the read fails
    frmShowList list(nullptr, PickList::LogbookCategories);
    // Two messages in this order: the failed read reports its own error first, and its empty
    // outcome is then treated like a table without categories.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error "));
    EXPECT_TRUE(ui->messages[0].text.endsWith("\nProcedure: GetLogbookTypesArray of Module modDatabase"));
    EXPECT_EQ(ui->messages[1].text, "Unable to locate any custom Logbook Types.");
    EXPECT_EQ(list.picked(), "CANCEL");
}

TEST_F(DialogDbTest, PropShowShowsHeadingsPathConnectionLevelAndVersion) {
    setOption(opt::ConfirmationText1, "Hotel Orvenna");
    setOption(opt::ConfirmationText2, "1 Harbour Road");
    App().DatabaseFolder = "/srv/brevane/";
    App().DbConnectionString = "Provider=PostgreSQL;Host=h;Database=d;User ID=desk;Password=s3cret";
    // This window pads the last part to three digits, so 4.2.15 is expected as 4.2.015, unlike the
    // About window, which shows it as it is.
    QCoreApplication::setApplicationVersion("4.2.15");

    struct Case {
        bool enhanced, cardProtection;
        QString version;
    };
    // Enhanced encryption gives "ve" whether or not cards are protected; card protection by itself
    // gives "e"; with neither, no suffix is added.
    const Case cases[] = {
        {false, false, "SQL Server Version 4.2.015"},
        {false, true, "SQL Server Version 4.2.015  -  e"},
        {true, true, "SQL Server Version 4.2.015  -  ve"},
        {true, false, "SQL Server Version 4.2.015  -  ve"},
    };
    // A new window is built for each case after the options are set, so each one shows the state
    // of its own case.
    for (const Case& c : cases) {
        setOption(opt::EnhancedEncryption, c.enhanced);
        protectCards(c.cardProtection);
        frmPropShow window;
        EXPECT_EQ(window.lblCaption[3]->text(), c.version);
        EXPECT_EQ(window.txtData[0]->text(), "Hotel Orvenna");
        EXPECT_EQ(window.txtData[1]->text(), "1 Harbour Road");
        EXPECT_EQ(window.txtData[2]->text(), "");
        EXPECT_EQ(window.txtPath->text(), "/srv/brevane/");
        EXPECT_EQ(window.lblCaption[0]->text(), "Work Area Path:");
        EXPECT_EQ(window.lblConnectString->text(),
                  "Provider=PostgreSQL;Host=h;Database=d;User ID=desk;Password=");
        EXPECT_FALSE(control<QLabel>(window, "lblConnectString")->text().contains("s3cret"));
        EXPECT_EQ(window.lblCaption[2]->text(), QString::number(CurrentDBLevel));
        EXPECT_EQ(window.lblPre->text(), "(C15)");
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Heading 1 has an English and a language 3 text, and the latter must win. Heading 2 has neither
// and stays blank, so this does not settle what a heading with an English text alone would show.
TEST_F(DialogDbTest, PropShowTakesTheHeadingsOfTheCurrentLanguage) {
    setOption(opt::ConfirmationText1, "English heading");
    setSetting(setting::ConfirmationText1, 3, "Kopfzeile");
    setSetting(setting::ConfirmationText3, 3, "Dritte Zeile");
    App().Options.CurrentLanguageID = 3;
    frmPropShow window;
    EXPECT_EQ(window.txtData[0]->text(), "Kopfzeile");
    EXPECT_EQ(window.txtData[1]->text(), "");
    EXPECT_EQ(window.txtData[2]->text(), "Dritte Zeile");
}

TEST_F(DialogDbTest, PropShowOpensThePathForAdministratorsOnly) {
    App().DatabaseFolder = "/srv/brevane/";
    frmPropShow window;
    window.txtPath_Click();
    EXPECT_TRUE(ui->opened.empty());
    // The right is granted while the window is already open, so the second click shows that it is
    // read at the click and not when the window is built.
    App().User.IsAuthorized = true;
    window.txtPath_Click();
    EXPECT_EQ(ui->opened, std::vector<QString>{"/srv/brevane/"});
    window.cmdExit->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(DialogDbTest, AboutShowsVersionAndLevelAndTheSwitchesState) {
    QCoreApplication::setApplicationVersion("4.2.15");
    struct Case {
        bool enhanced, cardProtection;
        QString version;
    };
    const Case cases[] = {
        {false, false, "SQL Server Version: 4.2.15"},
        {false, true, "SQL Server Version: 4.2.15 - e"},
        {true, true, "SQL Server Version: 4.2.15 - ve"},
    };
    for (const Case& c : cases) {
        setOption(opt::EnhancedEncryption, c.enhanced);
        protectCards(c.cardProtection);
        frmAbout about;
        EXPECT_EQ(about.lblCaption[5]->text(), c.version);
        EXPECT_EQ(about.lblCaption[25]->text(), QStringLiteral("Database Level: %1").arg(CurrentDBLevel));
        EXPECT_EQ(about.lblPre->text(), "(C15)");
    }
    // The print preview flag differs from the other two, so a check box wired to the wrong one of
    // them would show.
    App().User.MessengerPaused = true;
    App().Options.NoPrintPreviewFlag = false;
    App().Options.UseAltLogoFlag = true;
    frmAbout about;
    EXPECT_TRUE(about.chkStopMessenger->isChecked());
    EXPECT_FALSE(about.chkStopPrintPreview->isChecked());
    EXPECT_TRUE(about.chkUseAltLogo->isChecked());
}

TEST_F(DialogDbTest, WindowsCarryTheDesksCaptionsAndTexts) {
    frmShowRecord record;
    frmPropShow prop;
    frmShowList list;
    frmInputBox input;
    frmAbout about;
    // Runs parallel to titles: both lists must keep the same order and length, as the loop below
    // pairs them by index.
    const std::vector<QWidget*> windows = {&record, &prop, &list, &input, &about};
    const std::vector<QString> titles = {"  Data Transfer Display", "Report Heading Information",
                                         "Logbook Entry Types", "Input Box", "About The Brevane"};
    for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->windowTitle(), titles[i]);

    struct Named {
        QWidget* window;
        const char* control;
        QString text;
    };
    const Named named[] = {
        {&record, "cmdCopy", "Copy and Close"},
        {&record, "cmdClose", "Close"},
        {&prop, "lblCaption(0)", "Work Area Path:"},
        {&prop, "lblCaption(1)", "Database Update Level:"},
        {&prop, "lblCaption(4)", "SQL Connect String:"},
        {&prop, "cmdExit", "Close"},
        {&list, "lblCaption", "Available Logbook Entry Types"},
        {&list, "lblInstructions",
         "Please select  a Logbook Type from the list below and then click the Select button to continue."},
        {&list, "cmdSelect", "Select"},
        {&list, "cmdCancel", "Cancel"},
        {&input, "cmdOK", "OK"},
        {&input, "cmdCancel", "Cancel"},
        {&about, "lblTitle", "The Brevane"},
        {&about, "cmdShortcut", "Install Shortcut"},
        {&about, "cmdClose", "&Close"},
        {&about, "chkStopMessenger", "  <--   Hold Presentation of Messages Until I Uncheck This Checkbox"},
        {&about, "chkStopPrintPreview", "  <--   Stop the Print Preview Feature Until I Uncheck This Checkbox"},
        {&about, "chkUseAltLogo", "  <--   Use the Alternate Logo (picBVLogo1)  Until I Uncheck This Checkbox"},
    };
    // Reading the "text" property lets labels, buttons and check boxes share one table, since
    // QWidget itself has no text(). A control without that property would give an empty string.
    for (const Named& n : named)
        EXPECT_EQ(control<QWidget>(n.window, n.control)->property("text").toString(), n.text) << n.control;
    EXPECT_FALSE(list.cmdSelect->isEnabled());

    // The hint labels are looked for among all label texts, so their order and their names are
    // left free.
    QStringList aboutTexts;
    for (const QLabel* label : about.findChildren<QLabel*>()) aboutTexts << label->text();
    for (const char* text :
         {"Hint:", "The following function keys are available from all forms:", "F2 - Calculator",
          "F3 - 3 Month Calendar", "F4 - Print Screen", "F5 - Language Skills", "F6 - Contact Search",
          "F7 - Profile Search", "F8 - System Data", "F9 - Military Time",
          "To install a shortcut for this program on your desktop press the \"Install Shortcut\" button."})
        EXPECT_TRUE(aboutTexts.contains(QString::fromUtf8(text))) << text;
}

TEST_F(DialogDbTest, AboutSwitchesLastForTheRunAndReadTheLogoPlacement) {
    setOption(opt::NoPrintPreview, true);
    // The two logos have different values, so a switch that takes the wrong set is noticed. All of
    // them are exact in binary, which allows plain equality on doubles.
    const std::pair<DoubleOption, double> placement[] = {
        {opt::LogoLeftMargin, 0.5},   {opt::LogoRightMargin, 0.75},  {opt::LogoAspect, 1.5},
        {opt::Logo1LeftMargin, 2.5}, {opt::Logo1RightMargin, 3.25}, {opt::Logo1Aspect, 0.5},
    };
    for (const auto& [key, value] : placement) setOption(key, value);
    // The flag is set apart from the stored option because the check box works on the flag: the
    // option stays true throughout while the flag goes back and forth.
    App().Options.NoPrintPreviewFlag = true; // as loaded from the option at start
    frmAbout about;
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmAbout*>(d);
        w->chkStopPrintPreview->click(); // cleared: previews again although the option says otherwise
        EXPECT_FALSE(App().Options.NoPrintPreviewFlag);
        w->chkStopPrintPreview->click();
        EXPECT_TRUE(App().Options.NoPrintPreviewFlag);
        // The third click leaves the box cleared, from true to false, true and false again, which
        // is the value expected after the window has closed.
        w->chkStopPrintPreview->click();
        w->chkStopMessenger->click();
        w->chkUseAltLogo->click();
        EXPECT_TRUE(App().Options.UseAltLogoFlag);
        EXPECT_EQ(App().Options.LogoPlacement.left, 2.5);
        // The value of the right margin option arrives as the placement's top: 3.25 for the
        // alternate logo, and 0.75 once the box is cleared.
        EXPECT_EQ(App().Options.LogoPlacement.top, 3.25);
        EXPECT_EQ(App().Options.LogoPlacement.aspect, 0.5);
        w->chkUseAltLogo->click();
        EXPECT_FALSE(App().Options.UseAltLogoFlag);
        EXPECT_EQ(App().Options.LogoPlacement.left, 0.5);
        EXPECT_EQ(App().Options.LogoPlacement.top, 0.75);
        EXPECT_EQ(App().Options.LogoPlacement.aspect, 1.5);
        w->cmdClose->click();
        return w->result();
    });
    EXPECT_EQ(Ui().showModal(&about), QDialog::Accepted);
    // Checked after closing, so the switches are shown to outlast the window that set them.
    EXPECT_FALSE(App().Options.NoPrintPreviewFlag);
    EXPECT_TRUE(App().User.MessengerPaused);
}

TEST_F(DialogDbTest, AboutInstallsADesktopShortcutOrSaysItCannot) {
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    // Points the home folder at a temporary one, so the shortcut is written there and not on the
    // desktop of whoever runs the test.
    qputenv("HOME", home.path().toUtf8());
    // The folder has a blank in it on purpose: the Exec line must put the whole path in quotes, or
    // the command would break at the blank.
    SystemInfo::setProgram({"/opt/the brevane", "TheBVM", "brevane"});
    {
        frmAbout about;
        about.cmdShortcut->click();
        EXPECT_EQ(ui->last().text, "The Shortcut has been installed.  Thank you.");
        QFile entry(home.path() + "/Desktop/The Brevane.desktop");
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(text.contains("Name=The Brevane\n"));
        EXPECT_TRUE(text.contains("Exec=\"/opt/the brevane/brevane\"\n"));
        // The entry must be executable by its owner as well as present.
        EXPECT_TRUE(entry.permissions() & QFileDevice::ExeOwner);
    }
    {
        // A desktop that cannot take the file.
        QDir(home.path() + "/Desktop").removeRecursively();
        // An ordinary file now takes the name of the Desktop folder, so no folder can be made
        // there and no entry written into it.
        QFile blocker(home.path() + "/Desktop");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        frmAbout about;
        about.cmdShortcut->click();
        EXPECT_EQ(ui->last().text, "Unable to install shortcuts.");
    }
    qputenv("HOME", savedHome);
}

} // namespace
