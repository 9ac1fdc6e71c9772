// Opens a link or value that the desk has stored (a document link, a contact's data item,
// its web site, a profile's photograph). Any desk can store such a text, so only what opens
// without starting a program is opened: web (http, https) and mail (mailto) addresses, a bare
// "www." address as http, folders, and existing files that are neither executable nor desktop
// launchers (".desktop"). Anything else is refused with a message that names it.
#pragma once
#include <QString>

namespace brv {

// True when the link was handed to the desktop; false after the refusal was shown (a blank
// link is refused silently).
bool OpenStoredLink(const QString& link);

// The local path of a stored link that names an existing document OpenStoredLink would open
// (an absolute path or a file: address of a file that is neither executable nor a desktop
// launcher); empty for anything else. Nothing is shown.
QString SafeStoredFile(const QString& link);

} // namespace brv
