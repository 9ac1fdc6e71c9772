// The logbook entry window's front page (EntryFrontPageUi.h).
#include "logbook/EntryFrontPageUi.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowStateUi.h"
#include "logbook/EntryWindowTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "messaging/Ticklers.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QPointer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace brv {

using namespace entry_window;

// Turns the signals of the page's controls into changes of the shared EntryWindowState and into
// the offer of Save. Plain edits end in markChange, which does nothing while the state's loading
// flag is set. The four status boxes run each other's rules through setBox, which blocks signals
// and calls the box's handler itself, while userClicked marks the changes that may reach the
// limousine dispatch. Date changes go through txtSelect_Change, which asks for status messages and
// may carry the arrival date over to the reference date. The controls must exist before
// construction, since connectHandlers uses them at once.
EntryFrontPage::EntryFrontPage(EntryWindowHost& host, EntryWindowState& state, const Controls& controls,
                               EntryBookingLinks& booking, EntryStatusMessages& messages)
    : m_host(host), m_state(state), m_c(controls), m_booking(booking), m_messages(messages) {
    connectHandlers();
}

void EntryFrontPage::connectHandlers() {
    // Button i opens the calendar for date box i; box 0 is the reference date and box 1 the
    // arrival, as syncReferenceDate reads them.
    for (int i = 0; i < 3; ++i) {
        QToolButton* drop = m_c.picDropDown[size_t(i)];
        QObject::connect(drop, &QToolButton::clicked, drop, [this, i] { picDropDown_Click(i); });
        QLineEdit* box = m_c.txtSelect[size_t(i)];
        QObject::connect(box, &QLineEdit::textChanged, box, [this, i] { txtSelect_Change(i); });
        box->setAcceptDrops(true);
    }
    // isModified tells typing from a date set by the program, because setText resets it. Clearing
    // the flag here means that leaving the box a second time without typing does not copy the date
    // again.
    RunOnLeaving(m_c.txtSelect[1], [this] {
        if (!m_c.txtSelect[1]->isModified()) return;
        m_c.txtSelect[1]->setModified(false);
        syncReferenceDate();
    });
    QObject::connect(m_c.cboGroup, qOverload<int>(&QComboBox::currentIndexChanged), m_c.cboGroup, [this] { cboGroup_Click(); });
    // activated and textEdited fire for the user's own choice or typing, not when the program
    // fills the box, so a load does not come through here.
    QObject::connect(m_c.cboNotified, qOverload<int>(&QComboBox::activated), m_c.cboNotified, [this] { cboNotified_Click(); });
    QObject::connect(m_c.cboNotified->lineEdit(), &QLineEdit::textEdited, m_c.cboNotified, [this] { markChange(); });
    // clicked is not emitted by setChecked, so userClicked does not run for boxes set by setBox or
    // by a load.
    for (QCheckBox* b : {m_c.chkComplete, m_c.chkCancelled, m_c.chkOnHold, m_c.chkPending})
        QObject::connect(b, &QCheckBox::clicked, b, [this, b] { userClicked(b); });
    QObject::connect(m_c.txtReferTime, &QLineEdit::textChanged, m_c.txtReferTime, [this] { m_state.DataChanged = true; });
    QObject::connect(m_c.txtDescription, &QPlainTextEdit::textChanged, m_c.txtDescription, [this] { txtDescription_Change(); });
    QObject::connect(m_c.txtLogEntry, &QPlainTextEdit::textChanged, m_c.txtLogEntry, [this] { txtLogEntry_Change(); });
    QObject::connect(m_c.txtMsgNotes, &QPlainTextEdit::textChanged, m_c.txtMsgNotes, [this] { txtMsgNotes_Change(); });
    for (QLineEdit* box : {m_c.txtLastName, m_c.txtFirstName, m_c.txtRoomNumber, m_c.txtGuestID})
        QObject::connect(box, &QLineEdit::textEdited, box, [this] { markChange(); });
    for (QLineEdit* box : {m_c.txtRoomNumber, m_c.txtGuestID}) box->setAcceptDrops(true);
    QObject::connect(m_c.cmdDESelect, &QPushButton::clicked, m_c.cmdDESelect, [this] { cmdDESelect_Click(); });
}

