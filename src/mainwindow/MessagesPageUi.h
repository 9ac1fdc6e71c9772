// The Messages tab: the logbook messages and the staff messages presented to the user, and
// the buttons of the message center.
#pragma once
#include "mainwindow/MainTabPageUi.h"

namespace brv {

class MessagesPage : public MainTabPage {
    Q_OBJECT
public:
    explicit MessagesPage(frmSearch& form);

    QLabel* lblLogbookMessages;
    FlexGrid* grdSearch3;      // messages about logbook entries
    QLabel* lblStaffMessages;
    FlexGrid* grdSearch4;      // plain staff messages
    QWidget* tabPageControls;  // the message buttons
    QPushButton* pbSendMsg;
    QPushButton* pbMessageCenter;
    QPushButton* pbMailAlert;
    QPushButton* pbMsgButton0;
};

} // namespace brv
