// What the three print windows share: the controls under the preview, the window state a
// report routine reads, the dispatch by report name, the PDF, RTF and mail commands, and the
// frame every report routine runs in.
//
// Report routines are registered by (window, report name) from the areas that own them, after
// InstallPrinting; a name of the window's table without a routine acts as an unknown name.
#pragma once
#include "common/clsMousePtr.h"
#include "platform/PagePreview.h"
#include "platform/VbError.h"
#include "printing/ReportTables.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace brv {

class FlexGrid;
class PrintWindowBase;

// A report routine: lays its document out on the window's page model.
using ReportRoutine = std::function<void(PrintWindowBase& window)>;
// A window's hook: its page event, or the styles a later area records for it.
using PrintWindowHook = std::function<void(PrintWindowBase& window)>;

// Registers the routine of a report; false (nothing registered) when the window's dispatch
// table has no such name.
bool RegisterReport(const QString& window, const QString& reportName, ReportRoutine routine);
ReportRoutine FindReportRoutine(const QString& window, const QString& reportName);
// Whether a print is offered: its window is registered with the launcher and the report has
// a routine there. A requester hides (or passes over) a print that is not.
bool ReportOffered(const QString& window, const QString& reportName);
// The page event of a window (run at the start of every page) and the styles a window
// records at load in addition to its own.
void SetPageEventHook(const QString& window, PrintWindowHook hook);
void SetPrintStylesHook(const QString& window, PrintWindowHook hook);

// The warning box of a report routine: "Error: n", "Occurred at:  routine of Form window",
// "Description:text"; one line to the support log.
void ShowReportError(const QString& routine, const QString& window, const ProcError& error);

class PrintWindowBase : public QDialog {
    Q_OBJECT
public:
    ~PrintWindowBase() override;

    virtual QString windowName() const = 0;
    PageModel& doc() { return vp->document(); }

    QLabel* lblCaption = nullptr;
    QFrame* picFrame = nullptr;
    PagePreview* vp = nullptr;
    QPushButton* cmdPDF[2] = {nullptr, nullptr};
    QPushButton* cmdRTF = nullptr;   // none in the screen-image printer
    QPushButton* cmdExit = nullptr;
    QLabel* lblPDF[2] = {nullptr, nullptr};
    FlexGrid* grdWorking = nullptr;  // hidden work grid of the routines (not in the screen-image printer)

    // Pictures and texts the routines use.
    QImage picLogo;
    QImage picMap;
    QImage picGraphic;
    QString txtDirections;

    // Window state for one opening.
    QString RefDateFormat, ArrDateFormat;
    bool RtfMode = false;        // while "Create RTF" runs the report again
    bool ClipboardUsed = false;  // "Create RTF" put the logo on the clipboard
    bool OnFirstPage = false;    // set by a routine around the start of its document
    bool FirstPageDone = false;  // set by the letterhead page event after page 1 of itineraries
    int SheetCount = 0;          // the location sheets' count

    // Commands.
    void cmdPDF_Click(int index);
    void cmdRTF_Click();
    void cmdExit_Click();
    void lblPDF_Click(int index);
    void SendPDFByEmail(const QString& path);

    // Runs the registered routine of a report name of this window's table; true when one ran.
    bool RunReport(const QString& reportName);
    // The routine running now ("" between runs).
    const QString& currentRoutine() const { return m_routine; }

    void done(int result) override;

protected:
    PrintWindowBase(QWidget* parent, const QString& name, bool withRtf);
    // The window's load: prepare, dispatch, preview or print and close.
    void loadLogoAndFormats();
    // Runs the dispatch of the load: the report's routine, and "Create RTF" when it offers it.
    void Dispatch();
    // Closes at the end of a load that printed directly: the window is never shown.
    void closeOnLoad();
    // Records the styles a later area installs for this window.
    void runStylesHook();
    // A one-character caption names the PDF "Report" in the report printer only.
    virtual int minPdfCaptionLength() const { return 1; }
    virtual bool clearsCaptionOnClose() const { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearOurLogoFromClipboard();
    QString m_routine;
    QImage m_clipboardLogo;
};

// The frame of a report routine: the hourglass for its run; in RTF mode the export into the
// work folder's "Export.rtf"; the paper, and the orientation where the report sets one;
// preview off when printing directly. finish() prints (or shows the preview), ends the
// document and, in RTF mode, opens the export file. Whatever way the routine leaves, the
// export is switched off again.
class ReportFrame {
public:
    ReportFrame(PrintWindowBase& window, int paperSize, std::optional<PageOrientation> orientation = {});
    ~ReportFrame();
    ReportFrame(const ReportFrame&) = delete;
    ReportFrame& operator=(const ReportFrame&) = delete;

    PageModel& vp;
    void start();
    void finish();

private:
    clsMousePtr m_hourglass;
    PrintWindowBase& m_window;
};

} // namespace brv
