/*
 * Shows one group for entry and editing: its record above, and below it the linked documents and
 * the schedule of meetings. The constructor builds both halves, applies the user's rights and then
 * either loads the requested group or shows the instruction panel for a new one. Two hidden labels
 * hold the ids of the group and of the meeting in the editor; "0" means not stored yet, and the
 * saves choose insert or update by them. Edits enable the save buttons, the saves check the boxes
 * and write the values, and a stored or deleted group refreshes the caller's list. The prints, the
 * reminder and the logbook window take their values from the boxes and grids as shown.
 */
#include "groups/frmGroupsD.h"
#include "groups/GroupTextsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/TimeBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "groups/GroupLogs.h"
#include "groups/GroupRecords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmGroupLog.h"
#include "requests/frmOtherData.h"
#include "requests/GroupItineraryReads.h"
#include "requests/ItineraryPrints.h"
#include "requests/frmReservation.h"
#include "security/CardScreeningUi.h"
#include "security/Logon.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <vector>

namespace brv {

namespace {
// The start's boxes (half 0) or the end's (half 1).
TimeBoxes timeBoxes(const std::array<QComboBox*, 6>& boxes, int half) {
    // Half 1 takes boxes 3, 4 and 5: hour, minute and AM or PM of the end time.
    return {boxes[size_t(half * 3)], boxes[size_t(half * 3 + 1)], boxes[size_t(half * 3 + 2)]};
}

QToolButton* image(QWidget* parent, const QString& name, const QString& text, Picture picture, const QString& tip) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    ShowPicture(b, picture, tip);
    return b;
}
} // namespace

