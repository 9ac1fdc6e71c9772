// The mail account in the user's settings file and its dialog, the recipient rule, and the
// header texts of an outgoing message.
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/SmtpMail.h"
#include "mail/frmMailAccount.h"
#include "platform/IniFile.h"
#include "security/modCryption.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// Checks how a mail account is saved, loaded, judged complete and edited, and how recipients and
// header texts are formed before anything is sent. Most account tests pass through the settings
// file: SaveMailAccount writes it, LoadMailAccount reads it back, and the dialog works on the same
// file. SetUp therefore sets and makes the user data folder before it asks for the file's path.
// The recipient and header tests call plain functions and need no file.
class MailAccountTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QString file;

    void SetUp() override {
        App().UserDataFolder = home.path() + "/data/";
        ASSERT_TRUE(QDir().mkpath(App().UserDataFolder));
        file = SettingsFilePath();
    }
    // An unreadable file gives an empty array, in which nothing can be found, so a check that a
    // text is absent means something only after a successful save.
    QByteArray fileText() const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Complete except for the password, which callers pass separately or put in
    // encipheredPassword; caFile stays empty.
    static MailAccount sample() {
        MailAccount a;
        a.server = "smtp.hotel.example";
        a.port = 465;
        a.security = MailSecurity::Tls;
        a.user = "concierge";
        a.sender = "concierge@hotel.example";
        return a;
    }
};

} // namespace

TEST_F(MailAccountTest, ThePasswordIsKeptOnlyEnciphered) {
    const QString password = "Very-Secret-42";
    ASSERT_TRUE(SaveMailAccount(file, sample(), password));
    EXPECT_FALSE(fileText().contains(password.toUtf8()));
    EXPECT_FALSE(fileText().toUpper().contains(password.toUpper().toUtf8().toHex().toUpper()));

    MailAccount a = LoadMailAccount(file);
    EXPECT_EQ(a.server, "smtp.hotel.example");
    EXPECT_EQ(a.port, 465);
    EXPECT_EQ(a.security, MailSecurity::Tls);
    EXPECT_EQ(a.user, "concierge");
    EXPECT_EQ(a.sender, "concierge@hotel.example");
    EXPECT_TRUE(MailAccountSetUp(a));
    EXPECT_EQ(DecryptText(a.encipheredPassword), password);

    // Saved again without a new password, the stored one stays.
    a.port = 2465;
    // No password is passed here, in contrast to the first save; the changed port must not cost
    // the user the stored password.
    ASSERT_TRUE(SaveMailAccount(file, a));
    EXPECT_EQ(DecryptText(LoadMailAccount(file).encipheredPassword), password);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MailAccountTest, AnUnknownSecurityModeStillEncrypts) {
    EXPECT_FALSE(MailAccountSetUp(LoadMailAccount(file))) << "no account yet";
    IniFile ini(file);
    ini.write("Mail", "SmtpServer", "smtp.hotel.example");
    // Whatever the file holds besides a known mode, the result is StartTls, so a mistyped or
    // emptied setting cannot lead to an unencrypted connection. Even SSL is not taken as another
    // word for TLS.
    for (const QString mode : {"None", "", "plain", "SSL"}) {
        ini.write("Mail", "SmtpSecurity", mode);
        EXPECT_EQ(LoadMailAccount(file).security, MailSecurity::StartTls) << mode.toStdString();
    }
    // The mode is matched without regard to case. It also decides the fallback port, so with abc
    // as the port, TLS gives 465.
    ini.write("Mail", "SmtpSecurity", "tls");
    ini.write("Mail", "SmtpPort", "abc");
    EXPECT_EQ(LoadMailAccount(file).security, MailSecurity::Tls);
    EXPECT_EQ(LoadMailAccount(file).port, 465) << "a port that is no number takes the mode's usual one";
}

