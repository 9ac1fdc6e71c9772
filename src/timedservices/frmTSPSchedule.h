// The schedule exceptions window: a provider's dated exceptions to the default week, named
// master weeks, and the rotation of the masters into one-week exceptions from a Sunday. The
// providers page hands it the provider and is told after each change of the exceptions.
#pragma once
#include "requests/frmTSPSchedule.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;
class TSWeekEditor;

class frmTSPSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmTSPSchedule(const ProviderScheduleRequest& request, QWidget* parent = nullptr);

    void grdMPS_Click(int row);
    void grdScheduleDates_Click(int row);
    // 2 Save Schedule Exceptions, 3 Save Master Schedule, 4 Rotate (0 and 1 the week editor's).
    void cmdSaveP_Click(int index);
    // 0 the open exception, 1 the open master.
    void cmdDelete_Click(int index);
    void cmdClear_Click();
    void txtSelect2_Change();
    void picDropDown_Click(int index);
    void imgLogo_Click();
    TSWeekEditor& weekEditor() { return *m_week; }

private:
    void GetProviderSchedules();
    void BuildScheduleGrids();
    void lockDates(bool locked);
    void saveException();
    void rotate();

    ProviderScheduleRequest m_request;
    QLabel *lblName, *lblMPS, *lblPScheduleID;
    FlexGrid *grdMPS, *grdScheduleDates;
    QLineEdit* txtMPS;
    QLineEdit* txtWeeks;
    std::array<QLineEdit*, 3> txtSelect{};
    std::array<QToolButton*, 3> picDropDown{};
    std::array<QPushButton*, 5> cmdSaveP{};
    std::array<QPushButton*, 2> cmdDelete{};
    QPushButton *cmdClear, *cmdClose1;
    QToolButton* imgLogo0;
    TSWeekEditor* m_week;
};

} // namespace brv