// The order matters: the widgets must exist before the rights hide or disable them, and the combo
// boxes must be filled before loadGroup looks for the stored names in them.
frmGroupsD::frmGroupsD(const GroupDetailRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName("frmGroupsD");
    resize(980, 700);
    auto* l = new QVBoxLayout(this);
    auto* record = new QWidget(this);
    buildRecord(record);
    l->addWidget(record);
    auto* lower = new QWidget(this);
    buildSchedule(lower);
    l->addWidget(lower, 1);
    // While the group is new the instruction panel stands where the lower part would be.
    picFrame = named(new QWidget(this), "picFrame");
    auto* p = new QVBoxLayout(picFrame);
    for (const char* line :
         {"To Add a New Group the following fields are required:", "1)  Group Name", "2)  Attendees", "3)  Group Arrival Date",
          "4)  Group Departure Date",
          "The remaining fields are optional.  Group Managers and Sales Managers are the in-house contacts for the group.  Press "
          "the <...> button to maintain a list of these staff members.",
          "Once a Group has been added this panel will disappear and you will be able to add the meeting schedule for the group."}) {
        auto* label = new QLabel(QString::fromLatin1(line), picFrame);
        label->setWordWrap(true);
        p->addWidget(label);
    }
    p->addStretch();
    l->addWidget(picFrame, 1);

    // Rights at opening: with the option on only administrators maintain groups; restricted
    // users and those without the right see only Close.
    const UserState& u = App().User;
    // These are the commands that change data, plus the logbook; Close, the prints and the export
    // are not among them, so they stay usable when the window is read-only.
    const QList<QPushButton*> commands = {cmdSave,   cmdClear,    cmdDelete,   cmdOther[0], cmdOther[1], cmdOther[2],
                                          cmdSaveMS, cmdDeleteMS, cmdClearMS,  cmdDocLink,  cmdLogbook};
    if (!u.IsAuthorized && !u.IsRestricted && App().Options.SecureGroupsFlag) {
        for (QPushButton* b : commands) b->setEnabled(false);
        // Disabling the buttons is not enough, because groupChanged and meetingChanged would
        // enable the save buttons again at the first edit; both stop on this flag.
        m_readOnly = true;
    }
    if (u.IsRestricted || (!u.IsAuthorized && !CheckSecurity(right::others::MaintainGroupInformation, u))) {
        for (QPushButton* b : commands) b->hide();
        m_readOnly = true;
    }
    // The group's itineraries come from the itineraries area and print on letterhead.
    imgItinerary->setVisible(HasGroupItineraryReader() && ReportOffered(rpt::lh::PrintGroupItineraries));
    // isHidden() tells whether the rights above hid the button. isVisible() would be false here
    // for every widget, as the window is not on screen yet, and a plain setVisible(true) would
    // bring back a button the rights took away.
    cmdLogbook->setVisible(!cmdLogbook->isHidden() && Launcher::has(win::frmGroupLog));
    imgPrint[1]->setVisible(ReportOffered(rpt::obj::PrintGroupDetails));
    imgPrint[0]->setVisible(ReportOffered(rpt::lh::PrintGroupDetails));
    imgReminder->setVisible(Launcher::has(win::frmEvtMessager));
    imgResCheck->setVisible(Launcher::has(win::frmReservation));
    cmdDocLink->setVisible(!cmdDocLink->isHidden() && Launcher::has(win::frmContactDoc));

    SetGridHeaders();
    setWindowTitle("Groups and Conventions - " + u.CurrentConcierge + " - " +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    GetOtherData(QStringLiteral("Venue"), cboVenue, false, false, false);
    GetOtherData(QStringLiteral("GroupMgr"), cboGroupManager, false, false, false);
    GetOtherData(QStringLiteral("SalesMgr"), cboSalesManager, false, false, false);
    // Index -1 stands for nothing chosen. SaveGroup stores an empty manager for it, and
    // SaveScheduleEntry refuses a meeting without a venue.
    for (QComboBox* c : {cboVenue, cboGroupManager, cboSalesManager}) c->setCurrentIndex(-1);
    cmdSave->setEnabled(false);
    cmdSaveMS->setEnabled(false);
    cmdDeleteMS->setEnabled(false);
    // A request with id 0 means a new group: there is nothing to delete, and the lower part stays
    // hidden until the first save, since meetings and links need a stored group id.
    if (m_request.groupId == 0) {
        cmdDelete->setEnabled(false);
        lower->hide();
    } else {
        loadGroup(m_request.groupId);
        picFrame->hide();
    }
    connect(this, &QDialog::finished, this, [lower, this] { (void)lower; });
    // The lower part has no member of its own, so it is kept as a property of the panel;
    // cmdSave_Click and cmdClear_Click fetch it from there to swap the two. The property name must
    // stay the same in all three places.
    picFrame->setProperty("lower", QVariant::fromValue(static_cast<QObject*>(lower)));
}

// Builds the upper half and wires its signals. Handlers for edits mostly hang on textEdited and
// activated, which Qt sends for the user's own input and not when code sets a value, so loading or
// clearing does not count as a change.
void frmGroupsD::buildRecord(QWidget* parent) {
    auto* heading = named(new QLabel("Groups and Conventions", parent), "lblCaption(22)");
    txtGroupName = named(new QLineEdit(parent), "txtGroupName");
    txtAttendees = named(new QLineEdit(parent), "txtAttendees");
    // Box 1 is the arrival and box 2 the departure; box 3, the event date, is made in
    // buildSchedule.
    for (int i = 1; i <= 2; ++i) txtSelect[size_t(i)] = named(new QLineEdit(parent), QStringLiteral("txtSelect(%1)").arg(i));
    cboGroupManager = named(new QComboBox(parent), "cboGroupManager");
    cboSalesManager = named(new QComboBox(parent), "cboSalesManager");
    txtMeetingPlanner = named(new QLineEdit(parent), "txtMeetingPlanner");
    txtGroupContact = named(new QLineEdit(parent), "txtGroupContact");
    for (const auto& [box, column] : {std::pair{txtGroupName, "GroupName"}, std::pair{txtMeetingPlanner, "MeetingPlanner"},
                                      std::pair{txtGroupContact, "GroupContact"}})
        LimitToColumn(box, QStringLiteral("GroupName"), QLatin1String(column));
    txtNotes = named(new PlainTextBox(parent), "txtNotes");
    txtNotes->setFixedHeight(60);
    lblCharacterCount = named(new QLabel("250", parent), "lblCharacterCount");
    // Holds the group's id as text, and groupId() reads it back. Some handlers compare the text
    // itself with "0", so an unsaved group must show exactly that.
    lblGroupID = named(new QLabel("0", parent), "lblGroupID");
    lblGroupID->hide();
    const char* tips[] = {"Maintain the List of Meeting Rooms", "Maintain the List of Group Managers",
                          "Maintain the List of Sales Managers"};
    for (int i = 0; i < 3; ++i) {
        cmdOther[size_t(i)] = named(new QPushButton("...", parent), QStringLiteral("cmdOther(%1)").arg(i));
        cmdOther[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
    }
    cmdSave = named(new QPushButton("&Save", parent), "cmdSave");
    cmdDelete = named(new QPushButton("&Delete", parent), "cmdDelete");
    cmdClear = named(new QPushButton("C&lear", parent), "cmdClear");
    cmdExit = named(new QPushButton("&Close", parent), "cmdExit");
    // Keeps a long staff name from widening the box and with it the whole column.
    for (QComboBox* c : {cboGroupManager, cboSalesManager}) c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* g = new QGridLayout(parent);
    g->addWidget(heading, 0, 0, 1, 4);
    g->addWidget(cmdExit, 0, 5);
    // Puts the caption in column c and the field in c + 1, so the calls use columns 0 and 2. An
    // extra widget shares the field's cell, with the field taking the spare width.
    auto row = [&](int r, int c, const char* caption, const char* name, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(named(new QLabel(QString::fromLatin1(caption), parent), QString::fromLatin1(name)), r, c);
        if (!extra) {
            g->addWidget(w, r, c + 1);
            return;
        }
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        h->addWidget(extra);
        g->addLayout(h, r, c + 1);
    };
    row(1, 0, "Group Name:", "lblCaption(2)", txtGroupName);
    row(1, 2, "Attendees:", "lblCaption(9)", txtAttendees);
    row(2, 0, "Arrival Date:", "lblCaption(4)", txtSelect[1]);
    row(2, 2, "Departing:", "lblCaption(6)", txtSelect[2]);
    row(3, 0, "Group Manager:", "lblCaption(10)", cboGroupManager, cmdOther[1]);
    row(3, 2, "Sales Manager", "lblCaption(1)", cboSalesManager, cmdOther[2]);
    row(4, 0, "Meeting Planner:", "lblCaption(3)", txtMeetingPlanner);
    row(4, 2, "Group Contact:", "lblCaption(5)", txtGroupContact);
    row(5, 0, "Notes:", "lblCaption(8)", txtNotes, lblCharacterCount);
    // Columns 1 and 3 hold the fields, so they take the width gained when the window grows, and
    // the captions keep theirs.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClear}) buttons->addWidget(b);
    buttons->addStretch();
    g->addLayout(buttons, 6, 0, 1, 6);

    for (QLineEdit* e : {txtGroupName, txtAttendees, txtMeetingPlanner, txtGroupContact, txtSelect[2]})
        connect(e, &QLineEdit::textEdited, this, &frmGroupsD::groupChanged);
    // Only typing ends the following. departureFollows fills this box with setText, which sends no
    // textEdited, so its own copy does not switch the following off.
    connect(txtSelect[2], &QLineEdit::textEdited, this, [this] { m_departureFollows = false; });
    // textChanged rather than textEdited, because an arrival set by code must reach the departure
    // too.
    connect(txtSelect[1], &QLineEdit::textChanged, this, &frmGroupsD::arrival_Change);
    // A typed arrival is copied when the box is left, never while it is half typed.
    RunOnLeaving(txtSelect[1], [this] {
        // Leaving the box without having typed does nothing. The flag is reset before the copy, so
        // leaving a second time does not copy again.
        if (!txtSelect[1]->isModified()) return;
        txtSelect[1]->setModified(false);
        departureFollows();
    });
    // Typing into a box replaces what it shows.
    for (QWidget* box : std::initializer_list<QWidget*>{txtGroupName, txtAttendees, txtGroupContact, txtMeetingPlanner,
                                                        txtNotes, txtSelect[1], txtSelect[2]})
        SelectAllOnFocus(box);
    // This signal also comes when code sets the notes, so the counter is right after a load;
    // groupChanged ignores that case while LoadingRecord is set. With 40 characters the label
    // shows 210, with 260 it shows -10.
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
        lblCharacterCount->setText(QString::number(250 - txtNotes->toPlainText().size()));
        groupChanged();
    });
    for (QComboBox* c : {cboGroupManager, cboSalesManager})
        connect(c, qOverload<int>(&QComboBox::activated), this, &frmGroupsD::groupChanged);
    // The index must match the order of the tables in cmdOther_Click: 0 venues, 1 group managers,
    // 2 sales managers. Button 0 is placed by buildSchedule, though it is made here.
    for (int i = 0; i < 3; ++i) connect(cmdOther[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOther_Click(i); });
    connect(cmdSave, &QPushButton::clicked, this, &frmGroupsD::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmGroupsD::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmGroupsD::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmGroupsD::cmdExit_Click);
}

