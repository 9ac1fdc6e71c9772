// "Decrypt the Profiled Credit Cards": every stored card of a guest profile deciphered at once
// against the user's card-view password. Each card's attempt, right or wrong, is recorded
// with the profile's ID and the card's; a card is deciphered only once its attempt was
// recorded. The opener hands over the cards (ProfileCardViewRequest) and gets them back in
// clear in it; the window closes once the cards were shown.
#pragma once
#include "security/CardViews.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class frmShowEncCCP : public QDialog {
    Q_OBJECT
public:
    frmShowEncCCP(QWidget* parent, std::shared_ptr<ProfileCardViewRequest> request);

    std::array<QLabel*, 41> lblCaption{};     // 0 the title, 40 password
    std::array<QLineEdit*, 2> txtActualCCN{}; // 1 the password (0 is not on this window)
    QPushButton* cmdShowCCN;
    QPushButton* cmdExit;
    QLabel* imgAbout;

    void cmdShowCCN_Click();
    void cmdExit_Click();

private:
    std::shared_ptr<ProfileCardViewRequest> m_request;
};

} // namespace brv
