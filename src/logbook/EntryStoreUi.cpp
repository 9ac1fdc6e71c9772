// The logbook entry window's store (EntryStoreUi.h).
#include "logbook/EntryStoreUi.h"
#include "platform/SqliteText.h"
#include "common/ChangedElsewhere.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryRecordLinksUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowStateUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "common/modCommon.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookArchive.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "platform/Clock.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "staff/StaffRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <tuple>
#include <vector>

namespace brv {

using namespace entry_window;

namespace {

// The author's stamp a note typed in the window takes as it joins the entry's history.
QString authorStamp() {
    return QStringLiteral(" (") + App().User.CurrentInitials + QLatin1Char(' ') + vb::stampText(Clock::now()) + QLatin1Char(')');
}

// A text that ends on the last line of the panel's block, its line end taken back, gets one, which
// the block then ends with: what follows (the author's stamp, a note joined behind) is no row's
// value, and the block's place ends a line.
void EndBlockOnItsLine(QString& text, DESpan& block) {
    const QString lineEnd = QStringLiteral("\r\n");
    if (block.length() == 0 || block.end != text.size() || text.endsWith(lineEnd)) return;
    text += lineEnd;
    block.end += lineEnd.size();
}

// The typed note with the author's stamp behind it.
QString StampedNote(QString typed, DESpan& block) {
    EndBlockOnItsLine(typed, block);
    return typed + authorStamp();
}

} // namespace

EntryStore::EntryStore(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryFrontPage& front,
                       EntryRecordLinks& links, EntryBookingLinks& booking)
    : m_host(host), m_state(state), m_c(controls), m_front(front), m_links(links), m_booking(booking) {
    QObject::connect(m_c.cmdDelete, &QPushButton::clicked, m_c.cmdDelete, [this] { cmdDelete_Click(); });
    QObject::connect(m_c.cmdSaveAText, &QPushButton::clicked, m_c.cmdSaveAText, [this] { cmdSaveAText_Click(); });
}

void EntryStore::setLogId(qint32 id) {
    // A partner's line, and the booking as stored, belong to the entry they were read for.
    if (id != m_logId) {
        m_partnerLine.clear();
        m_storedBooking.clear();
        m_noteAsRead = {};
    }
    m_logId = id;
    m_c.lblLogBookID->setText(QString::number(id));
}

void EntryStore::loadEntry() {
    const auto entry = GetTheLogEntry(m_logId, m_state.WhichLog);
    if (entry) fillFromEntry(*entry);
    m_links.fillDocumentGrid();
    SetStatusFlags();
}

void EntryStore::fillFromEntry(const LogbookEntry& e) {
    m_rowVersion = e.RowVersion;
    m_storedBooking = e.OpenTableID;
    m_noteAsRead = {e.NoteText, e.DEBlock};
    m_partnerLine.clear();
    m_c.txtGuestID->setText(e.GuestID);
    m_c.txtFirstName->setText(e.FirstName);
    m_c.txtLastName->setText(e.LastName);
    m_c.lblShowEncCC->setText(e.EncCC);
    m_links.showCardButtons();
    if (m_state.WhichLog == kCurrentLog) m_c.txtMsgNotes->setNote(e.MsgNotes);
    m_c.lblProfileID->setText(QString::number(e.ProfileID));
    m_c.lblContactID->setText(QString::number(e.ContactID));
    m_c.lblOpenTableID->setText(e.OpenTableID);
    m_c.imgOTEntry->setVisible(e.OpenTableID > QStringLiteral("0"));
    m_c.imgMap->setVisible(e.ContactID > 0);
    m_c.lblProfiled->setVisible(e.ProfileID > 0);
    m_c.lblcboType->setText(e.EntryType);
    // A category the user's list does not hold leaves no selection (not the last entry's).
    m_c.cboTypes->setCurrentIndex(-1);
    m_c.cboTypes->setEditText(QString());
    m_c.lblLogTypeID->setText(QStringLiteral("0"));
    selectCategoryByName(e.EntryType);
    m_c.lblGroupID->setText(QString::number(e.GroupID));
    m_c.cboGroup->setCurrentIndex(e.GroupID > 0 ? m_c.cboGroup->findData(e.GroupID) : -1);
    m_c.txtReferTime->setText(e.ReferTime);
    const QString* dates[] = {&e.ReferDate, &e.ArrivalDate, &e.DepartureDate};
    for (int i = 0; i < 3; ++i) {
        const QDate d = vb::parseDateText(*dates[i]);
        m_c.txtSelect[size_t(i)]->setText(d.isValid() ? ShortDateText(d) : *dates[i]);
    }
    m_c.txtRoomNumber->setText(e.RoomNumber);
    m_c.cboNotified->setCurrentIndex(m_c.cboNotified->findText(e.Notified, Qt::MatchExactly));
    m_c.cboNotified->setEditText(e.Notified);
    m_c.txtDescription->setNote(QString());
    // The stored statuses keep the rules of their boxes; no hook or save runs from a load.
    m_front.setBox(m_c.chkOnHold, e.OnHold);
    m_front.setBox(m_c.chkPending, e.Pending);
    m_front.setBox(m_c.chkCancelled, e.Cancelled);
    m_front.setBox(m_c.chkComplete, e.Complete);
    m_c.lblCancelValue->setText(boolWord(e.Cancelled));
    m_c.lblCompleteValue->setText(boolWord(e.Complete));
    m_c.lblWebResID->setText(e.WebResID);
    m_c.lblWebDNP->setText(e.WebDNP);
    showAuthor(e);
    m_c.txtLogEntry->setNote(e.NoteText);
    m_host.textsFilledAnew();
    // The block where the desk stored it, carried through what is typed from now on.
    m_c.txtLogEntry->keepSpan(e.DEBlock);
    // The block's category as the window chose it for the stored name.
    if (e.DEBlock.known()) m_state.BlockCategory = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->currentText() : e.EntryType;
}

void EntryStore::showAuthor(const LogbookEntry& e) {
    const QDate updated = vb::parseDateText(e.UpdatedDate.left(10));
    m_c.lblLastUpdate->setText(e.UpdatedDate.isEmpty() ? QString()
                                                       : QStringLiteral("Updated: ") +
                                                             (updated.isValid() ? ShortDateText(updated) : e.UpdatedDate));
    m_c.lblWhoEntered->setText(e.EnteredBy);
    m_c.lblWhenTest->setText(e.EntryDate);
    const QDate entered = vb::parseDateText(e.EntryDate);
    const QTime at = QTime::fromString(e.EntryTime.left(5), QStringLiteral("HH:mm"));
    m_c.lblWhenEntered->setText(vb::format(entered, QStringLiteral("dddd,  mmmm dd, yyyy")) + QStringLiteral("   ") +
                                (at.isValid() ? vb::format(at, QStringLiteral("hh:mm am/pm")) : e.EntryTime));
}

void EntryStore::selectCategoryByName(const QString& name) {
    int index = name.isEmpty() ? -1 : m_c.cboTypes->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name an older desk stored in other letters or with outer blanks is the category the
    // database and the readers of the entry's block read it as; the row spelt exactly so first.
    for (int i = 0; index < 0 && !name.trimmed().isEmpty() && i < m_c.cboTypes->count(); ++i)
        if (db::EqualIgnoringCase(m_c.cboTypes->itemText(i).trimmed(), name.trimmed())) index = i;
    if (index < 0) return; // a category not in the user's list leaves the selection as it is
    m_c.cboTypes->setCurrentIndex(index);
    m_c.lblLogTypeID->setText(QString::number(m_c.cboTypes->itemData(index).toInt()));
}

void EntryStore::SetStatusFlags() {
    m_state.EntryCancelled = m_c.chkCancelled->isChecked();
    m_state.EntryComplete = m_c.chkComplete->isChecked();
    m_state.EntryOnHold = m_c.chkOnHold->isChecked();
    m_state.EntryPending = m_c.chkPending->isChecked();
}

// Whether this user may store this entry now; the save's own guard, whatever buttons show.
bool EntryStore::mayStore(bool quiet) {
    // A handler that began before a log-off stores nothing for the user who left, whoever is
    // logged on now.
    if (HandlerOfEndedSession()) return false;
    const UserState& user = App().User;
    if (user.CurrentConcierge.isEmpty() || user.CurrentConcierge == kGuestViewer || user.IsReadOnly) return false;
    if (!App().DatabaseReady || m_state.WhichLog != kCurrentLog) return false;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User)) {
        if (!quiet) Ui().msgBox(RightRefusal(right::logbook::AddMaintainLogbookEntry));
        return false;
    }
    return true;
}

