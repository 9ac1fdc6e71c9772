// The local stand-ins of other systems that tests (and benchmarks) speak to: a small Python
// script started with its arguments, and a certificate authority made for the run with a
// server certificate for "localhost" issued by it. Without the test framework, so that a
// benchmark can start a stand-in too; TestCertificates.h gives tests the certificates per suite.
#pragma once
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brv::test {

// The Python that runs the tests' local servers.
inline QString python() { return QFileInfo::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3"); }

// Runs a tool to its end in a folder; false, with what it said, when it failed.
inline bool RunTool(const QString& program, const QStringList& arguments, const QString& folder, QString* failure) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (failure) *failure = program + " " + arguments.join(' ') + ":\n" + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

// A certificate authority and a server certificate for "localhost" issued by it, and a
// second authority that issued nothing the server shows.
struct TestCertificates {
    QTemporaryDir dir;
    QString ca, otherCa, cert, key;

    bool make(QString* failure = nullptr) {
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
        const auto run = [&](const QStringList& arguments) { return RunTool("openssl", arguments, f, failure); };
        return run(QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                   "-subj", "/CN=Brevane Test CA"} + caExt) &&
               run(QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "other-ca.key", "-out", "other-ca.pem",
                   "-days", "2", "-subj", "/CN=Some Other CA"} + caExt) &&
               run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                   "/CN=localhost"}) &&
               run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                    "server.pem", "-days", "2", "-extfile", "server.ext"});
    }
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

// The arguments of a stand-in script that records its requests in `folder`: HTTPS with the
// run's certificate for "localhost" when `certs` is given, plain HTTP without.
inline QStringList StandInArguments(const QString& script, const QString& folder, const TestCertificates* certs) {
    QStringList list{script, "--out", folder};
    if (certs) list << "--cert" << certs->cert << "--key" << certs->key;
    return list;
}

// The requests a stand-in recorded in `folder` (request1.json, request2.json ...), in order.
inline QList<QJsonObject> RecordedRequests(const QString& folder) {
    QList<QJsonObject> all;
    for (int n = 1;; ++n) {
        QFile f(QString("%1/request%2.json").arg(folder).arg(n));
        if (!f.open(QIODevice::ReadOnly)) break;
        all.append(QJsonDocument::fromJson(f.readAll()).object());
    }
    return all;
}

} // namespace brv::test
