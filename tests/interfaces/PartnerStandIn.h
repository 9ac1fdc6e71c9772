// A stand-in for the restaurant partner's site (partner_server.py): HTTPS with the run's
// certificate authority, or plain HTTP without one. A test file that includes this is given
// BREVANE_PARTNER_TEST_SERVER, the script's path.
#pragma once
#include "support/TestCertificates.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brv::test {

// The stand-in for one test: started on a free port, stopped when the object goes.
class PartnerStandIn {
public:
    explicit PartnerStandIn(const TestCertificates* certs) {
        QStringList arguments{BREVANE_PARTNER_TEST_SERVER, "--out", m_dir.path()};
        if (certs) arguments << "--cert" << certs->cert << "--key" << certs->key;
        m_process.setProgram(test::python());
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) return;
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(20000)) line += m_process.readAll();
        port = line.trimmed().toInt();
    }
    ~PartnerStandIn() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    void reply(int status, const QByteArray& latin1Body, double delay = 0) {
        QJsonObject o{{"status", status}, {"body", QString::fromLatin1(latin1Body)}, {"delay", delay}};
        QFile f(m_dir.path() + "/reply.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(o).toJson());
    }
    QList<QJsonObject> requests() const {
        QList<QJsonObject> all;
        for (int n = 1;; ++n) {
            QFile f(QString("%1/request%2.json").arg(m_dir.path()).arg(n));
            if (!f.open(QIODevice::ReadOnly)) break;
            all.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return all;
    }
    int port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace brv::test
