#include "platform/UiService.h"

#include "platform/Characters.h"
#include "platform/Db.h"
#include "platform/ProcessWide.h"
#include "platform/RunningHandlers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTextBoundaryFinder>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace brv {

int HeadlessUiService::msgBox(const QString& text, int style, const QString& title) {
    QTextStream(stderr) << (title.isEmpty() ? defaultMsgBoxTitle() : title) << ": " << text << "\n";
    switch (vb::buttonsOf(style)) {
    case vb::vbOKCancel: return vb::vbOK;
    case vb::vbAbortRetryIgnore: return vb::vbAbort;
    case vb::vbYesNoCancel:
    case vb::vbYesNo: return vb::vbYes;
    case vb::vbRetryCancel: return vb::vbRetry;
    default: return vb::vbOK;
    }
}

bool HeadlessUiService::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

ProcessResult HeadlessUiService::runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                                            const QString&) {
    return runProgramAndWait(program, arguments, timeoutMs);
}

void HeadlessUiService::doEvents() { QCoreApplication::processEvents(); }

void HeadlessUiService::pause(int milliseconds) { QThread::msleep(ulong(milliseconds)); }

void HeadlessUiService::endProgram(int exitCode) { throw ProgramEnded{exitCode}; }

namespace {

std::shared_ptr<UiService>& current() {
    static std::shared_ptr<UiService> service = std::make_shared<HeadlessUiService>();
    return service;
}

} // namespace

namespace {

// A service that hands everything on to the service in force; the services below change a part.
class ForwardingUi : public UiService {
public:
    int msgBox(const QString& text, int style, const QString& title) override { return inner().msgBox(text, style, title); }
    QString inputBox(const QString& prompt, const QString& title, const QString& text) override {
        return inner().inputBox(prompt, title, text);
    }
    std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title, const QString& text) override {
        return inner().inputBoxOrCancel(prompt, title, text);
    }
    int showModal(QDialog* dialog) override { return inner().showModal(dialog); }
    void showWindow(QWidget* window) override { inner().showWindow(window); }
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override {
        return inner().getOpenFileName(title, folder, filter);
    }
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override {
        return inner().getSaveFileName(title, folder, filter);
    }
    QColor chooseColor(const QColor& initial) override { return inner().chooseColor(initial); }
    bool openWithDesktop(const QString& fileOrUrl) override { return inner().openWithDesktop(fileOrUrl); }
    void setClipboardText(const QString& text) override { inner().setClipboardText(text); }
    QString clipboardText() override { return inner().clipboardText(); }
    void setClipboardImage(const QImage& image) override { inner().setClipboardImage(image); }
    QImage clipboardImage() override { return inner().clipboardImage(); }
    void clearClipboard() override { inner().clearClipboard(); }
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
        return inner().startProgram(program, arguments, workingFolder);
    }
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                             const QString& waitText) override {
        return inner().runProgram(program, arguments, timeoutMs, waitText);
    }
    void doEvents() override { inner().doEvents(); }
    void pause(int milliseconds) override { inner().pause(milliseconds); }
    [[noreturn]] void endProgram(int exitCode) override {
        inner().endProgram(exitCode);
        throw ProgramEnded{exitCode};
    }

protected:
    static UiService& inner() { return *current(); }
};

// The service in force while no reader may be asked: it shows nothing and waits for nobody.
// Asked by work that must ask nobody, it throws where a reader would be asked (`Ask::Throw`);
// asked by a handler of a session that has ended, it answers as a box the log-off ended would,
// and opens, starts or hands on nothing (`Ask::Nobody`). The rest goes to the service in force.
class NoReaderUi final : public ForwardingUi {
public:
    enum class Ask { Throw, Nobody };
    explicit NoReaderUi(Ask ask) : m_ask(ask) {}