qint32 EntryFrontPage::categoryId() const {
    return m_c.cboTypes->currentIndex() >= 0 ? m_c.cboTypes->currentData().toInt() : 0;
}

// ---- Status boxes and front-page fields ----------------------------------------------------

void EntryFrontPage::markChange() {
    // Filling the controls during a load raises some of the same handlers; without this test a
    // freshly opened entry would look edited.
    if (m_state.loading) return;
    m_state.DataChanged = true;
    m_c.cmdSave[0]->setEnabled(true);
    m_c.cmdSave[1]->setEnabled(true);
    m_c.cmdSave[0]->setDefault(true);
}

void EntryFrontPage::setBox(QCheckBox* box, bool checked) {
    // A box that already has the wanted state is left alone and its handler does not run. That is
    // why the handlers also set the state flags directly after their setBox calls.
    if (box->isChecked() == checked) return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    runStatusHandler(box);
}

void EntryFrontPage::runStatusHandler(QCheckBox* box) {
    if (box == m_c.chkComplete) chkComplete_Click();
    else if (box == m_c.chkCancelled) chkCancelled_Click();
    else if (box == m_c.chkOnHold) chkOnHold_Click();
    else if (box == m_c.chkPending) chkPending_Click();
}

// The flag stays set while the handler works, including its nested setBox calls, so a Cancel box
// cleared by ticking On Hold or Pending counts as the user's change too.
void EntryFrontPage::userClicked(QCheckBox* box) {
    m_userClick = true;
    runStatusHandler(box);
    m_userClick = false;
}

void EntryFrontPage::chkComplete_Click() {
    if (m_c.chkComplete->isChecked()) {
        setBox(m_c.chkPending, false);
        m_state.EntryComplete = true;
        m_state.EntryOnHold = false;
        m_state.EntryPending = false;
    } else {
        m_state.EntryComplete = false;
    }
    markChange();
}

void EntryFrontPage::chkOnHold_Click() {
    if (m_c.chkOnHold->isChecked()) {
        // The boxes are cleared first, because their handlers write state flags as well; the
        // assignments that follow then have the last word on all four flags.
        setBox(m_c.chkComplete, false);
        setBox(m_c.chkCancelled, false);
        m_state.EntryOnHold = true;
        m_state.EntryComplete = m_state.EntryCancelled = m_state.EntryPending = false;
    } else {
        m_state.EntryOnHold = false;
    }
    markChange();
}

void EntryFrontPage::chkPending_Click() {
    if (m_c.chkPending->isChecked()) {
        setBox(m_c.chkComplete, false);
        setBox(m_c.chkCancelled, false);
        m_state.EntryPending = true;
        m_state.EntryComplete = m_state.EntryCancelled = m_state.EntryOnHold = false;
    } else {
        m_state.EntryPending = false;
    }
    markChange();
}

