#include "common/PlainLabels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace brv {

namespace {

// Puts a label left to guess its format on plain text; a label its window made formatted, and a
// tool tip, which sets its own format each time it shows the desk's own texts, stay as they are.
void makePlain(QObject* watched) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && label->textFormat() == Qt::AutoText && !label->inherits("QTipLabel")) label->setTextFormat(Qt::PlainText);
}

class PlainLabels : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // A label that takes a text looking like markup makes itself a document for it at once,
        // as its child: plain from there, before anything can measure the text (a word-wrapped
        // label's height is measured without polishing it first).
        case QEvent::ChildAdded:
        // Any other label once polished, before its size hints measure its text.
        case QEvent::Polish: makePlain(watched); break;
        default: break;
        }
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
