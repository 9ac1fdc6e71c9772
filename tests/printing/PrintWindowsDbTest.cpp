// The three print windows with test routines: their tables made from the declared reports,
// dispatch by window and report name, the typed value a routine gets, direct printing
// (printed once, never shown), captions, PDF names from captions holding data, the page
// heading's parts and lines, the RTF re-run, the clipboard logo, the mail of a PDF and the F4
// screen print.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/modCommonKeys.h"
#include "platform/Commands.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/SystemInfo.h"
#include "printing/PrintOutput.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "printing/frmPrintPanel.h"
#include "requests/CommonPrints.h"
#include "requests/ConfigPrints.h"
#include "requests/ContactPrints.h"
#include "requests/DeclaredReports.h"
#include "requests/ItineraryPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSet>
#include <QVBoxLayout>
#include <stdexcept>
#include <type_traits>

using namespace brv;

namespace {

// Drives the report, letterhead and screen print windows from request to paper, PDF, RTF and mail.
// SetUp points the folders at a temporary directory and routes printing and mailing into lists, so
// a test reads what would have left the program. A test usually registers a routine, then asks for
// its report through request(), or forces a bare name with openOnName(); whileShown() queues the
// handler that runs while the modal window is up. Options and print state in App() outlast a
// single request, so cases set what they depend on before asking.
class PrintWindowsTest : public test::DeskFixture {
protected:
    // Goes with the fixture, and each test gets a new fixture, so no PDF or logo of one test is
    // found by the next.
    QTemporaryDir work;
    // One entry per call of the document printer: printed.size() counts print jobs,
    // printed[0].size() the pages of the first job.
    std::vector<std::vector<Page>> printed;
    std::vector<MailMessage> mails;
    // Runs parallel to mails. The pointers are only good for comparing once the print window has
    // closed.
    std::vector<QWidget*> mailOwners;
    // Raised by listRoutine at each layout, a re-run included. Tests that count runs set it back
    // to 0 first.
    int runs = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        App().WorkFolder = work.path() + "/";
        // The trailing slash is part of the value, because file names are appended directly, as in
        // DatabaseFolder + "picBVLogo.gif".
        App().DatabaseFolder = work.path() + "/shared/";
        // The temporary directory starts empty, and saving an image does not create missing
        // folders, so the logo test needs this one made beforehand.
        QDir().mkpath(App().DatabaseFolder);
        App().Options.ReportPaperSize = 1;
        App().Options.LetterheadPaperSize = 1;
        App().User.CurrentConcierge = "Jane Doe";
        // Returning true reports success and leaves the error text alone; the test of a failing
        // printer installs its own function instead.
        SetDocumentPrinter([this](const std::vector<Page>& pages, QString*) {
            printed.push_back(pages);
            return true;
        });
        SetMailComposer([this](const MailMessage& m, QWidget* owner) {
            mails.push_back(m);
            mailOwners.push_back(owner);
            return true;
        });
    }

    using Routine = std::function<void(PrintWindowBase&)>;
    // Asks for a report as its requester does, with a value of its type.
    using Requester = std::function<std::optional<int>(const QString& caption, qint32 guestProfileId)>;
    // Wraps a typed report in one common signature, so that reports with different value types can
    // share a table of cases.
    template <typename Value>
    static Requester asking(const Report<Value>& report) {
        // The report is held by reference, so it has to outlive the requester. The declared
        // reports passed here do.
        return [&report](const QString& caption, qint32 guestProfileId) {
            // Chosen at compile time because the calls differ in their arguments: a NoValue report
            // has no value to pass, while another type gets a default-constructed one.
            if constexpr (std::is_same_v<Value, NoValue>) return RequestPrint(report, nullptr, caption, guestProfileId);
            else return RequestPrint(report, Value{}, nullptr, caption, guestProfileId);
        };
    }

    // Registers a routine for a report whatever its value.
    template <typename Value>
    static void registerRoutine(const Report<Value>& report, Routine routine) {
        // The routine takes only the window, so for a report with a value it is wrapped in a
        // lambda that drops the value. A failed ASSERT returns from this helper, not from the test
        // that called it.
        if constexpr (std::is_same_v<Value, NoValue>) ASSERT_TRUE(RegisterReport(report, routine));
        else ASSERT_TRUE(RegisterReport(report, [routine](PrintWindowBase& w, const Value&) { routine(w); }));
    }

    // A list in the frame: landscape, heading style, one table of the rows given.
    Routine listRoutine(int rows, const QString& first = "Smith, Jr.") {
        // The row count and first name are copied into the closure because the routine runs later,
        // when the window opens, and may run again for an RTF export.
        return [this, rows, first](PrintWindowBase& w) {
            ++runs;
            ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
            frame.start();
            frame.vp.applyStyle("LandHeader");
            // Has to follow LandHeader: the later style decides what the table starts with, here
            // no border and alignment 0 instead of LandHeader's ruled border and alignment 1.
            frame.vp.applyStyle("GridTable");
            frame.vp.startTable();
            frame.vp.setTableCols(2);
            // The header is one of the rows. listRoutine(3) therefore prints Name and Room, then
            // the first guest in room 102 and "Guest 3" in room 103.
            frame.vp.setTableRows(rows);
            frame.vp.setCellBold(CellSpan::row(1), true);
            frame.vp.setCellText(1, 1, "Name");
            frame.vp.setCellText(1, 2, "Room");
            for (int r = 2; r <= rows; ++r) {
                frame.vp.setCellText(r, 1, r == 2 ? first : QStringLiteral("Guest %1").arg(r));
                frame.vp.setCellText(r, 2, QString::number(100 + r));
            }
            frame.vp.endTable();
            frame.finish();
        };
    }

    // The handler of the next print window: it sees the window while it is shown.
    void whileShown(Routine handler) {
        // Handlers are queued, so this must be called before the window is opened. The closure
        // keeps its own copy of the handler, and its 0 is the result of the modal call.
        ui->modalHandlers.push_back([handler](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            // ASSERT needs a function returning void, and this lambda returns a dialog result. The
            // cast is therefore checked with EXPECT and guarded again before the handler is
            // called.
            EXPECT_TRUE(w);
            if (w && handler) handler(*w);
            return 0;
        });
    }
    // Asks for the report as its requester does; the handler sees the print window.
    std::optional<int> request(const Requester& ask, const QString& caption, Routine handler = {}, qint32 guest = 0) {
        // Queued before asking, because the handler runs inside the modal call, and ask() comes
        // back only when that call has ended.
        whileShown(std::move(handler));
        return ask(caption, guest);
    }
    template <typename Value>
    std::optional<int> request(const Report<Value>& report, const QString& caption, Routine handler = {}) {
        return request(asking(report), caption, std::move(handler));
    }
    // Opens a print window on a name no requester can ask for there (no table holds it, or
    // another window's), as a stale or foreign request would.
    std::optional<int> openOnName(const QString& window, const QString& name, Routine handler = {}) {
        // Only the name is replaced. Caption, guest and value keep what an earlier request or the
        // test put there, so a test that checks the caption sets it first.
        App().Print.ReportName = name;
        whileShown(std::move(handler));
        return Launcher::showModal(window, {});
    }

