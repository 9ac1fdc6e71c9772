// A local SMTP server (aiosmtpd, tests/mail/smtp_server.py) for tests that send mail, with a
// certificate authority made for the run. A test target that includes this defines
// BREVANE_SMTP_TEST_SERVER as the script's path.
#pragma once
#include "support/TestCertificates.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brv::test {

inline const QString kUser = "desk";
inline const QString kPassword = "s3cret-Pass";

// The local server for one test: started on a free port, stopped when the object goes.
class SmtpServer {
public:
    SmtpServer(const QString& mode, const TestCertificates& certs) {
        m_out = m_dir.path();
        m_process.setProgram(python());
        m_process.setArguments({BREVANE_SMTP_TEST_SERVER, "--mode", mode, "--cert", certs.cert, "--key", certs.key,
                                "--user", kUser, "--password", kPassword, "--out", m_out});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) return;
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(20000)) line += m_process.readAll();
        port = line.trimmed().toInt();
    }
    ~SmtpServer() {
        m_process.closeWriteChannel(); // the server stops when its input ends
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    int port = 0;

    QList<QJsonObject> messages() const {
        QList<QJsonObject> all;
        for (int n = 1;; ++n) {
            QFile f(QString("%1/message%2/message.json").arg(m_out).arg(n));
            if (!f.open(QIODevice::ReadOnly)) break;
            all.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return all;
    }
    QByteArray file(int message, const QString& name) const {
        QFile f(QString("%1/message%2/%3").arg(m_out).arg(message).arg(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList logins() const {
        QFile f(m_out + "/logins.txt");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QString m_out;
    QProcess m_process;
};

} // namespace brv::test
