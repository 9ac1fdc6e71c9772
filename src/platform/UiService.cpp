#include "platform/UiService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace brv {

namespace {

// The service before a windowed one is installed (preparing a database from the command
// line): messages go to the error output, each box takes its first answer, nothing modal.
class HeadlessUiService : public UiService {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        QTextStream(stderr) << (title.isEmpty() ? defaultMsgBoxTitle() : title) << ": " << text << "\n";
        switch (vb::buttonsOf(style)) {
        case vb::vbOKCancel: return vb::vbOK;
        case vb::vbAbortRetryIgnore: return vb::vbAbort;
        case vb::vbYesNoCancel:
        case vb::vbYesNo: return vb::vbYes;
        case vb::vbRetryCancel: return vb::vbRetry;
        default: return vb::vbOK;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<QString> inputBoxOrCancel(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int showModal(QDialog*) override { return 0; }
    void showWindow(QWidget*) override {}
    QString getOpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString getSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QColor chooseColor(const QColor&) override { return QColor(); }
    bool openWithDesktop(const QString&) override { return false; }
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return QString(); }
    void setClipboardImage(const QImage&) override {}
    QImage clipboardImage() override { return QImage(); }
    void clearClipboard() override {}
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs, const QString&) override {
        return runProgramAndWait(program, arguments, timeoutMs);
    }
    void doEvents() override { QCoreApplication::processEvents(); }
    void pause(int milliseconds) override { QThread::msleep(ulong(milliseconds)); }
    [[noreturn]] void endProgram(int exitCode) override { throw ProgramEnded{exitCode}; }
};

std::shared_ptr<UiService>& current() {
    static std::shared_ptr<UiService> service = std::make_shared<HeadlessUiService>();
    return service;
}

} // namespace

UiService& Ui() { return *current(); }

std::shared_ptr<UiService> setUi(std::shared_ptr<UiService> service) {
    auto old = current();
    current() = service ? std::move(service) : std::make_shared<HeadlessUiService>();
    return old;
}

QString defaultMsgBoxTitle() { return QStringLiteral("The Brevane"); }

ProcessResult runProgramAndWait(const QString& program, const QStringList& arguments, int timeoutMs) {
    ProcessResult result;
    auto* process = new QProcess();
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return result;
    }
    result.started = true;
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (timeoutMs >= 0) limit.start(timeoutMs);
    // The user's clicks and keys wait, so nothing starts a second run inside this one.
    if (process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // The program goes on after the wait: keep its process object until it ends, since
        // destroying it would end the program.
        result.timedOut = true;
        process->setParent(QCoreApplication::instance());
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return result;
    }
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    return result;
}

} // namespace brv
