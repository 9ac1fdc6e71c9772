#include "messaging/MessageCenterPages.h"

#include "security/MessageCenterPage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace brv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMarkerComment = QStringLiteral("<!-- ~~Message Text~~ -->");
const QString kEnd = QStringLiteral("</table></font></BODY></HTML>");
const QString kHeadingEnd = QStringLiteral("<BR></Strong></font></P><BR>");

QString fromWindows1252(const QByteArray& bytes) {
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    QString s;
    s.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        s += (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return s;
}

// "X.htm" -> folder and "X".
struct SetName {
    QString folder, base;
    // A user's own set ("MsgCtr" and the initials), as against the shared page.
    bool personal() const { return base.startsWith(QStringLiteral("MsgCtr"), Qt::CaseInsensitive); }
    QString path(const QString& fileName) const { return folder + QLatin1Char('/') + fileName; }
};
SetName setNameOf(const QString& firstPagePath) {
    const QFileInfo fi(firstPagePath);
    return {fi.absolutePath(), fi.completeBaseName()};
}

// The file name of a continuation page (index 1 is the second page). The shared set's pages
// are named as they always were ("Messages1.htm"). A personal set puts a dot before the
// number ("MsgCtrAB.1.htm"): initials hold no dot, so a continuation page never bears the
// name of a user's own page, as "MsgCtrAB1.htm" would for the initials AB1. A save that finds
// the name taken (the set's old page stays in place until the new set is in) spells it with
// a letter after the number ("MsgCtrAB.1b.htm").
QString continuationName(const SetName& set, int index, int spelling) {
    return set.base + (set.personal() ? QStringLiteral(".") : QString()) + QString::number(index) +
           (spelling == 0 ? QString() : QString(QChar(u'a' + spelling))) + QStringLiteral(".htm");
}
constexpr int kSpellings = 26;  // no letter, then "b" to "z"

// The page a page links to as its next one: the link line a save writes after the rows,
// "Go to Page Number" with the next page's number, to a file of this set named for that page
// (in any spelling, or the older one without the dot). A page belongs to a set only when the
// page before it links to it, so another set's page whose name merely begins the same way
// ("MsgCtrAB1.htm" beside "MsgCtrAB.htm") is never taken for one of its pages.
std::optional<QString> linkedPage(const SetName& set, const QString& tail, int nextIndex) {
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"/\\\\]+)\">Go to Page Number ([0-9]+)</a>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(set.base) + QStringLiteral("\\.?") +
                                      QString::number(nextIndex) + QStringLiteral("[b-z]?\\.htm$"),
                                  QRegularExpression::CaseInsensitiveOption);
    auto it = link.globalMatch(tail);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(2).toInt() == nextIndex + 1 && name.match(m.captured(1)).hasMatch()) return m.captured(1);
    }
    return std::nullopt;
}