    void setText(qint32 language, int number, const QString& text) {
        test::AppSeed(conn).text(language, "I", number, text);
    }

    // Collects page by page in item order and skips pictures and other kinds. Text added by page
    // events is included, which is why the logbook list's title turns up in the results.
    static QStringList texts(const PageModel& m) {
        QStringList out;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Text) out << i.text;
        return out;
    }

    // Without BREVANE_RENDER_DIR nothing is shown or written. The named folder must exist already,
    // since saving an image does not create it.
    static void savePng(QWidget& w, const QString& name) {
        const QByteArray dir = qgetenv("BREVANE_RENDER_DIR");
        if (dir.isEmpty()) return;
        w.show();
        w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
};

} // namespace

TEST_F(PrintWindowsTest, TheTablesAreMadeFromTheDeclaredReports) {
    // Every report is declared once, in the table of its own window only.
    struct Case {
        QString window;
        size_t count;
    };
    // Declaring or removing a report means changing a count here. The sum, 45 + 20 + 1 + 0 = 66,
    // must also equal the number of declared reports, so one belonging to a window not listed here
    // would show as a difference. A window name without reports gives an empty table.
    const Case cases[] = {{win::frmPrintObj, 45}, {win::frmPrintLH, 20}, {win::frmPrintPanel, 1}, {"frmPrintOpt", 0}};
    size_t all = 0;
    for (const Case& c : cases) {
        const auto& table = ReportTable(c.window);
        EXPECT_EQ(table.size(), c.count) << c.window.toStdString();
        all += table.size();
        QSet<QString> names;
        for (const ReportId* report : table) {
            EXPECT_EQ(report->window.text(), c.window);
            EXPECT_FALSE(names.contains(report->text())) << "twice: " << report->name;
            names.insert(report->text());
            // Compares addresses: the lookup must return the declared object itself, not an equal
            // copy.
            EXPECT_EQ(FindReport(c.window, report->text()), report);
        }
    }
    EXPECT_EQ(all, DeclaredReports().size());
    EXPECT_EQ(FindReport(win::frmPrintObj, "PrintReservationsPB"), nullptr) << "no table holds it";
    EXPECT_EQ(FindReport(win::frmPrintObj, rpt::lh::PrintGuestConfirmation.text()), nullptr) << "a letterhead name";
    EXPECT_EQ(FindReport(win::frmPrintObj, "printlogbooklist"), nullptr) << "letter case counts";
    // A report of both windows is one report in each.
    const ReportId* letterhead = FindReport(win::frmPrintLH, rpt::obj::PrintContactGL.text());
    ASSERT_NE(letterhead, nullptr);
    // The report printer's name was looked up in the letterhead table and found that window's own
    // report. Equality takes the window into account, so the same name in two windows makes two
    // different reports.
    EXPECT_TRUE(*letterhead == rpt::lh::PrintContactGL);
    EXPECT_FALSE(rpt::obj::PrintContactGL == rpt::lh::PrintContactGL);
}

