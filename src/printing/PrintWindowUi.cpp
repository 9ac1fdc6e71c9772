#include "printing/PrintWindowUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "printing/PrintOutput.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

struct Registry {
    QHash<QString, ReportRunner> routines; // key: window + "|" + report name
    QHash<QString, PrintWindowHook> pageEvents;
};

Registry& registry() {
    static ProcessWide<Registry> r;
    return *r;
}

QString keyOf(const QString& window, const QString& report) { return window + QLatin1Char('|') + report; }

bool sameImage(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size()) return false;
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

ReportRunner findRunner(const QString& window, const QString& reportName) {
    return registry().routines.value(keyOf(window, reportName));
}

} // namespace

bool RegisterReportRunner(const ReportId& report, ReportRunner runner) {
    const QString window = report.window.text();
    if (!FindReport(window, report.text()) || !runner) return false;
    registry().routines.insert(keyOf(window, report.text()), std::move(runner));
    return true;
}

bool ReportOffered(const ReportId& report) {
    return Launcher::has(report.window) && findRunner(report.window.text(), report.text()) != nullptr;
}

void SetPageEventHook(const QString& window, PrintWindowHook hook) { registry().pageEvents.insert(window, std::move(hook)); }

void ShowReportError(const QString& routine, const QString& window, const ProcError& error) {
    LogErrorBox(routine, window, error);
    Ui().msgBox(QStringLiteral("Error: %1\nOccurred at:  %2 of Form %3\nDescription:%4")
                    .arg(error.number())
                    .arg(routine, window, error.description()),
                vb::vbExclamation);
}

// ---- The window -------------------------------------------------------------------------

PrintWindowBase::PrintWindowBase(QWidget* parent, const QString& name, bool withRtf) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Print Preview"));
    // The print windows keep their keys: F4 in a preview prints nothing.
    setProperty(kKeepsFunctionKeys, true);

    lblCaption = new QLabel(QStringLiteral("The Brevane Print Preview"), this);
    lblCaption->setObjectName("lblCaption");
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);

    picFrame = new QFrame(this);
    picFrame->setObjectName("picFrame");
    picFrame->setFrameShape(QFrame::StyledPanel);
    vp = new PagePreview(picFrame);
    vp->setObjectName("vp");
    auto* frameLayout = new QVBoxLayout(picFrame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    frameLayout->addWidget(vp);

    for (int i = 0; i < 2; ++i) {
        cmdPDF[i] = new QPushButton(i == 0 ? QStringLiteral("Create PDF") : QStringLiteral("PDF && Email"), this);
        cmdPDF[i]->setObjectName(QStringLiteral("cmdPDF(%1)").arg(i));
        cmdPDF[i]->setAutoDefault(false);
        connect(cmdPDF[i], &QPushButton::clicked, this, [this, i] { cmdPDF_Click(i); });
        lblPDF[i] = new QLabel(i == 0 ? QStringLiteral("PDF Created as: ") : QString(), this);
        lblPDF[i]->setObjectName(QStringLiteral("lblPDF(%1)").arg(i));
        lblPDF[i]->setCursor(Qt::PointingHandCursor);
        lblPDF[i]->setVisible(false);
        lblPDF[i]->installEventFilter(this);
    }
    lblPDF[1]->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont linkFont = lblPDF[1]->font();
    linkFont.setUnderline(true);
    lblPDF[1]->setFont(linkFont);
    // Mailing needs the desk's mail dialog.
    cmdPDF[1]->setEnabled(MailAvailable());
    if (!MailAvailable()) cmdPDF[1]->setToolTip(QStringLiteral("Mail is not available on this workstation."));
    if (withRtf) {
        cmdRTF = new QPushButton(QStringLiteral("Create RTF"), this);
        cmdRTF->setObjectName("cmdRTF");
        cmdRTF->setAutoDefault(false);
        cmdRTF->setVisible(false);
        connect(cmdRTF, &QPushButton::clicked, this, &PrintWindowBase::cmdRTF_Click);
        grdWorking = new FlexGrid(this);
        grdWorking->setObjectName("grdWorking");
        grdWorking->setVisible(false);
    }
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);
    connect(cmdExit, &QPushButton::clicked, this, &PrintWindowBase::cmdExit_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblPDF[0]);
    buttons->addWidget(lblPDF[1]);
    buttons->addStretch(1);
    if (cmdRTF) buttons->addWidget(cmdRTF);
    buttons->addWidget(cmdPDF[1]);
    buttons->addWidget(cmdPDF[0]);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption);
    layout->addWidget(picFrame, 1);
    layout->addLayout(buttons);
    resize(900, 720);

    takeDocEvents(doc());
}

PrintWindowBase::~PrintWindowBase() = default;

