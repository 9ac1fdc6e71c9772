// The week editor of the providers page and the schedule exceptions window: the working-day
// boxes (mirrored in lblWS), the hour and minute boxes of the work and meal times, "Set Day"
// and "Set All", and the day grid they fill.
#pragma once
#include "timedservices/WeekSchedule.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace brv {

class FlexGrid;

class TSWeekEditor : public QWidget {
    Q_OBJECT
public:
    // gridName: the day grid's name (its layout comes from the window's grid table).
    TSWeekEditor(const QString& gridName, QWidget* parent);

    FlexGrid* grid() const { return m_grid; }
    // Each time box without a choice takes its first entry (the times read 00:00).
    void chooseFirstTimes();
    void cboTime_Click(int index);
    void chkOnOff_Click(int day);
    // 0 Set Day, 1 Set All.
    void cmdSet_Click(int index);
    // A day row selects it; the header turns the highlight off.
    void grid_Click(int row);

    QString days() const;
    void setDays(const QString& days);
    void showWeek(const WeekGrid& week);
    WeekGrid gridWeek() const;
    // The days and the grid as stored.
    ProviderWeekSchedule week() const;
    // Whether every working day's work ends after it starts: a day's rows are its own, so
    // hours past midnight would give the day no bookable time. Otherwise the first such day
    // is selected and named in a message, and the answer is false.
    bool workHoursInOrder();
    // Days unchecked, the grid's times emptied and its highlight off; the time boxes stay.
    void clear();

private:
    FlexGrid* m_grid;
    std::array<QCheckBox*, 7> chkOnOff{};
    std::array<QComboBox*, 8> cboTime{};
    std::array<QPushButton*, 2> cmdSet{};
    QLabel *lblWS, *lblStartP, *lblEndP, *lblStartM, *lblEndM;
};

} // namespace brv
