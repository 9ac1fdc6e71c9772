// The access keys of a window as it stands, for the tests that look at its states.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace brv::test {

// The access keys (Alt and a letter) that more than one control of the window shows now
// ("Alt+C: cmdExit, cmdExitDE"): such a key takes turns between them instead of acting. The
// captions of its buttons, the labels of its boxes, its group boxes, tabs and menu bar count.
inline QStringList SharedAccessKeys(QWidget& w) {
    QMap<QString, QStringList> byKey;
    auto add = [&](const QString& text, const QString& who) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) byKey[key.toString()] << who;
    };
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->window() != &w || !c->isVisible()) continue;
        const QString who = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            add(b->text(), who);
        } else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) {
            add(l->text(), who);
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            add(g->title(), who);
        } else if (auto* bar = qobject_cast<QTabBar*>(c)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) add(bar->tabText(i), who + QLatin1Char('/') + bar->tabText(i));
        } else if (auto* menus = qobject_cast<QMenuBar*>(c)) {
            for (QAction* a : menus->actions())
                if (a->isVisible()) add(a->text(), who + QLatin1Char('/') + a->text());
        }
    }
    QStringList shared;
    for (auto k = byKey.cbegin(); k != byKey.cend(); ++k)
        if (k.value().size() > 1) shared << k.key() + QStringLiteral(": ") + k.value().join(QStringLiteral(", "));
    return shared;
}

} // namespace brv::test
