// The logbook entry window's save: who may store the entry, the entry read from the window
// and stored (with its change stamp, refused over a newer save by another desk), the list
// rows that follow it, the data-entry panel's rows composed into the entry's text, the
// window emptied for the next entry after a save that repeats; and the window's side of
// EntryWindowHost, through which its parts reach the entry.
#include "logbook/frmLogbook.h"
#include "logbook/EntryStatusMessagesUi.h"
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

// Whether this user may store this entry now; the save's own guard, whatever buttons show.
bool frmLogbook::mayStore(bool quiet) {
    const UserState& user = App().User;
    if (user.CurrentConcierge.isEmpty() || user.CurrentConcierge == kGuestViewer || user.IsReadOnly) return false;
    if (!App().DatabaseReady || m_state.WhichLog != kCurrentLog) return false;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User)) {
        if (!quiet) Ui().msgBox(RightRefusal(right::logbook::AddMaintainLogbookEntry));
        return false;
    }
    return true;
}

bool frmLogbook::SaveLogEntry() {
    if (!mayStore(false)) return false;
    try {
        // The screening asks about each number found and goes on whatever the answers; only a
        // screening that could not run stops the save.
        if (App().Options.CardProtectionOn &&
            !CheckFormCCFields(this, QStringLiteral("Logbook Front Page"),
                               txtFirstName->text() + QLatin1Char(' ') + txtLastName->text(),
                               {QStringLiteral("txtTextbox"), QStringLiteral("txtDragDrop")}))
            return false;
        auto refuse = [](const QString& message, QWidget* focus) {
            Ui().msgBox(message);
            focus->setFocus();
            return false;
        };
        const QString CR = QStringLiteral("\r");
        if (txtDescription->note().contains(QStringLiteral(" ~~~ ")))
            return refuse(QStringLiteral("The character string '~~~' is not allowed") + CR +
                              QStringLiteral("in the text of your Logbook entry.  These") + CR +
                              QStringLiteral("characters are reserved for message separators."),
                          txtDescription);
        if (GetOption(opt::UseGuestIDMand) && txtGuestID->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter a Guest ID for this Logbook Entry.  Thank you."), txtGuestID);
        if (cboTypes->currentIndex() < 0)
            return refuse(QStringLiteral("Please select a Type for this Logbook Entry.  Thank you."), cboTypes);

        const bool isNew = m_logId == 0;
        const QDate today = Clock::today();
        // The date window of a new entry: a day and month typed without a year that lie more
        // than 90 days back move on by the box's shift; then no more than 180 days back and
        // 730 days ahead.
        auto dateWindow = [&](QLineEdit* box, const QString& word, int shiftYears) {
            const QString t = box->text().trimmed();
            if (t.isEmpty()) return true;
            QDate d = ReadDateText(t);
            if (t.size() < 6 && d.daysTo(today) > 90) {
                d = d.addYears(shiftYears);
                box->setText(ShortDateText(d));
            }
            const qint64 back = d.daysTo(today);
            if (back > 180)
                return refuse(QStringLiteral("The ") + word + QStringLiteral(" Date is greater than 180 days in") +
                                  QStringLiteral(" the past.  This is not acceptable for a new entry."),
                              box);
            if (back < -730)
                return refuse(QStringLiteral("The ") + word + QStringLiteral(" Date is greater than 730 days in") +
                                  QStringLiteral(" the future.  This is not acceptable for a new entry."),
                              box);
            return true;
        };
        auto validDate = [&](QLineEdit* box, const QString& word) {
            const QString t = box->text().trimmed();
            if (t.isEmpty() || ReadDateText(t).isValid()) return true;
            return refuse(QStringLiteral("Please enter a valid ") + word + QStringLiteral(" Date for this") +
                              QStringLiteral(" Logbook Entry.  Thank you."),
                          box);
        };
        if (!validDate(txtSelect[1], QStringLiteral("Arrival"))) return false;
        if (isNew && !dateWindow(txtSelect[1], QStringLiteral("Arrival"), 1)) return false;
        if (!validDate(txtSelect[2], QStringLiteral("Departure"))) return false;
        if (isNew && !dateWindow(txtSelect[2], QStringLiteral("Departure"), 2)) return false;
        if (txtSelect[0]->text().trimmed().isEmpty() || !ReadDateText(txtSelect[0]->text()).isValid())
            return refuse(QStringLiteral("Please enter a valid Reference Date for this") +
                              QStringLiteral(" Logbook Entry.  Thank you."),
                          txtSelect[0]);
        if (isNew && !dateWindow(txtSelect[0], QStringLiteral("Reference"), 1)) return false;

        // The typed note joins the history with the author's stamp; the history and the note box
        // change only once the entry is stored.
        const UserState& user = App().User;
        const QString stamp = QStringLiteral(" (") + user.CurrentInitials + QLatin1Char(' ') + vb::stampText(Clock::now()) +
                              QLatin1Char(')');
        const QString typed = txtDescription->note();
        QString history = txtLogEntry->note();
        if (!typed.trimmed().isEmpty())
            history = history.trimmed().isEmpty() ? typed + stamp : history + QStringLiteral(" ~~~ ") + typed + stamp;
        if (history.trimmed().isEmpty()) history = stamp;

        if (lblCancelValue->text() == QLatin1String("False") && m_state.EntryCancelled) {
            const QString booking = lblOpenTableID->text().trimmed();
            if (!booking.isEmpty() && booking != QLatin1String("0")) m_booking->OfferOTCancel();
        }

        LogbookEntry entry = entryFromControls();
        entry.NoteText = history;
        const MainList list = CurrentMainList();
        const bool listQualifies = m_request.opener != Opener::ReportWriter && m_request.opener != Opener::Profile;
        if (!isNew) {
            if (history.contains(QStringLiteral("~~~ Entry was added by Web Interface"))) {
                const qint32 author = GetConciergeID(lblWhoEntered->text());
                if (author != user.CurrentConciergeID && author != 0 && author == GetConciergeWebIF() &&
                    CountLogHistory(entry.LogID) == 0) {
                    if (UpdateWebLogBookName(entry.LogID, App().User)) {
                        // The take-over moved the stamp on; another desk's change still shows.
                        entry.RowVersion = ++m_rowVersion;
                        lblWhoEntered->setText(user.CurrentConcierge);
                        if (listQualifies && (list == MainList::Logbook || list == MainList::Messages))
                            SetEntryListRowInitials(list, entry.LogID, user.CurrentInitials);
                    }
                }
            }
            const db::SaveResult saved = UpdateLogBook(entry, m_state.EntryComplete, m_state.EntryCancelled, m_state.EntryPending, m_state.EntryOnHold, App().User);
            if (saved.changedElsewhere()) offerReload();
            if (!saved) return false;
            lblCancelValue->setText(boolWord(m_state.EntryCancelled));
        } else {
            const auto id = InsertLogBook(entry, m_state.EntryComplete, m_state.EntryCancelled, m_state.EntryPending, m_state.EntryOnHold, App().User);
            if (!id || *id <= 0) return false;
            setLogId(*id);
        }
        m_rowVersion = entry.RowVersion;
        if (lblCompleteValue->text() == QLatin1String("False") || lblCompleteValue->text() == QLatin1String("True"))
            lblCompleteValue->setText(boolWord(m_state.EntryComplete));
        lblShowEncCC->setText(entry.EncCC);
        {
            const QSignalBlocker quiet(txtLogEntry);
            txtLogEntry->setNote(history);
        }
        {
            const QSignalBlocker quiet(txtDescription);
            txtDescription->setNote(QString());
        }
        if (isNew) txtFirstName->setFocus();
        if (isNew ? list == MainList::Logbook : listQualifies) updateListRow(isNew);
        m_state.DataChanged = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmLogbook::offerReload() {
    const QString CR = QStringLiteral("\r");
    if (Ui().msgBox(QStringLiteral("This entry was changed at another workstation since you opened it.  Your changes "
                                   "have not been saved; they are still on the screen.") +
                        CR + CR + QStringLiteral("Reload the entry now?  (Your changes will be lost.)"),
                    vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2) != vb::vbYes)
        return;
    m_state.loading = true;
    loadEntry();
    m_state.loading = false;
    m_state.DataChanged = false;
}

LogbookEntry frmLogbook::entryFromControls() const {
    LogbookEntry e;
    e.LogID = m_logId;
    e.RowVersion = m_rowVersion;
    e.GuestID = txtGuestID->text();
    e.FirstName = txtFirstName->text();
    e.LastName = txtLastName->text();
    e.ProfileID = number(lblProfileID);
    e.GroupID = number(lblGroupID);
    e.ContactID = number(lblContactID);
    e.EntryType = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    e.Notified = cboNotified->currentText();
    auto stored = [](const QLineEdit* box) {
        const QDate d = ReadDateText(box->text());
        return d.isValid() ? vb::dateText(d) : QString();
    };
    e.ReferDate = stored(txtSelect[0]);
    e.ArrivalDate = stored(txtSelect[1]);
    e.DepartureDate = stored(txtSelect[2]);
    e.ReferTime = txtReferTime->text();
    e.RoomNumber = txtRoomNumber->text();
    e.EnteredBy = lblWhoEntered->text();
    e.Cancelled = lblCancelValue->text() == QLatin1String("True");
    e.MsgNotes = txtMsgNotes->note();
    e.OpenTableID = lblOpenTableID->text();
    // A stored card is enciphered (longer than 16 characters); plain digits are a card found
    // since, which the store enciphers under the entry's LogID.
    const QString card = lblShowEncCC->text();
    if (card.size() > 16) e.EncCC = card;
    else if (!card.trimmed().isEmpty()) e.NewCardNumber = card;
    e.WebResID = lblWebResID->text();
    e.WebDNP = lblWebDNP->text();
    return e;
}

EditedEntry frmLogbook::editedEntry() const {
    static_assert(kRows == EntryPrint::kFields);
    EditedEntry edited;
    EntryPrint& e = edited.shown;
    e.logId = m_logId;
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
    edited.description = txtDescription->note();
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
bool frmLogbook::panelShown() const { return txtTextBox[0]->isVisibleTo(this); }

void frmLogbook::relayPanelWithout(const QString& caption) {
    m_panel->relayWithout(caption);
}

void frmLogbook::readPanelRows() {
    m_state.InProgressFlag = true;
    m_panel->DoDEPanel(true);
}

void frmLogbook::checkDailyLimit() {
    m_panel->CheckTypeMaxEntries();
}

void frmLogbook::setReferenceDate(const QString& text) { txtSelect[0]->setText(text); }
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
    cmdSave_Click(step == SaveStep::Panel ? 2 : 0);
    return m_state.LastSaveStored;
}

void frmLogbook::updateListRow(bool isNew) {
    EntryListRow row;
    row.logId = m_logId;
    row.lastName = txtLastName->text();
    row.firstName = txtFirstName->text();
    row.roomNumber = txtRoomNumber->text();
    row.category = cboTypes->currentIndex() >= 0 ? cboTypes->itemText(cboTypes->currentIndex()) : QString();
    row.guestIdOrNotified = GetOption(opt::UseGuestID) ? txtGuestID->text() : cboNotified->currentText();
    const QDate refer = ReadDateText(txtSelect[0]->text());
    row.referDate = vb::dateText(refer);
    row.referDateTyped = txtSelect[0]->text();
    row.referTime = txtReferTime->text();
    const QDate arrival = ReadDateText(txtSelect[1]->text());
    row.arrivalShort = arrival.isValid() ? ShortDateText(arrival) : QString();
    row.history = txtLogEntry->note();
    row.initials = App().User.CurrentInitials;
    row.concierge = App().User.CurrentConcierge;
    row.profiled = number(lblProfileID) > 0;
    row.profileType = lblProfileType->text();
    row.cancelled = m_state.EntryCancelled;
    row.complete = m_state.EntryComplete;
    row.onHold = m_state.EntryOnHold;
    row.pending = m_state.EntryPending;
    const TextOption& option = m_state.EntryCancelled  ? opt::ColorCancel
                               : m_state.EntryComplete ? opt::ColorComplete
                               : m_state.EntryOnHold   ? opt::ColorOnHold
                               : m_state.EntryPending  ? opt::ColorPending
                                               : opt::ColorIncomplete;
    // A colour option that holds no number leaves the row's colour as it is.
    const QString colour = GetOption(option).left(10).trimmed();
    bool ok = false;
    const qint64 value = colour.toLongLong(&ok);
    if (ok) row.color = value;
    if (isNew) AppendEntryListRow(row);
    else RewriteEntryListRow(CurrentMainList(), row);
}

void frmLogbook::cmdSave_Click(int index) {
    m_state.SaveClickDone = false;
    m_state.LastSaveStored = false;
    if (guestViewer()) {
        m_state.DataChanged = false;
        return;
    }
    if (!m_state.SaveBusy) {
        m_state.SaveBusy = true;
        if (index == 0 || index == 1) {
            if (!m_messages->acknowledgeFirst(QStringLiteral("Logbook Type"), QStringLiteral("Save this"))) {
                m_state.SaveBusy = false;
                return;
            }
            if (SaveLogEntry()) {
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
            if (!m_panel->savePanel()) {
                m_state.SaveBusy = false;
                return;
            }
        }
        m_state.SaveBusy = false;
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
    lblKey->setText(QString::number(m_logId));
    cmdShowEncCC[0]->hide();
    cmdShowEncCC[1]->hide();
    // The next entry starts without a card; the last one's stays with it.
    lblShowEncCC->clear();
    txtDescription->setNote(QString());
    txtLogEntry->setNote(QString());
    txtMsgNotes->setNote(QString());
    for (QCheckBox* b : {chkComplete, chkOnHold, chkPending, chkCancelled}) m_front->setBox(b, false);
    m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
    cboNotified->setCurrentIndex(-1);
    cboNotified->setEditText(QString());
    lblCancelValue->setText(QStringLiteral("False"));
    imgShowForm->hide();
    setLogId(0);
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
    cmdSave_Click(0);
    if (m_state.SaveClickDone) cmdExit_Click();
}

} // namespace brv
