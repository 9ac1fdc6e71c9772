#include "common/SafeOpen.h"

#include "platform/UiService.h"

#include <QFileInfo>
#include <QUrl>

namespace brv {

namespace {

bool isLauncher(const QFileInfo& file) {
    return file.fileName().endsWith(".desktop", Qt::CaseInsensitive) ||
           QFileInfo(file.canonicalFilePath()).fileName().endsWith(".desktop", Qt::CaseInsensitive);
}

// A path that may be opened: a folder, or a document that starts no program.
bool isSafePath(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return false;
    if (file.isDir()) return true;
    return file.isFile() && !file.isExecutable() && !isLauncher(file);
}

bool refuse(const QString& link) {
    Ui().msgBox(QStringLiteral("This link was not opened: only web and mail addresses, folders and documents that "
                               "start no program are opened.\n\n%1")
                    .arg(link),
                vb::vbExclamation);
    return false;
}

} // namespace

QString SafeStoredFile(const QString& link) {
    const QString text = link.trimmed();
    QString path = text;
    if (text.startsWith("file:", Qt::CaseInsensitive)) {
        const QUrl url(text);
        if (!url.isLocalFile()) return QString();
        path = url.toLocalFile();
    } else if (text.contains("://")) {
        return QString();
    }
    if (path.isEmpty() || !QFileInfo(path).isAbsolute() || !QFileInfo(path).isFile() || !isSafePath(path)) return QString();
    return path;
}

bool OpenStoredLink(const QString& link) {
    const QString text = link.trimmed();
    if (text.isEmpty()) return false;
    const QString lower = text.toLower();
    if (lower.startsWith("www.")) {
        Ui().openWithDesktop("http://" + text);
        return true;
    }
    if (lower.startsWith("http://") || lower.startsWith("https://")) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) return refuse(text);
        Ui().openWithDesktop(text);
        return true;
    }
    if (lower.startsWith("mailto:")) {
        Ui().openWithDesktop(text);
        return true;
    }
    QString path = text;
    if (lower.startsWith("file:")) {
        const QUrl url(text);
        if (!url.isLocalFile()) return refuse(text);
        path = url.toLocalFile();
    } else if (text.contains("://") || QUrl(text).scheme().size() > 1) {
        return refuse(text);  // another kind of address
    }
    if (!QFileInfo(path).isAbsolute() || !isSafePath(path)) return refuse(text);
    Ui().openWithDesktop(path);
    return true;
}

} // namespace brv
