// The lost item window: one lost report with the owner's particulars, taken from a guest
// profile or typed; Save & Repeat for the same owner's next item; the search of the found
// items, the match and the delete. It closes with ItemSaved once it saved, ItemReturned once
// the item went back.
#pragma once
#include "lostfound/LostFoundItemUi.h"
#include "requests/frmLostAndFound.h"
#include "requests/frmLostLost.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

class frmLostLost : public QDialog {
    Q_OBJECT
public:
    explicit frmLostLost(const frmLostLostRequest& request, QWidget* parent = nullptr);

    void cmdSave_Click(int index);
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdSearchFor_Click();
    void grdSearch_Click();
    void grdSearch_DblClick();
    void cmdMatch_Click();
    void imgProfile_DblClick();
    void cmdOther_Click(int index);
    void criteria_Change();
    qint32 itemId() const;

    QPlainTextEdit* txtDescription;        // txtLost(0)
    std::array<QLineEdit*, 13> txtLost{};  // 1 value, 2 .. 11 the owner, 12 room (0 unused)
    QLineEdit* txtSelect;                  // the date lost
    QComboBox* cboCategory;
    QComboBox* cboLocation;
    std::array<QToolButton*, 2> cmdOther{};
    QLabel* lblItemID;
    QLabel* lblEntered;
    QToolButton* imgProfile;
    QLineEdit* txtSearch;
    std::array<QCheckBox*, 3> chkSearch{};
    QPushButton* cmdSearchFor;
    FlexGrid* grdSearch;
    QPushButton* cmdMatch;
    std::array<QPushButton*, 2> cmdSave{};
    QPushButton* cmdClear;
    QPushButton* cmdDelete;
    QPushButton* cmdExit;

private:
    int m_result = ItemWindowClosed;
    lfui::MatchPanel m_match{};
};

} // namespace brv
