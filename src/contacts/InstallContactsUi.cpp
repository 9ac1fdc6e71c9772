#include "contacts/InstallContactsUi.h"

#include "contacts/frmContactDoc.h"
#include "contacts/frmContactForm.h"
#include "contacts/frmContactType.h"
#include "contacts/frmGetContact.h"
#include "platform/Launcher.h"

namespace brv {

void InstallContacts() {
    // The request value: the text to search for at once (optional).
    Launcher::add("frmGetContact",
                  [](const WindowRequest& r) { return new frmGetContact(r.owner, r.value.toString()); });
    // The request value: DocWindowRequest(owner, name).
    Launcher::add("frmContactDoc", [](const WindowRequest& r) {
        return new frmContactDoc(DocWindowOwner(r.value), DocWindowOwnerName(r.value), r.owner);
    });
    // The request value: a ContactFormRequest (OpenContactForm makes it).
    Launcher::add("frmContactForm", [](const WindowRequest& r) {
        return new frmContactForm(r.value.value<ContactFormRequest>(), r.owner);
    });
    Launcher::add("frmContactType", [](const WindowRequest& r) { return new frmContactType(r.owner); });
}

} // namespace brv
