// The logbook entry window's front page, its layout (frmLogbookPanes.h); its handlers are
// EntryFrontPage (EntryFrontPageUi.h).
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "platform/Launcher.h"
#include "requests/frmSetMessager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace brv {

using namespace logbook_ui;

// Both steps fill one grid and share m_row, the next free row. The fields have to go first to
// stand above the commands, and Qt's default tab order follows the same order of creation.
LogbookFrontPage::LogbookFrontPage(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    m_grid = new QGridLayout(this);
    addFields(w);
    addCommands(w);
}

void LogbookFrontPage::addFields(frmLogbook& w) {
    // Puts a caption in column 0 and its field in column 1, then moves on to the next row. It
    // takes a single widget, so rows made of several are laid out by hand below and must advance
    // m_row themselves.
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
    // This caption is placed by hand because the window keeps a pointer to it; addField keeps none
    // to the captions it makes.
    w.lblCaption30 = named(new QLabel("Guest ID:", this), "lblCaption(30)");
    m_grid->addWidget(w.lblCaption30, m_row, 0);
    // The row is advanced only here, with the second widget, so that caption and box share one
    // row.
    m_grid->addWidget(w.txtGuestID, m_row++, 1);
    // Box 0 is the reference date; 1 and 2 share the arrival and departure caption, the last one
    // with an empty label so that it reads as a continuation of the row above.
    const char* dateCaptions[] = {"Reference Date:", "Arrival/Departure:", ""};
    for (int i = 0; i < 3; ++i) {
        w.txtSelect[size_t(i)] = named(new QLineEdit(this), QStringLiteral("txtSelect(%1)").arg(i));
        // The drop-down of the calendar, as beside every date box of the desk.
        w.picDropDown[size_t(i)] = named(new QToolButton(this), QStringLiteral("picDropDown(%1)").arg(i));
        w.picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        w.picDropDown[size_t(i)]->setToolTip("Calendar");
        // Box and button go into a line of their own, so that together they fill the one field
        // column of the grid.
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
    // Qt would otherwise add any text typed and confirmed with Enter to the list; here the user
    // may type freely while the list keeps only its loaded entries.
    w.cboTypes->setInsertPolicy(QComboBox::NoInsert);
    addField("Type of Entry:", w.cboTypes);
    w.cboGroup = named(new QComboBox(this), "cboGroup");
    // The type and group lists are treated alike here, but the group box is not editable and
    // offers only what is in its list.
    narrowCombo(w.cboTypes);
    narrowCombo(w.cboGroup);
    addField("Group Name:", w.cboGroup);
    w.cboNotified = named(new QComboBox(this), "cboNotified");
    w.cboNotified->setEditable(true);
    w.cboNotified->setInsertPolicy(QComboBox::NoInsert);
    narrowCombo(w.cboNotified);
    // This combo is editable, so its typed text needs a length limit just as the guest boxes do.
    LimitToColumn(w.cboNotified, QStringLiteral("LogBook"), QStringLiteral("Notified"));
    w.cmdOther = named(new QPushButton("...", this), "cmdOther");
    // Starts hidden; cmdOther_Click, which edits the notification list, checks the user's right
    // itself and does not rely on the button being out of sight.
    w.cmdOther->hide();
    {
        auto* line = new QHBoxLayout;
        // The stretch factor gives the spare width to the combo, and the small button keeps its
        // own size.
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
        // The four marks take a full row across both columns, without a caption.
        // cmdCloneEntry_Click clears them together for a new entry.
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    w.lblOnHold = named(new QLabel("On Hold", this), "lblOnHold");
    w.lblOnHold->hide();
    w.lblCaption36 = named(new QLabel("Entry is On Hold:", this), "lblCaption(36)");
    w.lblCaption36->hide();
    w.txtDescription = named(new NoteBox(this), "txtDescription");
    m_grid->addWidget(new QLabel("Descriptive Text:", this), m_row++, 0, 1, 2);
    // Takes the old note when an entry is cloned, so the earlier text stays readable while
    // txtLogEntry starts empty.
    m_grid->addWidget(w.txtDescription, m_row++, 0, 1, 2);
    w.txtLogEntry = named(new NoteBox(this), "txtLogEntry");
    m_grid->addWidget(w.txtLogEntry, m_row++, 0, 1, 2);
    // Created empty. For a stored entry they are filled from elsewhere; for a clone the current
    // user and time are written in.
    w.lblWhoEntered = named(new QLabel(this), "lblWhoEntered");
    w.lblWhenEntered = named(new QLabel(this), "lblWhenEntered");
    w.lblLastUpdate = named(new QLabel(this), "lblLastUpdate");
    // The caption is fixed and only visibility changes, so showing or hiding the label is all it
    // takes to mark an entry. The archive label below works the same way.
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

// Continues at the row where addFields stopped. Widgets are created first and then placed line by
// line, since the order on screen differs from the order of their indexes.
void LogbookFrontPage::addCommands(frmLogbook& w) {
    w.cmdSave[0] = named(new QPushButton("&Save", this), "cmdSave(0)");
    w.cmdSave[1] = named(new QPushButton("Save and &Repeat", this), "cmdSave(1)");
    w.cmdExit = named(new QPushButton("&Close", this), "cmdExit");
    // The Alt key is put on the "l" because Close already uses the "C" on this page.
    w.cmdClear = named(new QPushButton("C&lear", this), "cmdClear");
    w.cmdDelete = named(new QPushButton("&Delete", this), "cmdDelete");
    w.cmdSaveAText = named(new QPushButton("Add Archive Notes", this), "cmdSaveAText");
    w.cmdCloneEntry = named(new QPushButton("Clone This Entry", this), "cmdCloneEntry");
    w.cmdUnsentMsg = named(new QPushButton("Messages/History", this), "cmdUnsentMsg");
    // The Alt+P key of the profile pane: the picture beside it is what the user sees and clicks.
    w.cmdShowProfile = named(new QPushButton(this), "cmdShowProfile");
    w.cmdShowProfile->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    // Keeps Tab from stopping on a button that nobody can see.
    w.cmdShowProfile->setFocusPolicy(Qt::NoFocus);
    w.cmdShowProfile->setFlat(true);
    // Shrunk to nothing rather than hidden, because Qt does not fire the shortcut of a hidden
    // button.
    w.cmdShowProfile->setFixedSize(0, 0);
    w.cmdSpellCheck = named(new QPushButton("ABC", this), "cmdSpellCheck");
    ShowPicture(w.cmdSpellCheck, Picture::Spelling, "Check Spelling");
    // The first of two such buttons; the second is in the data-entry panel, and showCardButtons
    // switches both at once.
    w.cmdShowEncCC[0] = named(new QPushButton("cc", this), "cmdShowEncCC(0)");
    w.picShowProfile = icon(this, "picShowProfile", "Profile", Picture::Profile, "Show the Guest's Profile (Alt+P)");
    // The commands on the entry as a whole; the small buttons share the icons' line below.
    {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : {w.cmdSave[0], w.cmdSave[1], w.cmdClear, w.cmdDelete, w.cmdSaveAText, w.cmdCloneEntry})
            line->addWidget(b);
        // The stretch stands between the entry's commands and Close, which sets Close apart at the
        // right edge.
        line->addStretch();
        line->addWidget(w.cmdExit);
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    // The index gives the direction imgNext_DblClick expects: 0 for forward, 1 for back. Swapping
    // the two here would turn the stepping round.
    w.imgNext[0] = icon(this, "imgNext(0)", ">", Picture::Next, "Next entry");
    w.imgNext[1] = icon(this, "imgNext(1)", "<", Picture::Previous, "Previous entry");
    w.imgShowForm = icon(this, "imgShowForm", "Form", Picture::Form, "Data-entry panel");
    w.imgReminder = icon(this, "imgReminder", "Msg", Picture::Message, "Message about this entry");
    w.imgResCheck = icon(this, "imgResCheck", "Res", Picture::Reservation, "Reservations");
    w.imgCorrespondence = icon(this, "imgCorrespondence", "Letter", Picture::Letter, "Correspondence");
    w.imgOTEntry = icon(this, "imgOTEntry", "Booking", Picture::Booking, "Restaurant booking");
    // Slot 0 of the print icons; slots 1 to 3 are created by the panel.
    w.imgPrint[0] = icon(this, "imgPrint(0)", "Print", Picture::Print);
    w.imgLogo = icon(this, "imgLogo", "About", Picture::About, "About the Brevane");
    {
        auto* line = new QHBoxLayout;
        // Back is placed before forward, so the arrows point outwards although their indexes run
        // the other way.
        for (QToolButton* b : {w.imgNext[1], w.imgNext[0], w.imgShowForm, w.imgReminder, w.imgResCheck, w.imgCorrespondence, w.imgOTEntry,
                               w.imgPrint[0], w.imgLogo})
            line->addWidget(b);
        line->addStretch();
        for (QPushButton* b : {w.cmdUnsentMsg, w.cmdShowProfile, w.cmdSpellCheck, w.cmdShowEncCC[0]}) line->addWidget(b);
        line->addWidget(w.picShowProfile);
        m_grid->addLayout(line, m_row++, 0, 1, 2);
    }
    // The starting state, before an entry is loaded. Later code shows what applies: stepping shows
    // the form icon when the category has data-entry elements, and showCardButtons shows the card
    // button. The casts are needed because a braced list of different pointer types has no common
    // type to deduce.
    for (QWidget* x : {static_cast<QWidget*>(w.imgShowForm), static_cast<QWidget*>(w.imgOTEntry), static_cast<QWidget*>(w.cmdSaveAText),
                       static_cast<QWidget*>(w.cmdShowEncCC[0]), static_cast<QWidget*>(w.cmdUnsentMsg)})
        x->hide();
    // The profile pane is offered once it is wired; a reminder once its window is built.
    for (QWidget* x : {static_cast<QWidget*>(w.cmdShowProfile), static_cast<QWidget*>(w.picShowProfile)})
        x->setEnabled(false);
    // Greyed out rather than hidden, so the icons keep their places; a disabled button receives no
    // double-click.
    w.imgReminder->setEnabled(Launcher::has(win::frmSetMessager));
}

} // namespace brv