// Builds the lower half: documents and commands on top, then the meeting list beside its editor.
// It runs after buildRecord, because the venue row takes cmdOther[0], which is made there.
void frmGroupsD::buildSchedule(QWidget* parent) {
    grdDocument = named(new FlexGrid(parent), "grdDocument");
    cmdDocLink = named(new QPushButton("Maintain Links", parent), "cmdDocLink");
    cmdDocLink->setToolTip("Browse for the Linked Document");
    cmdLogbook = named(new QPushButton("Manage Group Logbook Entries", parent), "cmdLogbook");
    imgReminder = image(parent, "imgReminder", "Reminder", Picture::Reminder, "Set a reminder for this entry");
    imgCSV = image(parent, "imgCSV", "CSV", Picture::Extract, "DoubleClick to Extract Group Logbook Entries");
    imgItinerary = image(parent, "imgItinerary", "Itineraries", Picture::Itinerary, "DoubleClick to Print Guest Group Itineraries");
    imgPrint[1] = image(parent, "imgPrint(1)", "Print", Picture::Print, "DoubleClick to Print Group Details on Plain Paper");
    imgPrint[0] = image(parent, "imgPrint(0)", "Letterhead", Picture::Letterhead, "DoubleClick to Print Group Details on Letterhead");
    imgResCheck = image(parent, "imgResCheck", "Reservations", Picture::Reservation, "DoubleClick to Link to Reservations");
    grdSchedule = named(new FlexGrid(parent), "grdSchedule");
    txtSelect[3] = named(new QLineEdit(parent), "txtSelect(3)");
    txtWhat = named(new QLineEdit(parent), "txtWhat");
    LimitToColumn(txtWhat, QStringLiteral("GroupSchedule"), QStringLiteral("MeetingName"));
    cboVenue = named(new QComboBox(parent), "cboVenue");
    cboVenue->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // 12 comes first because it opens each half of the day: 12 AM is before 01 AM, and 12 PM
    // before 01 PM.
    const QStringList hours = {"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};
    const QStringList minutes = {"00", "10", "20", "30", "40", "50"};
    for (int i = 0; i < 6; ++i) {
        cboTime[size_t(i)] = named(new QComboBox(parent), QStringLiteral("cboTime(%1)").arg(i));
        // The remainder picks the kind of box: 0 and 3 get hours, 1 and 4 minutes, 2 and 5 AM or
        // PM.
        cboTime[size_t(i)]->addItems(i % 3 == 0 ? hours : i % 3 == 1 ? minutes : QStringList{"AM", "PM"});
        // addItems selects the first entry of an empty box, so the choice is taken away again;
        // otherwise an untouched time would pass the check in SaveScheduleEntry.
        cboTime[size_t(i)]->setCurrentIndex(-1);
        connect(cboTime[size_t(i)], qOverload<int>(&QComboBox::activated), this, [this, i] { cboTime_Click(i); });
    }
    // These labels are more than display: SaveScheduleEntry stores the times from their text, not
    // from the boxes.
    lblStartTime = named(new QLabel("12:00 AM", parent), "lblStartTime");
    lblEndTime = named(new QLabel("12:00 AM", parent), "lblEndTime");
    // As wide as the longest time, so that a pick in a half-filled time does not move the panel.
    for (QLabel* shown : {lblStartTime, lblEndTime})
        shown->setMinimumWidth(std::max(shown->fontMetrics().horizontalAdvance(QStringLiteral("12:00 AM")),
                                        shown->fontMetrics().horizontalAdvance(QStringLiteral("12:00 PM"))));
    // The id of the meeting in the editor. "0" makes the next save insert a meeting; any other id
    // makes it update that one.
    lblGroupScheduleID = named(new QLabel("0", parent), "lblGroupScheduleID");
    lblGroupScheduleID->hide();
    cmdSaveMS = named(new QPushButton("Save", parent), "cmdSaveMS");
    cmdDeleteMS = named(new QPushButton("Delete", parent), "cmdDeleteMS");
    cmdClearMS = named(new QPushButton("Clear", parent), "cmdClearMS");

    auto* l = new QVBoxLayout(parent);
    auto* band = new QHBoxLayout;
    auto* docs = new QVBoxLayout;
    docs->addWidget(named(new QLabel("Linked Documents:", parent), "lblCaption(23)"));
    docs->addWidget(grdDocument);
    band->addLayout(docs, 1);
    auto* actions = new QVBoxLayout;
    actions->addWidget(cmdDocLink);
    actions->addWidget(cmdLogbook);
    auto* icons = new QHBoxLayout;
    for (QToolButton* b : {imgReminder, imgCSV, imgItinerary, imgPrint[1], imgPrint[0]}) icons->addWidget(b);
    actions->addLayout(icons);
    actions->addStretch();
    band->addLayout(actions);
    l->addLayout(band);
    l->addWidget(named(new QLabel("Event and Meeting Schedule:", parent), "lblCaption(7)"));
    auto* lower = new QHBoxLayout;
    lower->addWidget(grdSchedule, 1);
    auto* editor = new QFormLayout;
    editor->addRow(named(new QLabel("Event Date:", parent), "lblCaption(0)"), txtSelect[3]);
    // Lays three time boxes in a row with the label of their time: first is 0 for the start and 3
    // for the end.
    auto times = [&](int first, QLabel* shown) {
        auto* h = new QHBoxLayout;
        for (int i = first; i < first + 3; ++i) h->addWidget(cboTime[size_t(i)]);
        h->addWidget(shown);
        return h;
    };
    editor->addRow(named(new QLabel("Start Time:", parent), "lblCaption(18)"), times(0, lblStartTime));
    editor->addRow(named(new QLabel("End Time:", parent), "lblCaption(19)"), times(3, lblEndTime));
    editor->addRow(named(new QLabel("Event Name:", parent), "lblCaption(20)"), txtWhat);
    auto* venue = new QHBoxLayout;
    venue->addWidget(cboVenue, 1);
    venue->addWidget(cmdOther[0]);
    editor->addRow(named(new QLabel("Venue or Location:", parent), "lblCaption(21)"), venue);
    auto* msButtons = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(cmdSaveMS), static_cast<QWidget*>(cmdDeleteMS), static_cast<QWidget*>(cmdClearMS),
                       static_cast<QWidget*>(imgResCheck)})
        msButtons->addWidget(b);
    editor->addRow(msButtons);
    lower->addLayout(editor);
    l->addLayout(lower, 1);

    connect(txtWhat, &QLineEdit::textEdited, this, &frmGroupsD::meetingChanged);
    connect(txtSelect[3], &QLineEdit::textEdited, this, &frmGroupsD::meetingChanged);
    connect(cboVenue, qOverload<int>(&QComboBox::activated), this, &frmGroupsD::meetingChanged);
    connect(cmdSaveMS, &QPushButton::clicked, this, &frmGroupsD::cmdSaveMS_Click);
    connect(cmdDeleteMS, &QPushButton::clicked, this, &frmGroupsD::cmdDeleteMS_Click);
    connect(cmdClearMS, &QPushButton::clicked, this, &frmGroupsD::ClearScheduleEntry);
    connect(grdSchedule, &FlexGrid::doubleClicked, this, &frmGroupsD::grdSchedule_DblClick);
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmGroupsD::grdDocument_DblClick);
    connect(cmdDocLink, &QPushButton::clicked, this, &frmGroupsD::cmdDocLink_Click);
    connect(cmdLogbook, &QPushButton::clicked, this, &frmGroupsD::cmdLogbook_Click);
    // A single click runs these handlers, whatever their names say.
    connect(imgReminder, &QToolButton::clicked, this, &frmGroupsD::imgReminder_DblClick);
    connect(imgCSV, &QToolButton::clicked, this, &frmGroupsD::imgCSV_DblClick);
    connect(imgItinerary, &QToolButton::clicked, this, &frmGroupsD::imgItinerary_DblClick);
    // Index 0 prints on letterhead and index 1 on plain paper.
    for (int i = 0; i < 2; ++i) connect(imgPrint[size_t(i)], &QToolButton::clicked, this, [this, i] { imgPrint_DblClick(i); });
    connect(imgResCheck, &QToolButton::clicked, this, &frmGroupsD::imgResCheck_Click);
}

