// "Decrypt the Credit Card Number": the stored card of a logbook entry or of a found item,
// shown in clear against a reason and the user's card-view password. Every attempt, right or
// wrong, is recorded first; the card is shown only once its attempt was recorded. The opener
// hands over the card (CardViewRequest) and gets the clear number back in it.
#pragma once
#include "security/CardViews.h"

#include <QDialog>
#include <memory>

namespace brv {

class CardViewForm;

class frmShowEncCC : public QDialog {
    Q_OBJECT
public:
    frmShowEncCC(QWidget* parent, std::shared_ptr<CardViewRequest> request);

    // Its controls (CardViewForm): txtActualCCN(0) the reason, (1) the password, (2) the
    // number; cmdShowCCN, cmdExit.
    void cmdShowCCN_Click();
    void cmdExit_Click();

private:
    CardViewForm* m_form;
    std::shared_ptr<CardViewRequest> m_request;
};

} // namespace brv
