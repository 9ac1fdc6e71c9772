// A certificate authority made for the run and a server certificate for "localhost" issued by
// it, for tests that speak TLS to a local server (the mail tests' SMTP server, the restaurant
// partner's stand-in), and the way such a server script is started.
#pragma once
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace brv::test {

// The Python that runs the tests' local servers.
inline QString python() { return QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3"); }

inline bool run(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ":\n"
                      << p.readAll().toStdString();
        return false;
    }
    return true;
}

// A certificate authority and a server certificate for "localhost" issued by it, and a
// second authority that issued nothing the server shows.
struct TestCertificates {
    QTemporaryDir dir;
    QString ca, otherCa, cert, key;

    bool make() {
        const QString f = dir.path();
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        const QStringList caExt = {"-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                   "keyUsage=critical,keyCertSign,cRLSign"};
        QFile ext(f + "/server.ext");
        if (!ext.open(QIODevice::WriteOnly)) return false;
        ext.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n");
        ext.close();
        ca = f + "/ca.pem";
        otherCa = f + "/other-ca.pem";
        cert = f + "/server.pem";
        key = f + "/server.key";
        return run("openssl", QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "ca.key", "-out", "ca.pem",
                   "-days", "2", "-subj", "/CN=Brevane Test CA"} + caExt, f) &&
               run("openssl", QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "other-ca.key", "-out",
                   "other-ca.pem", "-days", "2", "-subj", "/CN=Some Other CA"} + caExt, f) &&
               run("openssl", QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr",
                   "-subj", "/CN=localhost"}, f) &&
               run("openssl", {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                               "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}, f);
    }
};

// A test suite's certificates, made once for the suite; none when openssl failed (the
// failure is reported).
class WithTestCertificates : public ::testing::Test {
protected:
    static inline std::unique_ptr<TestCertificates> certs;
    static void SetUpTestSuite() {
        certs = std::make_unique<TestCertificates>();
        if (!certs->make()) certs.reset();
    }
    static void TearDownTestSuite() { certs.reset(); }
};

// A local server script run by the tests' Python: started with its arguments, it prints the
// port it listens on; it stops when its input ends (or is killed).
class ScriptServer {
public:
    explicit ScriptServer(const QStringList& arguments) {
        m_process.setProgram(python());
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) return;
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(20000)) line += m_process.readAll();
        port = line.trimmed().toInt();
    }
    ~ScriptServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ScriptServer(const ScriptServer&) = delete;
    ScriptServer& operator=(const ScriptServer&) = delete;

    int port = 0;

private:
    QProcess m_process;
};

} // namespace brv::test
