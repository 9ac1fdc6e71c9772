// The key control window: a tab strip over eight pages (check out, check in, overdue keys,
// key reports, activity reports, the key list, the employee list, administration). The frame
// guards the tabs with the user's AddOns rights before a page changes and prepares a page as
// it is entered; the pages call the key control's data procedures with plain values and fill
// their grids from the rows returned.
#pragma once
#include "keycontrol/KeyIssue.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace brv {

class FlexGrid;

class frmKeyControl : public QDialog {
    Q_OBJECT
public:
    explicit frmKeyControl(QWidget* parent = nullptr);

    // Tab n (1 to 8); a refused tab shows its message and returns to tab 1.
    void tsTab_Click(int n);
    int currentFrame() const { return m_currentFrame; }
    void txtData_LostFocus(int index);
    void cmdSave_Click(int index);
    // A double-click on a data row of a list (row as the grid counts it; 0 is the heading).
    void grdKeysIn_DblClick(int row);
    void grdKeysOut_DblClick(int row);
    void grdKeyMaster_DblClick(int row);
    void grdEmployee_DblClick(int row);
    // A click on a grid's heading cell sorts it on that column.
    void headerClick(FlexGrid* grid, int row, int col);
    void optKSelect_Click(int index);
    void optASelect_Click(int index);
    void cmdSearch_Click();
    void cmdExport_Click(int index);
    void picDropDown_Click(int index);
    void cmdClear_Click(int index);
    void cmdDelete_Click(int index);
    void cmdOther_Click();
    void cmdShowKeys_Click();
    void cmdImport_Click(int index);
    void cmdDeleteTS_Click();
    void chkRemoveZeros_Click();
    void cmdClose_Click();

private:
    void Form_Load();
    void InitKeyControlGrids();
    void SetKeyReportGridLayout(int index);
    void SetActivityGridLayout(int index);
    QWidget* buildCheckOutPage();
    QWidget* buildCheckInPage();
    QWidget* buildOverduePage();
    QWidget* buildKeyReportPage();
    QWidget* buildActivityPage();
    QWidget* buildKeyListPage();
    QWidget* buildEmployeePage();
    QWidget* buildAdministrationPage();
    bool mayEnter(int n) const;
    void prepareFrame(int n);
    void showFrame(int n);
    void setDefault(QPushButton* button);
    QLineEdit* dataBox(int index, QWidget* parent);
    FlexGrid* makeGrid(const QString& name, QWidget* parent);
    QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent);
    void lookUpHolder(int page);
    void lookUpKey(int page);
    void refreshIssuePage(int page);
    void fillAssigned(int page, const QString& status, FlexGrid* grid);
    void saveMaintenance(int index);
    void exportGrid(FlexGrid* grid, int lastColumn, const QString& fileName);
    void fillKeyReport();
    void fillKeyGroups();
    void fillKeys();
    void fillEmployees();
    void fillSelection();
    QString DurationUnit() const;

    QTabBar* tsTab = nullptr;
    QStackedWidget* pages = nullptr;
    std::array<QWidget*, 9> picFrame{};
    std::array<QLineEdit*, 10> txtData{};
    std::array<QLabel*, 9> lblData{};
    std::array<QPushButton*, 6> cmdSave{};
    std::array<QPushButton*, 3> cmdExport{};
    std::array<QPushButton*, 2> cmdClear{};
    std::array<QPushButton*, 2> cmdImport{};
    std::array<QPlainTextEdit*, 2> txtImport{};
    std::array<QRadioButton*, 2> optDuration{};
    std::array<QRadioButton*, 3> optKSelect{};
    std::array<QRadioButton*, 2> optASelect{};
    std::array<QLineEdit*, 3> txtSelect{};
    std::array<QToolButton*, 3> picDropDown{};
    QPushButton* cmdDelete4 = nullptr;
    QPushButton* cmdDelete5 = nullptr;
    QPushButton* cmdShowKeys = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdDeleteTS = nullptr;
    QPushButton* cmdClose = nullptr;
    QToolButton* cmdOther = nullptr;
    QToolButton* imgLogo = nullptr;
    QComboBox* cboKeyGroup = nullptr;
    QComboBox* cboSelect = nullptr;
    QCheckBox* chkRemoveZeros = nullptr;
    QLabel* lblCaption13 = nullptr;
    FlexGrid* grdKeysIn = nullptr;
    FlexGrid* grdKeysAO = nullptr;
    FlexGrid* grdKeysOut = nullptr;
    FlexGrid* grdKeyControl = nullptr;
    FlexGrid* grdReportK = nullptr;
    FlexGrid* grdReportA = nullptr;
    FlexGrid* grdKeyMaster = nullptr;
    FlexGrid* grdEmployee = nullptr;
    FlexGrid* grdKeyDelete = nullptr;
    // The IDs in hand (0: none): index 0 the check-out page, 1 the check-in page, 2 the key and
    // employee pages.
    std::array<qint32, 3> m_keyId{};
    std::array<qint32, 3> m_holderId{};
    KeyLookup m_shownIssue;  // the issue the check-in page shows, which its Check In takes back
    int m_currentFrame = 1;
    bool m_inTabSwitch = false;
    bool m_quiet = false;
};

// The rows of a list as one grid shows them: the heading row stays, each row's cells from
// column 0 to shadeTo take the alternating row colours (the first data row the second
// colour); shadeTo below 0 shades nothing.
void FillKeyGrid(FlexGrid& grid, const std::vector<QStringList>& rows, int shadeTo);

} // namespace brv
