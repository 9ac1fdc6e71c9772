#include "lostfound/InstallLostFoundUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "lostfound/frmLostAndFound.h"
#include "lostfound/frmLostDisposed.h"
#include "lostfound/frmLostFound.h"
#include "lostfound/frmLostLost.h"
#include "lostfound/frmLostMatched.h"
#include "lostfound/frmSelectPhoto.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmLostAndFound.h"
#include "security/Rights.h"

namespace brv {

void InstallLostFound() {
    RegisterWindow(win::frmLostAndFound,
                   [](QWidget* owner, const LostAndFoundRequest& r) { return new frmLostAndFound(r, owner); });
    RegisterWindow(win::frmLostFound, [](QWidget* owner, const frmLostFoundRequest& r) { return new frmLostFound(r, owner); });
    RegisterWindow(win::frmLostLost, [](QWidget* owner, const frmLostLostRequest& r) { return new frmLostLost(r, owner); });
    RegisterWindow(win::frmLostDisposed,
                   [](QWidget* owner, const frmLostDisposedRequest& r) { return new frmLostDisposed(r, owner); });
    RegisterWindow(win::frmSelectPhoto, [](QWidget* owner, const std::shared_ptr<PhotoPickRequest>& r) {
        return new frmSelectPhoto(r, owner);
    });
    RegisterWindow(win::frmLostMatched,
                   [](QWidget* owner, const frmLostMatchedRequest& r) { return new frmLostMatched(r, owner); });
    // The launch pad's "Work with Lost and Found Items": the AddOns right 2 unless an
    // administrator; each opening starts afresh.
    Commands::add(
        cmd::LostAndFound,
        [](QWidget* origin) {
            if (!App().User.IsAuthorized && !CheckSecurity(QStringLiteral("AddOns"), 2, App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to Work with Lost and Found."));
                return;
            }
            OpenModal(win::frmLostAndFound, origin, {});
            App().LastActivityTime = Clock::now();
        },
        win::frmLostAndFound);
}

} // namespace brv
