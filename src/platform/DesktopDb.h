// The desktop database files: small database files that other programs share with the desk
// in the installation's folders (the handheld sync files, the restaurant list; their tables
// are described in docs/DESKTOP-FILES.md). Each is an SQLite file named after its folder and
// base name with the suffix ".sqlite". open() opens a file that is there and reports a
// missing one (a file a site supplies); openOrCreate() makes a missing file, and missing
// tables, from their statements (a file the desk fills itself). Statements bind their values; a failure throws ProcError
// (DbError for a statement, with its placeholders).
//
//   auto file = DesktopDb::openOrCreate(DesktopDbPath(folder, "LogSync"), tables, password);
//   file->inTransaction([&] { file->execute("DELETE FROM LogAD"); ... });
//   file->close();
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace brv {

// Error numbers of the desktop files.
namespace desktoperr {
constexpr long FileNotFound = 3024;  // the file to open does not exist
constexpr long NotADatabase = 3049;  // the file is no database the engine can open
constexpr long TargetExists = 3204;  // a compaction's new file is there already
constexpr long FileMissing = 53;     // a rename or delete of a file that is not there
constexpr long FileExists = 58;      // a rename onto a file that is there
constexpr long FileAccess = 75;      // a rename or delete the file system refused
} // namespace desktoperr

inline constexpr char kDesktopDbSuffix[] = ".sqlite";

// The file of a base name in a folder (with or without its closing "/"): folder/baseName.sqlite.
QString DesktopDbPath(const QString& folder, const QString& baseName);

class DesktopDb {
public:
    // Opens an existing file for reading and writing, shared with other programs. The
    // password is the one the file was once protected by: an SQLite file carries none, so it
    // is taken and not applied (passwordHanded() tells that one was given).
    static std::unique_ptr<DesktopDb> open(const QString& path, const QString& password = {});
    // Opens the file as open() does; a file that is not there is made first, its folder too.
    // The tables of the statements ("CREATE TABLE IF NOT EXISTS ...") are made where they are
    // missing, in one transaction, so that two desks making the file at once make each table
    // once; tables that are there are taken as they are.
    static std::unique_ptr<DesktopDb> openOrCreate(const QString& path, const QStringList& tables,
                                                   const QString& password = {});
    ~DesktopDb();
    DesktopDb(const DesktopDb&) = delete;
    DesktopDb& operator=(const DesktopDb&) = delete;

    const QString& path() const { return m_path; }
    bool isOpen() const { return m_open; }
    bool passwordHanded() const { return m_passwordHanded; }

    // Runs one statement; the rows it changed.
    int execute(const QString& sql, const db::Params& params = {});
    // The rows of a query, front to back; the number read. fn runs no statement on this file.
    qint64 forEachRow(const QString& sql, const db::Params& params, const std::function<void(const db::Row&)>& fn);
    // fn inside one transaction: kept when it returns, undone when it throws (and rethrown).
    void inTransaction(const std::function<void()>& fn);
    // Closes the file; further statements throw. Closing twice does nothing.
    void close();

private:
    DesktopDb() = default;
    // Opens (SQLite makes a file that is not there).
    static std::unique_ptr<DesktopDb> openFile(const QString& path, const QString& password);
    QSqlQuery run(const QString& sql, const db::Params& params, bool forwardOnly);
    QString m_path, m_name;
    bool m_open = false;
    bool m_passwordHanded = false;
};

// Compacts a closed file into a new file of another name, which must not exist yet.
void CompactDesktopDb(const QString& source, const QString& target);
// Renames a file (the new name must be free) and deletes one; both throw on failure.
void RenameDesktopFile(const QString& from, const QString& to);
void DeleteDesktopFile(const QString& path);

} // namespace brv
