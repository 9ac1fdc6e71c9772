// The page model's pages painted: onto a painter (the preview, the printer, an image) and into
// a PDF file, written page by page as they come or from pages laid out before.
#include "platform/PageLayoutParts.h"
#include "platform/PageModel.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brv {

using namespace pagelayout;

namespace {

// Characters drawn as they stand, glyph after glyph: no control character, no mark, nothing
// written right to left or shaped, no soft hyphen (which shows only at a line's end).
bool drawnAsTheyStand(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool plain = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x0590 && u != 0xad) ||
                           (u >= 0x2010 && u <= 0x2027) || (u >= 0x2030 && u <= 0x205e) || u == 0x20ac;
        if (!plain || ch.isMark()) return false;
    }
    return true;
}

void renderPage(QPainter& painter, const Page& page, const QRectF& target, PlainGlyphs* glyphs) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.size.width(), target.height() / page.size.height());
    painter.setClipRect(QRectF(QPointF(0, 0), page.size));
    QPen rulePen(Qt::black);
    rulePen.setWidthF(15);
    const FontSpec* current = nullptr;
    auto draw = [&](const PageItem& item) {
        switch (item.kind) {
        case PageItem::Fill: painter.fillRect(item.rect, item.color); break;
        case PageItem::Rule:
            painter.setPen(rulePen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            break;
        case PageItem::Picture: painter.drawImage(item.rect, item.picture); break;
        case PageItem::Text:
            painter.setPen(item.color);
            if (glyphs && glyphs->draw(painter, item)) break;
            if (!current || *current != item.font) {
                painter.setFont(item.font.toFont());
                current = &item.font;
            }
            painter.drawText(QPointF(item.rect.left(), item.baseline), item.text);
            break;
        }
    };
    for (const PageItem& item : page.items) draw(item);
    const std::vector<PageItem> heading = headingItems(page);
    current = nullptr;
    for (const PageItem& item : heading) draw(item);
    painter.restore();
}

} // namespace

namespace pagelayout {

struct PlainGlyphs::Fonts {
    std::vector<std::pair<FontSpec, QRawFont>> fonts;
    // The font file a line's font draws from; an invalid one when the painter must choose (a
    // face the family lacks, which the text engine would make bold or slanted itself).
    const QRawFont& of(const FontSpec& spec) {
        for (const auto& [font, raw] : fonts)
            if (font == spec) return raw;
        QRawFont raw = QRawFont::fromFont(spec.toFont());
        if (raw.isValid() && ((spec.bold && raw.weight() < QFont::DemiBold) || (spec.italic && raw.style() == QFont::StyleNormal)))
            raw = QRawFont();
        fonts.emplace_back(spec, raw);
        return fonts.back().second;
    }
};

PlainGlyphs::PlainGlyphs() : m_fonts(std::make_unique<Fonts>()) {}
PlainGlyphs::~PlainGlyphs() = default;

bool PlainGlyphs::draw(QPainter& painter, const PageItem& item) {
    if (item.font.underline || !drawnAsTheyStand(item.text)) return false;
    const QRawFont& raw = m_fonts->of(item.font);
    if (!raw.isValid()) return false;
    const QList<quint32> indexes = raw.glyphIndexesForString(item.text);
    if (indexes.size() != item.text.size() || indexes.contains(0u)) return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions(advances.size());
    QPointF at;
    for (qsizetype i = 0; i < advances.size(); ++i) {
        positions[i] = at;
        at += advances[i];
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(item.rect.left(), item.baseline), run);
    return true;
}

void RenderPageGlyphs(QPainter& painter, const Page& page, const QRectF& target, PlainGlyphs& glyphs) {
    renderPage(painter, page, target, &glyphs);
}

} // namespace pagelayout

void RenderPage(QPainter& painter, const Page& page, const QRectF& target) { renderPage(painter, page, target, nullptr); }

