// Facts about this workstation and this program that procedures read: the computer's
// name and the identity of the running program file. Tests replace the values.
#pragma once
#include <QDateTime>
#include <QString>

namespace brv {

struct ProgramIdentity {
    QString folder;    // folder of the program file, no trailing separator
    QString name;      // the program's name as the desk knows it ("TheBVM")
    QString fileName;  // the program file's own name on this platform
    QDateTime fileTime() const; // last-modified time of folder + "/" + fileName
};

class SystemInfo {
public:
    static QString computerName();
    static void setComputerName(const QString& name);
    static QString userName();
    static const ProgramIdentity& program();
    static void setProgram(const ProgramIdentity& identity);
    static void reset();
};

} // namespace brv
