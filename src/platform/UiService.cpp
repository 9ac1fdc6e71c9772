#include "platform/UiService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace brv {

int HeadlessUiService::msgBox(const QString& text, int style, const QString& title) {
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

bool HeadlessUiService::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

ProcessResult HeadlessUiService::runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                                            const QString&) {
    return runProgramAndWait(program, arguments, timeoutMs);
}

void HeadlessUiService::doEvents() { QCoreApplication::processEvents(); }

void HeadlessUiService::pause(int milliseconds) { QThread::msleep(ulong(milliseconds)); }

void HeadlessUiService::endProgram(int exitCode) { throw ProgramEnded{exitCode}; }

namespace {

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
