// The Messages tab: the logbook messages and the staff messages presented to the user, and
// the composer of staff messages with its buttons of the message center. The messaging area
// registers it (InstallMessaging).
#pragma once
#include "common/MainTabPage.h"

class QListWidget;
class QTextEdit;
class QTimeEdit;

namespace brv {


class MessagesPage : public MainTabPage {
    Q_OBJECT
public:
    explicit MessagesPage(MainWindowHost& host);

    QLabel* lblLogbookMessages;
    FlexGrid* grdSearch3;      // messages about logbook entries
    QLabel* lblStaffMessages;
    FlexGrid* grdSearch4;      // plain staff messages
    QWidget* tabPageControls;  // the composer and the message buttons
    QPushButton* pbSendMsg;
    QPushButton* pbMessageCenter;
    QPushButton* pbMailAlert;
    QPushButton* pbMsgButton0;
    QPushButton* cmdSpellCheck;
    QGroupBox* Frame2_0;       // "Select Message Recipient(s)"
    QGroupBox* Frame2_1;       // "Message Text"
    QGroupBox* Frame2_2;       // "Send Options"
    QListWidget* lstConcierges;
    QListWidget* lstSelected;
    QTextEdit* txtMessageText;
    QPushButton* cmdNow;
    QCheckBox* chkUrgentMsg;
    QCheckBox* chkWebMessage;  // also to the shared message-center page
    QDateEdit* datepickMessages;
    QTimeEdit* timepickMessages;

    // Fills the addressees, sets the time to now and offers sending to who may send.
    void Prepare() override;
    std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const override {
        return {{MainGrid::LogbookMessages, grdSearch3}, {MainGrid::StaffMessages, grdSearch4}};
    }
    CellTextBox cellTextBox(MainGrid grid, int row, int col) const override;
    void listDoubleClicked(MainGrid grid, int row) override;
    bool listPrintOffered() const override;
    void printList() override;
    void ApplyUser() override;
    void Emptied() override { EmptyLists(); }
    // Empties the composer's choices and text (a log-off).
    void EmptyLists();

    void pbSendMsg_Click();
    void pbMessageCenter_Click();
    void cmdNow_Click();
    void SetMessageTimeNow();
    void FillConcierges();

private:
    // Opens the entry of a logbook message's row in the entry window.
    void openEntry(int row);
    void moveLine(QListWidget* from, QListWidget* to, int row);
};

} // namespace brv
