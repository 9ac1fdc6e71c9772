// "Interface Options": the settings of the desk's interfaces to outside systems on numbered
// tabs. Tab 1 keeps the restaurant partner's settings, tab 2 links the partner's restaurant
// list to the contact directory; the hotel-system interfaces take tabs 3 to 6.
//
// Tabs keep their numbers whichever of them are present: tabNumber() and selectTab() speak
// of those numbers, and insertTab() puts a tab in its place among them.
#pragma once
#include <QDialog>
#include <array>
#include <map>

class QComboBox;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace brv {

class InterfacePartnerPage;
class InterfaceRestaurantsPage;

class frmInterfaceOpt : public QDialog {
    Q_OBJECT
public:
    explicit frmInterfaceOpt(QWidget* parent = nullptr);

    QTabBar* tbsTab;
    std::map<int, QWidget*> picTab; // the page of each tab number
    QPushButton* cmdExit;
    // The logbook category lists: 0 the partner's bookings (tab 1); 1 stands on a tab of the
    // hotel-system interfaces and is null while that tab is not there.
    std::array<QComboBox*, 2> cboCategory{};

    InterfacePartnerPage* partnerPage;
    InterfaceRestaurantsPage* restaurantsPage;

    // The number of the tab on show; 0 before the first is shown.
    int CurrentTab = 0;

    // Tabs by number.
    int tabNumber() const; // the selected tab's number; 0 with none
    bool hasTab(int number) const;
    void selectTab(int number); // as a click on the tab would
    void insertTab(int number, const QString& caption, QWidget* page);

    void Form_Load();
    void tbsTab_Click();
    void cmdExit_Click();

private:
    QStackedWidget* m_pages;
};

} // namespace brv
