// Controls made with the object names the desk (and its tests) find them by.
#pragma once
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

} // namespace brv
