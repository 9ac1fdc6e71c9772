// The main window's image manager: its icons by id, drawn by the program (a coloured tile
// with a sign, on the tile of the desk's pictures, common/DeskPictures.h), so that every
// desktop shows the same pictures. The tabs' pages of every area take their buttons' icons here.
#pragma once
#include <QIcon>

namespace brv {

namespace mainicon {
// Tab images are 1 to 7 (the tab's MainList number + 1).
constexpr int MessageButton = 3;
constexpr int Search = 8;
constexpr int NewLogEntry = 9;
constexpr int Today = 10;
constexpr int NewContact = 11;
constexpr int NewEvent = 12;
constexpr int ImportEvents = 13;
constexpr int SendMessage = 14;
constexpr int MessageCenter = 15;
constexpr int MailAlert = 16;
constexpr int AddProfile = 17;
constexpr int Import = 18;
constexpr int Through = 19;
} // namespace mainicon

// The icon of an image-manager id.
QIcon MainIcon(int id);

} // namespace brv
