/*
 * Runs copies of the test program as separate desks and collects what they report. RunDesks is the
 * calling side: it hands each copy its number, database and values through environment variables,
 * sends the start moment to its standard input and picks the marked lines out of its output.
 * DeskSide is the other end inside each copy: it is constructed first, waits for the start,
 * reports, and adds the messages shown when it is destroyed. StartOtherProgram is a simpler launch
 * of one copy that is left running for the caller.
 */
#include "support/DeskProcesses.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace brv::test {

namespace {

const QString kDesk = QStringLiteral("BREVANE_DESK");
const QString kDatabase = QStringLiteral("BREVANE_DESK_DATABASE");
// The prefix keeps the caller's value names apart from the other environment variables.
const QString kValuePrefix = QStringLiteral("BREVANE_DESK_VALUE_");
// Lines a desk reports begin with this; the rest of its output is the test runner's own.
const QByteArray kLineMark = "DESK> ";
// Must stay the line mark followed by "ready". RunDesks drops this exact line from the results, so
// a desk that reports just "ready" would lose that line.
const QByteArray kReady = "DESK> ready";

// The flush matters: output to a pipe is buffered, and the caller would otherwise wait for a ready
// line still held in this process.
void writeLine(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

// The time limit is one deadline shared by the waiting for ready and the waiting for the end,
// across all the desks, not a fresh allowance for each.
std::vector<DeskReport> RunDesks(int count, const QString& test, const QString& connectionString,
                                 const QMap<QString, QString>& values, int timeLimitMs) {
    std::vector<std::unique_ptr<QProcess>> desks;
    std::vector<DeskReport> reports(static_cast<size_t>(count));
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    // The desks write no result files of the runner's and run whole.
    for (const QString& name : base.keys())
        if (name.startsWith(QStringLiteral("GTEST_"))) base.remove(name);
    base.insert(kDatabase, connectionString);
    for (auto it = values.begin(); it != values.end(); ++it) base.insert(kValuePrefix + it.key(), it.value());
    for (int i = 0; i < count; ++i) {
        QProcessEnvironment env = base;
        env.insert(kDesk, QString::number(i + 1));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        // Error output joins the normal output, so a failed desk's report holds both.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
        desks.push_back(std::move(p));
    }
    const QDeadlineTimer deadline(timeLimitMs);
    std::vector<QByteArray> output(static_cast<size_t>(count));
    auto readFrom = [&](int i) { output[size_t(i)] += desks[size_t(i)]->readAll(); };
    // Every desk is ready before any goes.
    for (int i = 0; i < count; ++i) {
        // The line break is part of the search, so a half-received line does not count. The loop
        // also ends when the desk has quit or time is up, and the remaining desks are still told
        // to go.
        while (!output[size_t(i)].contains(kReady + '\n') && desks[size_t(i)]->state() != QProcess::NotRunning &&
               !deadline.hasExpired()) {
            // The wait is kept at 1 ms or more, because a negative timeout would mean waiting
            // without end.
            desks[size_t(i)]->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
            readFrom(i);
        }
    }
    // They go at one moment on the system clock, a little ahead, so that none is still
    // waking while another has done.
    const QByteArray go = "go " + QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 100) + '\n';
    for (auto& p : desks) p->write(go);
    for (auto& p : desks) p->waitForBytesWritten(1000);
    for (int i = 0; i < count; ++i) {
        QProcess& p = *desks[size_t(i)];
        if (!p.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())))) {
            p.kill();
            // Waiting again after the kill lets the exit status and the last output arrive before
            // they are read below.
            p.waitForFinished();
        }
        readFrom(i);
        DeskReport& r = reports[size_t(i)];
        // A desk that was killed, crashed or had a failing test counts as not finished.
        r.finished = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        r.output = QString::fromUtf8(output[size_t(i)]);
        for (const QByteArray& line : output[size_t(i)].split('\n')) {
            const QByteArray trimmed = line.trimmed();
            // The mark is compared trimmed because the line is: an empty report arrives as "DESK>"
            // without its space and still gives an empty line. "DESK> box: Saved" gives "box:
            // Saved".
            if (trimmed.startsWith(kLineMark.trimmed()) && trimmed != kReady)
                r.lines << QString::fromUtf8(trimmed.mid(kLineMark.size()));
        }
    }
    return reports;
}

struct DeskSide::State {
    ScopedUi ui;
};

bool DeskSide::active() { return qEnvironmentVariableIsSet("BREVANE_DESK"); }

// The scripted UI is in place before the connection opens. The date and the option words match
// those of DeskFixture, so results from both can be compared.
DeskSide::DeskSide() : m_state(new State) {
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    App().DbConnectionString = qEnvironmentVariable("BREVANE_DESK_DATABASE");
    App().MainConnection = db::Connection::open(App().DbConnectionString);
    App().Options.TrueWord = "True";
    App().Options.FalseWord = "False";
}

DeskSide::~DeskSide() {
    // The messages are read before the state that owns them is deleted.
    for (const ShownMessage& m : m_state->ui->messages) report(QStringLiteral("box: ") + m.text);
    App().MainConnection.reset();
    delete m_state;
}

// "DESK" has a variable of its own without the value prefix. A name the caller did not give yields
// an empty string, and so 0 from number().
QString DeskSide::value(const QString& name) const {
    if (name == QLatin1String("DESK")) return qEnvironmentVariable("BREVANE_DESK");
    return qEnvironmentVariable((kValuePrefix + name).toUtf8().constData());
}

void DeskSide::waitForStart() {
    writeLine(kReady);
    std::string line;
    std::getline(std::cin, line);
    // "go" and the moment: sleep until just before it, then watch the clock.
    const qint64 at = QByteArray::fromStdString(line).mid(3).trimmed().toLongLong();
    // If the line is "go 1000100" and the clock shows 1000020, the desk sleeps 75 ms and spends
    // the last 5 in the loop below. A sleep may overrun, so the final stretch is watched instead.
    // With no line to read the moment is 0 and the desk goes at once.
    const qint64 early = at - QDateTime::currentMSecsSinceEpoch() - 5;
    if (early > 0) std::this_thread::sleep_for(std::chrono::milliseconds(early));
    while (QDateTime::currentMSecsSinceEpoch() < at) {
    }
}

void DeskSide::report(const QString& line) {
    QString flat = line;
    // The caller splits the output into lines, so a message of several lines must be flattened to
    // stay one report.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    writeLine(kLineMark + flat.toUtf8());
}

// The caller owns the process, which may still be running on return. The result can lack the ready
// text when the program quit early or the time ran out, so the caller has to look for it.
QByteArray StartOtherProgram(QProcess& process, const QString& test, const QString& flag, const QByteArray& ready) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Runner settings inherited from the calling test, such as a result file, must not reach the
    // copy. keys() returns a separate list, so removing entries does not disturb the loop.
    for (const QString& name : env.keys())
        if (name.startsWith(QStringLiteral("GTEST_"))) env.remove(name);
    env.insert(flag, QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray said;
    const QDeadlineTimer deadline(30000);
    while (!said.contains(ready) && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Short waits let the loop notice promptly that the program has ended or the deadline has
        // passed.
        process.waitForReadyRead(100);
        said += process.readAllStandardOutput();
    }
    return said;
}

} // namespace brv::test
