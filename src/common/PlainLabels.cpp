#include "common/PlainLabels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace brv {

namespace {

class PlainLabels : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A label measures its text only once polished (its size hints polish it first).
        if (event->type() != QEvent::Polish) return false;
        auto* label = qobject_cast<QLabel*>(watched);
        // Tool tips set their own format each time they show the desk's own texts.
        if (label && label->textFormat() == Qt::AutoText && !label->inherits("QTipLabel"))
            label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void InstallPlainLabels() {
    static QPointer<PlainLabels> filter;
    if (filter || !qApp) return;
    filter = new PlainLabels(qApp);
    qApp->installEventFilter(filter);
}

} // namespace brv
