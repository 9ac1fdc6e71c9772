// The main window's part of the start: it opens the database when it loads, ends the
// program with the reason when it cannot, and closes the database when it closes.
#include "app/modWhereDB.h"
#include "mainwindow/frmSearch.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

class MainWindowStart : public DeskFixture {};

TEST_F(MainWindowStart, LoadOpensTheDatabaseAndCloseClosesIt) {
    App().MainConnection.reset();
    App().SplashScreen = std::make_shared<QObject>();
    frmSearch window;
    window.Form_Load();
    EXPECT_TRUE(App().DatabaseReady);
    EXPECT_TRUE(App().MainConnection && App().MainConnection->isOpen());
    EXPECT_FALSE(App().SplashScreen);
    EXPECT_TRUE(window.windowTitle().startsWith("The Brevane"));
    window.close();
    EXPECT_FALSE(App().MainConnection);
    EXPECT_FALSE(ui->ended);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MainWindowStart, ADatabaseThatCannotOpenEndsTheProgramWithTheReason) {
    App().MainConnection.reset();
    App().DbConnectionString = "Provider=SQLite;Data Source=/no/such/folder/desk.db";
    frmSearch window;
    EXPECT_THROW(window.Form_Load(), ProgramEnded);
    EXPECT_TRUE(ui->ended);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Error");
    const QString text = ui->messages[1].text;
    EXPECT_TRUE(text.startsWith("Could Not Open the SQL Server Database\n\n"
                                "Please contact your Help Desk or System Administrator. \n\n"
                                "The dwRc Code is 99\n\nThe Error Message (dwRc) is -"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nThank you."));
    EXPECT_EQ(ui->messages[1].icon(), 0);
}

TEST_F(MainWindowStart, ANullOptionEndsTheProgramWithItsNumber) {
    storeOption(opt::InactivateIdleUsers, QVariant());
    App().MainConnection.reset();
    frmSearch window;
    EXPECT_THROW(window.Form_Load(), ProgramEnded);
    EXPECT_TRUE(ui->ended);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "GetGlobalValues Error");
    // The start-up load cleared its error after its own box: only the result carries the number.
    EXPECT_TRUE(ui->messages[1].text.contains("The dwRc Code is 94\n\nThe Error Message (dwRc) is 0:  \n\nThank you."))
        << ui->messages[1].text.toStdString();
    // The window unloaded itself: the connection the open left is closed.
    EXPECT_FALSE(App().MainConnection);
}

TEST_F(MainWindowStart, TheEnhancedPassPhraseIsDecipheredFromTheStartupTail) {
    QStringList asked;
    QList<bool> quiet;
    SetPassPhraseDecipher([&](const QString& enciphered, bool quietly) {
        asked << enciphered;
        quiet << quietly;
        return QStringLiteral("phrase");
    });
    // Loaded whenever the tail carries a phrase; with the option off a failure is not told.
    App().StartupText = "ABCDconnNetworkPath:/srv/desk/A1B2C3";
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(asked, QStringList{"A1B2C3"});
    EXPECT_EQ(quiet, QList<bool>{true});
    EXPECT_EQ(App().EnhancedPassPhrase, "phrase");

    setOption(opt::EnhancedEncryption, true);
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(asked.last(), "A1B2C3");
    EXPECT_FALSE(quiet.last());
    EXPECT_EQ(App().EnhancedPassPhrase, "phrase");

    App().StartupText = "Tamberly MaskedF00D/x";
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(asked.last(), "F00D/x");

    // Without a tail and with the option off there is nothing to load.
    setOption(opt::EnhancedEncryption, false);
    App().StartupText = "ABCDconnNetworkPath:/srv/desk/";
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(App().EnhancedPassPhrase.isEmpty());
}
