// Opening the contact editor from the main window: a new contact ("Add a Contact") or the
// contact of a row of the contact list, with a navigator over that list.
#pragma once
#include "contacts/ContactNavigator.h"

class QWidget;

namespace brv {

// A navigator over the main window's contact list (list 0): its current row moves with the
// editor's arrows, and a saved or deleted contact's row is rewritten or removed only when the
// row's ID column holds that contact.
std::shared_ptr<ContactNavigator> MainListContactNavigator();

// Shows the editor modally over the owner: contactId 0 opens a new contact. Its result code,
// or nothing when the editor is not registered.
std::optional<int> OpenContactForm(QWidget* owner, qint32 contactId,
                                   std::shared_ptr<ContactNavigator> navigator = MainListContactNavigator());

} // namespace brv
