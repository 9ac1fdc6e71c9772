// Mail through the desk's mail dialog against a local SMTP server (aiosmtpd) with a test
// certificate authority made for the run: what arrives, and what the dialog shows when the
// server cannot be reached, refuses the login, is not trusted or offers no encryption.
#include "app/AppState.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/SmtpMail.h"
#include "mail/frmMail.h"
#include "mail/frmMailAccount.h"
#include "platform/Clock.h"
#include "platform/MailService.h"
#include "support/LocalSmtpServer.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace brv;
using brv::test::kPassword;
using brv::test::kUser;
using brv::test::SmtpServer;
using brv::test::TestCertificates;

namespace {

// Sends mail through the real dialog to a local SMTP server and compares what the server recorded
// with what the user entered. A test starts a server in one of its modes, saves an account that
// points at its port, and runs the dialog through compose() or handlers of its own. The base class
// supplies the certificates, and the account trusts their test authority. Afterwards the server's
// lists of messages and logins show what really reached it.
class SmtpMailTest : public test::WithTestCertificates<> {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QTemporaryDir work;

    void SetUp() override {
        ASSERT_TRUE(certs) << "the test certificates could not be made";
        // Fixes the desk's time, so that the Date header of a sent message can be compared
        // exactly.
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
        App().UserDataFolder = home.path() + "/home/data/Orvenna/Brevane/";
        ASSERT_TRUE(QDir().mkpath(App().UserDataFolder));
    }

    // Uses the name localhost because the server's certificate is issued for it; an IP address
    // would fail the name check even though it reaches the same server.
    MailAccount account(int port, MailSecurity security = MailSecurity::StartTls) const {
        MailAccount a;
        a.server = "localhost";
        a.port = port;
        a.security = security;
        a.user = kUser;
        a.sender = "concierge@hotel.example";
        a.caFile = certs->ca;
        return a;
    }
    // A failed assertion in here leaves just this helper and not the calling test, which runs on
    // with the failure recorded.
    void saveAccount(const MailAccount& a, const QString& password = kPassword) {
        ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), a, password));
    }
    // The file is closed on return, so its bytes are written out before the dialog reads them, and
    // it lasts as long as the fixture's work folder.
    QString attachment(const QString& name, const QByteArray& bytes) {
        const QString path = work.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Sends the message through the desk's composer; `drive` presses the dialog's buttons.
    bool compose(const MailMessage& m, std::function<void(frmMail*)> drive) {
        // The handler must be queued before ComposeMail, which opens the dialog modally and comes
        // back only when the handler has finished. The dialog's own result is passed on, so
        // pressing no button counts as not sent.
        ui->modalHandlers.push_back([drive](QDialog* d) {
            auto* dlg = qobject_cast<frmMail*>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg) drive(dlg);
            return d->result();
        });
        return ComposeMail(m, nullptr);
    }
};


// Gives 256 bytes for each round, among them NUL, CR, LF and values above 127, so that any change
// to binary data on the way shows up.
QByteArray everyByte(int times) {
    QByteArray bytes;
    for (int t = 0; t < times; ++t)
        for (int b = 0; b < 256; ++b) bytes.append(char(b));
    return bytes;
}

} // namespace

TEST_F(SmtpMailTest, TheMessageArrivesWhole) {
    SmtpServer server("starttls", *certs);
    ASSERT_GT(server.port, 0);
    saveAccount(account(server.port));
    // 300 rounds make 76800 bytes of content between the PDF marks, enough to need many lines of
    // encoded text.
    const QByteArray pdf = "%PDF-1.4\r\n" + everyByte(300) + "\r\n%%EOF\r\n";
    const QByteArray picture = everyByte(3);
    const MailMessage m{"Receipient", "From:  Hôtel Brévane, Zürich", " \r\nYour confirmation is attached.\r\n",
                        {attachment("Guest Confirmation.pdf", pdf), attachment("map.png", picture)}};

    const bool sent = compose(m, [](frmMail* dlg) {
        // What the window asked for stands in the controls; the user puts in the guest's address.
        EXPECT_EQ(dlg->txtTo->text(), "Receipient");
        EXPECT_EQ(dlg->txtSubject->text(), "From:  Hôtel Brévane, Zürich");
        EXPECT_EQ(dlg->txtBody->toPlainText(), " \nYour confirmation is attached.\n");
        // Replaces the placeholder with two addresses in the untidy form a user may type; the
        // recorded recipients below must be free of blanks and brackets.
        dlg->txtTo->setText(" guest@example.com; <second@example.org> ");
        dlg->cmdSend_Click();
    });
    EXPECT_TRUE(sent);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    const QList<QJsonObject> got = server.messages();
    // Has to stop the test on a mismatch, because got[0] is read next.
    ASSERT_EQ(got.size(), 1);
    const QJsonObject& r = got[0];
    EXPECT_EQ(r["mail_from"].toString(), "concierge@hotel.example");
    // The envelope recipients are compared apart from the To header further down, since the two
    // travel separately in SMTP and either could be wrong alone.
    EXPECT_EQ(r["rcpt_tos"].toArray().toVariantList(), (QVariantList{"guest@example.com", "second@example.org"}));
    EXPECT_EQ(r["login"].toString(), kUser);
    EXPECT_EQ(r["from"].toString(), "concierge@hotel.example");
    EXPECT_EQ(r["to"].toString(), "guest@example.com, second@example.org");
    EXPECT_EQ(r["subject"].toString(), "From:  Hôtel Brévane, Zürich");
    EXPECT_EQ(r["date"].toString(), MailDateHeader(QDateTime(QDate(2026, 12, 13), QTime(9, 30))));
    // The dialog held these line ends as LF, so CRLF shows that they were turned back for sending,
    // and the blank at the start has survived.
    EXPECT_EQ(r["body"].toString(), " \r\nYour confirmation is attached.\r\n");
    const QJsonArray files = r["attachments"].toArray();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].toObject()["filename"].toString(), "Guest Confirmation.pdf");
    EXPECT_EQ(files[0].toObject()["type"].toString(), "application/pdf");
    // Messages are counted from 1 and attachments from 0. The comparison covers every byte,
    // including the CRLF pairs inside the file.
    EXPECT_EQ(server.file(1, "attachment0"), pdf);
    EXPECT_EQ(files[1].toObject()["filename"].toString(), "map.png");
    EXPECT_EQ(server.file(1, "attachment1"), picture);
    // One login serves both recipients, as the message is delivered in a single session.
    EXPECT_EQ(server.logins(), QStringList{"desk accepted"});
}

