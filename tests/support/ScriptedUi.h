// The UI service of the tests: records every message, input box, modal window, program
// start and desktop call; answers questions and input boxes from queues; runs the test's
// handler on each modal window. A question, input box, modal window, file or colour dialog
// with nothing queued fails the test.
#pragma once
#include "platform/UiService.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brv::test {

struct ShownMessage {
    QString text;
    int style = 0;
    QString title;
    bool unbidden = false; // raised by the desk itself: it takes no keyboard (RaisedWindows.h)
    int buttons() const { return vb::buttonsOf(style); }
    int icon() const { return vb::iconOf(style); }
};

struct StartedProgram {
    QString program;
    QStringList arguments;
    bool waited = false;
    QString waitText; // what the desk showed while it waited
};

class ScriptedUi : public UiService {
public:
    std::vector<ShownMessage> messages;
    std::deque<int> answers;               // answers to questions (boxes with more than OK)
    std::deque<QString> inputs;            // answers to input boxes; a null QString() is Cancel
    std::vector<QString> inputPrompts;
    std::deque<std::function<int(QDialog*)>> modalHandlers;
    std::vector<QString> modalsShown;      // object names (or class names) of modal windows
    int modalsStanding = 0;                // modal windows whose handler runs now
    int boxesStanding = 0;                 // message boxes left standing now (whileBoxShows)
    std::vector<QString> windowsShown;
    std::vector<QString> opened;           // files and links given to the desktop
    std::vector<StartedProgram> programs;
    ProcessResult nextRunResult{true, false, 0};
    bool runProgramsForReal = false;        // runProgram starts the program (a test's stand-in) and waits
    bool startSucceeds = true;
    bool openSucceeds = true;              // what openWithDesktop answers
    std::deque<QString> openFileAnswers, saveFileAnswers;
    std::vector<QString> saveFileProposals; // the folder (or file) each save dialog started at
    std::deque<QColor> colorAnswers;
    QString clipboard;
    QImage clipboardPicture;
    int clipboardClears = 0;
    int pauses = 0;
    int eventsRun = 0;
    // Runs once inside the next doEvents, as a click that arrives while a run lets events through.
    std::function<void()> duringEvents;
    // Runs for every message box once it is recorded, before it is answered: a test lets a box
    // stand there (StandingBox) while the desk's timers run.
    std::function<void(const ShownMessage&)> whileBoxShows;
    bool ended = false;
    int exitCode = 0;

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title,
                                            const QString& defaultText) override;
    std::vector<QString> inputDefaults;    // the default texts of the input boxes that tell Cancel
    int showModal(QDialog* dialog) override;
    void showWindow(QWidget* window) override;
    QString getOpenFileName(const QString& title, const QString&, const QString&) override;
    QString getSaveFileName(const QString& title, const QString& folder, const QString&) override;
    QColor chooseColor(const QColor& initial) override;
    bool openWithDesktop(const QString& fileOrUrl) override;
    void setClipboardText(const QString& text) override {
        clipboard = text;
        clipboardPicture = QImage();
    }
    QString clipboardText() override { return clipboard; }
    void setClipboardImage(const QImage& image) override {
        clipboard.clear();
        clipboardPicture = image;
    }
    QImage clipboardImage() override { return clipboardPicture; }
    void clearClipboard() override {
        clipboard.clear();
        clipboardPicture = QImage();
        ++clipboardClears;
    }
    bool startProgram(const QString& program, const QStringList& arguments, const QString&) override;
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                             const QString& waitText) override;
    void doEvents() override {
        ++eventsRun;
        if (auto pending = std::exchange(duringEvents, nullptr)) pending();
    }
    void pause(int) override { ++pauses; }
    // Records the end, then throws ProgramEnded as the program's own service does.
    [[noreturn]] void endProgram(int code) override {
        ended = true;
        exitCode = code;
        throw ProgramEnded{code};
    }

    // The texts of all messages shown, in order.
    QStringList texts() const;
    const ShownMessage& last() const;
};

// A box that stands, as a real one does, for at most `ms` milliseconds while the event loop
// runs: a window over the others that whatever ends windows (the idle log-off) ends too. True
// when something ended it before its time.
bool StandingBox(int ms);

// Installs a ScriptedUi for the life of the object and restores the previous service.
class ScopedUi {
public:
    ScopedUi();
    ~ScopedUi();
    ScriptedUi& operator*() { return *m_ui; }
    ScriptedUi* operator->() { return m_ui.get(); }

private:
    std::shared_ptr<ScriptedUi> m_ui;
    std::shared_ptr<UiService> m_previous;
};

} // namespace brv::test

// Texts in test failures print as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
