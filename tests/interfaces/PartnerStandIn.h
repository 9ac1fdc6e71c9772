// A stand-in for the restaurant partner's site (partner_server.py): HTTPS with the run's
// certificate authority, or plain HTTP without one. A test file that includes this is given
// BREVANE_PARTNER_TEST_SERVER, the script's path.
#pragma once
#include "support/TestCertificates.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brv::test {

// The stand-in for one test: started on a free port, stopped when the object goes.
class PartnerStandIn {
public:
    explicit PartnerStandIn(const TestCertificates* certs) : m_server(arguments(certs)), port(m_server.port) {}

    // redirect: a base address every request is sent on to first; drop: "close", "reset" or
    // "status", how the answer breaks off after the whole request was read (see partner_server.py).
    void reply(int status, const QByteArray& latin1Body, double delay = 0, const QString& redirect = QString(),
               const QString& drop = QString()) {
        QJsonObject o{{"status", status}, {"body", QString::fromLatin1(latin1Body)}, {"delay", delay}};
        if (!redirect.isEmpty()) o["redirect"] = redirect;
        if (!drop.isEmpty()) o["drop"] = drop;
        write(o);
    }
    // Every request is sent back (307) to its own address.
    void loop() { write(QJsonObject{{"loop", true}}); }
    // Every request is sent on (307) to its own path with a query it has not had ("?x=1", ...).
    void chain() { write(QJsonObject{{"chain", true}}); }
    // The answer's headers go out at once, its body one byte at a time, `seconds` apart.
    void trickle(int status, const QByteArray& latin1Body, double seconds) {
        write(QJsonObject{{"status", status}, {"body", QString::fromLatin1(latin1Body)}, {"trickle", seconds}});
    }
    // An answer of `bytes` bytes: the body given, then filler; its length announced, or not
    // (sent in chunks).
    void large(int status, const QByteArray& latin1Body, qint64 bytes, bool announced = true) {
        write(QJsonObject{{"status", status}, {"body", QString::fromLatin1(latin1Body)}, {"size", double(bytes)},
                          {"chunked", !announced}});
    }
    QList<QJsonObject> requests() const { return RecordedRequests(m_dir.path()); }

private:
    void write(const QJsonObject& o) {
        QFile f(m_dir.path() + "/reply.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(o).toJson());
    }
    QStringList arguments(const TestCertificates* certs) const {
        return StandInArguments(BREVANE_PARTNER_TEST_SERVER, m_dir.path(), certs);
    }
    QTemporaryDir m_dir;
    ScriptServer m_server;

public:
    const int port;  // the stand-in's, 0 when it did not start (declared after the server it reads)
};

} // namespace brv::test
