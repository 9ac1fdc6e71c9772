// The tile cache: a tile stored is found again by its address, and the folder keeps to its
// limit by letting its oldest tiles go.
#include "platform/Clock.h"
#include "routes/TileCache.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

namespace {

qint64 folderBytes(const QString& folder) {
    qint64 total = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) total += f.size();
    return total;
}

TEST(TileCache, TilesAreFoundByTheirAddressAndTheOldestGoFirst) {
    QTemporaryDir dir;
    TileCache cache(dir.filePath("tiles"), 10 * 1000);
    EXPECT_FALSE(cache.find("https://tiles.example.org/15/1/2.png"));
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    for (int i = 0; i < 8; ++i) {
        cache.store(QString("https://tiles.example.org/15/%1/2.png").arg(i), QByteArray(2000, char('a' + i)));
        Clock::advance(60);
    }
    EXPECT_EQ(cache.find("https://tiles.example.org/15/3/2.png").value_or(""), QByteArray(2000, 'd'));
    EXPECT_FALSE(cache.find("https://tiles.example.org/15/3/2.png?other"));
    EXPECT_EQ(folderBytes(cache.folder()), 16000);

    cache.trim();
    EXPECT_LE(folderBytes(cache.folder()), 10000);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cache.find(QString("https://tiles.example.org/15/%1/2.png").arg(i)).has_value(), i >= 3) << i;

    // A tile stored again is the newest: the next trim takes others first.
    cache.store("https://tiles.example.org/15/3/2.png", QByteArray(2000, 'x'));
    Clock::advance(60);
    cache.store("https://tiles.example.org/15/9/2.png", QByteArray(2000, 'y'));
    cache.trim();
    EXPECT_TRUE(cache.find("https://tiles.example.org/15/3/2.png"));
    EXPECT_TRUE(cache.find("https://tiles.example.org/15/9/2.png"));
    EXPECT_FALSE(cache.find("https://tiles.example.org/15/4/2.png"));
    EXPECT_LE(folderBytes(cache.folder()), 10000);
}

TEST(TileCache, AFolderThatCannotBeWrittenKeepsNothing) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TileCache cache(dir.filePath("file/tiles"), 1000);
    cache.store("https://tiles.example.org/1/0/0.png", "png");
    EXPECT_FALSE(cache.find("https://tiles.example.org/1/0/0.png"));
    cache.trim();
}

} // namespace
