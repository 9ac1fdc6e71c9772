/*
 * Puts a yes/no question about a refused save to the user and returns the answer; the reload
 * itself is left to the caller.
 */
#include "common/ChangedElsewhere.h"

#include "platform/UiService.h"
#include "platform/Vb.h"

namespace brv {

bool AskReloadChangedElsewhere(const QString& what) {
    const QString CR = QStringLiteral("\r");
    // No is the default button, so a stray Enter does not discard the typed changes.
    return Ui().msgBox(QStringLiteral("This %1 was changed at another workstation since you opened it.  Your changes "
                                      "have not been saved; they are still on the screen.")
                               .arg(what) +
                           CR + CR + QStringLiteral("Reload the %1 now?  (Your changes will be lost.)").arg(what),
                       vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2) == vb::vbYes;
}

} // namespace brv