bool EntryStore::SaveLogEntry(std::optional<bool> cardProtection) {
    if (!mayStore(false)) return false;
    try {
        // The screening asks about each number found and goes on whatever the answers; only a
        // screening that could not run stops the save.
        if ((cardProtection ? *cardProtection : FollowCardProtection()) &&
            !ScreenFormCCFields(m_host.entryWindow(), QStringLiteral("Logbook Front Page"),
                               m_c.txtFirstName->text() + QLatin1Char(' ') + m_c.txtLastName->text(),
                               {QStringLiteral("txtTextbox"), QStringLiteral("txtDragDrop")}))
            return false;
        auto refuse = [](const QString& message, QWidget* focus) {
            Ui().msgBox(message);
            focus->setFocus();
            return false;
        };
        const QString CR = QStringLiteral("\r");
        if (m_c.txtDescription->note().contains(QStringLiteral(" ~~~ ")))
            return refuse(QStringLiteral("The character string '~~~' is not allowed") + CR +
                              QStringLiteral("in the text of your Logbook entry.  These") + CR +
                              QStringLiteral("characters are reserved for message separators."),
                          m_c.txtDescription);
        if (GetOption(opt::UseGuestIDMand) && m_c.txtGuestID->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter a Guest ID for this Logbook Entry.  Thank you."), m_c.txtGuestID);
        if (m_c.cboTypes->currentIndex() < 0)
            return refuse(QStringLiteral("Please select a Type for this Logbook Entry.  Thank you."), m_c.cboTypes);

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
        if (!validDate(m_c.txtSelect[1], QStringLiteral("Arrival"))) return false;
        if (isNew && !dateWindow(m_c.txtSelect[1], QStringLiteral("Arrival"), 1)) return false;
        if (!validDate(m_c.txtSelect[2], QStringLiteral("Departure"))) return false;
        if (isNew && !dateWindow(m_c.txtSelect[2], QStringLiteral("Departure"), 2)) return false;
        if (m_c.txtSelect[0]->text().trimmed().isEmpty() || !ReadDateText(m_c.txtSelect[0]->text()).isValid())
            return refuse(QStringLiteral("Please enter a valid Reference Date for this") +
                              QStringLiteral(" Logbook Entry.  Thank you."),
                          m_c.txtSelect[0]);
        if (isNew && !dateWindow(m_c.txtSelect[0], QStringLiteral("Reference"), 1)) return false;
        // The guest's boxes may hold a text the program put in (a profile's, a copy's) longer
        // than the entry's columns: refused in plain words before anything is written.
        std::vector<TextToStore> guestTexts;
        for (const auto& [box, caption, column] :
             {std::tuple{m_c.txtGuestID, "Guest ID:", "GuestID"}, std::tuple{m_c.txtLastName, "Last Name:", "LastName"},
              std::tuple{m_c.txtFirstName, "First Name:", "FirstName"}, std::tuple{m_c.txtRoomNumber, "Room Number:", "RoomNumber"}})
            guestTexts.push_back({box, QLatin1String(caption), QStringLiteral("LogBook"), QLatin1String(column), box->text()});
        if (!TextsFitColumns(guestTexts)) return false;

        // The typed note joins the history with the author's stamp; the history and the note box
        // change only once the entry is stored.
        const QString typed = m_c.txtDescription->note();
        QString history = m_c.txtLogEntry->note();
        // The panel's block goes with its box's text into the history; only where the desk wrote it
        // is its place stored with the entry.
        KeptBlock block;
        if (!history.trimmed().isEmpty()) block = {m_c.txtLogEntry->keptSpan(), m_c.txtLogEntry->spanWritten()};
        EndBlockOnItsLine(history, block.place);
        if (!typed.trimmed().isEmpty()) {
            const qsizetype at = history.trimmed().isEmpty() ? 0 : history.size() + QStringLiteral(" ~~~ ").size();
            DESpan inNote = m_c.txtDescription->keptSpan();
            const QString stamped = StampedNote(typed, inNote);
            if (inNote.known() && !block.place.known()) block = {{at + inNote.start, at + inNote.end}, m_c.txtDescription->spanWritten()};
            history = history.trimmed().isEmpty() ? stamped : history + QStringLiteral(" ~~~ ") + stamped;
        }
        if (history.trimmed().isEmpty()) history = authorStamp();
        // The block's lines cut from the history and pasted into the typed note (or elsewhere in the
        // history): where they now stand whole, once, the block is.
        if (NoteBox* kept = m_c.txtLogEntry; block.place.known() && block.place.length() == 0 && !kept->spanHoldsItsLines())
            if (const DESpan at = FindWholeLinesOnce(history, kept->keptLines()); at.known()) block.place = at;
        // The captions the note's block was composed with, as it is taken from the window: a write
        // after a wait (the partner's cancellation) goes by them, not by a layout made since.
        block.design = m_host.laidOutDesign();
        // Stored under another category, the block's lines are the user's words: the new
        // category's rows begin at its start.
        const QString category = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()) : QString();
        if (block.place.known() && !m_state.BlockCategory.isEmpty() && m_state.BlockCategory != category)
            block.place = {block.place.start, block.place.start};

        if (m_c.lblCancelValue->text() == QLatin1String("False") && m_state.EntryCancelled) {
            const QString booking = m_c.lblOpenTableID->text().trimmed();
            if (!booking.isEmpty() && booking != QLatin1String("0")) {
                // The entry is stored as soon as the partner has answered, with the booking's
                // number emptied when it was cancelled there, whatever becomes of the windows
                // while the cancellation's outcome stands on the screen.
                const QPointer<QWidget> window = m_host.entryWindow();
                const std::optional<bool> stored = m_booking.OfferOTCancel([&] { return writeEntry(isNew, history, block); });
                if (!window) return false; // a window gone: its callers read nothing more of it
                if (stored) return *stored;
            }
        }
        return writeEntry(isNew, history, block);
    } catch (const std::exception&) {
        return false;
    }
}

