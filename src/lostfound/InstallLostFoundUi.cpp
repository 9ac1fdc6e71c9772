/*
 * Registers how each lost-and-found window is made and adds the launch pad command that opens
 * frmLostAndFound. A registration pairs a window's identifier with a factory that takes an owner
 * and a request, so nothing is built here. The launch pad entry names the same identifier that its
 * run handler passes to OpenModal, and it carries the right and the option that govern its use.
 */
#include "lostfound/InstallLostFoundUi.h"

#include "app/AppState.h"
#include "common/DeskPictures.h"
#include "lostfound/frmLostAndFound.h"
#include "lostfound/frmLostDisposed.h"
#include "lostfound/frmLostFound.h"
#include "lostfound/frmLostLost.h"
#include "lostfound/frmLostMatched.h"
#include "lostfound/frmSelectPhoto.h"
#include "platform/Clock.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmLostAndFound.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallLostFound() {
    RegisterWindow(win::frmLostAndFound,
                   [](QWidget* owner, const LostAndFoundRequest& r) { return new frmLostAndFound(r, owner); });
    RegisterWindow(win::frmLostFound, [](QWidget* owner, const frmLostFoundRequest& r) { return new frmLostFound(r, owner); });
    RegisterWindow(win::frmLostLost, [](QWidget* owner, const frmLostLostRequest& r) { return new frmLostLost(r, owner); });
    RegisterWindow(win::frmLostDisposed,
                   [](QWidget* owner, const frmLostDisposedRequest& r) { return new frmLostDisposed(r, owner); });
    // This request travels as a shared pointer, unlike the others, so the window and whoever
    // opened it can hold the same object.
    RegisterWindow(win::frmSelectPhoto, [](QWidget* owner, const std::shared_ptr<PhotoPickRequest>& r) {
        return new frmSelectPhoto(r, owner);
    });
    RegisterWindow(win::frmLostMatched,
                   [](QWidget* owner, const frmLostMatchedRequest& r) { return new frmLostMatched(r, owner); });
    // An add-on: on the launch pad with its option; each opening starts afresh.
    AddLaunchPadEntry({.command = cmd::LostAndFound,
                       .caption = QStringLiteral("Work with Lost and Found Items"),
                       .icon = DeskSignIcon(QColor(251, 140, 0), QStringLiteral("LF")),
                       .mayUse = AdministratorOrRight(right::addons::WorkWithLostAndFound),
                       .refusal = RightRefusal(right::addons::WorkWithLostAndFound),
                       .options = {opt::LostAndFoundEnabled},
                       .window = win::frmLostAndFound,
                       .run = [](QWidget* origin) {
                           // The empty braces pass a default request, so nothing is carried over
                           // from an earlier opening.
                           OpenModal(win::frmLostAndFound, origin, {});
                           // Stamped once OpenModal has returned, so the activity time is that of
                           // the return and not of the click.
                           App().LastActivityTime = Clock::now();
                       }});
}

} // namespace brv
