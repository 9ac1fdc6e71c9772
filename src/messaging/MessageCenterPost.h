// Who may post a staff message on the shared message-center page, which the Messages tab's
// composer offers.
#pragma once

namespace brv {

struct UserState;

// Whether the user may also post a staff message on the shared message-center page: only in
// message-center mode (option "Whiteboard"); then an administrator may, and another user
// unless restricted or while the option "MsgCtrControl" keeps the page to administrators.
// Nobody logged on may not. The composer offers it while the page "WebPages/Messages.htm"
// exists too.
bool MayPostToMessageCenter(const UserState& user);
bool OfferMessageCenterPost(const UserState& user);

} // namespace brv