void EntryFrontPage::chkCancelled_Click() {
    if (m_ignoreCancelClick) return;
    try {
        bool transmitted = false;
        // The limousine dispatch is told of a user's change only; a box set by a load, a
        // clear or a clone keeps its rules without it.
        const LimousineDispatch& dispatch = GetLimousineDispatch();
        // handles and transmit are optional callbacks, so both must be set before anything is
        // sent; handles then decides by the entry's type ID whether the dispatch is concerned at
        // all.
        if (m_userClick && !m_state.loading && dispatch.handles && dispatch.transmit &&
            dispatch.handles(number(m_c.lblLogTypeID))) {
            m_host.readPanelRows();
            // The desk waits for the dispatch program: a window ended meanwhile is read no more.
            const QPointer<QWidget> entry = m_host.entryWindow();
            // The click has already changed the box, so its present state names the message:
            // ticked sends a cancellation, cleared a reinstatement.
            const bool sent =
                m_booking.TransmitToODS(m_c.chkCancelled->isChecked() ? OdsSendKind::Cancellation : OdsSendKind::Reinstatement);
            if (!entry) return;
            if (!sent) {
                // A refused send puts the tick back to what it was and returns before this handler
                // changes a status flag.
                m_ignoreCancelClick = true;
                {
                    const QSignalBlocker quiet(m_c.chkCancelled);
                    m_c.chkCancelled->setChecked(!m_c.chkCancelled->isChecked());
                }
                m_ignoreCancelClick = false;
                return;
            }
            transmitted = true;
        }
        if (m_c.chkCancelled->isChecked()) {
            // A cancelled entry also counts as complete, so Complete is ticked here; clearing
            // Cancel later leaves that tick in place.
            setBox(m_c.chkComplete, true);
            setBox(m_c.chkPending, false);
            m_state.EntryCancelled = true;
            m_state.EntryComplete = true;
            m_state.EntryOnHold = false;
            m_state.EntryPending = false;
        } else {
            m_state.EntryCancelled = false;
        }
        markChange();
        // Only a change that was sent is saved at once; the others wait for the user's Save. The
        // call comes after the flags are set, so the save finds the new status.
        if (transmitted) m_host.save(EntryWindowHost::SaveStep::Entry);
    } catch (const std::exception& e) {
        ShowInlineFormError(QStringLiteral("chkCancelled_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

void EntryFrontPage::cboGroup_Click() {
    m_c.lblGroupID->setText(m_c.cboGroup->currentIndex() >= 0 ? QString::number(m_c.cboGroup->currentData().toInt()) : QStringLiteral("0"));
}

void EntryFrontPage::cboNotified_Click() { markChange(); }

void EntryFrontPage::cboNotified_KeyPress(int& key) {
    // The box takes no more than its column holds (its limit, as the column counts).
    if (!GetOption(opt::SecureNotifys)) return;
    // Only the list's own items may be chosen.
    if (key < 32 || key > 127) return;
    ComboTypeAhead(m_c.cboNotified, key);
    markChange();
}

void EntryFrontPage::txtReferTime_LostFocus() {
    const QString typed = m_c.txtReferTime->text();
    if (typed.trimmed().isEmpty()) return;
    if (const auto time = ReadReferTime(typed)) {
        m_c.txtReferTime->setText(*time);
        return;
    }
    Ui().msgBox(QStringLiteral("The time you entered '") + typed + QStringLiteral("' is not valid.") + kCRLF +
                    QStringLiteral("You must enter the time in Standard or Military Time format.") + kCRLF + kCRLF +
                    QStringLiteral("Examples:") + kCRLF + QStringLiteral("Standard:  1:10am, 3:00pm,  11:30pm") + kCRLF +
                    QStringLiteral("Military:  1:10,   14:00pm, 23:30"),
                vb::vbInformation, QStringLiteral("Invalid Refer Time"));
    // Cleared after the message, so the user still sees the rejected text while reading it.
    m_c.txtReferTime->clear();
}

void EntryFrontPage::txtDescription_Change() {
    if (m_state.InProgressFlag || m_state.loading) return;
    m_state.DataChanged = true;
    // When a log other than the current one is shown, Enter goes to cmdSaveAText and the two Save
    // buttons are left as they are.
    if (m_state.WhichLog != kCurrentLog) {
        m_c.cmdSaveAText->setDefault(true);
    } else {
        m_c.cmdSave[0]->setEnabled(true);
        m_c.cmdSave[1]->setEnabled(true);
        m_c.cmdSave[0]->setDefault(true);
    }
}

void EntryFrontPage::txtLogEntry_Change() {
    if (m_state.loading) return;
    m_state.DataChanged = true;
    if (m_state.WhichLog == kCurrentLog) {
        m_c.cmdSave[0]->setEnabled(true);
        m_c.cmdSave[1]->setEnabled(true);
        m_c.cmdSave[0]->setDefault(true);
    }
}

void EntryFrontPage::txtMsgNotes_Change() {
    markChange();
    // Counts down from 250: 30 characters leave 220, and a text longer than 250 gives a negative
    // number. It is also updated during a load, when markChange returns early.
    m_c.lblCounterCN->setText(QString::number(250 - m_c.txtMsgNotes->toPlainText().size()));
}

void EntryFrontPage::cmdDESelect_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::DeselectGuestProfile, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::DeselectGuestProfile));
        return;
    }
    m_c.lblProfileID->setText(QStringLiteral("0"));
    m_c.lblPicProfileID->setText(QStringLiteral("0"));
    m_c.lblProfiled->hide();
    if (m_c.cboGroup->currentIndex() >= 0)
        Ui().msgBox(QStringLiteral("This option does NOT change the selected Group. ") +
                    QStringLiteral(" If this person should not be a member of this ") +
                    QStringLiteral("Group please DESelect the Group.  Thank you."));
}

