// The contact types: add, edit, re-order and delete the typed data items' types. A type the
// Vertilinc interface uses can be renamed but not deleted.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;

class frmContactType : public QDialog {
    Q_OBJECT
public:
    explicit frmContactType(QWidget* parent = nullptr);

    FlexGrid* grdTypes;
    QLineEdit *txtType, *txtSequence;
    std::array<QRadioButton*, 4> optTypeType{};
    QLabel* lblTypeId;
    QPushButton *cmdSave, *cmdDelete, *cmdClear, *cmdResequence, *cmdExit;

    QString ChosenKind = QStringLiteral("T");
    bool ChangesPending = false;

    void grdTypes_Click();
    void optTypeType_Click(int index);
    bool cmdSave_Click();   // true when the type was stored
    void cmdDelete_Click();
    void cmdResequence_Click();
    bool cmdClear_Click();  // false: the user stayed
    void cmdExit_Click();
    void fillGrid();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closingByCode = false;
    bool entryCheck();
    void refresh();
    bool askAndSave();   // false: stay (Cancel, or the save failed)
    void clearBoxes();
};

} // namespace brv
