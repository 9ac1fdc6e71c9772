// The drop-down date picker that the date boxes of many windows open: it opens on the date its
// opener gives, the user picks a day of a month, or today, and the date goes into the box that
// opened it and is the calendar's picked(). Cancel leaves both alone.
#pragma once
#include <QDate>
#include <QDialog>
#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

// Makes a month's day grid on the picture: the weekday headings (Sunday first) in row 0 and
// the weeks in rows 1 to 6, where LayoutMonthLabels puts the day labels. The cells share
// out whatever room the picture gets.
QGridLayout* MakeDayGrid(QWidget* picture, const std::array<QLabel*, 7>& headings, const std::array<QLabel*, 31>& labels);
// Places the 31 day labels of a month in rows 1 to 6 of its grid, seven columns (Sunday
// first) starting at the weekday of the 1st, and shows the labels of days 29 to 31 only up
// to the month's length.
void LayoutMonthLabels(QGridLayout* grid, const std::array<QLabel*, 31>& labels, int year, int month);
// Number of days of a month.
int MonthLength(int year, int month);

// The date texts of the date boxes: the user's short date with a four-digit year, and
// the reading of a box's text (short date or "yyyy/mm/dd"); an invalid date when it is none.
QString ShortDateText(const QDate& date);
QDate ReadDateText(const QString& text);
// Up and PageUp move a date box's date a day on, Down and PageDown a day back (a box holding
// no date stays as it is). True when the key was one of these four.
bool StepDateBox(QLineEdit* box, int key);
// Gives a date box those four keys for good.
void InstallDateStepKeys(QLineEdit* box);

class frmCalendar : public QDialog {
    Q_OBJECT
public:
    // Opens on the month of opensOn (today when it is no date); the day picked goes into the
    // target box, when one is given.
    explicit frmCalendar(QWidget* parent = nullptr, const QDate& opensOn = {}, QLineEdit* target = nullptr);

    QComboBox* cboMonth;
    QComboBox* cboYear;
    QWidget* Picture1;
    std::array<QLabel*, 31> lblNumber{};
    std::array<QLabel*, 7> lblHeader{};
    std::array<QLabel*, 2> imgMove{};
    QPushButton* cmdToday;
    QPushButton* cmdCancel;

    void Form_Load();
    // Shows the month of the date it opens on; runs each time the window is shown.
    void Form_Activate();
    void cboMonth_Click();
    void cboYear_Click();
    void DrawMonth();
    void imgMove_DblClick(int index);
    void lblNumber_Click(int index);
    void cmdToday_Click();
    void cmdCancel_Click();

    int shownMonth() const { return m_month; }
    int shownYear() const { return m_year; }
    const QDate& opensOn() const { return m_opensOn; }
    QLineEdit* target() const { return m_target; }
    // The date picked; no date after Cancel.
    const QDate& picked() const { return m_picked; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCombos();
    void answer(const QDate& date);

    QDate m_opensOn;
    QLineEdit* m_target = nullptr;
    QDate m_picked;
    int m_month = 1;
    int m_year = 2000;
    int m_day = 1;
    bool m_loading = false;
    QGridLayout* m_days = nullptr;
};

// Where the calendar opens beside its box: under it, or over it for a box low in its window
// whose calendar would otherwise cover the controls below it.
enum class CalendarPlace { UnderBox, OverBox };

// The opener's part for a date box: opens the calendar on the box's date (today when it holds
// no date: the fallback when one is given) under the box (or over it, as asked; the other side
// when the screen has no room), with the box as its target, then gives the focus back to the box.
void OpenCalendarFor(QLineEdit* dateBox, const QDate& fallback = {}, CalendarPlace place = CalendarPlace::UnderBox);

} // namespace brv
