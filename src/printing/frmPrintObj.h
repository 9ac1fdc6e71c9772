// The report printer: the report styles with their page heading, the dispatch of its report
// names, and a preview with PDF, mail and RTF, or a direct print after which it closes
// without being seen.
#pragma once
#include "printing/PrintWindowUi.h"
#include "requests/frmPrintObj.h"

namespace brv {

class frmPrintObj : public PrintWindowBase {
    Q_OBJECT
public:
    explicit frmPrintObj(QWidget* parent = nullptr);
    QString windowName() const override { return win::frmPrintObj; }

    void Form_Load();
    // Records the nine report styles on vp.
    void CreatePrintStyles();

protected:
    int minPdfCaptionLength() const override { return 2; }
};

} // namespace brv
