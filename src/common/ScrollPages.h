// A page that scrolls up and down only, in a scroll area whose sides never cut it off.
#pragma once

class QScrollArea;

namespace brv {

// The area takes at the least the width its page needs, now and whenever the page's content
// changes (a pane shown or hidden, a button added to a row), so that nothing of the page lies
// beyond its sides; the page scrolls up and down only.
void KeepPageWidth(QScrollArea* area);

} // namespace brv
