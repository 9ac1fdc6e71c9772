#include "security/frmShowEncCC.h"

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
const QString kForm = QStringLiteral("frmShowEncCC");
} // namespace

frmShowEncCC::frmShowEncCC(QWidget* parent, std::shared_ptr<CardViewRequest> request)
    : QDialog(parent), m_request(request ? std::move(request) : std::make_shared<CardViewRequest>()) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Decrypt the Credit Card Number"));

    auto label = [this](int index, const char* text) {
        lblCaption[index] = new QLabel(QString::fromLatin1(text), this);
        lblCaption[index]->setObjectName(QStringLiteral("lblCaption(%1)").arg(index));
        return lblCaption[index];
    };
    QLabel* title = label(0, "Decrypt the Credit Card Number");
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    label(39, "Reason for Viewing CC Number:");
    label(40, "Enter Password:");
    label(41, "Credit Card Number:");

    txtActualCCN[0] = new QLineEdit(this);
    txtActualCCN[0]->setObjectName("txtActualCCN(0)");
    txtActualCCN[0]->setMaxLength(250);
    SelectAllOnFocus(txtActualCCN[0]);
    txtActualCCN[1] = NewPasswordBox(this, "txtActualCCN(1)");
    txtActualCCN[2] = new QLineEdit(this);
    txtActualCCN[2]->setObjectName("txtActualCCN(2)");
    txtActualCCN[2]->setReadOnly(true);
    SelectAllOnFocus(txtActualCCN[2]);

    cmdShowCCN = new QPushButton(QStringLiteral("Decrypt CC Number"), this);
    cmdShowCCN->setObjectName("cmdShowCCN");
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);
    imgAbout = NewAboutLogo(this, "imgAbout");
    for (QLineEdit* box : txtActualCCN) DefaultOnChange(box, cmdShowCCN);

    auto* heading = new QHBoxLayout;
    heading->addWidget(imgAbout);
    heading->addWidget(title, 1);
    auto* fields = new QFormLayout;
    fields->addRow(lblCaption[39], txtActualCCN[0]);
    fields->addRow(lblCaption[40], txtActualCCN[1]);
    fields->addRow(lblCaption[41], txtActualCCN[2]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdShowCCN);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(480, 220);

    connect(cmdShowCCN, &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmShowEncCC::cmdExit_Click() { accept(); }

void frmShowEncCC::cmdShowCCN_Click() {
    try {
        CardViewRequest& card = *m_request;
        // The openers' own checks, so that no opener can skip them.
        if (const QString refusal = CardViewRefusal(App().User); !refusal.isEmpty()) {
            Ui().msgBox(refusal);
            return;
        }
        if (card.recordID <= 0) {
            Ui().msgBox(kCardRecordNotSaved);
            return;
        }
        QLineEdit* reason = txtActualCCN[0];
        QLineEdit* password = txtActualCCN[1];
        if (reason->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral(
                "Please enter the Reason why you wish to see the actual Credit Card Number.  Thank you."));
            reason->setFocus();
            return;
        }
        if (password->text().trimmed().isEmpty()) {
            Ui().msgBox(kEnterCardPassword);
            password->setFocus();
            return;
        }
        // Still the card-view password a reset gave: the user chooses one first.
        if (IsLogonNameAsPassword(password->text(), App().User)) {
            OpenModal(win::frmChangePWCC, this);
            password->clear();
            password->setFocus();
            return;
        }
        const bool right = CheckCCViewPW(password->text(), App().User);
        App().LastActivityTime = Clock::now();
        if (!right) {
            InsertLogbookCCV(false, card.recordID, card.source, reason->text(), App().User);
            Ui().msgBox(kCardPasswordMismatch);
            password->setFocus();
            return;
        }
        // Nothing is shown unless the attempt is on record.
        if (!InsertLogbookCCV(true, card.recordID, card.source, reason->text(), App().User)) return;
        const std::optional<QString> clear = card.encipheredCard.isEmpty()
                                                 ? std::optional<QString>(QString())
                                                 : DecryptCC(card.encipheredCard, card.recordID);
        if (clear) txtActualCCN[2]->setText(*clear);
        card.clearCard = clear;
        card.encipheredCard.clear();
        // Another look takes another opening of the window.
        cmdShowCCN->setEnabled(false);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), kForm, asProcError(e));
    }
}

} // namespace brv
