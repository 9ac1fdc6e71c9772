/*
 * Builds a tab page that stacks a row of buttons above two captioned message grids. The
 * constructor does all the work: it fills no grid itself, and the one click it handles asks
 * MessageCycle to retrieve the messages.
 */
#include "mainwindow/MessagesPageUi.h"

#include "mainwindow/MainIconsUi.h"
#include "mainwindow/frmSearch.h"
#include "messaging/MessageCycleUi.h"
#include "platform/FlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

MessagesPage::MessagesPage(frmSearch& owner) : MainTabPage(owner, "tabPageMessages", "Messages") {
    lblLogbookMessages = label("lblLogbookMessages", "Logbook Messages:");
    grdSearch3 = grid("grdSearch(3)");
    lblStaffMessages = label("lblStaffMessages", "Staff Messages:");
    grdSearch4 = grid("grdSearch(4)");

    tabPageControls = new QWidget(this);
    tabPageControls->setObjectName("tabPageControls");
    pbSendMsg = button("pbSendMsg", "Send Message", icon::SendMessage);
    pbMessageCenter = button("pbMessageCenter", "Message Center", icon::MessageCenter);
    pbMailAlert = button("pbMailAlert", QString(), icon::MailAlert);
    pbMsgButton0 = button("pbMsgButton(0)", "Messages", icon::MessageButton);
    auto* controls = new QHBoxLayout(tabPageControls);
    controls->setContentsMargins(0, 0, 0, 0);
    // The list gives the order in the row, which differs from the order of creation: pbMailAlert
    // comes last. The stretch after the loop keeps the buttons together at the start of the row.
    for (QPushButton* b : {pbSendMsg, pbMessageCenter, pbMsgButton0, pbMailAlert}) {
        b->setParent(tabPageControls);
        controls->addWidget(b);
    }
    controls->addStretch();
    // "Retrieve Messages": the user's due messages now.
    connect(pbMailAlert, &QPushButton::clicked, this, [this] { MessageCycle::of(&form).RetrieveMessages(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPageControls);
    layout->addWidget(lblLogbookMessages);
    // Stretch 3 here and 2 for the staff grid share the spare height: 500 pixels split into 300
    // and 200.
    layout->addWidget(grdSearch3, 3);
    layout->addWidget(lblStaffMessages);
    layout->addWidget(grdSearch4, 2);
}

} // namespace brv
