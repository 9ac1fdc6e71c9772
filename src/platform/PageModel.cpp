/*
 * Lays text, pictures and rules out as positioned items on pages, in twips, and records the
 * flowing text beside them as blocks that do not depend on the page breaks. Text waits in a
 * pending list, each run with the font it was given, until a paragraph ends or the position or
 * page is needed; it is then wrapped, aligned with the settings of that moment and placed line by
 * line, beginning a page when a line does not fit. Room for the heading is taken when a page
 * begins, its text when the page closes. Ending the document closes the last page, then prints and
 * exports if asked.
 */
#include "platform/PageModel.h"
#include "platform/PageLayoutParts.h"

#include "platform/ProcessWide.h"
#include "platform/RtfWriter.h"
#include "platform/VbError.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brv {

using namespace pagelayout;

namespace {

// In twips: the space kept between the heading and the body, and the highest point of the page a
// heading may start at.
constexpr double kHeadingGap = 120;
constexpr double kHeadingMinTop = 360;

// The measure is held by pointer so that a reference handed out by metricsOf stays good when the
// cache grows and its entries move.
struct FontEntry {
    FontSpec font;
    std::unique_ptr<Measure> measure;
};

// Kept for the run and emptied when the application object goes, before the fonts it serves.
std::vector<FontEntry>& fontCache() {
    // The vector is never deleted, so no static destructor touches font metrics after the
    // application has gone; the post routine only empties it. The routine may call fontCache again
    // because it runs long after this initialiser has finished.
    static std::vector<FontEntry>& cache = *[] {
        auto* entries = new std::vector<FontEntry>;
        qAddPostRoutine([] { fontCache().clear(); });
        return entries;
    }();
    return cache;
}

// A text as a page lays it out: its line ends as one "\n", and a Tab (a user's paste) as a
// blank, which the line measures and wraps like any other; the page has no tab stops, and the
// painter would draw one as a gap of its own width. An RTF file keeps the Tab.
QString normalisedBreaks(QString text) {
    if (text.contains(QLatin1Char('\r'))) {
        // The pairs go first: replacing single returns first would turn each "\r\n" into two line
        // ends.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

// The font as describe prints it, for example "Serif 10 b u" for bold and underlined; a style that
// is off leaves no mark.
QString fontText(const FontSpec& f) {
    QString t = QStringLiteral("%1 %2").arg(f.name).arg(f.size);
    if (f.bold) t += QStringLiteral(" b");
    if (f.italic) t += QStringLiteral(" i");
    if (f.underline) t += QStringLiteral(" u");
    return t;
}

// The heading's lines laid out on a page: where the block starts and how tall it is.
struct HeadingBox {
    double top = 0, height = 0, lineHeight = 0;
};

// The block is as tall as the longest of the three parts and ends kHeadingGap above the top
// margin, unless that would start it above kHeadingMinTop. With a margin of 1440 and two lines of
// 240 it starts at 1440 - 480 - 120 = 840. An empty heading gives a height of 0, which bodyTop
// takes as no heading.
HeadingBox headingBox(const QString& heading, const FontSpec& font, double marginTop) {
    HeadingBox box;
    if (heading.isEmpty()) return box;
    int lines = 0;
    // headingLines belongs to a page, so a bare one is made to count them. Its number does not
    // matter, since digits add no lines.
    Page probe;
    probe.heading = heading;
    for (int part = 0; part < 3; ++part) lines = std::max<int>(lines, int(probe.headingLines(part).size()));
    box.lineHeight = metricsOf(font).lineSpacing();
    box.height = lines * box.lineHeight;
    box.top = std::max(kHeadingMinTop, marginTop - box.height - kHeadingGap);
    return box;
}

} // namespace

namespace pagelayout {

// Finds the font's measure or makes it on first use. The index of the last hit is tried first,
// because a layout asks for the same font many times in a row; it is checked against the size
// since the cache may have been emptied in between.
Measure& metricsOf(const FontSpec& font) {
    std::vector<FontEntry>& cache = fontCache();
    static size_t last = 0;
    if (last < cache.size() && cache[last].font == font) return *cache[last].measure;
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].font == font) {
            last = i;
            return *cache[i].measure;
        }
    }
    cache.push_back({font, std::make_unique<Measure>(font)});
    last = cache.size() - 1;
    return *cache.back().measure;
}

QSizeF orientedSize(const PageSettings& settings, PageOrientation orientation) {
    // The user's own paper counts only when it has a size. A code that is not in the table falls
    // back to 8.5 by 11 inches, so that a page has a size to be laid out on.
    QSizeF size = settings.paperSize == kUserPaper && !settings.userPaper.isEmpty()
                      ? settings.userPaper
                      : PaperSizeTwips(settings.paperSize).value_or(QSizeF(12240, 15840));
    return orientation == PageOrientation::Landscape ? size.transposed() : size;
}

