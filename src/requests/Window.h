// A window that other windows open through the launcher, declared once in its request header
// (src/requests/<window name>.h) together with the value it takes. The openers and the
// registration below accept only that value's type, so a misspelt name or a wrong request
// does not compile; callers never write a window name or a QVariant.
#pragma once
#include "platform/Launcher.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <type_traits>

class QWidget;

namespace brv {

// Whether the window's area is built. A window still to come is declared all the same: its
// openers find nothing registered and the controls that would open it stay hidden.
enum class Built { Yes, NotYet };

// The request type of a window that takes no value.
struct NoRequest {};

template <typename Request = NoRequest>
struct Window {
    using RequestType = Request;
    const char* name;
    Built built = Built::Yes;
    QString text() const { return QString::fromLatin1(name); }
    // The launcher's name, for has(), remove(), openWindow() and bringForward().
    operator QString() const { return text(); }
};

// Shows the window modally over its owner: its result code, or nothing while it is not
// registered (or its registration made no window).
inline std::optional<int> OpenModal(const Window<>& window, QWidget* owner) {
    return Launcher::showModal(window, {owner, {}});
}
template <typename Request>
std::optional<int> OpenModal(const Window<Request>& window, QWidget* owner, const std::type_identity_t<Request>& request) {
    return Launcher::showModal(window, {owner, QVariant::fromValue(request)});
}

// Shows the window without waiting; an open window of the name comes forward instead. The
// window, or null while it is not registered.
inline QWidget* OpenModeless(const Window<>& window, QWidget* owner) { return Launcher::show(window, {owner, {}}); }
template <typename Request>
QWidget* OpenModeless(const Window<Request>& window, QWidget* owner, const std::type_identity_t<Request>& request) {
    return Launcher::show(window, {owner, QVariant::fromValue(request)});
}

// The request a window was opened with, as its registration gets it (tests' stand-ins read
// it so too).
template <typename Request>
Request RequestOf(const Window<Request>&, const WindowRequest& opened) {
    return opened.value.value<Request>();
}

// Registers the window's factory (the area that owns it, in its install file): make(owner)
// for a window without a request, make(owner, request) with the request as its opener gave
// it. A factory may answer null to open nothing.
template <typename Request, typename Make>
void RegisterWindow(const Window<Request>& window, Make make) {
    if constexpr (std::is_same_v<Request, NoRequest>)
        Launcher::add(window, [make](const WindowRequest& r) -> QWidget* { return make(r.owner); });
    else
        Launcher::add(window, [make](const WindowRequest& r) -> QWidget* { return make(r.owner, r.value.value<Request>()); });
}

} // namespace brv