TEST_F(MailAccountTest, WhatTheAccountNeeds) {
    // The file stays empty, because the rule tested here asks whether the CA file exists and not
    // what it contains.
    const QString caFile = home.path() + "/ca.pem";
    QFile ca(caFile);
    ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
    ca.close();
    // Each case changes one thing in a complete account; typed tells whether the user has entered
    // a password, and an empty problem means the account is accepted. The first three rows show
    // that a password must be either typed or already stored. The ports 0 and 65536 lie just
    // outside the permitted range.
    const struct { const char* name; std::function<void(MailAccount&)> change; bool typed; QString problem; } cases[] = {
        {"complete, password typed", [](MailAccount&) {}, true, ""},
        {"no password", [](MailAccount&) {}, false, "Please enter the password of the mail account."},
        {"password stored", [](MailAccount& a) { a.encipheredPassword = "G1AB"; }, false, ""},
        {"no server", [](MailAccount& a) { a.server = " "; }, true, "Please enter the mail server."},
        {"server with a path", [](MailAccount& a) { a.server = "smtp.hotel.example/x"; }, true,
         "The mail server must be a host name or an IP address."},
        {"server with a user", [](MailAccount& a) { a.server = "me@smtp.hotel.example"; }, true,
         "The mail server must be a host name or an IP address."},
        {"IPv6 server", [](MailAccount& a) { a.server = "::1"; }, true, ""},
        {"port 0", [](MailAccount& a) { a.port = 0; }, true, "The port must be a number from 1 to 65535."},
        {"port too high", [](MailAccount& a) { a.port = 65536; }, true, "The port must be a number from 1 to 65535."},
        {"no user", [](MailAccount& a) { a.user.clear(); }, true, "Please enter the user name of the mail account."},
        {"sender not an address", [](MailAccount& a) { a.sender = "Concierge Desk"; }, true,
         "Please enter the sender's e-mail address."},
        {"CA file missing", [&](MailAccount& a) { a.caFile = caFile + ".gone"; }, true,
         "The CA file " + caFile + ".gone does not exist."},
        {"CA file present", [&](MailAccount& a) { a.caFile = caFile; }, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh sample for each case keeps one change from hiding the effect of the next.
        MailAccount a = sample();
        c.change(a);
        EXPECT_EQ(MailAccountProblem(a, c.typed), c.problem) << c.name;
    }
}

TEST_F(MailAccountTest, TheRecipientRule) {
    // Semicolons and commas both separate addresses, blanks around them are dropped, and angle
    // brackets are removed when they enclose the entire entry. One bad entry refuses the whole
    // field, as with the good address followed by the placeholder. A line break inside an address
    // must be refused, since it could begin another SMTP command.
    const struct { QString to; QStringList addresses; bool refused; } cases[] = {
        {"guest@example.com", {"guest@example.com"}, false},
        {" guest@example.com ; <b.o'neil+desk@mail.example.org>, c@d", {"guest@example.com", "b.o'neil+desk@mail.example.org", "c@d"}, false},
        {"Receipient", {}, true},
        {"RECEIPIENT", {}, true},
        {"", {}, true},
        {";", {}, true},
        {"guest@example.com, Receipient", {}, true},
        {"guest@", {}, true},
        {"@example.com", {}, true},
        {"guest@exa mple.com", {}, true},
        {"Guest <guest@example.com>", {}, true},
        {"guest@example.com\nRCPT TO:<x@y.z>", {}, true},
        {"gäst@example.com", {}, true},
    };
    for (const auto& c : cases) {
        const Recipients r = ParseRecipients(c.to);
        EXPECT_EQ(!r.problem.isEmpty(), c.refused) << c.to.toStdString();
        if (!c.refused) {
            EXPECT_EQ(r.addresses, c.addresses) << c.to.toStdString();
        }
    }
}

TEST_F(MailAccountTest, HeaderTextsOfAMessage) {
    EXPECT_EQ(MailSubjectHeader("From:  The Grand Hotel"), "From:  The Grand Hotel");
    // CR and LF each become a blank, hence the two blanks before Bcc; the text stays part of the
    // subject and cannot begin a header of its own.
    EXPECT_EQ(MailSubjectHeader("From:  Line one\r\nBcc: spy@example.net"), "From:  Line one  Bcc: spy@example.net");
    // Other than ASCII: encoded words of whole characters, none longer than a header line allows.
    const QString subject = "From:  Hôtel Brévane — " + QString(40, QChar(0x00E9)) + " 🛎";
    const QByteArray header = MailSubjectHeader(subject);
    QString decoded;
    for (const QByteArray& word : header.split(' ')) {
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.toStdString();
        EXPECT_LE(word.size(), 75);
        // The opening mark has 10 characters and the closing one 2, which leaves size - 12 for the
        // Base64 text. Each word is decoded by itself, so a character split between two words
        // would come out damaged and the comparison below would fail.
        decoded += QString::fromUtf8(QByteArray::fromBase64(word.mid(10, word.size() - 12)));
    }
    EXPECT_EQ(decoded, subject);

    // A lone LF and a lone CR both become CRLF, while an existing CRLF is not doubled.
    EXPECT_EQ(MailBodyText(" \r\nLine\nNext\rLast"), " \r\nLine\r\nNext\r\nLast");
    // The zone is given in seconds east of UTC: -5 * 3600 is written as -0500, and 5 * 3600 + 1800
    // below as +0530.
    EXPECT_EQ(MailDateHeader(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 5), QTimeZone(-5 * 3600))),
              "Sun, 13 Dec 2026 09:30:05 -0500");
    EXPECT_EQ(MailDateHeader(QDateTime(QDate(2026, 7, 1), QTime(23, 0), QTimeZone(5 * 3600 + 1800))),
              "Wed, 01 Jul 2026 23:00:00 +0530");
}

