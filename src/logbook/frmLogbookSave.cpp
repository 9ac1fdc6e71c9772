// The logbook entry window's save: who may store the entry, the entry read from the window
// and stored (with its change stamp, refused over a newer save by another desk), the list
// rows that follow it, the data-entry panel's rows composed into the entry's text, the
// window emptied for the next entry after a save that repeats; and the window's side of
// EntryWindowHost, through which its parts reach the entry.
#include "logbook/frmLogbook.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/frmCalendar.h"
#include "common/frmShowRecord.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactStore.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "logbook/LogbookSearch.h"
#include "logbook/frmLogbookPanes.h"
#include "messaging/Ticklers.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmDEForm.h"
#include "requests/frmGetContact.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOdsCodes.h"
#include "requests/frmOpenTable.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmReservation.h"
#include "requests/frmSetMessager.h"
#include "security/CardScreening.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "security/modCommonCards.h"
#include "security/modCryption.h"
#include "staff/StaffRecords.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace entry_window;

// ---- Saving -------------------------------------------------------------------------------

EditedEntry frmLogbook::editedEntry() const {
    static_assert(kRows == EntryPrint::kFields);
    EditedEntry edited;
    EntryPrint& e = edited.shown;
    e.logId = logId();
    e.profileId = number(lblProfileID);
    e.contactId = number(lblContactID);
    e.logTypeId = number(lblLogTypeID);
    e.lastName = txtLastName->text();
    e.firstName = txtFirstName->text();
    e.roomNumber = txtRoomNumber->text();
    e.arrival = txtSelect[1]->text();
    e.reference = txtSelect[0]->text();
    e.departure = txtSelect[2]->text();
    e.referTime = txtReferTime->text();
    e.arrivalDate = ReadDateText(e.arrival);
    e.referenceDate = ReadDateText(e.reference);
    e.departureDate = ReadDateText(e.departure);
    e.category = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    e.complete = chkComplete->checkState() == Qt::Checked;
    e.cancelled = chkCancelled->checkState() == Qt::Checked;
    e.onHold = chkOnHold->checkState() == Qt::Checked;
    e.pending = chkPending->checkState() == Qt::Checked;
    e.notification = cboNotified->currentText();
    e.note = txtLogEntry->note();
    e.enteredBy = lblWhoEntered->text();
    e.largeFont = chkFontPlus->isChecked();
    e.lineCount = number(lblLineCount);
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        e.fields[k] = {SingleAmpersands(lblLabel[k]->text()), shown(lblLabel[k]), !lblDNP[k]->text().isEmpty(),
                       txtTextBox[k]->note()};
    }
    edited.typedCategory = cboTypes->currentText();
    edited.categoryId = categoryId();
    edited.panelCategory = lblEntryType->text();
    edited.panelCategoryId = m_panel->panelCategoryId();
    edited.description = txtDescription->note();
    edited.historyBlock = txtLogEntry->keptSpan();
    edited.descriptionBlock = txtDescription->keptSpan();
    edited.guestId = txtGuestID->text();
    return edited;
}

QString frmLogbook::setRowValue(int row, const QString& value) {
    NoteBox* box = txtTextBox[size_t(row)];
    box->setNote(value);
    return box->note();
}

bool frmLogbook::rowInUse(int row) const { return !lblLabel[size_t(row)]->isHidden(); }
QString frmLogbook::rowCaption(int row) const { return lblLabel[size_t(row)]->text(); }
QString frmLogbook::rowValue(int row) const { return txtTextBox[size_t(row)]->note(); }
void frmLogbook::setRowReadOnly(int row, bool readOnly) { txtTextBox[size_t(row)]->setReadOnly(readOnly); }
void frmLogbook::focusRow(int row) { txtTextBox[size_t(row)]->setFocus(); }
bool frmLogbook::panelShown() const { return shown(picFrame[2]) && txtTextBox[0]->isVisibleTo(picFrame[2]); }

void frmLogbook::textsFilledAnew() { m_panel->forgetBlock(); }

void frmLogbook::relayPanelWithout(const QString& caption) {
    m_panel->relayWithout(caption);
}

void frmLogbook::readPanelRows() {
    m_state.InProgressFlag = true;
    m_panel->DoDEPanel(true);
}

std::optional<LaidOutDesign> frmLogbook::laidOutDesign() const { return m_panel->laidOutDesign(); }

bool frmLogbook::followDesign(bool quietly) {
    const EntryDataPanel::DesignFollowed followed = m_panel->followDesign();
    if (!followed.changed) return false;
    if (!quietly) Ui().msgBox(m_panel->designFollowedText(followed), vb::vbExclamation, QStringLiteral("Data Entry Fields Changed"));
    return true;
}

