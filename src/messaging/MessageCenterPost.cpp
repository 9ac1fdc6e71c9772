/*
 * Settles the right to post from user state and options alone; the offer adds a disk check.
 */
#include "messaging/MessageCenterPost.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"

#include <QFileInfo>

namespace brv {

bool MayPostToMessageCenter(const UserState& user) {
    if (user.CurrentConcierge.isEmpty() || !GetOption(opt::Whiteboard)) return false;
    if (user.IsAuthorized) return true;
    return !user.IsRestricted && !GetOption(opt::MsgCtrControl);
}

bool OfferMessageCenterPost(const UserState& user) {
    // The path is joined as is, so DatabaseFolder must end in a separator; a directory of that
    // name does not count.
    return MayPostToMessageCenter(user) &&
           QFileInfo(App().DatabaseFolder + QStringLiteral("WebPages/Messages.htm")).isFile();
}

} // namespace brv