// Sets up both grids with a header row only. Row 0 stays the header, so data begins at row 1 and
// setRows(1) empties a grid everywhere in this class.
void frmGroupsD::SetGridHeaders() {
    const char* heads[] = {"Date", "Start", "End", "What", "Where", "", "0"};
    // Wide enough for a short date and a time with its AM or PM.
    const int widths[] = {1500, 1200, 1200, 2400, 1950, 255, 0};
    // Columns 0 to 4 are what the user reads and what the prints and the logbook window take.
    // Column 6 has width 0 and carries the meeting's id, which grdSchedule_DblClick reads back.
    grdSchedule->setCols(7);
    grdSchedule->setRows(1);
    for (int c = 0; c < 7; ++c) {
        grdSchedule->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        grdSchedule->setColWidth(c, widths[c]);
    }
    grdDocument->setCols(4);
    grdDocument->setRows(1);
    const char* docHeads[] = {"Link Description", "", "", "0"};
    // Width 0 hides column 1, the link to open, and column 3, the document's id.
    const int docWidths[] = {3780, 0, 255, 0};
    for (int c = 0; c < 4; ++c) {
        grdDocument->setTextMatrix(0, c, QString::fromLatin1(docHeads[c]));
        grdDocument->setColWidth(c, docWidths[c]);
    }
}

qint32 frmGroupsD::groupId() const { return qint32(vb::val(lblGroupID->text())); }

// Reads all groups and fills the boxes from the one with this id. When the read fails nothing is
// touched and the window stays without a group.
void frmGroupsD::loadGroup(qint32 id) {
    const auto groups = GetTheGroups(true, QDate());
    if (!groups) return;
    // Keeps the setText calls below from enabling Save and from copying the arrival over the
    // stored departure. It must be reset on every way out after this point.
    LoadingRecord = true;
    for (const GroupValue& g : *groups) {
        if (g.id != id) continue;
        txtGroupName->setText(g.name);
        txtAttendees->setText(QString::number(g.attendees));
        txtSelect[1]->setText(ShortDateText(g.arrival));
        txtSelect[2]->setText(ShortDateText(g.departure));
        txtGroupContact->setText(g.groupContact);
        txtNotes->setPlainText(g.notes);
        lblGroupID->setText(QString::number(g.id));
        txtMeetingPlanner->setText(g.meetingPlanner);
        // Selects the entry equal to the stored name, ignoring spaces at both ends. A name that is
        // not on the list leaves the box without a choice.
        auto pick = [](QComboBox* box, const QString& text) {
            box->setCurrentIndex(-1);
            for (int i = 0; i < box->count(); ++i)
                if (box->itemText(i).trimmed() == text.trimmed()) {
                    box->setCurrentIndex(i);
                    break;
                }
        };
        pick(cboGroupManager, g.groupMgr);
        pick(cboSalesManager, g.salesMgr);
    }
    // A stored departure is the user's own date, so a later change of the arrival must not
    // overwrite it.
    m_departureFollows = false;
    // This and the next call read by groupId(), so the id label has to be filled before them.
    GetGroupSchedule();
    GetCDocuments();
    clearTimes();
    LoadingRecord = false;
    cmdSave->setEnabled(false);
}

// Every change to the record ends here. It also makes Save the default button, so Enter saves;
// read-only windows and loading are left out.
void frmGroupsD::groupChanged() {
    if (LoadingRecord || m_readOnly) return;
    cmdSave->setEnabled(true);
    cmdSave->setDefault(true);
}

void frmGroupsD::arrival_Change() {
    // An arrival set whole (calendar, day keys) is copied at once; a typed one on leaving.
    if (!txtSelect[1]->isModified()) departureFollows();
    groupChanged();
}

void frmGroupsD::departureFollows() {
    // A departure box the user has not typed in follows the arrival date.
    const QDate arrival = ReadDateText(txtSelect[1]->text());
    // Copies the text as it stands, and only when it reads as a date. While the following is on,
    // moving the arrival from the 1st to the 3rd moves the departure to the 3rd as well.
    if (!LoadingRecord && m_departureFollows && arrival.isValid()) txtSelect[2]->setText(txtSelect[1]->text());
}