    int msgBox(const QString&, int style, const QString&) override {
        refuse();
        return vb::buttonsOf(style) == vb::vbOKOnly ? vb::vbOK : vb::vbCancel;
    }
    QString inputBox(const QString&, const QString&, const QString&) override {
        refuse();
        return QString();
    }
    std::optional<QString> inputBoxOrCancel(const QString&, const QString&, const QString&) override {
        refuse();
        return std::nullopt;
    }
    int showModal(QDialog*) override {
        refuse();
        return 0; // rejected
    }
    // Windows shown without waiting come through the launcher, which makes none for a handler
    // of a session that has ended.
    void showWindow(QWidget* window) override {
        if (m_ask == Ask::Throw) inner().showWindow(window);
    }
    QString getOpenFileName(const QString&, const QString&, const QString&) override {
        refuse();
        return QString();
    }
    QString getSaveFileName(const QString&, const QString&, const QString&) override {
        refuse();
        return QString();
    }
    QColor chooseColor(const QColor&) override {
        refuse();
        return QColor();
    }
    bool openWithDesktop(const QString& fileOrUrl) override {
        return m_ask == Ask::Throw && inner().openWithDesktop(fileOrUrl);
    }
    void setClipboardText(const QString& text) override {
        if (m_ask == Ask::Throw) inner().setClipboardText(text);
    }
    void setClipboardImage(const QImage& image) override {
        if (m_ask == Ask::Throw) inner().setClipboardImage(image);
    }
    void clearClipboard() override {
        if (m_ask == Ask::Throw) inner().clearClipboard();
    }
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
        return m_ask == Ask::Throw && inner().startProgram(program, arguments, workingFolder);
    }
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                             const QString& waitText) override {
        if (m_ask == Ask::Throw) refuse();
        if (m_ask == Ask::Nobody) return {};
        return inner().runProgram(program, arguments, timeoutMs, waitText);
    }
private:
    void refuse() const {
        if (m_ask == Ask::Throw) throw NobodyToAsk{};
    }
    Ask m_ask;
};

int& askingNobody() {
    static ProcessWide<int> depth;
    return *depth;
}

UiService& refusingUi() {
    static NoReaderUi throwing(NoReaderUi::Ask::Throw);
    return throwing;
}

} // namespace

AskNobody::AskNobody() { ++askingNobody(); }
AskNobody::~AskNobody() { --askingNobody(); }

namespace {

// A box of plain words asked for while a transaction of this thread is open (an error met inside
// it, a refusal): it would hold the transaction, and on SQLite every other desk's writes with it,
// for as long as it stands. It is held, and shown as soon as the last transaction has ended.
struct HeldBox {
    QString text;
    int style = 0;
    QString title;
};

std::vector<HeldBox>& heldBoxes() {
    static ProcessWide<std::vector<HeldBox>> boxes;
    return *boxes;
}

void showHeldBoxes();

// The service while a transaction is open: boxes of plain words wait for its end; the rest goes to
// the service in force (nothing the desk does asks a question or opens a window in a transaction).
class HoldingUi final : public ForwardingUi {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        if (vb::buttonsOf(style) != vb::vbOKOnly) return inner().msgBox(text, style, title);
        heldBoxes().push_back({text, style, title});
        static const bool hooked = [] {
            db::SetLastTransactionEndedHook(showHeldBoxes);
            return true;
        }();
        (void)hooked;
        return vb::vbOK;
    }
};

UiService& pickUi() {
    if (HandlerOfEndedSession()) {
        static NoReaderUi nobody(NoReaderUi::Ask::Nobody);
        return nobody;
    }
    if (askingNobody() > 0) return refusingUi();
    if (db::OpenTransactionsOnThisThread() > 0) {
        static HoldingUi holding;
        return holding;
    }
    return *current();
}

bool& showingHeld() {
    static ProcessWide<bool> showing;
    return *showing;
}

