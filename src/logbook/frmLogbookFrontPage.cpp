// The logbook entry window's front page (frmLogbookPanes.h), and the window's handlers of its
// status boxes, fields and date boxes.
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"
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
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListRowUi.h"
#include "messaging/Ticklers.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/ProcessWide.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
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
#include <QKeySequence>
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

using namespace logbook_ui;

LogbookFrontPage::LogbookFrontPage(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    m_grid = new QGridLayout(this);
    addFields(w);
    addCommands(w);
}

void LogbookFrontPage::addFields(frmLogbook& w) {
    auto addField = [this](const QString& caption, QWidget* field, int span = 1) {
        m_grid->addWidget(new QLabel(caption, this), m_row, 0);
        m_grid->addWidget(field, m_row, 1, 1, span);
        ++m_row;
    };
    w.txtLastName = named(new QLineEdit(this), "txtLastName");
    w.txtFirstName = named(new QLineEdit(this), "txtFirstName");
    w.txtRoomNumber = named(new QLineEdit(this), "txtRoomNumber");
    w.txtGuestID = named(new QLineEdit(this), "txtGuestID");
    // The guest boxes take no more than their columns hold.
    for (const auto& [box, column] : {std::pair<QLineEdit*, const char*>{w.txtLastName, "LastName"},
                                      {w.txtFirstName, "FirstName"},
                                      {w.txtRoomNumber, "RoomNumber"},
                                      {w.txtGuestID, "GuestID"}})
        LimitToColumn(box, QStringLiteral("LogBook"), QLatin1String(column));
    addField("Last Name:", w.txtLastName);
    addField("First Name:", w.txtFirstName);
    addField("Room Number:", w.txtRoomNumber);
    w.lblCaption30 = named(new QLabel("Guest ID:", this), "lblCaption(30)");
    m_grid->addWidget(w.lblCaption30, m_row, 0);
    m_grid->addWidget(w.txtGuestID, m_row++, 1);
    const char* dateCaptions[] = {"Reference Date:", "Arrival/Departure:", ""};
    for (int i = 0; i < 3; ++i) {
        w.txtSelect[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtSelect(%1)").arg(i));
        // The drop-down of the calendar, as beside every date box of the desk.
        w.picDropDown[size_t(i)] = named(new QToolButton(this), QStringLiteral("picDropDown(%1)").arg(i));
        w.picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        w.picDropDown[size_t(i)]->setToolTip("Calendar");
        auto* line = new QHBoxLayout;
        line->addWidget(w.txtSelect[size_t(i)]);
        line->addWidget(w.picDropDown[size_t(i)]);
        m_grid->addWidget(new QLabel(QString::fromLatin1(dateCaptions[i]), this), m_row, 0);
        m_grid->addLayout(line, m_row++, 1);
    }
    w.txtReferTime = named(new QLineEdit(this), "txtReferTime");
    addField("Time:", w.txtReferTime);
    w.cboTypes = named(new QComboBox(this), "cboTypes");
    w.cboTypes->setEditable(true);
    w.cboTypes->setInsertPolicy(QComboBox::NoInsert);
    addField("Type of Entry:", w.cboTypes);
    w.cboGroup = named(new QComboBox(this), "cboGroup");
    narrowCombo(w.cboTypes);
    narrowCombo(w.cboGroup);
    addField("Group Name:", w.cboGroup);
    w.cboNotified = named(new QComboBox(this), "cboNotified");
    w.cboNotified->setEditable(true);
    w.cboNotified->setInsertPolicy(QComboBox::NoInsert);
    narrowCombo(w.cboNotified);
    w.cmdOther = named(new QPushButton("...", this), "cmdOther");
    w.cmdOther->hide();
    {
        auto* line = new QHBoxLayout;
        line->addWidget(w.cboNotified, 1);
        line->addWidget(w.cmdOther);
        m_grid->addWidget(new QLabel("Guest Notification:", this), m_row, 0);
        m_grid->addLayout(line, m_row++, 1);
    }
    w.chkComplete = named(new QCheckBox("Complete", this), "chkComplete");
    w.chkCancelled = named(new QCheckBox("Cancel", this), "chkCancelled");
    w.chkOnHold = named(new QCheckBox("On Hold", this), "chkOnHold");
    w.chkPending = named(new QCheckBox("Pending", this), "chkPending");
    {
        auto* line = new QHBoxLayout;
        for (QCheckBox* b : {w.chkComplete, w.chkCancelled, w.chkOnHold, w.chkPending}) line->addWidget(b);
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    w.lblOnHold = named(new QLabel("On Hold", this), "lblOnHold");
    w.lblOnHold->hide();
    w.lblCaption36 = named(new QLabel("Entry is On Hold:", this), "lblCaption(36)");
    w.lblCaption36->hide();
    w.txtDescription = named(new NoteBox(this), "txtDescription");
    m_grid->addWidget(new QLabel("Descriptive Text:", this), m_row++, 0, 1, 2);
    m_grid->addWidget(w.txtDescription, m_row++, 0, 1, 2);
    w.txtLogEntry = named(new NoteBox(this), "txtLogEntry");
    m_grid->addWidget(w.txtLogEntry, m_row++, 0, 1, 2);
    w.lblWhoEntered = named(new QLabel(this), "lblWhoEntered");
    w.lblWhenEntered = named(new QLabel(this), "lblWhenEntered");
    w.lblLastUpdate = named(new QLabel(this), "lblLastUpdate");
    w.lblProfiled = named(new QLabel(" * Profiled * ", this), "lblProfiled");
    w.lblProfiled->hide();
    w.lblArchived = named(new QLabel("Displayed from the Archives", this), "lblArchived");
    w.lblArchived->hide();
    // Who and when on one line, the marks of the entry on the next: the this page stays
    // narrow enough for the panes beside it on a 1366-pixel screen.
    {
        auto* line = new QHBoxLayout;
        for (QLabel* l : {w.lblWhoEntered, w.lblWhenEntered}) line->addWidget(l);
        line->addStretch();
        m_grid->addLayout(line, m_row++, 0, 1, 2);
        auto* marks = new QHBoxLayout;
        for (QLabel* l : {w.lblLastUpdate, w.lblProfiled, w.lblArchived}) marks->addWidget(l);
        marks->addStretch();
        m_grid->addLayout(marks, m_row++, 0, 1, 2);
    }
}

void LogbookFrontPage::addCommands(frmLogbook& w) {
    w.cmdSave[0] = named(new QPushButton("&Save", this), "cmdSave(0)");
    w.cmdSave[1] = named(new QPushButton("Save and &Repeat", this), "cmdSave(1)");
    w.cmdExit = named(new QPushButton("&Close", this), "cmdExit");
    w.cmdClear = named(new QPushButton("C&lear", this), "cmdClear");
    w.cmdDelete = named(new QPushButton("&Delete", this), "cmdDelete");
    w.cmdSaveAText = named(new QPushButton("Add Archive Notes", this), "cmdSaveAText");
    w.cmdCloneEntry = named(new QPushButton("Clone This Entry", this), "cmdCloneEntry");
    w.cmdUnsentMsg = named(new QPushButton("Messages/History", this), "cmdUnsentMsg");
    // The Alt+P key of the profile pane: the picture beside it is what the user sees and clicks.
    w.cmdShowProfile = named(new QPushButton(this), "cmdShowProfile");
    w.cmdShowProfile->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    w.cmdShowProfile->setFocusPolicy(Qt::NoFocus);
    w.cmdShowProfile->setFlat(true);
    w.cmdShowProfile->setFixedSize(0, 0);
    w.cmdSpellCheck = named(new QPushButton("ABC", this), "cmdSpellCheck");
    ShowPicture(w.cmdSpellCheck, Picture::Spelling, "Check Spelling");
    w.cmdShowEncCC[0] = named(new QPushButton("cc", this), "cmdShowEncCC(0)");
    w.picShowProfile = icon(this, "picShowProfile", "Profile", Picture::Profile, "Show the Guest's Profile (Alt+P)");
    // The commands on the entry as a whole; the small buttons share the icons' line below.
    {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : {w.cmdSave[0], w.cmdSave[1], w.cmdClear, w.cmdDelete, w.cmdSaveAText, w.cmdCloneEntry})
            line->addWidget(b);
        line->addStretch();
        line->addWidget(w.cmdExit);
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    w.imgNext[0] = icon(this, "imgNext(0)", ">", Picture::Next, "Next entry");
    w.imgNext[1] = icon(this, "imgNext(1)", "<", Picture::Previous, "Previous entry");
    w.imgShowForm = icon(this, "imgShowForm", "Form", Picture::Form, "Data-entry panel");
    w.imgReminder = icon(this, "imgReminder", "Msg", Picture::Message, "Message about this entry");
    w.imgResCheck = icon(this, "imgResCheck", "Res", Picture::Reservation, "Reservations");
    w.imgCorrespondence = icon(this, "imgCorrespondence", "Letter", Picture::Letter, "Correspondence");
    w.imgOTEntry = icon(this, "imgOTEntry", "Booking", Picture::Booking, "Restaurant booking");
    w.imgPrint[0] = icon(this, "imgPrint(0)", "Print", Picture::Print);
    w.imgLogo = icon(this, "imgLogo", "About", Picture::About, "About the Brevane");
    {
        auto* line = new QHBoxLayout;
        for (QToolButton* b : {w.imgNext[1], w.imgNext[0], w.imgShowForm, w.imgReminder, w.imgResCheck, w.imgCorrespondence, w.imgOTEntry,
                               w.imgPrint[0], w.imgLogo})
            line->addWidget(b);
        line->addStretch();
        for (QPushButton* b : {w.cmdUnsentMsg, w.cmdShowProfile, w.cmdSpellCheck, w.cmdShowEncCC[0]}) line->addWidget(b);
        line->addWidget(w.picShowProfile);
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    for (QWidget* x : {static_cast<QWidget*>(w.imgShowForm), static_cast<QWidget*>(w.imgOTEntry), static_cast<QWidget*>(w.cmdSaveAText),
                       static_cast<QWidget*>(w.cmdShowEncCC[0]), static_cast<QWidget*>(w.cmdUnsentMsg)})
        x->hide();
    // The profile pane is offered once it is wired; a reminder once its window is built.
    for (QWidget* x : {static_cast<QWidget*>(w.cmdShowProfile), static_cast<QWidget*>(w.picShowProfile)})
        x->setEnabled(false);
    w.imgReminder->setEnabled(Launcher::has(win::frmSetMessager));
}

// ---- Status boxes and front-page fields ----------------------------------------------------

void frmLogbook::markChange() {
    if (m_loading) return;
    DataChanged = true;
    cmdSave[0]->setEnabled(true);
    cmdSave[1]->setEnabled(true);
    cmdSave[0]->setDefault(true);
}

void frmLogbook::setBox(QCheckBox* box, bool checked) {
    if (box->isChecked() == checked) return;
    {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    runStatusHandler(box);
}

void frmLogbook::runStatusHandler(QCheckBox* box) {
    if (box == chkComplete) chkComplete_Click();
    else if (box == chkCancelled) chkCancelled_Click();
    else if (box == chkOnHold) chkOnHold_Click();
    else if (box == chkPending) chkPending_Click();
}

void frmLogbook::userClicked(QCheckBox* box) {
    m_userClick = true;
    runStatusHandler(box);
    m_userClick = false;
}

void frmLogbook::chkComplete_Click() {
    if (chkComplete->isChecked()) {
        setBox(chkPending, false);
        EntryComplete = true;
        EntryOnHold = false;
        EntryPending = false;
    } else {
        EntryComplete = false;
    }
    markChange();
}

void frmLogbook::chkOnHold_Click() {
    if (chkOnHold->isChecked()) {
        setBox(chkComplete, false);
        setBox(chkCancelled, false);
        EntryOnHold = true;
        EntryComplete = EntryCancelled = EntryPending = false;
    } else {
        EntryOnHold = false;
    }
    markChange();
}

void frmLogbook::chkPending_Click() {
    if (chkPending->isChecked()) {
        setBox(chkComplete, false);
        setBox(chkCancelled, false);
        EntryPending = true;
        EntryComplete = EntryCancelled = EntryOnHold = false;
    } else {
        EntryPending = false;
    }
    markChange();
}

void frmLogbook::chkCancelled_Click() {
    if (IgnoreCancelClick) return;
    try {
        bool transmitted = false;
        // The limousine dispatch is told of a user's change only; a box set by a load, a
        // clear or a clone keeps its rules without it.
        const LimousineDispatch& dispatch = GetLimousineDispatch();
        if (m_userClick && !m_loading && dispatch.handles && dispatch.transmit &&
            dispatch.handles(number(lblLogTypeID))) {
            InProgressFlag = true;
            DoDEPanel(true);
            if (!m_booking->TransmitToODS(chkCancelled->isChecked() ? OdsSendKind::Cancellation : OdsSendKind::Reinstatement)) {
                IgnoreCancelClick = true;
                {
                    const QSignalBlocker quiet(chkCancelled);
                    chkCancelled->setChecked(!chkCancelled->isChecked());
                }
                IgnoreCancelClick = false;
                return;
            }
            transmitted = true;
        }
        if (chkCancelled->isChecked()) {
            setBox(chkComplete, true);
            setBox(chkPending, false);
            EntryCancelled = true;
            EntryComplete = true;
            EntryOnHold = false;
            EntryPending = false;
        } else {
            EntryCancelled = false;
        }
        markChange();
        if (transmitted) cmdSave_Click(0);
    } catch (const std::exception& e) {
        ShowInlineFormError(QStringLiteral("chkCancelled_Click"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

void frmLogbook::cboGroup_Click() {
    lblGroupID->setText(cboGroup->currentIndex() >= 0 ? QString::number(cboGroup->currentData().toInt()) : QStringLiteral("0"));
}

void frmLogbook::cboLanguage_Click() {
    if (cboLanguage->currentIndex() >= 0) App().Options.CurrentLanguageID = cboLanguage->currentData().toInt();
}

void frmLogbook::cboNotified_Click() { markChange(); }

bool frmLogbook::cboNotified_KeyPress(QChar typed) {
    int key = typed.unicode();
    if (cboNotified->currentText().size() <= 50 || key == 8) {
        if (!GetOption(opt::SecureNotifys)) return true;
        // Only the list's own items may be chosen.
        if (key < 32 || key > 127) return true;
        ComboTypeAhead(cboNotified, key);
        markChange();
        return false;
    }
    Ui().msgBox(QStringLiteral("You have exceeded the maximum text lengh for this field.") + QStringLiteral("\r\n\r\n") +
                    QStringLiteral("Please revise the text."),
                vb::vbExclamation, QStringLiteral("50 Character Length Exceeded"));
    return false;
}

void frmLogbook::txtReferTime_LostFocus() {
    const QString typed = txtReferTime->text();
    if (typed.trimmed().isEmpty()) return;
    if (const auto time = ReadReferTime(typed)) {
        txtReferTime->setText(*time);
        return;
    }
    Ui().msgBox(QStringLiteral("The time you entered '") + typed + QStringLiteral("' is not valid.") + kCRLF +
                    QStringLiteral("You must enter the time in Standard or Military Time format.") + kCRLF + kCRLF +
                    QStringLiteral("Examples:") + kCRLF + QStringLiteral("Standard:  1:10am, 3:00pm,  11:30pm") + kCRLF +
                    QStringLiteral("Military:  1:10,   14:00pm, 23:30"),
                vb::vbInformation, QStringLiteral("Invalid Refer Time"));
    txtReferTime->clear();
}

void frmLogbook::txtDescription_Change() {
    if (InProgressFlag || m_loading) return;
    DataChanged = true;
    if (WhichLog != kCurrentLog) {
        cmdSaveAText->setDefault(true);
    } else {
        cmdSave[0]->setEnabled(true);
        cmdSave[1]->setEnabled(true);
        cmdSave[0]->setDefault(true);
    }
}

void frmLogbook::txtLogEntry_Change() {
    if (m_loading) return;
    DataChanged = true;
    if (WhichLog == kCurrentLog) {
        cmdSave[0]->setEnabled(true);
        cmdSave[1]->setEnabled(true);
        cmdSave[0]->setDefault(true);
    }
}

void frmLogbook::txtMsgNotes_Change() {
    markChange();
    lblCounterCN->setText(QString::number(250 - txtMsgNotes->toPlainText().size()));
}

void frmLogbook::cmdDESelect_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::DeselectGuestProfile, App().User)) {
        Ui().msgBox(RightRefusal(right::logbook::DeselectGuestProfile));
        return;
    }
    lblProfileID->setText(QStringLiteral("0"));
    lblPicProfileID->setText(QStringLiteral("0"));
    lblProfiled->hide();
    if (cboGroup->currentIndex() >= 0)
        Ui().msgBox(QStringLiteral("This option does NOT change the selected Group. ") +
                    QStringLiteral(" If this person should not be a member of this ") +
                    QStringLiteral("Group please DESelect the Group.  Thank you."));
}

void frmLogbook::picDropDown_Click(int index) {
    QLineEdit* box = txtSelect[size_t(index)];
    const QDate d = dateOf(box);
    frmCalendar calendar(this, d.isValid() ? d : Clock::today(), box);
    Ui().showModal(&calendar);
    box->setFocus();
}

// ---- Date boxes -------------------------------------------------------------------------

void frmLogbook::txtSelect_Change(int index) {
    if (m_loading) return;
    DataChanged = true;
    cmdSave[0]->setEnabled(true);
    cmdSave[1]->setEnabled(true);
    if (index == 0 && cboTypes->currentIndex() >= 0) {
        CheckTypeMaxEntries();
        const QDate refer = dateOf(txtSelect[0]);
        if (refer.isValid()) {
            m_messages->showStatusMessage(GetTicklerL(categoryId(), refer));
            if (lblContactID->text() > QStringLiteral("0")) {
                App().Handover.CurrentContactID = number(lblContactID);
                m_messages->showStatusMessage(GetTicklerC(App().Handover.CurrentContactID, refer));
            }
        }
    }
    // A typed arrival is taken over when the box is left.
    if (index == 1 && !txtSelect[1]->isModified()) syncReferenceDate();
    cmdSave[0]->setDefault(true);
}

void frmLogbook::syncReferenceDate() {
    if (GetOption(opt::DoNotSyncRefDate) || m_logId != 0) return;
    const QDate arrival = dateOf(txtSelect[1]);
    const QDate refer = dateOf(txtSelect[0]);
    if (arrival.isValid() && refer.isValid() && arrival.daysTo(refer) < 0 && refer == Clock::today())
        txtSelect[0]->setText(txtSelect[1]->text());
}

void frmLogbook::txtSelect_Drop(int index, QWidget* source) {
    if (auto* label = qobject_cast<QLabel*>(source)) txtSelect[size_t(index)]->setText(label->text());
    else if (auto* line = qobject_cast<QLineEdit*>(source)) txtSelect[size_t(index)]->setText(line->text());
    else if (auto* note = qobject_cast<NoteBox*>(source)) txtSelect[size_t(index)]->setText(note->note());
}

void frmLogbook::txtSelect_KeyDown(int index, int keyCode) { StepDateBox(txtSelect[size_t(index)], keyCode); }

} // namespace brv
