// A desk fixture for the print tests: prints land in a temporary work folder, the document
// printer keeps every page set it is handed, and a request hands the shown print window to a
// check. Readers of what was drawn are in support/PrintCapture.h.
#pragma once
#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/PrintWindowUi.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

namespace brv::test {

class PrintFixture : public DeskFixture {
protected:
    QTemporaryDir work;
    // Every page set the document printer was handed, in order.
    std::vector<std::vector<Page>> printed;

    // Work folder and shared folder in the temporary folder; the printer takes every page.
    void SetUp() override {
        DeskFixture::SetUp();
        App().WorkFolder = work.path() + "/";
        App().DatabaseFolder = work.path() + "/shared/";
        QDir().mkpath(App().DatabaseFolder);
        SetDocumentPrinter([this](const std::vector<Page>& pages, QString*) {
            printed.push_back(pages);
            return true;
        });
    }

    // The letterhead options the letterhead prints' tests start from: letter paper, Georgia 11,
    // margins of 1.2, 1, 1.5 and 1 inches, the logo half an inch in and 0.2 inch down at its own size.
    static void setLetterheadOptions() {
        App().Options.LetterheadPaperSize = 1;
        App().Options.LetterFontName = "Georgia";
        App().Options.LetterFontSize = "11";
        App().Options.LetterheadMargins = {1.2, 1, 1.5, 1};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
    }

    // Asks for the report; the check sees the print window while it is shown. Returns
    // whether the window was shown.
    template <typename Value>
    bool request(const Report<Value>& report, const Value& value, std::function<void(PrintWindowBase&)> check,
                 const QString& caption = "Report") {
        bool shown = false;
        ui->modalHandlers.push_back([check, &shown](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            if (w && check) check(*w);
            shown = true;
            return 0;
        });
        RequestPrint(report, value, nullptr, caption);
        if (!shown) ui->modalHandlers.pop_back();
        return shown;
    }

    // Prints the report to "<caption>.pdf" through "Create PDF" and gives the PDF's text as
    // pdftotext lays it out. With BREVANE_RENDER_DIR set, its first page is drawn there too.
    template <typename Value>
    QString printPdf(const Report<Value>& report, const Value& value, const QString& caption) {
        const bool shown = request(
            report, value,
            [caption](PrintWindowBase& w) {
                w.cmdPDF_Click(0);
                const QString dir = QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR"));
                if (!dir.isEmpty() && w.doc().pageCount() > 0)
                    RenderPageImage(w.doc().pages().at(0), 100).save(dir + "/" + caption + ".png");
            },
            caption);
        EXPECT_TRUE(shown) << report.name;
        return RunTool("pdftotext", {"-layout", QDir(App().WorkFolder).filePath(caption + ".pdf"), "-"});
    }
};

} // namespace brv::test
