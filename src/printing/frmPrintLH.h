// The letterhead printer: its seven letterhead styles, recorded at load; the dispatch of its
// report names, whose pages the letterhead page event sets up (printing/LetterheadPage.h); a
// preview with PDF, mail and RTF, or a direct print after which it closes without being seen
// ("PrintPreview" always previews).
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
    // Records the styles the letterhead reports apply by name: "Normal" and "Table" in the
    // letter font, the titles, "LegalSignUp" and "EntertainmentTitle".
    void DefinePrintStyles();

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace brv
