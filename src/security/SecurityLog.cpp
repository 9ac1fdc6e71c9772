#include "security/SecurityLog.h"

#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace brv {

namespace {
// How long a workstation waits for another one's append before it gives the line up.
constexpr int kLockWaitMs = 10000;
} // namespace

QString SecurityLogPath() {
    const QString folder = App().DatabaseFolder;
    if (folder.trimmed().isEmpty()) return QString();
    return folder + QStringLiteral("TheBVS.mdb");
}

void WriteSecurityLog(const QString& text) {
    try {
        const QString path = SecurityLogPath();
        if (path.isEmpty() || !QFileInfo(path).dir().exists()) return;
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(kLockWaitMs)) return;
        QByteArray out;
        if (!QFileInfo::exists(path))
            out += ("Logging File Created " + vb::stampText(Clock::now()) + "\r\n").toUtf8();
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\r', ' ').replace('\n', ' ');
        out += (line + "\r\n").toUtf8();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        file.write(out);
        file.close();
    } catch (const std::exception&) {
        // The log never stops the action it records.
    }
}

QString SecurityLogLine(const QString& who, const QString& action) {
    return QStringLiteral("User: ") + who + action + QStringLiteral(" on: ") +
           vb::format(Clock::now(), QStringLiteral("dddd, MM/DD/YYYY at hh:mm am/pm")) + QStringLiteral(" at PC Named: ") +
           App().WorkstationName;
}

} // namespace brv
