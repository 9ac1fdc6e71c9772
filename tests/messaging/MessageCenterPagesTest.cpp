// The message-center page files in a temporary folder: posting, listing, the editor's save
// with its page split, the exact page set, the lock and failed writes.
#include "messaging/MessageCenterPages.h"
#include "security/MessageCenterPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace brv;

namespace {

QString readAll(const QString& path) {
    QString text;
    EXPECT_TRUE(ReadPageFile(path, text)) << path.toStdString();
    return text;
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList textsOf(const PageListing& l) {
    QStringList out;
    for (const auto& r : l.rows) out << r.text;
    return out;
}

} // namespace

class MessageCenterPagesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString page(const QString& name) const { return dir.path() + "/WebPages/" + name; }
    QString heading = "Personal Message Center for Ann";
};

TEST_F(MessageCenterPagesTest, FirstPostCreatesNewestFirstEscaped) {
    const QString p = page("MsgCtrAB.htm");
    ASSERT_EQ(PostMessageRow(p, {"2026/12/13 09:30", "Bob  (2 Group)", "first <tr> & co"}, heading).outcome, PageWrite::Done);
    const auto second = PostMessageRow(p, {"2026/12/13 09:40", "Cleo", " second\r\nline "}, heading);
    ASSERT_EQ(second.outcome, PageWrite::Done);
    const QString text = readAll(p);
    EXPECT_EQ(second.length, text.size());
    EXPECT_TRUE(text.contains("Personal Message Center for Ann"));
    EXPECT_FALSE(text.contains("The Concierge Message Center"));
    EXPECT_TRUE(text.contains("<td>first &lt;tr&gt; &amp; co</td>"));
    EXPECT_FALSE(text.contains("\n\n"));
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));

    const PageListing l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 0);
    ASSERT_TRUE(l.firstHasRows);
    EXPECT_EQ(textsOf(l), QStringList({" second\r\nline ", "first <tr> & co"}));
    EXPECT_EQ(l.rows[1].sender, "Bob  (2 Group)");
    EXPECT_TRUE(l.head.endsWith(kMessageCenterMarker));

    // A page that is missing is not made without a heading.
    EXPECT_EQ(PostMessageRow(page("Messages.htm"), {"2026/12/13", "Ann", "x"}).outcome, PageWrite::Failed);
}

TEST_F(MessageCenterPagesTest, ListingOfOlderPages) {
    QDir().mkpath(dir.path() + "/WebPages");
    const QString p = page("Messages.htm");
    QByteArray old = MessageCenterTemplate().toLatin1();
    old.replace("<BR>\r\n\r\n</table>", "<BR>\n<tr>\n<td valign=top>2026/01/02</td>\n<td>Two cells</td>\n</tr>\r\n"
                                        "<tr><td valign=top>2026/01/01</td><td>Bo</td><td></td><td>x</td><td>y</td></tr>\r\n"
                                        "<tr><td valign=top>d</td><td valign=top></td><td>caf\xe9</td></tr>\r\n</table>");
    writeRaw(p, old);
    const PageListing l = ListMessagePages(p);
    EXPECT_EQ(l.errorNumber, 0);
    ASSERT_EQ(l.rows.size(), 3u);
    EXPECT_EQ(l.rows[0].sender, "");
    EXPECT_EQ(l.rows[0].text, "Two cells");
    EXPECT_EQ(l.rows[1].sender, "Bo");
    EXPECT_EQ(l.rows[1].cell5, "y");
    EXPECT_EQ(l.rows[2].text, QString::fromUtf8("caf\xc3\xa9"));  // Windows-1252 read as such

    writeRaw(p, "<html>no marker</html>");
    EXPECT_EQ(ListMessagePages(p).errorNumber, 5);
    writeRaw(p, ("x<!-- ~~Message Text~~ --><BR>\r\n<tr><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td><td>6</td></tr>"
                 "<tr><td>a</td><td>b</td></tr>"));
    EXPECT_EQ(ListMessagePages(p).errorNumber, 9);
}

