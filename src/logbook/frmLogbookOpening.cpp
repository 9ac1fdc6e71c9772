// The logbook entry window's opening: the entry its request names loaded, or a new entry
// begun (for a contact, for a profile's guest, from a list), the arrows of the opener's list,
// and the commands shown for the user's rights, the log and the database; the title and the
// commands offered again after a load or a step.
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/OtherDataBoxes.h"
#include "common/modCommon.h"
#include "logbook/CategoryListsUi.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmReservation.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>

namespace brv {

using namespace entry_window;

// Fills the lists first, then lets selectOpeningMode choose and load the entry, then sets the
// commands from the result. The later blocks mostly narrow what earlier ones showed: log, then
// database, then user rights. Moving a block that shows commands below one that hides them would
// bring back commands the user must not have.
void frmLogbook::Form_Load() {
    // Stays true for the whole opening and is cleared after the catch, so a failed load does not
    // leave it set.
    m_state.loading = true;
    try {
        m_state.KeepDEPanelOpen = false;
        // Read once: the key handler runs at every key press.
        m_limousineKeys = GetSetting(setting::OdsLimoInterface);
        if (GetOption(opt::IsResidential)) {
            lblUnitCap->show();
            lblUnit->show();
        }
        // Must start hidden: dataEntryIconRule and the report writer's branch can show the icon,
        // but neither hides it again.
        imgShowForm->hide();
        InitLogbookGrids();
        // findData gives -1 for a language that is not in the list, which leaves the box without a
        // selection.
        const int language = cboLanguage->findData(App().Options.CurrentLanguageID);
        cboLanguage->setCurrentIndex(language);
        GetLogbookTypes10(lstTypes10);
        GetLogbookTypes(cboTypes, lstTypes);
        // Index -1 means no category is chosen; dataEntryIconRule tests for it before it asks for
        // the category's data entry rows.
        cboTypes->setCurrentIndex(-1);
        cboTypes->setEditText(QString());
        // The group id goes in as item data, which selectOpeningMode later searches to select a
        // profile's group.
        for (const auto& [id, name] : EntryWindowGroups()) cboGroup->addItem(name, id);
        cboGroup->setCurrentIndex(-1);
        GetOtherData(QStringLiteral("Notified"), cboNotified, false, false, false);
        cboNotified->setCurrentIndex(-1);
        cboNotified->setEditText(QString());
        if (!App().Options.UseLHLogoFlag && FileExists(App().DatabaseFolder + QStringLiteral("picBVLogo.gif")))
            chkUseLHLogo->show();

        // Needs the filled type and group lists above, and settles the entry id and WhichLog that
        // the rest of this method reads.
        selectOpeningMode();

        // The arrows follow the opener's list: next hidden on its last row, previous on its first.
        const Opener opener = m_request.opener;
        const MainList list = CurrentMainList();
        // These openers have no list to step through, and a negative stepIndex means the request
        // names no position in one.
        if (opener == Opener::MessageList || opener == Opener::TimedServices || opener == Opener::Messenger ||
            (opener == Opener::None && list == MainList::Contacts) ||
            m_request.stepIndex < 0) {
            imgNext[0]->hide();
            imgNext[1]->hide();
        } else {
            // With three ids, index 1 gives 2 < 3 and 1 > 0, so both arrows show; index 2 gives 3
            // < 3, so next is hidden. A single id at index 0 shows neither.
            imgNext[0]->setVisible(m_request.stepIndex + 1 < m_request.stepIds.size());
            imgNext[1]->setVisible(m_request.stepIndex > 0);
        }

        // Id 0 is a new entry, which has nothing stored to clone.
        if (logId() == 0) cmdCloneEntry->hide();
        m_state.DataChanged = false;
        SetDisplayOptions();
        // Has to follow SetDisplayOptions, which takes the default mark off cmdExit.
        cmdExit->setDefault(true);
        // Profile editing needs both the right and a registered edit window. This is a first
        // answer: the archive, database and read-only steps below can still hide the button.
        cmdEdit->setVisible((!App().Options.SecureProfilesFlag || App().User.IsAuthorized) &&
                            Launcher::has(win::frmProfileEdit));
        if (!GetOption(opt::SecureNotifys) || App().User.IsAuthorized) cmdOther->show();
        const bool guestId = GetOption(opt::UseGuestID);
        txtGuestID->setVisible(guestId);
        lblCaption30->setVisible(guestId);

        // Either branch settles the same commands for its log. The archive branch hides what would
        // alter the entry and offers cmdSaveAText in place of the save buttons.
        if (m_state.WhichLog != kCurrentLog) {
            for (QWidget* w : {static_cast<QWidget*>(imgReminder), static_cast<QWidget*>(imgResCheck),
                               static_cast<QWidget*>(imgCorrespondence), static_cast<QWidget*>(cmdClear),
                               static_cast<QWidget*>(cmdEdit), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdSpellCheck),
                               static_cast<QWidget*>(lblCaption29), static_cast<QWidget*>(lblCounterCN),
                               static_cast<QWidget*>(txtMsgNotes)})
                w->hide();
            cmdSaveAText->show();
            lblArchived->show();
            // An archived entry takes a note added to its history, never a change of the history.
            txtLogEntry->setReadOnly(true);
        } else {
            txtLogEntry->setReadOnly(false);
            imgReminder->show();
            // selectOpeningMode has already hidden this icon for the Others list; the same test
            // here keeps it from being shown again.
            imgResCheck->setVisible(!IsCurrentMainList(MainList::Others) && Launcher::has(win::frmReservation));
            imgCorrespondence->setVisible(m_output->correspondenceOffered());
            // Shown without regard to the database or the user's rights, and even after
            // SetDisplayOptions hid some of them for a guest viewer, so the two checks below must
            // run after this loop.
            for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdSpellCheck)})
                w->show();
            // The history window comes with the next commands of the window.
            cmdUnsentMsg->setVisible(logId() > 0 && Launcher::has(win::frmLogbookMsgs));
            cmdSaveAText->hide();
            lblArchived->hide();
        }
        // Without the database nothing can be stored, so the commands that save, delete, clear or
        // edit go, whichever log is open.
        if (!App().DatabaseReady)
            for (QWidget* w : {static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdSave[2]), static_cast<QWidget*>(cmdDelete),
                               static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdEdit)})
                w->hide();
        // Comes after every step that shows a command. A guest viewer or read-only user also loses
        // the document link button; a user who merely lacks the maintenance right keeps it.
        // CheckSecurity is asked only for a user who is neither authorized nor restricted.
        const UserState& user = App().User;
        if (user.CurrentConcierge == kGuestViewer || user.IsReadOnly)
            hideForReadOnly(false);
        else if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User))
            hideForReadOnly(true);
        // Filling the controls is not an edit by the user, so the window starts out unchanged.
        m_state.DataChanged = false;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), QStringLiteral("frmLogbook"), asProcError(e));
    }
    m_state.loading = false;
}

