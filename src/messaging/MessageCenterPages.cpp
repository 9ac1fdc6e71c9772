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
#include <map>
#include <memory>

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
    QString page(int index) const {
        return folder + QLatin1Char('/') + base + (index == 0 ? QString() : QString::number(index)) +
               QStringLiteral(".htm");
    }
};
SetName setNameOf(const QString& firstPagePath) {
    const QFileInfo fi(firstPagePath);
    return {fi.absolutePath(), fi.completeBaseName()};
}

// The pages of the set by page index (0 the first).
std::map<int, QString> pagesOf(const SetName& set) {
    std::map<int, QString> pages;
    const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(set.base) +
                                      QStringLiteral("([1-9][0-9]{0,4})?\\.htm$"),
                                  QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : QDir(set.folder).entryList(QDir::Files)) {
        const auto m = name.match(file);
        if (!m.hasMatch()) continue;
        const int index = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
        pages[index] = set.folder + QLatin1Char('/') + file;
    }
    return pages;
}

QByteArray stampOf(const QStringList& files) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& f : files) {
        hash.addData(QFileInfo(f).fileName().toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        QFile file(f);
        if (file.open(QIODevice::ReadOnly)) hash.addData(file.readAll());
        hash.addData(QByteArrayView("\1", 1));
    }
    return hash.result();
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
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(bytes);
    if (utf8.hasError()) text = fromWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return true;
}

QStringList PageSetFiles(const QString& firstPagePath) {
    QStringList files;
    for (const auto& [index, path] : pagesOf(setNameOf(firstPagePath))) files << path;
    return files;
}

PageListing ListMessagePages(const QString& firstPagePath) {
    PageListing out;
    out.files = PageSetFiles(firstPagePath);
    out.stamp = stampOf(out.files);
    auto fail = [&](long number, const QString& text) {
        out.errorNumber = number;
        out.errorText = text;
        return out;
    };
    for (int f = 0; f < out.files.size(); ++f) {
        QString text;
        if (!ReadPageFile(out.files[f], text)) return fail(53, QStringLiteral("File not found"));
        text = normalised(text);
        const int m = int(text.indexOf(kMarkerComment));
        if (m < 0) return fail(5, QStringLiteral("Invalid procedure call or argument"));
        int r = int(text.indexOf(QStringLiteral("<tr>"), m, Qt::CaseInsensitive));
        if (f == 0 && r >= 0) {
            out.firstHasRows = true;
            out.head = text.left(r);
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
        }
    }
    return out;
}

QStringList ComposePages(const QString& firstPagePath, const QString& head, const std::vector<PageRow>& rows) {
    const SetName set = setNameOf(firstPagePath);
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
            const QString next = set.base + QString::number(breaks) + QStringLiteral(".htm");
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
    const auto before = pagesOf(set);
    QStringList existing;
    for (const auto& [index, path] : before) existing << path;
    if (stampOf(existing) != listedStamp) return {PageWrite::ChangedMeanwhile, {}, 0};
    const QStringList pages = ComposePages(firstPagePath, head, rows);
    // Every page is written aside first; none replaces its old page until all are written.
    // They then go in from the last to the first, so a failure leaves the first page as it was.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (int i = 0; i < pages.size(); ++i) {
        auto file = std::make_unique<QSaveFile>(i == 0 ? firstPagePath : set.page(i));
        if (!file->open(QIODevice::WriteOnly) || file->write(pages[i].toUtf8()) < 0) {
            result.outcome = PageWrite::Failed;
            result.error = QFileInfo(file->fileName()).fileName() + QStringLiteral(": ") + file->errorString();
            for (auto& f : files) f->cancelWriting();
            file->cancelWriting();
            return result;
        }
        files.push_back(std::move(file));
    }
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        if (!(*it)->commit()) {
            result.outcome = PageWrite::Failed;
            result.error = QFileInfo((*it)->fileName()).fileName() + QStringLiteral(": ") + (*it)->errorString();
            for (auto rest = std::next(it); rest != files.rend(); ++rest) (*rest)->cancelWriting();
            return result;
        }
    }
    for (const auto& [index, path] : before)
        if (index >= pages.size()) QFile::remove(path);
    result.length = pages.value(0).size();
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
