// The restaurant booking window: searches free tables at one or every partner restaurant for
// the logbook entry's guest, lists up to three offered times per restaurant and books the one
// chosen. A confirmed booking goes back in the request and closes the window with 1.
#pragma once
#include "interfaces/OTSearchResult.h"
#include "interfaces/OTSettings.h"
#include "requests/frmOpenTable.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace brv {

class FlexGrid;

class frmOpenTable : public QDialog {
    Q_OBJECT
public:
    explicit frmOpenTable(std::shared_ptr<OpenTableRequest> request, QWidget* parent = nullptr);

    // False when no partner client could be made (the user has been told why): the window is
    // not to be shown.
    bool ready() const { return service != nullptr; }

    // The window's partner client (a test shortens its time-out).
    OTService* client() const { return service.get(); }

    void AddContact(const OTRestaurant& restaurant);
    const QString& GetConfirmationID() const { return ConfirmationID; }

    void cboTime_Click();
    void cmdSearch_Click();
    // A click on the cell of the grid's row and column (-1: below the last row).
    void grdSchedule_Click(int row, int col);
    void cmdSave_Click();
    void cmdExit_Click();
    void imgClear_DblClick();
    void picDropDown_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    void Form_Load();
    void InitScheduleGrid();
    void presetTime(const QString& time);
    OTRestaurant FindOTRestaurant(qint32 restaurantID) const;
    // The result a grid row lists when its restaurant is a contact; -1 otherwise.
    int resultOf(int row) const;
    bool bookable(int row, int col) const;
    bool busy() const { return service && service->busy(); }
    // While a partner request runs, nothing can be pressed and the window does not close.
    void setRequestRunning(bool running);

    std::shared_ptr<OpenTableRequest> m_request;
    std::vector<OTRestaurant> Restaurants;
    std::vector<OTSearchResult> SearchResults;
    std::vector<int> m_rowResults; // per data row of the grid: its result's position, or -1
    QString ConfirmationID;
    std::shared_ptr<OTService> service;
    bool m_saveWasEnabled = false;

    QLabel *lblHeading, *lblStartTime;
    QComboBox *cboRestaurant, *cboPartySize;
    std::array<QComboBox*, 3> cboTime{};
    QToolButton *imgClear, *picDropDown;
    QLineEdit *txtSelect, *txtPhone, *txtNotes;
    FlexGrid* grdSchedule;
    QPushButton *cmdSearch, *cmdSave, *cmdExit;
    QStatusBar* stsStatus;
};

} // namespace brv
