// The logbook entry window's clones (EntryClonesUi.h).
#include "logbook/EntryClonesUi.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowStateUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/frmInputBox.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "security/Passwords.h"
#include "security/Rights.h"
#include "security/modCryption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace brv {

using namespace entry_window;

namespace {

// The card as the card guard masks it in a row: every digit but the last four an "x".
QString cloneMaskedCard(const QString& card) {
    // A text of four characters or fewer comes back unmasked. A longer one keeps its length:
    // sixteen digits ending in 1234 become twelve "x" and 1234. Separators are masked like digits,
    // so the result matches a row only if the card was masked there from the same text.
    if (card.size() <= 4) return card;
    return QString(card.size() - 4, QLatin1Char('x')) + card.right(4);
}

} // namespace

// The host, the state and the other parts are held by reference and the control pointers are
// copied, so all of them must outlive this object.
EntryClones::EntryClones(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryFrontPage& front,
                         EntryDataPanel& panel, EntryStore& store, EntryBookingLinks& booking)
    : m_host(host), m_state(state), m_c(controls), m_front(front), m_panel(panel), m_store(store), m_booking(booking) {
    // The button is also the connection's context, so the connection ends with it. The lambda
    // holds this object, which must therefore still exist whenever the button can be clicked.
    QObject::connect(m_c.cmdCloneEntry, &QPushButton::clicked, m_c.cmdCloneEntry, [this] { cmdCloneEntry_Click(); });
    QObject::connect(m_c.cmdClone, &QPushButton::clicked, m_c.cmdClone, [this] { cmdClone_Click(); });
}

// The answers are the message box numbers for Yes (6), No (7) and Cancel (2). Both callers ask
// before they change anything and return on 2, so a cancelled clone leaves the window as it was.
// cardRecord goes to DecryptCC with the enciphered text, so it has to be the ID of the entry that
// card belongs to.
int EntryClones::AuthorizedToClone(const QString& enciphered, qint32 cardRecord, bool checkRight) {
    try {
        if (checkRight) {
            const UserState& user = App().User;
            // A restricted user is refused even when authorized; the single right is looked up
            // only for a user who is neither restricted nor authorized.
            const bool may = !user.IsRestricted && (user.IsAuthorized || CheckSecurity(right::logbook::DecryptCreditCardNumber, App().User));
            // Yes gives 7 here, not 6: the user agrees to go on without the card. No is the
            // default button and cancels the clone.
            if (!may)
                return Ui().msgBox(QStringLiteral("You are not authorized to Clone Credit Card Numbers.") + kCRLF +
                                       QStringLiteral("Do you wish to continue to Clone this entry without ") + kCRLF +
                                       QStringLiteral("the Credit Card?"),
                                   vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                                   QStringLiteral("Unable to Clone Credit Card")) == vb::vbYes
                           ? 7
                           : 2;
        }
        // Each round opens a new box. Only an accepted password breaks out of the loop to the
        // deciphering; every other way out returns 2 or 7.
        for (;;) {
            frmInputBox box(m_host.entryWindow());
            box.lblMessage->setText(
                QStringLiteral("You must enter your Credit Card password when Cloning a Logbook Entry that contains a "
                               "Credit Card.") +
                kCRLF + kCRLF +
                QStringLiteral("Please enter your password below or type the word SKIP to continue without cloning the "
                               "Credit Card."));
            box.txtText->clear();
            box.txtText->setEchoMode(QLineEdit::Password);
            box.setWindowTitle(QStringLiteral("Enter Credit Card Password"));
            Ui().showModal(&box);
            const QString typed = box.answer();
            // An empty answer cancels the whole clone and is not treated as a wrong password.
            if (typed.isEmpty()) return 2;
            const QString upper = typed.toUpper();
            // The word counts in any letter case, and also with the single quotes around it. It is
            // tested before the password check, so it brings no "not valid" message.
            if (upper == QLatin1String("SKIP") || upper == QLatin1String("'SKIP'")) return 7;
            if (CheckCCViewPW(typed, App().User)) break;
            if (Ui().msgBox(QStringLiteral("The password you entered is not valid.") + kCRLF +
                                QStringLiteral("Click YES to re-enter your password or NO to cancel."),
                            vb::vbYesNo | vb::vbExclamation, QStringLiteral("Invalid Password")) != vb::vbYes)
                return 2;
        }
        // A card that cannot be deciphered leaves the clone without one.
        m_c.lblShowEncCC->setText(DecryptCC(enciphered, cardRecord).value_or(QString()));
        return 6;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("AuthorizedToClone"), QStringLiteral("frmLogbook"), asProcError(e));
        // After an error the clone goes on without the card, and the callers then clear the label.
        return 7;
    }
}

