// One running copy per program and user. The first copy listens on a local socket; a
// second copy asks it to restore and bring forward its window whose title begins with a
// prefix, and learns whether such a window was found.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace brv {

class RunningCopy : public QObject {
    Q_OBJECT
public:
    // Starts listening for later copies of the program. Keep the object alive for the run.
    // It does not listen when another running copy already holds the program's socket.
    static std::unique_ptr<RunningCopy> listen(const QString& programName);
    bool isListening() const;
    // True when another copy of the program is running (it answers on its socket).
    static bool anotherCopyRunning(const QString& programName);
    // Asks the running copy to restore and raise its top-level windows whose title
    // begins with the prefix; true when it found and activated one.
    static bool activateRunningWindow(const QString& programName, const QString& titlePrefix);
    // In this process: restores and raises every shown top-level window whose title begins
    // with the prefix; true when one was found. The windowed layer installs how that is done
    // (setWindowActivator); without it no window is found.
    static bool activateLocalWindow(const QString& titlePrefix);
    static void setWindowActivator(std::function<bool(const QString& titlePrefix)> activator);

    static QString socketName(const QString& programName);
    ~RunningCopy() override;

private:
    RunningCopy() = default;
    QLocalServer* m_server = nullptr;
};

} // namespace brv