TEST_F(MessageCenterPagesTest, SplitLinksSurplusAndExactSet) {
    const QString ab = page("MsgCtrAB.htm");
    PostMessageRow(ab, {"d", "s", "seed"}, heading);
    PostMessageRow(page("MsgCtrABC.htm"), {"d", "s", "other user"}, "Personal Message Center for Abe");
    writeRaw(page("MsgCtrABC1.htm"), "keep");
    writeRaw(page("Messages.htm.bak"), "keep");

    PageListing l = ListMessagePages(ab);
    EXPECT_EQ(l.files, QStringList({ab}));
    std::vector<PageRow> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({QString::number(i), "Sender", QString(2000, QChar('a' + i % 26))});
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    l = ListMessagePages(ab);
    ASSERT_EQ(l.files, QStringList({ab, page("MsgCtrAB1.htm")}));
    EXPECT_EQ(l.rows.size(), 30u);
    const QString first = readAll(ab), second = readAll(page("MsgCtrAB1.htm"));
    EXPECT_TRUE(first.contains("<a href=\"MsgCtrAB1.htm\">Go to Page Number 2</a>"));
    EXPECT_FALSE(first.contains(" - Page "));
    EXPECT_TRUE(second.contains(" - Page 2<BR></Strong></font></P><BR>"));
    EXPECT_TRUE(second.endsWith("</table></font></BODY></HTML>\r\n"));

    rows.resize(2);
    ASSERT_EQ(SaveMessagePages(ab, l.head, rows, l.stamp).outcome, PageWrite::Done);
    EXPECT_EQ(PageSetFiles(ab), QStringList({ab}));
    EXPECT_TRUE(QFile::exists(page("MsgCtrABC.htm")));
    EXPECT_TRUE(QFile::exists(page("MsgCtrABC1.htm")));
    EXPECT_EQ(textsOf(ListMessagePages(ab)), QStringList({rows[0].text, rows[1].text}));
}

TEST_F(MessageCenterPagesTest, EditorRefusesPagesChangedMeanwhile) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "one"}, "The Concierge Message Center");
    const PageListing l = ListMessagePages(p);
    PostMessageRow(p, {"d", "s", "added at another desk"});
    EXPECT_EQ(SaveMessagePages(p, l.head, {}, l.stamp).outcome, PageWrite::ChangedMeanwhile);
    EXPECT_EQ(textsOf(ListMessagePages(p)), QStringList({"added at another desk", "one"}));
}

TEST_F(MessageCenterPagesTest, TwoWritersLoseNoRow) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "start"}, "The Concierge Message Center");
    auto post = [&](const QString& who) {
        for (int i = 0; i < 25; ++i) PostMessageRow(p, {"d", who, who + QString::number(i)});
    };
    std::thread a(post, "A"), b(post, "B");
    a.join();
    b.join();
    EXPECT_EQ(ListMessagePages(p).rows.size(), 51u);
}

TEST_F(MessageCenterPagesTest, FailedWriteKeepsThePages) {
    const QString p = page("Messages.htm");
    PostMessageRow(p, {"d", "s", "kept"}, "The Concierge Message Center");
    const QString before = readAll(p);
    const PageListing l = ListMessagePages(p);
    // The second page cannot replace what stands in its place.
    ASSERT_TRUE(QDir().mkpath(page("Messages1.htm")));
    std::vector<PageRow> rows(30, PageRow{"d", "s", QString(2000, 'x')});
    const auto r = SaveMessagePages(p, l.head, rows, l.stamp);
    EXPECT_EQ(r.outcome, PageWrite::Failed);
    EXPECT_TRUE(r.error.startsWith("Messages1.htm")) << r.error.toStdString();
    EXPECT_EQ(readAll(p), before);
    EXPECT_EQ(PostMessageRow(page("Messages1.htm"), {"d", "s", "x"}).outcome, PageWrite::Failed);
}
