// The guest itinerary window: finds a guest by name, or the guests arriving on a date,
// composes the chosen guest's itinerary from the guest's logbook entries and prints or mails
// it; prints the itineraries of a day's arrivals in one batch without preview.
#pragma once
#include "itineraries/ItineraryData.h"
#include "itineraries/ItineraryWindowUi.h"

class QLineEdit;
class QWidget;

namespace brv {

class frmItinerary : public ItineraryWindow {
    Q_OBJECT
public:
    // Opens with the logbook list's search text as the last name and searches for it.
    explicit frmItinerary(const QString& searchText, QWidget* parent = nullptr);

    void cmdGuestSelect_Click();
    void grdGuestSearch_DblClick(int row) override;
    void cmdByADate_Click();
    void cmdSearch_Click();
    void grdANames_DblClick(int row);
    void cmdPrintADate_Click();
    void cmdClose_Click(int index);
    void chkNoTime_Click();
    void picDropDown_Click();

protected:
    // The arrivals batch prints the same itineraries: offered with them.
    void offerPrints() override;

private:
    void formatNames(FlexGrid* grid, int columns);
    void fillNames(FlexGrid* grid, std::vector<GuestName> names, std::vector<GuestName>& held);

    QLineEdit *txtLastName, *txtSelect0;
    QPushButton *cmdGuestSelect, *cmdByADate, *cmdSearch, *cmdPrintADate, *cmdClose1;
    QToolButton* picDropDown0;
    QWidget* picFrame;
    FlexGrid* grdANames;
    std::vector<GuestName> m_names, m_arrivals;
    bool m_searchBusy = false, m_batchBusy = false;
};

} // namespace brv
