/*
 * Lets the user look up, add, change, deactivate and delete staff members in a dialog of five
 * tabbed pages. The constructor builds the pages, connects the handlers and then runs Form_Load,
 * which empties the fields and fills the staff list. Clicking a list line passes its id to
 * loadMember, which fills the widgets; labels keep the loaded id, status and name for later
 * comparison, with id 0 meaning a new member. Saving runs ValidateStaff, collects the widgets
 * through pageRecord, inserts or updates by that id, then refills the list and selects the member
 * again so that the page shows the stored values.
 */
#include "staff/frmStaffPlus.h"

#include "app/Addressee.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/OwnNames.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/RefusedTextBoxes.h"
#include "common/clsMousePtr.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOtherData.h"
#include "security/Passwords.h"
#include "security/SecurityLog.h"
#include "staff/RightsVocabulary.h"
#include "staff/StaffHooks.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "staff/StaffRights.h"
#include "staff/StaffPlusShared.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace brv {

namespace {

const QString kForm = QStringLiteral("frmStaffPlus");
// Set before the name in lblConcierge as spacing. cmdChange_Click trims that label before
// comparing it with the typed name, so the blanks do not count as a change.
const QString kFiveBlanks = QStringLiteral("     ");

// Shown when the insert or the update of a member returns kDuplicateKeyError.
const QString kDuplicateInitials = QStringLiteral(
    "The Initials entered are already in use by another\rconcierge.  Because we use the initials to identify\r"
    "who created Logbook entries the initials must be\runique.  Please change the initials.  Thank you.");

// A maxLength of 0 sets no limit here; txtShiftHours uses that and takes its limit from its
// database column instead.
QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength = 0) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) LimitLength(box, maxLength);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, so the focused one would answer the Enter
    // key. Turning that off leaves the choice to setDefault.
    b->setAutoDefault(false);
    return b;
}

QListWidget* listBox(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

// The rights arrays by number: -1 the tab boxes, 0 to 9 chkTab0 .. chkTab9.

int boxCount(const RightsAreaPage& area) {
    // Returns the highest position, not the number of rights. Positions 1, 2 and 5 give 5, so that
    // position 5 still has a slot; an area without rights gives 0.
    int count = 0;
    for (const auto& right : RightsOfArea(area.area)) count = std::max(count, right.position);
    return count;
}

} // namespace

namespace staff_plus {

// Translates an array number to the name its area is listed under: -1 looks for chkTabs, 3 looks
// for chkTab3. The result points into the list from RightsAreas(), and is null when no area has
// that name.
const RightsAreaPage* areaOfArray(int array) {
    const QString name = array < 0 ? QStringLiteral("chkTabs") : QStringLiteral("chkTab%1").arg(array);
    for (const auto& area : RightsAreas())
        if (area.boxArray == name) return &area;
    return nullptr;
}

} // namespace staff_plus

using namespace staff_plus;

frmStaffPlus::frmStaffPlus(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle("Maintain Concierge Staff Information");
    resize(900, 640);

    auto* heading = titleLabel(this, "lblHeading", "Maintain Concierge Staff");
    lblConcierge = new QLabel(this);
    lblConcierge->setObjectName("lblConcierge");
    imgAbout = new QToolButton(this);
    imgAbout->setObjectName("imgAbout");
    imgAbout->setText("?");
    ShowPicture(imgAbout, Picture::About, "About Brevane");
    // These labels hold the page's state as text. lblConciergeID says which member is loaded, with
    // "0" for none; lblStatus remembers whether that member was active when loaded, which
    // cmdChange_Click compares with the check box.
    lblConciergeID = hiddenLabel(this, "lblConciergeID", "0");
    lblStatus = hiddenLabel(this, "lblStatus", "");
    lblAuthority = hiddenLabel(this, "lblAuthority", "N");
    lblRestricted = hiddenLabel(this, "lblRestricted", "N");
    lblVodezodizEverID = hiddenLabel(this, "lblVodezodizEverID", "0");

    tsTab = new QTabBar(this);
    tsTab->setObjectName("tsTab");
    for (const char* caption :
         {"Basic Staff Information", "Language Skills", "Security Authorizations", "Logbook Categories", "Rental Categories"})
        tsTab->addTab(caption);
    stkPages = new QStackedWidget(this);
    stkPages->setObjectName("stkPages");
    // Object names count from 1 while the stack counts from 0, so picFrame(1) is widget 0. The
    // pages are built below in the order of the tab captions above.
    for (int i = 1; i <= 5; ++i) {
        auto* page = new QWidget(stkPages);
        page->setObjectName(QStringLiteral("picFrame(%1)").arg(i));
        stkPages->addWidget(page);
    }
    buildIdentityPage(stkPages->widget(0));
    buildLanguagePage(stkPages->widget(1));
    buildRightsPage(stkPages->widget(2));
    buildCategoryPage(stkPages->widget(3), false);
    buildCategoryPage(stkPages->widget(4), true);

    cmdClose = button(this, "cmdClose", "Close");

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addSpacing(20);
    top->addWidget(lblConcierge, 1);
    top->addWidget(imgAbout);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tsTab);
    layout->addWidget(stkPages, 1);
    layout->addLayout(bottom);

    // Connected after the tabs are added, because adding the first tab to an empty bar makes it
    // current and emits currentChanged, which would call the handler while the pages do not exist
    // yet.
    connect(tsTab, &QTabBar::currentChanged, this, &frmStaffPlus::tsTab_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStaffPlus::cmdClose_Click);
    connect(imgAbout, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });

    // These boxes select their whole text when entered.
    for (QLineEdit* box : {txtConcierge, txtInitials, txtUserProfile, txtJobTitle, txtConciergeTelephone, txtOTConciergeID,
                           txtMsgGroup, txtReplaceMsgGroup, txtShiftHours})
        box->installEventFilter(this);

    // Comes last since it writes to widgets on the pages and asks for the staff list.
    Form_Load();
}

// Selects the text after the event loop has turned once. Selecting at once would be undone by the
// mouse press that brought the focus, as it places the cursor afterwards. The box is the timer's
// context, so nothing runs if it has been destroyed meanwhile. The event itself is passed on
// unchanged.
bool frmStaffPlus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

