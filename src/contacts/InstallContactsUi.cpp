/*
 * Connects the contacts area to the rest of the program by registering its windows, guest list
 * prints, main tab, admin page and picker command. For the windows and pages it hands over small
 * functions that create them, so this code itself builds none. Each window is registered under an
 * identifier, and the picker command opens its window through that identifier instead of naming
 * the class.
 */
#include "contacts/InstallContactsUi.h"

#include "common/MainIcons.h"
#include "contacts/AdminKeywordsPageUi.h"
#include "contacts/ContactsPageUi.h"
#include "contacts/GuestListPrintUi.h"
#include "contacts/frmContactDoc.h"
#include "contacts/frmContactForm.h"
#include "contacts/frmContactType.h"
#include "contacts/frmGetContact.h"
#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "requests/MainTabsUi.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmContactDoc.h"
#include "requests/frmContactForm.h"
#include "requests/frmContactType.h"
#include "requests/frmGetContact.h"

namespace brv {

void InstallContacts() {
    RegisterWindow(win::frmGetContact,
                   [](QWidget* owner, const QString& searchText) { return new frmGetContact(owner, searchText); });
    // The request carries the owner's kind and id apart; they are joined here into the DocOwner
    // the window is built with.
    RegisterWindow(win::frmContactDoc, [](QWidget* owner, const ContactDocRequest& r) {
        return new frmContactDoc(DocOwner{r.ownerKind, r.ownerId}, r.ownerName, owner);
    });
    RegisterWindow(win::frmContactForm,
                   [](QWidget* owner, const ContactFormRequest& r) { return new frmContactForm(r, owner); });
    RegisterWindow(win::frmContactType, [](QWidget* owner) { return new frmContactType(owner); });
    InstallGuestListPrints();
    // The icon number is one above the list's own number, so a list numbered 3 would take icon 4.
    AddMainTab({MainList::Contacts, QStringLiteral("Contacts"), MainIcon(MainListNumber(MainList::Contacts) + 1),
                [](MainWindowHost& host) { return new ContactsPage(host); }});
    AddAdminPage({AdminPage::Keywords, QStringLiteral("Contact List Keywords"),
                  [](QWidget* page) { return new AdminKeywordsPage(page); }});
    // F6: the contact picker without a search, from every window.
    Commands::add(
        cmd::PickContact, [](QWidget* origin) { OpenModal(win::frmGetContact, origin, QString()); }, win::frmGetContact);
}

} // namespace brv
