// The one way a window or procedure talks to the person at the desk or to the desktop:
// message boxes, input boxes, modal windows, file and colour dialogs, opening files and
// links, the clipboard, companion programs and ending the program. The desk installs the
// Qt implementation (QtUiService.h); tests install a scripted double that records what was
// shown. This header needs no widgets, so data procedures may report through it.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QDialog;

namespace brv {

// Message box styles and answers, with the values the desk's procedures have always used.
namespace vb {
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
inline constexpr int buttonsOf(int style) { return style & 0x0F; }
inline constexpr int iconOf(int style) { return style & 0xF0; }
} // namespace vb

// Thrown by endProgram. Deliberately not a std::exception, so that the procedures' own
// error boundaries let it pass on to the program's entry.
struct ProgramEnded {
    int exitCode = 0;
};

struct ProcessResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
};

class UiService {
public:
    virtual ~UiService() = default;

    // A message box; returns one of vb::MsgBoxResult.
    virtual int msgBox(const QString& text, int style = vb::vbOKOnly, const QString& title = QString()) = 0;
    // An input box; returns the typed text, or an empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title = QString(),
                             const QString& defaultText = QString()) = 0;
    // An input box that tells Cancel (nothing) from an empty answer ("").
    virtual std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title = QString(),
                                                    const QString& defaultText = QString()) = 0;
    // Shows a window modally and returns its result code.
    virtual int showModal(QDialog* dialog) = 0;
    // Shows a window that is not modal (the main window, progress windows).
    virtual void showWindow(QWidget* window) = 0;
    virtual QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    // A save dialog starting at the folder (or at a proposed file in it); it does not ask
    // about an existing file, the caller does. An empty text when cancelled.
    virtual QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    // A colour dialog; an invalid colour when cancelled.
    virtual QColor chooseColor(const QColor& initial) = 0;
    // Opens a file or link with the desktop's program for it.
    virtual bool openWithDesktop(const QString& fileOrUrl) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // The clipboard's picture: puts one on it, reads it (a null picture when it holds none),
    // or empties the clipboard altogether.
    virtual void setClipboardImage(const QImage& image) = 0;
    virtual QImage clipboardImage() = 0;
    virtual void clearClipboard() = 0;
    // Starts a companion program with an argument list (never a shell string).
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = QString()) = 0;
    // Starts a program and waits for it at most timeoutMs (negative: no limit). The windows stay
    // painted while it runs and the user's clicks and keys wait; a wait text is shown meanwhile.
    virtual ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                                     const QString& waitText) = 0;
    // Lets pending window events run once.
    virtual void doEvents() = 0;
    // Pauses the desk for a while (the splash); tests do not wait.
    virtual void pause(int milliseconds) = 0;
    // Ends the program with the exit code: throws ProgramEnded, which the program's entry
    // (or the event dispatch) catches. Code after the call never runs.
    [[noreturn]] virtual void endProgram(int exitCode = 0) = 0;
};

// The service before a windowed one is installed (preparing a database from the command
// line): messages go to the error output, each box takes its first answer, nothing modal.
class HeadlessUiService : public UiService {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<QString> inputBoxOrCancel(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int showModal(QDialog*) override { return 0; }
    void showWindow(QWidget*) override {}
    QString getOpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString getSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QColor chooseColor(const QColor&) override { return QColor(); }
    bool openWithDesktop(const QString&) override { return false; }
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return QString(); }
    void setClipboardImage(const QImage&) override {}
    QImage clipboardImage() override { return QImage(); }
    void clearClipboard() override {}
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                             const QString& waitText) override;
    void doEvents() override;
    void pause(int milliseconds) override;
    [[noreturn]] void endProgram(int exitCode) override;
};

// Thrown, while an AskNobody lives, where a box, question, input box, modal window or file or
// colour dialog would wait for a reader. Not a std::exception, so that the procedures' own
// boundaries let it pass on to the one who asked nobody to be asked.
struct NobodyToAsk {};

// Work that must ask nobody (what the desk stores while it holds the idle log-off): while one
// lives, whatever would wait for a reader throws NobodyToAsk instead, before anything is shown,
// so the work stops where it would have asked and its transactions undo what they held. Only
// around calls that reach their boxes directly, never through a slot of a signal the work sends.
class AskNobody {
public:
    AskNobody();
    ~AskNobody();
    AskNobody(const AskNobody&) = delete;
    AskNobody& operator=(const AskNobody&) = delete;
};

// The most a message box shows: a screenful, some thirty rows of seventy characters (a line
// counts a row for each seventy characters it holds, at least one) and no more than
// kMostBoxCharacters. A longer text is cut there, at a character's end, with plain words that
// the rest is not shown (ScreenfulText).
inline constexpr qsizetype kMostBoxCharacters = 2000;
inline constexpr qsizetype kMostBoxRows = 30;
inline constexpr qsizetype kBoxRowCharacters = 70;
QString ScreenfulText(const QString& text);

// The service in force. Never null: until the program installs its windowed service (or a
// test its scripted one) a headless service answers, which writes messages to the error
// output and takes each box's first answer. A handler that began in a session that has ended
// since (a log-off came while it waited) is answered by a service that shows nothing, opens
// nothing and starts nothing: each box takes the answer of a box the log-off ended (OK, or
// Cancel), a modal window is not shown (rejected), and the launcher makes no window for it.
// What such a handler would show belongs to the user who left.
UiService& Ui();
// The service for what the desk itself says at its end (the entries it discards, named to
// whoever is at the desk): the one in force whatever session the handler running began in, since
// a box of a session that has ended would be answered unseen. Work that must ask nobody is
// still refused.
UiService& DeskUi();
// Installs another service; returns the one it replaced. Passing null restores the headless one.
std::shared_ptr<UiService> setUi(std::shared_ptr<UiService> service);

// Starts a program and waits for it at most timeoutMs (negative: no limit), the event loop
// running meanwhile without the user's input, so that the windows stay painted; a program
// still running after the wait goes on running.
ProcessResult runProgramAndWait(const QString& program, const QStringList& arguments, int timeoutMs);

// The title every message box without a title of its own shows: the program's title.
QString defaultMsgBoxTitle();

} // namespace brv
