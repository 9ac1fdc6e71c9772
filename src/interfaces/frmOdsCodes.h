// The limousine billing codes: a list to look up a code's ID (what a booking's billing field
// holds), or the editor of one code. The opener's request says which.
#pragma once
#include "requests/frmOdsCodes.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace brv {

class frmOdsCodes : public QDialog {
    Q_OBJECT
public:
    explicit frmOdsCodes(std::shared_ptr<OdsCodesRequest> request, QWidget* parent = nullptr);

    void LoadBillingCodes();
    void cmdCancel_Click();
    void cmdSave_Click();
    void txtOdsCode_Validate();

    QLabel* lblHeader;
    QStackedWidget* tabMain;
    QTreeWidget* lvOdsBillingCodes;
    QLineEdit *txtOdsID, *txtOdsCode, *txtDescription;
    QPushButton *cmdSave, *cmdCancel0, *cmdCancel1;

private:
    bool isDuplicate(const QString& code, const QString& description) const;
    // The editor shows the code as stored now, which a save then goes over.
    void reloadCode(qint16 id);
    std::shared_ptr<OdsCodesRequest> m_request;
};

} // namespace brv
