/*
 * Shows one enciphered card in clear to a user who passes a row of gates. Each click runs through
 * them in order: the user's right, a saved record, a typed reason, the password and the log entry,
 * and whichever fails ends the click before the cipher is called. The request is shared with the
 * opener by shared_ptr, so an opener that keeps its own pointer can read the result after the
 * window is gone.
 */
#include "security/frmShowEncCC.h"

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
const QString kFormShowEncCC = QStringLiteral("frmShowEncCC");
} // namespace

// A null request is replaced by an empty one, so the handlers can use m_request without testing
// it.
frmShowEncCC::frmShowEncCC(QWidget* parent, std::shared_ptr<CardViewRequest> request)
    : QDialog(parent), m_request(request ? std::move(request) : std::make_shared<CardViewRequest>()) {
    setObjectName(kFormShowEncCC);
    setWindowTitle(QStringLiteral("Decrypt the Credit Card Number"));

    m_form = new CardViewForm(this, windowTitle(), CardViewForm::Boxes::ReasonPasswordNumber);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    resize(480, 220);

    connect(m_form->showButton(), &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(m_form->closeButton(), &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// Closes with Accepted whether or not a number was shown, so the result code does not tell the
// opener which it was.
void frmShowEncCC::cmdExit_Click() { accept(); }

void frmShowEncCC::cmdShowCCN_Click() {
    try {
        CardViewRequest& card = *m_request;
        // The openers' own checks, so that no opener can skip them.
        if (const QString refusal = CardViewRefusal(App().User); !refusal.isEmpty()) {
            Ui().msgBox(refusal);
            return;
        }
        // The record number goes into the log entry and into DecryptCC, which may build the key
        // from it, so zero or a negative number must not get further.
        if (card.recordID <= 0) {
            Ui().msgBox(kCardRecordNotSaved);
            return;
        }
        QLineEdit* reason = m_form->reason();
        QLineEdit* password = m_form->password();
        if (reason->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral(
                "Please enter the Reason why you wish to see the actual Credit Card Number.  Thank you."));
            reason->setFocus();
            return;
        }
        // A false answer ends the click with no password checked and no attempt logged.
        if (!m_form->passwordReady()) return;
        const bool right = CheckCCViewPW(password->text(), App().User);
        // Set before the result is looked at, so that a wrong password counts as activity too.
        App().LastActivityTime = Clock::now();
        if (!right) {
            // A failed insert changes nothing here, since this path ends without a number anyway.
            InsertLogbookCCV(false, card.recordID, card.source, reason->text(), App().User);
            Ui().msgBox(kCardPasswordMismatch);
            password->setFocus();
            return;
        }
        // Nothing is shown unless the attempt is on record.
        if (!InsertLogbookCCV(true, card.recordID, card.source, reason->text(), App().User)) return;
        // No stored card gives an empty number and counts as success, while nullopt means that
        // DecryptCC failed and has shown its box.
        const std::optional<QString> clear = card.encipheredCard.isEmpty()
                                                 ? std::optional<QString>(QString())
                                                 : DecryptCC(card.encipheredCard, card.recordID);
        // After a failure the box keeps its content, but the request still receives the nullopt,
        // so the opener can tell a failure from an empty card.
        if (clear) m_form->number()->setText(*clear);
        card.clearCard = clear;
        // With the text gone, a further click would find no card and overwrite clearCard with an
        // empty number, hence the disabled button below.
        card.encipheredCard.clear();
        // Another look takes another opening of the window.
        m_form->showButton()->setEnabled(false);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), kFormShowEncCC, asProcError(e));
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmShowEncCC.cpp"
