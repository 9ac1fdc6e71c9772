#include "security/frmShowEncCCP.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "requests/frmChangePWCC.h"
#include "security/Passwords.h"
#include "security/SecurityUi.h"
#include "security/modCryption.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmShowEncCCP");

// An empty stored text is no card: nothing to decipher and nothing to report.
std::optional<QString> decipher(const QString& enciphered, qint32 profileID) {
    if (enciphered.isEmpty()) return QString();
    return DecryptCC(enciphered, profileID);
}

} // namespace

frmShowEncCCP::frmShowEncCCP(QWidget* parent, std::shared_ptr<ProfileCardViewRequest> request)
    : QDialog(parent), m_request(request ? std::move(request) : std::make_shared<ProfileCardViewRequest>()) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Decrypt the Profiled Credit Cards"));

    lblCaption[0] = new QLabel(QStringLiteral("Decrypt the Profiled Credit Cards"), this);
    lblCaption[0]->setObjectName("lblCaption(0)");
    QFont bold = lblCaption[0]->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblCaption[0]->setFont(bold);
    lblCaption[40] = new QLabel(QStringLiteral("Enter Password:"), this);
    lblCaption[40]->setObjectName("lblCaption(40)");
    txtActualCCN[1] = NewPasswordBox(this, "txtActualCCN(1)");

    cmdShowCCN = new QPushButton(QStringLiteral("Decrypt CC Number"), this);
    cmdShowCCN->setObjectName("cmdShowCCN");
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);
    imgAbout = NewAboutLogo(this, "imgAbout");
    DefaultOnChange(txtActualCCN[1], cmdShowCCN);

    auto* heading = new QHBoxLayout;
    heading->addWidget(imgAbout);
    heading->addWidget(lblCaption[0], 1);
    auto* fields = new QFormLayout;
    fields->addRow(lblCaption[40], txtActualCCN[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdShowCCN);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(420, 160);

    connect(cmdShowCCN, &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmShowEncCCP::cmdExit_Click() { reject(); }

void frmShowEncCCP::cmdShowCCN_Click() {
    try {
        ProfileCardViewRequest& profile = *m_request;
        if (const QString refusal = ProfileCardViewRefusal(App().User); !refusal.isEmpty()) {
            Ui().msgBox(refusal);
            return;
        }
        QLineEdit* password = txtActualCCN[1];
        if (password->text().trimmed().isEmpty()) {
            Ui().msgBox(kEnterCardPassword);
            password->setFocus();
            return;
        }
        if (IsLogonNameAsPassword(password->text(), App().User)) {
            OpenModal(win::frmChangePWCC, this);
            password->clear();
            password->setFocus();
            return;
        }
        const bool right = CheckCCViewPW(password->text(), App().User);
        App().LastActivityTime = Clock::now();
        if (!right) {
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
            card.clearNumber = decipher(card.encipheredNumber, profile.profileID);
            card.clearExpiry = decipher(card.encipheredExpiry, profile.profileID);
        }
        accept();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), kForm, asProcError(e));
    }
}

} // namespace brv
