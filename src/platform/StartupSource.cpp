#include "platform/StartupSource.h"

#include "platform/Folders.h"

#include <QFile>

namespace brv {

namespace {
QStringList g_arguments;
}

void StartupSource::setCommandLine(const QStringList& arguments) { g_arguments = arguments; }

QString StartupSource::filePath() { return Folders::userConfig() + "startup.txt"; }

std::optional<QString> StartupSource::read() {
    for (int i = 0; i < g_arguments.size(); ++i) {
        const QString& a = g_arguments[i];
        if (a == "--startup" && i + 1 < g_arguments.size()) return g_arguments[i + 1];
        if (a.startsWith("--startup=")) return a.mid(10);
    }
    if (qEnvironmentVariableIsSet("BREVANE_STARTUP")) return qEnvironmentVariable("BREVANE_STARTUP");
    QFile f(filePath());
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = QString::fromUtf8(f.readAll()).trimmed();
        if (!text.isEmpty()) return text;
    }
    return std::nullopt;
}

} // namespace brv
