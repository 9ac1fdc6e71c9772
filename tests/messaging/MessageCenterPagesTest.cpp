// The message-center page files in a temporary folder: posting, listing, the editor's save
// with its page split, the exact page set, the lock and failed writes.
#include "messaging/MessageCenterPages.h"
#include "security/MessageCenterPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

using namespace brv;

namespace {

// A page that cannot be read is recorded as a failure, but the test runs on with whatever text
// there is: ASSERT_TRUE cannot stand in a function that returns a value.
QString readAll(const QString& path) {
    QString text;
    EXPECT_TRUE(ReadPageFile(path, text)) << path.toStdString();
    return text;
}

// Puts the bytes down unconverted, so a test can plant a page no save would make. The folder must
// already exist, through mkpath or an earlier post. A failed open ends only this helper, not the
// test that called it.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Keeps the listing's order, so comparing the result checks the order of the rows as well as their
// texts.
QStringList textsOf(const PageListing& l) {
    QStringList out;
    for (const auto& r : l.rows) out << r.text;
    return out;
}

} // namespace

// Each test gets a temporary folder of its own, removed with the fixture. The WebPages folder
// inside it is not made here: the first post makes it, or a test that writes raw pages calls
// mkpath.
class MessageCenterPagesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString page(const QString& name) const { return dir.path() + "/WebPages/" + name; }
    QString heading = "Personal Message Center for Ann";
};

TEST_F(MessageCenterPagesTest, FirstPostCreatesNewestFirstEscaped) {
    const QString p = page("MsgCtrAB.htm");
    ASSERT_EQ(PostMessageRow(p, {"2026/12/13 09:30", "Bob  (2 Group)", "first <tr> & co"}, heading).outcome, PageWrite::Done);
    // The blanks at both ends and the line break inside the text must come back unchanged from the
    // listing below.
    const auto second = PostMessageRow(p, {"2026/12/13 09:40", "Cleo", " second\r\nline "}, heading);
    ASSERT_EQ(second.outcome, PageWrite::Done);
    const QString text = readAll(p);
    // The length reported is that of the whole page after the post, not of the row just added.
    EXPECT_EQ(second.length, text.size());
    EXPECT_TRUE(text.contains("Personal Message Center for Ann"));
    EXPECT_FALSE(text.contains("The Concierge Message Center"));
    EXPECT_TRUE(text.contains("<td>first &lt;tr&gt; &amp; co</td>"));
    EXPECT_FALSE(text.contains("\n\n"));
    // Every "\r\n" holds one "\n", so equal counts mean that no line feed stands without its
    // carriage return.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));

    const PageListing l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 0);
    ASSERT_TRUE(l.firstHasRows);
    // The newest row comes first, and the escaping is undone: "&lt;tr&gt; &amp; co" in the file is
    // "<tr> & co" again in the row.
    EXPECT_EQ(textsOf(l), QStringList({" second\r\nline ", "first <tr> & co"}));
    EXPECT_EQ(l.rows[1].sender, "Bob  (2 Group)");
    // The head runs up to and including the marker. SaveMessagePages takes it back as the start of
    // the new pages, and refuses one that lacks the marker.
    EXPECT_TRUE(l.head.endsWith(kMessageCenterMarker));

    // A page that is missing is not made without a heading.
    EXPECT_EQ(PostMessageRow(page("Messages.htm"), {"2026/12/13", "Ann", "x"}).outcome, PageWrite::Failed);
}

TEST_F(MessageCenterPagesTest, ListingOfOlderPages) {
    QDir().mkpath(dir.path() + "/WebPages");
    const QString p = page("Messages.htm");
    QByteArray old = MessageCenterTemplate().toLatin1();
    // Three shapes of row: two cells with bare line feeds between them, five cells on one line,
    // and three cells with the byte E9, which is not valid UTF-8 at that place. If the template
    // did not hold the replaced text, nothing would be inserted and the row count below would
    // fail.
    old.replace("<BR>\r\n\r\n</table>", "<BR>\n<tr>\n<td valign=top>2026/01/02</td>\n<td>Two cells</td>\n</tr>\r\n"
                                        "<tr><td valign=top>2026/01/01</td><td>Bo</td><td></td><td>x</td><td>y</td></tr>\r\n"
                                        "<tr><td valign=top>d</td><td valign=top></td><td>caf\xe9</td></tr>\r\n</table>");
    writeRaw(p, old);
    const PageListing l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 0);
    ASSERT_EQ(l.rows.size(), 3u);
    // With two cells the second is taken as the text, not as the sender, which stays empty.
    EXPECT_EQ(l.rows[0].sender, "");
    EXPECT_EQ(l.rows[0].text, "Two cells");
    EXPECT_EQ(l.rows[1].sender, "Bo");
    EXPECT_EQ(l.rows[1].cell5, "y");
    EXPECT_EQ(l.rows[2].text, QString::fromUtf8("caf\xc3\xa9"));  // Windows-1252 read as such

    writeRaw(p, "<html>no marker</html>");
    EXPECT_EQ(ListMessagePages(p).errorNumber, 5);
    // The marker is present here, so the error comes from the rows. Two, three and five cells were
    // accepted above; the first row has six, and that gives error 9 instead of 5.
    writeRaw(p, ("x<!-- ~~Message Text~~ --><BR>\r\n<tr><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td><td>6</td></tr>"
                 "<tr><td>a</td><td>b</td></tr>"));
    EXPECT_EQ(ListMessagePages(p).errorNumber, 9);
}