// A text wrapped into lines no wider than width in one font, with each line's width; a word
// wider than the line is broken between characters.
QStringList wrapText(const QString& text, Measure& fm, double width, std::vector<double>* widths) {
    // Lines and widths grow in step, one width a line, and widths is added to, not cleared. Every
    // line end in the text closes a line, so an empty text still gives one empty line.
    QStringList lines;
    const QStringList pieces = normalisedBreaks(text).split(QLatin1Char('\n'));
    for (const QString& piece : pieces) {
        // A piece that fits is taken whole, and its width then includes any blanks at its end.
        const double whole = fm.width(piece);
        if (whole <= width) {
            lines << piece;
            widths->push_back(whole);
            continue;
        }
        QString line;
        // x runs on over blanks, while used stops at the last word or character placed. A wrapped
        // line therefore reports its width without the blanks at its end, and centred or
        // right-aligned text is not shifted by them.
        double x = 0, used = 0;
        auto endLine = [&] {
            lines << line;
            widths->push_back(used);
            line.clear();
            x = used = 0;
        };
        qsizetype pos = 0;
        while (pos < piece.size()) {
            qsizetype end = pos;
            while (end < piece.size() && piece.at(end) != QLatin1Char(' ')) ++end;
            const qsizetype wordEnd = end;
            while (end < piece.size() && piece.at(end) == QLatin1Char(' ')) ++end;
            const QString word = piece.mid(pos, wordEnd - pos);
            const qsizetype spaces = end - wordEnd;
            pos = end;
            const double bare = fm.width(word);
            // With a width of 1000 and x at 700, a word of 400 starts a new line. Only the word is
            // tested, not the blanks after it, which may run past the edge. An empty line is not
            // ended, or a blank line would appear before a word that is too wide.
            if (x + bare > width && !line.isEmpty()) endLine();
            if (bare > width) {
                // Broken between characters as a reader sees them: a character of two UTF-16
                // units or with its marks stays whole.
                QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
                qsizetype from = 0;
                // The finder starts at 0, so the first boundary is the end of the first character,
                // and it returns -1 once the word is used up.
                for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
                    const QString ch = word.mid(from, to - from);
                    from = to;
                    const double w = fm.width(ch);
                    // A character wider than the whole line is still placed when the line is
                    // empty, so the loop moves on however narrow the width.
                    if (x + w > width && !line.isEmpty()) endLine();
                    line += ch;
                    x += w;
                    used = x;
                }
            } else {
                line += word;
                x += bare;
                used = x;
            }
            if (spaces > 0) {
                line += QString(spaces, QLatin1Char(' '));
                x += spaces * fm.width(QStringLiteral(" "));
            }
        }
        // The loop closes a line only when something more has to follow, so the last one is still
        // open here.
        endLine();
    }
    return lines;
}

std::vector<PageItem> headingItems(const Page& page) {
    std::vector<PageItem> items;
    if (page.heading.isEmpty()) return items;
    const HeadingBox box = headingBox(page.heading, page.headingFont, page.marginTop);
    Measure& fm = metricsOf(page.headingFont);
    const double left = page.marginLeft, right = page.size.width() - page.marginRight;
    for (int part = 0; part < 3; ++part) {
        const QStringList lines = page.headingLines(part);
        for (int i = 0; i < lines.size(); ++i) {
            // An empty line makes no item but keeps its height, as the lines below it are placed
            // by their index.
            if (lines[i].isEmpty()) continue;
            const double w = fm.width(lines[i]);
            double x = left;
            // Centred between the margins, not on the paper: with edges at 720 and 11520, a line
            // of 1800 starts at 720 + 9000 / 2 = 5220.
            if (part == 1) x = left + (right - left - w) / 2;
            else if (part == 2) x = right - w;
            PageItem item;
            item.kind = PageItem::Text;
            item.rect = QRectF(x, box.top + i * box.lineHeight, w, box.lineHeight);
            item.baseline = item.rect.top() + fm.ascent();
            item.text = lines[i];
            item.font = page.headingFont;
            item.heading = true;
            items.push_back(std::move(item));
        }
    }
    return items;
}

