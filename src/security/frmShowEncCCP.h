// "Decrypt the Profiled Credit Cards": every stored card of a guest profile deciphered at once
// against the user's card-view password. Each card's attempt, right or wrong, is recorded
// with the profile's ID and the card's; a card is deciphered only once its attempt was
// recorded. The opener hands over the cards (ProfileCardViewRequest) and gets them back in
// clear in it; the window closes once the cards were shown.
#pragma once
#include "security/CardViews.h"

#include <QDialog>
#include <memory>

namespace brv {

class CardViewForm;

class frmShowEncCCP : public QDialog {
    Q_OBJECT
public:
    frmShowEncCCP(QWidget* parent, std::shared_ptr<ProfileCardViewRequest> request);

    // Its controls (CardViewForm): txtActualCCN(1) the password, cmdShowCCN, cmdExit.
    void cmdShowCCN_Click();
    void cmdExit_Click();

private:
    CardViewForm* m_form;
    std::shared_ptr<ProfileCardViewRequest> m_request;
};

} // namespace brv