void frmLogbook::checkDailyLimit() {
    m_panel->CheckTypeMaxEntries();
}

void frmLogbook::setReferenceDate(const QString& text) { txtSelect[0]->setText(text); }

void frmLogbook::addToTypedNote(const QString& text) {
    const QString typed = txtDescription->note();
    // The panel's block in the note stays where it is; a last line of it that had lost its line
    // end gets it back from the join.
    DESpan block = typed.trimmed().isEmpty() ? DESpan{} : txtDescription->keptSpan();
    if (block.known() && block.length() > 0 && block.end == typed.size() && !typed.endsWith(QStringLiteral("\r\n")))
        block.end += 2;
    const bool written = txtDescription->spanWritten();
    txtDescription->setNote(typed.trimmed().isEmpty() ? text : typed + QStringLiteral("\r\n") + text);
    txtDescription->keepSpan(block, written);
}
void frmLogbook::markComplete() { m_front->setBox(chkComplete, true); }

void frmLogbook::takeContact(qint32 contactId) {
    App().Handover.CurrentContactID = contactId;
    m_panel->ShowContactPane();
    m_panel->cmdSendAll_Click();
    App().Handover.CurrentContactID = 0;
}

bool frmLogbook::openedForProfile() const { return m_request.opener == Opener::Profile || m_request.profile; }

void frmLogbook::linkGuest(const GuestLink& guest) {
    txtFirstName->setText(guest.firstName);
    txtLastName->setText(guest.lastName);
    txtGuestID->setText(guest.guestId);
    lblProfileID->setText(guest.profileId);
    // The list row of the entry is rewritten with the mark a search would show for it.
    lblProfileType->setText(ProfileListMarker(number(lblProfileID)));
    lblGroupID->setText(guest.groupId);
    if (guest.room) txtRoomNumber->setText(*guest.room);
    if (txtSelect[0]->text().trimmed().isEmpty()) txtSelect[0]->setText(guest.arrival);
    if (txtSelect[1]->text().trimmed().isEmpty()) txtSelect[1]->setText(guest.arrival);
    if (txtSelect[2]->text().trimmed().isEmpty()) txtSelect[2]->setText(guest.departure);
    if (lblGroupID->text() > QLatin1String("0")) {
        const int at = cboGroup->findData(number(lblGroupID));
        if (at >= 0) cboGroup->setCurrentIndex(at);
    }
    lblProfiled->show();
    // Written by the program, the guest boxes change the entry as typing would.
    m_front->markChange();
}

void frmLogbook::stepThroughMainList(MainList list) {
    if (m_request.opener != Opener::ReportWriter) return;
    m_request.opener = Opener::None;
    m_request.stepIds.clear();
    m_request.stepIndex = -1;
    const std::optional<MainGrid> listed = SearchGridOf(list);
    if (FlexGrid* grid = listed ? MainWindowLists::listGrid(*listed) : nullptr) {
        const int idColumn = list == MainList::Logbook ? 10 : 9;
        grid->fetchAllRows(); // every entry of the list, not only those read so far
        for (int r = grid->fixedRows(); r < grid->rows(); ++r) m_request.stepIds.append(grid->textMatrix(r, idColumn).toInt());
        if (grid->row() >= grid->fixedRows() && grid->row() < grid->rows()) m_request.stepIndex = grid->row() - grid->fixedRows();
    }
}

void frmLogbook::chooseContact(qint32 contactId) {
    lblContactID->setText(QString::number(contactId));
    m_panel->ShowContactPane();
    picContactFrame->hide();
    m_panel->cmdSendAll_Click();
    App().Handover.CurrentContactID = 0;
}

bool frmLogbook::save(SaveStep step) {
    const QPointer<frmLogbook> alive(this);
    cmdSave_Click(step == SaveStep::Panel ? 2 : 0);
    // A save that offered the partner's cancellation waited on it: the window may have gone.
    return alive && m_state.LastSaveStored;
}

PartnerRecord frmLogbook::recordPartnerOutcome(const std::optional<QString>& number, std::optional<bool> cancelled,
                                               const QString& reason, const std::vector<int>& lineRows, int numberRow) {
    return m_store->recordPartnerOutcome(number, cancelled, reason, lineRows, numberRow);
}

void frmLogbook::notePartnerLine(const QString& line) { m_store->notePartnerLine(line); }

QString frmLogbook::bookingAsRead() const { return m_store->bookingAsRead(); }