// Checks the boxes from top to bottom and stops at the first that fails, showing a message and
// putting the focus there. Returns true only when the group is stored.
bool frmGroupsD::SaveGroup() {
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        focus->setFocus();
        return false;
    };
    if (txtGroupName->text().trimmed().isEmpty()) return refuse("Please enter the Group Name." + group_texts::kThanks, txtGroupName);
    if (txtAttendees->text().trimmed().isEmpty())
        return refuse("Please enter the number of Attendees for this Group Entry." + group_texts::kThanks, txtAttendees);
    // A text without a numeric value counts as below the minimum.
    bool numeric = false;
    // The number is read in the user's locale first, where a thousands separator may be allowed,
    // and then in the plain C form. "12" gives 12; "1" is below the minimum and "2.5" is not
    // whole, so both are refused.
    const double attendees = QLocale::system().toDouble(txtAttendees->text().trimmed(), &numeric);
    const double value = numeric ? attendees : txtAttendees->text().trimmed().toDouble(&numeric);
    if (!numeric || value < 2 || value != std::floor(value))
        return refuse("At a minimum 2 Attendees are required for a Group Entry." + group_texts::kThanks, txtAttendees);
    const QDate arrival = ReadDateText(txtSelect[1]->text());
    if (!arrival.isValid()) return refuse("Please enter a valid Arrival Date for this Group Entry." + group_texts::kThanks, txtSelect[1]);
    const QDate departure = ReadDateText(txtSelect[2]->text());
    if (!departure.isValid())
        return refuse("Please enter a valid Departure Date for this Group Entry." + group_texts::kThanks, txtSelect[2]);
    // The same day is allowed, as daysTo then gives 0. An arrival on the 3rd with a departure on
    // the 1st gives -2 and is refused.
    if (arrival.daysTo(departure) < 0)
        return refuse("The Departure Date must be Equal to or Later than the Arrival Date." + group_texts::kThanks, txtSelect[2]);
    // The cleaned texts ("&" as "and") may be longer than typed: weighed before a box takes one.
    std::vector<TextToStore> cleaned;
    for (const auto& [e, caption, column] : {std::tuple{txtGroupName, "Group Name:", "GroupName"},
                                             std::tuple{txtGroupContact, "Group Contact:", "GroupContact"},
                                             std::tuple{txtMeetingPlanner, "Meeting Planner:", "MeetingPlanner"}}) {
        QString t = e->text();
        cleaned.push_back({e, QLatin1String(caption), QStringLiteral("GroupName"), QLatin1String(column), CleanText(t, false)});
    }
    // All three texts are checked together, before anything is written, so a text that has grown
    // too long stops the save with the stored group unchanged.
    if (!CleanedTextsFit(cleaned)) return false;
    QString notes = txtNotes->toPlainText();
    // The cleaned notes go back into the box, because the value to store is read from there
    // further down; the character counter follows through textChanged.
    txtNotes->setPlainText(CleanText(notes, false));
    // Has to run before the boxes are read into g, so that the group is stored as the boxes stand
    // after the screening.
    if (FollowCardProtection()) ScreenFormCCFields(this, QStringLiteral("Groups"), txtGroupName->text());
    GroupValue g;
    g.id = groupId();
    g.name = txtGroupName->text();
    g.attendees = qint32(value);
    g.arrival = arrival;
    g.departure = departure;
    // Without a choice an empty text is stored.
    g.groupMgr = cboGroupManager->currentIndex() >= 0 ? cboGroupManager->currentText() : QString();
    g.salesMgr = cboSalesManager->currentIndex() >= 0 ? cboSalesManager->currentText() : QString();
    g.meetingPlanner = txtMeetingPlanner->text();
    g.groupContact = txtGroupContact->text();
    g.notes = txtNotes->toPlainText();
    if (g.id != 0) {
        if (!UpdateGroup(g)) return false;
    } else {
        const auto id = InsertGroup(g);
        if (!id) return false;
        // From here on the window shows a stored group, so a second Save updates it instead of
        // inserting it again.
        lblGroupID->setText(QString::number(*id));
    }
    // The callback is optional, and it runs only after a successful write, so the list never
    // reloads for a refused save.
    if (m_request.refreshList) m_request.refreshList();
    return true;
}

// After the first save the instruction panel gives way to the schedule. For a group that was
// already stored the swap changes nothing, and after a refusal SaveGroup has already set the
// focus.
void frmGroupsD::cmdSave_Click() {
    if (SaveGroup()) {
        picFrame->hide();
        if (auto* lower = qobject_cast<QWidget*>(picFrame->property("lower").value<QObject*>())) lower->show();
        cmdExit->setFocus();
    }
    App().LastActivityTime = Clock::now();
}

// Brings the window back to the state of a new group. cmdDelete_Click uses it too, after the
// record is gone.
void frmGroupsD::cmdClear_Click() {
    // Clearing the notes fires textChanged and clearing the arrival runs arrival_Change; with the
    // flag set neither enables Save or touches the departure.
    LoadingRecord = true;
    for (QLineEdit* e : {txtAttendees, txtGroupName, txtGroupContact, txtMeetingPlanner, txtWhat, txtSelect[1], txtSelect[2],
                         txtSelect[3]})
        e->clear();
    txtNotes->clear();
    for (QComboBox* c : {cboGroupManager, cboSalesManager, cboVenue}) c->setCurrentIndex(-1);
    clearTimes();
    lblGroupID->setText("0");
    lblGroupScheduleID->setText("0");
    grdSchedule->setRows(1);
    grdDocument->setRows(1);
    for (QPushButton* b : {cmdDelete, cmdSave, cmdDeleteMS, cmdSaveMS}) b->setEnabled(false);
    // Save may still be the default button from an earlier edit, so Enter is given back to Close.
    cmdExit->setDefault(true);
    if (auto* lower = qobject_cast<QWidget*>(picFrame->property("lower").value<QObject*>())) lower->hide();
    picFrame->show();
    // For a new group the departure follows the arrival again, even if the user had typed one for
    // the group shown before.
    m_departureFollows = true;
    LoadingRecord = false;
    txtGroupName->setFocus();
    App().LastActivityTime = Clock::now();
}

