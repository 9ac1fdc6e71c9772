/*
 * Draws icons as a short sign on a coloured tile, both for the commands that have a tile and for
 * the program itself.
 */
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

QIcon CommandIcon(int commandId) {
    static const QHash<int, Tile> tiles = {
        {cmd::PrintBar, {QColor(55, 71, 79), "P"}},       {cmd::QuickViewer, {QColor(0, 137, 123), "Q"}},
        {cmd::MessageCenter, {QColor(239, 108, 0), "MC"}}, {cmd::Whiteboard, {QColor(84, 110, 122), "W"}},
        {cmd::WebPages, {QColor(2, 119, 189), "www"}},    {cmd::Logoff, {QColor(198, 40, 40), "\u2190"}},
        {cmd::Logon, {QColor(46, 125, 50), "\u2192"}},
    };
    const auto it = tiles.find(commandId);
    // An id without a tile, such as cmd::Language, gets a null QIcon, so a caller must cope with a
    // command that has no picture.
    return it == tiles.end() ? QIcon() : iconOf(*it);
}

QIcon ProgramIcon() { return iconOf({QColor(24, 54, 104), "B"}); }

} // namespace brv
