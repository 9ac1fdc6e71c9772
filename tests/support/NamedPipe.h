// A named pipe in a folder of the test's own that tells whether anything opened it to read.
// Opening a pipe to read waits for a writer: a watcher opens the write end whenever a reader
// holds the pipe open (an open that needs no wait fails while none does) and closes it at
// once, so that a reader gets an empty pipe and the test goes on instead of hanging.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace brv::test {

class NamedPipe {
public:
    NamedPipe() : m_path(m_dir.path() + QStringLiteral("/pipe")) {
        const QByteArray name = m_path.toLocal8Bit();
        m_made = ::mkfifo(name.constData(), 0600) == 0;
        if (m_made) m_watcher = std::thread([this, name] { watch(name); });
    }
    ~NamedPipe() {
        m_stop = true;
        if (m_watcher.joinable()) m_watcher.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }
    const QString& path() const { return m_path; }
    // How often a reader had the pipe open since the last look.
    int opened() {
        // A reader that came just now is seen by the watcher's next look.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * kLookMs));
        return m_opened.exchange(0);
    }

private:
    static constexpr int kLookMs = 5;

    void watch(const QByteArray& name) {
        while (!m_stop) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++m_opened;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
        }
    }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opened{0};
    std::thread m_watcher;
};

} // namespace brv::test