QString decodePage(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = fromWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

void addToStamp(QCryptographicHash& hash, const QString& path, const QByteArray& bytes) {
    hash.addData(QFileInfo(path).fileName().toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(bytes);
    hash.addData(QByteArrayView("\1", 1));
}

// Writes a file that must not exist yet, whole; false (and nothing left) on a failure.
bool writeNew(const QString& path, const QString& text, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = QFileInfo(path).fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    if (!ok) error = QFileInfo(path).fileName() + QStringLiteral(": ") + file.errorString();
    file.close();
    if (ok && file.error() == QFileDevice::NoError) return true;
    if (error.isEmpty()) error = QFileInfo(path).fileName() + QStringLiteral(": ") + file.errorString();
    QFile::remove(path);
    return false;
}

bool writeWhole(const QString& path, const QString& text, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        error = QFileInfo(path).fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

// The set's lock, in its folder; a lock left by a workstation that died goes after a minute.
class SetLock {
public:
    explicit SetLock(const SetName& set) : m_lock(set.folder + QLatin1Char('/') + set.base + QStringLiteral(".lck")) {
        m_lock.setStaleLockTime(60000);
        m_locked = m_lock.tryLock(15000);
    }
    bool locked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};

QString normalised(QString text) {
    text.remove(QLatin1Char('\n'));
    text.replace(QLatin1Char('\r'), kCrLf);
    return text;
}

} // namespace

QString EscapeCell(const QString& value) { return value.toHtmlEscaped(); }

QString UnescapeCell(const QString& value) {
    QString s = value;
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return s;
}

QString PageRowText(const PageRow& row) {
    return QStringLiteral("<tr>") + kCrLf + QStringLiteral("<td valign=top>") + EscapeCell(row.date) +
           QStringLiteral("</td>") + kCrLf + QStringLiteral("<td valign=top>") + EscapeCell(row.sender) +
           QStringLiteral("</td>") + kCrLf + QStringLiteral("<td>") + EscapeCell(row.text) + QStringLiteral("</td>") +
           kCrLf + QStringLiteral("</tr>") + kCrLf;
}

bool ReadPageFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = decodePage(file.readAll());
    return true;
}

QStringList PageSetFiles(const QString& firstPagePath) { return ListMessagePages(firstPagePath).files; }

PageListing ListMessagePages(const QString& firstPagePath) {
    PageListing out;
    const SetName set = setNameOf(firstPagePath);
    // The stamp is taken of the very bytes that are listed.
    QCryptographicHash stamp(QCryptographicHash::Sha256);
    auto fail = [&](long number, const QString& text) {
        out.errorNumber = number;
        out.errorText = text;
        out.stamp = stamp.result();
        return out;
    };
    // The pages in their order: the first page, then each page that its predecessor links to.
    QString path = firstPagePath;
    for (int f = 0; QFileInfo::exists(path) && !out.files.contains(path); ++f) {
        out.files << path;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(53, QStringLiteral("File not found"));
        const QByteArray bytes = file.readAll();
        addToStamp(stamp, path, bytes);
        const QString text = normalised(decodePage(bytes));
        const int m = int(text.indexOf(kMarkerComment));
        if (m < 0) return fail(5, QStringLiteral("Invalid procedure call or argument"));
        int r = int(text.indexOf(QStringLiteral("<tr>"), m, Qt::CaseInsensitive));
        int afterRows = m;
        if (f == 0) {
            // The head runs to the first row, or on a page without rows (a fresh one) to the
            // end of the marker's line: a save writes it above its rows on every page.
            out.firstHasRows = r >= 0;
            const int lineEnd = int(text.indexOf(kCrLf, m));
            out.head = r >= 0 ? text.left(r) : lineEnd >= 0 ? text.left(lineEnd) : text;
            if (out.head.endsWith(kCrLf)) out.head.chop(2);
        }
        while (r >= 0) {
            const int s = int(text.indexOf(QStringLiteral("<tr>"), r, Qt::CaseInsensitive));
            if (s < 0) break;
            const int e = int(text.indexOf(QStringLiteral("</tr>"), s, Qt::CaseInsensitive));
            if (e < 0) break;
            QStringList cells;
            int at = s;
            while (true) {
                const int td = int(text.indexOf(QStringLiteral("<td"), at, Qt::CaseInsensitive));
                if (td < 0 || td > e) break;
                const int open = int(text.indexOf(QLatin1Char('>'), td));
                const int close = int(text.indexOf(QStringLiteral("</td>"), open, Qt::CaseInsensitive));
                if (open < 0 || close < 0 || close > e) break;
                cells << UnescapeCell(text.mid(open + 1, close - open - 1));
                at = close + 5;
            }
            if (cells.size() > 5) return fail(9, QStringLiteral("Subscript out of range"));
            PageRow row;
            if (cells.size() == 2) {
                row.date = cells[0];
                row.text = cells[1];
            } else {
                QString* cellSlots[] = {&row.date, &row.sender, &row.text, &row.cell4, &row.cell5};
                for (int i = 0; i < cells.size(); ++i) *cellSlots[i] = cells[i];
            }
            out.rows.push_back(row);
            r = e + 5;
            afterRows = r;
        }
        const auto next = linkedPage(set, text.mid(afterRows), f + 1);
        if (!next) break;
        path = set.path(*next);
    }
    out.stamp = stamp.result();
    return out;
}

QStringList ComposePages(const QString& firstPagePath, const QString& head, const std::vector<PageRow>& rows,
                         const std::function<QString(int)>& pageName) {
    const SetName set = setNameOf(firstPagePath);
    const auto nameOf = [&](int index) { return pageName ? pageName(index) : continuationName(set, index, 0); };
    QString first = head;
    first.replace(QStringLiteral("ConciergeWeb Message Manager"), QStringLiteral("Orvenna Message Center"));
    first.replace(QStringLiteral("Message Manager"), QStringLiteral("Message Center"));
    QStringList pages;
    QString page = first + kCrLf;
    if (rows.empty()) return {page + kEnd + kCrLf};
    int breaks = 0;
    qint64 sum = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
        const PageRow& row = rows[j];
        const QString l1 = QStringLiteral("<td valign=top>") + EscapeCell(row.date) + QStringLiteral("</td>");
        const QString l2 = QStringLiteral("<td valign=top>") + EscapeCell(row.sender) + QStringLiteral("</td>");
        const QString l3 = QStringLiteral("<td>") + EscapeCell(row.text) + QStringLiteral("</td>");
        page += QStringLiteral("<tr>") + kCrLf + l1 + kCrLf + l2 + kCrLf + l3 + kCrLf + QStringLiteral("</tr>") + kCrLf;
        sum += l1.size() + l2.size() + l3.size();
        if (sum <= kPageSplitLength) continue;
        page += QStringLiteral(" ") + kCrLf;
        ++breaks;
        if (j + 1 < rows.size()) {
            const QString next = nameOf(breaks);
            page += QStringLiteral("</table>") + kCrLf + QStringLiteral("<a href=\"") + next +
                    QStringLiteral("\">Go to Page Number ") + QString::number(breaks + 1) + QStringLiteral("</a>") +
                    kCrLf + QStringLiteral("</font></BODY></HTML>") + kCrLf;
            pages << page;
            QString nextHead = first;
            const int at = int(nextHead.indexOf(kHeadingEnd));
            if (at >= 0) nextHead.insert(at, QStringLiteral(" - Page ") + QString::number(breaks + 1));
            page = nextHead + kCrLf;
        } else {
            page += breaks == 1 ? QStringLiteral(" ") + kCrLf + kEnd + kCrLf
                                : QStringLiteral("</table>") + kCrLf + QStringLiteral("</font></BODY></HTML>") + kCrLf;
            pages << page;
            page.clear();
        }
        sum = 0;
    }
    if (sum > 0) pages << page + QStringLiteral(" ") + kCrLf + kEnd + kCrLf;
    return pages;
}

