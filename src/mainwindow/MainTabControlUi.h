// The main window's tab control: a tab bar over a stack of pages that asks before every
// change of tab, by mouse, keyboard or code, and lets the answer keep the current tab.
#pragma once
#include <QIcon>
#include <QWidget>
#include <functional>

class QStackedWidget;
class QTabBar;

namespace brv {

class MainTabControl : public QWidget {
    Q_OBJECT
public:
    explicit MainTabControl(QWidget* parent = nullptr);

    // Adds a page with its tab caption and image; the index it gets.
    int addItem(QWidget* page, const QString& caption, const QIcon& image);
    int count() const;
    int currentIndex() const;
    QWidget* page(int index) const;
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    void setImage(int index, const QIcon& image);
    // Image size of the tabs in pixels (square).
    void setImageSize(int pixels);
    int imageSize() const;
    QTabBar* tabBar() const { return m_bar; }

    // Asked with the index of the tab about to be chosen; false keeps the current tab.
    void setBeforeItemClick(std::function<bool(int index)> allow) { m_beforeItemClick = std::move(allow); }
    // Chooses a tab as a click would: the check runs first. True when the tab is chosen now.
    bool selectItem(int index);

Q_SIGNALS:
    // After the tab has changed (by the user or by code).
    void selectedChanged(int index);

private:
    void barChanged(int index);

    QTabBar* m_bar;
    QStackedWidget* m_stack;
    std::function<bool(int)> m_beforeItemClick;
    bool m_reverting = false;
    int m_shown = -1;
};

} // namespace brv
