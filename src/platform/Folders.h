// The folders of this workstation: the per-user data folder (settings file), the all-users
// data folder (skins), the per-user and system configuration folders (start-up text, the
// registry file), all ending in "/Orvenna/Brevane/". Paths always use "/".
#pragma once
#include <QString>

namespace brv {

class Folders {
public:
    static QString userData();    // XDG data home + "/Orvenna/Brevane/"
    static QString commonData();  // first XDG data folder + "/Orvenna/Brevane/"
    static QString userConfig();  // XDG config home + "/Orvenna/Brevane/"
    static QString systemConfig(); // first XDG config folder + "/Orvenna/Brevane/"
    // Creates the folder (and its parents); false when it cannot.
    static bool ensure(const QString& folder);
    // A folder text ending in exactly one "/"; backslashes become "/".
    static QString withSlash(QString folder);
    // Creates (or empties) a file for writing and closes it again: 0 when that worked, else
    // the run-time error the desk reports for it: 75 when the folder or file refuses access,
    // 76 when the folder does not exist, 61 when the disk is full, 57 for any other failure.
    static long createEmptyFile(const QString& filePath);
};

} // namespace brv
