// The logbook entry window's commands on a whole entry: stepping through the opener's list,
// deleting, cloning and notes on archived entries.
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/frmInputBox.h"
#include "common/modCommon.h"
#include "contacts/ContactStore.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookArchive.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOpenTable.h"
#include "security/Passwords.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/modCryption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace brv {

using namespace entry_window;

namespace {



// The card as the card guard masks it in a row: every digit but the last four an "x".
QString maskedCard(const QString& card) {
    if (card.size() <= 4) return card;
    return QString(card.size() - 4, QLatin1Char('x')) + card.right(4);
}

} // namespace

// ---- Stepping -------------------------------------------------------------------------------

void frmLogbook::imgNext_DblClick(int index) {
    // A double-click that arrives while a step is still loading is dropped. The flag is lowered
    // after the catch block, so a load that failed with an exception does not block later steps.
    if (m_state.StepBusy) return;
    const qsizetype count = m_request.stepIds.size();
    // An empty list or a position outside it ends the step here. cmdCloneEntry_Click sets the
    // position to -1 for this purpose, since a clone has no place in the opener's list.
    if (m_request.stepIndex < 0 || m_request.stepIndex >= count) return;
    // A guest viewer's change flags are dropped first, so the save question below is not put to
    // them.
    if (guestViewer()) {
        m_state.DataChanged = false;
        m_state.DEDataChanged = false;
    }
    // Unsaved edits are offered for saving as Close offers them; a failed save keeps the entry.
    if (shown(cmdSave[0]) && (m_state.DataChanged || m_state.DEDataChanged) &&
        Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes) {
        // The panel's rows are saved before the entry itself, so that SaveLogEntry runs on an
        // entry that already has them. SaveClickDone still false means the panel save did not go
        // through, and the step is given up.
        if (m_state.DEDataChanged && shown(picFrame[2])) {
            cmdSave_Click(2);
            if (!m_state.SaveClickDone) return;
        }
        // The position has not moved yet, so returning here leaves stepIndex and the entry on show
        // in agreement.
        if (!m_store->SaveLogEntry()) return;
    }
    m_panel->LastEntryType.clear();
    // Reached after a save, after the answer No, or with nothing to save. On No this is where the
    // edits are let go.
    m_state.DataChanged = false;
    m_state.DEDataChanged = false;
    m_state.StepBusy = true;
    try {
        // A reference, so that moving it moves the request's own position and the next step starts
        // from there.
        int& at = m_request.stepIndex;
        // Index 0 steps forward and 1 steps back; at either end the position stays and the same
        // entry is loaded again. With three entries and position 1, index 0 gives position 2: the
        // forward arrow hides, as 3 < 3 fails, and the back arrow shows.
        if (index == 0 && at + 1 < count) ++at;
        else if (index == 1 && at > 0) --at;
        imgNext[0]->setVisible(at + 1 < count);
        imgNext[1]->setVisible(at > 0);
        // The id has to be set first, because loadEntry takes no argument and works from what the
        // store holds.
        m_store->setLogId(m_request.stepIds.at(at));
        // The flag is raised only around the load, and the catch lowers it too, so a failed load
        // cannot leave the window marked as loading.
        m_state.loading = true;
        m_store->loadEntry();
        m_state.loading = false;
        // The labels differ when the loaded entry has another profile ID than lblPicProfileID
        // still holds. Frame 0 then takes the place of frame 1.
        if (lblPicProfileID->text() != lblProfileID->text()) {
            picFrame[0]->show();
            picFrame[1]->hide();
        }
        m_store->SetStatusFlags();
        // Without a chosen category the first test fails and CheckForAnyDE is not asked at all.
        imgShowForm->setVisible(cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0);
        // Cleared a second time, after the load has filled the fields: a flag raised by that
        // filling would bring up the save question at the next step though the user had typed
        // nothing.
        m_state.DataChanged = false;
        m_state.DEDataChanged = false;
        SetDisplayOptions();
        // This comes after SetDisplayOptions so that its hiding has the last word: without a ready
        // database the entry can be read but not saved, deleted or cleared.
        if (!App().DatabaseReady)
            for (QWidget* w : {static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClear)})
                w->hide();
    } catch (const std::exception& e) {
        m_state.loading = false;
        ShowFormError(QStringLiteral("imgNext_DblClick"), QStringLiteral("frmLogbook"), asProcError(e));
    }
    m_state.StepBusy = false;
}

// ---- Deleting -------------------------------------------------------------------------------

// ---- Cloning --------------------------------------------------------------------------------