void frmStaffPlus::buildIdentityPage(QWidget* page) {
    lstStaff = listBox(page, "lstStaff");
    // The limits keep typed text within a length; the loop further down ties these boxes to their
    // columns for the message when a text is still too long.
    txtConcierge = lineEdit(page, "txtConcierge", 50);
    txtInitials = lineEdit(page, "txtInitials", 50);
    txtUserProfile = lineEdit(page, "txtUserProfile", 25);
    txtJobTitle = lineEdit(page, "txtJobTitle", 50);
    txtConciergeTelephone = lineEdit(page, "txtConciergeTelephone", 25);
    txtEmailAddress = lineEdit(page, "txtEmailAddress", 100);
    txtEUserID = lineEdit(page, "txtEUserID", 100);
    txtOTConciergeID = lineEdit(page, "txtOTConciergeID", 11);
    txtMsgGroups = lineEdit(page, "txtMsgGroups", 50);
    // Each box is bound to the column it is stored in, so that a text too long for it is
    // refused naming that box, whichever other box holds the same text.
    for (const auto& [box, column] : {std::pair{txtConcierge, "Concierge"}, {txtInitials, "Initials"},
                                      {txtUserProfile, "UserProfile"}, {txtJobTitle, "JobTitle"},
                                      {txtConciergeTelephone, "Telephone"}, {txtEmailAddress, "EmailAddress"},
                                      {txtEUserID, "EUserID"}, {txtMsgGroups, "MessageGroup"}})
        MarkStoredIn(box, QStringLiteral("Concierge"), QLatin1String(column));
    lblLastLogon = new QLabel(page);
    lblLastLogon->setObjectName("lblLastLogon");
    lblLastPWChange = new QLabel(page);
    lblLastPWChange->setObjectName("lblLastPWChange");
    lblEUserID = new QLabel("Network User ID:", page);
    lblOTConciergeID = new QLabel("Open Table ID:", page);

    chkAuthority = checkBox(page, "chkAuthority", "Authorized to Maintain the Concierge Manager:");
    chkRestricted = checkBox(page, "chkRestricted", "Can ONLY Access Restricted Logbook Types:");
    chkReadOnly = checkBox(page, "chkReadOnly", "READ ONLY Permission for ALL Logbook Entries");
    chkInactive = checkBox(page, "chkInactive", "Status of this Concierge Staff Member is Inactive:");
    chkLanguageOnly = checkBox(page, "chkLanguageOnly", "Language Only Entry (Not Concierge Staff) ");
    chkInhibitMsg = checkBox(page, "chkInhibitMsg", "Do Not Include in '*All BV Users' Message Group:");
    chkDNIMessages = checkBox(page, "chkDNIMessages", "Do Not Include in Concierge Selection Lists");

    cmdChange = button(page, "cmdChange(0)", "&Save");
    cmdClear = button(page, "cmdClear", "&Clear");
    cmdDelete = button(page, "cmdDelete", "&Delete");
    cmdReset[0] = button(page, "cmdReset(0)", "Reset Logon Password");
    cmdReset[1] = button(page, "cmdReset(1)", "Reset Credit Card Password");
    cmdExport = button(page, "cmdExport", "Export Staff List");

    // The reminder frame appears once a new member has been stored; editing, clearing or choosing
    // another member hides it again.
    picReminder = new QFrame(page);
    picReminder->setObjectName("picFrame(12)");
    picReminder->setFrameShape(QFrame::Box);
    lblName = new QLabel(picReminder);
    lblName->setObjectName("lblName");
    lblPasswordPlus = new QLabel(picReminder);
    lblPasswordPlus->setObjectName("lblPasswordPlus");
    // Three lines of running text: the name and the logon name follow their words directly.
    auto* reminder = new QVBoxLayout(picReminder);
    // A null label marks a line that is words alone. The two labels are filled by cmdChange_Click,
    // the name in the first line and the logon name in the third.
    const std::pair<const char*, QLabel*> reminderLines[] = {
        {"A Reminder:  When", lblName}, {"logs on for the first time the Logon Name and", nullptr}, {"the Password will both be", lblPasswordPlus}};
    for (const auto& [words, value] : reminderLines) {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QString::fromLatin1(words), picReminder));
        if (value) line->addWidget(value);
        line->addStretch(1);
        reminder->addLayout(line);
    }
    picReminder->hide();

    // The order matters: the layout and the connections both use the message group widgets, so
    // those must be created first.
    buildMessageGroupControls(page);
    layOutIdentityPage(page);
    connectIdentityHandlers();
}

// The message groups and the refusal to delete one in use.
void frmStaffPlus::buildMessageGroupControls(QWidget* page) {
    lstMsgGroups = listBox(page, "lstMsgGroups");
    txtMsgGroup = lineEdit(page, "txtMsgGroup", 24);
    txtReplaceMsgGroup = lineEdit(page, "txtReplaceMsgGroup", 24);
    cmdAddMsgGroup = button(page, "cmdAddMsgGroup", "Add Group");
    cmdDeleteMsgGroup = button(page, "cmdDeleteMsgGroup", "Delete");
    imgMsgGroup = new QToolButton(page);
    imgMsgGroup->setObjectName("imgMsgGroup");
    imgMsgGroup->setText("<<");
    ShowPicture(imgMsgGroup, Picture::AddToList, "Double-click to add the group to the member's Message Group(s)");
    chkShowMsgGroups = checkBox(page, "chkShowMsgGroups", "Show Message Groups");
    // This frame is a prepared refusal with a gap for the count. It stays hidden until needed, and
    // typing in the Message Group box hides it again.
    picMsgGroupMessage = new QFrame(page);
    picMsgGroupMessage->setObjectName("picMsgGroupMessage");
    lblMsgGroupCount = new QLabel(picMsgGroupMessage);
    lblMsgGroupCount->setObjectName("lblMsgGroupCount");
    auto* refusal = new QGridLayout(picMsgGroupMessage);
    refusal->addWidget(new QLabel("We found", picMsgGroupMessage), 0, 0);
    refusal->addWidget(lblMsgGroupCount, 0, 1);
    refusal->addWidget(new QLabel("entries using", picMsgGroupMessage), 0, 2);
    refusal->addWidget(new QLabel("this Message Group.  We cannot delete it.", picMsgGroupMessage), 1, 0, 1, 3);
    picMsgGroupMessage->hide();
}

