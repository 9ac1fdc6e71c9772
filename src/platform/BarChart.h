// A bar chart that is filled cell by cell: a number of rows (the bars along the axis), a
// number of series (bars side by side per row), one selected cell whose value is set as text
// and a label per row. Values that are blank or no number draw as 0; a row without a label
// shows its number. The drawing follows the cells on the next pass of the event loop, or at
// once with refresh().
#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QChart;
class QChartView;

namespace brv {

class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    // Rows and series keep the values and labels they already hold; new cells are blank.
    void setRowCount(int rows);
    int rowCount() const { return int(m_labels.size()); }
    void setSeriesCount(int series);
    int seriesCount() const { return int(m_values.size()); }
    // Selects the cell that setValue and setRowLabel write (both counted from 1); a cell
    // outside the chart is refused with error 380 (invalid property value).
    void select(int series, int row);
    int selectedSeries() const { return m_series; }
    int selectedRow() const { return m_row; }
    void setValue(const QString& value);
    void setRowLabel(const QString& label);
    // A cell's value as it was set, and a row's label ("" when none was set).
    QString value(int series, int row) const;
    QString rowLabel(int row) const;
    // What a cell draws: its value as a number, 0 when blank or no number.
    double drawnValue(int series, int row) const;

    // Whether the axis under the bars shows the row labels (a window that writes its own
    // labels under the bars hides them); shown by default.
    void setRowLabelsShown(bool shown);

    // Draws the cells now.
    void refresh();
    // The plot's place inside the chart widget, for strips laid under the bars.
    QRectF plotArea() const;

signals:
    // The plot moved or changed size inside the chart (a new drawing, a resize).
    void plotAreaChanged();

private:
    void schedule();
    QChartView* m_view;
    QChart* m_chart;
    std::vector<QStringList> m_values; // per series, per row
    QStringList m_labels;
    int m_series = 1, m_row = 1;
    bool m_pending = false;
    bool m_rowLabelsShown = true;
};

} // namespace brv