// Order matters: the delete needs the id label, which cmdClear_Click sets to "0", so the boxes are
// cleared last.
void frmGroupsD::cmdDelete_Click() {
    App().LastActivityTime = Clock::now();
    if (lblGroupID->text() == QLatin1String("0")) {
        Ui().msgBox("Please select the Group record to delete." + group_texts::kThanks);
        return;
    }
    if (Ui().msgBox("Press <Yes> to DELETE this Group record.\rPress <No> if you DO NOT wish to delete.", vb::vbYesNo) != vb::vbYes)
        return;
    // A failed delete was shown; the group stays on show.
    if (!DeleteGroup(groupId())) return;
    if (m_request.refreshList) m_request.refreshList();
    cmdClear_Click();
    // cmdClear_Click leaves the focus in the group name; after a delete it goes to Close instead.
    cmdExit->setFocus();
}

// Opens the editor of the list behind a "..." button. The types and boxes stand in the order of
// the button indexes and must be changed together.
void frmGroupsD::cmdOther_Click(int index) {
    static const char* types[] = {"Venue", "GroupMgr", "SalesMgr"};
    QComboBox* boxes[] = {cboVenue, cboGroupManager, cboSalesManager};
    const QString type = QString::fromLatin1(types[index]);
    // On false the box keeps its entries and its choice.
    if (!EditOtherDataList(this, type)) return;
    GetOtherData(type, boxes[index], false, false, false);
    // Refilling loses the link between choice and entry, so the box is left without a choice and
    // the user picks again.
    boxes[index]->setCurrentIndex(-1);
}

// ---- Meetings -------------------------------------------------------------------------------

void frmGroupsD::GetGroupSchedule() {
    grdSchedule->setRows(1);
    // The brv:: is needed: inside the class the plain name finds this method, which hides the free
    // function of the same name. A failed read leaves the list with its header only.
    const auto rows = brv::GetGroupSchedule(groupId());
    if (!rows) return;
    for (const MeetingValue& m : *rows) {
        const int r = grdSchedule->rows();
        grdSchedule->setRows(r + 1);
        // The order must match the headers. grdSchedule_DblClick takes the fields back by these
        // column numbers, and column 6 is the id it edits by.
        const QString cells[] = {ShortDateText(m.date), Time12(m.start), Time12(m.end), m.name, m.venue, QString(),
                                 QString::number(m.id)};
        for (int c = 0; c < 7; ++c) grdSchedule->setTextMatrix(r, c, cells[c]);
    }
}

// Does not look at LoadingRecord, so code that calls cboTime_Click enables Save here as well and
// has to set the buttons afterwards.
void frmGroupsD::meetingChanged() {
    if (m_readOnly) return;
    cmdSaveMS->setEnabled(true);
    cmdSaveMS->setDefault(true);
}

// Rebuilds the label of the half the box belongs to. A pick in box 4 reads boxes 3 to 5: "02",
// "30" and "PM" give "02:30 PM" in lblEndTime.
void frmGroupsD::cboTime_Click(int index) {
    meetingChanged();
    const int first = index < 3 ? 0 : 3;
    QLabel* shown = index < 3 ? lblStartTime : lblEndTime;
    shown->setText(cboTime[size_t(first)]->currentText() + ":" + cboTime[size_t(first + 1)]->currentText() + " " +
                   cboTime[size_t(first + 2)]->currentText());
}

// Checks the editor, then inserts or updates the meeting by the id in its label. Returns true only
// after the write, with the editor emptied and the list read again.
bool frmGroupsD::SaveScheduleEntry() {
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        focus->setFocus();
        return false;
    };
    const QDate date = ReadDateText(txtSelect[3]->text());
    if (!date.isValid()) return refuse("Please enter a valid Date for this Group Event." + group_texts::kThanks, txtSelect[3]);
    // Against the stay as the boxes show it; a box without a date gives no bound.
    const QDate arrival = ReadDateText(txtSelect[1]->text()), departure = ReadDateText(txtSelect[2]->text());
    // Both ends of the stay count as inside it. With a stay from the 3rd to the 5th, an event on
    // the 2nd gives -1 here and is refused; one on the 6th gives 1 in the next check and is
    // refused there.
    if (arrival.isValid() && arrival.daysTo(date) < 0)
        return refuse("The Event Date must be Equal to or Later than the Arrival Date." + group_texts::kThanks, txtSelect[3]);
    if (departure.isValid() && departure.daysTo(date) > 0)
        return refuse("The Event Date must be Equal to or Earlier than the Departure Date." + group_texts::kThanks, txtSelect[3]);
    // Each of the six boxes needs a choice, because a half-filled time would put an incomplete
    // text into the label that is stored.
    for (int i = 0; i < 6; ++i)
        if (cboTime[size_t(i)]->currentIndex() < 0)
            return refuse(i < 3 ? "Please enter a valid Time for the Event or Meeting to Start." + group_texts::kThanks
                                : "Please enter a valid Time for the Event or Meeting to End." + group_texts::kThanks,
                          cboTime[size_t(i)]);
    if (cboVenue->currentIndex() < 0) return refuse("Please select the Place of this Group Event." + group_texts::kThanks, cboVenue);
    QString what = txtWhat->text();
    const QString cleaned = CleanText(what, false);
    if (!CleanedTextsFit({{txtWhat, QStringLiteral("Event Name:"), QStringLiteral("GroupSchedule"), QStringLiteral("MeetingName"),
                           cleaned}}))
        return false;
    // Rebuilds both labels from the boxes just before Time24 reads them, so the stored times are
    // the ones the boxes show.
    cboTime_Click(0);
    cboTime_Click(3);
    // The group's id goes into the meeting, which is why cmdSaveMS_Click refuses while the group
    // is unsaved. A label of "02:30 PM" becomes 14:30.
    MeetingValue m{qint32(vb::val(lblGroupScheduleID->text())), groupId(), date, Time24(lblStartTime->text()),
                   Time24(lblEndTime->text()), txtWhat->text(), cboVenue->currentText()};
    // A failed save keeps the editor as typed.
    if (m.id != 0 ? !UpdateGroupScheduleEntry(m) : !InsertGroupScheduleEntry(m)) return false;
    ClearScheduleEntry();
    GetGroupSchedule();
    return true;
}

// The time boxes lose their choice, and the labels that show it go back to their first text.
void frmGroupsD::clearTimes() {
    for (int half = 0; half < 2; ++half) ClearTime(timeBoxes(cboTime, half));
    lblStartTime->setText(QStringLiteral("12:00 AM"));
    lblEndTime->setText(QStringLiteral("12:00 AM"));
}