TEST_F(SmtpMailTest, TlsFromTheFirstByte) {
    SmtpServer server("tls", *certs);
    ASSERT_GT(server.port, 0);
    // The mode of the account has to match that of the server: here encryption starts with the
    // connection and there is no STARTTLS step.
    saveAccount(account(server.port, MailSecurity::Tls));
    const QByteArray pdf = everyByte(10);
    EXPECT_TRUE(compose({"guest@example.com", "From:  ", " \r\n", {attachment("Report.pdf", pdf)}},
                        [](frmMail* dlg) { dlg->cmdSend_Click(); }));
    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    // The two blanks at the end of the subject must not be trimmed on the way.
    EXPECT_EQ(got[0]["subject"].toString(), "From:  ");
    EXPECT_EQ(server.file(1, "attachment0"), pdf);
}

TEST_F(SmtpMailTest, AMissingOrPlaceholderRecipientIsRefused) {
    // The server runs and the account is complete, so the recipient remains the one reason for a
    // refusal.
    SmtpServer server("starttls", *certs);
    ASSERT_GT(server.port, 0);
    saveAccount(account(server.port));
    const QString pdf = attachment("Report.pdf", "%PDF");
    // The placeholder is recognised in any case and with blanks around it. Alone it counts as a
    // missing address, but beside a real one the message names it, so the user knows which entry
    // to replace. Separators without an address also count as missing.
    const struct { QString to; QString message; } cases[] = {
        {"Receipient", "Please enter the recipient's e-mail address."},
        {" receipient ", "Please enter the recipient's e-mail address."},
        {"", "Please enter the recipient's e-mail address."},
        {" ; , ", "Please enter the recipient's e-mail address."},
        {"guest@example.com; Receipient", "Please enter the recipient's e-mail address in place of \"Receipient\"."},
        {"John Smith", "\"John Smith\" is not an e-mail address."},
        {"guest@example.com\r\nBcc: spy@example.net", "\"guest@example.com\r\nBcc: spy@example.net\" is not an e-mail address."},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_FALSE(compose({c.to, "From:  ", " \r\n", {pdf}}, [&](frmMail* dlg) {
            dlg->cmdSend_Click();
            EXPECT_NE(dlg->result(), QDialog::Accepted);
            // A refused send leaves the dialog open, so the handler has to cancel it to finish
            // with a result other than Accepted.
            dlg->cmdCancel_Click();
        })) << c.to.toStdString();
        EXPECT_EQ(ui->texts(), QStringList{c.message}) << c.to.toStdString();
    }
    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_TRUE(server.logins().isEmpty()) << "the server is not even asked";
}