// Only hides and never shows, so it must be the last word on these commands.
void frmLogbook::hideForReadOnly(bool keepDocLink) {
    for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClone),
                       static_cast<QWidget*>(cmdCloneEntry), static_cast<QWidget*>(cmdSave[0]),
                       static_cast<QWidget*>(cmdSave[1]), static_cast<QWidget*>(cmdSave[2]),
                       static_cast<QWidget*>(cmdSaveAText), static_cast<QWidget*>(cmdEdit),
                       static_cast<QWidget*>(cmdUnsentMsg), static_cast<QWidget*>(cmdShowProfile),
                       static_cast<QWidget*>(picShowProfile)})
        w->hide();
    if (!keepDocLink) cmdDocLink->hide();
    // For a long text the cursor goes just before the last character. characterCount includes the
    // closing paragraph mark, so 150 characters count as 151 and the position is 149. The length
    // test also keeps an empty document, where the result would be -1, out of this step.
    if (txtLogEntry->note().size() > 100) {
        QTextCursor c = txtLogEntry->textCursor();
        c.setPosition(txtLogEntry->document()->characterCount() - 2);
        txtLogEntry->setTextCursor(c);
    }
}

// The first matching branch wins, so the order matters: message and report openers come before a
// contact, a contact before a profile, and the current main list decides only when none of these
// applies. Each branch that loads sets the entry id and WhichLog before it calls loadEntry.
void frmLogbook::selectOpeningMode() {
    const LogbookOpenRequest& r = m_request;
    const Opener opener = r.opener;
    const QString requested = r.archive ? QStringLiteral("Archive") : kCurrentLog;
    if (opener == Opener::MessageList || opener == Opener::TimedServices || opener == Opener::Messenger) {
        m_store->setLogId(r.logId);
        // Timed services are opened in the current log even if the request asks for the archive.
        m_state.WhichLog = opener == Opener::TimedServices ? kCurrentLog : requested;
        m_store->loadEntry();
        if (m_state.WhichLog == kCurrentLog) dataEntryIconRule();
    } else if (opener == Opener::ReportWriter) {
        m_store->setLogId(r.logId);
        m_state.WhichLog = requested;
        m_store->loadEntry();
        // The report writer goes straight to the data entry panel, but only for a current entry
        // whose category is selected and has data entry rows.
        if (m_state.WhichLog == kCurrentLog && cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) {
            imgShowForm->show();
            m_state.InProgressFlag = true;
            m_panel->DoDEPanel(false);
        }
    } else if (r.contactId > 0) {
        // A new entry for a contact: the contact stays chosen until the panel copies its data.
        App().Handover.CurrentContactID = r.contactId;
        setNewEntryDefaults();
        m_state.WhichLog = requested;
        // Selects by name in the lists Form_Load filled. The type lists are then enabled, since a
        // new entry may still change its type; the profile and list branches that load a stored
        // entry disable them.
        m_store->selectCategoryByName(r.contactCategory);
        lstTypes->setEnabled(true);
        lstTypes10->setEnabled(true);
    } else if (opener == Opener::Profile && r.logId > 0) {
        m_store->setLogId(r.logId);
        m_state.WhichLog = requested;
        m_store->loadEntry();
        lstTypes->setEnabled(false);
        lstTypes10->setEnabled(false);
        if (m_state.WhichLog == kCurrentLog) dataEntryIconRule();
    } else if (r.profile) {
        const LogbookProfileEntry& p = *r.profile;
        cmdEdit->setEnabled(false);
        // Must precede the indicators: it puts today's date in txtSelect[0], which a valid arrival
        // date then replaces.
        setNewEntryDefaults();
        m_state.WhichLog = kCurrentLog;
        for (const auto& [name, value] : p.indicators) {
            if (name == QLatin1String("Arrival Date") || name == QLatin1String("Departure Date")) {
                // Takes the text up to the first space, so a date followed by a time yields just
                // the date. A value that is no date is skipped and leaves the boxes as they were.
                const QString word = value.section(QLatin1Char(' '), 0, 0);
                const QDate d = ReadDateText(word);
                if (!d.isValid()) continue;
                if (name == QLatin1String("Arrival Date")) {
                    // The arrival date serves as the reference date too, so it fills both boxes;
                    // the departure date has the third.
                    txtSelect[0]->setText(ShortDateText(d));
                    txtSelect[1]->setText(ShortDateText(d));
                } else {
                    txtSelect[2]->setText(ShortDateText(d));
                }
            } else if (name == QLatin1String("GuestID")) {
                txtGuestID->setText(value);
            }
        }
        txtLastName->setText(p.lastName);
        // Salutation "Dr." with first name "Ann" gives "Dr. Ann"; a blank salutation gives "Ann"
        // with no leading space.
        txtFirstName->setText(p.salutation.trimmed().isEmpty() ? p.firstName : p.salutation + QLatin1Char(' ') + p.firstName);
        // A profile without a unit leaves the room box untouched.
        if (p.unit) txtRoomNumber->setText(p.unit->trimmed());
        lblProfileID->setText(QString::number(p.profileId));
        lblGroupID->setText(QString::number(p.groupId));
        // A group id of 0 or less means no group. An id missing from the list also ends as -1,
        // through findData.
        cboGroup->setCurrentIndex(p.groupId > 0 ? cboGroup->findData(p.groupId) : -1);
        lblProfiled->show();
        lstTypes->setEnabled(true);
        lstTypes10->setEnabled(true);
    } else {
        const MainList list = CurrentMainList();
        // This list starts a new entry whatever id the request carries.
        if (list == MainList::Others) {
            m_store->setLogId(0);
            m_state.WhichLog = kCurrentLog;
            imgResCheck->hide();
            setNewEntryDefaults();
        } else if (r.logId <= 0) {
            setNewEntryDefaults();
            m_state.WhichLog = kCurrentLog;
        } else {
            // An entry of a list (the profile window's list included) is loaded.
            m_store->setLogId(r.logId);
            // The request's archive choice counts only for the logbook and profile lists; an entry
            // from another list is looked up in the current log.
            m_state.WhichLog = list == MainList::Logbook || list == MainList::Profiles ? requested : kCurrentLog;
            m_store->loadEntry();
            lstTypes->setEnabled(false);
            lstTypes10->setEnabled(false);
            if (!r.archive) dataEntryIconRule();
        }
    }
    // The profile mark of the list row the entry was opened from ("" for a row without one).
    lblProfileType->setText(r.profileType);
    // The texts set above are the entry's starting state, not changes to be saved.
    m_state.DataChanged = false;
}

