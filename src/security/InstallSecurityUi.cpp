#include "security/InstallSecurityUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "platform/UiService.h"
#include "requests/frmChangePW.h"
#include "requests/frmChangePWCC.h"
#include "requests/frmLogon.h"
#include "requests/frmShowEncCC.h"
#include "requests/frmShowEncCCP.h"
#include "security/CardViews.h"
#include "security/frmChangePW.h"
#include "security/frmChangePWCC.h"
#include "security/frmLogon.h"
#include "security/frmShowEncCC.h"
#include "security/frmShowEncCCP.h"
#include "security/modCryption.h"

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
    RegisterWindow(win::frmLogon, [failedAttempts](QWidget* owner) { return new frmLogon(owner, failedAttempts); });
    RegisterWindow(win::frmChangePW, [](QWidget* owner, const ChangePasswordRequest& r) {
        return new frmChangePW(owner, r.logonName, r.password, r.tag, r.alreadyVerified, r.forced);
    });
    RegisterWindow(win::frmChangePWCC, [](QWidget* owner) { return new frmChangePWCC(owner); });
    // The card windows give the clear values back in their request. Whoever opens them, they
    // open only for a user who may see cards, and only for a saved record.
    RegisterWindow(win::frmShowEncCC, [](QWidget* owner, const std::shared_ptr<CardViewRequest>& request) -> QWidget* {
        if (!request || refused(CardViewRefusal(App().User))) return nullptr;
        if (request->recordID <= 0 && refused(kCardRecordNotSaved)) return nullptr;
        return new frmShowEncCC(owner, request);
    });
    RegisterWindow(win::frmShowEncCCP,
                   [](QWidget* owner, const std::shared_ptr<ProfileCardViewRequest>& request) -> QWidget* {
                       if (!request || refused(ProfileCardViewRefusal(App().User))) return nullptr;
                       return new frmShowEncCCP(owner, request);
                   });
}

} // namespace brv