PageWriteResult SaveMessagePages(const QString& firstPagePath, const QString& head, const std::vector<PageRow>& rows,
                                 const QByteArray& listedStamp) {
    PageWriteResult result;
    const SetName set = setNameOf(firstPagePath);
    SetLock lock(set);
    if (!lock.locked()) return {PageWrite::Failed, QStringLiteral("The pages are being written by another desk."), 0};
    // Listed again under the lock: a save replaces only pages that it has read, all of them.
    const PageListing now = ListMessagePages(firstPagePath);
    if (now.errorNumber != 0) return {PageWrite::NotAllRead, now.errorText, 0};
    if (now.stamp != listedStamp) return {PageWrite::ChangedMeanwhile, {}, 0};
    // Pages without the marker could not be listed again.
    if (!head.contains(kMarkerComment))
        return {PageWrite::Failed, QStringLiteral("the page heading holds no message marker"), 0};

    // The new continuation pages take names that no file bears, so the old set stays whole
    // while they are written. The first page, replaced whole in one step once they all are,
    // then links to them; only after that do the old continuation pages go. A failure before
    // that step removes the new pages and leaves the old set as it was.
    std::map<int, QString> names;
    const QStringList pages = ComposePages(firstPagePath, head, rows, [&](int index) {
        int spelling = 0;
        while (spelling + 1 < kSpellings && QFileInfo::exists(set.path(continuationName(set, index, spelling))))
            ++spelling;
        return names[index] = continuationName(set, index, spelling);
    });
    QStringList added;
    auto failed = [&](const QString& error) {
        for (const QString& path : added) QFile::remove(path);
        return PageWriteResult{PageWrite::Failed, error, 0};
    };
    for (int i = int(pages.size()) - 1; i >= 1; --i) {
        const QString path = set.path(names[i]);
        if (!writeNew(path, pages[i], result.error)) return failed(result.error);
        added << path;
    }
    if (!writeWhole(firstPagePath, pages.value(0), result.error)) return failed(result.error);
    for (int i = 1; i < now.files.size(); ++i) QFile::remove(now.files[i]);
    result.length = pages.value(0).size();
    return result;
}

PageWriteResult CreateMessagePage(const QString& pagePath, const QString& text) {
    PageWriteResult result;
    const SetName set = setNameOf(pagePath);
    if (!QDir().mkpath(set.folder)) return {PageWrite::Failed, set.folder, 0};
    SetLock lock(set);
    if (!lock.locked()) return {PageWrite::Failed, QStringLiteral("The page is being written by another desk."), 0};
    // Never over a page that holds posted messages.
    if (QFileInfo::exists(pagePath)) return {PageWrite::Exists, {}, 0};
    if (!writeNew(pagePath, text, result.error)) {
        result.outcome = PageWrite::Failed;
        return result;
    }
    result.length = text.size();
    return result;
}

PageWriteResult PostMessageRow(const QString& pagePath, const PageRow& row, const QString& heading) {
    PageWriteResult result;
    const SetName set = setNameOf(pagePath);
    if (!QDir().mkpath(set.folder)) return {PageWrite::Failed, set.folder, 0};
    SetLock lock(set);
    if (!lock.locked()) return {PageWrite::Failed, QStringLiteral("The page is being written by another desk."), 0};
    QString text;
    if (!QFileInfo::exists(pagePath)) {
        if (heading.isEmpty()) return {PageWrite::Failed, QFileInfo(pagePath).fileName(), 0};
        text = MessageCenterTemplate();
        text.replace(kMessageCenterHeading, heading.toHtmlEscaped());
    } else if (!ReadPageFile(pagePath, text)) {
        return {PageWrite::Failed, QFileInfo(pagePath).fileName(), 0};
    }
    text.replace(kMessageCenterMarker, kMessageCenterMarker + kCrLf + PageRowText(row).chopped(2));
    if (!writeWhole(pagePath, text, result.error)) {
        result.outcome = PageWrite::Failed;
        return result;
    }
    result.length = text.size();
    return result;
}

} // namespace brv
