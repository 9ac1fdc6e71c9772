#include "mainwindow/MainTabControlUi.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace brv {

MainTabControl::MainTabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)), m_stack(new QStackedWidget(this)) {
    m_bar->setObjectName("tabControlMainBar");
    m_bar->setExpanding(false);
    m_bar->setDrawBase(true);
    m_bar->setUsesScrollButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_stack, 1);
    m_stack->setFrameShape(QFrame::StyledPanel);
    // Every change of the bar's tab, by click, wheel, arrow keys or code, comes through here.
    connect(m_bar, &QTabBar::currentChanged, this, &MainTabControl::barChanged);
}

int MainTabControl::addItem(QWidget* page, const QString& caption, const QIcon& image) {
    m_stack->addWidget(page);
    // The first tab added becomes the bar's current one: that is no change to ask about.
    m_reverting = true;
    const int index = m_bar->addTab(image, caption);
    m_reverting = false;
    if (m_shown < 0) m_shown = m_bar->currentIndex();
    m_stack->setCurrentIndex(std::max(m_shown, 0));
    return index;
}

int MainTabControl::count() const { return m_bar->count(); }

int MainTabControl::currentIndex() const { return m_shown; }

QWidget* MainTabControl::page(int index) const { return m_stack->widget(index); }

QString MainTabControl::caption(int index) const { return m_bar->tabText(index); }

void MainTabControl::setCaption(int index, const QString& caption) { m_bar->setTabText(index, caption); }

void MainTabControl::setImage(int index, const QIcon& image) { m_bar->setTabIcon(index, image); }

void MainTabControl::setImageSize(int pixels) { m_bar->setIconSize(QSize(pixels, pixels)); }

int MainTabControl::imageSize() const { return m_bar->iconSize().width(); }

bool MainTabControl::selectItem(int index) {
    if (index < 0 || index >= count()) return false;
    if (index == m_shown) return true;
    m_bar->setCurrentIndex(index);
    return m_shown == index;
}

void MainTabControl::barChanged(int index) {
    if (m_reverting || index == m_shown || index < 0) return;
    if (m_beforeItemClick && !m_beforeItemClick(index)) {
        // Refused: the bar goes back to the tab that is showing, without a second question.
        m_reverting = true;
        m_bar->setCurrentIndex(m_shown);
        m_reverting = false;
        return;
    }
    m_shown = index;
    m_stack->setCurrentIndex(index);
    emit selectedChanged(index);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_MainTabControlUi.cpp"