QImage RenderPageImage(const Page& page, double dpi) {
    const QSize size(int(std::lround(page.size.width() * dpi / kTwipsPerInch)),
                     int(std::lround(page.size.height() * dpi / kTwipsPerInch)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RenderPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

namespace {

// Qt's PDF engine takes and frees buffers of some ten megabytes for every page it compresses.
// With the C library's defaults the heap's top is handed back to the system after each page and
// faulted in again for the next, which made the writing of a long list several times slower.
// While a PDF is written the heap keeps that much spare at its top; afterwards the default
// returns and the next free gives the memory back.
class KeepHeapTopWhileWriting {
public:
#if defined(__GLIBC__)
    KeepHeapTopWhileWriting() { mallopt(M_TOP_PAD, 64 * 1024 * 1024); }
    ~KeepHeapTopWhileWriting() { mallopt(M_TOP_PAD, kDefaultTopPad); }

private:
    static constexpr int kDefaultTopPad = 128 * 1024;
#endif
};

} // namespace

// The file is written on a thread of its own, so that the next pages are laid out while the
// last ones are drawn into it. Pages wait in a short queue; the page model waits when the writer
// is that far behind, so a long list never holds more than a few pages beside the file. The
// writer draws only what each page carries: the heading's items are placed before the page is
// handed over, since the measures they are placed with serve the laying-out thread. Drawn pages
// go back to that thread to be let go, where their memory was taken, so that the two threads do
// not contend for the allocator's locks over every text.
struct PdfStream::Writer {
    explicit Writer(const QString& path) : file(path) {}
    KeepHeapTopWhileWriting keepHeapTop;
    QSaveFile file;

    static constexpr size_t kQueued = 8;
    std::mutex lock;
    std::condition_variable work, room;
    std::deque<Page> queue;
    std::vector<Page> drawn;
    bool closing = false;
    bool failed = false; // the file could not be started: later pages are dropped
    int pages = 0;
    std::thread thread;

    void run() {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("The Brevane"));
        QPainter painter;
        PlainGlyphs glyphs;
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            work.wait(held, [this] { return closing || !queue.empty(); });
            if (queue.empty()) break;
            Page page = std::move(queue.front());
            queue.pop_front();
            // The laying-out thread waits for half the queue to be free, not for every page.
            const bool wake = queue.size() == kQueued / 2;
            held.unlock();
            if (wake) room.notify_one();
            const bool drew = draw(writer, painter, glyphs, page);
            held.lock();
            drawn.push_back(std::move(page));
            if (!drew) {
                failed = true;
                queue.clear();
                room.notify_one();
                break;
            }
        }
        held.unlock();
        if (painter.isActive()) painter.end();
    }

    bool draw(QPdfWriter& writer, QPainter& painter, PlainGlyphs& glyphs, const Page& page) {
        const QPageLayout layout = pdfLayout(page);
        writer.setPageLayout(layout);
        if (!painter.isActive()) {
            if (!painter.begin(&writer)) return false;
        } else {
            writer.newPage();
        }
        RenderPageGlyphs(painter, page, QRectF(layout.fullRectPixels(writer.resolution())), glyphs);
        return true;
    }
};

PdfStream::PdfStream(const QString& path) : m_path(path) {}

PdfStream::~PdfStream() {
    if (!m_writer) return;
    stop();
    m_writer->file.cancelWriting();
}

void PdfStream::stop() {
    Writer& w = *m_writer;
    {
        std::lock_guard<std::mutex> held(w.lock);
        w.closing = true;
    }
    w.work.notify_one();
    if (w.thread.joinable()) w.thread.join();
}

bool PdfStream::open() {
    m_writer = std::make_unique<Writer>(m_path);
    if (!m_writer->file.open(QIODevice::WriteOnly)) {
        m_error = m_writer->file.errorString();
        return false;
    }
    m_writer->thread = std::thread([w = m_writer.get()] { w->run(); });
    return true;
}

void PdfStream::add(const Page& page) {
    if (m_failed) return;
    if (!m_writer && !open()) {
        m_failed = true;
        return;
    }
    Page copy = page;
    std::vector<PageItem> heading = headingItems(page);
    copy.items.insert(copy.items.end(), std::make_move_iterator(heading.begin()), std::make_move_iterator(heading.end()));
    copy.heading.clear();
    Writer& w = *m_writer;
    std::vector<Page> letGo;
    bool wake = false;
    {
        std::unique_lock<std::mutex> held(w.lock);
        w.room.wait(held, [&w] { return w.failed || w.queue.size() < Writer::kQueued; });
        letGo.swap(w.drawn);
        if (w.failed) return;
        w.queue.push_back(std::move(copy));
        ++w.pages;
        wake = w.queue.size() == 1;
    }
    if (wake) w.work.notify_one();
}

bool PdfStream::finish(QString* error) {
    if (!m_failed && (!m_writer || m_writer->pages == 0)) {
        Page blank;
        blank.number = 1;
        blank.size = orientedSize(PageSettings{}, PageOrientation::Portrait);
        add(blank);
    }
    if (!m_failed) {
        stop();
        if (m_writer->failed) {
            m_error = QStringLiteral("The PDF could not be started.");
        } else if (m_writer->file.commit()) {
            m_writer.reset();
            return true;
        } else {
            m_error = m_writer->file.errorString();
        }
        m_failed = true;
    }
    if (error) *error = m_error;
    return false;
}

bool WritePdf(const std::vector<Page>& pages, const QString& path, QString* error) {
    PdfStream pdf(path);
    for (const Page& page : pages) pdf.add(page);
    return pdf.finish(error);
}

} // namespace brv
