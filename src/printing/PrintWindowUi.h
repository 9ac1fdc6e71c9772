// What the three print windows share: the controls under the preview, the window state a
// report routine reads, the dispatch by report name, the PDF, RTF and mail commands, and the
// frame every report routine runs in.
//
// Report routines are registered for their declared report (requests/<Area>Prints.h) by the
// area that owns them, in its install file; a report of the window's table without a routine
// acts as an unknown name.
#pragma once
#include "common/clsMousePtr.h"
#include "platform/PagePreview.h"
#include "platform/VbError.h"
#include "printing/ReportTables.h"
#include "requests/Report.h"

#include <QDialog>
#include <QPointer>
#include <QImage>
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>

class QFrame;
class QLabel;
class QPushButton;

namespace brv {

class FlexGrid;
class PrintWindowBase;

// A window's page event.
using PrintWindowHook = std::function<void(PrintWindowBase& window)>;

// A report routine as the registry keeps it: lays its document out on the window's page
// model from the request's value.
using ReportRunner = std::function<void(PrintWindowBase& window, const QVariant& value)>;
// The registration under RegisterReport; false (nothing registered) when the report is not in
// its window's table.
bool RegisterReportRunner(const ReportId& report, ReportRunner runner);

// Registers the routine of a report: routine(window, value) with the value as its requester
// handed it, or routine(window) for a report without a value. A routine of another value type
// does not compile.
template <typename Value, typename Routine>
bool RegisterReport(const Report<Value>& report, Routine routine) {
    if constexpr (std::is_same_v<Value, NoValue>) {
        static_assert(std::is_invocable_v<const Routine&, PrintWindowBase&>,
                      "the routine of a report without a value takes the print window alone");
        return RegisterReportRunner(report, [routine](PrintWindowBase& w, const QVariant&) { routine(w); });
    } else {
        static_assert(std::is_invocable_v<const Routine&, PrintWindowBase&, const Value&>,
                      "the routine takes the print window and the report's value");
        return RegisterReportRunner(report,
                                    [routine](PrintWindowBase& w, const QVariant& value) { routine(w, value.value<Value>()); });
    }
}
// Whether a print is offered: its window is registered with the launcher and the report has
// its routine. A requester hides (or passes over) a print that is not.
bool ReportOffered(const ReportId& report);
// The page event of a window, run at the start of every page.
void SetPageEventHook(const QString& window, PrintWindowHook hook);

// The warning box of a report routine: "Error: n", "Occurred at:  routine of Form window",
// "Description:text"; one line to the support log.
void ShowReportError(const QString& routine, const QString& window, const ProcError& error);

class PrintWindowBase : public QDialog {
    Q_OBJECT
public:
    ~PrintWindowBase() override;

    virtual QString windowName() const = 0;
    // The document the routines lay out: the preview's, or while "Create PDF" lays the report
    // out again straight into its file, that one.
    PageModel& doc() { return m_pdfDoc ? *m_pdfDoc : vp->document(); }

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
    bool FirstPageDone = false;  // set by the letterhead page event after page 1 of itineraries; the frame clears it
    int SheetCount = 0;          // the location sheets' count

    // Commands.
    void cmdPDF_Click(int index);
    void cmdRTF_Click();
    void cmdExit_Click();
    void lblPDF_Click(int index);
    void SendPDFByEmail(const QString& path);

    // Runs the registered routine of a report name of this window's table; true when one ran.
    bool RunReport(const QString& reportName);
    // Called by a routine that ends without a document after its message has said why (a
    // route that could not be made): the window closes on its load and is never shown, so no
    // empty preview is printed or written over an earlier PDF.
    void ShowNothing() { m_showNothing = true; }
    // The routine running now ("" between runs).
    const QString& currentRoutine() const { return m_routine; }

    void done(int result) override;

protected:
    PrintWindowBase(QWidget* parent, const QString& name, bool withRtf);
    // The window's load: prepare, dispatch, preview or print and close.
    void loadLogoAndFormats();
    // Runs the dispatch of the load: the report's routine, and "Create RTF" when it offers it.
    // A routine that had nothing to show closes the window here.
    void Dispatch();
    // Closes at the end of a load that printed directly, or showed nothing: the window is
    // never shown. Once only.
    void closeOnLoad();
    // A one-character caption names the PDF "Report" in the report printer only.
    virtual int minPdfCaptionLength() const { return 1; }
    virtual bool clearsCaptionOnClose() const { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearOurLogoFromClipboard();
    void takeDocEvents(PageModel& document);
    bool writePdf(const QString& path, QString* error);
    QString m_routine;
    QImage m_clipboardLogo;
    // The setup the report's last ordinary run started from, and whether that run failed.
    std::optional<PageSetup> m_setupOfRun;
    bool m_runFailed = false;
    bool m_showNothing = false;
    PageModel* m_pdfDoc = nullptr;
};

// The frame of a report routine: the hourglass for its run; in RTF mode the export into the
// work folder's "Export.rtf"; the paper and the orientation where the report sets them;
// preview off when printing directly. finish() prints (or shows the preview), ends the
// document and, in RTF mode, opens the export file. Whatever way the routine leaves, the
// export is switched off again and the window's first-page mark cleared.
class ReportFrame {
public:
    ReportFrame(PrintWindowBase& window, std::optional<int> paperSize, std::optional<PageOrientation> orientation = {});
    ~ReportFrame();
    ReportFrame(const ReportFrame&) = delete;
    ReportFrame& operator=(const ReportFrame&) = delete;

    PageModel& vp;
    void start();
    void finish();

private:
    clsMousePtr m_hourglass;
    PrintWindowBase& m_window;
    // The window may be ended while a box of the frame stands: it is then read no more.
    QPointer<PrintWindowBase> m_alive;
};

// Runs one document on the report paper under the report printer's page heading ("Header"):
// the frame of the single-record sheets, whose layout is drawn by `layOut`.
void RunOnReportPaper(PrintWindowBase& window, const std::function<void(PageModel&)>& layOut);

// Runs a list on the report paper in the orientation given (none: as the print control
// stands); its page titles come from the report printer's page event.
void RunListOnReportPaper(PrintWindowBase& window, std::optional<PageOrientation> orientation,
                          const std::function<void(PageModel&)>& layOut);
// Registers a list report whose layout reads only its value.
template <typename Value>
void RegisterListReport(const Report<Value>& report, std::optional<PageOrientation> orientation,
                        void (*layOut)(PageModel&, const Value&)) {
    RegisterReport(report, [orientation, layOut](PrintWindowBase& w, const Value& value) {
        RunListOnReportPaper(w, orientation, [&](PageModel& vp) { layOut(vp, value); });
    });
}

} // namespace brv
