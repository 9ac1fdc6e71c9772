#include "security/InstallSecurityUi.h"

#include "app/modWhereDB.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "security/CardViews.h"
#include "security/frmChangePW.h"
#include "security/frmChangePWCC.h"
#include "security/frmLogon.h"
#include "security/frmShowEncCC.h"
#include "security/frmShowEncCCP.h"
#include "security/modCryption.h"

#include <QVariantMap>
#include <memory>

namespace brv {

namespace {

// No window for a refused opening: the refusal is shown instead.
bool refused(const QString& refusal) {
    if (refusal.isEmpty()) return false;
    Ui().msgBox(refusal);
    return true;
}

} // namespace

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
    // The card windows take their card from the request (CardViewRequestValue,
    // ProfileCardViewRequestValue) and give the clear values back in it. Whoever opens them,
    // they open only for a user who may see cards, and only for a saved record.
    Launcher::add("frmShowEncCC", [](const WindowRequest& r) -> QWidget* {
        const auto request = CardViewRequestOf(r.value);
        if (!request || refused(CardViewRefusal())) return nullptr;
        if (request->recordID <= 0 && refused(kCardRecordNotSaved)) return nullptr;
        return new frmShowEncCC(r.owner, request);
    });
    Launcher::add("frmShowEncCCP", [](const WindowRequest& r) -> QWidget* {
        const auto request = ProfileCardViewRequestOf(r.value);
        if (!request || refused(ProfileCardViewRefusal())) return nullptr;
        return new frmShowEncCCP(r.owner, request);
    });
}

} // namespace brv
