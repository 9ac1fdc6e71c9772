/*
 * Answers registry reads from an ini file, which each read opens by the hive's path.
 */
#include "platform/Registry.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

namespace brv {

QString Registry::filePath(Hive hive) {
    return (hive == Hive::CurrentUser ? Folders::userConfig() : Folders::systemConfig()) + "registry.ini";
}

std::optional<QString> Registry::read(Hive hive, const QString& key, const QString& valueName) {
    QString section = key;
    // ClassesRoot shares LocalMachine's file, so the prefix keeps its keys apart: ".txt" becomes
    // "HKEY_CLASSES_ROOT\.txt".
    if (hive == Hive::ClassesRoot) section = "HKEY_CLASSES_ROOT\\" + key;
    IniFile file(filePath(hive));
    return file.find(section, valueName.isEmpty() ? QStringLiteral("@") : valueName);
}

} // namespace brv
