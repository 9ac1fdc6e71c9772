#include "routes/TileCache.h"

#include "platform/Clock.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace brv {

namespace {

const QString kSuffix = QStringLiteral(".tile");

} // namespace

TileCache::TileCache(QString folder, qint64 limitBytes)
    : m_folder(Folders::withSlash(folder.isEmpty() ? defaultFolder() : folder)), m_limit(limitBytes) {}

QString TileCache::defaultFolder() { return Folders::userData() + QStringLiteral("RouteTiles/"); }

QString TileCache::path(const QString& url) const {
    return m_folder + QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex()) + kSuffix;
}

std::optional<QByteArray> TileCache::find(const QString& url) const {
    QFile file(path(url));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void TileCache::store(const QString& url, const QByteArray& bytes) {
    if (!Folders::ensure(m_folder)) return;
    QSaveFile file(path(url));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return;
    // Stamped by the desk's clock, which also judges which tiles are oldest.
    QFile stored(path(url));
    if (stored.open(QIODevice::ReadWrite)) stored.setFileTime(Clock::now(), QFileDevice::FileModificationTime);
}

void TileCache::trim() {
    QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo& f : files) total += f.size();
    if (total <= m_limit) return;
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    for (const QFileInfo& f : files) {
        if (total <= m_limit) break;
        // A tile another desk of this user removed already counts as gone.
        if (QFile::remove(f.filePath()) || !QFileInfo::exists(f.filePath())) total -= f.size();
    }
}

} // namespace brv