QPageLayout pdfLayout(const Page& page) {
    // Qt wants the upright size and turns it itself for landscape, so a landscape page is turned
    // back first: 15840 by 12240 twips becomes 612 by 792 points, marked as landscape. ExactMatch
    // keeps Qt from taking a standard size that is merely close.
    const QSizeF portrait = page.orientation == PageOrientation::Landscape ? page.size.transposed() : page.size;
    const QPageSize size(QSizeF(portrait.width() / kTwipsPerPoint, portrait.height() / kTwipsPerPoint), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void addRule(Page& page, const QRectF& box) {
    PageItem rule;
    rule.kind = PageItem::Rule;
    rule.rect = box;
    page.items.push_back(std::move(rule));
}

// The box of a cell spanning rows on one of its rows: filled on every row it covers, outlined
// around the whole span (its top on its first row, its bottom where its last row ends).
void drawSpanBox(Page& page, const TableRowSpan& span, int row, const QRectF& box, TableBorder border, bool rowStarts,
                 bool rowEnds) {
    // A first row of -1 means that the column has no spanning cell.
    if (span.firstRow < 0 || row < span.firstRow || row > span.lastRow) return;
    // The fill is added before the rules, so that a painter going through the items in order draws
    // the edges over it.
    if (span.backColor.isValid()) {
        PageItem fill;
        fill.kind = PageItem::Fill;
        fill.rect = box;
        fill.color = span.backColor;
        page.items.push_back(std::move(fill));
    }
    if (border != TableBorder::Ruled) return;
    addRule(page, QRectF(box.topLeft(), box.bottomLeft()));
    addRule(page, QRectF(box.topRight(), box.bottomRight()));
    if (row == span.firstRow && rowStarts) addRule(page, QRectF(box.topLeft(), box.topRight()));
    if (row == span.lastRow && rowEnds) addRule(page, QRectF(box.bottomLeft(), box.bottomRight()));
}

} // namespace pagelayout

// ---- Lengths, paper, alignment ------------------------------------------------------------

std::optional<double> ParseLength(const QString& text) {
    // Reads a number with an optional unit; without one it is in twips. "1.5in" gives 2160, "12
    // pt" 240 and "300" 300. The decimal sign is a point whatever the user's locale. A negative
    // number passes here, and callers that cannot use one refuse it themselves.
    QString t = text.trimmed().toLower();
    if (t.isEmpty()) return std::nullopt;
    struct Unit {
        const char* suffix;
        double twips;
    };
    static const Unit units[] = {{"in", kTwipsPerInch}, {"pt", kTwipsPerPoint}, {"cm", kTwipsPerInch / 2.54},
                                 {"mm", kTwipsPerInch / 25.4}, {"px", kTwipsPerPixel}, {"tw", 1}};
    double factor = 1;
    for (const Unit& u : units) {
        if (t.endsWith(QLatin1String(u.suffix))) {
            t.chop(qsizetype(qstrlen(u.suffix)));
            factor = u.twips;
            break;
        }
    }
    bool ok = false;
    const double value = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value * factor;
}

// Codes 1 to 20 have a size and any other gives nothing. Sizes are rounded to whole twips: code 9,
// 210 by 297 mm, becomes 11906 by 16838.
std::optional<QSizeF> PaperSizeTwips(int code) {
    struct Paper {
        int code;
        double width, height;
        bool mm;
    };
    static const Paper papers[] = {
        {1, 8.5, 11, false},    {2, 8.5, 11, false},  {3, 11, 17, false},    {4, 17, 11, false},
        {5, 8.5, 14, false},    {6, 5.5, 8.5, false}, {7, 7.25, 10.5, false}, {8, 297, 420, true},
        {9, 210, 297, true},    {10, 210, 297, true}, {11, 148, 210, true},   {12, 250, 354, true},
        {13, 182, 257, true},   {14, 8.5, 13, false}, {15, 215, 275, true},   {16, 10, 14, false},
        {17, 11, 17, false},    {18, 8.5, 11, false}, {19, 3.875, 8.875, false}, {20, 4.125, 9.5, false},
    };
    for (const Paper& p : papers) {
        if (p.code != code) continue;
        const double unit = p.mm ? kTwipsPerInch / 25.4 : kTwipsPerInch;
        return QSizeF(std::round(p.width * unit), std::round(p.height * unit));
    }
    return std::nullopt;
}

HAlign TextAlignOf(int code) {
    // The second remainder brings negative codes into 0 to 3, because in C++ -1 % 4 is -1: code -1
    // becomes 3, Justify, and code 5 becomes 1, Center.
    switch (((code % 4) + 4) % 4) {
    case 1: return HAlign::Center;
    case 2: return HAlign::Right;
    case 3: return HAlign::Justify;
    default: return HAlign::Left;
    }
}

// The codes go in groups of three, and only the horizontal side is read from them: 3 to 5 are
// centred, 6 to 8 right, and any other code, negative ones too, left.
HAlign CellAlignOf(int code) {
    if (code >= 3 && code <= 5) return HAlign::Center;
    if (code >= 6 && code <= 8) return HAlign::Right;
    return HAlign::Left;
}

namespace {

// The families that draw what a report's own font cannot: guests' names in other scripts
// (Arabic, Hebrew, Indic, Thai, Chinese, Japanese, Korean; scripts/install-deps.sh installs
// the first of each). Those this machine has are tried in this order after the font itself,
// before the system's own choice.
const QStringList& fallbackFamilies() {
    static const QStringList installed = [] {
        const QStringList preferred = {
            QStringLiteral("DejaVu Sans"),          QStringLiteral("Noto Sans Arabic"),
            QStringLiteral("Noto Sans Hebrew"),     QStringLiteral("Noto Sans Devanagari"),
            QStringLiteral("Noto Sans Thai"),       QStringLiteral("FreeSans"),
            QStringLiteral("FreeSerif"),            QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("Noto Sans CJK JP"),     QStringLiteral("Droid Sans Fallback")};
        // Asked once, at the first font made, as the list of installed families is long and is
        // searched for each preferred name. A font installed later in the run is not noticed.
        const QStringList families = QFontDatabase::families();
        QStringList out;
        for (const QString& family : preferred)
            if (families.contains(family, Qt::CaseInsensitive)) out << family;
        return out;
    }();
    return installed;
}

} // namespace

QFont FontSpec::toFont() const {
    QFont f(name);
    f.setFamilies(QStringList{name} + fallbackFamilies());
    // One pixel stands for one twip, so 10 points become 200 pixels. The lower limit of 1 is there
    // because Qt refuses a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(size * kTwipsPerPoint))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Sized in twips, a hinted advance is a whole twip (a 1,440th of an inch): the layout and
    // every back end place the same glyphs at the same points, and the PDF writes each position
    // as a short whole number, which keeps a long report's file quick to write. Latin text needs
    // no shaping (kerning and ligatures are cosmetic there), and skipping it halves the time a
    // long report takes to lay out and draw; scripts that need it are still shaped.
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Makes a text safe to put inside a heading by marking its "%" and "|" with a "%", which
// HeadingPieces takes off again. "5%|x" becomes "5%%%|x", and a "%d" in the text stays those two
// characters instead of turning into the page number.
QString HeadingLiteral(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('|')) out += QLatin1Char('%');
        out += ch;
    }
    return out;
}

