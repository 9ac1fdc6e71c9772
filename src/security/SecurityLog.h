// The security audit log: one text file in the shared folder that every workstation appends
// to, one event a line. Callers compose their line with SecurityLogLine.
#pragma once
#include <QString>

namespace brv {

// The log file: the shared folder's "TheBVS.mdb" (plain text despite its name); empty when
// the shared folder is not known.
QString SecurityLogPath();
// Appends the text as one line (UTF-8, ended by CR LF); a file that does not exist yet first
// gets the line "Logging File Created " and the time. The whole append holds a lock file
// beside the log, so lines of several workstations never run into each other and the first
// line is written once. Line breaks inside the text become blanks. True when the line is in
// the log; a failure is silent (the line is lost) and the caller carries on.
bool WriteSecurityLog(const QString& text);
// A line of something that comes about only once what follows it is over (a logon whose own
// questions and windows are still to come): held, with every line written meanwhile behind it,
// in order; WriteHeldSecurityLogLine writes them all once it came about, DropHeldSecurityLogLine
// writes the lines behind it alone when it did not (a log-off ended the logon, or its password's
// change was given up). One line is held at a time: a second takes its place.
void HoldSecurityLogLine(const QString& text);
bool SecurityLogLineHeld();
void WriteHeldSecurityLogLine();
void DropHeldSecurityLogLine();
// The line of a deletion or purge that was made: when it cannot be written, the user is told
// that the deletion stands without its line in the security log.
void WriteDeletionLogLine(const QString& text);
extern const QString kDeletionNotLoggedText;
// "User: " + who + action + " on: " + now as "dddd, MM/DD/YYYY at hh:mm am/pm" + " at PC
// Named: " + the workstation's name. Every action text begins with a blank.
QString SecurityLogLine(const QString& who, const QString& action);

} // namespace brv
