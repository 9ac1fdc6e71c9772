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
    SmtpServer(const QString& mode, const TestCertificates& certs)
        : m_out(m_dir.path()),
          m_server({BREVANE_SMTP_TEST_SERVER, "--mode", mode, "--cert", certs.cert, "--key", certs.key, "--user", kUser,
                    "--password", kPassword, "--out", m_out}),
          port(m_server.port) {}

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
    ScriptServer m_server;

public:
    const int port;  // the server's, 0 when it did not start (declared after the server it reads)
};

} // namespace brv::test
