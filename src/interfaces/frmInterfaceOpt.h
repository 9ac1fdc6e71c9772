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

class InterfaceOdsPage;
class InterfacePartnerPage;
class InterfacePmsPage;
class InterfaceRestaurantsPage;
class InterfaceTranslationPage;
class InterfaceVertilincPage;

class frmInterfaceOpt : public QDialog {
    Q_OBJECT
public:
    explicit frmInterfaceOpt(QWidget* parent = nullptr);

    QTabBar* tbsTab;
    std::map<int, QWidget*> picTab; // the page of each tab number
    QPushButton* cmdExit;
    // The logbook category lists: 0 the partner's bookings (tab 1), 1 the translations' (tab 3).
    std::array<QComboBox*, 2> cboCategory{};

    InterfacePartnerPage* partnerPage;
    InterfaceRestaurantsPage* restaurantsPage;
    InterfaceTranslationPage* translationPage;
    InterfacePmsPage* pmsPage;
    InterfaceVertilincPage* vertilincPage;
    InterfaceOdsPage* odsPage;

    // The number of the tab on show; 0 before the first is shown.
    int CurrentTab = 0;

    // Tabs by number.
    int tabNumber() const; // the selected tab's number; 0 with none
    bool hasTab(int number) const;
    void selectTab(int number); // as a click on the tab would
    void insertTab(int number, const QString& caption, QWidget* page);

    void Form_Load();
    // Every list's columns, no rows: the restaurant tab's and the Vertilinc tab's.
    void FormatInterfaceGrids();
    void tbsTab_Click();
    void cmdExit_Click();
    // Escape closes the window as its own Close does.
    void reject() override;

private:
    QStackedWidget* m_pages;
    // Set while a tab switch is under way: a click it raises is ignored.
    bool m_tabSwitching = false;
};

} // namespace brv