// The list on the left, the fields in the middle, the groups on the right.
void frmStaffPlus::layOutIdentityPage(QWidget* page) {
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Concierge Staff", page));
    left->addWidget(lstStaff, 1);
    left->addWidget(chkShowMsgGroups);

    auto* fields = new QGridLayout;
    // One row counter serves the text fields and the check boxes, so a field inserted above moves
    // the rest down without renumbering.
    int row = 0;
    // A caller may pass its own label in place of a caption. The Network User ID and Open Table ID
    // rows do so because Form_Load has to hide label and box together.
    const auto addField = [&](const QString& caption, QWidget* box, QLabel* label = nullptr) {
        fields->addWidget(label ? label : new QLabel(caption, page), row, 0);
        fields->addWidget(box, row++, 1);
    };
    addField("Concierge Name:", txtConcierge);
    addField("Initials:", txtInitials);
    addField("Logon Name:", txtUserProfile);
    addField("Job Title:", txtJobTitle);
    addField("Telephone:", txtConciergeTelephone);
    addField("Email Address:", txtEmailAddress);
    addField("", txtEUserID, lblEUserID);
    addField("", txtOTConciergeID, lblOTConciergeID);
    addField("Message Group(s):", txtMsgGroups);
    addField("Last Logon:", lblLastLogon);
    addField("Last PW Change:", lblLastPWChange);
    // The check boxes carry their own captions, so they span both columns.
    for (QCheckBox* box : {chkAuthority, chkRestricted, chkReadOnly, chkInactive, chkLanguageOnly, chkInhibitMsg, chkDNIMessages})
        fields->addWidget(box, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdChange, cmdClear, cmdDelete}) buttons->addWidget(b);
    auto* resets = new QHBoxLayout;
    for (QPushButton* b : {cmdReset[0], cmdReset[1], cmdExport}) resets->addWidget(b);
    auto* middle = new QVBoxLayout;
    middle->addLayout(fields);
    middle->addLayout(buttons);
    middle->addLayout(resets);
    middle->addWidget(picReminder);
    middle->addStretch(1);

    auto* groups = new QGridLayout;
    groups->addWidget(new QLabel("Message Groups", page), 0, 0, 1, 2);
    groups->addWidget(lstMsgGroups, 1, 0, 1, 2);
    groups->addWidget(new QLabel("Message Group:", page), 2, 0);
    groups->addWidget(txtMsgGroup, 2, 1);
    groups->addWidget(new QLabel("Replace With:", page), 3, 0);
    groups->addWidget(txtReplaceMsgGroup, 3, 1);
    auto* groupButtons = new QHBoxLayout;
    groupButtons->addWidget(imgMsgGroup);
    groupButtons->addStretch(1);
    groupButtons->addWidget(cmdAddMsgGroup);
    groupButtons->addWidget(cmdDeleteMsgGroup);
    groups->addLayout(groupButtons, 4, 0, 1, 2);
    groups->addWidget(picMsgGroupMessage, 5, 0, 1, 2);
    groups->setRowStretch(1, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 3);
    layout->addLayout(middle, 4);
    layout->addLayout(groups, 3);
}

// Uses signals that tell the user's actions from the program's: clicked and textEdited do not fire
// on setChecked or setText. loadMember and ClearStaffForm can therefore fill the page without
// pageEdited treating it as an edit.
void frmStaffPlus::connectIdentityHandlers() {
    connect(lstStaff, &QListWidget::itemClicked, this, &frmStaffPlus::lstStaff_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmStaffPlus::cmdChange_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmStaffPlus::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStaffPlus::cmdDelete_Click);
    connect(cmdReset[0], &QPushButton::clicked, this, [this] { cmdReset_Click(0); });
    connect(cmdReset[1], &QPushButton::clicked, this, [this] { cmdReset_Click(1); });
    connect(cmdExport, &QPushButton::clicked, this, &frmStaffPlus::cmdExport_Click);
    for (QCheckBox* box : {chkAuthority, chkRestricted, chkReadOnly, chkInactive, chkLanguageOnly, chkInhibitMsg, chkDNIMessages})
        connect(box, &QCheckBox::clicked, this, &frmStaffPlus::pageEdited);
    for (QLineEdit* box : {txtConcierge, txtInitials, txtJobTitle, txtUserProfile, txtMsgGroups})
        connect(box, &QLineEdit::textEdited, this, &frmStaffPlus::pageEdited);

    connect(lstMsgGroups, &QListWidget::itemClicked, this, &frmStaffPlus::lstMsgGroups_Click);
    // A new group name makes an earlier refusal out of date, and Enter should now add the group.
    // textChanged is used, so text set by the program counts here too.
    connect(txtMsgGroup, &QLineEdit::textChanged, this, [this] {
        picMsgGroupMessage->hide();
        setDefault(cmdAddMsgGroup);
    });
    // One button serves two actions, and its caption follows this box: text in it turns the button
    // to Replace, and clearing it turns it back to Add Group. Blanks alone count as empty.
    connect(txtReplaceMsgGroup, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty()) {
            cmdAddMsgGroup->setText("Replace");
            setDefault(cmdAddMsgGroup);
        } else {
            cmdAddMsgGroup->setText("Add Group");
        }
    });
    connect(cmdAddMsgGroup, &QPushButton::clicked, this, &frmStaffPlus::cmdAddMsgGroup_Click);
    connect(cmdDeleteMsgGroup, &QPushButton::clicked, this, &frmStaffPlus::cmdDeleteMsgGroup_Click);
    connect(imgMsgGroup, &QToolButton::clicked, this, &frmStaffPlus::imgMsgGroup_DblClick);
    // toggled also passes the new state, which the slot does not take; it reads the check box
    // itself to decide whether the groups are listed.
    connect(chkShowMsgGroups, &QCheckBox::toggled, this, &frmStaffPlus::GetAllConcierges4Edit);
}

