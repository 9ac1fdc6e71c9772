// The database maintenance panel of the configuration window's first tab ("picSQLOptions"):
// four actions, each on what is dated before the day in its date box, each asked for by its
// own right of the area "Maintenance" (administrators and restricted users need none): archive
// the logbook, delete archived entries, delete events, delete guest profiles (of the optional
// profile type).
#pragma once
#include <QGroupBox>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class frmConfigOpt;

class ConfigMaintenancePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ConfigMaintenancePanel(frmConfigOpt& w, QWidget* parent = nullptr);

    // The date boxes' first dates and the profile types; no type chosen.
    void load();

    void cmdSQLMaint_Click(int index);
    void picDropDown_Click(int index);
    void imgClear_DblClick();

    // An action is under way: the buttons do nothing meanwhile.
    bool MaintenanceInProgress = false;

private:
    frmConfigOpt& w;
    std::array<QPushButton*, 4> cmdSQLMaint{};
    std::array<QLineEdit*, 4> txtSelect{};
    std::array<QToolButton*, 4> picDropDown{};
    QComboBox* cboProfileType;
    QToolButton* imgClear;
};

} // namespace brv
