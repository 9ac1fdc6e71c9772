// The Profiles tab: the profile list with its "Select By" criterion, the type filter, what
// the list's extra column shows, the sort, the search, and the list's clicks: the overlay of
// a long cell, a header sort, and a double-click that opens the profile in the profile
// editor with a navigator over the list. "Add a Profile" opens the editor on a new profile.
// The list's commands (ProfilesPageListUi.cpp): the row's pop-up menu with its photograph,
// the extract (phone or fax list print, the CSV file) and the hotel-system importers. The
// profiles area registers it (InstallProfileList).
#pragma once
#include "common/MainTabPage.h"
#include "profiles/ProfileSearch.h"
#include "requests/frmProfileEdit.h"

#include <array>
#include <memory>

class QAction;
class QGridLayout;
class QMenu;

namespace brv {


class ProfilesPage : public MainTabPage {
    Q_OBJECT
public:
    explicit ProfilesPage(MainWindowHost& host);

    QGroupBox* fraSelectBy;                      // fraOneOfMany(12)
    std::array<QRadioButton*, 9> optPISelect{};
    QLabel* lblSelectPI0;
    QLabel* lblSelectPI1;
    QLabel* lblSelectPI2;                        // "Through"
    QLineEdit* txtSelectPI;
    QLineEdit* txtSelectPIC;
    QComboBox* cboSelectPI;
    QCheckBox* chkByDate;
    QCheckBox* chkNoResults;
    std::array<QDateEdit*, 2> datepickProfiles{};
    QGroupBox* fraOptions;                       // fraOneOfMany(11)
    QLabel* lblProfileFilter;
    QComboBox* cboProfileFilter;
    QLabel* lblProfileType;
    QComboBox* cboProfileType;
    QComboBox* cboProfileSort;
    QPushButton* pbSearch3;
    QPushButton* pbAddProfile;
    QPushButton* pbImport;                       // shown while a hotel-system import is set up
    FlexGrid* grdProfiler;
    QGroupBox* fraExtract;                       // fraOneOfMany(10) "Extract Format"
    std::array<QRadioButton*, 4> optExtract{};   // Phone List, Fax List, Export File, Not Used
    QPushButton* cmdExtract;
    QMenu* mnuProfile;                           // a profile row's pop-up menu
    QAction* mnuProfilePhotograph;               // "Show Photograph"
    int ExtractFormat = 0;                       // the chosen optExtract

    // The list's choices, kept for its next search.
    int SelectBy = 7;
    int SortCode = 0;
    QString SortText = QStringLiteral("Last Name");

    void Prepare() override;
    void Loaded() override;
    void Emptied() override;
    void textBoxDoubleClicked() override;
    bool listPrintOffered() const override;
    void printList() override;
    void ApplyOffered() override;
    // "Private Entries" is offered to administrators only; a user who is not one starts on
    // "None" when it was chosen.
    void ApplyUser() override;

    // The tab's controls as the selection reads them.
    ProfileTabValues TabValues() const;
    // Runs the search of the tab's criterion into the list.
    void SearchProfiles();
    void optPISelect_Click(int index);
    void cboProfileSort_Click();
    void cboProfileFilter_Click() {}
    void cboProfileType_Click();
    void cboSelectPI_Click();
    void cboSelectPI_KeyPress();
    void chkByDate_Click();
    void chkNoResults_Click();
    void txtSelectPI_Change();
    void datepickProfiles_Change();

    void grdProfiler_Click();
    // Opens the profile of a list row in the profile editor.
    void grdProfiler_DblClick(int row);
    void grdProfiler_MouseMove();
    void pbAddProfile_Click();
    void grdProfiler_MouseUp(Qt::MouseButton button);
    void mnuProfilePhotograph_Click();
    void optExtract_Click(int index);
    void cmdExtract_Click();
    void pbImport_Click();

    // The list as the profile editor steps through it.
    std::shared_ptr<ProfileNavigator> navigator();
    // The words of the search the list shows.
    QString SearchDescription;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emptyList(bool defaultButton);
    void fillList(const ProfileList& list);
    void showPages(const ProfileListSearch& search);
    // Makes a list row current and brings it into view; 0 leaves the list as it is.
    void selectRow(int row);
    void placeValueBox(bool besideSecondLabel);
    QGroupBox* buildListCommands();  // the extract frame and the pop-up menu, connected
    bool m_extractBusy = false, m_photoBusy = false;
    QGridLayout* m_entry = nullptr;
};

} // namespace brv