void PrintWindowBase::takeDocEvents(PageModel& document) {
    document.setPageEvent([this](PageModel&) {
        if (const PrintWindowHook hook = registry().pageEvents.value(windowName())) hook(*this);
    });
    document.setSoftFailureHandler([this](const SoftFailure& failure) {
        // Skipped and logged; the report goes on.
        LogErrorBox(m_routine.isEmpty() ? QStringLiteral("vp") : m_routine, objectName(),
                    ProcError(1004, failure.operation + QStringLiteral(": ") + failure.reason));
    });
}

void PrintWindowBase::loadLogoAndFormats() {
    App().LastActivityTime = Clock::now();
    const QString file = App().DatabaseFolder +
                         (App().Options.UseAltLogoFlag ? QStringLiteral("picBVLogo1.gif") : QStringLiteral("picBVLogo.gif"));
    if (FileExists(file)) picLogo.load(file);
    RefDateFormat = DateFormatSetting(setting::ReferenceDateFormat);
    ArrDateFormat = DateFormatSetting(setting::ArrivalDateFormat);
}

void PrintWindowBase::Dispatch() {
    const QString& name = App().Print.ReportName;
    if (cmdRTF && findRunner(windowName(), name) && OffersRtf(windowName(), name, App().Options.MapPointInstalled))
        cmdRTF->setVisible(true);
    if (RunReport(name) && m_showNothing) closeOnLoad();
}

bool PrintWindowBase::RunReport(const QString& reportName) {
    const QString window = windowName();
    if (!FindReport(window, reportName)) return false;
    const ReportRunner routine = findRunner(window, reportName);
    if (!routine) return false;
    m_routine = reportName;
    // "Create PDF" lays the report out again from where its ordinary run started.
    if (!m_pdfDoc && !RtfMode) m_setupOfRun = doc().setup();
    m_runFailed = false;
    // A routine may wait (a route asked of its services, a box): the window may be ended
    // meanwhile, and is then read no more.
    const QPointer<PrintWindowBase> alive(this);
    try {
        const QVariant value = App().Print.Value;
        routine(*this, value);
    } catch (const std::exception& e) {
        ShowReportError(reportName, window, asProcError(e));
        if (alive) m_runFailed = true;
    }
    if (!alive) return false;
    m_routine.clear();
    // A document printed directly is not previewed: the window closes.
    if (doc().preview() && !m_pdfDoc) vp->refresh();
    return true;
}

void PrintWindowBase::closeOnLoad() {
    if (property(kClosedOnLoad).toBool()) return;
    cmdExit_Click();
    setProperty(kClosedOnLoad, true);
}

// ---- Commands ----

void PrintWindowBase::cmdPDF_Click(int index) {
    PrintRequest& request = App().Print;
    // The user's work folder, also before a logon has set it: never the program's current folder.
    if (App().WorkFolder.isEmpty()) GetWorkPath();
    const QString path = PdfFilePath(App().WorkFolder, request.ReportCaption, minPdfCaptionLength());
    QString error;
    // Laying the report out again may wait (a route asked of its services): nothing of a window
    // ended meanwhile is read.
    const QPointer<PrintWindowBase> alive(this);
    if (!writePdf(path, &error)) {
        Ui().msgBox(QStringLiteral("The PDF file could not be written.\n%1\n%2").arg(path, error), vb::vbExclamation);
        return;
    }
    if (!alive) return;
    lblPDF[1]->setText(path);
    lblPDF[0]->setVisible(true);
    lblPDF[1]->setVisible(true);
    request.ReportCaption.clear();
    // The mail carries the file; a PDF made alone is announced with the place it was written.
    if (index == 1) SendPDFByEmail(path);
    else Ui().msgBox(QStringLiteral("PDF Created as: ") + QDir::toNativeSeparators(path), vb::vbInformation);
}

// The report is laid out again straight into the file, each page written as it is finished, so
// that a long list's pages are not held a second time for the file; what it prints is what the
// preview shows. Only a report that "Create RTF" may run again is: another's routine may do more
// than lay out (the bulk confirmations mark their entries notified), so it, and a window whose
// document no routine laid out, writes the pages the preview holds.
bool PrintWindowBase::writePdf(const QString& path, QString* error) {
    const QString name = App().Print.ReportName;
    const ReportId* report = FindReport(windowName(), name);
    if (!m_setupOfRun || !report || report->rtf == RtfMark::None || !findRunner(windowName(), name))
        return WritePdf(doc().pages(), path, error);
    PdfStream pdf(path);
    PageModel streamed;
    streamed.restoreSetup(*m_setupOfRun);
    takeDocEvents(streamed);
    streamed.setPageSink([&pdf](const Page& page) { pdf.add(page); });
    m_pdfDoc = &streamed;
    const QPointer<PrintWindowBase> alive(this);
    struct Back {
        PageModel*& doc;
        const QPointer<PrintWindowBase>& window;
        ~Back() {
            if (window) doc = nullptr;
        }
    } back{m_pdfDoc, alive};
    if (!RunReport(name) && !alive) {
        if (error) *error = QStringLiteral("The window was closed before the report was laid out.");
        return false;
    }
    if (m_runFailed || !streamed.docEnded()) {
        if (error) *error = QStringLiteral("The report could not be laid out.");
        return false;
    }
    return pdf.finish(error);
}

