// The page model's pages painted: onto a painter (the preview, the printer, an image) and into
// a PDF file, written page by page as they come or from pages laid out before.
#include "platform/PageLayoutParts.h"
#include "platform/PageModel.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brv {

using namespace pagelayout;

void RenderPage(QPainter& painter, const Page& page, const QRectF& target) {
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
            if (!current || *current != item.font) {
                painter.setFont(item.font.toFont());
                current = &item.font;
            }
            painter.setPen(item.color);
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

struct PdfStream::Writer {
    explicit Writer(const QString& path) : file(path) {}
    KeepHeapTopWhileWriting keepHeapTop;
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    int pages = 0;
};

PdfStream::PdfStream(const QString& path) : m_path(path) {}

PdfStream::~PdfStream() {
    if (!m_writer) return;
    if (m_writer->painter.isActive()) m_writer->painter.end();
    m_writer->file.cancelWriting();
}

bool PdfStream::open() {
    m_writer = std::make_unique<Writer>(m_path);
    if (!m_writer->file.open(QIODevice::WriteOnly)) {
        m_error = m_writer->file.errorString();
        return false;
    }
    m_writer->writer = std::make_unique<QPdfWriter>(&m_writer->file);
    m_writer->writer->setResolution(600);
    m_writer->writer->setCreator(QStringLiteral("The Brevane"));
    return true;
}

void PdfStream::add(const Page& page) {
    if (m_failed) return;
    if (!m_writer && !open()) {
        m_failed = true;
        return;
    }
    Writer& w = *m_writer;
    const QPageLayout layout = pdfLayout(page);
    w.writer->setPageLayout(layout);
    if (w.pages == 0) {
        if (!w.painter.begin(w.writer.get())) {
            m_error = QStringLiteral("The PDF could not be started.");
            m_failed = true;
            return;
        }
    } else {
        w.writer->newPage();
    }
    ++w.pages;
    RenderPage(w.painter, page, QRectF(layout.fullRectPixels(w.writer->resolution())));
}

bool PdfStream::finish(QString* error) {
    if (!m_failed && (!m_writer || m_writer->pages == 0)) {
        Page blank;
        blank.number = 1;
        blank.size = orientedSize(PageSettings{}, PageOrientation::Portrait);
        add(blank);
    }
    if (!m_failed) {
        m_writer->painter.end();
        m_writer->writer.reset();
        if (m_writer->file.commit()) {
            m_writer.reset();
            return true;
        }
        m_error = m_writer->file.errorString();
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
