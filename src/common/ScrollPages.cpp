#include "common/ScrollPages.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace brv {

namespace {

class PageWidth : public QObject {
public:
    explicit PageWidth(QScrollArea* area) : QObject(area), m_area(area), m_page(area->widget()) {
        m_page->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The width follows once the page has laid itself out anew, from the event loop: the
        // page also asks for a layout while the area that holds it is being destroyed, which
        // then takes this object, and the call, with it.
        if (watched == m_page && event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(this, [this] {
                m_pending = false;
                follow();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void follow() {
        if (!m_page) return;
        const int bar = m_area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
        const int frame = 2 * m_area->frameWidth();
        const int width = m_page->minimumSizeHint().width() + bar + frame;
        if (width != m_area->minimumWidth()) m_area->setMinimumWidth(width);
    }

    QScrollArea* m_area;
    QPointer<QWidget> m_page;
    bool m_pending = false;
};

} // namespace

void KeepPageWidth(QScrollArea* area) {
    if (area && area->widget()) new PageWidth(area);
}

} // namespace brv