void frmStaffPlus::buildLanguagePage(QWidget* page) {
    lstLSkill = listBox(page, "lstLSkill");
    cmdOther = button(page, "cmdOther", "Maintain Language Skills");
    lstSLSkill = listBox(page, "lstSLSkill");
    // Holds the working days as seven characters, Sunday first, 1 for a day worked. The day boxes
    // below write to it.
    lblWorkSchedule = hiddenLabel(page, "lblWorkSchedule", "0000000");
    txtShiftHours = lineEdit(page, "txtShiftHours");
    LimitToColumn(txtShiftHours, QStringLiteral("Concierge"), QStringLiteral("HoursShift"));
    cmdSave[0] = button(page, "cmdSave(0)", "&Save");

    auto* skills = new QVBoxLayout;
    skills->addWidget(new QLabel("Language Skills  (Double-Click to Select)", page));
    skills->addWidget(lstLSkill, 1);
    skills->addWidget(cmdOther);

    auto* days = new QGridLayout;
    const char* letters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        chkWorkSchedule[size_t(i)] = checkBox(page, QStringLiteral("chkWorkSchedule(%1)").arg(i), "");
        days->addWidget(new QLabel(letters[i], page), 0, i, Qt::AlignHCenter);
        days->addWidget(chkWorkSchedule[size_t(i)], 1, i, Qt::AlignHCenter);
        connect(chkWorkSchedule[size_t(i)], &QCheckBox::toggled, this, [this, i](bool on) {
            // Padding to seven characters guarantees that position i exists even if the label is
            // empty or short. Ticking Monday, box 1, turns 0000000 into 0100000. toggled also
            // fires when a box is set from code, so the text follows the boxes either way.
            QString flags = lblWorkSchedule->text().leftJustified(7, u'0');
            flags[i] = on ? u'1' : u'0';
            lblWorkSchedule->setText(flags);
        });
    }
    auto* schedule = new QGroupBox("Work Schedule:", page);
    schedule->setObjectName("picScheduleFrame");
    schedule->setLayout(days);

    auto* mine = new QVBoxLayout;
    mine->addWidget(new QLabel("Languages:", page));
    mine->addWidget(lstSLSkill, 1);
    mine->addWidget(schedule);
    mine->addWidget(new QLabel("Hours or Shift:", page));
    mine->addWidget(txtShiftHours);
    mine->addWidget(cmdSave[0], 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(skills, 1);
    layout->addLayout(mine, 1);

    connect(lstLSkill, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstLSkill_DblClick);
    connect(lstSLSkill, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstSLSkill_DblClick);
    connect(cmdOther, &QPushButton::clicked, this, &frmStaffPlus::cmdOther_Click);
    connect(cmdSave[0], &QPushButton::clicked, this, [this] { cmdSave_Click(0); });
}

void frmStaffPlus::buildRightsPage(QWidget* page) {
    // The rights are kept as strings of digits in labels, starting as zeros, one string for the
    // tab boxes and one for each subject area. The check boxes report their changes to foldBox
    // with the number of their array and their index.
    lblTabs = hiddenLabel(page, "lblTabs", QString(8, u'0'));
    tsTabI = new QTabBar(page);
    tsTabI->setObjectName("tsTabI");
    stkSubjects = new QStackedWidget(page);
    stkSubjects->setObjectName("stkSubjects");

    // The tab boxes stand on the page itself.
    auto* tabsGroup = new QGroupBox("The Tabs", page);
    auto* tabsGrid = new QGridLayout(tabsGroup);
    // Creates the check boxes of one area and lays them out row by row in the given number of
    // columns. The result goes into boxes, indexed by position less one, which callers rely on
    // when they connect the handlers.
    const auto addBoxes = [this](const RightsAreaPage& area, QWidget* parent, QGridLayout* grid, int columns,
                                 std::vector<QCheckBox*>& boxes) {
        const auto rights = RightsOfArea(area.area);
        // Starts with null slots for the whole range of positions. The slots still null after the
        // rights have been placed are the gaps filled at the end.
        boxes.assign(size_t(boxCount(area)), nullptr);
        for (const auto& right : rights) {
            auto* box = checkBox(parent, right.box, right.caption);
            boxes[size_t(right.position - 1)] = box;
            // Places a box by its position and not by its turn in the list. With 4 columns,
            // position 6 has index 5 and lands in row 1, column 1, so a gap in the positions
            // leaves an empty cell.
            const int i = right.position - 1;
            auto* cell = new QHBoxLayout;
            cell->addWidget(box);
            if (right.required) cell->addWidget(new QLabel("(Required)", parent));
            cell->addStretch(1);
            grid->addLayout(cell, i / columns, i % columns);
        }
        // A position without a right keeps a hidden box, so that the arrays have no gaps.
        for (auto*& box : boxes) {
            if (box) continue;
            box = checkBox(parent, QString(), QString());
            box->hide();
        }
    };
    // Array -1 is the area of the tab boxes. It must be present in the rights vocabulary, as the
    // pointer is used directly.
    addBoxes(*areaOfArray(-1), tabsGroup, tabsGrid, 4, chkTabs);
    for (size_t i = 0; i < chkTabs.size(); ++i)
        connect(chkTabs[i], &QCheckBox::toggled, this, [this, i](bool on) { foldBox(-1, int(i), on); });

    // One inner page per tab of the inner strip, in tab order.
    std::vector<const RightsAreaPage*> byTab(10, nullptr);
    for (const auto& area : RightsAreas())
        if (area.tab >= 1 && area.tab <= 10) byTab[size_t(area.tab - 1)] = &area;
    for (int k = 0; k < 10; ++k) {
        const RightsAreaPage* area = byTab[size_t(k)];
        auto* subject = new QWidget(stkSubjects);
        subject->setObjectName(QStringLiteral("picSubject(%1)").arg(k));
        stkSubjects->addWidget(subject);
        // A slot without an area still gets a tab and an empty page. This keeps the index in the
        // strip equal to the index in the stack.
        tsTabI->addTab(area ? area->tabCaption : QString());
        if (!area) continue;
        // The number after "chkTab" in the array's name, so chkTab7 gives 7. Labels, boxes and
        // buttons are stored under this number and not under the tab's place, since the two may
        // differ.
        const int array = area->boxArray.mid(6).toInt();
        // The string starts with as many zeros as the area is wide, so that its positions exist
        // before a box changes.
        lblTab[size_t(array)] = hiddenLabel(page, QStringLiteral("lblTab(%1)").arg(array), QString(area->width, u'0'));
        auto* grid = new QGridLayout;
        addBoxes(*area, subject, grid, 2, chkTab[size_t(array)]);
        auto& boxes = chkTab[size_t(array)];
        for (size_t i = 0; i < boxes.size(); ++i)
            connect(boxes[i], &QCheckBox::toggled, this, [this, array, i](bool on) { foldBox(array, int(i), on); });
        cmdCheckAll[size_t(array)] = button(subject, QStringLiteral("cmdCheckAll(%1)").arg(array), "Check All");
        cmdUncheckAll[size_t(array)] = button(subject, QStringLiteral("cmdUncheckAll(%1)").arg(array), "Uncheck All");
        // Captures the array number by value, because the loop variable is gone by the time the
        // button is pressed.
        connect(cmdCheckAll[size_t(array)], &QPushButton::clicked, this, [this, array] { cmdCheckAll_Click(array); });
        connect(cmdUncheckAll[size_t(array)], &QPushButton::clicked, this, [this, array] { cmdUncheckAll_Click(array); });
        auto* all = new QHBoxLayout;
        all->addStretch(1);
        all->addWidget(cmdCheckAll[size_t(array)]);
        all->addWidget(cmdUncheckAll[size_t(array)]);
        auto* layout = new QVBoxLayout(subject);
        layout->addLayout(grid);
        layout->addStretch(1);
        layout->addLayout(all);
    }

    cboSelect = new QComboBox(page);
    cboSelect->setObjectName("cboSelect");
    cmdClone = button(page, "cmdClone", "Clone");
    cmdSave[1] = button(page, "cmdSave(1)", "&Save");
    auto* clone = new QHBoxLayout;
    clone->addWidget(new QLabel("Optional - Clone Concierge Rights:", page));
    clone->addWidget(cboSelect, 1);
    clone->addWidget(cmdClone);
    clone->addStretch(1);
    clone->addWidget(cmdSave[1]);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabsGroup);
    layout->addWidget(tsTabI);
    layout->addWidget(stkSubjects, 1);
    layout->addLayout(clone);

    // Connected once the strip is complete, so that adding its first tab does not call the
    // handler.
    connect(tsTabI, &QTabBar::currentChanged, this, &frmStaffPlus::tsTabI_Click);
    connect(cmdClone, &QPushButton::clicked, this, &frmStaffPlus::cmdClone_Click);
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
}

