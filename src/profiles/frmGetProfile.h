// The profile picker ("Select Profile to Display"): finds guest profiles by last name, first
// name or profile type. Opened with a ProfilePickRequest, a double-click on a profile row
// hands the guest back in the request and closes; opened by F7 it only looks up.
#pragma once
#include "requests/frmGetProfile.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class FlexGrid;
class PickerSearchBar;

class frmGetProfile : public QDialog {
    Q_OBJECT
public:
    explicit frmGetProfile(QWidget* parent = nullptr, std::shared_ptr<ProfilePickRequest> request = {});
    ~frmGetProfile() override;

    // Whether a picker is open (F7 inside it opens no second one).
    static bool isOpen();

    // The search bar's controls (PickerSearchBar).
    QGroupBox* fraOneOfMany6;
    std::array<QRadioButton*, 3> optAccess{}; // 0 Last Name, 1 First Name, 2 Profile Type
    QLabel* lblSelect0;
    QLineEdit* txtSelect0;
    QComboBox* cboSelect0;
    QPushButton* cmdGetData0;
    QPushButton* cmdClose;
    FlexGrid* grdSearch;
    QLabel *lblCompany, *lblTitle;

    int SearchField = 0;

    void optAccess_Click(int index);
    void cmdGetData_Click();
    void grdSearch_Click();
    void grdSearch_DblClick();
    void cmdClose_Click();
    // The opener the picker copies into; "" for a look-up.
    Opener opener() const;

protected:
    void done(int result) override;

private:
    void InitSearchGrid();
    PickerSearchBar* m_searchBar;
    std::shared_ptr<ProfilePickRequest> m_request;
    bool m_clicking = false;
};

} // namespace brv
