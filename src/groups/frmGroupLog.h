// The entry set of one group: the template entries a guest's profile later turns into the
// guest's own logbook entries. One template is edited at a time: its name, category,
// reference date and time and the category's data-entry panel, with a contact pane that
// copies a contact's details into the panel's rows.
#pragma once
#include "logbook/DataEntryPanelUi.h"
#include "requests/frmGroupLog.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

class frmGroupLog : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupLog(const GroupLogRequest& request, QWidget* parent = nullptr);

    // Loads the template of the list's current row.
    void lstTypes_Click();
    void cboTypes_Click();
    void cboTypes_LostFocus();
    void txtReferTime_LostFocus();
    // index 0 "&Save", 1 "Save && &Repeat"; true when the template was stored.
    bool cmdSave_Click(int index);
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void imgItinerary_Click();
    void Form_KeyDown(int keyCode, int shift);
    void ContactLookup();
    void cmdSendAll_Click();
    void cmdClosePane_Click();
    bool txtTextBox_KeyPress(int index, QChar typed);
    void txtTextBox_Drop(int index, QWidget* source);
    // Whether a change waits to be saved.
    bool isChanged() const { return m_changed; }

    // Closing asks about unsaved changes first (the close box, Escape and "&Close").
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPanel();
    QWidget* buildContactPane();
    void FillScheduleGrid();
    void FillTypes();
    void FillList();
    void DoDEPanel();
    void LoadDEFromText();
    void ClearGroupLogEntry(bool keepCategory);
    DataEntryPanelRows panelRows() const;
    qint32 categoryId() const;
    bool hasContactCodes() const;
    // The row whose value box has this viewport; -1 for none.
    int rowOf(const QObject* viewport) const;

    GroupLogRequest m_request;
    QLabel *lblGroupLogID, *lblGroupName, *lblGroupDates, *lblLineCount, *lblContactID, *lblOTRestaurantID;
    QLineEdit *txtLogName, *txtSelect0, *txtReferTime;
    QComboBox* cboTypes;
    NoteBox* txtLogEntry;
    QListWidget* lstTypes;
    FlexGrid* grdSchedule;
    std::array<QPushButton*, 2> cmdSave{};
    QPushButton *cmdDelete, *cmdClear, *cmdExit, *cmdSendAll, *cmdClosePane;
    QToolButton *imgItinerary, *imgIcon, *imgContact, *picDropDown0;
    QWidget *picFrame2, *picContactFrame;
    std::array<QLabel*, kDataEntryRows> lblLabel{}, lblDNP{}, lblC2DE{}, lblEncY{}, lblEncD{};
    std::array<NoteBox*, kDataEntryRows> txtTextBox{};
    std::array<QLabel*, 8> lblContact{};
    bool m_changed = false;
    bool m_lookupBusy = false;
};

} // namespace brv
