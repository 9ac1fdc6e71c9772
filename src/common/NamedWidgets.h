// Controls made with the object names the desk (and its tests) find them by.
#pragma once
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace brv {

// A control given the name the desk knows it by.
template <typename T>
T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A label that only holds a value for the window's handlers (a key, a flag), never shown.
inline QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = named(new QLabel(text, parent), name);
    label->hide();
    return label;
}

// A window's title, in large bold letters over its pages (a panel's heading a step smaller).
inline QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text, int larger = 4) {
    auto* label = named(new QLabel(text, parent), name);
    QFont big = label->font();
    big.setPointSize(big.pointSize() + larger);
    big.setBold(true);
    label->setFont(big);
    return label;
}

} // namespace brv
