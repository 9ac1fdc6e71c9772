// A time of day in the three boxes the desk's windows show one in: the hour ("12", "01" to
// "11"), the minute from a list in steps ("00", "10", ...) and "AM" or "PM". The boxes show the
// time they are given to the minute, and a save reads the time from them, so that what they
// show is what is stored.
#pragma once
#include <QString>
#include <QTime>

class QComboBox;

namespace brv {

struct TimeBoxes {
    QComboBox* hour;
    QComboBox* minute;
    QComboBox* half;
};

// Shows the time in the boxes (its seconds aside). A minute the list lacks (a stored time, the
// clock's) gets an entry of its own among the others, in order, which goes again when the boxes
// show another time or none; an invalid time leaves the boxes showing none.
void ShowTime(const TimeBoxes& boxes, const QTime& time);
// Leaves the boxes showing no time.
void ClearTime(const TimeBoxes& boxes);
// The time the boxes show; invalid while one of them shows none.
QTime ShownTime(const TimeBoxes& boxes);

} // namespace brv
