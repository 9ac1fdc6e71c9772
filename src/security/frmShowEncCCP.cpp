/*
 * Deciphers a whole list of profile cards with one password entry. The click handler checks the
 * user's right and the password once, then walks the cards of the shared request and writes number
 * and expiry into each card in place, where the opener finds them. Logging and deciphering
 * alternate card by card, so a break in the log stops the rest.
 */
#include "security/frmShowEncCCP.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "security/Passwords.h"
#include "security/CardViewFormUi.h"
#include "security/modCryption.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kFormShowEncCCP = QStringLiteral("frmShowEncCCP");

// An empty stored text is no card: nothing to decipher and nothing to report.
std::optional<QString> decipher(const QString& enciphered, qint32 profileID) {
    if (enciphered.isEmpty()) return QString();
    return DecryptCC(enciphered, profileID);
}

} // namespace

// Without a request an empty one is made, so m_request can be dereferenced everywhere.
frmShowEncCCP::frmShowEncCCP(QWidget* parent, std::shared_ptr<ProfileCardViewRequest> request)
    : QDialog(parent), m_request(request ? std::move(request) : std::make_shared<ProfileCardViewRequest>()) {
    setObjectName(kFormShowEncCCP);
    setWindowTitle(QStringLiteral("Decrypt the Profiled Credit Cards"));

    // The form has no box for a reason here; the reason that is logged comes with the request.
    m_form = new CardViewForm(this, windowTitle(), CardViewForm::Boxes::PasswordOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    resize(420, 160);

    connect(m_form->showButton(), &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(m_form->closeButton(), &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// Leaves the request as it stands and gives Rejected, while a right password ends in accept().
void frmShowEncCCP::cmdExit_Click() { reject(); }

void frmShowEncCCP::cmdShowCCN_Click() {
    try {
        ProfileCardViewRequest& profile = *m_request;
        if (const QString refusal = ProfileCardViewRefusal(App().User); !refusal.isEmpty()) {
            Ui().msgBox(refusal);
            return;
        }
        if (!m_form->passwordReady()) return;
        QLineEdit* password = m_form->password();
        const bool right = CheckCCViewPW(password->text(), App().User);
        // Stamped for a right and a wrong password alike, hence ahead of the branch.
        App().LastActivityTime = Clock::now();
        if (!right) {
            // One entry for each card asked for, not one for the click: a wrong password against
            // three cards gives three inserts. A failed insert ends the loop, but the mismatch box
            // still follows.
            for (const ProfileCard& card : profile.cards)
                if (!InsertProfileCCV(false, profile.profileID, card.profileCCID, profile.reason, App().User)) break;
            Ui().msgBox(kCardPasswordMismatch);
            password->setFocus();
            return;
        }
        // Each card is deciphered only once its attempt is on record; after a failure the
        // remaining cards stay as they are.
        for (ProfileCard& card : profile.cards) {
            if (!InsertProfileCCV(true, profile.profileID, card.profileCCID, profile.reason, App().User)) break;
            // The record number of the key is the profile's ID, not the card's, for number and
            // expiry alike. A text that cannot be deciphered leaves nullopt in its field and the
            // loop goes on with the next card.
            card.clearNumber = decipher(card.encipheredNumber, profile.profileID);
            card.clearExpiry = decipher(card.encipheredExpiry, profile.profileID);
        }
        // Reached after a broken-off loop as well, so Accepted does not promise that all cards are
        // in clear: if the second of three inserts fails, only the first card was filled in.
        accept();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), kFormShowEncCCP, asProcError(e));
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmShowEncCCP.cpp"