TEST_F(MessageCenterPagesTest, SplitLinksSurplusAndExactSet) {
    const QString ab = page("MsgCtrAB.htm");
    // The seed post makes the page, so that a listing can supply the head and the stamp a save
    // needs. Its row is not in the list saved later and so disappears: a save replaces all rows,
    // it does not add to them.
    PostMessageRow(ab, {"d", "s", "seed"}, heading);
    PostMessageRow(page("MsgCtrABC.htm"), {"d", "s", "other user"}, "Personal Message Center for Abe");
    // Neighbours that a loose match on the name would take in: "MsgCtrABC1.htm" also begins with
    // "MsgCtrAB", and "Messages.htm.bak" begins with the shared page's full name.
    writeRaw(page("MsgCtrABC1.htm"), "keep");
    writeRaw(page("Messages.htm.bak"), "keep");

    PageListing l = ListMessagePages(ab);
    EXPECT_EQ(l.files, QStringList({ab}));
    std::vector<PageRow> rows;
    // Thirty rows of 2000 characters make 60,000 characters of text, too much for one page but not
    // for two. The letters repeat after 26 rows; the number in the first cell still tells the rows
    // apart.
    for (int i = 0; i < 30; ++i) rows.push_back({QString::number(i), "Sender", QString(2000, QChar('a' + i % 26))});
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    // Listed again after the save because the pages have changed: the next save needs the stamp of
    // what is on disk now, or it would be refused as changed meanwhile.
    l = ListMessagePages(ab);
    ASSERT_EQ(l.files, QStringList({ab, page("MsgCtrAB.1.htm")}));
    EXPECT_EQ(l.rows.size(), 30u);
    const QString first = readAll(ab), second = readAll(page("MsgCtrAB.1.htm"));
    // The number in the file name is one behind the page number shown: the file with 1 in its name
    // is page 2.
    EXPECT_TRUE(first.contains("<a href=\"MsgCtrAB.1.htm\">Go to Page Number 2</a>"));
    EXPECT_FALSE(first.contains(" - Page "));
    EXPECT_TRUE(second.contains(" - Page 2<BR></Strong></font></P><BR>"));
    EXPECT_TRUE(second.endsWith("</table></font></BODY></HTML>\r\n"));

    // Saved again: the new second page is written beside the old one, which then goes.
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    // The listing finds the later page by the first page's link, so the set moves to its new
    // second page when the first page is rewritten. The first page itself keeps its name.
    l = ListMessagePages(ab);
    EXPECT_EQ(l.files, QStringList({ab, page("MsgCtrAB.1b.htm")}));
    EXPECT_FALSE(QFile::exists(page("MsgCtrAB.1.htm")));
    EXPECT_EQ(l.rows.size(), 30u);

    // Two rows fit on one page, so the second page is surplus and must go, while the pages of the
    // longer initials stay.
    rows.resize(2);
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    EXPECT_EQ(PageSetFiles(ab), QStringList({ab}));
    EXPECT_FALSE(QFile::exists(page("MsgCtrAB.1b.htm")));
    EXPECT_TRUE(QFile::exists(page("MsgCtrABC.htm")));
    EXPECT_TRUE(QFile::exists(page("MsgCtrABC1.htm")));
    EXPECT_EQ(textsOf(ListMessagePages(ab)), QStringList({rows[0].text, rows[1].text}));

    // The shared set keeps its names.
    const QString shared = page("Messages.htm");
    PostMessageRow(shared, {"d", "s", "seed"}, kMessageCenterHeading);
    l = ListMessagePages(shared);
    // The resize keeps the two long rows already there and adds 28 more, so the set again needs
    // two pages. The second is named without a dot, and the .bak file is not counted in.
    rows.resize(30, PageRow{"d", "s", QString(2000, 'm')});
    ASSERT_EQ(SaveMessagePages(shared, l.head, rows, l.stamp).outcome, PageWrite::Done);
    EXPECT_EQ(PageSetFiles(shared), QStringList({shared, page("Messages1.htm")}));
}

