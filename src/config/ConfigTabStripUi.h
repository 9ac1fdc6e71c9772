// The configuration window's tab strip: numbered tabs in two rows (the numbers below the
// second row's first one above, the others below), acting as one strip, so that every
// caption shows on a window that fits the desk's screen. One tab of the two rows is chosen.
// Tabs keep their numbers whichever of them are present.
#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QTabBar;

namespace brv {

class ConfigTabStrip : public QWidget {
    Q_OBJECT
public:
    ConfigTabStrip(int secondRowFrom, QWidget* parent = nullptr);

    int count() const;          // the tabs present
    QList<int> numbers() const; // their numbers, upper row first
    bool has(int number) const;
    QString caption(int number) const; // "" for a tab not present
    int current() const { return m_current; } // 0 with none chosen
    // Chooses the tab as a click would (chosen() when it was not the chosen one already).
    void select(int number);
    void insert(int number, const QString& caption);
    // Takes the tab away; when it was the chosen one, none is chosen.
    void remove(int number);
    QTabBar* row(int index) const { return m_rows[size_t(index)]; }

signals:
    void chosen();

private:
    QTabBar* rowOf(int number) const;
    int indexIn(const QTabBar* bar, int number) const;
    void rowClicked(QTabBar* bar, int index);
    // Shows the tab as chosen in its row; the other row shows none.
    void showChosen(int number);

    int m_secondRowFrom;
    std::array<QTabBar*, 2> m_rows{};
    int m_current = 0;
    bool m_quiet = false;
};

} // namespace brv
