// A letter mailed from the letter window through the desk's mail dialog reaches a local SMTP
// server (aiosmtpd, STARTTLS with a certificate authority made for the run): recipient,
// subject, and the letter's lines, which the window keeps with LF alone.
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/frmMail.h"
#include "platform/Clock.h"
#include "platform/MailService.h"
#include "profiles/frmProfileCor.h"
#include "support/LocalSmtpServer.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace brv;
using brv::test::kPassword;
using brv::test::kUser;

// Runs from the test's own certificates to the message the server stored. The steps depend on each
// other: the certificates must exist before the server starts, the server's port goes into the
// saved account, and the account must be saved before the letter window sends. The window lives in
// an inner scope, so it is gone by the time the server's messages are read.
TEST(ProfileCorMailTest, TheLetterReachesTheServer) {
    test::TestCertificates certs;
    ASSERT_TRUE(certs.make());
    test::TempHome home;
    test::ScopedUi ui;
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    App().UserDataFolder = home.path() + "/home/data/Orvenna/Brevane/";
    ASSERT_TRUE(QDir().mkpath(App().UserDataFolder));

    test::SmtpServer server("starttls", certs);
    const int port = server.port;
    ASSERT_GT(port, 0);

    // The account trusts the certificate authority made above, so the STARTTLS handshake with the
    // local server can be verified. The port is the one the server got when it started.
    MailAccount account;
    account.server = "localhost";
    account.port = port;
    account.security = MailSecurity::StartTls;
    account.user = kUser;
    account.sender = "concierge@hotel.example";
    account.caFile = certs.ca;
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, kPassword));

    {
        LetterValues v;
        v.EmailAddress = "ann@example.com";
        frmProfileCor w(v);  // no database here: the list is filled by hand
        ui->messages.clear();
        w.lstLetter->addItem("Welcome");
        w.lstLetter->setCurrentRow(0);
        w.txtCorrespondence->setPlainText("Dear Ann,\nWelcome back.\n");
        w.optMailBy_Click(1);
        // Queued before cmdSendLetter_Click, which opens the mail dialog modally and would
        // otherwise have nobody to answer it. The lambda returns a value, so gtest's ASSERT macros
        // cannot be used in it; EXPECT_NE and an early return take their place.
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* dlg = qobject_cast<frmMail*>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return 0;
            EXPECT_EQ(dlg->txtTo->text(), "ann@example.com");
            dlg->cmdSend_Click();
            return d->result();
        });
        w.cmdSendLetter_Click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
    }

    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject& got = messages[0];
    EXPECT_EQ(got["rcpt_tos"].toArray().toVariantList(), QVariantList{"ann@example.com"});
    EXPECT_EQ(got["subject"].toString(), "A Letter for you from ");
    // Each LF of the letter arrives as CRLF, the line end SMTP requires, and the closing line
    // break is kept.
    EXPECT_EQ(got["body"].toString(), "Dear Ann,\r\nWelcome back.\r\n");
}
