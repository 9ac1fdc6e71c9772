// Reaching a window's controls from a test by their object names, the names the desk gives
// them (`control<QLineEdit>(dlg, "txtLastName")`), so that a window's controls need not be
// public members for its tests. A control that is missing, or of another type, fails the
// test with a message that names it, and stops the test there.
#pragma once
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace brv::test {

// Thrown after the failure is recorded, so that the test goes no further with a null control
// (a window's own error boundary may catch it; the recorded failure stays).
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
T* control(const QObject& parent, const QString& name) {
    const QList<QObject*> found = parent.findChildren<QObject*>(name);
    const QString where = parent.objectName().isEmpty() ? QString::fromLatin1(parent.metaObject()->className())
                                                        : parent.objectName();
    QString problem;
    if (found.isEmpty()) {
        problem = QStringLiteral("%1 has no control named \"%2\"").arg(where, name);
    } else if (found.size() > 1) {
        problem = QStringLiteral("%1 has %2 controls named \"%3\"").arg(where).arg(found.size()).arg(name);
    } else if (T* typed = qobject_cast<T*>(found.first())) {
        return typed;
    } else {
        problem = QStringLiteral("control \"%1\" of %2 is a %3, not a %4")
                      .arg(name, where, QString::fromLatin1(found.first()->metaObject()->className()),
                           QString::fromLatin1(T::staticMetaObject.className()));
    }
    ADD_FAILURE() << problem.toStdString();
    throw MissingControl(problem.toStdString());
}

template <typename T>
T* control(const QObject* parent, const QString& name) {
    if (!parent) {
        ADD_FAILURE() << "no window to find control \"" << name.toStdString() << "\" in";
        throw MissingControl("no window");
    }
    return control<T>(*parent, name);
}

// The left button as a mouse gives it over the middle of a control: a click is a press and a
// release; a double-click is a click, then a press that comes as a double-click, and a release.
inline void MouseClick(QWidget* w, bool twice = false) {
    const QPointF at = QRectF(w->rect()).center();
    std::vector<QEvent::Type> types{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (twice) types.insert(types.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    for (const QEvent::Type type : types) {
        const bool up = type == QEvent::MouseButtonRelease;
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
inline void MouseDoubleClick(QWidget* w) { MouseClick(w, true); }

// Types the text key by key into the control, as a keyboard does: a key for each character
// (a character of two UTF-16 units comes whole; a combining mark, a joiner and each emoji of a
// joined one come as keys of their own).
inline void TypeKeys(QWidget* box, const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, 0, Qt::NoModifier, QString::fromUcs4(&code, 1));
            QApplication::sendEvent(box, &key);
        }
    }
}

// Presses a key (with its modifiers) as a keyboard does, `times` over: a key held down.
inline void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, modifiers);
            QApplication::sendEvent(w, &e);
        }
}

// Empties the box (of one line or several, or an editable combo) and pastes the text into it
// as the user would; returns what the box kept, which is all a limit lets the user put in.
inline QString PasteIntoEmptied(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->clear();
        line->paste();
        return line->text();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->clear();
        rich->paste();
        return rich->toPlainText();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->clear();
        plain->paste();
        return plain->toPlainText();
    }
    ADD_FAILURE() << "no text box to paste into: " << (box ? box->objectName().toStdString() : std::string("none"));
    return {};
}

} // namespace brv::test
