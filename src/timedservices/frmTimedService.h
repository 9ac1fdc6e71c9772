// The timed services window: a tab strip over seven pages (booking, sheets, services,
// providers, provider services, logbook links, purge), each page its own part. The frame
// guards the tabs with the user's AddOns rights before a page changes, prepares a page as it
// is entered, and keeps the date boxes' keys and calendar.
#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace brv {

class TSBookingPage;
class TSSheetsPage;
class TSPurgePage;
class TSServicesPage;
class TSProvidersPage;
class TSProviderServicesPage;
class TSLogLinkPage;

class frmTimedService : public QDialog {
    Q_OBJECT
public:
    explicit frmTimedService(QWidget* parent = nullptr);

    // The tab strip: tab is 1 to 7. A refused tab shows its message and returns to tab 1.
    void tbsTab_Click(int tab);
    int currentTab() const { return m_currentTab; }
    void picDropDown_Click(int index);
    void cmdClose_Click();
    void imgLogo_Click();
    TSBookingPage& bookingPage() { return *m_booking; }
    TSSheetsPage& sheetsPage() { return *m_sheets; }
    TSServicesPage& servicesPage() { return *m_services; }
    TSProvidersPage& providersPage() { return *m_providers; }
    TSProviderServicesPage& providerServicesPage() { return *m_providerServices; }
    TSLogLinkPage& logLinkPage() { return *m_logLinks; }
    TSPurgePage& purgePage() { return *m_purge; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    // Lays out the pages' grids: headers, widths, alignment and the week grids' day names.
    void FormatGrids();
    bool mayEnter(int tab) const;
    void prepareTab(int tab);
    void showTab(int tab);
    QLineEdit* dateBox(int index) const;

    QLabel* lblCaption11;
    QToolButton* imgLogo0;
    QTabBar* tbsTab;
    QStackedWidget* pages;
    std::array<QWidget*, 8> picTSFrame{};
    QPushButton* cmdClose;
    TSBookingPage* m_booking = nullptr;
    TSSheetsPage* m_sheets = nullptr;
    TSPurgePage* m_purge = nullptr;
    TSServicesPage* m_services = nullptr;
    TSProvidersPage* m_providers = nullptr;
    TSProviderServicesPage* m_providerServices = nullptr;
    TSLogLinkPage* m_logLinks = nullptr;
    int m_currentTab = 1;
    bool m_quiet = false;
};

} // namespace brv
