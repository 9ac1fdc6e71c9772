// The handheld sync files in the database folder's "PalmSync": the contact file
// ("ContactS.sqlite": tables Contact, Search, KeySearch) and the logbook file
// ("LogSync.sqlite": tables LogAD, LogDE, LogDEB), from which a handheld organiser's own
// synchronisation software takes its rows (docs/DESKTOP-FILES.md). A file that is not there
// is made with its tables (the folder too); a build empties the file's tables and fills them
// again in one transaction, so a build that fails keeps the rows of the last one. Each shows
// its own box on failure and answers whether it built.
#pragma once
#include <QString>
#include <QStringList>

namespace brv {

// The folder of both files: the database folder's "PalmSync".
QString HandheldFolder();

// Every contact (of the contacts database): one Contact row each by name, one Search row
// each by ID and one KeySearch row per keyword, the contacts by their keyword lists. The
// file is then compacted into a copy that takes its place only once complete; a copy left
// behind by a build that stopped is taken back first.
bool BuildContactTable();

// The current logbook's entries whose reference date lies from `from` through `through`
// (both included; the user's short date or "yyyy/mm/dd"), by guest name: one LogAD row each
// with its status word, one LogDE row per filled data-entry field of its category (its place
// among the category's fields in design order, the caption, the value as found) and one
// LogDEB row with the note text behind the last field's line. Texts that are no dates are
// refused with a message before anything is read or written. The file is opened with the
// password of the setting LogSyncPassword.
bool BuildHostTable(const QString& from, const QString& through);

// A contact's name as the contact file holds it: blanks at either end removed, "|" as "!"
// and "&" as "and"; an empty name as one blank.
QString HandheldContactName(const QString& name);
// The keywords of a keyword list: cut at each comma, blanks around each removed, a known
// keyword holding a comma kept whole; an empty list gives one empty keyword.
QStringList HandheldKeywords(const QString& keywordSet, const QStringList& known);
// The status word of an entry's flags, the first that is set of pending, cancelled and complete.
QString HandheldStatus(bool pending, bool cancelled, bool complete);

} // namespace brv
