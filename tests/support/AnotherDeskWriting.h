// Another desk in the middle of a long write (a purge, the archive, a console update) while
// this desk saves, on the engine of the run:
// - SQLite: a connection of its own holds the database's write lock from the start until
//   release(), and the waiting connection's busy wait is cut to a moment meanwhile (a site's
//   is ten seconds), so that a save meets the lock at once.
// - PostgreSQL: a thread of its own runs the locking statement (rows FOR UPDATE, a write) in
//   a transaction and ends it as soon as another session of the database waits for its lock,
//   so that a save waits and then goes on.
#pragma once
#include "platform/Db.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace brv::test {

class TestDb;

class AnotherDeskWriting {
public:
    AnotherDeskWriting(const TestDb& db, db::Connection& waiting, const QString& lockSql, const db::Params& params = {});
    ~AnotherDeskWriting();
    AnotherDeskWriting(const AnotherDeskWriting&) = delete;
    AnotherDeskWriting& operator=(const AnotherDeskWriting&) = delete;

    // The other desk's write ends. On PostgreSQL: true when a session waited for its lock
    // before it ended (a failure of the other desk fails the test). On SQLite: true, and the
    // waiting connection has its own busy wait again.
    bool release();

private:
    db::Connection& m_waiting;
    bool m_sqlite = false;
    int m_busyWait = 0;
    std::thread m_thread;                    // the other desk's
    std::atomic<bool> m_stop{false};
    bool m_waitedFor = false;
    std::string m_failure;
    bool m_released = false;
};

} // namespace brv::test
