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
// questions and windows are still to come): held, and written before the next line of the log
// or when WriteHeldSecurityLogLine confirms it; dropped when it did not come about (a log-off
// ended the logon meanwhile). One line is held at a time.
void HoldSecurityLogLine(const QString& text);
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
