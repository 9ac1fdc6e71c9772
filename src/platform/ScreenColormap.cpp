#include "platform/ScreenColormap.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

#ifdef BREVANE_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace brv {

#ifdef BREVANE_HAVE_XCB
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Gives the native window the default colormap of its screen when it has the screen's
// default visual; a window of another visual (a translucent one) keeps its own colormap.
void useScreenColormap(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes) return;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        const xcb_screen_t* screen = it.data;
        if (screen->root != geometry->root) continue;
        if (attributes->visual != screen->root_visual || attributes->colormap == screen->default_colormap) return;
        const uint32_t colormap = screen->default_colormap;
        xcb_change_window_attributes(c, window, XCB_CW_COLORMAP, &colormap);
        xcb_flush(c);
        return;
    }
}

// Sees each widget's show: a top-level window has its native window by then and is not yet
// mapped.
class ScreenColormapFilter : public QObject {
public:
    ScreenColormapFilter(QObject* parent, xcb_connection_t* connection) : QObject(parent), m_connection(connection) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->internalWinId()) useScreenColormap(m_connection, xcb_window_t(widget->internalWinId()));
        return false;
    }

private:
    xcb_connection_t* m_connection;
};

} // namespace
#endif

void UseScreenColormaps(QApplication& app) {
#ifdef BREVANE_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    static const char* const kInstalled = "brvScreenColormaps";
    if (app.property(kInstalled).toBool()) return;
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    app.installEventFilter(new ScreenColormapFilter(&app, x11->connection()));
    app.setProperty(kInstalled, true);
#else
    (void)app;
#endif
}

} // namespace brv