// Id 0 is what marks the entry as new to logId() tests elsewhere. WhichLog is not touched here, so
// each caller sets it, and the arrival and departure boxes keep their content.
void frmLogbook::setNewEntryDefaults() {
    m_store->setLogId(0);
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
    lblCancelValue->setText(QStringLiteral("False"));
}

// Can show the icon but not take it away, so a caller relies on it having been hidden before. It
// reads the selected category, so it has to run after loadEntry has set one.
void frmLogbook::dataEntryIconRule() {
    if (cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0) imgShowForm->show();
}

void frmLogbook::SetDisplayOptions() {
    setWindowTitle(QStringLiteral("The Brevane Logbook Manager - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   longDate(Clock::today()));
    if (!App().DatabaseReady) {
        const QString prefix = QStringLiteral("   *****   LOCAL Backup - ");
        // The prefix goes on the main window's title, not this one's. The startsWith test keeps
        // repeated calls from stacking it.
        if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
            if (!main->windowTitle().startsWith(prefix)) main->setWindowTitle(prefix + main->windowTitle());
    }
    const QList<QWidget*> editing = {txtRoomNumber, cboTypes, txtSelect[0], txtSelect[1], chkComplete,
                                     chkCancelled, txtDescription, cmdSave[0], cmdSave[1]};
    bool enabled = true;
    // A stored entry can be deleted by the user who entered it or by an authorized user, and
    // edited only while a user name is set. A new entry is always editable but has nothing to
    // delete.
    if (logId() != 0) {
        cmdDelete->setEnabled(lblWhoEntered->text() == App().User.CurrentConcierge || App().User.IsAuthorized);
        enabled = !App().User.CurrentConcierge.isEmpty();
        picDropDown[0]->setVisible(enabled);
        picDropDown[1]->setVisible(enabled);
    } else {
        picDropDown[0]->show();
        cmdDelete->setEnabled(false);
    }
    for (QWidget* w : editing) w->setEnabled(enabled);
    cmdClear->setEnabled(enabled);
    // Clears all three defaults, leaving the choice to the caller; Form_Load then picks cmdExit.
    cmdSave[0]->setDefault(false);
    cmdSave[1]->setDefault(false);
    cmdExit->setDefault(false);
    if (guestViewer())
        for (QWidget* w : {static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdDelete),
                           static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1])})
            w->hide();
    if (txtLogEntry->note().size() > 100) {
        QTextCursor c = txtLogEntry->textCursor();
        c.setPosition(txtLogEntry->document()->characterCount() - 2);
        txtLogEntry->setTextCursor(c);
    }
}

} // namespace brv
