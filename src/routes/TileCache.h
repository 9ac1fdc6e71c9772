// The map tiles this user's desk has fetched, kept in a folder under the user's data folder
// (RouteTiles) so a tile is asked of its server once: each tile a file named by a digest of its
// address, written whole or not at all and stamped with the desk's clock. The folder keeps to
// a size: after each picture the oldest tiles go until the rest fit.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace brv {

class TileCache {
public:
    // The folder (empty: the user's data folder's "RouteTiles/") and its size limit in bytes.
    TileCache(QString folder, qint64 limitBytes);

    // The stored tile of an address, if any.
    std::optional<QByteArray> find(const QString& url) const;
    // Stores a tile; a folder that cannot be written keeps nothing, and the route goes on.
    void store(const QString& url, const QByteArray& bytes);
    // Removes the oldest tiles until the folder holds no more than its limit.
    void trim();

    const QString& folder() const { return m_folder; }
    static QString defaultFolder();

private:
    QString path(const QString& url) const;
    QString m_folder;
    qint64 m_limit;
};

} // namespace brv