// Builds either the Logbook or the Rental page, which differ in names, captions and handlers. The
// widgets are made in local variables first and assigned to the matching members at the end, so
// the layout is written once.
void frmStaffPlus::buildCategoryPage(QWidget* page, bool rentals) {
    const QString r = rentals ? QStringLiteral("R") : QString();
    auto* available = listBox(page, "lstCategories" + r);
    auto* selected = listBox(page, "lstSelected" + r);
    auto* all = checkBox(page, "chkAll" + r,
                         rentals ? "Authorized to Use ALL Rental Categories" : "Authorized to Use ALL Logbook Categories");
    auto* source = new QComboBox(page);
    source->setObjectName("cboSelect" + (rentals ? QStringLiteral("R") : QStringLiteral("L")));
    auto* clone = button(page, "cmdClone" + (rentals ? QStringLiteral("R") : QStringLiteral("L")), "Clone");
    // The save buttons share one array and one handler, told apart by number: 0 languages, 1
    // rights, 2 Logbook categories, 3 rental categories.
    auto* save = button(page, QStringLiteral("cmdSave(%1)").arg(rentals ? 3 : 2), "&Save");

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Available Categories  (Double-Click to Select)", page), 0, 0);
    lists->addWidget(new QLabel("Authorized Categories  (Double-Click to Remove)", page), 0, 1);
    lists->addWidget(available, 1, 0);
    lists->addWidget(selected, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Optional - Clone Concierge Rights:", page));
    bottom->addWidget(source, 1);
    bottom->addWidget(clone);
    bottom->addStretch(1);
    bottom->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(all);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    // With all categories allowed a selection has no meaning, so both lists are disabled but keep
    // their entries; clearing the box brings them back. toggled makes this follow a state set from
    // code as well.
    connect(all, &QCheckBox::toggled, this, [available, selected](bool on) {
        available->setEnabled(!on);
        selected->setEnabled(!on);
    });
    if (rentals) {
        lstCategoriesR = available;
        lstSelectedR = selected;
        chkAllR = all;
        cboSelectR = source;
        cmdCloneR = clone;
        cmdSave[3] = save;
        connect(available, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstCategoriesR_DblClick);
        connect(selected, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstSelectedR_DblClick);
        connect(clone, &QPushButton::clicked, this, &frmStaffPlus::cmdCloneR_Click);
        connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(3); });
    } else {
        lstCategories = available;
        lstSelected = selected;
        chkAll = all;
        cboSelectL = source;
        cmdCloneL = clone;
        cmdSave[2] = save;
        connect(available, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstCategories_DblClick);
        connect(selected, &QListWidget::itemDoubleClicked, this, &frmStaffPlus::lstSelected_DblClick);
        connect(clone, &QPushButton::clicked, this, &frmStaffPlus::cmdCloneL_Click);
        connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(2); });
    }
}

// ---- Load, list, select, clear ----

void frmStaffPlus::Form_Load() {
    setWindowTitle("Additional Staff Information - " + App().User.CurrentConcierge + " - " +
                   QLocale().toString(Clock::today(), QLocale::LongFormat));
    // Sets the page and subject numbers back to their starting values. The page number counts from
    // 1, the subject from 0.
    m_page = 1;
    m_subject = 0;
    lblConcierge->clear();
    lblConciergeID->setText("0");
    // Puts the page into the state of a new member before the list is filled, so nothing is loaded
    // until a line is clicked.
    ClearStaffForm();
    picReminder->hide();
    GetAllConcierges4Edit();
    fillMsgGroups();
    // The Network User ID is shown in masked mode alone. ValidateStaff requires it then, and
    // outside that mode pageRecord asks for the stored value to be kept.
    lblEUserID->setVisible(App().MaskedMode);
    txtEUserID->setVisible(App().MaskedMode);
    const bool openTable = GetOption(opt::OpenTable);
    lblOTConciergeID->setVisible(openTable);
    txtOTConciergeID->setVisible(openTable);
}

