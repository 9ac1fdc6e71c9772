/*
 * Looks an icon id up in a fixed table of tile colours and signs and has DeskSignIcon turn the
 * pair into the icon. The table is built once, on the first call, and later calls only read it.
 */
#include "common/MainIcons.h"

#include "common/DeskPictures.h"

#include <QColor>
#include <QHash>
#include <QString>

namespace brv {

namespace {

struct MainIconTile {
    QColor color;
    QString sign;
};

} // namespace

QIcon MainIcon(int id) {
    // MessageButton has no row of its own: its value is 3, so it shows the tile of tab image 3.
    static const QHash<int, MainIconTile> tiles = {
        {1, {QColor(46, 125, 50), "C"}},       {2, {QColor(173, 20, 87), "E"}},
        {3, {QColor(21, 101, 192), "L"}},      {4, {QColor(239, 108, 0), "M"}},
        {5, {QColor(96, 125, 139), "O"}},      {6, {QColor(106, 27, 154), "P"}},
        {7, {QColor(69, 90, 100), "A"}},       {mainicon::Search, {QColor(2, 119, 189), "?"}},
        {mainicon::NewLogEntry, {QColor(21, 101, 192), "+"}}, {mainicon::Today, {QColor(198, 40, 40), "!"}},
        {mainicon::NewContact, {QColor(46, 125, 50), "+"}},   {mainicon::NewEvent, {QColor(173, 20, 87), "+"}},
        {mainicon::ImportEvents, {QColor(173, 20, 87), "\u2193"}}, {mainicon::SendMessage, {QColor(239, 108, 0), "\u2192"}},
        {mainicon::MessageCenter, {QColor(239, 108, 0), "MC"}}, {mainicon::MailAlert, {QColor(251, 192, 45), "@"}},
        {mainicon::AddProfile, {QColor(106, 27, 154), "+"}},  {mainicon::Import, {QColor(106, 27, 154), "\u2193"}},
        {mainicon::Through, {QColor(96, 125, 139), "\u2192"}},
    };
    // An id without a row still gets a picture: 42 gives a grey tile with the sign "42".
    const MainIconTile tile = tiles.value(id, MainIconTile{QColor(120, 120, 120), QString::number(id)});
    return DeskSignIcon(tile.color, tile.sign);
}

} // namespace brv
