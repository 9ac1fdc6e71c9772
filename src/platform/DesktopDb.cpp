#include "platform/DesktopDb.h"

#include "platform/Db.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace brv {

namespace {

QAtomicInt g_desktopCounter;

QString errorText(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return text.trimmed();
}

[[noreturn]] void raise(const QSqlError& error, const QString& sql) {
    throw db::DbError(dberr::StatementFailed, errorText(error), error.nativeErrorCode(), sql);
}

} // namespace

QString DesktopDbPath(const QString& folder, const QString& baseName) {
    return QDir(folder).filePath(baseName + QLatin1String(kDesktopDbSuffix));
}

std::unique_ptr<DesktopDb> DesktopDb::open(const QString& path, const QString& password) {
    // SQLite would make a missing file anew; a file a site supplies is reported missing instead.
    if (!QFileInfo(path).isFile())
        throw ProcError(desktoperr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    return openFile(path, password);
}

std::unique_ptr<DesktopDb> DesktopDb::openOrCreate(const QString& path, const QStringList& tables, const QString& password) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw ProcError(desktoperr::FileAccess, QStringLiteral("Path/File access error: '%1'").arg(folder));
    auto file = openFile(path, password);
    // Also for a file that is there: another desk may have made it a moment ago and not yet
    // its tables, whose transaction this one then waits for.
    file->inTransaction([&] {
        for (const QString& table : tables) file->execute(table);
    });
    return file;
}

std::unique_ptr<DesktopDb> DesktopDb::openFile(const QString& path, const QString& password) {
    std::unique_ptr<DesktopDb> file(new DesktopDb());
    file->m_path = path;
    file->m_passwordHanded = !password.isEmpty();
    file->m_name = QStringLiteral("brv_desktop_%1").arg(g_desktopCounter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase qdb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file->m_name);
        qdb.setDatabaseName(path);
        qdb.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!qdb.open()) {
            const QSqlError err = qdb.lastError();
            qdb = QSqlDatabase();
            QSqlDatabase::removeDatabase(file->m_name);
            throw db::DbError(desktoperr::NotADatabase, errorText(err), err.nativeErrorCode(), QString());
        }
    }
    file->m_open = true;
    // SQLite opens any file lazily; the first read tells whether it is a database at all.
    try {
        file->forEachRow(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {}, [](const db::Row&) {});
    } catch (const ProcError& e) {
        throw ProcError(desktoperr::NotADatabase,
                        QStringLiteral("Cannot open database '%1'. It may not be a database: %2").arg(path, e.description()),
                        e.nativeCode());
    }
    return file;
}

DesktopDb::~DesktopDb() { close(); }

void DesktopDb::close() {
    if (m_name.isEmpty()) return;
    {
        QSqlDatabase qdb = QSqlDatabase::database(m_name, false);
        if (qdb.isOpen()) qdb.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_open = false;
}

QSqlQuery DesktopDb::run(const QString& sql, const db::Params& params, bool forwardOnly) {
    if (!m_open)
        throw db::DbError(dberr::ConnectionFailed, QStringLiteral("Operation is not allowed when the object is closed."),
                          QString(), sql);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql)) raise(q.lastError(), sql);
    for (const QVariant& v : params) q.addBindValue(db::SqliteBindable(v));
    if (!q.exec()) raise(q.lastError(), sql);
    return q;
}

int DesktopDb::execute(const QString& sql, const db::Params& params) {
    QSqlQuery q = run(sql, params, true);
    return q.numRowsAffected();
}

qint64 DesktopDb::forEachRow(const QString& sql, const db::Params& params, const std::function<void(const db::Row&)>& fn) {
    QSqlQuery q = run(sql, params, true);
    qint64 n = 0;
    while (q.next()) {
        fn(db::Row(q.record()));
        ++n;
    }
    if (q.lastError().isValid()) raise(q.lastError(), sql);
    return n;
}

void DesktopDb::inTransaction(const std::function<void()>& fn) {
    // An immediate transaction takes the write lock at once, so a second build waits for the
    // first instead of failing half-way.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
    } catch (...) {
        try {
            execute(QStringLiteral("ROLLBACK"));
        } catch (const std::exception&) {
            // the first error is the one to report
        }
        throw;
    }
    execute(QStringLiteral("COMMIT"));
}

void CompactDesktopDb(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        throw ProcError(desktoperr::TargetExists, QStringLiteral("Database '%1' already exists.").arg(target));
    auto file = DesktopDb::open(source);
    // The new file is written whole from the old one's live pages, without free space.
    file->execute(QStringLiteral("VACUUM INTO ?"), {target});
    file->close();
}

void RenameDesktopFile(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) throw ProcError(desktoperr::FileMissing, QStringLiteral("File not found"));
    if (QFileInfo::exists(to)) throw ProcError(desktoperr::FileExists, QStringLiteral("File already exists"));
    if (!QFile::rename(from, to)) throw ProcError(desktoperr::FileAccess, QStringLiteral("Path/File access error"));
}

void DeleteDesktopFile(const QString& path) {
    if (!QFileInfo::exists(path)) throw ProcError(desktoperr::FileMissing, QStringLiteral("File not found"));
    if (!QFile::remove(path)) throw ProcError(desktoperr::FileAccess, QStringLiteral("Path/File access error"));
}

} // namespace brv
