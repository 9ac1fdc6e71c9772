#include "common/ScrollPages.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace brv {

namespace {

class PageWidth : public QObject {
public:
    explicit PageWidth(QScrollArea* area) : QObject(area), m_area(area) {
        area->widget()->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_area->widget() && event->type() == QEvent::LayoutRequest) follow();
        return false;
    }

private:
    void follow() {
        QWidget* page = m_area->widget();
        if (!page) return;
        const int bar = m_area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
        const int frame = 2 * m_area->frameWidth();
        const int width = page->minimumSizeHint().width() + bar + frame;
        if (width != m_area->minimumWidth()) m_area->setMinimumWidth(width);
    }

    QScrollArea* m_area;
};

} // namespace

void KeepPageWidth(QScrollArea* area) {
    if (area && area->widget()) new PageWidth(area);
}

} // namespace brv
