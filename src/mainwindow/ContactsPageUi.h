// The Contacts tab: the contact list with its "Select by" options, the select row, the city
// and sort choices, the search and add buttons and the contacts import button.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>
#include <map>

namespace brv {

class ContactsPage : public MainTabPage {
    Q_OBJECT
public:
    explicit ContactsPage(frmSearch& form);

    QGroupBox* fraSelectBy;                // fraOneOfMany(6)
    std::map<int, QRadioButton*> optAccess; // 10 to 15
    QLabel* lblSelect0;
    QLineEdit* txtSelect0;
    QCheckBox* chkStartWith;
    QComboBox* cboSelect0;
    QLabel* lblCity;
    QComboBox* cboCityNames;
    QLabel* lblSort;
    QComboBox* cboContactSort;
    QPushButton* pbSearch0;
    QPushButton* pbNewContact;             // the list's add button, cmdAdd(0)
    QPushButton* cmdImportC;               // imports the contacts of a hotel-system export
    FlexGrid* grdSearch0;

    void Prepare() override;
    void ApplyUser() override;
};

} // namespace brv
