#include "security/SecurityLog.h"

#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <utility>

namespace brv {

namespace {
// How long a workstation waits for another one's append before it gives the line up.
constexpr int kLockWaitMs = 10000;

// The line held for what has not come about yet (HoldSecurityLogLine), and the lines written
// since, which follow it.
QString& heldLine() {
    static ProcessWide<QString> line;
    return *line;
}
QStringList& linesBehind() {
    static ProcessWide<QStringList> lines;
    return *lines;
}

bool appendLine(const QString& text);
} // namespace

QString SecurityLogPath() {
    const QString folder = App().DatabaseFolder;
    if (folder.trimmed().isEmpty()) return QString();
    return folder + QStringLiteral("TheBVS.mdb");
}

bool WriteSecurityLog(const QString& text) {
    // Behind a held line, in the order things happened, until it is known whether it came about.
    if (!heldLine().isEmpty()) {
        linesBehind().append(text);
        return true;
    }
    return appendLine(text);
}

void HoldSecurityLogLine(const QString& text) { heldLine() = text; }

bool SecurityLogLineHeld() { return !heldLine().isEmpty(); }

void WriteHeldSecurityLogLine() {
    if (!heldLine().isEmpty()) appendLine(std::exchange(heldLine(), QString()));
    for (const QString& line : std::exchange(linesBehind(), QStringList())) appendLine(line);
}

void DropHeldSecurityLogLine() {
    heldLine().clear();
    for (const QString& line : std::exchange(linesBehind(), QStringList())) appendLine(line);
}

namespace {

bool appendLine(const QString& text) {
    try {
        const QString path = SecurityLogPath();
        if (path.isEmpty() || !QFileInfo(path).dir().exists()) return false;
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(kLockWaitMs)) return false;
        QByteArray out;
        if (!QFileInfo::exists(path))
            out += ("Logging File Created " + vb::stampText(Clock::now()) + "\r\n").toUtf8();
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\r', ' ').replace('\n', ' ');
        out += (line + "\r\n").toUtf8();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        const bool written = file.write(out) == out.size();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    } catch (const std::exception&) {
        // The log never stops the action it records.
        return false;
    }
}

} // namespace

const QString kDeletionNotLoggedText =
    QStringLiteral("The deletion was made, but its line could not be written to the security log.  Please tell your "
                   "administrator, so that it can be accounted for.");

void WriteDeletionLogLine(const QString& text) {
    if (!WriteSecurityLog(text)) Ui().msgBox(kDeletionNotLoggedText, vb::vbExclamation);
}

QString SecurityLogLine(const QString& who, const QString& action) {
    return QStringLiteral("User: ") + who + action + QStringLiteral(" on: ") +
           vb::format(Clock::now(), QStringLiteral("dddd, MM/DD/YYYY at hh:mm am/pm")) + QStringLiteral(" at PC Named: ") +
           App().WorkstationName;
}

} // namespace brv