TEST_F(PrintWindowsTest, EachWindowRunsOnlyTheRegisteredNamesOfItsOwnTable) {
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(3));
    registerRoutine(rpt::obj::PrintProfileList, listRoutine(3));
    registerRoutine(rpt::lh::PrintContactD, listRoutine(3));
    registerRoutine(rpt::lh::PrintFoundItem, listRoutine(3));

    // The names a requester asks for, and names of a stale or foreign request.
    struct Case {
        QString window, report;
        bool mapPoint;
        // The first flag says whether the routine is executed and leaves pages, the second whether
        // the RTF button is offered. The profile list shows that a report may run without offering
        // RTF.
        bool runs, rtf;
    };
    const Case cases[] = {
        {win::frmPrintObj, rpt::obj::PrintLogbookList.text(), false, true, true},
        {win::frmPrintObj, rpt::obj::PrintProfileList.text(), false, true, false},
        {win::frmPrintObj, "printlogbooklist", false, false, false},     // letter case counts
        {win::frmPrintObj, "PrintReservationsPB", false, false, false},  // no table holds it
        {win::frmPrintObj, rpt::obj::PrintProfileReport.text(), false, false, false}, // in the table, its routine not linked here
        {win::frmPrintObj, rpt::lh::PrintContactD.text(), false, false, false},     // the letterhead printer's
        {win::frmPrintLH, rpt::lh::PrintContactD.text(), false, true, true},
        {win::frmPrintLH, rpt::lh::PrintContactD.text(), true, true, false},        // RTF only without MapPoint
        {win::frmPrintLH, rpt::lh::PrintFoundItem.text(), false, true, false},
        {win::frmPrintLH, rpt::obj::PrintLogbookList.text(), false, false, false},
    };
    for (const Case& c : cases) {
        // Set before the window opens. The two PrintContactD cases differ in this flag alone: the
        // report runs in both, but the RTF button is there only when the flag is false.
        App().Options.MapPointInstalled = c.mapPoint;
        runs = 0;
        openOnName(c.window, c.report, [&](PrintWindowBase& w) {
            // isVisibleTo() asks whether the button would appear once its window does. isVisible()
            // would be false for a window not on the screen, whatever the button's own state.
            EXPECT_EQ(w.cmdRTF->isVisibleTo(&w), c.rtf) << c.window.toStdString() << " " << c.report.toStdString();
            EXPECT_EQ(w.doc().pageCount() > 0, c.runs) << c.report.toStdString();
            EXPECT_TRUE(w.windowTitle().startsWith("The Brevane Print Preview - Jane Doe - "))
                << "the caption is set whatever the name";
        });
        // Exactly one run is expected for a known name, so laying the report out twice for a
        // single preview would fail as well.
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.window.toStdString() << " " << c.report.toStdString();
    }
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PrintWindowsTest, ARoutineGetsTheValueItsRequesterHandedOver) {
    std::vector<FoundItemPrint> items;
    // The value is copied into the list, so it can still be examined after the window has closed.
    RegisterReport(rpt::lh::PrintFoundItem, [&](PrintWindowBase&, const FoundItemPrint& item) { items.push_back(item); });
    int screens = 0;
    RegisterReport(rpt::panel::PrintScreenImage, [&](PrintWindowBase&) { ++screens; });
    // A report is offered when it has both a registered routine and a registered print window. The
    // next line shows a report lacking the first, the end of the test one lacking the second.
    EXPECT_TRUE(ReportOffered(rpt::lh::PrintFoundItem));
    EXPECT_FALSE(ReportOffered(rpt::lh::PrintLogbookCorrespondence)) << "no routine: the logbook's, not linked here";

    FoundItemPrint umbrella;
    umbrella.tagNumber = "T-17";
    umbrella.description = "Black umbrella";
    // Even with nothing to check, an entry is queued so that the modal window is answered with 0.
    whileShown({});
    EXPECT_TRUE(RequestPrint(rpt::lh::PrintFoundItem, umbrella, nullptr, "Found Item").has_value());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].tagNumber, "T-17");
    EXPECT_EQ(items[0].description, "Black umbrella");
    EXPECT_EQ(App().Print.ReportName, rpt::lh::PrintFoundItem.text());
    EXPECT_EQ(App().Print.GuestProfileID, 0);
    EXPECT_EQ(RequestedValue(rpt::lh::PrintFoundItem).tagNumber, "T-17");
    // A stored value is given out only for the report it was requested for; asking on behalf of
    // another yields one with empty fields.
    EXPECT_TRUE(RequestedValue(rpt::lh::PrintMatchedItemSheet).description.isEmpty()) << "a request for another report";

    // A report without a value leaves nothing of the earlier request's value behind.
    App().Print.GuestProfileID = 5;
    whileShown({});
    // No guest is passed, so the 5 set above must give way to the default 0, and the umbrella's
    // value must be gone from the print state.
    RequestPrint(rpt::panel::PrintScreenImage, nullptr, "Screen Image");
    EXPECT_EQ(screens, 1);
    EXPECT_FALSE(App().Print.Value.isValid());
    EXPECT_EQ(App().Print.GuestProfileID, 0) << "every request names its guest, none by default";

    // Without its print window a report is not offered and its request opens nothing.
    Launcher::remove(win::frmPrintLH);
    EXPECT_FALSE(ReportOffered(rpt::lh::PrintFoundItem));
    // The result is an empty optional, which is how a requester can tell that no window opened.
    // The unchanged item count below shows that the routine did not run either.
    EXPECT_FALSE(RequestPrint(rpt::lh::PrintFoundItem, umbrella, nullptr, "Found Item").has_value());
    EXPECT_EQ(items.size(), 1u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PrintWindowsTest, DirectPrintingPrintsOnceAndNeverShowsTheWindow) {
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(4));
    registerRoutine(rpt::lh::PrintGuestConfirmation, listRoutine(4));
    registerRoutine(rpt::lh::PrintPreview, listRoutine(4));
    struct Case {
        const ReportId* report; // null: a name no table holds
        Requester ask;
        // These feed PrintDirectFlag and NoPrintPreviewFlag. Either one alone is enough to print
        // without a preview, hence a case for each.
        bool batchFlag, noPreviewOption;
        bool shown;
    };
    const Requester list = asking(rpt::obj::PrintLogbookList), confirmation = asking(rpt::lh::PrintGuestConfirmation);
    const Case cases[] = {
        {&rpt::obj::PrintLogbookList, list, true, false, false},
        {&rpt::obj::PrintLogbookList, list, false, true, false},
        {&rpt::lh::PrintGuestConfirmation, confirmation, true, false, false},
        {&rpt::lh::PrintGuestConfirmation, confirmation, false, true, false},
        {&rpt::lh::PrintPreview, asking(rpt::lh::PrintPreview), true, true, true}, // the layout preview always previews
        {nullptr, {}, false, true, false},              // unknown: closes, prints nothing
        {&rpt::obj::PrintLogbookList, list, false, false, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.report ? c.report->name : "PrintReservationsPB";
        printed.clear();
        ui->modalsShown.clear();
        // A handler left over from one case would otherwise answer the next case's window.
        ui->modalHandlers.clear();
        App().Print.PrintDirectFlag = c.batchFlag;
        App().Options.NoPrintPreviewFlag = c.noPreviewOption;
        if (c.shown) ui->modalHandlers.push_back([](QDialog*) { return 0; });
        std::optional<int> result;
        if (c.report) {
            result = c.ask("Logbook List", 0);
        } else {
            // No declared report carries this name, so the typed request cannot produce it and the
            // print state is filled by hand. The caption is set as well, so that its clearing can
            // be checked below.
            App().Print.ReportName = "PrintReservationsPB";
            App().Print.ReportCaption = "Logbook List";
            result = Launcher::showModal(win::frmPrintObj, {});
        }
        EXPECT_TRUE(result.has_value());
        EXPECT_EQ(ui->modalsShown.size(), c.shown ? 1u : 0u) << name;
        const bool known = c.report != nullptr;
        // True also for the unknown name, whose window closes without printing but must still
        // clear the caption. The layout preview is left out because it is shown in spite of the
        // flags.
        const bool direct = (c.batchFlag || c.noPreviewOption) && c.report != &rpt::lh::PrintPreview;
        // Unlike direct, this makes no exception for the layout preview: with both flags set it is
        // shown and also printed once. The unknown name expects 0 jobs, since there is nothing to
        // print.
        EXPECT_EQ(printed.size(), known && (c.batchFlag || c.noPreviewOption) ? 1u : 0u) << name;
        if (!printed.empty()) {
            EXPECT_EQ(printed[0].size(), 1u);
        }
        if (direct) {
            EXPECT_TRUE(App().Print.ReportCaption.isEmpty()) << "closing cleared it";
        }
    }
    EXPECT_TRUE(ui->messages.empty());

    // A printer that fails is said so, not passed over.
    SetDocumentPrinter([](const std::vector<Page>&, QString* error) {
        *error = "No default printer is set up.";
        return false;
    });
    // The last case left both flags false. Without this line the request would open a preview, for
    // which no handler is queued, instead of reaching the printer.
    App().Print.PrintDirectFlag = true;
    RequestPrint(rpt::obj::PrintLogbookList, LogbookListPrint{}, nullptr, "Logbook List");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The report could not be printed.\nNo default printer is set up.");
}

TEST_F(PrintWindowsTest, CaptionsAndWhatClosingClears) {
    request(rpt::panel::PrintScreenImage, "Screen Image", [](PrintWindowBase& w) {
        EXPECT_EQ(w.windowTitle(), "Print Preview");
        EXPECT_EQ(w.lblCaption->text(), "The Brevane Print Preview");
        w.cmdExit_Click();
    });
    EXPECT_EQ(App().Print.ReportCaption, "Screen Image") << "the screen printer leaves the caption";

    for (const QString window : {win::frmPrintObj, win::frmPrintLH}) {
        // Set again for each window, because closing the previous one has cleared it.
        App().Print.ReportCaption = "Reservations";
        openOnName(window, "PrintReservationsPB", [&](PrintWindowBase& w) {
            // The expected date is formatted with the same QLocale as the running machine's, so
            // the test does not depend on English month names.
            EXPECT_EQ(w.windowTitle(), "The Brevane Print Preview - Jane Doe - " +
                                           QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat));
            EXPECT_EQ(w.doc().pageCount(), 0) << "an empty preview";
            EXPECT_EQ(App().Print.ReportCaption, "Reservations");
            w.show();
            w.close(); // the title bar's close
        });
        EXPECT_TRUE(App().Print.ReportCaption.isEmpty()) << window.toStdString();
        EXPECT_EQ(App().Print.ReportName, "PrintReservationsPB") << "the name stays as the requester left it";
    }
}

