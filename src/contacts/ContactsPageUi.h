// The Contacts tab: the contact list with its "Select by" options, the select row, the city
// or area filter, the sort order, the search and add buttons, the CSV extract, the contacts
// import, the printed guest list of a keyword and the two items of the list's "Dialer" menu.
// The contacts area registers it (InstallContacts); the page keeps the list's choices, its
// search, its add button, its double-click into the contact editor, its menu and its print.
#pragma once
#include "contacts/ContactSearch.h"
#include "contacts/GuestList.h"
#include "common/MainTabPage.h"
#include "security/DeclaredRights.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_set>

class QAction;
class QMenu;

namespace brv {


// The sort orders of the contact list: the list's text and the code the search orders by.
struct ContactSort {
    QString text;
    int code;
};
const std::vector<ContactSort>& ContactSorts();

class ContactsPage : public MainTabPage {
    Q_OBJECT
public:
    explicit ContactsPage(MainWindowHost& host);

    QGroupBox* fraSelectBy;                // fraOneOfMany(6)
    std::map<int, QRadioButton*> optAccess; // 10 to 15
    QLabel* lblSelect0;
    QLineEdit* txtSelect0;
    QCheckBox* chkStartWith;
    QComboBox* cboSelect0;
    QLabel* lblCity;                       // lblCaption(108): "City (Optional):" or "Area (Optional):"
    QComboBox* cboCityNames;
    QCheckBox* chkArea;
    QLabel* imgClearC;                     // a click clears the city or area
    QLabel* lblSort;
    QComboBox* cboContactSort;
    QPushButton* pbSearch0;
    QPushButton* pbNewContact;             // the list's add button, cmdAdd(0)
    QPushButton* cmdImportC;               // imports the contacts of a hotel-system export
    QPushButton* cmdContactCSV;            // fraOneOfMany(16)
    QGroupBox* fraPrintOptions;            // fraOneOfMany(14)
    QRadioButton* optPaper3;               // "Plain Paper"
    QRadioButton* optPaper2;               // "Letterhead"
    QPushButton* cmdPrintGLc;
    QLabel* lblCountGL;
    FlexGrid* grdSearch0;
    QMenu* mnuDialer;                      // the list's context menu of a contact row
    QAction* mnuDialerCreateLogbook;
    QAction* mnuDialerWebSite;

    // The list's choices, kept for its next search.
    int SelectBy = 10;
    int SortCode = 10;
    QString SortText = QStringLiteral("Rank and Name");

    void Prepare() override;
    void OtherTabPrepared(MainList other) override;
    void Loaded() override;
    void Emptied() override;
    void WindowActivated() override;
    std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const override { return {{MainGrid::Contacts, grdSearch0}}; }
    bool headerSorts(MainGrid, int) const override { return true; }
    void listDoubleClicked(MainGrid grid, int row) override;
    std::pair<QMenu*, QAction*> listMenu(MainGrid grid, int row) override;
    bool listPrintOffered() const override;
    void printList() override;
    void ApplyUser() override;
    // The guest list prints on the papers whose window has its routine, and not at all
    // without one.
    void ApplyOffered() override;

    // The search button: a logon first while nobody is logged on, then the search.
    void pbSearch_Click();
    // The search: the search right, the count guard of an unfiltered list, the search of the
    // tab's criteria and the list it fills.
    void search();
    // A "Select by" option (10 to 15): the list empties and the option shows its entry.
    void optAccess_Click(int index);
    void selectByChanged(int index);
    // "Add a Contact": the editor on a new contact, for who may maintain contacts.
    void pbNewContact_Click();
    // The criteria of the tab's controls, and those of its guest list.
    ContactCriteria criteria() const;
    GuestListCriteria guestListCriteria() const;
    // Fills the city or area box by the "Area" switch.
    void RefillPlaces();

    void cboContactSort_Click();
    void chkArea_Click();
    void chkStartWith_Click();
    void cboCityNames_Click();
    void txtSelect0_Change();
    void imgClearC_DblClick();
    void cmdContactCSV_Click();
    void cmdImportC_Click();
    void cmdPrintGLc_Click();
    // The dialer's items: a new logbook entry for the contact of a list row (the row under the
    // mouse), and the web site of the current row's contact.
    void mnuDialerCreateLogbook_Click(int row);
    void mnuDialerWebSite_Click();
    // Whether the contact of a list row has a web site (the menu offers the item only then).
    bool rowHasWebSite(int row) const;
    // Whether a contact of the list on show is closed (a printed list leaves its row empty).
    bool listedClosed(qint32 contactId) const { return m_closedListed.count(contactId) > 0; }
    // The words of the search the list shows, its print's subtitle.
    QString SearchDescription;

private:
    void fillList(std::unique_ptr<ContactPages> pages);
    bool mayUse(Right right, const QString& refusal) const;
    bool m_printing = false;
    bool m_creatingEntry = false;
    bool m_openingWebSite = false;
    std::unordered_set<qint32> m_closedListed; // the closed contacts of the list, as its rows are read
};

} // namespace brv
