// Tab 6 of "Interface Options", "ODS Limo Interface": the limousine dispatch's setup. The
// billing codes a ride may be charged to, the logbook category whose entries are limousine
// bookings, and for each field the dispatch request needs, the data-entry field of that
// category that supplies it. The tab reads its data the first time it is shown.
#pragma once
#include "interfaces/OdsStore.h"
#include "requests/frmOdsCodes.h"

#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace brv {

class frmInterfaceOpt;

class InterfaceOdsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 15;

    explicit InterfaceOdsPage(frmInterfaceOpt& window);

    // The category list, cboOdsLogCat, which the window fills as the partner tab's list.
    QComboBox* categoryList() const { return cboOdsLogCat; }

    // Reads the codes and the stored mapping the first time only.
    void LoadOdsTab();
    // Reads them again: the stored mapping replaces what the tab shows.
    void reloadOdsTab();
    void ReloadBillingCodes();
    // Offers the chosen category's data-entry fields on every row; matches them by name when asked.
    void LoadOdsLogbookFields(bool match);
    void AttemptOdsSync();
    void cboOdsLogCat_Click();
    void btnSaveODS_Click();
    void cmdAddOdsCode_Click();
    void cmdEditOdsCode_Click();
    void cmdDelOdsCode_Click();

    std::vector<OdsBillingCode> OdsBillingCodes;
    std::vector<OdsFieldMapping> OdsMappings;
    bool OdsAutoSync = false;

    QTreeWidget* lvOdsBillingCodes;
    QPushButton *cmdAddOdsCode, *cmdEditOdsCode, *cmdDelOdsCode;
    QComboBox* cboOdsLogCat;
    QWidget* pctOdsFieldPanel;
    std::array<QLineEdit*, kRows> txtReqItem{};
    std::array<QLabel*, kRows> imgBiArrow{};
    std::array<QComboBox*, kRows> cboLogItem{};
    QPushButton* btnSaveODS;

private:
    void listBillingCodes();
    // The selected code; none after the warning that asks for one (naming what it is for).
    const OdsBillingCode* selectedCode(const char* action);
    void openCodeEditor(OdsCodesRequest::Mode mode, const OdsBillingCode& code);
    // Rows shown: one per mapping row, at most the panel's.
    int shownRows() const;
    bool loaded = false;
    frmInterfaceOpt& m_window;
};

} // namespace brv
