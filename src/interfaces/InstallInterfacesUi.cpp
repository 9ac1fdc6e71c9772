#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/frmOTCancel.h"
#include "interfaces/frmOpenTable.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOpenTable.h"

namespace brv {

void InstallInterfaces() {
    // The booking window opens only with a partner client; without one the user has been
    // told why, and nothing opens.
    RegisterWindow(win::frmOpenTable, [](QWidget* owner, const std::shared_ptr<OpenTableRequest>& r) -> QWidget* {
        auto* window = new frmOpenTable(r, owner);
        if (window->ready()) return window;
        delete window;
        return nullptr;
    });
    RegisterWindow(win::frmOTCancel, [](QWidget* owner, const QString& number) { return new frmOTCancel(number, owner); });
}

} // namespace brv