void PrintWindowBase::SendPDFByEmail(const QString& path) {
    const PrintRequest& request = App().Print;
    const MailMessage message =
        PdfMailMessage(path, PdfMailRecipient(FindReport(windowName(), request.ReportName), request.GuestProfileID));
    // The mail dialog reports its own failures; the window stays as it is.
    ComposeMail(message, this);
    Ui().doEvents();
}

void PrintWindowBase::cmdRTF_Click() {
    RtfMode = true;
    ClipboardUsed = true;
    Ui().clearClipboard();
    if (!picLogo.isNull()) {
        Ui().setClipboardImage(picLogo);
        m_clipboardLogo = picLogo;
    }
    const QString& name = App().Print.ReportName;
    if (OffersRtf(windowName(), name, App().Options.MapPointInstalled)) RunReport(name);
    RtfMode = false;
}

void PrintWindowBase::lblPDF_Click(int) { OpenWithShell(lblPDF[1]->text()); }

void PrintWindowBase::cmdExit_Click() { done(QDialog::Rejected); }

void PrintWindowBase::clearOurLogoFromClipboard() {
    // Only the logo this window put there: whatever the user copied since stays.
    if (!ClipboardUsed || m_clipboardLogo.isNull()) return;
    if (sameImage(Ui().clipboardImage(), m_clipboardLogo)) Ui().clearClipboard();
    m_clipboardLogo = QImage();
}

void PrintWindowBase::done(int result) {
    clearOurLogoFromClipboard();
    if (clearsCaptionOnClose()) App().Print.ReportCaption.clear();
    QDialog::done(result);
}

bool PrintWindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i)
            if (watched == lblPDF[i]) {
                lblPDF_Click(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The frame ----------------------------------------------------------------------------

namespace {

// The RTF file opens in the desktop's program for it; the message says where it was written
// either way, so a desk without such a program still finds the file.
void announceRtf(const QString& path) {
    bool opened = false;
    try {
        opened = Ui().openWithDesktop(path);
    } catch (const std::exception&) {
    }
    QString text = QStringLiteral("RTF Created as: ") + QDir::toNativeSeparators(path);
    if (!opened) text += QStringLiteral("\nNo program on this computer opens RTF files; the file is in that folder.");
    Ui().msgBox(text, vb::vbInformation);
}

} // namespace

ReportFrame::ReportFrame(PrintWindowBase& window, std::optional<int> paperSize, std::optional<PageOrientation> orientation)
    : vp(window.doc()), m_window(window), m_alive(&window) {
    if (window.RtfMode) {
        vp.setExportFormat(ExportFormat::Rtf);
        vp.setExportFile(QDir(App().WorkFolder).filePath(QStringLiteral("Export.rtf")));
    }
    if (paperSize) vp.setPaperSize(PaperOrDefault(*paperSize));
    if (orientation) vp.setOrientation(*orientation);
    vp.setPreview(!PrintDirectMode());
}

ReportFrame::~ReportFrame() {
    if (!m_alive) return;
    vp.setExportFile(QString());
    vp.setExportFormat(ExportFormat::None);
    // Also after a failed run, so that a re-run starts again with a first page.
    m_window.FirstPageDone = false;
}

void ReportFrame::start() { vp.startDoc(); }

void ReportFrame::finish() {
    if (PrintDirectMode()) vp.printDoc();
    else vp.showPreview();
    vp.endDoc();
    if (!vp.printError().isEmpty())
        Ui().msgBox(QStringLiteral("The report could not be printed.\n%1").arg(vp.printError()), vb::vbExclamation);
    if (m_alive && m_window.RtfMode && !vp.exportFile().isEmpty()) announceRtf(vp.exportFile());
}


void RunOnReportPaper(PrintWindowBase& window, const std::function<void(PageModel&)>& layOut) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    frame.vp.applyStyle(QStringLiteral("Header"));
    frame.start();
    layOut(frame.vp);
    frame.finish();
}

void RunListOnReportPaper(PrintWindowBase& window, std::optional<PageOrientation> orientation,
                          const std::function<void(PageModel&)>& layOut) {
    ReportFrame frame(window, App().Options.ReportPaperSize, orientation);
    frame.start();
    layOut(frame.vp);
    frame.finish();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_PrintWindowUi.cpp"