TEST_F(MessageCenterPagesTest, InitialsEndingInDigitsKeepTheirOwnPages) {
    // AB has two pages; AB1 (whose own page would once have been AB's second) has one.
    const QString ab = page("MsgCtrAB.htm"), ab1 = page("MsgCtrAB1.htm");
    PostMessageRow(ab, {"d", "s", "seed"}, heading);
    PostMessageRow(ab1, {"d1", "s1", "for AB1 only"}, "Personal Message Center for Abe One");
    PostMessageRow(page("MsgCtrAB2.htm"), {"d2", "s2", "for AB2 only"}, "Personal Message Center for Abe Two");
    const QString ab1Before = readAll(ab1);
    PageListing l = ListMessagePages(ab);
    // Enough text for two pages. Were the second still named by adding a bare 1, this save would
    // write over AB1's own page.
    std::vector<PageRow> rows(30, PageRow{"d", "s", QString(2000, 'a')});
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);

    l = ListMessagePages(ab);
    EXPECT_EQ(l.files, QStringList({ab, page("MsgCtrAB.1.htm")}));
    EXPECT_FALSE(textsOf(l).contains("for AB1 only"));
    EXPECT_EQ(readAll(ab1), ab1Before) << "AB's save leaves AB1's page alone";
    EXPECT_EQ(ListMessagePages(ab1).files, QStringList({ab1}));
    EXPECT_EQ(textsOf(ListMessagePages(ab1)), QStringList({"for AB1 only"}));

    // Shrinking is the other danger: removing AB's surplus page must not take the pages of AB1 or
    // AB2 with it.
    rows.resize(1);
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    EXPECT_EQ(readAll(ab1), ab1Before);
    EXPECT_TRUE(QFile::exists(page("MsgCtrAB2.htm")));

    // An older set whose second page bears the name without the dot is still read, through
    // the first page's link, and its next save moves it to the new name.
    const QString cd = page("MsgCtrCD.htm");
    PostMessageRow(cd, {"d", "s", "seed"}, heading);
    l = ListMessagePages(cd);
    rows.assign(30, PageRow{"d", "s", QString(2000, 'c')});
    // ComposePages only returns the texts and writes nothing. The function passed in names the
    // later pages: for 1 it gives "MsgCtrCD1.htm", so the first page's link carries the name
    // without the dot.
    const QStringList texts = ComposePages(cd, l.head, rows, [](int i) { return "MsgCtrCD" + QString::number(i) + ".htm"; });
    ASSERT_EQ(texts.size(), 2);
    writeRaw(cd, texts[0].toUtf8());
    writeRaw(page("MsgCtrCD1.htm"), texts[1].toUtf8());
    l = ListMessagePages(cd);
    EXPECT_EQ(l.files, QStringList({cd, page("MsgCtrCD1.htm")}));
    EXPECT_EQ(l.rows.size(), 30u);
    ASSERT_EQ(SaveMessagePages(cd, l.head, l.rows, l.stamp).outcome, PageWrite::Done);
    EXPECT_EQ(PageSetFiles(cd), QStringList({cd, page("MsgCtrCD.1.htm")}));
    EXPECT_FALSE(QFile::exists(page("MsgCtrCD1.htm")));
}

TEST_F(MessageCenterPagesTest, ASaveNeverRemovesAPageItCouldNotRead) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "seed"}, kMessageCenterHeading);
    PageListing l = ListMessagePages(p);
    // Fifty rows of 2000 characters need three pages; the first takes 24 of them, as the listing
    // of the damaged set shows below.
    std::vector<PageRow> rows(50, PageRow{"d", "s", QString(2000, 'x')});
    ASSERT_EQ(SaveMessagePages(p, l.head, rows, l.stamp).outcome, PageWrite::Done);
    ASSERT_EQ(PageSetFiles(p).size(), 3);
    const QString second = page("Messages1.htm"), third = page("Messages2.htm");
    const QString thirdText = readAll(third);

    // The second page has lost its marker: the listing stops there, the third unread.
    writeRaw(second, "<html>damaged</html>");
    l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 5);
    // The page that stopped the listing is still named among its files, but the third, reachable
    // only through it, is not.
    EXPECT_EQ(l.files, QStringList({p, second}));
    EXPECT_EQ(l.rows.size(), 24u);
    const QString firstText = readAll(p);
    // Three rows would fit on one page, so a save that went ahead would drop the other two as
    // surplus, along with messages nobody has seen. It has to refuse before it writes anything.
    l.rows.resize(3);
    const auto r = SaveMessagePages(p, l.head, l.rows, l.stamp);
    EXPECT_EQ(r.outcome, PageWrite::NotAllRead);
    EXPECT_EQ(readAll(p), firstText);
    EXPECT_EQ(readAll(second), "<html>damaged</html>");
    EXPECT_EQ(readAll(third), thirdText);

    // A page that cannot be opened at all stops the listing the same way.
    QFile::remove(second);
    // A folder under the page's name exists but cannot be opened as a file, which gives error 53
    // instead of the missing marker's 5.
    ASSERT_TRUE(QDir().mkpath(second));
    l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 53);
    EXPECT_EQ(SaveMessagePages(p, l.head, {}, l.stamp).outcome, PageWrite::NotAllRead);
    EXPECT_EQ(readAll(third), thirdText);
}

