// The profile editor's indicator mail sent for real: the editor composes it, the desk's mail
// dialog shows it, the user sends, and a local SMTP server (aiosmtpd, with a test certificate
// authority made for the run) receives recipient, subject and body.
#include "ProfileFixture.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/frmMail.h"
#include "platform/Clock.h"
#include "profiles/frmProfileEdit.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace brv;

namespace {

const QString kUser = "desk";
const QString kPassword = "s3cret-Pass";

QString python() { return QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3"); }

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

// A certificate authority and a certificate for "localhost" issued by it.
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
               run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
                   f) &&
               run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                    "server.pem", "-days", "2", "-extfile", "server.ext"},
                   f);
    }
};

// The local server, started on a free port and stopped with the object.
class SmtpServer {
public:
    explicit SmtpServer(const Certificates& certs) {
        m_process.setProgram(python());
        m_process.setArguments({BREVANE_SMTP_TEST_SERVER, "--mode", "starttls", "--cert", certs.cert, "--key", certs.key,
                                "--user", kUser, "--password", kPassword, "--out", m_dir.path()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) return;
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(20000)) line += m_process.readAll();
        port = line.trimmed().toInt();
    }
    ~SmtpServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    int port = 0;
    QList<QJsonObject> messages() const {
        QList<QJsonObject> all;
        for (int n = 1;; ++n) {
            QFile f(QString("%1/message%2/message.json").arg(m_dir.path()).arg(n));
            if (!f.open(QIODevice::ReadOnly)) break;
            all.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return all;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace

class ProfileEditMailTest : public test::ProfileFixture {};

TEST_F(ProfileEditMailTest, TheIndicatorMailReachesTheServer) {
    Certificates certs;
    ASSERT_TRUE(certs.make());
    SmtpServer server(certs);
    ASSERT_GT(server.port, 0);
    MailAccount account;
    account.server = "localhost";
    account.port = server.port;
    account.security = MailSecurity::StartTls;
    account.user = kUser;
    account.sender = "concierge@hotel.example";
    account.caFile = certs.ca;
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, kPassword));

    addType("Allergy", 1);
    execute("UPDATE ProfileTS SET EmailAddress = 'kitchen@example.org' WHERE PreferenceType = 'Allergy'");
    const qint32 id = addProfile("Ann", "Able");
    addValue(id, "Allergy", "nuts", 1);
    ProfileEditRequest request;
    request.profileId = id;
    frmProfileEdit f(request);
    f.cboProfileType[1]->setCurrentIndex(f.cboProfileType[1]->findText("Allergy"));

    ui->modalHandlers.push_back([](QDialog* d) {
        auto* mail = qobject_cast<frmMail*>(d);
        EXPECT_NE(mail, nullptr);
        if (!mail) return 0;
        EXPECT_EQ(mail->txtTo->text(), "kitchen@example.org");
        mail->cmdSend_Click();
        return d->result();
    });
    f.cmdCreateEmail_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["rcpt_tos"].toArray().toVariantList(), QVariantList{"kitchen@example.org"});
    EXPECT_EQ(got[0]["subject"].toString(), "The Brevane:  Profile Notes - Ann Able");
    EXPECT_EQ(got[0]["body"].toString(), "\r\n\r\nAllergy:\r\n   nuts");
}