void frmLogbook::cmdSave_Click(int index) {
    m_state.SaveClickDone = false;
    m_state.LastSaveStored = false;
    if (guestViewer()) {
        m_state.DataChanged = false;
        return;
    }
    if (m_state.SaveBusy) {
        // A save already running (this one came from inside it) leaves it to that one.
        App().LastActivityTime = Clock::now();
        m_state.SaveClickDone = true;
        return;
    }
    m_state.SaveBusy = true;
    // The save may wait on the partner's cancellation, while the window may be ended; and a
    // save the desk makes while nobody may be asked stops where it would ask. The busy mark is
    // let go on every way out while the window lives.
    const QPointer<frmLogbook> alive(this);
    struct Busy {
        const QPointer<frmLogbook>& window;
        ~Busy() {
            if (window) window->m_state.SaveBusy = false;
        }
    } busy{alive};
    if (index == 0 || index == 1) {
        if (!m_messages->acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("Save this"))) return;
        // Rows typed on the open panel join the entry as the panel's own save puts them;
        // card protection is read once for both.
        const bool cardProtection = FollowCardProtection();
        if (m_panel->holdsUncomposedRows() && !m_panel->savePanel(cardProtection)) return;
        // The rows composed with fields the design has since changed are laid out anew first.
        if (followDesign() || !alive) return;
        const bool stored = m_store->SaveLogEntry(cardProtection);
        if (!alive) return;
        if (stored) {
            m_state.LastSaveStored = true;
            m_state.DataChanged = false;
            if (index == 0) {
                lstTypes->setEnabled(false);
                lstTypes10->setEnabled(false);
                cmdExit->setDefault(true);
                cmdExit->setFocus();
            } else {
                clearForNextEntry();
            }
        }
    } else if (index == 2) {
        if (!m_panel->savePanel()) return;
    }
    App().LastActivityTime = Clock::now();
    m_state.SaveClickDone = true;
}

// After a save that repeats: the window empties for the next entry of the same kind.
void frmLogbook::clearForNextEntry() {
    m_state.loading = true;
    lstTypes->setEnabled(true);
    lstTypes10->setEnabled(true);
    cboTypes->setCurrentIndex(-1);
    cboTypes->setEditText(QString());
    txtReferTime->clear();
    lblLogTypeID->setText(QStringLiteral("0"));
    imgOTEntry->hide();
    if (holdsId(lblOpenTableID)) {
        const QString confirmation = GetOption(opt::OTConfirmation);
        for (int i = 0; i < kRows; ++i) {
            if (lblLabel[size_t(i)]->text() == confirmation) txtTextBox[size_t(i)]->setNote(QString());
            txtTextBox[size_t(i)]->setReadOnly(false);
        }
        lblOpenTableID->setText(QStringLiteral("0"));
    }
    const qint32 restaurant = GetOpenTableID(number(lblContactID));
    lblOTRestaurantID->setText(QString::number(restaurant));
    imgOpenTable->setToolTip(QStringLiteral("DoubleClick to Get Open Table Availability"));
    imgOpenTable->setVisible(holdsId(lblOTRestaurantID) && Launcher::has(win::frmOpenTable));
    App().Handover.CurrentContactID = 0;
    lblKey->setText(QString::number(logId()));
    cmdShowEncCC[0]->hide();
    cmdShowEncCC[1]->hide();
    // The next entry starts without a card; the last one's stays with it.
    lblShowEncCC->clear();
    txtDescription->setNote(QString());
    txtLogEntry->setNote(QString());
    txtMsgNotes->setNote(QString());
    textsFilledAnew();
    for (QCheckBox* b : {chkComplete, chkOnHold, chkPending, chkCancelled}) m_front->setBox(b, false);
    m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
    cboNotified->setCurrentIndex(-1);
    cboNotified->setEditText(QString());
    lblCancelValue->setText(QStringLiteral("False"));
    imgShowForm->hide();
    m_store->setLogId(0);
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    cmdCloneEntry->hide();
    cmdExit->setDefault(true);
    cmdExit->setFocus();
    picFrame[2]->hide();
    picFrame[3]->hide();
    m_state.DataChanged = false;
    m_state.loading = false;
}

void frmLogbook::cmdSaveAndExit_Click() {
    cmdSave_Click(2);
    if (!m_state.SaveClickDone) return;
    const QPointer<frmLogbook> alive(this);
    cmdSave_Click(0);
    if (alive && m_state.SaveClickDone) cmdExit_Click();
}

} // namespace brv
