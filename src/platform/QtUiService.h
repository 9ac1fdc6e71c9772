// The desk's UI service over Qt widgets, and the application object whose event dispatch
// turns a ProgramEnded thrown inside a handler into the end of the event loop.
#pragma once
#include "platform/UiService.h"

#include <QApplication>

namespace brv {

// The desk's own implementation over Qt.
class QtUiService : public UiService {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title,
                                            const QString& defaultText) override;
    int showModal(QDialog* dialog) override;
    void showWindow(QWidget* window) override;
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QColor chooseColor(const QColor& initial) override;
    bool openWithDesktop(const QString& fileOrUrl) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void setClipboardImage(const QImage& image) override;
    QImage clipboardImage() override;
    void clearClipboard() override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    ProcessResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                             const QString& waitText) override;
    void doEvents() override;
    void pause(int milliseconds) override;
    [[noreturn]] void endProgram(int exitCode) override;
};

// The desk's application object. On an X11 display it also gives each top-level window of
// the screen's own visual the screen's colormap before the window shows (Qt gives every
// top-level window a colormap of its own, which screen captures such as xwd's leave black
// where one window lies inside another), so that every window is captured as it is drawn.
class DeskApplication : public QApplication {
public:
    DeskApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // The exit code of a ProgramEnded caught in the event dispatch; -1 when none was.
    int endedCode() const { return m_endedCode; }

private:
    int m_endedCode = -1;
};

} // namespace brv