// Empties the meeting editor only and leaves the group's boxes alone. It serves the Clear button
// and also runs after a save or a delete.
void frmGroupsD::ClearScheduleEntry() {
    txtSelect[3]->clear();
    txtWhat->clear();
    clearTimes();
    cboVenue->setCurrentIndex(-1);
    // Without this the next meeting typed in would overwrite the one just edited.
    lblGroupScheduleID->setText("0");
    cmdDeleteMS->setEnabled(false);
    cmdSaveMS->setEnabled(false);
    cmdExit->setDefault(true);
    txtSelect[3]->setFocus();
}

void frmGroupsD::cmdSaveMS_Click() {
    if (lblGroupID->text() == QLatin1String("0")) {
        Ui().msgBox("Please <Save> this Group before working with Meeting Schedules." + group_texts::kThanks);
        return;
    }
    // When the save is refused or fails, the editor keeps its content so the user can correct it.
    if (SaveScheduleEntry()) ClearScheduleEntry();
}

void frmGroupsD::cmdDeleteMS_Click() {
    if (lblGroupScheduleID->text() == QLatin1String("0")) {
        Ui().msgBox("Please select the Group Schedule record to delete." + group_texts::kThanks);
        return;
    }
    if (Ui().msgBox("Press <Yes> to DELETE this Group Schedule record.\rPress <No> if you DO NOT wish to delete.", vb::vbYesNo) !=
        vb::vbYes)
        return;
    // A failed delete was shown; the meeting stays in the editor.
    if (!DeleteGroupSchedule(qint32(vb::val(lblGroupScheduleID->text())))) return;
    // The id was read from the label above; clearing sets it to "0", so this comes after the
    // delete and not before.
    ClearScheduleEntry();
    GetGroupSchedule();
}

// Loads the meeting under the pointer into the editor. Row 0 is the header and is not taken.
void frmGroupsD::grdSchedule_DblClick() {
    const int r = grdSchedule->mouseRow();
    if (grdSchedule->rows() > 1 && r >= 1) {
        grdSchedule->setRow(r);
        lblGroupScheduleID->setText(grdSchedule->textMatrix(r, 6));
        txtSelect[3]->setText(grdSchedule->textMatrix(r, 0));
        // Each time to the minute, one the list lacks too, so that a save stores what the boxes show.
        for (int half = 0; half < 2; ++half) {
            // Start and end stand in columns 1 and 2, so half 0 reads column 1 and half 1 column
            // 2. The cell holds a 12-hour text, which is turned to 24 hours before it is parsed.
            const QTime t = QTime::fromString(Time24(grdSchedule->textMatrix(r, 1 + half)), QStringLiteral("HH:mm"));
            ShowTime(timeBoxes(cboTime, half), t);
            // Brings the label in line with the boxes: 0 for the start, 3 for the end. It also
            // enables Save and makes it the default, which the lines at the end of this method
            // settle again.
            cboTime_Click(half * 3);
        }
        txtWhat->setText(grdSchedule->textMatrix(r, 3));
        const int venue = cboVenue->findText(grdSchedule->textMatrix(r, 4), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (venue >= 0) cboVenue->setCurrentIndex(venue);
    }
    const UserState& u = App().User;
    if (!u.IsRestricted) {
        // The guest viewer may not change meetings. Others may when they are administrators or
        // when the option that secures groups is off. This must follow the cboTime_Click calls,
        // whose effect on Save it replaces.
        const bool on = u.CurrentConcierge != kGuestViewer && (u.IsAuthorized || !App().Options.SecureGroupsFlag);
        cmdSaveMS->setEnabled(on);
        cmdDeleteMS->setEnabled(on);
    }
    cmdExit->setDefault(true);
}

// ---- Documents, reminder, export, prints, reservations ---------------------------------------

void frmGroupsD::GetCDocuments() {
    grdDocument->setRows(1);
    // The "G" marks the links as belonging to a group, and cmdDocLink_Click passes the same
    // letter. As with the schedule, brv:: reaches the free function behind this method's name.
    for (const DocumentLinkRow& d : brv::GetCDocuments({QStringLiteral("G"), groupId()}).rows) {
        const int r = grdDocument->rows();
        grdDocument->setRows(r + 1);
        grdDocument->setTextMatrix(r, 0, d.description);
        grdDocument->setTextMatrix(r, 1, d.link);
        grdDocument->setTextMatrix(r, 3, QString::number(d.documentId));
    }
}

void frmGroupsD::cmdDocLink_Click() {
    const UserState& u = App().User;
    // Restricted users are not asked here, since the constructor has already hidden this button
    // from them.
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::others::MaintainLinkedDocuments, u)) {
        Ui().msgBox(RightRefusal(right::others::MaintainLinkedDocuments));
        return;
    }
    if (lblGroupID->text() == QLatin1String("0")) {
        Ui().msgBox("Please <Save> this Group before working with Linked Documents." + group_texts::kThanks);
        return;
    }
    OpenModal(win::frmContactDoc, this, {QStringLiteral("G"), groupId(), txtGroupName->text()});
    // Links may have been added or removed in the window, so the list is read again whatever
    // happened there.
    GetCDocuments();
}

// Hands the logbook window the group as the boxes show it, dates as text, with the meetings from
// the grid instead of a new read.
void frmGroupsD::cmdLogbook_Click() {
    GroupLogRequest r;
    r.groupId = groupId();
    r.groupName = txtGroupName->text();
    r.arrival = txtSelect[1]->text();
    r.departure = txtSelect[2]->text();
    for (int row = 1; row < grdSchedule->rows(); ++row) {
        QStringList cells;
        // Date, start, end, name and venue; the narrow column and the id are left out.
        for (int c = 0; c < 5; ++c) cells << grdSchedule->textMatrix(row, c);
        r.meetings.push_back(cells);
    }
    OpenModal(win::frmGroupLog, this, r);
}

void frmGroupsD::grdDocument_DblClick() {
    const UserState& u = App().User;
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::others::ViewDocumentLinks, u)) {
        Ui().msgBox(RightRefusal(right::others::ViewDocumentLinks));
        return;
    }
    // Works on the selected row, where row 0 is the header. Column 1 is the hidden link; the user
    // sees only the description in column 0.
    if (grdDocument->row() > 0 && grdDocument->rows() > 1) OpenStoredLink(grdDocument->textMatrix(grdDocument->row(), 1));
}

