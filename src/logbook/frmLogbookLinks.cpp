// The logbook entry window's reach to other records: the entry's document links, a contact
// for a data-entry row, the guest-notification list, reminders, the entry's messages and
// history, and the view of the entry's stored card.
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/OtherDataBoxes.h"
#include "common/SafeOpen.h"
#include "common/frmOtherData.h"
#include "contacts/ContactDocs.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmContactDoc.h"
#include "requests/frmGetContact.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmSetMessager.h"
#include "requests/frmShowEncCC.h"
#include "security/CardViews.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace brv {

using namespace entry_window;

namespace {


// Administrators and restricted users pass; anyone else needs the position.
bool mayUse(Right right) {
    const UserState& user = App().User;
    // The right is looked up only when neither flag is set. Restricted users pass here, so a
    // caller that has to keep them out must test for that itself, as imgReminder_DblClick does.
    return user.IsAuthorized || user.IsRestricted || CheckSecurity(right, App().User);
}
// Cards: never a restricted user; an administrator; anyone else by the decrypt right.
bool mayViewCards() {
    const UserState& user = App().User;
    // Tested first, so that a user who is both restricted and authorized is refused.
    // AuthorizedToClone applies the same rule.
    if (user.IsRestricted) return false;
    return user.IsAuthorized || CheckSecurity(right::logbook::DecryptCreditCardNumber, App().User);
}

} // namespace

// The "cc" buttons show while the entry carries a stored card and the user may see cards.
void frmLogbook::showCardButtons() {
    // The length tells an enciphered card from an empty label or a plain 16-digit number. After a
    // clone with the card, the label holds the plain number, and one of 16 digits no longer brings
    // the buttons out.
    const bool offered = lblShowEncCC->text().size() > 16 && mayViewCards() && Launcher::has(win::frmShowEncCC);
    for (QPushButton* b : cmdShowEncCC) b->setVisible(offered);
}

void frmLogbook::fillDocumentGrid() {
    // Drops the old rows and keeps the heading. This happens before the id is tested, so an
    // unsaved entry does not go on showing the links of the one before it.
    grdDocument->setRows(1);
    const qint32 id = m_logId;
    if (id <= 0) return;
    for (const DocumentLinkRow& row : GetCDocuments({QStringLiteral("L"), id}).rows) {
        // The old row count is the index of the new row: with only the heading there, r is 1 and
        // the grid grows to 2.
        const int r = grdDocument->rows();
        grdDocument->setRows(r + 1);
        grdDocument->setTextMatrix(r, 0, row.description);
        // grdDocument_DblClick reads the link back from column 1, so the two have to agree on the
        // column.
        grdDocument->setTextMatrix(r, 1, row.link);
        grdDocument->setTextMatrix(r, 3, QString::number(row.documentId));
    }
}

void frmLogbook::cmdDocLink_Click() {
    // Links are kept under the entry's ID: an unsaved entry has none to keep them under.
    if (m_logId <= 0) {
        Ui().msgBox(QStringLiteral("Logbook entry must be <Save>d before maintaining") +
                    QStringLiteral(" its document links.  Thank you."));
        return;
    }
    const QString name = txtFirstName->text() + QLatin1Char(' ') + txtLastName->text();
    // The same "L" and id are used by fillDocumentGrid, so links added in the dialog are found
    // again by the refill below.
    OpenModal(win::frmContactDoc, this, {QStringLiteral("L"), m_logId, name});
    fillDocumentGrid();
    App().LastActivityTime = Clock::now();
}

void frmLogbook::grdDocument_DblClick() {
    const int r = grdDocument->row();
    // Row 0 is the heading and holds no link.
    if (r < 1 || r >= grdDocument->rows()) return;
    OpenStoredLink(grdDocument->textMatrix(r, 1));
}