int frmLogbook::AuthorizedToClone(const QString& enciphered, qint32 cardRecord, bool checkRight) {
    // The result follows the message box answers: 6 clones with the card, 7 clones without it, 2
    // gives up the clone. Only on 6 has lblShowEncCC been rewritten, so callers act on the other
    // two themselves.
    try {
        // cmdCloneEntry_Click asks for the right and the password; cmdClone_Click passes false and
        // goes straight to the password.
        if (checkRight) {
            const UserState& user = App().User;
            // The restricted flag outweighs the others: a user who is both restricted and
            // authorized is refused, as in mayViewCards.
            const bool may = !user.IsRestricted && (user.IsAuthorized || CheckSecurity(right::logbook::DecryptCreditCardNumber, App().User));
            // Lacking the right does not stop the clone, only the card. Yes returns 7 and anything
            // else 2, with No as the default button so that a stray Enter changes nothing.
            if (!may)
                return Ui().msgBox(QStringLiteral("You are not authorized to Clone Credit Card Numbers.") + kCRLF +
                                       QStringLiteral("Do you wish to continue to Clone this entry without ") + kCRLF +
                                       QStringLiteral("the Credit Card?"),
                                   vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                                   QStringLiteral("Unable to Clone Credit Card")) == vb::vbYes
                           ? 7
                           : 2;
        }
        // Asks until the password is right, the user skips, or the user gives up. Each round
        // builds a new box, so nothing typed before is carried over.
        for (;;) {
            frmInputBox box(this);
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
            // An empty answer gives up the whole clone; going on without the card takes the word
            // SKIP.
            if (typed.isEmpty()) return 2;
            const QString upper = typed.toUpper();
            // Tested ahead of the password and in any letter case, with or without the single
            // quotes, so "skip" is not checked as a password.
            if (upper == QLatin1String("SKIP") || upper == QLatin1String("'SKIP'")) return 7;
            if (CheckCCViewPW(typed, App().User)) break;
            if (Ui().msgBox(QStringLiteral("The password you entered is not valid.") + kCRLF +
                                QStringLiteral("Click YES to re-enter your password or NO to cancel."),
                            vb::vbYesNo | vb::vbExclamation, QStringLiteral("Invalid Password")) != vb::vbYes)
                return 2;
        }
        // A card that cannot be deciphered leaves the clone without one.
        lblShowEncCC->setText(DecryptCC(enciphered, cardRecord).value_or(QString()));
        // The label now holds the plain number. DecryptCC needs the old record's number along with
        // the text, so the enciphered form would be of no use under the clone's new number.
        return 6;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("AuthorizedToClone"), QStringLiteral("frmLogbook"), asProcError(e));
        // An error counts as "without the card", so the caller clears the label and goes on
        // cloning.
        return 7;
    }
}

// The first row that shows the card masked is emptied: a clone without the card keeps no
// trace of it.
void frmLogbook::emptyMaskedCardRow(const QString& card) {
    // maskedCard returns so short a text unmasked, and an empty one is contained in every note, so
    // going on could empty a row that has nothing to do with a card.
    if (card.size() <= 4) return;
    const QString masked = maskedCard(card);
    for (NoteBox* row : txtTextBox)
        if (row->note().contains(masked)) {
            // The mask may stand among other words in the row; the whole note goes, not just the
            // number.
            row->setNote(QString());
            return;
        }
}

