// The logbook entry window's reach to other records (EntryRecordLinksUi.h).
#include "logbook/EntryRecordLinksUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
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
    // The three tests are tried in turn, so CheckSecurity is asked only for a user who is neither
    // an administrator nor restricted.
    const UserState& user = App().User;
    return user.IsAuthorized || user.IsRestricted || CheckSecurity(right, App().User);
}
// Cards: never a restricted user; an administrator; anyone else by the decrypt right.
bool mayViewCards() {
    const UserState& user = App().User;
    // The restricted flag is tested before the administrator's, so a user who carries both is
    // refused here, although mayUse lets the same user pass.
    if (user.IsRestricted) return false;
    return user.IsAuthorized || CheckSecurity(right::logbook::DecryptCreditCardNumber, App().User);
}

} // namespace

EntryRecordLinks::EntryRecordLinks(EntryWindowHost& host, const Controls& controls) : m_host(host), m_c(controls) {
    for (int i = 0; i < kRows; ++i) {
        // The button is the connection's context, so the connection ends with it. The lambda holds
        // this object's address and its own copy of the row index, so the object must stay in
        // place while the buttons can be clicked.
        QPushButton* b = m_c.cmdRolodex[size_t(i)];
        QObject::connect(b, &QPushButton::clicked, b, [this, i] { cmdRolodex_Click(i); });
    }
    // The pictures act on a click, and on a double-click once.
    OnPictureClick(m_c.imgReminder, [this] { imgReminder_DblClick(); });
    QObject::connect(m_c.cmdDocLink, &QPushButton::clicked, m_c.cmdDocLink, [this] { cmdDocLink_Click(); });
    QObject::connect(m_c.grdDocument, &FlexGrid::doubleClicked, m_c.grdDocument, [this] { grdDocument_DblClick(); });
    QObject::connect(m_c.cmdOther, &QPushButton::clicked, m_c.cmdOther, [this] { cmdOther_Click(); });
    QObject::connect(m_c.cmdUnsentMsg, &QPushButton::clicked, m_c.cmdUnsentMsg, [this] { cmdUnsentMsg_Click(); });
    for (QPushButton* b : m_c.cmdShowEncCC) QObject::connect(b, &QPushButton::clicked, b, [this] { cmdShowEncCC_Click(); });
}

void EntryRecordLinks::showCardButtons() {
    // A stored card counts only when its text is longer than 16 characters: a plain 16-digit
    // number gives 16 > 16, which is false, and the buttons stay hidden. The result holds until
    // the next call, so a change of the label or the user needs a new one.
    const bool offered = m_c.lblShowEncCC->text().size() > 16 && mayViewCards() && Launcher::has(win::frmShowEncCC);
    for (QPushButton* b : m_c.cmdShowEncCC) b->setVisible(offered);
}

void EntryRecordLinks::fillDocumentGrid() {
    // Row 0 is the heading. Cutting back to it comes before the ID test, so an unsaved entry shows
    // no links left from an earlier one.
    m_c.grdDocument->setRows(1);
    const qint32 id = m_host.logId();
    if (id <= 0) return;
    for (const DocumentLinkRow& row : GetCDocuments({QStringLiteral("L"), id}).rows) {
        // The old row count is the index of the row about to be added: with the heading alone r is
        // 1 and the grid grows to 2.
        const int r = m_c.grdDocument->rows();
        m_c.grdDocument->setRows(r + 1);
        m_c.grdDocument->setTextMatrix(r, 0, row.description);
        // Column 1 is the one grdDocument_DblClick opens, so the two must agree; column 3 keeps
        // the document's ID.
        m_c.grdDocument->setTextMatrix(r, 1, row.link);
        m_c.grdDocument->setTextMatrix(r, 3, QString::number(row.documentId));
    }
}

void EntryRecordLinks::cmdDocLink_Click() {
    // Links are kept under the entry's ID: an unsaved entry has none to keep them under.
    const qint32 logId = m_host.logId();
    if (logId <= 0) {
        Ui().msgBox(QStringLiteral("Logbook entry must be <Save>d before maintaining") +
                    QStringLiteral(" its document links.  Thank you."));
        return;
    }
    const EntryPrint shown = m_host.editedEntry().shown;
    const QString name = shown.firstName + QLatin1Char(' ') + shown.lastName;
    OpenModal(win::frmContactDoc, m_host.entryWindow(), {QStringLiteral("L"), logId, name});
    // Nothing comes back from the link window to say whether it changed a link, so the grid is
    // read again each time.
    fillDocumentGrid();
    App().LastActivityTime = Clock::now();
}

