#include "platform/RaisedWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace brv {

namespace {

const char* const kGateName = "brvKeysKeptUntilForward";

// Watches every event of the application for those of its window: keys go nowhere until the
// user brings the window forward.
class KeyGate : public QObject {
public:
    explicit KeyGate(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(QLatin1String(kGateName));
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            m_buttons.push_back({b, b->isDefault(), b->autoDefault()});
            b->setDefault(false);
            b->setAutoDefault(false);
        }
        qApp->installEventFilter(this);
    }
    bool kept() const { return !m_forward; }
    // The user went to it: it takes the keyboard from now on.
    void bringForward() {
        m_forward = true;
        qApp->removeEventFilter(this);
        if (QWindow* native = m_window->windowHandle()) native->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        m_window->activateWindow();
        for (const Button& b : m_buttons) {
            if (!b.button) continue;
            b.button->setAutoDefault(b.autoDefault);
            if (b.isDefault) b.button->setDefault(true);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_forward || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != m_window) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            bringForward();
            return false;
        // An activation is not the user's going to the window: the display may hand it the
        // keyboard whatever it was asked (when the window that had it closes, say).
        default:
            return false;
        }
    }

private:
    struct Button {
        QPointer<QPushButton> button;
        bool isDefault = false;
        bool autoDefault = false;
    };
    QWidget* m_window;
    std::vector<Button> m_buttons;
    bool m_forward = false;
};

KeyGate* gateOf(const QWidget* window) {
    return static_cast<KeyGate*>(window ? window->findChild<QObject*>(QLatin1String(kGateName), Qt::FindDirectChildrenOnly)
                                        : nullptr);
}

} // namespace

void KeepKeysUntilBroughtForward(QWidget* window) {
    if (!window) return;
    // A window the user went to once (the main window, restored by the desk again) is kept anew.
    if (KeyGate* gate = gateOf(window)) {
        if (gate->kept()) return;
        delete gate;
    }
    // A window manager may give a new window the keyboard whatever it was asked (a modal one
    // above all): one that takes no focus leaves it where it is until the user goes to it.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (QWindow* native = window->windowHandle()) native->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    else window->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    new KeyGate(window);
}

void GiveKeysBack(QWidget* window) {
    if (KeyGate* gate = gateOf(window); gate && gate->kept()) gate->bringForward();
}

bool KeysKeptFrom(const QWidget* window) {
    const KeyGate* gate = gateOf(window);
    return gate && gate->kept();
}

} // namespace brv
