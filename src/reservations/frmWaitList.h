// The wait list of one reservation list on one date: the requests waiting for a place, added
// only while the day is full, looked at and removed at any time.
#pragma once
#include "requests/frmWaitList.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

class frmWaitList : public QDialog {
    Q_OBJECT
public:
    explicit frmWaitList(const WaitListRequest& request, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdRemove_Click();
    void cmdClear_Click();
    void grdWaitList_DblClick(int row);

    QLineEdit* txtName;
    QLineEdit* txtContact;
    QPushButton* cmdSave;
    QPushButton* cmdRemove;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
    FlexGrid* grdWaitList;
    std::array<QLabel*, 3> lblCaption{};  // "Wait List for -", the list, the date
    QLabel* lblWaitListID;
    QToolButton* imgIcon;

private:
    void reload();
    WaitListRequest m_request;
};

} // namespace brv