TEST_F(MessageCenterPagesTest, EditorRefusesPagesChangedMeanwhile) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "one"}, "The Concierge Message Center");
    const PageListing l = ListMessagePages(p);
    // The page exists by now, so no heading is needed. The post makes the stamp in l out of date,
    // and the save with no rows that follows would otherwise wipe out the new message.
    PostMessageRow(p, {"d", "s", "added at another desk"});
    EXPECT_EQ(SaveMessagePages(p, l.head, {}, l.stamp).outcome, PageWrite::ChangedMeanwhile);
    EXPECT_EQ(textsOf(ListMessagePages(p)), QStringList({"added at another desk", "one"}));
    // A head without the marker would make pages that no listing reads: refused, nothing written.
    EXPECT_EQ(SaveMessagePages(p, "<HTML><BODY><table>", {}, ListMessagePages(p).stamp).outcome, PageWrite::Failed);
    // The stamp was fresh this time, so it was the head alone that got the save refused, and both
    // rows are still there.
    EXPECT_EQ(textsOf(ListMessagePages(p)), QStringList({"added at another desk", "one"}));
}

TEST_F(MessageCenterPagesTest, TwoWritersLoseNoRow) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "start"}, "The Concierge Message Center");
    // A post puts its row ahead of those already there, so two overlapping posts without a lock
    // could each write a page lacking the other's row. The outcomes are not looked at here; a lost
    // post shows in the total, 25 + 25 + the first one = 51.
    auto post = [&](const QString& who) {
        for (int i = 0; i < 25; ++i) PostMessageRow(p, {"d", who, who + QString::number(i)});
    };
    std::thread a(post, "A"), b(post, "B");
    a.join();
    b.join();
    EXPECT_EQ(ListMessagePages(p).rows.size(), 51u);
}

TEST_F(MessageCenterPagesTest, ASaveFailingPartWayLeavesTheOldSetWhole) {
    // An old set of two pages.
    const QString p = page("MsgCtrAB.htm");
    PostMessageRow(p, {"d", "s", "seed"}, heading);
    PageListing l = ListMessagePages(p);
    std::vector<PageRow> rows(30, PageRow{"d", "s", QString(2000, 'o')});
    ASSERT_EQ(SaveMessagePages(p, l.head, rows, l.stamp).outcome, PageWrite::Done);
    l = ListMessagePages(p);
    const QStringList oldFiles = l.files;
    QStringList oldTexts;
    for (const QString& f : oldFiles) oldTexts << readAll(f);
    // Hidden files are listed too, so that a temporary file left behind by the failed save would
    // show in the comparison at the end.
    const QStringList before = QDir(dir.path() + "/WebPages").entryList(QDir::Files | QDir::Hidden);

    // The new set has three pages: the last one, short, is written; the second, long, fails.
    std::vector<PageRow> longer(48, PageRow{"d", "s", QString(2000, 'n')});
    longer.push_back({"d", "s", "short"});
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 8192 bytes are enough for the page with the one short row, but not for a page full of
    // 2000-character rows. Only the soft limit is lowered, so it can be raised again without
    // special rights.
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto r = SaveMessagePages(p, l.head, longer, l.stamp);
    // Put back before any check is made, because the limit holds for the whole process and not
    // just for the page files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(r.outcome, PageWrite::Failed);
    // The old second page is "MsgCtrAB.1.htm", so the new one is tried under the other name, and
    // the error names that file.
    EXPECT_TRUE(r.error.startsWith("MsgCtrAB.1b.htm")) << r.error.toStdString();
    EXPECT_EQ(ListMessagePages(p).files, oldFiles);
    for (int i = 0; i < oldFiles.size(); ++i) EXPECT_EQ(readAll(oldFiles[i]), oldTexts[i]) << i;
    EXPECT_EQ(QDir(dir.path() + "/WebPages").entryList(QDir::Files | QDir::Hidden), before) << "nothing new is left";

    // A post to a page that cannot be written fails and says so.
    ASSERT_TRUE(QDir().mkpath(page("Messages.htm")));
    EXPECT_EQ(PostMessageRow(page("Messages.htm"), {"d", "s", "x"}).outcome, PageWrite::Failed);
}
