// The availability calendar: one day of timed services in 10-minute rows, by location (with
// the services and providers free at a time, whose pick goes back into the booking page) or
// by provider (hours outside the working day greyed, the meal break marked; for looking only).
#pragma once
#include "requests/frmTSCalendar.h"

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;
struct OtherItem;

class frmTSCalendar : public QDialog {
    Q_OBJECT
public:
    explicit frmTSCalendar(const TimedServiceCalendarRequest& request, QWidget* parent = nullptr);

    void cmdSearch_Click();
    void cmdProvider_Click();
    // A cell of the calendar (row 0 the header, column 0 the times).
    void grdCalendar_DblClick(int row, int col);
    void grdSelect_DblClick(int row);
    void cmdSelect_Click();
    // 0 the window, 1 the availability frame.
    void cmdClose_Click(int index);
    // 0 the category (and the service first), 1 the service.
    void imgClear_Click(int index);
    void picDropDown_Click();

private:
    void cboCategory_Click();
    void cboService_Click();
    void emptyCalendar();
    void allLocations();
    void locationsOf(const std::vector<OtherItem>& items);
    QDate calendarDate() const;
    qint32 chosenId(const QComboBox* box) const;
    // The rows from the start to 10 minutes before the end, times in column 0.
    void layOutRows(const QString& start, const QString& end, const QStringList& headers);

    TimedServiceCalendarRequest m_request;
    bool m_quiet = false;
    QLineEdit* txtSelect0;
    QToolButton* picDropDown0;
    QComboBox *cboCategory, *cboService, *cboLocations, *cboProvider;
    std::array<QToolButton*, 2> imgClear{};
    QPushButton *cmdSearch, *cmdProvider, *cmdClose0, *cmdSelect, *cmdClose1;
    FlexGrid *grdCalendar, *grdSelect;
    QFrame* picFrame;
    QLabel* lblWhich;
    // The booking behind each cell of the location view (0: none).
    std::vector<std::vector<qint32>> m_links;
};

} // namespace brv