// Splits one part of a heading, 0 left, 1 centre, 2 right, at its page number marks; joining the
// pieces with a number gives the text. For "Rooms|Page %d of many", part 1 gives "Page " and " of
// many". A "%" before any other character, or at the very end, is kept as text.
QStringList HeadingPieces(const QString& heading, int part) {
    if (part < 0 || part > 2) return {};
    QStringList pieces{QString()};
    int current = 0;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QChar ch = heading.at(i);
        if (ch == QLatin1Char('%') && i + 1 < heading.size()) {
            const QChar next = heading.at(i + 1);
            if (next == QLatin1Char('d') || next == QLatin1Char('%') || next == QLatin1Char('|')) {
                // The pair is skipped in the other parts as well, or an escaped "|" there would be
                // counted as a separator.
                ++i;
                if (current != part) continue;
                if (next == QLatin1Char('d')) pieces << QString();
                else pieces.back() += next;
                continue;
            }
        }
        if (ch == QLatin1Char('|')) {
            // A bar after the wanted part ends the search, so whatever follows a third bar belongs
            // to no part.
            if (++current > part) break;
            continue;
        }
        if (current == part) pieces.back() += ch;
    }
    // A part the heading never reaches gives no pieces, while a part that is there but empty gives
    // one empty piece.
    return current < part ? QStringList() : pieces;
}

QStringList Page::headingLines(int part) const {
    const QStringList pieces = HeadingPieces(heading, part);
    if (pieces.isEmpty()) return {};
    const QString text = pieces.join(QString::number(number));
    const QStringList lines = normalisedBreaks(text).split(QLatin1Char('\n'));
    // A part without text counts as no lines, so it adds nothing to the heading's height.
    if (lines.size() == 1 && lines[0].isEmpty()) return {};
    return lines;
}

// ---- The model ----------------------------------------------------------------------------

struct PageModel::Line {
    // A line being filled: x is the width used so far and each segment's x counts from the line's
    // start, so alignment can shift the whole line later. Fonts may differ within it; touch raises
    // the ascent and the height to the largest among them, which gives all segments one baseline.
    struct Seg {
        QString text;
        FontSpec font;
        double x = 0, width = 0;
    };
    std::vector<Seg> segs;
    double x = 0, ascent = 0, height = 0;
    void touch(const Measure& fm) {
        ascent = std::max(ascent, fm.ascent());
        height = std::max(height, fm.lineSpacing());
    }
    void add(const QString& text, const FontSpec& font, double width) {
        // Text in the same font joins the last segment, so a line in a single font becomes one
        // item on the page instead of one a word.
        if (!segs.empty() && segs.back().font == font) {
            segs.back().text += text;
            segs.back().width += width;
        } else {
            segs.push_back({text, font, x, width});
        }
        x += width;
    }
    double usedWidth() const {
        if (segs.empty()) return 0;
        const Seg& s = segs.back();
        const QString trimmed = s.text.trimmed();
        double trailing = 0;
        if (trimmed.size() != s.text.size())
            trailing = metricsOf(s.font).width(s.text) - metricsOf(s.font).width(s.text.trimmed());
        return x - std::max(0.0, trailing);
    }
};

namespace {
PageModel::Printer& installedPrinter() {
    static ProcessWide<PageModel::Printer> printer;
    return *printer;
}
} // namespace

void SetDocumentPrinter(PageModel::Printer printer) { installedPrinter() = std::move(printer); }
PageModel::Printer DocumentPrinter() { return installedPrinter(); }

// The printer is the one installed at this moment, so it has to be set before the model is made.
PageModel::PageModel() : m_printer(installedPrinter()) {}
PageModel::~PageModel() = default;

// Notes a request that could not be carried out and lets the report go on. The entry is stored
// before the handler hears of it.
void PageModel::soft(const QString& operation, const QString& reason) {
    m_soft.push_back({operation, reason});
    if (m_softHandler) m_softHandler(m_soft.back());
}

std::optional<double> PageModel::length(const QString& operation, const QString& text) {
    auto v = ParseLength(text);
    // A refused length returns nothing, and the setters then leave their setting as it was.
    if (!v || *v < 0) {
        soft(operation, QStringLiteral("Invalid length"));
        return std::nullopt;
    }
    return v;
}

double PageModel::textWidth(const QString& text, const FontSpec& font) { return metricsOf(font).width(text); }

