#include "security/InstallSecurityUi.h"

#include "app/modWhereDB.h"
#include "platform/Launcher.h"
#include "security/frmChangePW.h"
#include "security/frmChangePWCC.h"
#include "security/frmLogon.h"
#include "security/modCryption.h"

#include <QVariantMap>
#include <memory>

namespace brv {

void InstallSecurity() {
    SetPassPhraseDecipher(DecipherPassPhrase);
    // The failed logon attempts count over every opening of the logon in this run.
    auto failedAttempts = std::make_shared<qint16>(0);
    Launcher::add("frmLogon", [failedAttempts](const WindowRequest& r) { return new frmLogon(r.owner, failedAttempts); });
    Launcher::add("frmChangePW", [](const WindowRequest& r) {
        const QVariantMap v = r.value.toMap();
        return new frmChangePW(r.owner, v.value("LogonName").toString(), v.value("Password").toString(),
                               v.value("Tag").toString());
    });
    Launcher::add("frmChangePWCC", [](const WindowRequest& r) { return new frmChangePWCC(r.owner); });
}

} // namespace brv
