// The Profiles tab: the profile list with its search, add and import buttons.
#pragma once
#include "mainwindow/MainTabPageUi.h"

namespace brv {

class ProfilesPage : public MainTabPage {
    Q_OBJECT
public:
    explicit ProfilesPage(frmSearch& form);

    QLabel* lblSelectPI0;
    QLineEdit* txtSelectPI;
    QComboBox* cboProfileFilter;
    QComboBox* cboProfileSort;
    QPushButton* pbSearch3;
    QPushButton* pbAddProfile;
    QPushButton* pbImport;     // shown while a hotel-system import is set up
    FlexGrid* grdProfiler;
};

} // namespace brv