TEST_F(PrintWindowsTest, PdfNamesStayInTheWorkFolderWhateverTheCaptionHolds) {
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(3));
    registerRoutine(rpt::lh::PrintFoundItem, listRoutine(3));
    struct Case {
        QString window, caption, file;
    };
    // Slashes, backslashes, control characters and leading dots are dropped, while leading blanks
    // and letters such as ü stay. "../../etc/passwd" thus becomes "etcpasswd". When nothing usable
    // remains, as with "/", ".." or blanks alone, the name is "Report". The caption "1" becomes
    // "Report" in the report printer only; the letterhead printer keeps it.
    const Case cases[] = {
        {win::frmPrintObj, "Logbook List", "Logbook List.pdf"},
        {win::frmPrintObj, "1", "Report.pdf"},        // the found-items list's kind
        {win::frmPrintLH, "1", "1.pdf"},              // only an empty caption in the letterhead printer
        {win::frmPrintLH, "   ", "Report.pdf"},
        {win::frmPrintObj, "  Padded", "  Padded.pdf"},
        {win::frmPrintObj, "../../etc/passwd", "etcpasswd.pdf"},
        {win::frmPrintObj, "..\\..\\Windows\\x", "Windowsx.pdf"},
        {win::frmPrintObj, ".hidden", "hidden.pdf"},
        {win::frmPrintObj, "/", "Report.pdf"},
        {win::frmPrintObj, "..", "Report.pdf"},
        {win::frmPrintObj, QString("Smith\tJones\n") + QChar(1), "SmithJones.pdf"},
        {win::frmPrintLH, QString::fromUtf8("Müller, Zoë"), QString::fromUtf8("Müller, Zoë.pdf")},
    };
    for (const Case& c : cases) {
        const Requester ask = c.window == win::frmPrintObj ? asking(rpt::obj::PrintLogbookList) : asking(rpt::lh::PrintFoundItem);
        request(ask, c.caption, [&](PrintWindowBase& w) {
            EXPECT_FALSE(w.lblPDF[0]->isVisibleTo(&w));
            // Emptied right before the click so that the single message counted below belongs to
            // this PDF.
            ui->messages.clear();
            w.cmdPDF_Click(0);
            const QString path = QDir(App().WorkFolder).filePath(c.file);
            EXPECT_EQ(w.lblPDF[1]->text(), path) << c.caption.toStdString();
            // The user is told where the file went.
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, "PDF Created as: " + path);
            EXPECT_EQ(ui->messages[0].icon(), vb::vbInformation);
            ui->messages.clear();
            EXPECT_TRUE(w.lblPDF[0]->isVisibleTo(&w));
            EXPECT_TRUE(w.lblPDF[1]->isVisibleTo(&w));
            EXPECT_TRUE(QFile::exists(path)) << c.file.toStdString();
            EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(work.path()).absoluteFilePath());
            EXPECT_TRUE(App().Print.ReportCaption.isEmpty());
            // The first PDF cleared the caption, as just checked, so the second finds none and
            // falls back to "Report.pdf".
            w.cmdPDF_Click(0);
            EXPECT_EQ(w.lblPDF[1]->text(), QDir(App().WorkFolder).filePath("Report.pdf")) << "the second one";
            // Opens the file named by the label, which by now is the second PDF; that is checked
            // after the window has closed.
            w.lblPDF_Click(0);
        });
        ASSERT_FALSE(ui->opened.empty());
        EXPECT_EQ(ui->opened.back(), QDir(App().WorkFolder).filePath("Report.pdf"));
    }
    // Of the 12 captions, 4 end as "Report.pdf", the same file the second clicks write, and the
    // other 8 give a name each: 8 + 1 = 9. Hidden files are listed too, so a name that kept its
    // leading dot would be counted.
    EXPECT_EQ(QDir(work.path()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden).size(), 9);
    EXPECT_EQ(ui->messages.size(), 1u) << "the second PDF's notice";
}

TEST_F(PrintWindowsTest, AFailedPdfWriteSaysSoAndShowsNoLabelAndMailsNothing) {
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(3));
    // This folder is never created, so the PDF cannot be written.
    App().WorkFolder = work.path() + "/gone/";
    request(rpt::obj::PrintLogbookList, "Logbook List", [&](PrintWindowBase& w) {
        // Button 1 is the one that also mails. Using it here shows that a failed write stops the
        // mail as well as the label.
        w.cmdPDF_Click(1);
        EXPECT_FALSE(w.lblPDF[0]->isVisibleTo(&w));
        EXPECT_TRUE(w.lblPDF[1]->text().isEmpty());
        EXPECT_EQ(App().Print.ReportCaption, "Logbook List") << "kept for another try";
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    // Only the start is compared, which leaves the wording after the path open.
    EXPECT_TRUE(ui->messages[0].text.startsWith("The PDF file could not be written.\n" + work.path() + "/gone/Logbook List.pdf"));
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_TRUE(mails.empty());
}

TEST_F(PrintWindowsTest, PdfAndEmailAddressesTheGuestOfTheGuestDocumentsOnly) {
    setOption(opt::ConfirmationText1, "The Grand Hotel");
    registerRoutine(rpt::obj::PrintConfirmationReport, listRoutine(3));
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(3));
    registerRoutine(rpt::lh::PrintGuestConfirmation, listRoutine(3));
    registerRoutine(rpt::lh::PrintGuestItinerary, listRoutine(3));
    struct Case {
        // Only a label for failure output; the report itself is inside ask.
        const char* report;
        Requester ask;
        qint32 profile;
        bool lookup;
        // The literal "Receipient" is expected when no lookup applies: the report is not a guest
        // document, the profile id is 0 or negative, or no lookup is installed. An empty string
        // means the lookup was made and found no address, as for profile 7.
        QString to;
    };
    const Case cases[] = {
        {"confirmation", asking(rpt::obj::PrintConfirmationReport), 42, true, "guest42@example.com"},
        {"confirmation", asking(rpt::obj::PrintConfirmationReport), 0, true, "Receipient"},   // no profile linked
        {"confirmation", asking(rpt::obj::PrintConfirmationReport), 7, true, ""},             // a profile without an address
        {"confirmation", asking(rpt::obj::PrintConfirmationReport), 42, false, "Receipient"}, // no profiles area yet
        {"logbook list", asking(rpt::obj::PrintLogbookList), 42, true, "Receipient"},
        {"itinerary", asking(rpt::lh::PrintGuestItinerary), 42, true, "guest42@example.com"},
        {"letterhead confirmation", asking(rpt::lh::PrintGuestConfirmation), -3, true, "Receipient"},
        {"screen image", asking(rpt::panel::PrintScreenImage), 42, true, "Receipient"},
    };
    for (const Case& c : cases) {
        mails.clear();
        // The lookup stays installed until replaced, so each case sets or removes it. It knows
        // profile 42 alone and answers others with an empty string.
        if (c.lookup) SetGuestEmailLookup([](qint32 id) { return id == 42 ? QString("guest42@example.com") : QString(); });
        else SetGuestEmailLookup({});
        QWidget* owner = nullptr;
        request(
            c.ask, "Guest Confirmation",
            [&](PrintWindowBase& w) {
                // Remembered as an address to compare with the mail's owner after the window has
                // closed.
                owner = &w;
                EXPECT_TRUE(w.cmdPDF[1]->isEnabled());
                // In a Qt button text a doubled ampersand shows as one, while a single one would
                // mark a shortcut letter.
                EXPECT_EQ(w.cmdPDF[1]->text(), "PDF && Email");
                w.cmdPDF_Click(1);
            },
            c.profile);
        ASSERT_EQ(mails.size(), 1u) << c.report;
        EXPECT_EQ(mails[0].to, c.to) << c.report << " " << c.profile;
        EXPECT_EQ(mails[0].subject, "From:  The Grand Hotel");
        EXPECT_EQ(mails[0].body, " \r\n");
        EXPECT_EQ(mails[0].attachments, QStringList{QDir(App().WorkFolder).filePath("Guest Confirmation.pdf")});
        EXPECT_EQ(mailOwners.back(), owner);
    }
    setOption(opt::ConfirmationText1, "");
    // The subject is built from the first hotel line. With that line empty the prefix and its two
    // blanks remain.
    request(rpt::obj::PrintLogbookList, "Logbook List", [](PrintWindowBase& w) { w.cmdPDF_Click(1); });
    EXPECT_EQ(mails.back().subject, "From:  ");

    SetMailComposer({});
    request(rpt::obj::PrintLogbookList, "Logbook List", [](PrintWindowBase& w) {
        EXPECT_FALSE(w.cmdPDF[1]->isEnabled()) << "nothing to mail with";
        // Calls the click method directly, which a disabled button does not prevent, to show that
        // a missing composer stops only the mail.
        w.cmdPDF_Click(1);
        EXPECT_TRUE(w.lblPDF[1]->isVisibleTo(&w)) << "the PDF is still made";
    });
}