TEST_F(SmtpMailTest, AFailedSendShowsItsReasonAndTheDialogStaysOpen) {
    SmtpServer starttls("starttls", *certs);
    SmtpServer plain("plain", *certs);
    ASSERT_GT(starttls.port, 0);
    ASSERT_GT(plain.port, 0);
    QTcpServer closed; // a port on which nobody listens
    // Listening briefly makes the system assign a free port; once closed again, the number belongs
    // to a port that refuses connections.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int noServerPort = closed.serverPort();
    closed.close();

    MailAccount wrongPassword = account(starttls.port);
    MailAccount untrusted = account(starttls.port);
    // A valid authority, but not the one that issued the server's certificate, so the chain cannot
    // be verified.
    untrusted.caFile = certs->otherCa;
    MailAccount otherName = account(starttls.port);
    otherName.server = "127.0.0.1"; // the certificate names localhost only
    MailAccount noStartTls = account(plain.port);
    MailAccount noServer = account(noServerPort);
    // The server waits to speak plain SMTP first while the client starts a TLS handshake, so no
    // encrypted connection comes about.
    MailAccount tlsOnStartTlsPort = account(starttls.port, MailSecurity::Tls);
    // Each case pairs an account and a password with the reason expected at the start of the
    // message. All but the first fail before any login, which the counts at the end rely on.
    const struct { const char* name; MailAccount account; QString password; QString reason; } cases[] = {
        {"wrong password", wrongPassword, "wrong", "The mail server refused the user name or password of the mail account."},
        {"untrusted certificate", untrusted, kPassword,
         "The certificate of the mail server localhost is not trusted or is not issued for that name."},
        {"certificate of another name", otherName, kPassword,
         "The certificate of the mail server 127.0.0.1 is not trusted or is not issued for that name."},
        {"no STARTTLS", noStartTls, kPassword,
         "The mail server localhost does not offer an encrypted connection (STARTTLS); the desk does not send mail in "
         "the clear."},
        {"no server", noServer, kPassword,
         QString("The mail server localhost could not be reached on port %1.").arg(noServerPort)},
        {"TLS where the server expects STARTTLS", tlsOnStartTlsPort, kPassword,
         "The encrypted connection to the mail server localhost could not be made."},
    };
    const QString pdf = attachment("Report.pdf", everyByte(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui->messages.clear();
        // Saved before the dialog opens, overwriting the corrected account that the preceding case
        // left behind.
        saveAccount(c.account, c.password);
        const bool sent = compose({"guest@example.com", "From:  ", " \r\n", {pdf}}, [&](frmMail* dlg) {
            dlg->cmdSend_Click();
            // These checks follow the click directly, so the click handler must not return before
            // the attempt is over and the button is usable again.
            EXPECT_NE(dlg->result(), QDialog::Accepted);
            EXPECT_FALSE(dlg->sending());
            EXPECT_TRUE(dlg->cmdSend->isEnabled());
            EXPECT_EQ(dlg->txtTo->text(), "guest@example.com") << "what the user typed stays";
            // On a mismatch this leaves the handler before messages[0] is read; the second send is
            // then skipped and the check of sent fails as well.
            ASSERT_EQ(ui->messages.size(), 1u);
            // Compares just the beginning, which leaves room for further details after the reason.
            EXPECT_TRUE(ui->messages[0].text.startsWith("The message was not sent.\n\n" + c.reason))
                << ui->messages[0].text.toStdString();
            EXPECT_FALSE(ui->messages[0].text.contains(kPassword));
            EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);

            // Still open: with the account put right the same message goes.
            saveAccount(account(starttls.port));
            dlg->cmdSend_Click();
        });
        EXPECT_TRUE(sent);
        // Still the one message from the failed attempt: the successful second send adds none.
        EXPECT_EQ(ui->messages.size(), 1u);
    }
    // Each of the six cases ends in one successful send to this server, so six messages are
    // expected, and none from the failed attempts.
    EXPECT_EQ(starttls.messages().size(), int(std::size(cases)));
    EXPECT_TRUE(plain.messages().isEmpty());
    EXPECT_TRUE(plain.logins().isEmpty()) << "no login goes over a plain connection";
    // Just the wrong password gets as far as a refused login; the other failures end while
    // connecting or setting up encryption.
    EXPECT_EQ(starttls.logins().count("desk refused"), 1);
}

// One press of Send has to lead through the account dialog and on to the delivery, without a
// second press.
TEST_F(SmtpMailTest, WithoutAnAccountTheAccountDialogComesFirst) {
    SmtpServer server("starttls", *certs);
    ASSERT_GT(server.port, 0);
    const int port = server.port;
    const QString ca = certs->ca;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<frmMail*>(d);
        dlg->txtTo->setText("guest@example.com");
        // Queued from inside the first handler and before Send is pressed, because the account
        // dialog opens while cmdSend_Click is still running.
        ui->modalHandlers.push_back([&](QDialog* a) {
            auto* acc = qobject_cast<frmMailAccount*>(a);
            EXPECT_NE(acc, nullptr);
            acc->txtServer->setText("localhost");
            acc->txtPort->setText(QString::number(port));
            acc->txtUser->setText(kUser);
            acc->txtPassword->setText(kPassword);
            acc->txtSender->setText("concierge@hotel.example");
            acc->txtCAFile->setText(ca);
            // OK saves the account and closes this dialog; control then returns to the waiting
            // send, which goes on with the new settings.
            acc->cmdOK_Click();
            return a->result();
        });
        dlg->cmdSend_Click();
        return d->result();
    });
    EXPECT_TRUE(ComposeMail({"Receipient", "From:  ", " \r\n", {}}, nullptr));
    // The notice about the missing account is the single message; neither the saving nor the send
    // that follows may add another.
    EXPECT_EQ(ui->texts(), QStringList{"The mail account is not set up yet: please enter its settings."});
    EXPECT_EQ(server.messages().size(), 1);
}
