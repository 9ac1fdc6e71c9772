#include "events/InstallEventUi.h"

#include "events/frmEvent.h"
#include "requests/frmEvent.h"

namespace brv {

void InstallEvent() {
    RegisterWindow(win::frmEvent, [](QWidget* owner, const EventOpenRequest& r) { return new frmEvent(r, owner); });
}

} // namespace brv
