/*
 * Lets copies of the program started by the same user from the same file find each other over a
 * local socket. The first copy listens and answers one-line requests with "1" or "0"; a later one
 * asks whether a copy is running or has it bring a window forward. Both sides get the socket's
 * name from socketName, so they meet only if they pass the same program name, upper or lower case
 * aside.
 */
#include "platform/RunningCopy.h"

#include "platform/ProcessWide.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <functional>

namespace brv {

QString RunningCopy::socketName(const QString& programName) {
    // One socket per program file and user: copies started from the same file meet here.
    const ProgramIdentity& id = SystemInfo::program();
    // The hash keeps the name short whatever the path's length: 12 hex digits of it are used.
    const QByteArray where = (id.folder + "/" + id.fileName).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(where, QCryptographicHash::Sha1).toHex().left(12));
    return QStringLiteral("brevane-%1-%2-%3").arg(programName.toUpper(), SystemInfo::userName(), tag);
}

// The result is never null. When another copy answers the probe, the object comes back without
// listening, so callers must ask isListening.
std::unique_ptr<RunningCopy> RunningCopy::listen(const QString& programName) {
    std::unique_ptr<RunningCopy> copy(new RunningCopy());
    copy->m_server = new QLocalServer(copy.get());
    // Has to be set before listen, which creates the socket with these access rights.
    copy->m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = socketName(programName);
    // A copy that is still running accepts a connection: its socket is left alone (listening
    // would take the name over). A socket left by a copy that ended abnormally accepts
    // nothing: it is removed and taken over.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return copy;
    }
    QLocalServer::removeServer(name);
    copy->m_server->listen(name);
    QObject::connect(copy->m_server, &QLocalServer::newConnection, copy.get(), [server = copy->m_server] {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // A request may arrive in parts; nothing is read until its line end is there.
                if (!socket->canReadLine()) return;
                const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                QByteArray answer = "0\n";
                // "ACTIVATE " is 9 characters long, so "ACTIVATE Orders" passes on "Orders".
                if (line.startsWith("ACTIVATE ")) answer = activateLocalWindow(line.mid(9)) ? "1\n" : "0\n";
                else if (line == "PING") answer = "1\n";
                socket->write(answer);
                socket->flush();
            });
        }
    });
    return copy;
}

bool RunningCopy::isListening() const { return m_server && m_server->isListening(); }

RunningCopy::~RunningCopy() {
    if (m_server) m_server->close();
}

namespace {
// Blocks until the answer's line is complete. No connection within a second, or 3 seconds without
// new data, gives an empty string, which both callers take as no.
QString ask(const QString& programName, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(RunningCopy::socketName(programName));
    if (!socket.waitForConnected(1000)) return QString();
    socket.write(request + "\n");
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(3000)) return QString();
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}
} // namespace

bool RunningCopy::anotherCopyRunning(const QString& programName) { return ask(programName, "PING") == "1"; }

bool RunningCopy::activateRunningWindow(const QString& programName, const QString& titlePrefix) {
    // The request ends at the first line break, so the prefix must be a single line.
    return ask(programName, "ACTIVATE " + titlePrefix.toUtf8()) == "1";
}

namespace {
std::function<bool(const QString&)>& windowActivator() {
    static ProcessWide<std::function<bool(const QString&)>> activator;
    return *activator;
}
} // namespace

void RunningCopy::setWindowActivator(std::function<bool(const QString& titlePrefix)> activator) {
    windowActivator() = std::move(activator);
}

bool RunningCopy::activateLocalWindow(const QString& titlePrefix) {
    const auto& activator = windowActivator();
    // Until an activator is set the answer is false, which the asking copy receives as "0".
    return activator ? activator(titlePrefix) : false;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_RunningCopy.cpp"
