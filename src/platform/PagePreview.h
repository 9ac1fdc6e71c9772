// The windowed back ends of the page model: the preview of a print window, showing the
// document of its own page model, and the default printer, which prints without a dialog.
#pragma once
#include "platform/PageModel.h"

#include <QPrintPreviewWidget>

namespace brv {

class PagePreview : public QPrintPreviewWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);
    PageModel& document() { return m_document; }
    const PageModel& document() const { return m_document; }
    // Shows the document as it stands (ended or not).
    void refresh();

private:
    void paintPages(QPrinter* printer);
    PageModel m_document;
};

// Prints the pages on the default printer without a dialog; false and the reason when
// there is no default printer or it refused them.
bool PrintPagesToDefaultPrinter(const std::vector<Page>& pages, QString* error);

} // namespace brv
