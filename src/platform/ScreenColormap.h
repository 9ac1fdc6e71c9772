// Top-level windows with the screen's colormap on an X11 display. Qt makes a colormap of its
// own for every top-level window; a screen capture that reads the windows one by one (xwd of
// the root window) then shows a window that lies wholly inside another as a black rectangle,
// although it is drawn. A window whose visual is the screen's default visual needs no
// colormap of its own: it gets the screen's default colormap when it first shows.
#pragma once

class QApplication;

namespace brv {

// Installs, once, the filter that gives each top-level window of the application the
// screen's colormap when it shows. Does nothing on any other platform than X11 (xcb), and
// where the program was built without the X11 client library.
void UseScreenColormaps(QApplication& app);

} // namespace brv
