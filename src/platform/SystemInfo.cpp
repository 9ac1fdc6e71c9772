#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <optional>

namespace brv {

namespace {
std::optional<QString> g_computerName;
std::optional<ProgramIdentity> g_program;
}

QDateTime ProgramIdentity::fileTime() const {
    return QFileInfo(folder + "/" + fileName).lastModified();
}

QString SystemInfo::computerName() {
    if (g_computerName) return *g_computerName;
    return QSysInfo::machineHostName();
}

void SystemInfo::setComputerName(const QString& name) { g_computerName = name; }

QString SystemInfo::userName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    return user;
}

const ProgramIdentity& SystemInfo::program() {
    if (!g_program) {
        ProgramIdentity id;
        QFileInfo exe(QCoreApplication::applicationFilePath());
        id.folder = exe.absolutePath();
        id.fileName = exe.fileName();
        id.name = QStringLiteral("TheBVM");
        g_program = id;
    }
    return *g_program;
}

void SystemInfo::setProgram(const ProgramIdentity& identity) { g_program = identity; }

void SystemInfo::reset() {
    g_computerName.reset();
    g_program.reset();
}

} // namespace brv
