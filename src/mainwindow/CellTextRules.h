// The main window's box that shows a list cell's whole text: whether it shows, its size and
// its place, in twips; no widgets.
#pragma once
#include <QPoint>
#include <QSize>
#include <optional>

namespace brv {

// Where the box showing a list cell's whole text stands and how large it is, in twips.
struct OverlayInput {
    int textWidth = 0;        // the cell's text drawn in the window's font
    int columnWidth = 0;
    bool wholeNote = false;   // the logbook's Description: always shown, 6000 by 2400
    bool alwaysShown = false; // the staff messages' text column: always shown
};
struct OverlaySize {
    bool shown = false;
    int width = 0;
    int height = 0;
};
OverlaySize OverlaySizeOf(const OverlayInput& input);

// Moves a box of that size at the pointer left (and, with a bottom, up) so that it ends at
// the right edge (the grid's width) and at the bottom; never past the left or top edge.
QPoint OverlayPlace(const QPoint& pointer, const QSize& size, int rightEdge, std::optional<int> bottomEdge);

} // namespace brv