// ---- Settings ----

void PageModel::applyGeometryToCurrentPage() {
    if (!m_inPageEvent || !m_docOpen || m_pages.empty()) return;
    Page& page = m_pages.back();
    page.paperSize = m_settings.paperSize;
    page.orientation = m_orientation;
    page.size = orientedSize(m_settings, page.orientation);
    page.marginTop = m_settings.marginTop;
    page.marginBottom = m_settings.marginBottom;
    const double top = bodyTop(page);
    // Without content the body simply starts at the new top. With content the position may only
    // move down, or new lines would land on those already placed.
    m_y = m_pageHasContent ? std::max(m_y, top) : top;
}

void PageModel::setPaperSize(int code) {
    if (!PaperSizeTwips(code)) {
        soft(QStringLiteral("PaperSize"), QStringLiteral("Unknown paper size %1").arg(code));
        return;
    }
    m_settings.paperSize = code;
    applyGeometryToCurrentPage();
}

void PageModel::setUserPaperSize(double widthTwips, double heightTwips) {
    // Written as "not above zero" so that a NaN is refused too.
    if (!(widthTwips > 0) || !(heightTwips > 0)) {
        soft(QStringLiteral("PaperSize"), QStringLiteral("A user-defined paper needs a width and a height"));
        return;
    }
    m_settings.paperSize = kUserPaper;
    m_settings.userPaper = QSizeF(widthTwips, heightTwips);
    applyGeometryToCurrentPage();
}

void PageModel::setOrientation(PageOrientation orientation) {
    m_orientation = orientation;
    applyGeometryToCurrentPage();
}

void PageModel::setMarginLeft(const QString& text) {
    // The side margins need no change to the current page: flushPending reads them for each
    // paragraph, and fillHeading when the page closes.
    if (auto v = length(QStringLiteral("MarginLeft"), text)) m_settings.marginLeft = *v;
}
void PageModel::setMarginRight(const QString& text) {
    if (auto v = length(QStringLiteral("MarginRight"), text)) m_settings.marginRight = *v;
}
void PageModel::setMarginTop(const QString& text) {
    if (auto v = length(QStringLiteral("MarginTop"), text)) {
        m_settings.marginTop = *v;
        applyGeometryToCurrentPage();
    }
}
void PageModel::setMarginBottom(const QString& text) {
    if (auto v = length(QStringLiteral("MarginBottom"), text)) {
        m_settings.marginBottom = *v;
        applyGeometryToCurrentPage();
    }
}

void PageModel::setFontName(const QString& name) {
    if (name.trimmed().isEmpty()) {
        soft(QStringLiteral("FontName"), QStringLiteral("Empty font name"));
        return;
    }
    m_settings.font.name = name;
}
void PageModel::setFontSize(double points) {
    if (!(points > 0) || points > 1638) {
        soft(QStringLiteral("FontSize"), QStringLiteral("Invalid font size"));
        return;
    }
    m_settings.font.size = points;
}
void PageModel::setFontBold(bool on) { m_settings.font.bold = on; }
void PageModel::setFontItalic(bool on) { m_settings.font.italic = on; }
void PageModel::setFontUnderline(bool on) { m_settings.font.underline = on; }
void PageModel::setSpaceBefore(const QString& text) {
    if (auto v = length(QStringLiteral("SpaceBefore"), text)) m_settings.spaceBefore = *v;
}
void PageModel::setSpaceAfter(const QString& text) {
    if (auto v = length(QStringLiteral("SpaceAfter"), text)) m_settings.spaceAfter = *v;
}
void PageModel::setTextAlign(int code) { m_settings.textAlign = code; }
void PageModel::setTableBorder(TableBorder border) { m_settings.tableBorder = border; }
// The current page shows this heading too, as its text is taken when the page closes, but where
// the body starts is not worked out again here.
void PageModel::setHeading(const QString& text) { m_settings.heading = text; }
void PageModel::setHeadingFont(const FontSpec& font) { m_settings.headingFont = font; }

// A style is a copy of all the settings, paper, margins and heading included, not just the font.
// The orientation is kept outside them, so applying a style leaves it alone.
void PageModel::recordStyle(const QString& name) { m_styles[name] = m_settings; }

void PageModel::restoreSetup(const PageSetup& setup) {
    // The current page is left as it is, unlike in applyStyle; the restored geometry counts from
    // the next page begun.
    m_settings = setup.settings;
    m_orientation = setup.orientation;
    m_styles = setup.styles;
}

void PageModel::applyStyle(const QString& name) {
    const auto it = m_styles.find(name);
    if (it == m_styles.end()) {
        soft(QStringLiteral("Style"), QStringLiteral("Unknown style"));
        return;
    }
    m_settings = it->second;
    applyGeometryToCurrentPage();
}

// ---- Output ----

void PageModel::printDoc() {
    // While the document is open the wish is only noted and endDoc prints it. A wish from before
    // the document is dropped, because startDoc clears the flag.
    m_printAsked = true;
    if (m_docEnded) printNow();
}

