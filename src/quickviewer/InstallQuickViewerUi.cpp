#include "quickviewer/InstallQuickViewerUi.h"

#include "quickviewer/frmQuickViewer.h"
#include "requests/frmQuickViewer.h"

namespace brv {

void InstallQuickViewer() {
    RegisterWindow(win::frmQuickViewer, [](QWidget* owner) { return new frmQuickViewer(owner); });
}

} // namespace brv
