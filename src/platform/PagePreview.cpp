/*
 * Shows a document's pages in a print preview and prints a given list of pages without a dialog,
 * both by way of RenderPage. Refreshing the preview makes Qt emit paintRequested, which runs
 * paintPages over the preview's own page model. The preview keeps the first page's layout for the
 * whole document and scales each page into it, while printing sets a layout for each page. Both
 * turn sizes in twips into a Qt layout without margins and begin a new sheet before each page but
 * the first.
 */
#include "platform/PagePreview.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace brv {

namespace {

QPageLayout layoutOf(const Page& page) {
    // QPageLayout takes the upright size and turns it itself, so a landscape page of 15840 by
    // 12240 twips is handed over as 612 by 792 points.
    const QSizeF portrait = page.orientation == PageOrientation::Landscape ? page.size.transposed() : page.size;
    const QPageSize size(QSizeF(portrait.width() / kTwipsPerPoint, portrait.height() / kTwipsPerPoint), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

Page blankPage(const PageModel& doc) {
    Page page;
    page.number = 1;
    page.paperSize = doc.paperSize();
    page.orientation = doc.orientation();
    QSizeF size = PaperSizeTwips(page.paperSize).value_or(QSizeF(12240, 15840));
    page.size = page.orientation == PageOrientation::Landscape ? size.transposed() : size;
    return page;
}

// Fits a page into a target rectangle, keeping its proportions, at the top left.
QRectF fitted(const QSizeF& page, const QRectF& target) {
    // The smaller ratio wins: a page of 15840 by 12240 in a target of 5100 by 6600 is scaled by
    // 0.322, and the space below it stays empty.
    const double scale = std::min(target.width() / page.width(), target.height() / page.height());
    return QRectF(target.topLeft(), page * scale);
}

} // namespace

PagePreview::PagePreview(QWidget* parent) : QPrintPreviewWidget(parent) {
    m_document.setPrinter(DocumentPrinter());
    connect(this, &QPrintPreviewWidget::paintRequested, this, &PagePreview::paintPages);
}

void PagePreview::refresh() { updatePreview(); }

void PagePreview::paintPages(QPrinter* printer) {
    const std::vector<Page>& pages = m_document.pages();
    const Page first = pages.empty() ? blankPage(m_document) : pages.front();
    printer->setFullPage(true);
    printer->setPageLayout(layoutOf(first));
    QPainter painter(printer);
    if (!painter.isActive()) return;
    const QRectF target(printer->pageLayout().fullRectPixels(printer->resolution()));
    // Checked after the painter has begun, so that an empty document still shows one blank sheet.
    if (pages.empty()) return;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) printer->newPage();
        RenderPage(painter, pages[i], fitted(pages[i].size, target));
    }
}

bool PrintPagesToDefaultPrinter(const std::vector<Page>& pages, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error) *error = QStringLiteral("No default printer is set up.");
        return false;
    }
    if (pages.empty()) return true;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("The Brevane"));
    printer.setPageLayout(layoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) *error = QStringLiteral("The printer %1 could not be started.").arg(info.printerName());
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const QPageLayout layout = layoutOf(pages[i]);
        if (i > 0) {
            // A changed layout takes hold with the next sheet, so it is set before newPage.
            printer.setPageLayout(layout);
            printer.newPage();
        }
        RenderPage(painter, pages[i], QRectF(layout.fullRectPixels(printer.resolution())));
    }
    return painter.end();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_PagePreview.cpp"
