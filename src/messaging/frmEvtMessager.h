// A reminder about a contact, guest profile, group or event: a text listing the record's main
// fields, which the user may edit, to the chosen staff, groups or everyone at a chosen time.
#pragma once
#include "requests/frmEvtMessager.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class frmEvtMessager : public QDialog {
    Q_OBJECT
public:
    explicit frmEvtMessager(const RecordReminderRequest& record, QWidget* parent = nullptr);

    QPlainTextEdit* txtMessageText;
    QListWidget* lstConcierges;
    QListWidget* lstSelected;
    QLineEdit* txtSelect0;          // the due day
    QToolButton* picDropDown0;      // its calendar
    std::array<QComboBox*, 3> cboTime{};  // hour, minutes, AM/PM
    QLabel* lblTime;                // the due time sent
    QPushButton* cmdNow;
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    void SetTimeCombos();
    void cboTime_Click();
    void cmdNow_Click();
    void picDropDown0_Click();
    void cmdSave_Click();
    void cmdExit_Click();
    // Up or Down in the date box: a day later or earlier; true when the key was taken.
    bool txtSelect0_KeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordReminderRequest m_record;
    bool m_busy = false;
};

// Moves a double-clicked line from one addressee list to the other.
void MoveAddressee(QListWidget* from, QListWidget* to, int row);

} // namespace brv
