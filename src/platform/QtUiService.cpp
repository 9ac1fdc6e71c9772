#include "platform/QtUiService.h"

#include "platform/ComboWidths.h"
#include "platform/RaisedWindows.h"
#include "platform/RunningHandlers.h"
#include "platform/ScreenColormap.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

namespace brv {

namespace {

// The text with its line ends as a box shows them: the desk's messages end a line with CR LF or
// with a CR alone, which a box's label would show as nothing, running two sentences together.
QString BoxLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// The box's text with a break allowed (a zero-width space) every row's width inside a word
// longer than a row: the box wraps a text at its words only, and one long word would make it
// wider than the screen.
QString WrappableText(const QString& text) {
    QString out;
    out.reserve(text.size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0, inWord = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next >= 0; next = graphemes.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(from, next - from);
        inWord = character.front().isSpace() ? 0 : inWord + 1;
        if (inWord > kBoxRowCharacters) {
            out += QChar(0x200B);
            inWord = 1;
        }
        out += character;
        from = next;
    }
    return out;
}

} // namespace

int QtUiService::msgBox(const QString& text, int style, const QString& title) {
    const WaitStanding waiting;
    // Owned by the active window, so the box stands over the window that asked. That window
    // may be deleted while the box stands, and the box with it: the box is not the caller's to
    // delete then.
    const QPointer<QMessageBox> owned(new QMessageBox(QApplication::activeWindow()));
    QMessageBox& box = *owned;
    struct Delete {
        const QPointer<QMessageBox>& box;
        ~Delete() { delete box.data(); }
    } deleteBox{owned};
    box.setWindowTitle(title.isEmpty() ? defaultMsgBoxTitle() : title);
    // As written: a message quotes stored and received texts, and one read as formatted text
    // would load whatever file or address it names.
    box.setTextFormat(Qt::PlainText);
    // A screenful at most: a box of a peer's whole answer would take minutes to lay out.
    box.setText(WrappableText(ScreenfulText(BoxLines(text))));
    switch (vb::iconOf(style)) {
    case vb::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vb::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vb::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vb::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Btn { QMessageBox::StandardButton qt; int answer; };
    std::vector<Btn> buttons;
    switch (vb::buttonsOf(style)) {
    case vb::vbOKCancel: buttons = {{QMessageBox::Ok, vb::vbOK}, {QMessageBox::Cancel, vb::vbCancel}}; break;
    case vb::vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vb::vbAbort}, {QMessageBox::Retry, vb::vbRetry}, {QMessageBox::Ignore, vb::vbIgnore}};
        break;
    case vb::vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vb::vbYes}, {QMessageBox::No, vb::vbNo}, {QMessageBox::Cancel, vb::vbCancel}};
        break;
    case vb::vbYesNo: buttons = {{QMessageBox::Yes, vb::vbYes}, {QMessageBox::No, vb::vbNo}}; break;
    case vb::vbRetryCancel: buttons = {{QMessageBox::Retry, vb::vbRetry}, {QMessageBox::Cancel, vb::vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vb::vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons) all |= b.qt;
    box.setStandardButtons(all);
    int defaultIndex = (style & vb::vbDefaultButton3) ? 2 : (style & vb::vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < int(buttons.size())) box.setDefaultButton(buttons[size_t(defaultIndex)].qt);
    const bool unbidden = RaisingUnbidden();
    if (unbidden) KeepKeysUntilBroughtForward(&box);
    const quint64 session = SessionsEnded();
    const int clicked = box.exec();
    if (!owned) return vb::buttonsOf(style) == vb::vbOKOnly ? vb::vbOK : vb::vbCancel;
    if (unbidden && session == SessionsEnded()) AnsweredAtTheDesk();
    for (const auto& b : buttons)
        if (b.qt == clicked) return b.answer;
    // Closed with Escape or the window's close box.
    return vb::buttonsOf(style) == vb::vbOKOnly ? vb::vbOK : vb::vbCancel;
}

QString QtUiService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const WaitStanding waiting;
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? defaultMsgBoxTitle() : title,
                                         BoxLines(prompt), QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

std::optional<QString> QtUiService::inputBoxOrCancel(const QString& prompt, const QString& title,
                                                    const QString& defaultText) {
    const WaitStanding waiting;
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? defaultMsgBoxTitle() : title,
                                         BoxLines(prompt), QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text.isNull() ? QStringLiteral("") : text;
}

int QtUiService::showModal(QDialog* dialog) {
    const WaitStanding waiting;
    const bool unbidden = RaisingUnbidden();
    if (unbidden) KeepKeysUntilBroughtForward(dialog);
    const quint64 session = SessionsEnded();
    const int result = dialog->exec();
    if (unbidden && session == SessionsEnded()) AnsweredAtTheDesk();
    return result;
}

void QtUiService::showWindow(QWidget* window) { window->show(); }

QString QtUiService::getOpenFileName(const QString& title, const QString& folder, const QString& filter) {
    const WaitStanding waiting;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString QtUiService::getSaveFileName(const QString& title, const QString& folder, const QString& filter) {
    const WaitStanding waiting;
    // The caller asks itself before it replaces a file, in its own words.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QColor QtUiService::chooseColor(const QColor& initial) {
    const WaitStanding waiting;
    return QColorDialog::getColor(initial, QApplication::activeWindow());
}

bool QtUiService::openWithDesktop(const QString& fileOrUrl) {
    QUrl url = QUrl::fromUserInput(fileOrUrl, QString(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

void QtUiService::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtUiService::clipboardText() { return QGuiApplication::clipboard()->text(); }

void QtUiService::setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage QtUiService::clipboardImage() { return QGuiApplication::clipboard()->image(); }

void QtUiService::clearClipboard() { QGuiApplication::clipboard()->clear(); }

bool QtUiService::startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

ProcessResult QtUiService::runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                                      const QString& waitText) {
    if (waitText.isEmpty()) return runProgramAndWait(program, arguments, timeoutMs);
    // A small window says what the desk waits for, over the window that asked.
    QDialog wait(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    wait.setObjectName(QStringLiteral("frmWait"));
    wait.setWindowTitle(defaultMsgBoxTitle());
    wait.setWindowModality(Qt::ApplicationModal);
    auto* text = new QLabel(waitText, &wait);
    text->setObjectName(QStringLiteral("lblWait"));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(&wait);
    layout->addWidget(text);
    wait.setMinimumWidth(440);
    wait.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProcessResult result = runProgramAndWait(program, arguments, timeoutMs);
    QApplication::restoreOverrideCursor();
    return result;
}

void QtUiService::doEvents() {
    const WaitStanding waiting;
    QCoreApplication::processEvents();
}

void QtUiService::pause(int milliseconds) {
    const WaitStanding waiting;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtUiService::endProgram(int exitCode) { throw ProgramEnded{exitCode}; }

DeskApplication::DeskApplication(int& argc, char** argv) : QApplication(argc, argv) {
    UseScreenColormaps(*this);
    KeepCombosWithinTheirWindows(*this);
}

namespace {

// The events by which the user asks for something: a key, a shortcut, a mouse button.
bool UserInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DeskApplication::notify(QObject* receiver, QEvent* event) {
    // The delivery runs a handler of its receiver, counted until it ends.
    const HandlerFrame handler(receiver);
    std::optional<UserInputFrame> input;
    if (UserInput(event)) input.emplace();
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnded& ended) {
        // A handler ended the program: every event loop is left and main returns the code.
        m_endedCode = ended.exitCode;
        QCoreApplication::exit(ended.exitCode);
        return true;
    }
}

} // namespace brv
