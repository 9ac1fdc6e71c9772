// The lost-and-found hub: the search page lists lost reports, found items or disposed items
// by one criterion and an optional category and opens their windows; the "Administration"
// page keeps the default dispositions, the item-ID-as-tag setting and the mass actions. Run
// as the station it logs its own user on and off.
#pragma once
#include "requests/frmLostAndFound.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace brv {

class FlexGrid;

class frmLostAndFound : public QDialog {
    Q_OBJECT
public:
    explicit frmLostAndFound(const LostAndFoundRequest& request, QWidget* parent = nullptr);

    // The frame and the station.
    void Form_Activate();
    void tsTab_Click(int index);
    void imgSafe_DblClick(int index);
    void cmdExit_Click();
    void imgPrint_DblClick();
    bool stationEnded() const { return m_stationEnded; }

    // The search page.
    void optSelect_Click(int index);
    void optSearch_Click(int index);
    void cmdSearch_Click();
    void cmdAdd_Click();
    void grdSearch_Click();
    void grdSearch_DblClick();
    void grdSearch_MouseUp(Qt::MouseButton button);
    void picDropDown_Click(int index);
    void clearList();

    // The administration page.
    void cmdSave_Click();
    void chkUseItemIdAsTag_Click();
    void lblPhotoPath_Click();
    void cmdDispose_Click();
    void cmdDeleteLF_Click(int index);

    QTabWidget* tsTab;
    QPushButton* cmdExit;
    QToolButton* imgLogo;
    QToolButton* imgPrint;
    std::array<QToolButton*, 2> imgSafe{};
    std::array<QRadioButton*, 3> optSelect{};
    std::array<QRadioButton*, 8> optSearch{};
    QLabel* lblSelect;
    QLabel* lblThrough;
    std::array<QLineEdit*, 5> txtSelect{};
    std::array<QToolButton*, 5> picDropDown{};
    QComboBox* cboSelect;
    QComboBox* cboCategory;
    QToolButton* imgClearCat;
    QPushButton* cmdSearch;
    QPushButton* cmdAdd;
    FlexGrid* grdSearch;
    QLabel* lblCounter;
    QComboBox* cboDefault;
    QComboBox* cboDisposition;
    QPushButton* cmdSave;
    QCheckBox* chkUseItemIdAsTag;
    QPushButton* lblPhotoPath;
    QPushButton* cmdDispose;
    std::array<QPushButton*, 2> cmdDeleteLF{};
    FlexGrid* grdWorking;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The steps of the builder, each one group of controls, in the order the window tabs
    // through them; the header's step returns its row.
    QHBoxLayout* buildHeader();
    void buildSearchPage();
    void buildAdministrationPage();
    void formatSearchGrid();
    void setCaption();
    void logOn();
    void endStation();
    bool textChecked(bool needed);
    void openItem(qint32 id);
    void refillLookupBoxes();
    void massAction(int action);

    bool m_station = false;
    bool m_stationEnded = false;
    bool m_skipNextLogon = false;
    bool m_activated = false;
    bool m_loading = true;
    bool m_tabBusy = false;
    bool m_useItemIdAsTag = false;
    int m_currentPage = 1;
    int m_currentList = 1;
    int m_searchOption = 7;
};

} // namespace brv