// Empties the list first, so it can be called again after a save or when the message groups are
// switched on or off. Whatever the reason, no line is selected afterwards, and callers that need
// one select it themselves.
void frmStaffPlus::GetAllConcierges4Edit() {
    lstStaff->clear();
    try {
        for (const auto& line : StaffEditListEntries(chkShowMsgGroups->isChecked())) {
            auto* item = new QListWidgetItem(line.text, lstStaff);
            // The member's id travels with the line. Later lookups go by this id, since the
            // visible text can change with the name.
            item->setData(Qt::UserRole, line.id);
        }
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // Error 3021 is passed over without a box, leaving the list empty; other errors are shown.
        if (error.number() != 3021) ShowModuleError("GetAllConcierges4Edit", kModDatabase, error);
    }
}

// Reads the id from its label. Text that is no number gives 0, the same as no member loaded.
qint32 frmStaffPlus::memberId() const { return lblConciergeID->text().toInt(); }

// Also called by cmdChange_Click after a save, to reload the stored values. It works from the
// current line and not from the click, so the caller must set the current row first.
void frmStaffPlus::lstStaff_Click() {
    picReminder->hide();
    QListWidgetItem* item = lstStaff->currentItem();
    if (!item) return;
    loadMember(item->data(Qt::UserRole).toInt());
    txtConcierge->setFocus();
    txtConcierge->selectAll();
    // A password can be reset for a stored member, so these buttons, disabled by ClearStaffForm,
    // are enabled here.
    cmdReset[0]->setEnabled(true);
    cmdReset[1]->setEnabled(true);
    setDefault(cmdChange);
}

// Copies the record of one member to the identity page. If no record comes back it returns before
// touching a widget, so the page keeps what it showed.
void frmStaffPlus::loadMember(qint32 id) {
    const auto r = GetConciergeInformation(id);
    if (!r) return;
    chkInactive->setChecked(r->Inactive);
    lblStatus->setText(r->Inactive ? "I" : "A");
    chkAuthority->setChecked(r->Authorized);
    chkInhibitMsg->setChecked(r->InhibitMsg);
    chkDNIMessages->setChecked(r->DNIMessages);
    chkRestricted->setChecked(r->Restricted);
    chkReadOnly->setChecked(r->ReadOnly);
    chkLanguageOnly->setChecked(r->LSkillsOnly);
    lblAuthority->setText(r->Authorized ? "A" : "N");
    lblRestricted->setText(r->Restricted ? "R" : "N");
    txtConcierge->setText(r->Concierge);
    // The trimmed stored name lets ValidateStaff accept a reserved name the member already bears,
    // and gives cmdDelete_Click the name for its message.
    m_storedName = r->Concierge.trimmed();
    txtConciergeTelephone->setText(r->Telephone);
    txtOTConciergeID->setText(r->OTConciergeID);
    txtInitials->setText(r->Initials);
    txtMsgGroups->setText(r->MessageGroup);
    txtJobTitle->setText(r->JobTitle);
    txtUserProfile->setText(r->UserProfile);
    txtEmailAddress->setText(r->EmailAddress);
    txtEUserID->setText(r->EUserID);
    // This label is also the reference for the rename question: cmdChange_Click compares the typed
    // name with it.
    lblConcierge->setText(kFiveBlanks + r->Concierge);
    lblConciergeID->setText(QString::number(r->ConciergeID));
    // A member who has not logged on has no valid date, and the label is then left empty.
    lblLastLogon->setText(r->LastLogon.isValid() ? QLocale().toString(r->LastLogon, QLocale::ShortFormat) : QString());
    lblLastPWChange->setText(r->LastPWChange.isValid() ? QLocale().toString(r->LastPWChange, QLocale::ShortFormat)
                                                       : QString());
}

// Returns the identity page to a new member. Setting the id to 0 is what makes the next save an
// insert, and the emptied status keeps the active and inactive questions from being asked. The
// list and its selection are not touched.
void frmStaffPlus::ClearStaffForm() {
    txtConcierge->clear();
    m_storedName.clear();
    // The empty value of this field is the text 0, the same that ValidateStaff fills in when the
    // box is left blank.
    txtOTConciergeID->setText("0");
    for (QLineEdit* box : {txtConciergeTelephone, txtInitials, txtUserProfile, txtMsgGroups, txtJobTitle}) box->clear();
    lblConcierge->clear();
    lblStatus->clear();
    lblConciergeID->setText("0");
    lblLastLogon->clear();
    lblLastPWChange->clear();
    txtEmailAddress->clear();
    txtEUserID->clear();
    lblAuthority->setText("N");
    lblRestricted->setText("N");
    for (QCheckBox* box : {chkAuthority, chkInhibitMsg, chkDNIMessages, chkRestricted, chkReadOnly, chkInactive, chkLanguageOnly})
        box->setChecked(false);
    cmdReset[0]->setEnabled(false);
    cmdReset[1]->setEnabled(false);
    txtConcierge->setFocus();
}

void frmStaffPlus::cmdClear_Click() {
    ClearStaffForm();
    picReminder->hide();
}

// The reminder speaks of the member just stored, so the first edit removes it and makes Save the
// button for Enter.
void frmStaffPlus::pageEdited() {
    picReminder->hide();
    setDefault(cmdChange);
}

void frmStaffPlus::setDefault(QPushButton* target) {
    // Walks through the push buttons on every page of the dialog, so exactly the target is left as
    // default and the former one is cleared.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setDefault(b == target);
}

// ---- Validation and save ----

