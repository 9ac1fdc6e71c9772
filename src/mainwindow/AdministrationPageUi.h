// The Administration tab: the page buttons beside the inner tab control of the maintenance
// pages, and the grids of the whiteboard, its usage and the message management pages.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>

class QTabWidget;

namespace brv {

class AdministrationPage : public MainTabPage {
    Q_OBJECT
public:
    explicit AdministrationPage(frmSearch& form);

    std::array<QPushButton*, 8> cmdSelect{};
    QTabWidget* tabControlAdmin;
    std::array<QWidget*, 8> adminPages{};
    FlexGrid* grdNews;       // the whiteboard page
    FlexGrid* grdWBViewer;   // the whiteboard usage page
    FlexGrid* grdMessages;   // the message management page
    QPushButton* pbSearch4;
    QLabel* lblCaption46;    // "Message Sent from:"
    QLabel* lblSentFrom;

    // An administration page has been chosen and given the focus by the tab's preparation;
    // cleared at every log-off, so that the next user's rights choose again.
    bool AdminPageShown = false;

    // Chooses administration page i (0 to 7) after the right check (none for administrators
    // and restricted users, nor while the log-off resets the tab); the chosen button is bold.
    void cmdSelect_Click(int index);
    int shownPage() const;
};

} // namespace brv