// Looks up a contact for one row. The row's text goes to the contact window as the search, and the
// chosen id comes back through the shared handover state.
void frmLogbook::cmdRolodex_Click(int index) {
    if (index < 0 || index >= kRows || !Launcher::has(win::frmGetContact)) return;
    try {
        App().Options.ContactSearchSource = qint16(index);
        // Cleared before the window opens, so that an id above 0 afterwards can only stem from
        // this visit and not from an earlier one.
        App().Handover.CurrentContactID = 0;
        OpenModal(win::frmGetContact, this, txtTextBox[size_t(index)]->note().trimmed());
        if (App().Handover.CurrentContactID > 0) {
            // The label has to be set first: the calls below take no arguments and must find the
            // contact in the window itself.
            lblContactID->setText(QString::number(App().Handover.CurrentContactID));
            ShowContactPane();
            picContactFrame->hide();
            cmdSendAll_Click();
            // Emptied once used, so that the next reader of the handover state does not take this
            // contact for its own.
            App().Handover.CurrentContactID = 0;
            imgMap->show();
        }
    } catch (const std::exception&) {
    }
    // Runs after success and after a caught exception alike, so the row index set above does not
    // outlast the call.
    App().Options.ContactSearchSource = 16;
}

void frmLogbook::cmdOther_Click() {
    if (!mayUse(right::logbook::MaintainGuestNotifications)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Maintain Guest Notifications."));
        return;
    }
    // Shared with the editor, so that the changed flag can be read here once the dialog has
    // closed.
    const auto request = std::make_shared<OtherDataRequest>(OtherDataRequest{QStringLiteral("Notified")});
    frmOtherData editor(request, this);
    Ui().showModal(&editor);
    if (request->changed) {
        // The text is saved before the list is cleared and refilled, because clearing the combo
        // would lose what the user had entered.
        const QString kept = cboNotified->currentText();
        cboNotified->clear();
        GetOtherData(QStringLiteral("Notified"), cboNotified, false, false, false);
        // If the text is no longer in the list, findText gives -1 and nothing is selected; the
        // next line still puts the text back, so editing the list does not alter the entry.
        cboNotified->setCurrentIndex(cboNotified->findText(kept, Qt::MatchExactly));
        cboNotified->setEditText(kept);
    }
}

void frmLogbook::imgReminder_DblClick() {
    const UserState& user = App().User;
    // A guest is turned away in any case, a restricted user only while the NoMessaging option is
    // on. This has to come before mayUse, which lets restricted users through.
    if (user.CurrentConcierge == kGuestViewer || (GetOption(opt::NoMessaging) && user.IsRestricted)) {
        Ui().msgBox(QStringLiteral("As a Guest or Restricted User you do not have") +
                    QStringLiteral(" the ability to use messaging.  Thank you."));
        return;
    }
    if (!mayUse(right::logbook::SendLogbookMessages)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Send Logbook Messages."));
        return;
    }
    if (m_logId == 0) {
        Ui().msgBox(QStringLiteral("Logbook entry must be <Save>d before sending") + QStringLiteral(" a reminder.  Thank you."));
        return;
    }
    EntryReminderRequest request;
    request.logId = m_logId;
    // Taken from the box as it stands, so a date changed but not yet saved is the one passed on.
    request.referenceDate = txtSelect[0]->text();
    OpenModal(win::frmSetMessager, this, request);
}

void frmLogbook::cmdUnsentMsg_Click() {
    if (!mayUse(right::logbook::ShowLogbookMessages)) {
        Ui().msgBox(QStringLiteral("You are not authorized to View Logbook Messages."));
        return;
    }
    if (m_logId == 0) {
        Ui().msgBox(QStringLiteral("This logbook entry has not been saved.  There ") +
                    QStringLiteral("are no messages.  Thank you."));
        return;
    }
    OpenModal(win::frmLogbookMsgs, this, m_logId);
}

void frmLogbook::cmdShowEncCC_Click() {
    // Checked again here, so the rule does not hang on the button being hidden.
    if (!mayViewCards()) {
        Ui().msgBox(QStringLiteral("You are not authorized to Decrypt Credit Card ") + QStringLiteral("Numbers."));
        return;
    }
    auto request = std::make_shared<CardViewRequest>();
    request->source = QStringLiteral("L");
    request->encipheredCard = lblShowEncCC->text();
    request->recordID = m_logId;
    // The card is deciphered with the number of its record, and an unsaved entry has none yet.
    if (request->recordID <= 0) {
        Ui().msgBox(QStringLiteral("Entry must be <Saved> before the credit card may be decrypted."));
        return;
    }
    OpenModal(win::frmShowEncCC, this, request);
}

} // namespace brv