void EntryFrontPage::picDropDown_Click(int index) {
    QLineEdit* box = m_c.txtSelect[size_t(index)];
    // A box without a valid date opens the calendar on today.
    const QDate d = dateOf(box);
    frmCalendar calendar(m_host.entryWindow(), d.isValid() ? d : Clock::today(), box);
    Ui().showModal(&calendar);
    box->setFocus();
}

// ---- Date boxes -------------------------------------------------------------------------

void EntryFrontPage::txtSelect_Change(int index) {
    if (m_state.loading) return;
    m_state.DataChanged = true;
    m_c.cmdSave[0]->setEnabled(true);
    m_c.cmdSave[1]->setEnabled(true);
    // The daily limit and the messages depend on the category, so nothing is asked before one is
    // chosen. While the reference date is not valid no message is fetched, though the limit is
    // still checked.
    if (index == 0 && m_c.cboTypes->currentIndex() >= 0) {
        m_host.checkDailyLimit();
        const QDate refer = dateOf(m_c.txtSelect[0]);
        if (refer.isValid()) {
            m_messages.showStatusMessage(GetTicklerL(categoryId(), refer));
            if (m_c.lblContactID->text() > QStringLiteral("0")) {
                App().Handover.CurrentContactID = number(m_c.lblContactID);
                m_messages.showStatusMessage(GetTicklerC(App().Handover.CurrentContactID, refer));
            }
        }
    }
    // A typed arrival is taken over when the box is left.
    if (index == 1 && !m_c.txtSelect[1]->isModified()) syncReferenceDate();
    m_c.cmdSave[0]->setDefault(true);
}

void EntryFrontPage::syncReferenceDate() {
    if (GetOption(opt::DoNotSyncRefDate) || m_host.logId() != 0) return;
    const QDate arrival = dateOf(m_c.txtSelect[1]);
    const QDate refer = dateOf(m_c.txtSelect[0]);
    // Say today is the 10th and the reference date is still the 10th: an arrival on the 14th gives
    // daysTo of -4, so the reference date becomes the 14th. A reference date already moved off
    // today stays. The setText raises txtSelect_Change for box 0, so the limit and the messages
    // follow the new date.
    if (arrival.isValid() && refer.isValid() && arrival.daysTo(refer) < 0 && refer == Clock::today())
        m_c.txtSelect[0]->setText(m_c.txtSelect[1]->text());
}

void EntryFrontPage::txtSelect_Drop(int index, QWidget* source) {
    if (auto* label = qobject_cast<QLabel*>(source)) m_c.txtSelect[size_t(index)]->setText(label->text());
    else if (auto* line = qobject_cast<QLineEdit*>(source)) m_c.txtSelect[size_t(index)]->setText(line->text());
    else if (auto* note = qobject_cast<NoteBox*>(source)) m_c.txtSelect[size_t(index)]->setText(note->note());
}

void EntryFrontPage::txtSelect_KeyDown(int index, int keyCode) { StepDateBox(m_c.txtSelect[size_t(index)], keyCode); }

// ---- Guest boxes ----------------------------------------------------------------------------

void EntryFrontPage::txtName_LostFocus(QLineEdit* box) {
    if (!box || !GetOption(opt::ProperCaseName)) return;
    QString text = box->text();
    const QString proper = ProperCasePersonName(text);
    if (proper != box->text()) {
        // setText does not emit textEdited, so the change has to be marked by hand.
        box->setText(proper);
        markChange();
    }
}

void EntryFrontPage::txtGuestBox_Drop(QLineEdit* box, QWidget* source) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(source)) text = label->text();
    else if (auto* line = qobject_cast<QLineEdit*>(source)) text = line->text();
    else if (auto* note = qobject_cast<NoteBox*>(source)) text = note->note();
    else return;
    ReplaceAsTyped(box, text);
    markChange();
}

} // namespace brv
