/*
 * Builds the program's folder paths from the XDG locations, and creates folders and empty files,
 * turning a failed open into a run-time error number.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace brv {

namespace {
// No leading slash, because withSlash has already ended the base with one: "/etc/xdg" becomes
// "/etc/xdg/Orvenna/Brevane/".
const QString kSub = QStringLiteral("Orvenna/Brevane/");

// Takes the first entry of a colon-separated variable: "/a:/b" gives "/a", while an unset variable
// or one that starts with ":" gives the fallback.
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

// Missing parent folders are not created here: without ensure beforehand, a file in a new folder
// ends in 76. An existing file loses its content.
long Folders::createEmptyFile(const QString& filePath) {
    const QByteArray path = QFile::encodeName(filePath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    // errno still holds the reason open gave, since no other call has come between.
    switch (errno) {
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return 75; // path/file access error
    case ENOENT: case ENOTDIR: case ENAMETOOLONG: case ELOOP: return 76;      // path not found
    case ENOSPC: case EDQUOT: return 61;                                        // disk full
    default: return 57;                                                         // device I/O error
    }
}

} // namespace brv
