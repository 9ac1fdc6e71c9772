#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace brv {

namespace {
const QString kSub = QStringLiteral("Orvenna/Brevane/");

QString firstOf(const QString& envName, const QString& fallback) {
    const QString list = qEnvironmentVariable(envName.toLatin1().constData());
    const QString first = list.section(':', 0, 0);
    return first.isEmpty() ? fallback : first;
}
} // namespace

QString Folders::withSlash(QString folder) {
    folder.replace('\\', '/');
    while (folder.endsWith('/') && folder.size() > 1) folder.chop(1);
    return folder + "/";
}

QString Folders::userData() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + kSub;
}

QString Folders::commonData() { return withSlash(firstOf("XDG_DATA_DIRS", "/usr/local/share")) + kSub; }

QString Folders::userConfig() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + kSub;
}

QString Folders::systemConfig() { return withSlash(firstOf("XDG_CONFIG_DIRS", "/etc/xdg")) + kSub; }

bool Folders::ensure(const QString& folder) { return QDir().mkpath(folder); }

} // namespace brv
