/*
 * Draws a logo in code, shows it in a frameless window in the middle of the primary screen, and
 * closes that window when its holder is destroyed. The holder creates the window at once, and its
 * Show passes on to DoShow. A double-click on the logo runs the other way: the event filter
 * releases App().SplashScreen, and the holder's destructor closes the window.
 */
#include "common/clsMainSplash.h"

#include "app/AppState.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace brv {

namespace {

// The product logo: the name on the desk's blue.
QPixmap logoPixmap() {
    QPixmap pixmap(420, 240);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, 240);
    gradient.setColorAt(0, QColor(24, 54, 104));
    gradient.setColorAt(1, QColor(58, 104, 168));
    // A new pixmap has undefined contents, so the gradient must cover all of it before the text is
    // drawn.
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Serif"), 28, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 60, 420, 70), Qt::AlignCenter, QStringLiteral("The Brevane"));
    QFont line(QStringLiteral("Sans Serif"), 11);
    painter.setFont(line);
    painter.drawText(QRect(0, 140, 420, 30), Qt::AlignCenter, QStringLiteral("Concierge Desk"));
    return pixmap;
}

} // namespace

frmMainSplash::frmMainSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmMainSplash");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(logoPixmap());
    imgLogo->installEventFilter(this);
    layout->addWidget(imgLogo);
}

void frmMainSplash::DoShow(QObject*) {
    // In the middle of the screen, as a splash stands.
    adjustSize();
    // Without a primary screen the window is shown unmoved. On a free area of 1920 by 1040 at 0,0,
    // a window of 420 by 240 lands at 750,400.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // Paints now, without waiting for the event loop to deliver a paint event.
    repaint();
}

void frmMainSplash::imgLogo_DblClick() { App().SplashScreen.reset(); }

bool frmMainSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgLogo && event->type() == QEvent::MouseButtonDblClick) {
        imgLogo_DblClick();
        // The holder is gone by now, but this window still exists, since its deletion is deferred.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

clsMainSplash::clsMainSplash() : m_window(new frmMainSplash) {}

clsMainSplash::~clsMainSplash() {
    if (m_window) {
        m_window->close();
        // Later, not now: the release may come from the window's own double-click.
        m_window->deleteLater();
    }
}

void clsMainSplash::Show(QObject* application) {
    if (m_window) m_window->DoShow(application);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_clsMainSplash.cpp"
