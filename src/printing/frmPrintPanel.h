// The screen-image printer: the picture of the window where F4 was pressed, alone on one
// landscape page under the report heading; a preview with PDF and mail, or a direct print
// after which it closes without being seen.
#pragma once
#include "printing/PrintWindowUi.h"
#include "requests/frmPrintPanel.h"

namespace brv {

class frmPrintPanel : public PrintWindowBase {
    Q_OBJECT
public:
    explicit frmPrintPanel(QWidget* parent = nullptr);
    QString windowName() const override { return win::frmPrintPanel; }

    void Form_Load();
    // Records the window's four styles on vp.
    void SetupPanelPage();
    // The one-page document of the captured window.
    void PrintScreenImage();

protected:
    bool clearsCaptionOnClose() const override { return false; }
};

} // namespace brv
