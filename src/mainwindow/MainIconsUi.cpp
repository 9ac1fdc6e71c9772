#include "mainwindow/MainIconsUi.h"

#include "common/DeskPictures.h"
#include "mainwindow/MainCommands.h"

#include <QHash>

namespace brv {

namespace {

struct Tile {
    QColor color;
    QString sign;
};

QIcon iconOf(const Tile& tile) { return DeskSignIcon(tile.color, tile.sign); }

} // namespace

QIcon MainIcon(int id) {
    static const QHash<int, Tile> tiles = {
        {1, {QColor(46, 125, 50), "C"}},       {2, {QColor(173, 20, 87), "E"}},
        {3, {QColor(21, 101, 192), "L"}},      {4, {QColor(239, 108, 0), "M"}},
        {5, {QColor(96, 125, 139), "O"}},      {6, {QColor(106, 27, 154), "P"}},
        {7, {QColor(69, 90, 100), "A"}},       {icon::Search, {QColor(2, 119, 189), "?"}},
        {icon::NewLogEntry, {QColor(21, 101, 192), "+"}}, {icon::Today, {QColor(198, 40, 40), "!"}},
        {icon::NewContact, {QColor(46, 125, 50), "+"}},   {icon::NewEvent, {QColor(173, 20, 87), "+"}},
        {icon::ImportEvents, {QColor(173, 20, 87), "\u2193"}}, {icon::SendMessage, {QColor(239, 108, 0), "\u2192"}},
        {icon::MessageCenter, {QColor(239, 108, 0), "MC"}}, {icon::MailAlert, {QColor(251, 192, 45), "@"}},
        {icon::AddProfile, {QColor(106, 27, 154), "+"}},  {icon::Import, {QColor(106, 27, 154), "\u2193"}},
        {icon::Through, {QColor(96, 125, 139), "\u2192"}},
    };
    return iconOf(tiles.value(id, Tile{QColor(120, 120, 120), QString::number(id)}));
}

QIcon CommandIcon(int commandId) {
    static const QHash<int, Tile> tiles = {
        {cmd::PrintBar, {QColor(55, 71, 79), "P"}},       {cmd::QuickViewer, {QColor(0, 137, 123), "Q"}},
        {cmd::MessageCenter, {QColor(239, 108, 0), "MC"}}, {cmd::Whiteboard, {QColor(84, 110, 122), "W"}},
        {cmd::WebPages, {QColor(2, 119, 189), "www"}},    {cmd::Logoff, {QColor(198, 40, 40), "\u2190"}},
        {cmd::Logon, {QColor(46, 125, 50), "\u2192"}},
    };
    const auto it = tiles.find(commandId);
    return it == tiles.end() ? QIcon() : iconOf(*it);
}

QIcon ProgramIcon() { return iconOf({QColor(24, 54, 104), "B"}); }

} // namespace brv