void frmGroupsD::imgReminder_DblClick() {
    RecordReminderRequest r;
    r.kind = RecordReminderRequest::Kind::Group;
    // The values have no names, so their order is the contract with the reminder window: name,
    // attendees, arrival, departure, contact, planner, group manager, sales manager.
    r.values = {txtGroupName->text(),      txtAttendees->text(),     txtSelect[1]->text(),           txtSelect[2]->text(),
                txtGroupContact->text(),   txtMeetingPlanner->text(), cboGroupManager->currentText(), cboSalesManager->currentText()};
    OpenModal(win::frmEvtMessager, this, r);
}

// The common gate of the export and both kinds of print. Administrators and restricted users pass
// at once; others need the right to print group details, or they see the refusal given by the
// caller.
bool frmGroupsD::mayPrint(const QString& refusal) const {
    const UserState& u = App().User;
    if (u.IsAuthorized || u.IsRestricted || CheckSecurity(right::others::PrintGroupDetails, u)) return true;
    Ui().msgBox(refusal);
    return false;
}

void frmGroupsD::imgCSV_DblClick() {
    if (!mayPrint("You are not authorized to extract Group Logbook Information.")) return;
    // The flag turns away a second click that arrives while the first export is still at work.
    if (txtGroupName->text().trimmed().isEmpty() || m_csvBusy) return;
    m_csvBusy = true;
    if (BuildAllGroupLogsCSV(groupId(), txtGroupName->text(), ReadDateText(txtSelect[1]->text()),
                             ReadDateText(txtSelect[2]->text()))) {
        // Opened only when the build succeeded; a failure was already shown there. The name must
        // stay the one BuildAllGroupLogsCSV writes.
        OpenCreatedFile(QStringLiteral("AllGroupLogEntries.csv"));
    }
    m_csvBusy = false;
}

void frmGroupsD::imgPrint_DblClick(int index) {
    if (!mayPrint(RightRefusal(right::others::PrintGroupDetails))) return;
    if (txtGroupName->text().trimmed().isEmpty() || m_printBusy) return;
    const bool plain = index == 1;
    const Report<GroupDetailsPrint>& report = plain ? rpt::obj::PrintGroupDetails : rpt::lh::PrintGroupDetails;
    // Asked again here, after the index has chosen the report, so that a report not on offer never
    // reaches RequestPrint.
    if (!ReportOffered(report)) return;
    m_printBusy = true;
    GroupDetailsPrint value;
    value.fields = {txtGroupName->text(),    txtAttendees->text(),      txtSelect[1]->text(),           txtSelect[2]->text(),
                    txtGroupContact->text(), txtMeetingPlanner->text(), cboGroupManager->currentText(), cboSalesManager->currentText()};
    value.notes = txtNotes->toPlainText();
    // Starts at 1 to skip the header row; a group without meetings prints with an empty list.
    for (int r = 1; r < grdSchedule->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c) row << grdSchedule->textMatrix(r, c);
        value.meetings.push_back(row);
    }
    value.letterhead = !plain;
    // Starts from fresh print settings, so nothing left from an earlier print carries over into
    // this one.
    App().Print = {};
    RequestPrint(report, value, this, QStringLiteral("Group Details"));
    m_printBusy = false;
}

// Shares m_printBusy with imgPrint_DblClick, so a details print and an itinerary print cannot run
// at the same time.
void frmGroupsD::imgItinerary_DblClick() {
    if (!mayPrint(RightRefusal(right::others::PrintGroupDetails)) || m_printBusy) return;
    if (!HasGroupItineraryReader() || !ReportOffered(rpt::lh::PrintGroupItineraries)) return;
    // The itineraries are read by the group's id, and an unsaved group has none; the other prints
    // work from the boxes and need no id.
    if (groupId() == 0) {
        Ui().msgBox("The Group must be saved before itineraries can be printed.");
        return;
    }
    // From here to the reset at the end there is no early return; one would leave the flag set and
    // block both kinds of print until the window is opened anew.
    m_printBusy = true;
    const auto itineraries = ReadGroupItineraries(groupId());
    if (!itineraries) {
        Ui().msgBox(QStringLiteral("This group must be associated with one or more Logbook ") + QStringLiteral("\r") +
                        QStringLiteral("Entries before itineraries can be printed."),
                    vb::vbInformation, QStringLiteral("No Associated Logbook Entries"));
    } else {
        App().Print = {};
        RequestPrint(rpt::lh::PrintGroupItineraries, *itineraries, this, QStringLiteral("Group Itineraries"));
    }
    m_printBusy = false;
}

// Opens the reservations window for the event in the editor, so a meeting has to be loaded or
// typed there first; its date is the test for that.
void frmGroupsD::imgResCheck_Click() {
    const UserState& u = App().User;
    if (u.CurrentConcierge == kGuestViewer || u.IsRestricted) {
        Ui().msgBox("As a Guest or Restricted User you do not have the ability to use Reservations." + group_texts::kThanks);
        return;
    }
    if (txtSelect[3]->text().trimmed().isEmpty() || !ReadDateText(txtSelect[3]->text()).isValid()) {
        Ui().msgBox("Please select the Event or Meeting first." + group_texts::kThanks);
        return;
    }
    ReservationRequest r;
    r.from = ReservationRequest::From::Group;
    r.date = txtSelect[3]->text();
    // The venue of the event goes in as the category of the reservation.
    r.category = cboVenue->currentText();
    r.groupName = txtGroupName->text();
    OpenModal(win::frmReservation, this, r);
}

void frmGroupsD::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

// Writes the group's logbook entries to a CSV file in the work folder. Standard exceptions stop
// here: the user sees an error box and the caller gets false.
bool BuildAllGroupLogsCSV(qint32 groupId, const QString& groupName, const QDate& arrival, const QDate& departure) {
    try {
        // The lines are read before the file is opened, so a failed read does not touch the file.
        const auto lines = GroupLogCsvLines(groupId, groupName, arrival, departure);
        GridCsvFile file(App().WorkFolder + "AllGroupLogEntries.csv", CsvQuoting::Always);
        for (const QStringList& line : lines) file.writeRow(line);
        // Comes after the last row; an exception while writing skips it, and the function then
        // returns false.
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("BuildAllGroupLogsCSV"), QStringLiteral("modDatabase"), asProcError(e));
        return false;
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmGroupsD.cpp"