bool EntryStore::writeEntry(bool isNew, const QString& history, const KeptBlock& block) {
    // After a wait (the partner's cancellation): nothing of the user who left is stored.
    if (HandlerOfEndedSession()) return false;
    try {
        const UserState& user = App().User;
        LogbookEntry entry = entryFromControls();
        entry.NoteText = history;
        entry.DEBlock = block.written ? block.place : DESpan{};
        // The fields the rows were composed with must still stand as the entry is written.
        entry.Design = block.design;
        // A design saved anew meanwhile: the rows laid out again, told, and nothing stored. Laid out
        // again already (at a store made while nobody could be asked), the words are said all the same.
        auto designMoved = [&] {
            if (!entry.DesignChanged) return false;
            if (!m_host.followDesign())
                Ui().msgBox(QStringLiteral("The fields of this entry's category were changed at another workstation while "
                                           "it was being saved, so it was not saved.  The panel now shows the fields as "
                                           "they stand; please check them and save again."),
                            vb::vbExclamation, QStringLiteral("Data Entry Fields Changed"));
            return true;
        };
        const MainList list = CurrentMainList();
        const bool listQualifies = m_host.listedInMainWindow();
        if (!isNew) {
            // The first save of an entry the web interface made, by someone else, makes the user
            // its author: in the rewrite's own transaction, so that a failure stores neither.
            EntryAuthor author = EntryAuthor::Kept;
            if (history.contains(QStringLiteral("~~~ Entry was added by Web Interface"))) {
                const qint32 webAuthor = GetConciergeID(m_c.lblWhoEntered->text());
                if (webAuthor != user.CurrentConciergeID && webAuthor != 0 && webAuthor == GetConciergeWebIF() &&
                    CountLogHistory(entry.LogID) == 0)
                    author = EntryAuthor::TakenOver;
            }
            const db::SaveResult saved = UpdateLogBook(entry, m_state.EntryComplete, m_state.EntryCancelled, m_state.EntryPending,
                                                       m_state.EntryOnHold, App().User, QString(), author, m_partnerLine);
            if (saved.changedElsewhere()) offerReload();
            if (designMoved()) return false;
            if (!saved) return false;
            if (author == EntryAuthor::TakenOver) {
                m_c.lblWhoEntered->setText(user.CurrentConcierge);
                if (listQualifies && (list == MainList::Logbook || list == MainList::Messages))
                    SetEntryListRowInitials(list, entry.LogID, user.CurrentInitials);
            }
            m_c.lblCancelValue->setText(boolWord(m_state.EntryCancelled));
        } else {
            const auto id = m_partnerLine.isEmpty()
                                ? InsertLogBook(entry, m_state.EntryComplete, m_state.EntryCancelled, m_state.EntryPending,
                                                m_state.EntryOnHold, App().User)
                                : InsertLogBookWithHistory(entry, m_state.EntryComplete, m_state.EntryCancelled,
                                                           m_state.EntryPending, m_state.EntryOnHold, App().User, m_partnerLine);
            if (designMoved()) return false;
            if (!id || *id <= 0) return false;
            setLogId(*id);
        }
        m_partnerLine.clear();
        m_rowVersion = entry.RowVersion;
        m_storedBooking = entry.OpenTableID;
        m_noteAsRead = {history, block.written ? block.place : DESpan{}};
        if (m_c.lblCompleteValue->text() == QLatin1String("False") || m_c.lblCompleteValue->text() == QLatin1String("True"))
            m_c.lblCompleteValue->setText(boolWord(m_state.EntryComplete));
        m_c.lblShowEncCC->setText(entry.EncCC);
        {
            const QSignalBlocker quiet(m_c.txtLogEntry);
            m_c.txtLogEntry->setNote(history);
            m_c.txtLogEntry->keepSpan(block.place, block.written);
            m_state.BlockCategory = block.place.known() ? entry.EntryType : QString();
        }
        {
            const QSignalBlocker quiet(m_c.txtDescription);
            m_c.txtDescription->setNote(QString());
            m_c.txtDescription->forgetSpan();
        }
        if (isNew) m_c.txtFirstName->setFocus();
        if (isNew ? list == MainList::Logbook : listQualifies) updateListRow(isNew);
        m_state.DataChanged = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

PartnerRecord EntryStore::recordPartnerOutcome(const std::optional<QString>& number, std::optional<bool> cancelled,
                                               const QString& reason, const std::vector<int>& lineRows, int numberRow) {
    using Kind = PartnerRecord::Kind;
    try {
        const AskNobody nobody;
        const UserState& user = App().User;
        PartnerLines lines;
        for (int i = 0; i < kDataEntryRows; ++i)
            lines.rows.push_back({SingleAmpersands(m_host.rowCaption(i)), m_host.rowValue(i), m_host.rowInUse(i)});
        lines.set = lineRows;
        if (const auto design = m_host.laidOutDesign()) lines.logTypeId = design->logTypeId;
        if (numberRow >= 0 && numberRow < kDataEntryRows) {
            // The number the row held as this window last read or wrote the entry.
            lines.numberRow = numberRow;
            lines.numberAsRead = ReadDEFromText(m_noteAsRead.text, lines.rows, std::nullopt, m_noteAsRead.block).values[size_t(numberRow)];
        }
        PartnerRecord record{Kind::Written, {}};
        if (m_logId > 0) {
            // What the row held when this window last read or wrote it: a number that differs is
            // another desk's.
            const PartnerOutcomeWrite written =
                RecordPartnerOutcome(m_logId, number, cancelled, user.CurrentInitials, reason, lines, m_storedBooking);
            if (written.kind == PartnerOutcomeWrite::Kind::Written) {
                // The window's own write: a save of what it shows goes on from the new stamp,
                // unless another desk had saved the entry before it.
                if (written.before == m_rowVersion) m_rowVersion = written.before + 1;
                if (number) m_storedBooking = *number;
                m_noteAsRead = written.note;
                m_partnerLine.clear();
                return record;
            }
            if (written.kind == PartnerOutcomeWrite::Kind::HoldsAnother) {
                // A cancellation's line is written beside the other booking; a new number goes
                // to an entry of its own, never over the other.
                if (number ? number->isEmpty() : lines.numberRow < 0) {
                    m_partnerLine.clear();
                    return record;
                }
                record = {Kind::Copied, written.storedNumber};
            }
        }
        // A cancelled booking of an entry gone leaves nothing to find.
        if (cancelled.value_or(false)) return {Kind::Written, {}};
        LogbookEntry entry = entryFromControls();
        entry.LogID = 0;
        entry.RowVersion = 0;
        if (number) entry.OpenTableID = *number;
        // An entry never stored keeps the panel's block in the note being typed: the booking's lines
        // go into that block, and the note joins the new entry's history now, as a save joins it,
        // so that the user's next save does not join it a second time.
        const bool fromTyped = TrimBlanks(m_c.txtLogEntry->note()).isEmpty() && m_c.txtDescription->keptSpan().known();
        NoteBox* source = fromTyped ? m_c.txtDescription : m_c.txtLogEntry;
        PlacedNote history = PlacePartnerLines(source->note(), source->keptSpan(), lines);
        if (fromTyped) history.text = StampedNote(history.text, history.block);
        else EndBlockOnItsLine(history.text, history.block);
        // A copy says whose entry it was made from and what that one holds, for whoever opens it.
        const QString told = record.kind == Kind::Copied
                                 ? reason + QStringLiteral("  Stored on this copy of entry #") + QString::number(m_logId) +
                                       QStringLiteral(", which another workstation booked meanwhile with #") +
                                       record.otherNumber + QLatin1Char('.')
                                 : reason;
        entry.NoteText = history.text.trimmed().isEmpty() ? told : history.text + QStringLiteral(" ~~~ ") + told;
        if (!history.text.trimmed().isEmpty()) entry.DEBlock = history.block;
        const auto id = InsertLogBookWithHistory(entry, m_state.EntryComplete, false, m_state.EntryPending, m_state.EntryOnHold,
                                                 user, reason);
        if (!id || *id <= 0) return {};
        // A window that showed a stored entry goes on with the new one: its author and time are
        // this desk's.
        if (m_logId > 0) showAuthor(entry);
        setLogId(*id);
        m_rowVersion = entry.RowVersion;
        m_storedBooking = entry.OpenTableID;
        m_noteAsRead = {entry.NoteText, entry.DEBlock};
        {
            const QSignalBlocker quiet(m_c.txtLogEntry);
            m_c.txtLogEntry->setNote(entry.NoteText, entry.DEBlock);
        }
        if (fromTyped) {
            const QSignalBlocker quiet(m_c.txtDescription);
            m_c.txtDescription->setNote(QString());
            m_c.txtDescription->forgetSpan();
        }
        return record;
    } catch (const std::exception&) {
        return {};
    } catch (const NobodyToAsk&) {
        return {};
    }
}

void EntryStore::offerReload() {
    if (!AskReloadChangedElsewhere(QStringLiteral("entry"))) return;
    m_state.loading = true;
    loadEntry();
    m_state.loading = false;
    m_state.DataChanged = false;
}

LogbookEntry EntryStore::entryFromControls() const {
    LogbookEntry e;
    e.LogID = m_logId;
    e.RowVersion = m_rowVersion;
    e.GuestID = m_c.txtGuestID->text();
    e.FirstName = m_c.txtFirstName->text();
    e.LastName = m_c.txtLastName->text();
    e.ProfileID = number(m_c.lblProfileID);
    e.GroupID = number(m_c.lblGroupID);
    e.ContactID = number(m_c.lblContactID);
    e.EntryType = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()) : QString();
    e.Notified = m_c.cboNotified->currentText();
    auto stored = [](const QLineEdit* box) {
        const QDate d = ReadDateText(box->text());
        return d.isValid() ? vb::dateText(d) : QString();
    };
    e.ReferDate = stored(m_c.txtSelect[0]);
    e.ArrivalDate = stored(m_c.txtSelect[1]);
    e.DepartureDate = stored(m_c.txtSelect[2]);
    e.ReferTime = m_c.txtReferTime->text();
    e.RoomNumber = m_c.txtRoomNumber->text();
    e.EnteredBy = m_c.lblWhoEntered->text();
    e.Cancelled = m_c.lblCancelValue->text() == QLatin1String("True");
    e.MsgNotes = m_c.txtMsgNotes->note();
    e.OpenTableID = m_c.lblOpenTableID->text();
    // A stored card is enciphered (longer than 16 characters); plain digits are a card found
    // since, which the store enciphers under the entry's LogID.
    const QString card = m_c.lblShowEncCC->text();
    if (card.size() > 16) e.EncCC = card;
    else if (!card.trimmed().isEmpty()) e.NewCardNumber = card;
    e.WebResID = m_c.lblWebResID->text();
    e.WebDNP = m_c.lblWebDNP->text();
    return e;
}

void EntryStore::updateListRow(bool isNew) {
    EntryListRow row;
    row.logId = m_logId;
    row.lastName = m_c.txtLastName->text();
    row.firstName = m_c.txtFirstName->text();
    row.roomNumber = m_c.txtRoomNumber->text();
    row.category = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()) : QString();
    row.guestIdOrNotified = GetOption(opt::UseGuestID) ? m_c.txtGuestID->text() : m_c.cboNotified->currentText();
    const QDate refer = ReadDateText(m_c.txtSelect[0]->text());
    row.referDate = vb::dateText(refer);
    row.referDateTyped = m_c.txtSelect[0]->text();
    row.referTime = m_c.txtReferTime->text();
    const QDate arrival = ReadDateText(m_c.txtSelect[1]->text());
    row.arrivalShort = arrival.isValid() ? ShortDateText(arrival) : QString();
    row.history = m_c.txtLogEntry->note();
    row.initials = App().User.CurrentInitials;
    row.concierge = App().User.CurrentConcierge;
    row.profiled = number(m_c.lblProfileID) > 0;
    row.profileType = m_c.lblProfileType->text();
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

void EntryStore::cmdDelete_Click() {
    try {
        const QString CR = QStringLiteral("\r");
        const QPointer<QWidget> window = m_host.entryWindow();
        if (Ui().msgBox(QStringLiteral("Press <Yes> to confirm that you") + CR + QStringLiteral("wish to delete this Entry?") +
                            CR + QStringLiteral("Press <No> to cancel the request."),
                        vb::vbYesNo) != vb::vbYes)
            return;
        // The question is a wait the window, or the session, may not outlive.
        if (!window || HandlerOfEndedSession()) return;
        const qint32 id = m_logId;
        // An entry never stored has nothing to remove and nothing to record.
        if (id > 0) {
            if (!mayStore(false)) return;
            // Only the entry as this window read it: what another desk saved since (a booking's
            // number, a note) is never deleted unseen.
            const qint32 deleted = DeleteLogbookEntry(id, m_rowVersion);
            if (deleted == kEntryChangedElsewhere) {
                Ui().msgBox(QStringLiteral("This entry was changed at another workstation since you opened it, so it was not "
                                           "deleted.  Please close it and open it again to see it as it is stored now."),
                            vb::vbExclamation);
                return;
            }
            if (deleted != 0) {
                Ui().msgBox(QStringLiteral("The Logbook Entry could not be deleted.  It is kept as it was."),
                            vb::vbExclamation);
                return;
            }
            const QString category = m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->itemText(m_c.cboTypes->currentIndex()) : QString();
            WriteDeletionLogLine(SecurityLogLine(App().User.CurrentConcierge,
                                                 QStringLiteral(" Deleted the Logbook Entry for: ") + m_c.txtFirstName->text() +
                                                     QLatin1Char(' ') + m_c.txtLastName->text() +
                                                     QStringLiteral(" for the Reference Date: ") + m_c.txtSelect[0]->text() +
                                                     QStringLiteral(" for the Logbook Category: ") + category));
            if (m_host.listedInMainWindow())
                RemoveEntryListRow(CurrentMainList(), id);
        }
        m_state.DataChanged = false;
        m_state.DEDataChanged = false;
        App().LastActivityTime = Clock::now();
        m_host.exitWindow();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdDelete_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

void EntryStore::cmdSaveAText_Click() {
    if (TrimBlanks(m_c.txtDescription->note()).isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the Archive Note you wish to add.  Thank you."));
        m_c.txtDescription->setFocus();
        return;
    }
    if (AddArchiveNote()) {
        m_c.txtDescription->setNote(QString());
        m_state.DataChanged = false;
    }
}

bool EntryStore::AddArchiveNote() {
    try {
        const QString typed = m_c.txtDescription->note();
        if (typed.contains(QStringLiteral(" ~~~ "))) {
            const QString CR = QStringLiteral("\r");
            Ui().msgBox(QStringLiteral("The character string '~~~' is not allowed") + CR +
                        QStringLiteral("in the text of your Logbook entry.  These") + CR +
                        QStringLiteral("characters are reserved for message separators."));
            m_c.txtDescription->setFocus();
            return false;
        }
        QString history = m_c.txtLogEntry->note();
        DESpan block = TrimBlanks(history).isEmpty() ? DESpan{} : m_c.txtLogEntry->keptSpan();
        const bool written = m_c.txtLogEntry->spanWritten();
        if (!TrimBlanks(typed).isEmpty()) {
            const QString stamp = authorStamp();
            history = TrimBlanks(history).isEmpty() ? QStringLiteral(" ~~Post-Archive Note~~ ") + typed + stamp
                                                    : history + QStringLiteral(" ~~~Post-Archive Note~~~ ") + typed + stamp;
        }
        // The note is stored as typed (values are bound); only the bar, the part separator of
        // exports, becomes "!".
        // The blanks trimmed in front move the block back.
        qsizetype front = 0;
        while (front < history.size() && history.at(front) == QLatin1Char(' ')) ++front;
        block = block.known() && block.start >= front ? DESpan{block.start - front, block.end - front} : DESpan{};
        history = TrimBlanks(history);
        if (history.isEmpty()) history = QStringLiteral(" ");
        history.replace(QLatin1Char('|'), QLatin1Char('!'));
        // The history box takes the note only once it is stored: after a failed store it
        // still shows the stored history, so that trying again adds the note once.
        if (block.end > history.size()) block = {};
        const db::SaveResult saved = UpdateArchiveText(m_logId, history, written ? block : DESpan{}, m_rowVersion);
        if (saved.changedElsewhere()) offerReload();
        if (!saved) return false;
        {
            const QSignalBlocker quiet(m_c.txtLogEntry);
            m_c.txtLogEntry->setNote(history);
            m_c.txtLogEntry->keepSpan(block, written);
        }
        m_state.DataChanged = false;
        m_c.cmdExit->setDefault(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
