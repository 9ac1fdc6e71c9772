/*
 * Turns a skin name into a style, a palette and a style sheet for the whole application.
 * ApplySkinLook() is the way in: it remembers the desktop's style, then looks the name up in a
 * fixed table through lookOf(). A found row feeds both paletteOf() and SkinStyleSheet(), so the
 * two draw on the same colours.
 */
#include "mainwindow/SkinsUi.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace brv {

namespace {

// The rows in looks() fill these fields by position. Nearly all are colours, so two fields swapped
// here would still compile and only show up as wrong colours.
struct Look {
    QString name;
    QColor window, button, base, alternate, highlight, text, barTop, barBottom, tabSelected, accent;
};

const std::vector<Look>& looks() {
    static const std::vector<Look> all = {
        {"WinXPLuna", QColor(236, 233, 216), QColor(242, 240, 228), Qt::white, QColor(255, 255, 225),
         QColor(49, 106, 197), Qt::black, QColor(251, 251, 249), QColor(227, 224, 208), Qt::white,
         QColor(255, 200, 60)},
        {"WinXPRoyale", QColor(235, 233, 237), QColor(244, 243, 247), Qt::white, QColor(247, 247, 255),
         QColor(51, 94, 168), Qt::black, QColor(250, 250, 252), QColor(214, 213, 222), Qt::white,
         QColor(51, 94, 168)},
        {"Vista", QColor(240, 240, 240), QColor(246, 246, 246), Qt::white, QColor(242, 247, 253),
         QColor(51, 153, 255), Qt::black, QColor(253, 253, 253), QColor(220, 228, 244), QColor(252, 252, 252),
         QColor(60, 127, 177)},
        {"Office2007", QColor(213, 227, 245), QColor(227, 239, 255), Qt::white, QColor(235, 243, 253),
         QColor(255, 213, 94), Qt::black, QColor(227, 239, 255), QColor(196, 221, 255), QColor(255, 255, 255),
         QColor(255, 180, 60)},
    };
    return all;
}

// The name must match exactly, case included: "vista" finds nothing. The pointer leads into the
// static table, so it stays valid and must not be deleted.
const Look* lookOf(const QString& skin) {
    for (const Look& l : looks())
        if (l.name == skin) return &l;
    return nullptr;
}

QPalette paletteOf(const Look& l) {
    QPalette p;
    p.setColor(QPalette::Window, l.window);
    p.setColor(QPalette::WindowText, l.text);
    p.setColor(QPalette::Button, l.button);
    p.setColor(QPalette::ButtonText, l.text);
    p.setColor(QPalette::Base, l.base);
    p.setColor(QPalette::AlternateBase, l.alternate);
    p.setColor(QPalette::Text, l.text);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Highlight, l.highlight);
    // The text on a selection follows the lightness of the highlight: Vista's (255 + 51) / 2 = 153
    // gives white, while Office2007's (255 + 94) / 2, about 174, gives black.
    p.setColor(QPalette::HighlightedText, l.highlight.lightness() > 160 ? Qt::black : Qt::white);
    // setColor() without a group sets the role for all groups, so these greys for disabled
    // controls must come after the calls above.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return p;
}

// The desktop's own style, taken before the first look replaces it.
QString& desktopStyle() {
    static QString name;
    return name;
}

} // namespace

QString SkinStyleSheet(const QString& skin) {
    const Look* l = lookOf(skin);
    if (!l) return QString();
    // The selectors go by object name; a window no longer named "frmSearch" would lose its bar
    // colours without an error. %1 and %2 are the ends of the gradient, %3 a darker %2 for
    // borders, %4 and %5 the selected tab.
    return QStringLiteral(
               "QMainWindow#frmSearch QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " border-bottom: 1px solid %3; }"
               "QMainWindow#frmSearch QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
               "QMainWindow#frmSearch QStatusBar { background: %2; }"
               "QTabBar#tabControlMainBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " border: 1px solid %3; border-bottom: none; padding: 3px 4px; margin-right: 1px; }"
               "QTabBar#tabControlMainBar::tab:selected { background: %4; border-top: 3px solid %5; }"
               "QTabBar#tabControlMainBar::tab:!selected { margin-top: 2px; }")
        .arg(l->barTop.name(), l->barBottom.name(), l->barBottom.darker(130).name(), l->tabSelected.name(),
             l->accent.name());
}

QString ApplySkinLook(const QString& skin) {
    // Without an application object there is nothing to style, and the result is empty.
    if (!qApp) return QString();
    // Only the first call stores the name. A later one would store the style of a skin, and "NONE"
    // could no longer lead back to the desktop's.
    if (desktopStyle().isEmpty()) desktopStyle() = QApplication::style()->name();
    if (skin == QLatin1String("NONE")) {
        // The style is set before the palette, because standardPalette() is asked of the style
        // then in force. The empty sheet removes the rules of the skin before.
        QApplication::setStyle(desktopStyle());
        QApplication::setPalette(QApplication::style()->standardPalette());
        qApp->setStyleSheet(QString());
        return QApplication::style()->name();
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const Look* l = lookOf(skin);
    // An unknown name gets Fusion's standard palette and an empty sheet, so nothing of the former
    // skin remains.
    QApplication::setPalette(l ? paletteOf(*l) : QApplication::style()->standardPalette());
    qApp->setStyleSheet(SkinStyleSheet(skin));
    return QApplication::style()->name();
}

} // namespace brv