// The boxes held, in the order they were asked for, while no transaction is open (a box is a
// wait: another may begin meanwhile, and the rest wait for its end).
void showHeldBoxes() {
    if (showingHeld()) return;
    showingHeld() = true;
    std::vector<HeldBox>& held = heldBoxes();
    while (!held.empty() && db::OpenTransactionsOnThisThread() == 0) {
        const HeldBox box = held.front();
        held.erase(held.begin());
        try {
            pickUi().msgBox(box.text, box.style, box.title);
        } catch (const NobodyToAsk&) {
            // Nobody may be asked now: the box goes unshown, as it would have.
        } catch (...) {
            showingHeld() = false;
            throw;
        }
    }
    showingHeld() = false;
}

} // namespace

UiService& Ui() {
    // A box held for a transaction that ended without showing it (it ended by an error) comes first.
    if (!heldBoxes().empty() && db::OpenTransactionsOnThisThread() == 0) showHeldBoxes();
    return pickUi();
}

UiService& DeskUi() { return askingNobody() > 0 ? refusingUi() : *current(); }

namespace {

// Where a text runs past `rows` rows of a box (a line a row for each kBoxRowCharacters it holds,
// at least one); its length when it does not.
qsizetype endOfRows(const QString& text, qsizetype rows) {
    qsizetype used = 0, lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool lineEnds = i == text.size() || text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r') ||
                              text.at(i) == QChar::ParagraphSeparator || text.at(i) == QChar::LineSeparator;
        if (!lineEnds) continue;
        const qsizetype lineRows = std::max<qsizetype>(1, (i - lineStart + kBoxRowCharacters - 1) / kBoxRowCharacters);
        if (used + lineRows > rows) return lineStart + (rows - used) * kBoxRowCharacters;
        used += lineRows;
        if (i + 1 < text.size() && text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) ++i;
        lineStart = i + 1;
    }
    return text.size();
}

} // namespace

QString ScreenfulText(const QString& text) {
    if (text.size() <= kMostBoxCharacters && endOfRows(text, kMostBoxRows) >= text.size()) return text;
    // Cut where the words that say so still fit after it, whatever the count they name: a text
    // cut once is a screenful, and cut again stays as it is.
    const QString rest = QStringLiteral("\r\n\r\n(The text is cut here: the rest of it, %1 characters more, is not shown.)");
    const qsizetype end = std::min(endOfRows(text, kMostBoxRows - 3), kMostBoxCharacters - rest.size() - 20);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(end);
    const qsizetype cut = graphemes.isAtBoundary() ? end : graphemes.toPreviousBoundary();
    // The line breaks the kept part ends with go before the words' own.
    qsizetype kept = cut;
    while (kept > 0 && (text.at(kept - 1) == QLatin1Char('\n') || text.at(kept - 1) == QLatin1Char('\r') ||
                        text.at(kept - 1) == QChar::ParagraphSeparator || text.at(kept - 1) == QChar::LineSeparator))
        --kept;
    return text.left(kept) + rest.arg(CharacterCount(QStringView(text).mid(kept)));
}

std::shared_ptr<UiService> setUi(std::shared_ptr<UiService> service) {
    auto old = current();
    current() = service ? std::move(service) : std::make_shared<HeadlessUiService>();
    return old;
}

QString defaultMsgBoxTitle() { return QStringLiteral("The Brevane"); }

ProcessResult runProgramAndWait(const QString& program, const QStringList& arguments, int timeoutMs) {
    ProcessResult result;
    auto* process = new QProcess();
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return result;
    }
    result.started = true;
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (timeoutMs >= 0) limit.start(timeoutMs);
    // A log-off ends the wait, as it ends every wait of the session: the program goes on.
    const quint64 began = SessionsEnded();
    QTimer sessionWatch;
    QObject::connect(&sessionWatch, &QTimer::timeout, &loop, [&] {
        if (SessionsEnded() != began) loop.quit();
    });
    sessionWatch.start(100);
    // The user's clicks and keys wait, so nothing starts a second run inside this one.
    if (process->state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // The program goes on after the wait: keep its process object until it ends, since
        // destroying it would end the program.
        result.timedOut = true;
        process->setParent(QCoreApplication::instance());
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return result;
    }
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    return result;
}

} // namespace brv
