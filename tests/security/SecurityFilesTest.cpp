// The files of the shared folder that security writes: the audit log, appended to by every
// workstation at once, and the message-center page template.
#include "app/AppState.h"
#include "platform/Clock.h"
#include "security/MessageCenterPage.h"
#include "security/SecurityLog.h"
#include "support/DeskFixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <functional>
#include <QRegularExpression>
#include <sys/wait.h>
#include <unistd.h>

using namespace brv;

namespace {

// Writes the audit log and the message pages into a temporary shared folder and compares the files
// byte for byte. SetUp fixes the clock, the workstation name and the folder, which the code under
// test takes from process-wide state. The two tests of simultaneous writing fork a child as a
// second workstation, which inherits that state, and start it through a pipe; the lock file beside
// the log then decides who writes.
class SecurityFilesTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QString log;
    void SetUp() override {
        // The closing slash is needed, since file names are simply joined on, as for the log
        // below.
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        App().WorkstationName = "DESK-7";
        Clock::set(QDateTime(QDate(2008, 3, 4), QTime(14, 15)));
        log = App().DatabaseFolder + "TheBVS.mdb";
    }
    // A file that cannot be opened reads as empty. Text mode is left off, so CR LF reaches the
    // comparisons unchanged.
    QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(SecurityFilesTest, LogLinesAreAppendedWithCarriageReturnLineFeed) {
    EXPECT_EQ(SecurityLogLine("Ann Baker", " Viewed a credit card for the Logbook entry (12)"),
              "User: Ann Baker Viewed a credit card for the Logbook entry (12) on: Tuesday, 03/04/2008 at 02:15 pm "
              "at PC Named: DESK-7");
    Clock::set(QDateTime(QDate(2008, 3, 4), QTime(0, 5)));
    EXPECT_TRUE(SecurityLogLine("x", " y").endsWith(" on: Tuesday, 03/04/2008 at 12:05 am at PC Named: DESK-7"));

    WriteSecurityLog("first");
    Clock::advance(60);
    WriteSecurityLog("Grüße from O'Brien");
    WriteSecurityLog("two\r\nlines\nin one");
    // The heading keeps 00:05, the time of the first write, though the clock has moved on. Inside
    // the last text the CR LF and the lone LF each become one blank, so one call stays one line.
    EXPECT_EQ(read(log), QByteArray("Logging File Created 2008/03/04 00:05\r\nfirst\r\n") +
                             QString("Grüße from O'Brien\r\n").toUtf8() + "two lines in one\r\n");
    EXPECT_FALSE(QFile::exists(log + ".lock"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SecurityFilesTest, AnUnreachableFolderLosesTheLineSilently) {
    App().DatabaseFolder = home.path() + "/NoSuchShare/";
    WriteSecurityLog("lost");
    App().DatabaseFolder.clear();
    WriteSecurityLog("lost too");
    EXPECT_FALSE(QFile::exists(home.path() + "/NoSuchShare"));
    // With an empty folder the bare file name would have landed in the working directory.
    EXPECT_FALSE(QFile::exists("TheBVS.mdb"));
    // A log that cannot be opened for writing: the same.
    App().DatabaseFolder = home.path() + "/Shared/";
    // A directory in the log's place makes opening it as a file fail.
    QDir().mkpath(log);
    WriteSecurityLog("lost as well");
    EXPECT_TRUE(ui->messages.empty());
}

namespace {

// Another process (a workstation) that writes the given lines; it starts when `go` is written to.
pid_t startWriter(int go[2], const std::function<void()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        char c;
        // With its own copy of the write end closed, the child sees end of file if the parent goes
        // away, and exits with 2 instead of blocking for good.
        close(go[1]);
        if (::read(go[0], &c, 1) != 1) _Exit(2);
        write();
        // Leaves at once: the child must neither return into the test nor run destructors on its
        // copies of the parent's objects, such as the temporary folder.
        _Exit(0);
    }
    close(go[0]);
    return child;
}

// Blocks until the child has ended. A signal or a nonzero code, such as the 2 for a start byte
// that never came, counts as failure.
bool ended(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(SecurityFilesTest, AWorkstationWaitsWhileAnotherOneAppends) {
    // This process holds the log as another workstation's append would.
    QLockFile held(log + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = startWriter(go, [] { WriteSecurityLog("the waiting one"); });
    ASSERT_GT(child, 0);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    close(go[1]);
    // Gives a child that ignored the lock the time to create the log.
    QThread::msleep(400);
    EXPECT_FALSE(QFile::exists(log)) << "the other workstation wrote without waiting";
    {
        // Written directly, because WriteSecurityLog would wait for the lock this process holds.
        // The block closes the file, and so flushes it, before the unlock lets the child in.
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Logging File Created 2008/03/04 14:14\r\nthe first one\r\n");
    }
    held.unlock();
    ASSERT_TRUE(ended(child));
    EXPECT_EQ(read(log), "Logging File Created 2008/03/04 14:14\r\nthe first one\r\nthe waiting one\r\n");
}

TEST_F(SecurityFilesTest, TwoWorkstationsAtOnceNeverMixTheirLines) {
    constexpr int kLines = 40;
    // Long lines, so that one line may take more than one write to the file.
    auto line = [](char who, int n) { return QString(20000, QChar(who)) + QString::number(n); };
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = startWriter(go, [&] {
        for (int i = 0; i < kLines; ++i) WriteSecurityLog(line('b', i));
    });
    ASSERT_GT(child, 0);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    close(go[1]);
    for (int i = 0; i < kLines; ++i) WriteSecurityLog(line('a', i));
    ASSERT_TRUE(ended(child));

    const QByteArray all = read(log);
    ASSERT_TRUE(all.endsWith("\r\n"));
    // Each piece keeps its CR, and the empty piece after the last LF is dropped next, which leaves
    // 1 + 2 * 40 = 81.
    QList<QByteArray> lines = all.split('\n');
    lines.removeLast();
    ASSERT_EQ(lines.size(), 1 + 2 * kLines);
    EXPECT_TRUE(lines[0].startsWith("Logging File Created ")) << "the first line, once";
    // Indexed by the letter itself: 'b' is 98, hence 99 counters. The assertion on the letter
    // keeps the index in range.
    int seen['b' + 1] = {};
    for (int i = 1; i < lines.size(); ++i) {
        const QString l = QString::fromUtf8(lines[i]);
        ASSERT_TRUE(l.endsWith('\r'));
        const char who = l.at(0).toLatin1();
        ASSERT_TRUE(who == 'a' || who == 'b') << i;
        // Each writer has its own count, so its lines must come as 0, 1, 2 and so on, whatever
        // lines of the other lie between. A torn, lost or repeated line breaks the match.
        EXPECT_EQ(l.chopped(1), line(who, seen[int(who)]++)) << "line " << i;
    }
    EXPECT_EQ(seen[int('a')], kLines);
    EXPECT_EQ(seen[int('b')], kLines);
}

TEST_F(SecurityFilesTest, ThePageTemplate) {
    const QStringList lines = MessageCenterTemplate().split("\r\n");
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "<HTML><HEAD><title>Orvenna Message Center</title></HEAD>");
    EXPECT_EQ(lines[1], "<BODY bgcolor=\"#FFFFFF\" TEXT=\"#000000\" link=\"#003366\" alink=\"#336699\" vlink=\"#336699\">");
    EXPECT_EQ(lines[5], "<font size=\"5\"><Strong><BR>&nbsp;&nbsp;&nbsp;The Concierge Message Center<BR></Strong></font>"
                        "</P><BR><BR><BR>");
    EXPECT_EQ(lines[7], "<table cellpadding=\"5\" cellborder = \"5\">");
    EXPECT_EQ(lines[8], kMessageCenterMarker);
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "</table></font></BODY></HTML>");
    EXPECT_EQ(lines[11], "") << "every line ends with CR LF";
    EXPECT_FALSE(MessageCenterTemplate().contains(QRegularExpression("[^\r]\n")));

    for (const char* initials : {"AB", "jd_2", "É-L"})
        EXPECT_EQ(PersonalMessagePagePath(initials), App().DatabaseFolder + "WebPages/MsgCtr" + initials + ".htm");
    // The initials become part of a file name, so separators, dots, blanks and colons give an
    // empty path.
    for (const char* initials : {"", "../AB", "A/B", "A\\B", "A.B", "A B", "C:"})
        EXPECT_EQ(PersonalMessagePagePath(initials), "") << initials;

    EXPECT_TRUE(CreatePersonalMessagePage("ÉL", "Émile \"Lou\" <b>"));
    const QString page = QString::fromUtf8(read(PersonalMessagePagePath("ÉL")));
    EXPECT_TRUE(page.contains("Personal Message Center for Émile &quot;Lou&quot; &lt;b&gt;<BR>"));
    EXPECT_TRUE(page.endsWith("</table></font></BODY></HTML>\r\n\r\n"));
    // The page exists by now: a second call for the same initials reports false and leaves the
    // first page as it was.
    EXPECT_FALSE(CreatePersonalMessagePage("ÉL", "Someone Else"));
    EXPECT_EQ(QString::fromUtf8(read(PersonalMessagePagePath("ÉL"))), page);
}
