// The key assignment window: every key stands in one of two lists, the keys the holder is not
// assigned and those he is; a double-click moves a key across, a key group moves at once, and
// Save replaces the holder's assignments with the selected list in one transaction.
#pragma once
#include "requests/frmKeyAssign.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

class frmKeyAssign : public QDialog {
    Q_OBJECT
public:
    explicit frmKeyAssign(const KeyAssignRequest& request, QWidget* parent = nullptr);

    // A double-click on a row (as the grid counts it; 0 is the heading).
    void grdKeyMaster_DblClick(int row);
    void grdKeySelected_DblClick(int row);
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdClose_Click();

private:
    void Form_Load();
    void moveRow(FlexGrid* from, FlexGrid* to, int row);

    KeyAssignRequest m_request;
    QLabel* lblCaption0;
    QLabel* lblCaption1;
    QComboBox* cboKeyGroup;
    FlexGrid* grdKeyMaster;
    FlexGrid* grdKeySelected;
    QPushButton* cmdAdd;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QToolButton* imgAbout;
};

} // namespace brv