TEST_F(PrintWindowsTest, ThePageHeadingHasThreePartsOfLinesInFourForms) {
    const QDateTime now(QDate(2026, 12, 13), QTime(21, 5));
    // The short date follows the machine's locale, so the expected text is built the same way. The
    // time does not: 21:05 must always read "09:05 pm".
    const QString date = QLocale().toString(now.date(), QLocale::ShortFormat);
    setOption(opt::ConfirmationText1, "The Grand");
    setOption(opt::ConfirmationText2, "1 Quay Street");
    setOption(opt::ConfirmationText3, "Harbour Town");
    test::SeedGuestFormTexts(*conn, {0}, 0); // English without its page label and signature line
    setSetting(setting::ConfirmationText1, 12, "Le Grand");
    setSetting(setting::ConfirmationText3, 12, "Port");
    // Text 27 is the page label and text 17 the signer used when PrintTeam is on, as the expected
    // right-hand parts show.
    setText(12, 27, "Seite:");
    setText(12, 17, "Das Team");
    // A stored "@~~" or a text of blanks counts as missing. The label then falls back to "Page:",
    // while a missing signer leaves its line empty and does not bring back the concierge's name.
    setText(3, 27, "@~~");
    setText(4, 27, "   ");
    setText(4, 17, "@~~");
    struct Case {
        qint32 language;
        bool team;
        QString middle, right;
    };
    const Case cases[] = {
        {0, false, "The Grand\n1 Quay Street\nHarbour Town", "Page: %d\nJane Doe\n"},
        {12, false, "Le Grand\n\nPort", "Seite: %d\nJane Doe\n"},
        {12, true, "Le Grand\n\nPort", "Seite: %d\nDas Team\n"},
        {0, true, "The Grand\n1 Quay Street\nHarbour Town", "Page: %d\n\n"},  // no signature line stored
        {3, false, "\n\n", "Page: %d\nJane Doe\n"},                              // no fallback to the options
        {4, true, "\n\n", "Page: %d\n\n"},                                       // blank label, "@~~" signer
    };
    for (const Case& c : cases) {
        setOption(opt::PrintTeam, c.team);
        // The heading is one string whose left, middle and right parts are divided by "|", with %d
        // marking where the page number goes. Each part has three lines, so an empty line still
        // contributes its line break.
        EXPECT_EQ(PageHeadingText(now, c.language, "Jane Doe"),
                  date + "\n09:05 pm\n|" + c.middle + "|" + c.right)
            << c.language << " " << c.team;
    }
    setOption(opt::ConfirmationText1, "");
    setOption(opt::ConfirmationText2, "");
    setOption(opt::ConfirmationText3, "");
    setOption(opt::PrintTeam, false);
    App().Options.CurrentLanguageID = 0;
    // Created only after the options are emptied, so that its Header style is built from them.
    frmPrintObj w;
    w.doc().applyStyle("Header");
    const PageSettings header = w.doc().settings();
    EXPECT_EQ(header.heading.split('|').size(), 3);
    EXPECT_EQ(header.heading.split('|')[1], "\n\n") << "three empty heading lines";
}

