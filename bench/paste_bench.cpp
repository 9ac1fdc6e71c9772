// A paste of 10 MB of text, on one line and in lines of some 60 characters, into each kind of
// the desk's boxes: of several lines, plain and rich, with a limit (2,000 characters) and
// without one (a rich box also from a copy that brings the same text as HTML, as a web page's
// does), and of one line, with a limit and without. From the paste until the box is drawn;
// each should take well under a second. Beside them, the most formatting a rich box reads of
// a paste (kMostPastedHtml characters of HTML, its text in short formatted runs). Offscreen:
//   build-release/bench/paste_bench
#include "common/ColumnLimits.h"
#include "common/TextBoxes.h"
#include "platform/UiService.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <benchmark/benchmark.h>
#include <memory>

using namespace brv;

namespace {

constexpr qsizetype kPasted = 10 * 1024 * 1024;
constexpr int kLimit = 2000;

enum Kind { Plain, PlainLimited, Rich, RichLimited, RichFromHtml, Line, LineLimited, RichFromLongestHtml };

// What a box that left text out says is neither waited for nor written out: no one is at the desk.
class QuietUi : public HeadlessUiService {
public:
    int msgBox(const QString&, int, const QString&) override { return vb::vbOK; }
};

QString pastedText(bool oneLine) {
    const QString line = QStringLiteral("The guest asked for a table by the window at eight tonight. ");
    QString text;
    text.reserve(kPasted + line.size() + 1);
    while (text.size() < kPasted) text += oneLine ? line : line.trimmed() + u'\n';
    text.truncate(kPasted);
    return text;
}

std::unique_ptr<QWidget> makeBox(Kind kind) {
    switch (kind) {
    case Plain:
    case PlainLimited: {
        auto box = std::make_unique<PlainTextBox>();
        if (kind == PlainLimited) LimitLength(box.get(), kLimit);
        return box;
    }
    case Rich:
    case RichLimited:
    case RichFromHtml:
    case RichFromLongestHtml: {
        auto box = std::make_unique<RichTextBox>();
        if (kind == RichLimited) LimitLength(box.get(), kLimit);
        return box;
    }
    case Line:
    case LineLimited: {
        auto box = std::make_unique<QLineEdit>();
        if (kind == LineLimited) LimitLength(box.get(), kLimit);
        return box;
    }
    }
    return nullptr;
}

void paste(QWidget* box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->paste();
    else if (auto* rich = qobject_cast<QTextEdit*>(box)) rich->paste();
    else if (auto* line = qobject_cast<QLineEdit*>(box)) line->paste();
}

qsizetype heldText(QWidget* box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->document()->characterCount() - 1;
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->document()->characterCount() - 1;
    return qobject_cast<QLineEdit*>(box)->text().size();
}

// HTML of kMostPastedHtml characters at the most, its text in short runs of several formats.
QString longestHtmlRead(bool oneLine) {
    const QString run = QStringLiteral("<b>table</b> by the <i>window</i> at <span style=\"color:#336699\">eight</span> ");
    QString html = QStringLiteral("<p>");
    while (html.size() + run.size() + 10 < kMostPastedHtml) html += oneLine ? run : run + QStringLiteral("<br>");
    return html + QStringLiteral("</p>");
}

void BM_Paste(benchmark::State& state, Kind kind, bool oneLine) {
    QString text = pastedText(oneLine);
    QString html;
    if (kind == RichFromHtml) html = QStringLiteral("<p>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + "</p>";
    if (kind == RichFromLongestHtml) {
        html = longestHtmlRead(oneLine);
        text.clear();
    }
    qsizetype held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* data = new QMimeData;
        if (!text.isEmpty()) data->setText(text);
        if (!html.isEmpty()) data->setHtml(html);
        QApplication::clipboard()->setMimeData(data);
        std::unique_ptr<QWidget> box = makeBox(kind);
        box->resize(400, 300);
        box->show();
        QApplication::processEvents();
        state.ResumeTiming();
        paste(box.get());
        box->grab();
        QApplication::processEvents();
        state.PauseTiming();
        held = heldText(box.get());
        box.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["held"] = double(held);
}

const char* const kKindNames[] = {"plain",    "plain, limit 2000",    "rich",
                                  "rich, limit 2000", "rich, HTML", "one line",
                                  "one line, limit 2000", "rich, the longest HTML read"};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUi(std::make_shared<QuietUi>());
    for (int kind = Plain; kind <= RichFromLongestHtml; ++kind)
        for (const bool oneLine : {true, false})
            benchmark::RegisterBenchmark(QStringLiteral("%1/%2/%3")
                                             .arg(kind == RichFromLongestHtml ? "Paste" : "Paste10MB",
                                                  QString::fromLatin1(kKindNames[kind]), oneLine ? "one line" : "lines")
                                             .toStdString()
                                             .c_str(),
                                         [kind, oneLine](benchmark::State& state) { BM_Paste(state, Kind(kind), oneLine); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
