// A letter mailed from the letter window through the desk's mail dialog reaches a local SMTP
// server (aiosmtpd, STARTTLS with a certificate authority made for the run): recipient,
// subject, and the letter's lines, which the window keeps with LF alone.
#include "app/AppState.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/frmMail.h"
#include "platform/Clock.h"
#include "platform/MailService.h"
#include "profiles/frmProfileCor.h"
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

namespace {

const QString kUser = "desk";
const QString kPassword = "s3cret-Pass";

bool run(const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("openssl", arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "openssl " << arguments.join(' ').toStdString() << ":\n" << p.readAll().toStdString();
        return false;
    }
    return true;
}

// A certificate authority and a certificate for "localhost" it issued.
struct Certificates {
    QTemporaryDir dir;
    QString ca, cert, key;
    bool make() {
        const QString f = dir.path();
        QFile ext(f + "/server.ext");
        if (!ext.open(QIODevice::WriteOnly)) return false;
        ext.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n");
        ext.close();
        ca = f + "/ca.pem";
        cert = f + "/server.pem";
        key = f + "/server.key";
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        return run(QStringList{"req", "-x509"} + ec +
                       QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Brevane Test CA",
                                   "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                   "keyUsage=critical,keyCertSign,cRLSign"},
                   f) &&
               run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}, f) &&
               run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                    "server.pem", "-days", "2", "-extfile", "server.ext"},
                   f);
    }
};

} // namespace

TEST(ProfileCorMailTest, TheLetterReachesTheServer) {
    Certificates certs;
    ASSERT_TRUE(certs.make());
    test::TempHome home;
    test::ScopedUi ui;
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    App().UserDataFolder = home.path() + "/home/data/Orvenna/Brevane/";
    ASSERT_TRUE(QDir().mkpath(App().UserDataFolder));

    QTemporaryDir out;
    QProcess server;
    server.setProgram(QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3"));
    server.setArguments({BREVANE_SMTP_TEST_SERVER, "--mode", "starttls", "--cert", certs.cert, "--key", certs.key, "--user",
                         kUser, "--password", kPassword, "--out", out.path()});
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start();
    ASSERT_TRUE(server.waitForStarted(10000));
    QByteArray line;
    while (!line.contains('\n') && server.waitForReadyRead(20000)) line += server.readAll();
    const int port = line.trimmed().toInt();
    ASSERT_GT(port, 0);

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

    QFile f(out.path() + "/message1/message.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject got = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(got["rcpt_tos"].toArray().toVariantList(), QVariantList{"ann@example.com"});
    EXPECT_EQ(got["subject"].toString(), "A Letter for you from ");
    EXPECT_EQ(got["body"].toString(), "Dear Ann,\r\nWelcome back.\r\n");

    server.closeWriteChannel();  // the server stops when its input ends
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}
