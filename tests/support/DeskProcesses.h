// Workstations as programs of their own: copies of the running test program, each running one
// test that a plain run leaves out (its name begins with "DISABLED_"), with its own main
// connection to the calling test's database, as desks in a hotel would. The calling test
// starts them together, lets them all go at one moment and reads what each reported, so that
// they race as real desks do and nothing of the program's process-wide state is shared.
#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

class QProcess;

namespace brv::test {

// Another program on the display: this test program again, running the one test named
// ("Suite.DISABLED_Name") with `flag` set to 1 in its environment. Waits (30 s at most) until it
// prints `ready`, and gives back what it printed so far.
QByteArray StartOtherProgram(QProcess& process, const QString& test, const QString& flag, const QByteArray& ready);

// What one desk reported, in order (DeskSide::report, then one "box: ..." line for each
// message it showed), whether it ended well, and all it wrote, for a failure's message.
struct DeskReport {
    bool finished = false;
    QStringList lines;
    QString output;
};

// Runs `count` desks of the test ("Suite.DISABLED_Name") on the database, each given the
// values (read in the desk by DeskSide::value) and its number from 1 ("DESK"). They start
// together and go once every one is ready; the call returns when all have ended (each is
// stopped after the time limit).
std::vector<DeskReport> RunDesks(int count, const QString& test, const QString& connectionString,
                                 const QMap<QString, QString>& values = {}, int timeLimitMs = 60000);

// The desk's side, inside such a test: the main connection open on the caller's database, the
// scripted UI service and the fixed clock of the desk fixtures. Outside RunDesks the test has
// nothing to do (active() is false).
class DeskSide {
public:
    static bool active();
    DeskSide();
    ~DeskSide();
    DeskSide(const DeskSide&) = delete;
    DeskSide& operator=(const DeskSide&) = delete;

    QString value(const QString& name) const;
    int number(const QString& name) const { return value(name).toInt(); }
    // Says it is ready and waits until every desk is.
    void waitForStart();
    // One line of what the desk did, for the caller.
    void report(const QString& line);

private:
    struct State;
    State* m_state;
};

} // namespace brv::test
