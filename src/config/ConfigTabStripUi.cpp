/*
 * Makes two tab bars act as one strip. Each tab carries its number as tab data, and a number finds
 * its bar by comparison with the second row's first number. Clicks and outside calls meet in
 * select(), which records the number, updates both bars and then emits chosen(). Setting a bar's
 * index from code also raises its currentChanged signal, so a shared quiet flag keeps such changes
 * from being taken for clicks.
 */
#include "config/ConfigTabStripUi.h"

#include <QTabBar>
#include <QVBoxLayout>

namespace brv {

namespace {
// Each row starts with a tab that never shows: choosing it shows the row with none chosen.
constexpr int kNone = 0;
} // namespace

ConfigTabStrip::ConfigTabStrip(int secondRowFrom, QWidget* parent) : QWidget(parent), m_secondRowFrom(secondRowFrom) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (size_t r = 0; r < m_rows.size(); ++r) {
        auto* bar = new QTabBar(this);
        bar->setObjectName(QStringLiteral("tbsTabRow(%1)").arg(r));
        // Every caption whole: no scroll arrows, no shortened captions.
        bar->setExpanding(false);
        bar->setUsesScrollButtons(false);
        bar->setElideMode(Qt::ElideNone);
        bar->setDrawBase(r + 1 == m_rows.size());
        bar->addTab(QString());
        bar->setTabData(0, kNone);
        bar->setTabVisible(0, false);
        bar->setCurrentIndex(0);
        connect(bar, &QTabBar::currentChanged, this, [this, bar](int index) { rowClicked(bar, index); });
        layout->addWidget(bar, 0, Qt::AlignLeft);
        m_rows[r] = bar;
    }
}

int ConfigTabStrip::count() const { return int(numbers().size()); }

QList<int> ConfigTabStrip::numbers() const {
    QList<int> all;
    for (const QTabBar* bar : m_rows)
        for (int i = 1; i < bar->count(); ++i) all << bar->tabData(i).toInt();
    return all;
}

bool ConfigTabStrip::has(int number) const { return indexIn(rowOf(number), number) > 0; }

QString ConfigTabStrip::caption(int number) const {
    const QTabBar* bar = rowOf(number);
    const int index = indexIn(bar, number);
    return index > 0 ? bar->tabText(index) : QString();
}

QTabBar* ConfigTabStrip::rowOf(int number) const { return m_rows[number < m_secondRowFrom ? 0 : 1]; }

int ConfigTabStrip::indexIn(const QTabBar* bar, int number) const {
    if (number == kNone) return -1;
    for (int i = 1; i < bar->count(); ++i)
        if (bar->tabData(i).toInt() == number) return i;
    return -1;
}

void ConfigTabStrip::showChosen(int number) {
    m_quiet = true;
    for (QTabBar* bar : m_rows) {
        const int index = indexIn(bar, number);
        // QTabBar signals only a change of index, so the row without the choice has to rest on its
        // hidden tab. Otherwise, going back to the tab last used in that row would raise no
        // signal.
        bar->setCurrentIndex(index > 0 ? index : 0);
    }
    m_quiet = false;
}

void ConfigTabStrip::select(int number) {
    if (!has(number) || number == m_current) return;
    // Set before the signal, so that a receiver asking current() gets the new number.
    m_current = number;
    showChosen(number);
    emit chosen();
}

void ConfigTabStrip::rowClicked(QTabBar* bar, int index) {
    if (m_quiet || index <= 0) return;
    select(bar->tabData(index).toInt());
}

void ConfigTabStrip::insert(int number, const QString& caption) {
    if (number == kNone || has(number)) return;
    QTabBar* bar = rowOf(number);
    // Keeps the row ascending, starting past the hidden tab: with 2, 5 and 9 present, 7 stops at
    // index 3 and goes in before 9.
    int at = 1;
    while (at < bar->count() && bar->tabData(at).toInt() < number) ++at;
    m_quiet = true;
    bar->insertTab(at, caption);
    bar->setTabData(at, number);
    m_quiet = false;
    showChosen(m_current);
}

void ConfigTabStrip::remove(int number) {
    QTabBar* bar = rowOf(number);
    const int index = indexIn(bar, number);
    if (index <= 0) return;
    // Removing the current tab makes Qt choose another by itself; the flag keeps that from
    // reaching select().
    m_quiet = true;
    bar->removeTab(index);
    m_quiet = false;
    // chosen() is not emitted here; the owner sees the loss only through current().
    if (number == m_current) m_current = 0;
    showChosen(m_current);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_ConfigTabStripUi.cpp"
