// The three-month calendar (F3 from any window): three consecutive months side by side,
// read only, moved a month at a time with the scroll bar.
#pragma once
#include "common/frmCalendar.h"

#include <QDialog>
#include <array>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollBar;

namespace brv {

class frmQuarter : public QDialog {
    Q_OBJECT
public:
    explicit frmQuarter(QWidget* parent = nullptr);

    // The month blocks k = 0, 1, 2; lblNumber[k][i] is the control lblNumber(100 × k + i).
    std::array<QWidget*, 3> Picture1{};
    std::array<std::array<QLabel*, 31>, 3> lblNumber{};
    std::array<QLabel*, 3> lblTitle{};
    QScrollBar* hsbScroll;
    std::array<QPushButton*, 2> cmdClose{}; // 0 right of the scroll bar, 1 left of it

    void Form_Load();
    void Form_Activate();
    void hsbScroll_Change();
    void cmdClose_Click(int index);
    void DrawQuarter();

    int firstMonth() const { return m_month; }
    int firstYear() const { return m_year; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_month = 1;
    int m_year = 2000;
    std::array<QGridLayout*, 3> m_days{};
};

} // namespace brv
