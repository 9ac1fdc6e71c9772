// The detail window of one group or convention: the group's record, its meeting schedule,
// its linked documents and the actions on the group (reminder, export, prints, reservation
// check). Opened by the groups list for a new group or a listed one.
#pragma once
#include "requests/frmGroupsD.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class FlexGrid;

class frmGroupsD : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupsD(const GroupDetailRequest& request, QWidget* parent = nullptr);

    bool SaveGroup();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdOther_Click(int index);
    void arrival_Change();
    void departureFollows();
    bool SaveScheduleEntry();
    void ClearScheduleEntry();
    void clearTimes();
    void cmdSaveMS_Click();
    void cmdDeleteMS_Click();
    void grdSchedule_DblClick();
    void cboTime_Click(int index);
    void cmdDocLink_Click();
    void cmdLogbook_Click();
    void grdDocument_DblClick();
    void imgReminder_DblClick();
    void imgCSV_DblClick();
    void imgPrint_DblClick(int index);
    void imgItinerary_DblClick();
    void imgResCheck_Click();
    void cmdExit_Click();

private:
    void buildRecord(QWidget* parent);
    void buildSchedule(QWidget* parent);
    void SetGridHeaders();
    void loadGroup(qint32 groupId);
    void GetGroupSchedule();
    void GetCDocuments();
    void groupChanged();
    void meetingChanged();
    bool mayPrint(const QString& refusal) const;
    qint32 groupId() const;

    GroupDetailRequest m_request;
    QLineEdit *txtGroupName, *txtAttendees, *txtMeetingPlanner, *txtGroupContact, *txtWhat;
    std::array<QLineEdit*, 4> txtSelect{};
    QPlainTextEdit* txtNotes;
    QComboBox *cboGroupManager, *cboSalesManager, *cboVenue;
    std::array<QComboBox*, 6> cboTime{};
    QLabel *lblGroupID, *lblGroupScheduleID, *lblCharacterCount, *lblStartTime, *lblEndTime;
    std::array<QPushButton*, 3> cmdOther{};
    QPushButton *cmdSave, *cmdDelete, *cmdClear, *cmdExit, *cmdSaveMS, *cmdDeleteMS, *cmdClearMS, *cmdDocLink, *cmdLogbook;
    QWidget* picFrame;
    FlexGrid *grdSchedule, *grdDocument;
    QToolButton *imgReminder, *imgCSV, *imgItinerary, *imgResCheck;
    std::array<QToolButton*, 2> imgPrint{};
    bool LoadingRecord = false;
    bool m_readOnly = false;
    bool m_departureFollows = true;  // the departure box still follows the arrival box
    bool m_printBusy = false, m_csvBusy = false;
};

// Writes "AllGroupLogEntries.csv" of the group into the work folder, whole or not at all;
// false after its box.
bool BuildAllGroupLogsCSV(qint32 groupId, const QString& groupName, const QDate& arrival, const QDate& departure);

} // namespace brv
