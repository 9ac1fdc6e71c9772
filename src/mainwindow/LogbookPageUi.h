// The Logbook tab: the logbook list with its "Select by" options, the entered-date frame,
// the status and sort choices, the category (or profile-type) filter, the current/archive
// switch, the ready-made lists and the search and add buttons. Its preparation refills the
// filters for the user each time the tab is chosen.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>
#include <map>

namespace brv {

// The sort orders of the logbook list: the list's text and the code the search orders by.
struct LogbookSort {
    QString text;
    int code;
};
const std::vector<LogbookSort>& LogbookSorts();

class LogbookPage : public MainTabPage {
    Q_OBJECT
public:
    explicit LogbookPage(frmSearch& form);

    QGroupBox* fraSelectBy;                 // fraOneOfMany(1)
    std::map<int, QRadioButton*> optAccess; // 0 to 9 and 19
    QLabel* lblSelect2;
    QDateEdit* datepickLogFrom;
    QPushButton* pbThrough1;
    QDateEdit* datepickLogTo;
    QComboBox* cboSelect2;
    QLabel* Label2;                         // "Quick Search:"
    QLineEdit* txtLogSearch;
    QPushButton* cmdItinerary;
    QWidget* fraDateFrame;                  // fraOneOfMany(0)
    std::array<QRadioButton*, 3> optSelectDate{};
    QWidget* fraStatus;                     // fraOneOfMany(7)
    std::array<QRadioButton*, 3> optStatus{};
    QLabel* Label5;                         // "Sort Selection By:"
    QComboBox* cboLogSort;
    QLabel* lblCaption4;                    // the filter's caption
    QComboBox* cboCategory;
    QComboBox* cboSearchProfileTypes;
    QCheckBox* chkElement;
    QCheckBox* chkNoCancels;
    QPushButton* cmdWhich;                  // "Current" or "Archive"
    QLabel* lblToday;
    QLabel* lblUpToday;
    QPushButton* cmdGetToday;
    QPushButton* pbSearch2;
    QPushButton* pbNewLogEntry;             // the list's add button, cmdAdd(2)
    FlexGrid* grdSearch2;

    void Prepare() override;
    void ApplyUser() override;

    // Fills the profile-type filter from the lookup list, "No Filter" first, keeping the
    // chosen type when it is still listed (else "No Filter").
    void RefillProfileTypes(bool keepChoice);
    // Shows the switch's caption for the logbook the lists read.
    void ShowWhich();
};

} // namespace brv