// Turns the entry on show into a new, unsaved one. The card is settled first, so that cancelling
// leaves the window as it was; then the id and the marks of the old entry are reset, the panel is
// refilled from the old note, and the panel's save writes the rows back as the new note.
void frmLogbook::cmdCloneEntry_Click() {
    try {
        const QString card = lblShowEncCC->text();
        // Taken before the id is set to 0 below, since the old card can be deciphered only with
        // the old entry's number.
        const qint32 id = logId();
        // Longer than 16 characters means an enciphered card. A plain 16-digit number or an empty
        // label does not count and raises no question.
        const bool carries = card.size() > 16;
        bool withCard = false;
        if (carries) {
            const int answer = AuthorizedToClone(card, id, true);
            if (answer == 2) return;
            withCard = answer == 6;
        }
        QString plainCard;
        if (carries && !withCard) {
            // Deciphered only to find the row that shows this card masked; that row is emptied
            // further down. An unsaved entry has no number to decipher with, and plainCard stays
            // empty.
            if (id > 0) plainCard = DecryptCC(card, id).value_or(QString());
            // The clone is a new entry: without the card it carries none.
            lblShowEncCC->clear();
        }
        cmdShowEncCC[0]->hide();
        cmdShowEncCC[1]->hide();

        // The new entry is stored in the current logbook: the main window's next search reads it.
        const MainList list = CurrentMainList();
        // The list in use was noted before this switch, so the cut below applies to the one the
        // user came from.
        MainWindowLists::showCurrentLogbook();
        CutEntryListToHeading(list);

        m_state.loading = true;
        m_state.WhichLog = kCurrentLog;
        // Id 0 marks an entry that is not stored yet; links, reminders and messages refuse to work
        // on it.
        m_store->setLogId(0);
        lblWhoEntered->setText(App().User.CurrentConcierge);
        lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
        // The old note must be copied here before txtLogEntry is emptied two lines on, or its text
        // would be lost to the clone.
        txtDescription->setNote(txtLogEntry->note());
        txtMsgNotes->setNote(QString());
        txtLogEntry->setNote(QString());
        for (QCheckBox* b : {chkComplete, chkOnHold, chkPending, chkCancelled}) m_front->setBox(b, false);
        cboNotified->setCurrentIndex(-1);
        // Setting the index to -1 does not remove text typed by hand when the index was -1
        // already, so the edit text is cleared as well.
        cboNotified->setEditText(QString());
        lblCancelValue->setText(QStringLiteral("False"));
        lblCompleteValue->setText(QStringLiteral("False"));
        m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
        for (QWidget* w : {static_cast<QWidget*>(cmdSaveAText), static_cast<QWidget*>(cmdCloneEntry),
                           static_cast<QWidget*>(lblArchived), static_cast<QWidget*>(imgOTEntry),
                           static_cast<QWidget*>(cmdUnsentMsg), static_cast<QWidget*>(lblLastUpdate)})
            w->hide();
        for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete),
                           static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                           static_cast<QWidget*>(cmdSave[2])})
            w->show();
        // The dates and the room belong to the old stay and have to be entered anew; the guest's
        // name is kept.
        for (QLineEdit* box : {txtSelect[0], txtSelect[1], txtSelect[2], txtRoomNumber}) box->clear();
        m_state.loading = false;
        txtSelect[0]->setFocus();
        m_state.DataChanged = true;

        // The panel reads the old values from the note; its save then leaves only their lines
        // as the new entry's note (none for a category without panel rows).
        m_panel->imgShowForm_Click();
        m_state.InProgressFlag = false;
        // A clone takes over no restaurant booking from the entry it was made from.
        if (holdsId(lblOpenTableID)) m_booking->resetBooking(true);
        // The order matters: the panel has just filled the rows from the old note, and the save on
        // the next line writes them into the new one. Emptied any later, the masked card would
        // already be in the note.
        if (!plainCard.isEmpty()) emptyMaskedCardRow(plainCard);
        cmdSave_Click(2);
        imgNext[0]->hide();
        imgNext[1]->hide();
        // With no position in the opener's list, imgNext_DblClick returns at once.
        m_request.stepIndex = -1;
        // Set again because the calls since the first setting may have lowered it, and the clone
        // still has to count as unsaved.
        m_state.DataChanged = true;
    } catch (const std::exception& e) {
        m_state.loading = false;
        ShowFormError(QStringLiteral("cmdCloneEntry_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

void frmLogbook::cmdClone_Click() {
    // The last entry stored by Save and Repeat is named by lblKey; its card stays with it in the
    // database and is read from there.
    const qint32 key = qint32(vb::val(lblKey->text().trimmed()));
    // A card still in the label goes first, and only without one is the last entry read. A blank
    // lblKey gives key 0, and then nothing is read.
    QString card = lblShowEncCC->text().size() > 16 ? lblShowEncCC->text() : QString();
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
        lblShowEncCC->clear();
    }
    cmdShowEncCC[0]->hide();
    cmdShowEncCC[1]->hide();
    // A row with no remembered value is skipped and keeps what it holds now.
    for (int i = 0; i < kRows; ++i)
        if (!m_panel->LastDEValues[size_t(i)].isEmpty()) txtTextBox[size_t(i)]->setNote(m_panel->LastDEValues[size_t(i)]);
    // The clone lets go of the booking; the contact's restaurant is read again.
    m_booking->resetBooking(true);
    // This has to follow the refill above, which may just have put the masked card back into its
    // row.
    if (!plainCard.isEmpty()) emptyMaskedCardRow(plainCard);
}

// ---- Notes on archived entries ----------------------------------------------------------------

} // namespace brv
