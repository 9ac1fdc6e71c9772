/*
 * Answers from one static record, where a value that was set wins; otherwise the computer's name
 * is asked of the system at each call, while the program's identity is worked out at first use and
 * kept.
 */
#include "platform/SystemInfo.h"

#include "platform/ProcessWide.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <optional>

namespace brv {

namespace {
// The workstation's name and the program's identity where they were set (tests); the
// program's identity is otherwise read once.
struct Facts {
    std::optional<QString> computerName;
    std::optional<ProgramIdentity> program;
};
Facts& facts() {
    static ProcessWide<Facts> f;
    return *f;
}
} // namespace

// Looks at the disk on each call; a missing file gives an invalid time.
QDateTime ProgramIdentity::fileTime() const {
    return QFileInfo(folder + "/" + fileName).lastModified();
}

QString SystemInfo::computerName() {
    if (facts().computerName) return *facts().computerName;
    return QSysInfo::machineHostName();
}

void SystemInfo::setComputerName(const QString& name) { facts().computerName = name; }

QString SystemInfo::userName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    return user;
}

// The reference points into the shared record, so copy it if it must outlast setProgram() or
// reset().
const ProgramIdentity& SystemInfo::program() {
    if (!facts().program) {
        ProgramIdentity id;
        QFileInfo exe(QCoreApplication::applicationFilePath());
        id.folder = exe.absolutePath();
        id.fileName = exe.fileName();
        id.name = QStringLiteral("TheBVM");
        facts().program = id;
    }
    return *facts().program;
}

void SystemInfo::setProgram(const ProgramIdentity& identity) { facts().program = identity; }

// Empties both values, so the next program() reads the running file again.
void SystemInfo::reset() { facts() = Facts(); }

} // namespace brv