void EntryRecordLinks::grdDocument_DblClick() {
    const int r = m_c.grdDocument->row();
    // With the heading alone rows() is 1, so neither row 0 nor row 1 gets past this test.
    if (r < 1 || r >= m_c.grdDocument->rows()) return;
    OpenStoredLink(m_c.grdDocument->textMatrix(r, 1));
}

void EntryRecordLinks::cmdRolodex_Click(int index) {
    if (index < 0 || index >= kRows || !Launcher::has(win::frmGetContact)) return;
    try {
        App().Options.ContactSearchSource = qint16(index);
        // The choice comes back through this shared field. Zeroing it first keeps an ID from an
        // earlier pick from being taken as this row's when the picker closes without a choice.
        App().Handover.CurrentContactID = 0;
        OpenModal(win::frmGetContact, m_host.entryWindow(), m_host.rowValue(index).trimmed());
        if (App().Handover.CurrentContactID > 0) {
            m_host.chooseContact(App().Handover.CurrentContactID);
            m_c.imgMap->show();
        }
    } catch (const std::exception&) {
    }
    // This stands after the try block so that the row number is taken back after a caught
    // exception too; 16 lies outside the row indexes 0 to 14.
    App().Options.ContactSearchSource = 16;
}

void EntryRecordLinks::cmdOther_Click() {
    if (!mayUse(right::logbook::MaintainGuestNotifications)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Maintain Guest Notifications."));
        return;
    }
    // The editor and this method share the request, which is how the changed flag can be read once
    // the dialog has closed.
    const auto request = std::make_shared<OtherDataRequest>(OtherDataRequest{QStringLiteral("Notified")});
    frmOtherData editor(request, m_host.entryWindow());
    Ui().showModal(&editor);
    if (request->changed) {
        const QString kept = m_c.cboNotified->currentText();
        m_c.cboNotified->clear();
        GetOtherData(QStringLiteral("Notified"), m_c.cboNotified, false, false, false);
        // A text no longer in the list gives -1, which selects nothing and empties the edit field.
        // Setting the edit text afterwards therefore keeps the entry's value even when its list
        // item was removed.
        m_c.cboNotified->setCurrentIndex(m_c.cboNotified->findText(kept, Qt::MatchExactly));
        m_c.cboNotified->setEditText(kept);
    }
}

void EntryRecordLinks::imgReminder_DblClick() {
    const UserState& user = App().User;
    // This comes before mayUse, which would let a restricted user pass. The guest viewer is
    // refused whatever the option says, a restricted user only while NoMessaging is on.
    if (user.CurrentConcierge == kGuestViewer || (GetOption(opt::NoMessaging) && user.IsRestricted)) {
        Ui().msgBox(QStringLiteral("As a Guest or Restricted User you do not have") +
                    QStringLiteral(" the ability to use messaging.  Thank you."));
        return;
    }
    if (!mayUse(right::logbook::SendLogbookMessages)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Send Logbook Messages."));
        return;
    }
    if (m_host.logId() == 0) {
        Ui().msgBox(QStringLiteral("Logbook entry must be <Save>d before sending") + QStringLiteral(" a reminder.  Thank you."));
        return;
    }
    EntryReminderRequest request;
    request.logId = m_host.logId();
    request.referenceDate = m_host.editedEntry().shown.reference;
    OpenModal(win::frmSetMessager, m_host.entryWindow(), request);
}

void EntryRecordLinks::cmdUnsentMsg_Click() {
    if (!mayUse(right::logbook::ShowLogbookMessages)) {
        Ui().msgBox(QStringLiteral("You are not authorized to View Logbook Messages."));
        return;
    }
    if (m_host.logId() == 0) {
        Ui().msgBox(QStringLiteral("This logbook entry has not been saved.  There ") +
                    QStringLiteral("are no messages.  Thank you."));
        return;
    }
    OpenModal(win::frmLogbookMsgs, m_host.entryWindow(), m_host.logId());
}

void EntryRecordLinks::cmdShowEncCC_Click() {
    // The right is tested again at the click, because showCardButtons settled the buttons'
    // visibility earlier.
    if (!mayViewCards()) {
        Ui().msgBox(QStringLiteral("You are not authorized to Decrypt Credit Card ") + QStringLiteral("Numbers."));
        return;
    }
    auto request = std::make_shared<CardViewRequest>();
    request->source = QStringLiteral("L");
    // The card travels still enciphered; nothing is deciphered here.
    request->encipheredCard = m_c.lblShowEncCC->text();
    request->recordID = m_host.logId();
    if (request->recordID <= 0) {
        Ui().msgBox(QStringLiteral("Entry must be <Saved> before the credit card may be decrypted."));
        return;
    }
    OpenModal(win::frmShowEncCC, m_host.entryWindow(), request);
}

} // namespace brv
