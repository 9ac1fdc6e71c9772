#include "platform/BarChart.h"

#include "platform/VbError.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brv {

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_values.resize(1);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { emit plotAreaChanged(); });
}

void BarChart::setRowCount(int rows) {
    rows = std::max(rows, 0);
    m_labels.resize(rows);
    for (QStringList& s : m_values) s.resize(rows);
    m_row = std::clamp(m_row, 1, std::max(rows, 1));
    schedule();
}

void BarChart::setSeriesCount(int series) {
    series = std::max(series, 1);
    m_values.resize(size_t(series));
    for (QStringList& s : m_values) s.resize(m_labels.size());
    m_series = std::clamp(m_series, 1, series);
    schedule();
}

void BarChart::select(int series, int row) {
    if (series < 1 || series > seriesCount() || row < 1 || row > rowCount())
        throw ProcError(380, QStringLiteral("Invalid property value"));
    m_series = series;
    m_row = row;
}

void BarChart::setValue(const QString& value) {
    select(m_series, m_row);
    m_values[size_t(m_series - 1)][m_row - 1] = value;
    schedule();
}

void BarChart::setRowLabel(const QString& label) {
    select(m_series, m_row);
    m_labels[m_row - 1] = label;
    schedule();
}

void BarChart::setRowLabelsShown(bool shown) {
    m_rowLabelsShown = shown;
    schedule();
}

QString BarChart::value(int series, int row) const {
    if (series < 1 || series > seriesCount() || row < 1 || row > rowCount()) return QString();
    return m_values[size_t(series - 1)][row - 1];
}

QString BarChart::rowLabel(int row) const { return row >= 1 && row <= rowCount() ? m_labels[row - 1] : QString(); }

double BarChart::drawnValue(int series, int row) const {
    bool ok = false;
    const double v = value(series, row).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

void BarChart::schedule() {
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending) refresh();
    });
}

void BarChart::refresh() {
    m_pending = false;
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    auto* bars = new QBarSeries;
    double top = 0;
    for (int s = 1; s <= seriesCount(); ++s) {
        auto* set = new QBarSet(QString::number(s));
        for (int r = 1; r <= rowCount(); ++r) {
            const double v = drawnValue(s, r);
            top = std::max(top, v);
            *set << v;
        }
        bars->append(set);
    }
    m_chart->addSeries(bars);
    // The category axis keeps one of equal labels only, so a repeated label is made distinct
    // with trailing blanks; a row without a label shows its number.
    QStringList categories;
    for (int r = 1; r <= rowCount(); ++r) {
        QString label = m_labels[r - 1].isEmpty() ? QString::number(r) : m_labels[r - 1];
        while (categories.contains(label)) label += QLatin1Char(' ');
        categories << label;
    }
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    // More bars than a window of fifteen leave each label too little width: the labels stand
    // upright, so that they stay whole.
    if (rowCount() > 15) x->setLabelsAngle(-90);
    x->setLabelsVisible(m_rowLabelsShown);
    // Whole-number steps of 1, 2 or 5 times a power of ten, about five of them.
    double step = 1;
    while (top / step > 5) {
        const double next = step * (QString::number(step).startsWith(QLatin1Char('2')) ? 2.5 : 2);
        step = next;
    }
    auto* y = new QValueAxis;
    y->setRange(0, std::max(step, std::ceil(top * 1.05 / step) * step));
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(step);
    y->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
}

QRectF BarChart::plotArea() const {
    // The view shows the chart from its origin once a resize has settled, but it tells the
    // plot's change before it moves its scene: read the plot in the chart's own coordinates,
    // never through the view's (then stale) scene mapping.
    const QPoint viewport = m_view->viewport()->mapTo(this, QPoint(0, 0));
    return m_chart->plotArea().translated(QPointF(viewport));
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_BarChart.cpp"
