// The guest contact list handout of the Contacts tab: the contacts of a keyword with their
// guest-list texts, on the report paper or on letterhead. It reads the directory, so it lives
// here and is registered by InstallContacts for both print windows.
#pragma once
#include "requests/ContactPrints.h"

namespace brv {

class PageModel;
struct GuestListRow;
class PrintWindowBase;

// The table of the handout on a started document: two rows for each contact (its name and
// text, then an empty row), at least as many as the requester counted.
void LayOutGuestListTable(PageModel& vp, const std::vector<GuestListRow>& rows, qint32 counted);

void PrintContactGL(PrintWindowBase& window, const ContactGuestListPrint& list);
void PrintContactGLLetterhead(PrintWindowBase& window, const ContactGuestListPrint& list);

// Registers the routines of both windows (InstallContacts).
void InstallGuestListPrints();

} // namespace brv