// The first row that shows the card masked is emptied: a clone without the card keeps no
// trace of it.
void EntryClones::emptyMaskedCardRow(const QString& card) {
    // cloneMaskedCard returns so short a text unmasked, and an empty one would be found in the
    // very first row, which would then lose its value.
    if (card.size() <= 4) return;
    const QString masked = cloneMaskedCard(card);
    for (NoteBox* row : m_c.txtTextBox)
        if (row->note().contains(masked)) {
            // The row's whole text goes, not just the masked number within it.
            row->setNote(QString());
            return;
        }
}

// The order matters: the card question comes first, then the window is turned into a new entry,
// then the panel rows are filled from the old note, corrected and saved.
void EntryClones::cmdCloneEntry_Click() {
    try {
        const QString card = m_c.lblShowEncCC->text();
        const qint32 id = m_store.logId();
        // Only a text longer than 16 characters is taken for an enciphered card. An empty label or
        // a plain 16-digit number raises no question.
        const bool carries = card.size() > 16;
        bool withCard = false;
        if (carries) {
            const int answer = AuthorizedToClone(card, id, true);
            if (answer == 2) return;
            withCard = answer == 6;
        }
        QString plainCard;
        if (carries && !withCard) {
            // The plain number serves only to find its masked form in the rows later. It must be
            // deciphered under the old ID, which is why `id` was read before setLogId(0).
            if (id > 0) plainCard = DecryptCC(card, id).value_or(QString());
            // The clone is a new entry: without the card it carries none.
            m_c.lblShowEncCC->clear();
        }
        m_c.cmdShowEncCC[0]->hide();
        m_c.cmdShowEncCC[1]->hide();

        // The new entry is stored in the current logbook: the main window's next search reads it.
        const MainList list = CurrentMainList();
        MainWindowLists::showCurrentLogbook();
        // `list` was read before the switch to the current logbook, so the cut falls on the list
        // that was current until then.
        CutEntryListToHeading(list);

        // Stays raised while the controls are rewritten; the catch lowers it too, so an error
        // cannot leave it set.
        m_state.loading = true;
        m_state.WhichLog = kCurrentLog;
        m_store.setLogId(0);
        m_c.lblWhoEntered->setText(App().User.CurrentConcierge);
        m_c.lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
        // The old note with its block where the desk keeps it.
        m_c.txtDescription->setNote(m_c.txtLogEntry->note());
        // The span has to be copied before forgetSpan below drops it, just as the note is copied
        // before txtLogEntry is emptied.
        m_c.txtDescription->keepSpan(m_c.txtLogEntry->keptSpan(), m_c.txtLogEntry->spanWritten());
        m_c.txtMsgNotes->setNote(QString());
        m_c.txtLogEntry->setNote(QString());
        m_c.txtLogEntry->forgetSpan();
        for (QCheckBox* b : {m_c.chkComplete, m_c.chkOnHold, m_c.chkPending, m_c.chkCancelled}) m_front.setBox(b, false);
        m_c.cboNotified->setCurrentIndex(-1);
        m_c.cboNotified->setEditText(QString());
        m_c.lblCancelValue->setText(QStringLiteral("False"));
        m_c.lblCompleteValue->setText(QStringLiteral("False"));
        // The status is held in the boxes, in the two value labels and in these flags, so all
        // three are reset together.
        m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
        for (QWidget* w : {static_cast<QWidget*>(m_c.cmdSaveAText), static_cast<QWidget*>(m_c.cmdCloneEntry),
                           static_cast<QWidget*>(m_c.lblArchived), static_cast<QWidget*>(m_c.imgOTEntry),
                           static_cast<QWidget*>(m_c.cmdUnsentMsg), static_cast<QWidget*>(m_c.lblLastUpdate)})
            w->hide();
        for (QWidget* w : {static_cast<QWidget*>(m_c.cmdClear), static_cast<QWidget*>(m_c.cmdDelete),
                           static_cast<QWidget*>(m_c.cmdSave[0]), static_cast<QWidget*>(m_c.cmdSave[1]),
                           static_cast<QWidget*>(m_c.cmdSave[2])})
            w->show();
        for (QLineEdit* box : {m_c.txtSelect[0], m_c.txtSelect[1], m_c.txtSelect[2], m_c.txtRoomNumber}) box->clear();
        m_state.loading = false;
        m_c.txtSelect[0]->setFocus();
        m_state.DataChanged = true;

        // The panel reads the old values from the note; its save then leaves only their lines
        // as the new entry's note (none for a category without panel rows).
        m_panel.imgShowForm_Click();
        m_state.InProgressFlag = false;
        m_panel.takeNoteAsLines();
        // Both corrections work on the rows imgShowForm_Click has filled and must come before the
        // panel's save, or the old booking and the masked card would be saved into the new entry's
        // note.
        if (holdsId(m_c.lblOpenTableID)) m_booking.resetBooking(true);
        if (!plainCard.isEmpty()) emptyMaskedCardRow(plainCard);
        m_host.save(EntryWindowHost::SaveStep::Panel);
        m_host.stopStepping();
        // Set again after the panel's save, so the clone ends marked as changed whatever that step
        // did to the flag.
        m_state.DataChanged = true;
    } catch (const std::exception& e) {
        m_state.loading = false;
        ShowFormError(QStringLiteral("cmdCloneEntry_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

// Unlike cmdCloneEntry_Click, this only fills the rows of the entry already open: it resets no
// status and saves nothing itself. The card question skips the check of the right and asks for the
// password alone.
void EntryClones::cmdClone_Click() {
    // The last entry stored by Save and Repeat is named by m_c.lblKey; its card stays with it in the
    // database and is read from there.
    const qint32 key = qint32(vb::val(m_c.lblKey->text().trimmed()));
    // A card in the label comes first; the stored entry is read only when the label has none. An
    // empty lblKey gives key 0, which skips both that read and the deciphering below.
    QString card = m_c.lblShowEncCC->text().size() > 16 ? m_c.lblShowEncCC->text() : QString();
    if (card.isEmpty() && key > 0)
        if (const auto last = GetTheLogEntry(key, kCurrentLog)) card = last->EncCC.size() > 16 ? last->EncCC : QString();
    bool withCard = false;
    if (!card.isEmpty()) {
        const int answer = AuthorizedToClone(card, key, false);
        if (answer == 2) return;
        withCard = answer == 6;
    }
    QString plainCard;
    if (!card.isEmpty() && !withCard) {
        if (key > 0) plainCard = DecryptCC(card, key).value_or(QString());
        m_c.lblShowEncCC->clear();
    }
    m_c.cmdShowEncCC[0]->hide();
    m_c.cmdShowEncCC[1]->hide();
    // A row whose last value was empty is left as it stands, not cleared.
    for (int i = 0; i < kRows; ++i)
        if (!m_panel.LastDEValues[size_t(i)].isEmpty()) m_c.txtTextBox[size_t(i)]->setNote(m_panel.LastDEValues[size_t(i)]);
    // The clone lets go of the booking; the contact's restaurant is read again.
    m_booking.resetBooking(true);
    // Like the release of the booking, this has to follow the loop, which could otherwise put the
    // masked card back into its row.
    if (!plainCard.isEmpty()) emptyMaskedCardRow(plainCard);
}

} // namespace brv
