// The military time chart (F9): the hours of the 24-hour clock beside the 12-hour clock.
#pragma once
#include <QDialog>

namespace brv {

class frmMTime : public QDialog {
    Q_OBJECT
public:
    explicit frmMTime(QWidget* parent = nullptr);

    // The chart's line for an hour (0 to 23), e.g. "1300" and "1:00 PM".
    static QString militaryText(int hour);
    static QString clockText(int hour);
};

} // namespace brv
