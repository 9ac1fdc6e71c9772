/*
 * Registers three factories: one opens the event editor from an EventOpenRequest, one builds the
 * Events tab for its host window, and one builds the Event Types admin page. No widget is created
 * until a factory runs.
 */
#include "events/InstallEventUi.h"

#include "common/MainIcons.h"
#include "events/AdminEventTypesPageUi.h"
#include "events/EventsPageUi.h"
#include "events/frmEvent.h"
#include "requests/MainTabsUi.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmEvent.h"

namespace brv {

void InstallEvent() {
    RegisterWindow(win::frmEvent, [](QWidget* owner, const EventOpenRequest& r) { return new frmEvent(r, owner); });
    AddMainTab({MainList::Events, QStringLiteral("Events"), MainIcon(MainListNumber(MainList::Events) + 1),
                [](MainWindowHost& host) { return new EventsPage(host); }});
    AddAdminPage({AdminPage::EventTypes, QStringLiteral("Event Types"),
                  [](QWidget* page) { return new AdminEventTypesPage(page); }});
}

} // namespace brv