void PageModel::printNow() {
    m_printAsked = false;
    // A document is printed at most once. A failed try does not set the flag, so asking again
    // after the end tries again.
    if (m_printedThisDoc) return;
    m_printError.clear();
    if (!m_printer) {
        m_printError = QStringLiteral("No printer is set up.");
    } else if (m_printer(m_pages, &m_printError)) {
        ++m_printCount;
        m_printedThisDoc = true;
        m_printError.clear();
    } else if (m_printError.isEmpty()) {
        m_printError = QStringLiteral("The printer refused the document.");
    }
}

// ---- The document ----

double PageModel::bodyTop(const Page& page) const {
    // The heading comes from the settings, because the page gets its own copy only when it closes.
    // The body moves down only if the heading needs the room: with a margin of 720 and two lines
    // of 240 the heading starts at 360 and ends at 840, so the body starts at 960.
    const HeadingBox box = headingBox(m_settings.heading, m_settings.headingFont, page.marginTop);
    if (box.height <= 0) return page.marginTop;
    return std::max(page.marginTop, box.top + box.height + kHeadingGap);
}

QSizeF PageModel::pageSize() const {
    // Without an open document this is the size the next page would get.
    if (m_pages.empty() || !m_docOpen) return orientedSize(m_settings, m_orientation);
    return m_pages.back().size;
}

double PageModel::pageBottom() const {
    if (m_pages.empty() || !m_docOpen) return orientedSize(m_settings, m_orientation).height() - m_settings.marginBottom;
    // The page's own margin is used, since the settings may have changed after the page began.
    const Page& page = m_pages.back();
    return page.size.height() - page.marginBottom;
}

void PageModel::ensureDoc() {
    if (!m_docOpen) startDoc();
}

void PageModel::startDoc() {
    m_table.reset();
    m_pages.clear();
    m_flow.clear();
    m_pending.clear();
    // Set before beginPage, whose page event may write text: ensureDoc would otherwise start the
    // document again from inside it.
    m_docOpen = true;
    m_docEnded = false;
    m_printAsked = false;
    m_printedThisDoc = false;
    m_printError.clear();
    // Copied before the first page event can change the settings, so that the document's starting
    // state is kept.
    m_startSettings = m_settings;
    m_startOrientation = m_orientation;
    beginPage(false);
}

void PageModel::beginPage(bool fromLayout) {
    Page page;
    page.number = int(m_pages.size()) + 1;
    page.paperSize = m_settings.paperSize;
    page.orientation = m_orientation;
    page.size = orientedSize(m_settings, page.orientation);
    page.marginTop = m_settings.marginTop;
    page.marginBottom = m_settings.marginBottom;
    m_pages.push_back(std::move(page));
    m_y = bodyTop(m_pages.back());
    m_pageHasContent = false;
    // A page begun from inside the event gets no event of its own, which keeps the handler from
    // calling itself.
    if (!m_pageEvent || m_inPageEvent) return;
    const bool suspended = m_flowSuspended;
    m_inPageEvent = true;
    // On a page the layout began by itself, what the handler writes goes on the page but not into
    // the recorded flow. On the first page and after an explicit break it is recorded.
    if (fromLayout) m_flowSuspended = true;
    // Puts both flags back on the way out, also when the handler throws.
    struct Restore {
        PageModel* m;
        bool suspended;
        ~Restore() {
            m->m_inPageEvent = false;
            m->m_flowSuspended = suspended;
        }
    } restore{this, suspended};
    m_pageEvent(*this);
    // Places text the handler left waiting while the flags still hold, so it stays part of the
    // event's output and does not run into the text that follows.
    flushPending(false);
}

void PageModel::fillHeading(Page& page) const {
    page.heading = m_settings.heading;
    page.headingFont = m_settings.headingFont;
    page.marginLeft = m_settings.marginLeft;
    page.marginRight = m_settings.marginRight;
}

void PageModel::closePage() {
    if (m_pages.empty()) return;
    Page& page = m_pages.back();
    fillHeading(page);
    if (m_pageSink) {
        m_pageSink(page);
        // Once the sink has had the page, its items are freed; the swap gives the memory back,
        // which clear would not. The page itself stays in the list, because page numbers are
        // counted from it.
        std::vector<PageItem>().swap(page.items);
    }
}

void PageModel::pageBreak(bool explicitBreak) {
    closePage();
    // Only a break that was asked for is recorded, with the geometry of the page it opens. Breaks
    // made by the layout depend on the page size and are left out.
    if (explicitBreak && !m_flowSuspended) {
        FlowBlock b;
        b.kind = FlowBlock::PageBreak;
        b.paperSize = m_settings.paperSize;
        b.orientation = m_orientation;
        b.marginTop = m_settings.marginTop;
        b.marginBottom = m_settings.marginBottom;
        m_flow.push_back(std::move(b));
    }
    beginPage(!explicitBreak);
}

void PageModel::newPage() {
    ensureDoc();
    // Waiting text still belongs to the old page.
    flushPending(false);
    pageBreak(true);
}