TEST_F(MailAccountTest, TheDialogNeverShowsTheStoredPassword) {
    ASSERT_TRUE(SaveMailAccount(file, sample(), "Very-Secret-42"));
    {
        frmMailAccount dlg;
        EXPECT_EQ(dlg.txtServer->text(), "smtp.hotel.example");
        EXPECT_EQ(dlg.txtPort->text(), "465");
        EXPECT_EQ(dlg.cboSecurity->currentText(), "TLS");
        EXPECT_TRUE(dlg.txtPassword->text().isEmpty());
        EXPECT_EQ(dlg.txtPassword->echoMode(), QLineEdit::Password);
        // Switching the mode moves a port left at the usual number along.
        dlg.cboSecurity->setCurrentIndex(0);
        EXPECT_EQ(dlg.txtPort->text(), "587");
        dlg.txtPort->setText("2525");
        dlg.cboSecurity->setCurrentIndex(1);
        // 2525 is not the usual port of either mode, so it counts as the user's own choice and
        // survives the switch.
        EXPECT_EQ(dlg.txtPort->text(), "2525");
        // Saved without typing a password: the stored one stays.
        dlg.txtUser->setText("night.desk");
        dlg.cmdOK_Click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    MailAccount a = LoadMailAccount(file);
    EXPECT_EQ(a.user, "night.desk");
    EXPECT_EQ(a.port, 2525);
    EXPECT_EQ(DecryptText(a.encipheredPassword), "Very-Secret-42");

    // A second dialog on the same file: the bad sender must stop the save as a whole, including
    // the new password typed beside it.
    frmMailAccount dlg;
    dlg.txtSender->setText("not an address");
    dlg.txtPassword->setText("Another-Secret");
    dlg.cmdOK_Click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ui->texts(), QStringList{"Please enter the sender's e-mail address."});
    EXPECT_EQ(DecryptText(LoadMailAccount(file).encipheredPassword), "Very-Secret-42") << "nothing saved";
}
