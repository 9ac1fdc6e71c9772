// Read-only registry values of the workstation. On this platform the machine-wide hives
// live in the system settings file "registry.ini" of the system configuration folder and
// the current user's hive in the same file name of the user's configuration folder; each
// key is a section named by its path ("Software\Orvenna\BVDatabase"), each value a key
// ("Location"; "@" for a key's default value).
#pragma once
#include <QString>
#include <optional>

namespace brv {

enum class Hive { LocalMachine, ClassesRoot, CurrentUser };

class Registry {
public:
    static std::optional<QString> read(Hive hive, const QString& key, const QString& valueName);
    static QString filePath(Hive hive);
};

} // namespace brv
