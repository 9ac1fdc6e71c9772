// Carrying changed captions of a category's design into the notes of its stored entries, so
// that the entry windows, prints and exports find the values under the new captions.
#pragma once
#include "logbook/DataEntryLines.h"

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

// The text with the captions of its panel's block renamed: each line of the block whose row's
// caption changes takes the new caption in place of the old, the rest of the line as it stood. The
// block is the one at the place the desk keeps (`block`), read with the design's captions before
// the change by slot (`captions`, "" for an empty slot; none given: the changes' old captions
// alone): its other lines (a remark, the line of a row the design freed) and every word outside it
// keep their captions, and so does a caption written in another letter case. Where the block is
// not known (a note an older desk wrote), the values are found by caption, as every reader finds
// them there: each old caption's first line, in its letter case. A line is its row's, so swapped or
// chained captions keep their values apart. The block's place comes back with the text.
struct RenamedNote {
    QString text;
    DESpan block;
};
RenamedNote ReplaceCaptions(const QString& text, const DESpan& block, const std::vector<CaptionChange>& changes,
                            const std::vector<QString>& captions = {});

// Rewrites the notes of every current and archived entry of the category (by name, as the
// database compares text) that holds an old caption: note field, its block's place and text rows
// stored anew,
// and a history row "Data Entry Design Changed." for each changed current entry, written in
// statements of many rows. Runs on the caller's transaction; errors reach the caller.
// Returns the number of entries changed.
int UpdateDEDesign(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                   const QString& initials, const QDateTime& now, const std::vector<QString>& captions = {});

} // namespace brv