bool frmStaffPlus::ValidateStaff() {
    // Shows the reason, puts the cursor in the field concerned and returns false, so that a check
    // can refuse in one statement.
    const auto refuse = [](const QString& text, QLineEdit* box) {
        Ui().msgBox(text);
        box->setFocus();
        return false;
    };
    // The checks run from the name downwards and stop at the first failure, so the user sees one
    // message at a time. Some steps also fill in boxes, which is why pageRecord must be called
    // after this method and not before.
    const QString name = txtConcierge->text().trimmed();
    if (NamesBuiltInAccount(name))
        return refuse("This is a Reserved Name.  You may not add/edit it.  Thank you.", txtConcierge);
    if (name.isEmpty()) return refuse("Please enter the Name of the Concierge.  Thank you.", txtConcierge);
    // The staff lists mark the message groups with "*": a new name so marked would read back as
    // a group. A member an older database stored so keeps the name.
    if (IsReservedMemberName(name) && name != m_storedName)
        return refuse("A staff member's name cannot begin with \"*\": the staff lists mark the Message Groups so.  "
                      "Please enter it without one.",
                      txtConcierge);
    // A language-only entry is not concierge staff and skips the checks of initials and logon
    // name; a new one gets both from the program below.
    if (!chkLanguageOnly->isChecked()) {
        if (txtInitials->text().trimmed().isEmpty())
            return refuse("Please enter the Initials of the Concierge.  Thank you.", txtInitials);
        if (txtInitials->text().trimmed().toUpper() == "@@")
            return refuse("This is a Reserved Set of Initials.  You may not add/edit it.  Thank you.", txtInitials);
        if (txtUserProfile->text().trimmed().isEmpty())
            return refuse("Please enter a User Profile Name.  Thank you.", txtUserProfile);
        if (txtUserProfile->text().trimmed().toUpper() == "SUPPORT")
            return refuse("This is a Reserved User Profile.  You may not add/edit it.  Thank you.", txtUserProfile);
        // Two rows of one logon name, both reset to it, would log on as each other.
        const auto used = LogonNameInUse(memberId(), txtUserProfile->text());
        // No value here means the question could not be answered, which is different from false.
        // The save stops, as an unchecked name might belong to someone else.
        if (!used) {
            txtUserProfile->setFocus();
            return false;
        }
        if (*used)
            return refuse("This Logon Name is already in use by another concierge.  Please change the Logon Name.  Thank you.",
                          txtUserProfile);
    }
    // Applies to new entries alone; a stored one keeps its initials and logon name.
    if (chkLanguageOnly->isChecked() && lblConciergeID->text() == "0") {
        // Builds a value such as z0037 from the number 37. Padding goes up to four digits and does
        // not cut, so 12345 gives z12345. Whatever was typed in the two boxes is replaced.
        const QString number = QStringLiteral("z") + QString::number(GetNextOTConciergeID()).rightJustified(4, u'0');
        txtInitials->setText(number);
        txtUserProfile->setText(number);
    }
    if (App().MaskedMode) {
        if (txtEUserID->text().isEmpty())
            return refuse("The Network User ID is a required field. Please complete. Thank you. ", txtEUserID);
        // There are three outcomes: no value means the check failed and the save stops, an empty
        // text means the ID is free, and any other text is the name of the member who has it.
        const auto holder = CheckEUserID(memberId(), txtEUserID->text());
        if (!holder) {
            txtEUserID->setFocus();
            return false;
        }
        if (!holder->isEmpty()) {
            Ui().msgBox("The Network User ID entered is associated with " + *holder + ".\r\n\r\n" +
                            "Please verify the data entered. Thank you.",
                        vb::vbExclamation, "Network User ID Duplicate");
            txtEUserID->setFocus();
            return false;
        }
    }
    // A blank box is stored as 0, matching what ClearStaffForm sets.
    if (txtOTConciergeID->text().trimmed().isEmpty()) txtOTConciergeID->setText("0");
    return true;
}

// Takes the identity page as it stands, without trimming or checking. The id is 0 for a new
// member.
StaffRecord frmStaffPlus::pageRecord() const {
    StaffRecord r;
    r.ConciergeID = memberId();
    r.UserProfile = txtUserProfile->text();
    r.Initials = txtInitials->text();
    r.Concierge = txtConcierge->text();
    r.JobTitle = txtJobTitle->text();
    r.Telephone = txtConciergeTelephone->text();
    r.EmailAddress = txtEmailAddress->text();
    r.EUserID = txtEUserID->text();
    // In this case the box is hidden and ValidateStaff has not looked at it, so the stored ID is
    // to stay as it is.
    r.KeepEUserID = !App().MaskedMode;
    r.MessageGroup = txtMsgGroups->text();
    r.OTConciergeID = txtOTConciergeID->text();
    r.Authorized = chkAuthority->isChecked();
    r.Restricted = chkRestricted->isChecked();
    r.ReadOnly = chkReadOnly->isChecked();
    r.InhibitMsg = chkInhibitMsg->isChecked();
    r.DNIMessages = chkDNIMessages->isChecked();
    r.LSkillsOnly = chkLanguageOnly->isChecked();
    r.Inactive = chkInactive->isChecked();
    return r;
}

