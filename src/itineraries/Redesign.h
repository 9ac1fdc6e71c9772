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

// The text with the captions of its panel's block renamed: each line of the block whose row's
// caption changes takes the new caption in place of the old, the rest of the line as it stood.
// The block is read as the panel reads it (logbook/DataEntryLines.h), with the design's captions
// before the change by slot (`captions`, "" for an empty slot; none given: the changes' old
// captions alone; its last line also without its line end): words outside it (a later note, a
// line typed in the panel's form, "Time:" inside free text) and a caption written in another
// letter case keep their captions as typed. A line is its row's, so swapped or chained captions
// keep their values apart.
QString ReplaceCaptions(const QString& text, const std::vector<CaptionChange>& changes,
                        const std::vector<QString>& captions = {});

// Rewrites the notes of every current and archived entry of the category (by name, as the
// database compares text) that holds an old caption: note field and text rows stored anew,
// and a history row "Data Entry Design Changed." for each changed current entry, written in
// statements of many rows. Runs on the caller's transaction; errors reach the caller.
// Returns the number of entries changed.
int UpdateDEDesign(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                   const QString& initials, const QDateTime& now, const std::vector<QString>& captions = {});

} // namespace brv
