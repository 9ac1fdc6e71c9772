/*
 * Keeps the command line in one list that read() searches anew on each call, so setCommandLine()
 * has to run first for an argument to count.
 */
#include "platform/StartupSource.h"

#include "platform/Folders.h"

#include <QFile>

namespace brv {

namespace {
QStringList g_arguments;
} // namespace

QString ReadStandardInput() {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(in.readAll()).trimmed();
}

void StartupSource::setCommandLine(const QStringList& arguments) {
    g_arguments = arguments;
    // "--startup -": the text comes on standard input, so no password stands on a command
    // line; it is read once, here.
    for (int i = 0; i + 1 < g_arguments.size(); ++i)
        if (g_arguments[i] == "--startup" && g_arguments[i + 1] == "-") g_arguments[i + 1] = ReadStandardInput();
}

QString StartupSource::filePath() { return Folders::userConfig() + "startup.txt"; }

std::optional<QString> StartupSource::read() {
    for (int i = 0; i < g_arguments.size(); ++i) {
        const QString& a = g_arguments[i];
        // A "--startup" that stands last has no value and is passed over.
        if (a == "--startup" && i + 1 < g_arguments.size()) return g_arguments[i + 1];
        // The prefix has ten characters: "--startup=abc" gives "abc", and "--startup=" alone gives
        // an empty text, which still ends the search.
        if (a.startsWith("--startup=")) return a.mid(10);
    }
    // A variable set to nothing also counts as an answer, while a blank file does not.
    if (qEnvironmentVariableIsSet("BREVANE_STARTUP")) return qEnvironmentVariable("BREVANE_STARTUP");
    QFile f(filePath());
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = QString::fromUtf8(f.readAll()).trimmed();
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

} // namespace brv
