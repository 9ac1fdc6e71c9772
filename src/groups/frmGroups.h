// The list of groups and conventions: the groups in house on a day, or all; adding a group
// or opening one in the detail window, the purge of departed groups, and the list's print.
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

// Where the box showing a list cell's whole text stands, in twips: shown only when the text
// is wider than the cell less 72; 300 wider than the text up to 6600, then lines of 210 more.
struct GroupOverlay {
    bool shown = false;
    int width = 0, height = 0;
};
GroupOverlay GroupOverlayOf(int textWidth, int cellWidth);

class frmGroups : public QDialog {
    Q_OBJECT
public:
    explicit frmGroups(QWidget* parent = nullptr);

    // Refills the list from the day box or for all groups; the detail window calls it after
    // its saves and deletes.
    void GetTheGroups();
    void chkShowAll_Click();
    void txtSelect_KeyDown(int key);
    void grdGroup_Click();
    void grdGroup_DblClick();
    void cmdAdd_Click();
    void cmdGroupOldDelete_Click();
    void imgPrint_DblClick();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetGridHeaders();
    void openDetail(qint32 groupId);

    QLineEdit* txtSelect0;
    QCheckBox* chkShowAll;
    FlexGrid* grdGroup;
    QPlainTextEdit* txtOverlay;
    QPushButton *cmdAdd, *cmdGroupOldDelete, *cmdExit;
    QToolButton *imgPrint, *picDropDown0;
    bool m_printBusy = false;
    bool m_mayPurge = false;
};

} // namespace brv