// Saves the identity page in three stages: validation, then an insert or an update, then a refresh
// of the list and page. A refusal, an unanswered question or a failed update returns before the
// refresh, so the typed text remains for another try.
void frmStaffPlus::cmdChange_Click() {
    const bool valid = ValidateStaff();
    // Emptied on each attempt, because a filled lblName is the sign at the end that a new member
    // was stored and the reminder is due.
    lblName->clear();
    lblPasswordPlus->clear();
    if (!valid) return;
    StaffRecord record = pageRecord();
    bool messagesKept = false;
    // Id 0 takes the insert path; any other id updates the loaded member and may ask questions
    // first.
    if (lblConciergeID->text() == "0") {
        const qint32 result = InsertConcierge(record);
        if (result == kDuplicateKeyError) {
            Ui().msgBox(kDuplicateInitials);
            txtInitials->setFocus();
            return;
        }
        if (result == 0) {
            // The insert has put the new id into the record. Copying it to the label turns the
            // page into that of a stored member, so a second save updates instead of adding a
            // duplicate, and the list search below can find the line.
            lblConciergeID->setText(QString::number(record.ConciergeID));
            lblName->setText(txtConcierge->text());
            lblPasswordPlus->setText(txtUserProfile->text());
        }
    } else {
        // The answers are gathered first and handed to SaveLoadedMember together, so nothing is
        // written while a question is still open.
        bool renameEntries = false;
        bool deleteMessages = false;
        bool inactivating = false;
        // Trimming removes the five blanks that loadMember put before the name.
        const QString loadedName = lblConcierge->text().trimmed();
        // A question nobody answered (the log-off ended it) saves nothing: No alone saves
        // without renaming, or without deleting the messages.
        auto answered = [](int answer) { return answer == vb::vbYes || answer == vb::vbNo; };
        if (txtConcierge->text() != loadedName) {
            // A name another member bears is refused before the entries' question, not after.
            if (!MemberMayTakeName(memberId(), txtConcierge->text())) {
                txtConcierge->setFocus();
                return;
            }
            const int answer = Ui().msgBox("The Concierge Name has changed.  Do you wish\rto have the Logbook entries "
                                           "associated with\rthis new name?",
                                           vb::vbYesNo);
            if (!answered(answer)) return;
            renameEntries = answer == vb::vbYes;
        }
        // Compares the status as loaded with the box as it is now, so only a real change gets
        // here; an inactive member saved again as inactive is not asked.
        if (lblStatus->text() == "A" && chkInactive->isChecked()) {
            inactivating = true;
            const int answer = Ui().msgBox("While changing this Concierge to Inactive status\rwe have also reset the Password "
                                           "to be the same\ras the User Profile (" +
                                               txtUserProfile->text() + ").\r\rDo you wish to delete ALL MESSAGES sent to \r" +
                                               txtConcierge->text() + "?",
                                           vb::vbYesNo);
            if (!answered(answer)) return;
            deleteMessages = answer == vb::vbYes;
        } else if (lblStatus->text() == "I" && !chkInactive->isChecked()) {
            // A notice and not a question: making a member active again needs no choice, so the
            // save goes on after it.
            Ui().msgBox("As you change this Concierge to Active status\rplease remember that the Password has been set to\r"
                        "the User Profile (" +
                        txtUserProfile->text() + ") name.");
            // A log-off that ended the notice ended the save with it: nothing is stored for the
            // user who left.
            if (HandlerOfEndedSession()) return;
        }
        // The password's reset of an inactivated member is part of the save: all or nothing.
        const qint32 result = SaveLoadedMember(record, renameEntries, deleteMessages, inactivating, &messagesKept);
        if (result == kDuplicateKeyError) {
            Ui().msgBox(kDuplicateInitials);
            txtInitials->setFocus();
            return;
        }
        if (result != 0) return;  // shown; the page keeps what was typed
    }
    // The name or status may have changed the lines, so the list is read again, which also loses
    // the selection.
    GetAllConcierges4Edit();
    const qint32 id = memberId();
    for (int i = 0; i < lstStaff->count(); ++i) {
        if (lstStaff->item(i)->data(Qt::UserRole).toInt() != id) continue;
        lstStaff->setCurrentRow(i);
        // Setting the current row does not emit itemClicked, so the handler is called directly. It
        // reloads the page from the stored record, and lblConcierge and lblStatus then hold the
        // new values for the next comparison.
        lstStaff_Click();
        break;
    }
    // Has to follow the reselection, because lstStaff_Click hides the reminder.
    if (!lblName->text().isEmpty()) picReminder->show();
    setDefault(cmdClear);
    txtConcierge->setFocus();
    // Told at the end, once the member is saved and the list is up to date, as it concerns the
    // messages alone.
    if (messagesKept)
        Ui().msgBox(QStringLiteral("The messages sent to %1 were not deleted: another member bears the same name, and they may "
                                   "be theirs.")
                        .arg(StoredName(record.Concierge)));
}

void frmStaffPlus::cmdDelete_Click() {
    const qint32 id = memberId();
    if (id == 0) return;  // nothing loaded: nothing to delete
    if (Ui().msgBox("Please confirm that you wish to Delete this\rConcierge record by pressing the <Yes> key.\r\r"
                    "Note:  If you choose to delete this record you\rwill not be able to select entries by Concierge\r"
                    "but will be able to see entries using the other\rselection options.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    // Stays -1 when the member is not in the list; the log then uses the name in the box and no
    // line is removed.
    int line = -1;
    for (int i = 0; i < lstStaff->count(); ++i)
        if (lstStaff->item(i)->data(Qt::UserRole).toInt() == id) line = i;
    // Read before the deletion and the clearing, since the log entry needs the text after both the
    // record and the line are on their way out.
    const QString lineText = line >= 0 ? lstStaff->item(line)->text() : txtConcierge->text();
    // ClearStaffForm empties m_storedName, so the name for the closing message is copied here.
    const QString name = m_storedName;
    int unread = 0;
    if (DeleteConcierge(id, &unread) != 0) return;  // shown; the member stays listed
    WriteDeletionLogLine("User: " + App().User.CurrentConcierge + " Deleted the Staff Member: " + lineText +
                         " on: " + vb::format(Clock::now(), QStringLiteral("dddd, mm/dd/yyyy \"at\" hh:mm am/pm")) +
                         " at PC Named: " + App().WorkstationName);
    // Sets the id back to 0, so that a following Save or Delete cannot refer to the member just
    // removed.
    ClearStaffForm();
    // takeItem hands the line over to the caller, who must delete it. Removing one line spares
    // reading the whole list again.
    if (line >= 0) delete lstStaff->takeItem(line);
    // Messages still waiting for the member are kept as read: nobody receives them now.
    if (unread > 0)
        Ui().msgBox(QStringLiteral("%1 unread message%2 to %3 will not be delivered: %4 marked read with the member's record.")
                        .arg(unread)
                        .arg(unread == 1 ? QString() : QStringLiteral("s"), name,
                             unread == 1 ? QStringLiteral("it was") : QStringLiteral("they were")));
}

void frmStaffPlus::cmdReset_Click(int index) {
    // An unsaved member has no stored record whose password could be reset.
    if (lblConciergeID->text() == "0") {
        Ui().msgBox("Please <Save> the Concierge Information before resetting passwords.");
        return;
    }
    // Index 0 resets the logon password and 1 the credit card password. Both return the logon name
    // the password was set to, which the message repeats, or no value when the reset did not
    // happen.
    const auto logon = index == 0 ? ResetPasswordL(memberId()) : ResetPasswordC(memberId());
    if (!logon) return;  // the reset's own box said why
    if (index == 0)
        Ui().msgBox("We have reset the Logon Password to be the same\ras the User Profile (" + *logon + ").");
    else
        Ui().msgBox("We have reset the Credit Card Decryption Password to be the same\ras the User Profile (" + *logon + ").");
}

void frmStaffPlus::cmdExport_Click() {
    // The file is opened only after it has been built, so a failed export does not bring up an
    // older one.
    if (!BuildAllStaffCSV()) return;
    OpenCreatedFile(QStringLiteral("AllStaff.csv"));
}

void frmStaffPlus::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    // Forgets the loaded member before the dialog closes, so its id does not linger in the label.
    lblConciergeID->setText("0");
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmStaffPlus.cpp"