void PageModel::endDoc() {
    if (!m_docOpen) return;
    // The table is finished before the page closes, so that its rows are still on it. The document
    // then counts as ended before printing, and printing comes before the export, so a file that
    // cannot be written throws only after the printer has had its turn.
    if (m_table) endTable();
    flushPending(false);
    closePage();
    m_docOpen = false;
    m_docEnded = true;
    if (m_printAsked) printNow();
    if (m_exportFormat == ExportFormat::Rtf && !m_exportFile.isEmpty()) {
        QString error;
        if (!WriteRtf(*this, m_exportFile, &error))
            throw ProcError(vberr::PathFileAccess, QStringLiteral("Path/File access error (%1)").arg(error));
    }
}

const std::vector<Page>& PageModel::pages() const {
    // The open page has no heading yet, so it gets the current one for the reader; closed pages
    // have theirs already.
    if (m_docOpen && !m_pages.empty()) fillHeading(m_pages.back());
    return m_pages;
}

// ---- Content ----

void PageModel::paragraph(const QString& text) {
    ensureDoc();
    // Text still waiting from appendText becomes the start of this paragraph, so one paragraph can
    // hold several fonts.
    m_pending.push_back({text, m_settings.font});
    flushPending(true);
}

void PageModel::appendText(const QString& text) {
    ensureDoc();
    // The font is taken now, but alignment, margins and spacing only when the text is placed.
    m_pending.push_back({text, m_settings.font});
}

double PageModel::currentY() {
    // Asking for the position does not start a document; the answer is where its first page would
    // begin.
    if (!m_docOpen) return bodyTop(Page{.marginTop = m_settings.marginTop});
    // The position is known only once waiting text is laid out, so asking for it ends the line:
    // text added afterwards starts on a new one.
    flushPending(false);
    return m_y;
}

void PageModel::setCurrentY(double twips) {
    ensureDoc();
    flushPending(false);
    m_y = std::max(0.0, twips);
}

void PageModel::flushPending(bool endParagraph) {
    if (m_pending.empty() && !endParagraph) return;
    // Taken out before the layout, because a page begun on the way runs the page event, whose own
    // flush would otherwise place these runs a second time.
    std::vector<FlowRun> runs = std::move(m_pending);
    m_pending.clear();
    const HAlign align = TextAlignOf(m_settings.textAlign);
    const double left = m_settings.marginLeft, right = m_settings.marginRight;
    // Text placed without ending its paragraph gets no space after it.
    const double before = m_settings.spaceBefore, after = endParagraph ? m_settings.spaceAfter : 0;
    if (!m_flowSuspended) {
        FlowBlock b;
        b.kind = FlowBlock::Paragraph;
        b.runs = runs;
        b.align = align;
        b.marginLeft = left;
        b.marginRight = right;
        b.spaceBefore = before;
        b.spaceAfter = after;
        m_flow.push_back(std::move(b));
    }
    // If the first line then moves to a new page this space is lost, as beginPage sets the
    // position afresh.
    m_y += before;
    layoutRuns(runs, align, left, right);
    m_y += after;
}

void PageModel::layoutRuns(const std::vector<FlowRun>& runs, HAlign align, double left, double right) {
    const double pageWidth = m_pages.back().size.width();
    // The lower limit leaves a usable line when the margins take up the whole page. The width
    // comes from the page the text starts on, and all lines are wrapped before any is placed, so a
    // page begun midway does not wrap the rest anew.
    const double width = std::max(kMinLineWidth, pageWidth - left - right);
    std::vector<Line> lines(1);
    for (const FlowRun& run : runs) {
        Measure& fm = metricsOf(run.font);
        const QStringList pieces = normalisedBreaks(run.text).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The first piece goes on in the line the previous run left open; each later one
            // follows a line end.
            if (i > 0) lines.emplace_back();
            Line* line = &lines.back();
            // Done for an empty piece as well, which gives a blank line the height of its font.
            line->touch(fm);
            const QString& piece = pieces[i];
            if (piece.isEmpty()) continue;
            const double whole = fm.width(piece);
            if (line->x + whole <= width) {
                line->add(piece, run.font, whole);
                continue;
            }
            qsizetype pos = 0;
            while (pos < piece.size()) {
                qsizetype end = pos;
                while (end < piece.size() && piece.at(end) != QLatin1Char(' ')) ++end;
                while (end < piece.size() && piece.at(end) == QLatin1Char(' ')) ++end;
                const QString word = piece.mid(pos, end - pos);
                pos = end;
                const double bare = fm.width(word.trimmed());
                // The word is tested without its blanks: with a width of 9000 and x at 8500, a
                // word of 450 stays although its blank of 60 takes x to 9010, while a word of 600
                // starts a new line.
                if (line->x + bare > width && line->x > 0) {
                    lines.emplace_back();
                    // The pointer is taken again because adding a line may move the vector's
                    // contents.
                    line = &lines.back();
                    line->touch(fm);
                }
                if (bare > width) {
                    for (QChar ch : word) {
                        const double w = fm.width(QString(ch));
                        if (line->x + w > width && line->x > 0) {
                            lines.emplace_back();
                            line = &lines.back();
                            line->touch(fm);
                        }
                        line->add(QString(ch), run.font, w);
                    }
                    continue;
                }
                line->add(word, run.font, fm.width(word));
            }
        }
    }
    for (const Line& line : lines) placeLine(line, align, left, width);
}

