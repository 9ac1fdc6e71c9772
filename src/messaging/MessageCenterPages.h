// The message-center pages: static HTML pages in the shared folder's "WebPages" that staff
// open in a browser, the shared "Messages.htm" and one personal page per user, each a set of
// numbered continuation pages linked from page to page. Messages are table rows, newest
// first, right after a marker. Cell values are HTML-escaped when written and unescaped when
// listed, so no message puts markup into a page. A set is changed only under its lock file,
// and a save replaces a set it has read whole, or leaves it as it was.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace brv {

// The editor starts a new page once the cell lines of a page exceed this many characters.
constexpr int kPageSplitLength = 48000;
// The first page is longer than this after a copy from the messenger, after a send to the
// shared page: the user is asked to edit it.
constexpr int kPersonalPageWarnLength = 53000;
constexpr int kSharedPageWarnLength = 59000;

// One message row: date and time, sender, text; a row of two cells has no sender. The fourth
// and fifth cells of an older page are listed, not written back.
struct PageRow {
    QString date, sender, text, cell4, cell5;
};

QString EscapeCell(const QString& value);
QString UnescapeCell(const QString& value);
// A row's five lines, each ended by CR LF, the values escaped.
QString PageRowText(const PageRow& row);

// A page file as text: UTF-8, or Windows-1252 when it is not valid UTF-8. False when unreadable.
bool ReadPageFile(const QString& path, QString& text);

// The pages of the set whose first page is the path, in page order: the first page, then each
// page that the page before it links to ("Go to Page Number"), named for its place ("X1.htm",
// a personal set's "MsgCtrAB.1.htm"). Never another set's page whose name merely begins the
// same way, such as the own page of a user whose initials end in a digit.
QStringList PageSetFiles(const QString& firstPagePath);

struct PageListing {
    QStringList files;            // the pages listed, the one that stopped the listing last
    QString head;                 // the first page up to its marker line, rows or none
    std::vector<PageRow> rows;
    bool firstHasRows = false;
    long errorNumber = 0;         // a file without the marker, a row of more than five cells,
    QString errorText;            // an unreadable file: the listing stops there
    QByteArray stamp;             // what the set held when it was listed
};
PageListing ListMessagePages(const QString& firstPagePath);

// The texts of the pages a save writes for these rows, first page first; pageName gives the
// file name of each continuation page by its place (1 the second page), the usual names
// without it.
QStringList ComposePages(const QString& firstPagePath, const QString& head, const std::vector<PageRow>& rows,
                         const std::function<QString(int)>& pageName = {});

// NotAllRead: a page of the set cannot be listed, so a save would lose what it holds.
// Exists: the page to be made is there already and stays as it is.
enum class PageWrite { Done, ChangedMeanwhile, NotAllRead, Failed, Exists };
struct PageWriteResult {
    PageWrite outcome = PageWrite::Done;
    QString error;       // what failed
    qint64 length = 0;   // the first page's length after a post
};

// Writes the set back: refused when a page of the set cannot be read, when its pages are no
// longer what was listed (stamp), or when the head holds no marker (Failed: its pages could
// not be listed). The new continuation pages are written beside the old set,
// the first page is replaced last in one step, and only then do the old continuation pages
// go: a failure on the way leaves the old set whole. Only pages of the set are replaced.
PageWriteResult SaveMessagePages(const QString& firstPagePath, const QString& head, const std::vector<PageRow>& rows,
                                 const QByteArray& listedStamp);
// Makes a new first page of a set with the text (UTF-8) under the set's lock, its folder too
// when missing: Exists, and nothing written, when the page is there already.
PageWriteResult CreateMessagePage(const QString& pagePath, const QString& text);
// Puts a row right after the marker of the page (newest first). A missing page is made from
// the template headed by `heading` when one is given, else the post fails.
PageWriteResult PostMessageRow(const QString& pagePath, const PageRow& row, const QString& heading = {});

} // namespace brv
