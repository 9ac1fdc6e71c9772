// Carrying changed captions of a category's design into the notes of its stored entries, so
// that the entry windows, prints and exports find the values under the new captions.
#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace brv {

namespace db {
class Connection;
}

struct CaptionChange {
    QString oldLabel;
    QString newLabel;
};

// The text with each old caption (exact, letter case counting) replaced by its new caption
// where it starts a line, as every reader finds a caption (FindCaptionLine): "Time:" inside
// "Pickup Time:" or inside free text stays. All changes in one pass from the start: a
// replaced caption is never looked at again, so swapped or chained captions keep their
// values apart. Where two old captions start at one place the longer wins.
QString ReplaceCaptions(const QString& text, const std::vector<CaptionChange>& changes);

// Rewrites the notes of every current and archived entry of the category (by name, as the
// database compares text) that holds an old caption: note field and text rows stored anew,
// and a history row "Data Entry Design Changed." for each changed current entry, written in
// statements of many rows. Runs on the caller's transaction; errors reach the caller.
// Returns the number of entries changed.
int UpdateDEDesign(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                   const QString& initials, const QDateTime& now);

} // namespace brv
