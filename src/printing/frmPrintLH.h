// The letterhead printer: the letterhead styles and page event come from the letterhead
// area's hooks; the dispatch of its report names; a preview with PDF, mail and RTF, or a
// direct print after which it closes without being seen ("PrintPreview" always previews).
#pragma once
#include "printing/PrintWindowUi.h"
#include "requests/frmPrintLH.h"

namespace brv {

class frmPrintLH : public PrintWindowBase {
    Q_OBJECT
public:
    explicit frmPrintLH(QWidget* parent = nullptr);
    QString windowName() const override { return win::frmPrintLH; }

    // Set at the end of a load that printed directly: the first activation closes the window.
    bool CloseOnActivate = false;

    void Form_Load();
    void Form_Activate();

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace brv
