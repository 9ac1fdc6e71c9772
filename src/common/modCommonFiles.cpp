// Files, companion programs and windows: file tests, free export names, opening with the
// desktop, running programs, the running copy's window, the diagnostic log and font lists.
#include "common/modCommon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/modWhereDB.h"
#include "platform/RunningCopy.h"
#include "platform/SystemInfo.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPrinterInfo>

namespace brv {

namespace {
// The base of the error numbers a failed program start is reported with.
constexpr int kObjectErrorBase = -2147221504;
constexpr int kFileNotFound = 53;
} // namespace

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

qint64 GetFileLength(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() ? info.size() : 0;
}

QString GetNextCSVFileName(const QString& stem) {
    const QString folder = App().WorkFolder;
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n) + ".csv";
        if (!FileExists(folder + name)) return name;
    }
}

QString GetNextReportFileName() { return GetNextCSVFileName(QStringLiteral("BVVenComm")); }

int OpenWithShell(const QString& path) {
    try {
        // As with the shell's default action, a file without a program for it still gives 0.
        Ui().openWithDesktop(path);
        return 0;
    } catch (const std::exception& e) {
        return int(asProcError(e).number());
    }
}

void OpenDocument(const QString& path) {
    try {
        Ui().openWithDesktop(path);
    } catch (const std::exception&) {
    }
}

bool WaitForProcessToEnd(const QString& program, const QStringList& arguments) {
    try {
        const ProcessResult result = Ui().runProgram(program, arguments, -1, QString());
        if (!result.started) throw ProcError(kFileNotFound, QStringLiteral("File not found: %1").arg(program));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("WaitForProcessToEnd", kModCommon, asProcError(e));
        return false;
    }
}

int ShellAndWait(const QString& program, const QStringList& arguments, std::optional<int> windowStyle,
                 std::optional<int> timeoutMs) {
    // The window style (minimized without the focus unless a valid one is given) is for the
    // started program's window manager; the desktop decides how a started program shows.
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6) windowStyle = 6;
    const int timeout = timeoutMs.value_or(-1);
    try {
        const ProcessResult result = Ui().runProgram(program, arguments, timeout < 0 ? -1 : timeout, QString());
        if (!result.started) return kObjectErrorBase + kFileNotFound;
        return result.timedOut ? 258 : 0;
    } catch (const std::exception& e) {
        return kObjectErrorBase + int(asProcError(e).number());
    }
}

void ActivateRunningWindow(const QString& titlePrefix) {
    if (titlePrefix.isEmpty()) return;
    if (RunningCopy::activateRunningWindow(SystemInfo::program().name, titlePrefix)) {
        App().RunningCopyFound = true;
        Ui().doEvents();
    }
}

void LogMessage(const QString& text, QString& fileName) {
    const bool reset = text.toUpper() == "RESET";
    try {
        if (fileName.isEmpty()) fileName = QStringLiteral("Debug.Log");
        // The user's work folder: an installed desk cannot write beside the program.
        if (App().WorkFolder.isEmpty()) GetWorkPath();
        const QString path = App().WorkFolder + fileName;
        if (reset) {
            if (QFileInfo::exists(path)) QFile::remove(path);
            return;
        }
        QFile f(path);
        if (!f.open(QIODevice::Append | QIODevice::Text))
            throw ProcError(vberr::PathFileAccess, QStringLiteral("Path/File access error"));
        f.write(text.toUtf8() + "\n");
    } catch (const std::exception& e) {
        if (!reset) ShowModuleError("LogMessage", kModCommon, asProcError(e));
    }
}

void LogMessage(const QString& text) {
    QString fileName;
    LogMessage(text, fileName);
}

// The desk runs only on systems that have long been past that version.
bool IsWin2000OrLater() { return true; }

void LoadFontCombo(QComboBox* combo) {
    if (!combo) return;
    combo->clear();
    // Printing uses the system's fonts; without a printer the desk offers its usual five.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        combo->addItems(QFontDatabase::families());
        return;
    }
    combo->addItems({"Arial", "Comic Sans MS", "Garamond", "Georgia", "Haettenschweiler"});
}

} // namespace brv