// The hotel's lines, the page label and the signer print as they stand on every page: a "|"
// or "%d" in them is text, and the page number and signer stay in their place.
TEST_F(PrintWindowsTest, TheHeadingsTextsPrintLiterallyOnEveryPage) {
    setOption(opt::ConfirmationText1, "Smith | Jones Hotel");
    setOption(opt::ConfirmationText2, "100% %d Quay Street");
    setOption(opt::ConfirmationText3, "Harbour|Town|%");
    App().User.CurrentConcierge = "Ann %d Lee|Desk";
    const QStringList middle{"Smith | Jones Hotel", "100% %d Quay Street", "Harbour|Town|%"};
    // 120 rows are enough for the three pages demanded below, so the page number is seen to
    // change.
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(120));
    int pages = 0;
    QString pdfText;
    request(rpt::obj::PrintLogbookList, "Logbook List", [&](PrintWindowBase& w) {
        pages = w.doc().pageCount();
        ASSERT_GE(pages, 3);
        for (const Page& page : w.doc().pages()) {
            // Part 1 of the heading is the middle and part 2 the right. Comparing whole lists also
            // catches a hotel name split at its own "|".
            EXPECT_EQ(page.headingLines(1), middle) << page.number;
            EXPECT_EQ(page.headingLines(2), (QStringList{"Page: " + QString::number(page.number), "Ann %d Lee|Desk", ""}))
                << page.number;
        }
        w.cmdPDF_Click(0);
        // With "-" as its output file pdftotext writes to standard output, and it ends each page
        // with a form feed, which the split below relies on.
        pdfText = test::RunTool("pdftotext", {"-layout", QDir(App().WorkFolder).filePath("Logbook List.pdf"), "-"});
        w.cmdRTF_Click();
    });
    const QStringList pdfPages = pdfText.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pdfPages.size(), pages);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p + 1);
        // The expected lines are regular expressions, hence the escaped "|". The "\\s*$" ties the
        // right-hand texts to the end of the line, so "Page: 1" cannot be satisfied by "Page: 12".
        test::ExpectLinesMatch(pdfPages[p],
                               {"Smith \\| Jones Hotel", "100% %d Quay Street", "Harbour\\|Town\\|%",
                                "Page: " + QString::number(p + 1) + "\\s*$", "Ann %d Lee\\|Desk\\s*$"});
    }
    // The word processor's header holds the same texts and its own page number.
    QFile rtf(QDir(App().WorkFolder).filePath("Export.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    // The page number in RTF is a PAGE field that the word processor fills in, so the field code
    // is looked for instead of a digit.
    for (const char* text : {"Smith | Jones Hotel", "100% %d Quay Street", "Harbour|Town|%", "Ann %d Lee|Desk",
                             "Page: {\\field{\\*\\fldinst PAGE}"})
        EXPECT_TRUE(content.contains(text)) << text;
}

TEST_F(PrintWindowsTest, TheReportStylesOfTheReportAndScreenPrinters) {
    frmPrintObj obj;
    PageModel& p = obj.doc();
    struct Case {
        const char* style;
        // Lengths are in twips, 1440 to the inch: a margin of 720 is half an inch, and 144 after a
        // title is a tenth.
        double left, right, spaceAfter;
        FontSpec font;
        int align;
        TableBorder border;
    };
    // Default settings supply the margins expected for "Header", which stands first in the list,
    // before another style has changed them on the shared model.
    const PageSettings start;
    const Case cases[] = {
        {"Header", start.marginLeft, start.marginRight, 0, {"Arial", 10}, 9, TableBorder::Ruled},
        {"LandHeader", 720, 720, 0, {"Arial", 10}, 1, TableBorder::Ruled},
        {"Title", 720, 720, 144, {"Tahoma", 14}, 7, TableBorder::Ruled},
        {"Title10", 720, 720, 144, {"Tahoma", 10}, 7, TableBorder::Ruled},
        {"SubTitle", 720, 720, 144, {"Tahoma", 8}, 7, TableBorder::Ruled},
        {"EntertainmentTitle", 720, 720, 144, {"Tahoma", 11, true}, 7, TableBorder::Ruled},
        {"Normal", 1512, 720, 0, {"Arial", 10}, 0, TableBorder::Ruled},
        {"GridTable", 720, 720, 0, {"Arial", 10}, 0, TableBorder::None},
        {"Table", 1440, 720, 0, {"Arial", 10}, 0, TableBorder::None},
    };
    for (const Case& c : cases) {
        p.applyStyle(c.style);
        const PageSettings& s = p.settings();
        EXPECT_EQ(s.marginLeft, c.left) << c.style;
        EXPECT_EQ(s.marginRight, c.right) << c.style;
        EXPECT_NEAR(s.spaceAfter, c.spaceAfter, 0.01) << c.style;
        EXPECT_EQ(s.font, c.font) << c.style;
        EXPECT_EQ(s.textAlign, c.align) << c.style;
        EXPECT_EQ(s.tableBorder, c.border) << c.style;
        EXPECT_EQ(s.paperSize, 1) << c.style;
        EXPECT_EQ(s.headingFont, (FontSpec{"Arial", 10, true})) << c.style;
        EXPECT_FALSE(s.heading.isEmpty()) << c.style;
    }
    frmPrintPanel panel;
    for (const char* style : {"LandHeader", "Header"}) {
        panel.doc().applyStyle(style);
        // The screen printer gives both names the same layout, unlike the report printer, whose
        // Header has alignment 9 and the default margins.
        EXPECT_EQ(panel.doc().settings().marginLeft, 720) << style;
        EXPECT_EQ(panel.doc().settings().textAlign, 1) << style;
    }
    panel.doc().applyStyle("Table");
    EXPECT_EQ(panel.doc().settings().tableBorder, TableBorder::Ruled) << "the screen printer sets no border code";
    for (const char* style : {"Title", "GridTable"}) {
        panel.doc().applyStyle(style);
    }
    // An unknown style is noted as a soft failure on the document and shows no box, so the two
    // names tried here leave two entries.
    EXPECT_EQ(panel.doc().softFailures().size(), 2u) << "the screen printer has no title or grid styles";
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PrintWindowsTest, CreateRtfRunsTheReportAgainIntoTheExportFileAndOpensIt) {
    int rtfRuns = 0;
    RegisterReport(rpt::obj::PrintLogbookList, [&](PrintWindowBase& w, const LogbookListPrint&) {
        ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
        frame.start();
        if (w.RtfMode) ++rtfRuns;
        // The text records which run produced the page, so the preview and the exported file can
        // both be traced to the second one.
        frame.vp.paragraph(w.RtfMode ? "second run" : "first run");
        frame.finish();
    });
    const QString exportFile = QDir(App().WorkFolder).filePath("Export.rtf");
    QFile old(exportFile);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Old content is put in place first, so that finding "{\\rtf1" at the very start shows the
    // file was replaced and not appended to.
    old.write("an earlier export");
    old.close();
    request(rpt::obj::PrintLogbookList, "Logbook List", [&](PrintWindowBase& w) {
        // The logbook list's titles come from the page event.
        const QString title = "Concierge Logbook List - Using Current File";
        EXPECT_EQ(texts(w.doc()), (QStringList{title, "first run"}));
        w.cmdRTF_Click();
        EXPECT_FALSE(w.RtfMode);
        EXPECT_TRUE(w.ClipboardUsed);
        EXPECT_EQ(texts(w.doc()), (QStringList{title, "second run"})) << "the preview shows the re-run";
        EXPECT_EQ(w.doc().exportFile(), "") << "exporting is switched off again";
        EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
        w.cmdPDF_Click(0);
        savePng(w, "frmPrintObj");
    });
    EXPECT_EQ(rtfRuns, 1);
    QFile rtf(exportFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1")) << "written over the earlier file";
    EXPECT_TRUE(content.contains("second run"));
    // Comparing the whole list also shows that the export was opened once and that making the PDF
    // opened nothing.
    EXPECT_EQ(ui->opened, std::vector<QString>{exportFile});
    // A later PDF converts the re-run document.
    QFile pdf(QDir(App().WorkFolder).filePath("Logbook List.pdf"));
    ASSERT_TRUE(pdf.exists());

    // A report that fails in RTF mode: its box, no file opened, exporting off all the same.
    ui->opened.clear();
    ui->messages.clear();
    // Takes the place of the routine registered above. It throws only in RTF mode, so the preview
    // opens normally and the error arises inside the click. finish() is then skipped, yet
    // exporting must still be switched off.
    RegisterReport(rpt::obj::PrintLogbookList, [](PrintWindowBase& w, const LogbookListPrint&) {
        ReportFrame frame(w, App().Options.ReportPaperSize);
        frame.start();
        frame.vp.paragraph("half");
        if (w.RtfMode) throw ProcError(9, "Subscript out of range");
        frame.finish();
    });
    request(rpt::obj::PrintLogbookList, "Logbook List", [&](PrintWindowBase& w) {
        w.cmdRTF_Click();
        EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
        EXPECT_EQ(texts(w.doc()), (QStringList{"Concierge Logbook List - Using Current File", "half"}))
            << "what was laid out stays";
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error: 9\nOccurred at:  PrintLogbookList of Form frmPrintObj\nDescription:Subscript out of range");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_TRUE(ui->opened.empty());

    // "Create RTF" runs only the window's RTF reports.
    registerRoutine(rpt::obj::PrintProfileList, listRoutine(3));
    runs = 0;
    // The profile list offers no RTF button, so the click method is called directly. The count
    // stays at the one run made for the preview.
    request(rpt::obj::PrintProfileList, "Profile List", [&](PrintWindowBase& w) { w.cmdRTF_Click(); });
    EXPECT_EQ(runs, 1);
}

TEST_F(PrintWindowsTest, TheLogoOnTheClipboardIsClearedOnCloseOnlyWhileItIsStillThere) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // Qt reads GIF but cannot write it, so PNG data is stored under the .gif name and loading has
    // to go by the content.
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    // The two pictures differ in size, 10 x 10 against 40 x 20, and the checks below tell them
    // apart by that.
    QImage alt(10, 10, QImage::Format_RGB32);
    alt.fill(Qt::green);
    registerRoutine(rpt::lh::PrintGuestConfirmation, listRoutine(3));

    ui->clipboard = "the user's text";
    request(rpt::lh::PrintGuestConfirmation, "Guest Confirmation", [&](PrintWindowBase& w) {
        ASSERT_FALSE(w.picLogo.isNull());
        savePng(w, "frmPrintLH");
        w.cmdRTF_Click();
        // Copying the logo replaces the user's text, so from here on the clipboard holds only the
        // picture.
        EXPECT_TRUE(ui->clipboard.isEmpty());
        EXPECT_EQ(ui->clipboardPicture.size(), QSize(40, 20));
        ui->clipboardClears = 0;
        w.cmdExit_Click();
    });
    EXPECT_TRUE(ui->clipboardPicture.isNull()) << "our logo goes with the window";

    request(rpt::lh::PrintGuestConfirmation, "Guest Confirmation", [&](PrintWindowBase& w) {
        w.cmdRTF_Click();
        Ui().setClipboardImage(alt); // the user copies something else meanwhile
        // Set to 0 after the copying, so that only a clear made by closing the window is counted.
        ui->clipboardClears = 0;
        w.cmdExit_Click();
    });
    EXPECT_EQ(ui->clipboardPicture.size(), QSize(10, 10));
    EXPECT_EQ(ui->clipboardClears, 0);

    // The alternate logo is the only one looked for when chosen.
    App().Options.UseAltLogoFlag = true;
    // The ordinary logo exists but the alternate file does not yet, so an empty picture shows that
    // there is no falling back from one to the other.
    request(rpt::obj::PrintLogbookList, "Logbook List", [](PrintWindowBase& w) { EXPECT_TRUE(w.picLogo.isNull()); });
    ASSERT_TRUE(alt.save(App().DatabaseFolder + "picBVLogo1.gif", "PNG"));
    request(rpt::obj::PrintLogbookList, "Logbook List", [](PrintWindowBase& w) { EXPECT_EQ(w.picLogo.size(), QSize(10, 10)); });
}

TEST_F(PrintWindowsTest, DateFormatsFallBackToTheLongDate) {
    setSetting(setting::ReferenceDateFormat, "  ");
    setSetting(setting::ArrivalDateFormat, "mm/dd/yyyy");
    // The formats are read while the window is constructed, so the settings have to be written
    // first. A setting of blanks counts the same as the missing ones tried with the second window.
    frmPrintLH w;
    EXPECT_EQ(w.RefDateFormat, "Long Date");
    EXPECT_EQ(w.ArrDateFormat, "mm/dd/yyyy");
    removeSetting(setting::ReferenceDateFormat);
    removeSetting(setting::ArrivalDateFormat);
    frmPrintObj o;
    EXPECT_EQ(o.RefDateFormat, "Long Date");
    EXPECT_EQ(o.ArrDateFormat, "Long Date");
    EXPECT_EQ(InchText(0.5), ".5in");
    EXPECT_EQ(InchText(1), "1.0in");
    // 0.25 is an exact tie in binary and must go up to .3, where rounding half to even would give
    // .2. Values below one inch have no leading zero, so 0 prints as ".0in".
    EXPECT_EQ(InchText(0.25), ".3in");
    EXPECT_EQ(InchText(0), ".0in");
    EXPECT_EQ(InchText(1.05), "1.1in");
    EXPECT_EQ(PercentText(0.75), "75%");
    EXPECT_EQ(PercentText(1), "100%");
}

TEST_F(PrintWindowsTest, F4SetsTheScreenPrintRequestAndIsOfferedOnlyWhileThePreviewIsRegistered) {
    QWidget window;
    window.setObjectName("frmLogbook");
    Launcher::remove(win::frmPrintPanel);
    int code = Qt::Key_F4;
    HandleFunctionKeys(code, &window);
    EXPECT_TRUE(App().Print.ReportName.isEmpty()) << "no preview window: the key does nothing";
    // Function key commands count up from kFunctionKeyCommand, and + 3 is the one for F4.
    EXPECT_FALSE(Commands::offered(kFunctionKeyCommand + 3));

    // A plain dialog is enough here, since only the request and the opening are examined. It is
    // given no name, so the "frmPrintPanel" expected below has to be set by whatever opens it.
    Launcher::add(win::frmPrintPanel, [](const WindowRequest& r) { return new QDialog(r.owner); });
    EXPECT_TRUE(Commands::offered(kFunctionKeyCommand + 3));
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmPrintPanel");
        EXPECT_EQ(d->parentWidget(), &window);
        d->reject();
        return int(QDialog::Rejected);
    });
    HandleFunctionKeys(code, &window);
    EXPECT_EQ(App().Print.PrintSourceForm, &window);
    EXPECT_EQ(App().Print.ReportCaption, "Screen Image");
    EXPECT_EQ(App().Print.ReportName, rpt::panel::PrintScreenImage.text());
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmPrintPanel"});

    // A window that fails to open is passed over without a message.
    Launcher::add(win::frmPrintPanel, [](const WindowRequest&) -> QWidget* { throw std::runtime_error("no printer"); });
    // The factory's exception must be absorbed within the key handling: it may neither reach the
    // caller nor raise a box.
    EXPECT_NO_THROW(HandleFunctionKeys(code, &window));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PrintWindowsTest, F4PrintsAPictureOfTheWindowItWasPressedIn) {
    QDialog source;
    source.setObjectName("frmLogbook");
    auto* layout = new QVBoxLayout(&source);
    layout->addWidget(new QLabel("Guest: Smith, Jr."));
    layout->addWidget(new QLineEdit("Room 101"));
    source.resize(300, 160);
    source.show();

    int code = Qt::Key_F4;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* w = qobject_cast<frmPrintPanel*>(d);
        EXPECT_TRUE(w);
        if (!w) return 0;
        EXPECT_EQ(d->parentWidget(), &source);
        const PageModel& m = w->doc();
        EXPECT_EQ(m.pageCount(), 1);
        const Page& page = m.pages()[0];
        EXPECT_EQ(page.orientation, PageOrientation::Landscape);
        // Letter paper on its side in twips: 11 x 1440 = 15840 wide and 8.5 x 1440 = 12240 high.
        EXPECT_EQ(page.size, QSizeF(15840, 12240));
        EXPECT_EQ(page.headingLines(2).value(1), "Jane Doe");
        EXPECT_EQ(page.headingLines(2).value(0), "Page: 1");
        EXPECT_EQ(page.items.size(), 1u);
        const PageItem& shot = page.items[0];
        EXPECT_EQ(shot.kind, PageItem::Picture);
        // One pixel prints as 15 twips, the 1440 per inch divided by 96 pixels, so the 300 x 160
        // window covers 4500 x 2400.
        EXPECT_EQ(shot.rect, QRectF(2160, 2448, 300 * 15, 160 * 15)) << "the window's size, the client area only";
        EXPECT_EQ(w->picMap.size(), QSize(300, 160));
        savePng(*w, "frmPrintPanel");
        if (!qgetenv("BREVANE_RENDER_DIR").isEmpty())
            RenderPageImage(page, 60).save(QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR")) + "/screen_page.png");

        // F4 in the print window itself does nothing.
        int inner = Qt::Key_F4;
        // If this opened another window, the list of windows shown, compared after the outer call,
        // would hold two entries.
        HandleFunctionKeys(inner, w);
        return 0;
    });
    HandleFunctionKeys(code, &source);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmPrintPanel"});
    EXPECT_EQ(App().Print.PrintSourceForm, &source);

    // Direct: printed at once, never shown.
    App().Options.NoPrintPreviewFlag = true;
    HandleFunctionKeys(code, &source);
    // Still the one window from the preview above; the direct run has added none.
    EXPECT_EQ(ui->modalsShown.size(), 1u);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), 1u);
    EXPECT_TRUE(ui->messages.empty());

    // A window as large as the screen is made smaller to fit the printable area, in its proportions.
    App().Options.NoPrintPreviewFlag = false;
    // At 15 twips a pixel this window would measure 20490 x 11520. Between the picture's left edge
    // and the right margin there is only 15840 - 720 - 2160 = 12960, so it has to shrink to about
    // 0.63 of its size or less.
    source.resize(1366, 768);
    ui->modalHandlers.push_back([&](QDialog* d) {
        const Page& page = static_cast<frmPrintPanel*>(d)->doc().pages()[0];
        const QRectF shot = page.items.at(0).rect;
        EXPECT_EQ(shot.topLeft(), QPointF(2160, 2448));
        EXPECT_LE(shot.right(), page.size.width() - 720 + 0.01) << "within the right margin";
        EXPECT_LE(shot.bottom(), page.size.height() - page.marginBottom + 0.01) << "within the bottom margin";
        EXPECT_NEAR(shot.width() / shot.height(), 1366.0 / 768.0, 0.001);
        // Each term is the distance by which an edge passes its margin, so it is negative while
        // there is room. A maximum of 0 means that at least one edge touches its margin and none
        // crosses it.
        EXPECT_NEAR(std::max(shot.right() - (page.size.width() - 720), shot.bottom() - (page.size.height() - page.marginBottom)),
                    0, 0.01) << "as large as the area allows";
        if (!qgetenv("BREVANE_RENDER_DIR").isEmpty())
            RenderPageImage(page, 60).save(QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR")) + "/screen_page_large.png");
        return 0;
    });
    HandleFunctionKeys(code, &source);
    EXPECT_EQ(ui->modalsShown.size(), 2u);

    // The window it was to picture has gone: an empty page, no crash, no box.
    App().Print.PrintSourceForm = nullptr;
    // Asked for directly, because F4 would set the source window again. The missing picture is
    // recorded as one soft failure on an otherwise normal page.
    request(rpt::panel::PrintScreenImage, "Screen Image", [](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pageCount(), 1);
        EXPECT_TRUE(w.doc().pages()[0].items.empty());
        EXPECT_EQ(w.doc().softFailures().size(), 1u);
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PrintWindowsTest, ALongListPreviewsAndConvertsPageByPage) {
    // The long first name makes one row several lines high among 399 ordinary ones, so page breaks
    // are worked out with uneven row heights.
    registerRoutine(rpt::obj::ReportLandscape,
                    listRoutine(400, "Smith-Jones, Jr., whose note runs on long enough to wrap inside its own cell "
                                     "and onto a third line of the same row"));
    request(rpt::obj::ReportLandscape, "Language Skills by Name", [&](PrintWindowBase& w) {
        EXPECT_GT(w.doc().pageCount(), 5);
        EXPECT_EQ(w.vp->pageCount(), w.doc().pageCount()) << "the preview shows every page";
        w.cmdPDF_Click(0);
        QFile pdf(QDir(App().WorkFolder).filePath("Language Skills by Name.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // The line break in the pattern keeps "/Type /Pages", the page tree's own entry, out of
        // the count.
        EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), w.doc().pageCount());
        savePng(w, "frmPrintObj_list");
        if (!qgetenv("BREVANE_RENDER_DIR").isEmpty())
            RenderPageImage(w.doc().pages()[0], 100).save(QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR")) + "/list_page.png");
    });
}

TEST_F(PrintWindowsTest, ANewDesksListPrintsOnLetterAndItsPdfIsAnnounced) {
    // A new desk has never chosen its paper; its logon has not set a work folder yet.
    App().Options.ReportPaperSize = 0;
    App().WorkFolder.clear();
    QTemporaryDir program;
    // Makes a second temporary folder the program's folder, so that the check that no PDF landed
    // there looks at a place nothing else writes to.
    SystemInfo::setProgram({program.path(), "TheBVM", "brevane"});
    registerRoutine(rpt::obj::PrintLogbookList, listRoutine(3));
    request(rpt::obj::PrintLogbookList, "Logbook List", [&](PrintWindowBase& w) {
        ASSERT_EQ(w.doc().pageCount(), 1);
        // The option holds 0, yet the page must come out with paper 1, the value the other tests
        // set explicitly.
        EXPECT_EQ(w.doc().pages()[0].paperSize, 1);
        EXPECT_TRUE(w.doc().softFailures().empty()) << "the styles and the report lay out without a failed step";
        w.cmdPDF_Click(0);
    });
    // The work folder the logon would have set: the user's data folder, never the program's
    // folder (an installed desk cannot write there) nor the current folder.
    const QString pdf = Folders::userData() + "Logbook List.pdf";
    EXPECT_TRUE(QFile::exists(pdf));
    // Making the PDF also fills in the empty work folder, so later files go to the same place.
    EXPECT_EQ(App().WorkFolder, Folders::userData());
    EXPECT_FALSE(QFile::exists(program.path() + "/Logbook List.pdf"));
    EXPECT_EQ(ui->texts(), QStringList{"PDF Created as: " + pdf});
    // Checked before the failing routine below runs, since that one does create the log.
    EXPECT_FALSE(QFile::exists(ErrorLogPath())) << "no error line was written";

    // An error inside a routine shows its box (and writes its line).
    RegisterReport(rpt::obj::PrintLogbookList, [](PrintWindowBase&, const LogbookListPrint&) { throw ProcError(5, "Invalid procedure call"); });
    ui->messages.clear();
    // No handler is passed: the error arises while the window lays out its report, so the box is
    // already recorded when the request returns.
    request(rpt::obj::PrintLogbookList, "Logbook List");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error: 5\nOccurred at:  PrintLogbookList of Form frmPrintObj\nDescription:Invalid procedure call");
    EXPECT_TRUE(QFile::exists(ErrorLogPath()));
    // The program details set above are shared beyond this fixture and point at a folder that is
    // about to be deleted, so they are put back.
    SystemInfo::reset();
}
