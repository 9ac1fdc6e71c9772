/*
 * Works out, from plain numbers, whether a cell's full-text box shows, how large it is and where
 * it fits.
 */
#include "mainwindow/CellTextRules.h"

#include "platform/Vb.h"

#include <algorithm>

namespace brv {

OverlaySize OverlaySizeOf(const OverlayInput& in) {
    if (in.wholeNote) return {true, 6000, 2400};
    OverlaySize size;
    const int w = in.textWidth + 300;
    if (w <= 6000) {
        size.width = w;
        size.height = 285;
    } else {
        // Text 8700 gives w 9000: 1.5 rounds to 2, height 2 * 210 + 285 = 705. Text 14700 gives
        // 2.5, also 2, so 705 again.
        size.width = 6000;
        // Lines of 6000 twips, a half going to the even count.
        size.height = int(vb::roundHalfEven(double(w) / 6000.0)) * 210 + 285;
    }
    size.shown = in.alwaysShown || in.textWidth + 100 > in.columnWidth;
    return size;
}

QPoint OverlayPlace(const QPoint& pointer, const QSize& size, int rightEdge, std::optional<int> bottomEdge) {
    QPoint p = pointer;
    if (p.x() + size.width() > rightEdge) p.setX(std::max(0, rightEdge - size.width()));
    if (bottomEdge && p.y() + size.height() > *bottomEdge) p.setY(std::max(0, *bottomEdge - size.height()));
    return p;
}

} // namespace brv