void PageModel::placeLine(const Line& line, HAlign align, double left, double width) {
    // A line no run has touched has no height of its own and takes that of the current font.
    const double height = line.height > 0 ? line.height : metricsOf(m_settings.font).lineSpacing();
    // A line of 240 at 14300 with the bottom at 14400 goes to a new page. One already at the top
    // of the body stays, even if it is too tall, as a new page would give it no more room; the 1
    // allows for rounding.
    if (m_y + height > pageBottom() && m_y > bodyTop(m_pages.back()) + 1) pageBreak(false);
    // Any alignment other than Center and Right, Justify included, starts at the left margin.
    double offset = 0;
    if (align == HAlign::Center) offset = (width - line.usedWidth()) / 2;
    else if (align == HAlign::Right) offset = width - line.usedWidth();
    // Fetched only after a possible break, which adds to the page list and may move its pages.
    Page& page = m_pages.back();
    for (const Line::Seg& seg : line.segs) {
        // Blanks alone draw nothing, but the line still takes its height below and counts as
        // content.
        if (seg.text.trimmed().isEmpty()) continue;
        PageItem item;
        item.kind = PageItem::Text;
        item.rect = QRectF(left + offset + seg.x, m_y, seg.width, height);
        item.baseline = m_y + line.ascent;
        item.text = seg.text;
        item.font = seg.font;
        page.items.push_back(std::move(item));
    }
    m_y += height;
    m_pageHasContent = true;
}

void PageModel::drawPicture(const QImage& picture, double leftTwips, double topTwips, const QString& width,
                            const QString& height) {
    ensureDoc();
    if (picture.isNull()) {
        soft(QStringLiteral("Picture"), QStringLiteral("Missing picture"));
        return;
    }
    // A percentage is taken of the picture's own size, so "50%" of 3000 twips gives 1500; anything
    // else is read as a length. Text that is neither, or is negative, gives nothing.
    auto extent = [&](const QString& text, double own) -> std::optional<double> {
        const QString t = text.trimmed();
        if (t.endsWith(QLatin1Char('%'))) {
            bool ok = false;
            const double percent = t.chopped(1).trimmed().toDouble(&ok);
            if (ok && percent >= 0 && std::isfinite(percent)) return own * percent / 100.0;
            return std::nullopt;
        }
        auto v = ParseLength(t);
        if (v && *v >= 0) return v;
        return std::nullopt;
    };
    const auto w = extent(width, picture.width() * kTwipsPerPixel);
    const auto h = extent(height, picture.height() * kTwipsPerPixel);
    if (!w || !h) {
        soft(QStringLiteral("Picture"), QStringLiteral("Invalid picture size"));
        return;
    }
    // The picture stands where the caller puts it: the text position does not move and nothing is
    // added to the recorded flow.
    PageItem item;
    item.kind = PageItem::Picture;
    item.rect = QRectF(leftTwips, topTwips, *w, *h);
    item.picture = picture;
    m_pages.back().items.push_back(std::move(item));
}

void PageModel::drawLine(double x1, double y1, double x2, double y2) {
    ensureDoc();
    // A rule is a box of no width or no height: a line across or down the page.
    if (x1 != x2 && y1 != y2) {
        soft(QStringLiteral("Line"), QStringLiteral("Only lines across or down the page"));
        return;
    }
    PageItem item;
    item.kind = PageItem::Rule;
    // The ends may come in either order; sorting them keeps the box from having a negative width
    // or height.
    item.rect = QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    m_pages.back().items.push_back(std::move(item));
}

// ---- Recording ----

QStringList PageModel::describe() const {
    // Writes the pages as text, with positions rounded to whole twips. Going through pages() gives
    // the open page its heading too. A page already handed to the sink shows its size and heading
    // but no items.
    QStringList out;
    for (const Page& page : pages()) {
        out << QStringLiteral("page %1 paper %2 %3 %4x%5")
                   .arg(page.number)
                   .arg(page.paperSize)
                   .arg(page.orientation == PageOrientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                   .arg(qRound(page.size.width()))
                   .arg(qRound(page.size.height()));
        for (int part = 0; part < 3; ++part) {
            const QStringList lines = page.headingLines(part);
            if (!lines.isEmpty())
                out << QStringLiteral("  heading %1: %2").arg(part).arg(lines.join(QStringLiteral(" / ")));
        }
        for (const PageItem& item : page.items) {
            const QString at = QStringLiteral("%1,%2").arg(qRound(item.rect.left())).arg(qRound(item.rect.top()));
            switch (item.kind) {
            // The texts are filled in by one arg call, so a "%1" inside the item's own text is not
            // taken for a place to fill.
            case PageItem::Text: out << QStringLiteral("  text %1 %2: %3").arg(at, fontText(item.font), item.text); break;
            case PageItem::Picture:
                out << QStringLiteral("  picture %1 %2x%3").arg(at).arg(qRound(item.rect.width())).arg(qRound(item.rect.height()));
                break;
            case PageItem::Fill: out << QStringLiteral("  fill %1 %2").arg(at, item.color.name()); break;
            case PageItem::Rule: out << QStringLiteral("  rule %1").arg(at); break;
            }
        }
    }
    return out;
}

} // namespace brv
