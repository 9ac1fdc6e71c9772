// Where the start-up text comes from: the command line ("--startup TEXT", or "--startup -"
// to read it from standard input), else the
// environment variable BREVANE_STARTUP, else the file "startup.txt" in the user's
// configuration folder. Nothing found means the caller uses the embedded default.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace brv {

class StartupSource {
public:
    static void setCommandLine(const QStringList& arguments);
    static std::optional<QString> read();
    static QString filePath();
};

// The whole of standard input, trimmed.
QString ReadStandardInput();

} // namespace brv
