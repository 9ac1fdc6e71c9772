/*
 * Holds a database lock from a second thread while the test's own connection tries to write. The
 * constructor starts the thread and returns once the lock is held or the attempt has failed, which
 * a latch signals. release() raises m_stop, joins the thread and only then reads m_failure and
 * m_waitedFor, since the join is what orders the thread's plain writes before those reads. The
 * destructor calls release() too, so the thread is joined even when a test leaves early.
 */
#include "support/AnotherDeskWriting.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <chrono>
#include <latch>

namespace brv::test {

AnotherDeskWriting::AnotherDeskWriting(const TestDb& db, db::Connection& waiting, const QString& lockSql,
                                       const db::Params& params)
    : m_waiting(waiting) {
    // A connection belongs to the thread that opened it: the other desk lives in its thread (a
    // transaction of its own on this thread would be this desk's).
    std::latch locked(1);
    const QString connectionString = db.connectionString();
    if (waiting.engine() == db::Engine::SQLite) {
        // Kept so that release() can put the connection's own wait back after the cut to 100 ms.
        m_busyWait = waiting.scalar("PRAGMA busy_timeout").toInt();
        waiting.control("PRAGMA busy_timeout = 100");
        m_sqlite = true;
        m_thread = std::thread([this, &locked, connectionString] {
            try {
                auto c = db::Connection::open(connectionString);
                c->beginTransaction(); // BEGIN IMMEDIATE: the write lock
                locked.count_down();
                while (!m_stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // The transaction existed only for its lock, so there is nothing to keep.
                c->rollback();
            } catch (const std::exception& e) {
                m_failure = e.what();
                locked.count_down();
            }
        });
        locked.wait();
        return;
    }
    m_thread = std::thread([this, &locked, connectionString, lockSql, params] {
        // Tells the handler whether the latch was already counted down. After that the constructor
        // may have returned and its local latch be gone, so a later failure must not touch it.
        bool holding = false;
        try {
            auto c = db::Connection::open(connectionString);
            c->beginTransaction();
            c->select(lockSql, params);
            holding = true;
            locked.count_down();
            // The callback lets release() end this wait when no other session ever comes to the
            // lock.
            m_waitedFor = AnotherSessionWaitsForALock(*c, {}, [this] { return m_stop.load(); });
            c->commit();
        } catch (const std::exception& e) {
            m_failure = e.what();
            if (!holding) locked.count_down();
        }
    });
    locked.wait();
}

AnotherDeskWriting::~AnotherDeskWriting() { release(); }

bool AnotherDeskWriting::release() {
    // A test may call release() before the destructor does. The second call repeats the first
    // answer, as a thread can be joined only once.
    if (m_released) return m_waitedFor;
    m_released = true;
    if (m_sqlite) {
        m_stop = true;
        m_thread.join();
        m_waiting.control(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyWait));
        EXPECT_EQ(m_failure, "") << "the other desk failed";
        m_waitedFor = true;
        return true;
    }
    m_stop = true;
    m_thread.join();
    EXPECT_EQ(m_failure, "") << "the other desk failed";
    return m_waitedFor;
}

} // namespace brv::test
