// Tab 2 of "Interface Options", "Import Open Table Restaurant List": the partner's
// restaurants of the hotel's metropolitan area not linked yet ("Search List", from the file
// the site places in the database folder), and the contact search beside them. A concierge
// chooses a restaurant (a double-click, which also searches the contacts by its first word)
// and either makes a new contact of it ("Add Restaurant") or links the contact chosen in the
// search ("Update Selected Restaurant"); a restaurant whose contact was written is marked in
// the file and leaves the list.
#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;
class frmInterfaceOpt;
struct PartnerRestaurant;

class InterfaceRestaurantsPage : public QWidget {
    Q_OBJECT
public:
    explicit InterfaceRestaurantsPage(frmInterfaceOpt& window);

    // Both lists to their header rows and columns.
    void FormatInterfaceGrids();
    // The contact search by name, as a new window starts it.
    void startSearchByName();

    void cmdImport_Click();
    void grdIncoming_DblClick();
    void optAccess_Click(int index);
    void txtSelect_Change();
    void cmdSearch_Click();
    void grdSearch_DblClick();
    void cmdAdd_Click();
    void cmdSelect_Click();

private:
    QWidget* buildIncoming();
    QWidget* buildSearch();
    // The restaurant of the incoming list's current row.
    PartnerRestaurant currentRestaurant() const;
    // After a restaurant's contact was written: it is marked in the file and leaves the list.
    void markCurrentLinked();
    void clearChoices();
    void emptySearchResults();

    frmInterfaceOpt& m_window;
    QPushButton* cmdImport;
    FlexGrid* grdIncoming;
    std::array<QLabel*, 1> lblData{};
    QPushButton* cmdAdd;
    std::array<QRadioButton*, 3> optAccess{};
    std::array<QLabel*, 1> lblSelect{};
    std::array<QLineEdit*, 1> txtSelect{};
    std::array<QComboBox*, 1> cboSelect{};
    QPushButton* cmdSearch;
    FlexGrid* grdSearch;
    QLabel* lblRestaurant;
    QLabel* lblContactID;
    QPushButton* cmdSelect;
    // The contact search: 0 by name, 1 by address, 2 by keyword.
    int m_searchMode = 0;
    bool m_choosingContact = false;
};

} // namespace brv
