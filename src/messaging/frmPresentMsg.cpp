/*
 * Presents one stored message, or the logbook entry it is about, and holds the user to a decision
 * on it. FillPlain or FillLogbook puts the message up, proposes a time for a new reminder and
 * calls Form_Activate, which shows or hides the controls by user, sender and kind of message.
 * Remind, read and complete each write to the message store and then end the dialog through
 * choose; reply and forward work in a side panel and return to the dispositions. Every one of
 * these writes goes through takenOver, which ends the dialog when another workstation holds the
 * message. Until a disposition is set, mayClose keeps a visible window from being closed.
 */
#include "messaging/frmPresentMsg.h"

#include "messaging/MessageCenterPages.h"
#include "security/MessageCenterPage.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/TextBoxes.h"
#include "common/TimeBoxes.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/MessagingPrints.h"
#include "requests/frmLogbook.h"
#include "security/modCommonCards.h"
#include "staff/StaffListsUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The sizes are given in units of 15 to the pixel: the closed window is 5925 / 15 = 395 pixels
// wide, the one with the reply panel 10455 / 15 = 697, and both are 7500 / 15 = 500 high.
constexpr int kTwips = 15;
constexpr int kClosedWidth = 5925 / kTwips;
constexpr int kOpenWidth = 10455 / kTwips;
constexpr int kHeight = 7500 / kTwips;
const QString kTimeForm = QStringLiteral("hh:mm AM/PM");
const QString kGridTime = QStringLiteral("mm/dd/yyyy hh:mm am/pm");

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* shownBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

// Makes a label that looks clickable; what a click does is attached by the caller, in buildIcons.
QLabel* icon(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& tip) {
    auto* l = makeLabel(parent, name);
    l->setPixmap(parent->style()->standardIcon(picture).pixmap(24, 24));
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A stored time stamp in the form the messenger shows a message about an entry; the
// zero date when there is none.
QString shownStamp(const QString& stored) {
    // The first 16 characters reach to the minute, so seconds in the stored text are ignored:
    // "2024/03/05 14:30:45" is read as 14:30.
    QDateTime t = QDateTime::fromString(stored.left(16), QStringLiteral("yyyy/MM/dd HH:mm"));
    if (!t.isValid()) t = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return vb::format(t, kGridTime);
}

// A stored text that cannot be read as a date is shown as it stands, so nothing the entry holds is
// lost from view.
QString shortDate(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? ShortDateText(d) : stored;
}

// Form_Activate asks this to show the print icon, and imgPrint_DblClick asks it again before
// printing.
bool printOffered() { return ReportOffered(rpt::obj::PrintMessage); }

} // namespace

// The text mayClose shows when the user tries to leave without a disposition. Its lines are joined
// with carriage returns alone.
QString DispositionRequiredText() {
    const QStringList lines = {
        "Please select a disposition for this message.",
        "The available options are:",
        "",
        "",
        "Remind Me Again",
        "- Message will be sent to you again at the date and time you select.",
        "",
        "Read and Acknowledged",
        "- Message will be flagged for deletion and will not appear again.",
        "",
        "Reply and Send Reply",
        "- Reply will be sent and Message will be flagged for deletion and will not appear again.",
        "",
        "And if the Message was sent to multiple recipients . . .",
        "",
        "Tell All Other Concierges that I have Completed this request",
        "- Message will be flagged as completed and will not appear again.",
        "",
        "",
        "If this is not a Logbook Message and you wish to review it later",
        "remember that you can send it to your personal message center by",
        "double-clicking the icon in the upper right hand corner.",
    };
    return lines.join(QLatin1Char('\r'));
}

// The build methods have to run before the layouts and connections below them, since they create
// the widgets those lines use. The message itself comes later, through FillPlain or FillLogbook.
frmPresentMsg::frmPresentMsg(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPresentMsg");
    setWindowTitle("Zadozaraz Iraziravo");

    auto* main = new QWidget(this);
    main->setObjectName("picMain");
    // The 18 pixels are the left and right margins of 9 set on the window's layout, so the column
    // is 395 - 18 = 377 wide. Being fixed, it keeps that width when the window widens, and the
    // reply panel takes the rest.
    main->setFixedWidth(kClosedWidth - 18);

    // Header: icons, then who, when and from whom; the text; the dispositions.
    QHBoxLayout* icons = buildIcons(main);
    QFormLayout* header = buildHeader(main);
    buildTextPanels(main);
    buildDispositions(main);

    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(icons);
    mainLayout->addLayout(header);
    mainLayout->addWidget(picFrame, 1);
    mainLayout->addWidget(picEntry, 1);
    mainLayout->addWidget(picLower);

    buildReplyPanel();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addWidget(main);
    layout->addWidget(picReply, 1);
    resize(kClosedWidth, kHeight);

    connect(cmdReply, &QPushButton::clicked, this, &frmPresentMsg::cmdReply_Click);
    connect(cmdSendReply, &QPushButton::clicked, this, &frmPresentMsg::cmdSendReply_Click);
    connect(cmdForward, &QPushButton::clicked, this, &frmPresentMsg::cmdForward_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPresentMsg::cmdCancel_Click);
    connect(cmdRemind, &QPushButton::clicked, this, &frmPresentMsg::cmdRemind_Click);
    connect(cmdRead, &QPushButton::clicked, this, &frmPresentMsg::cmdRead_Click);
    connect(cmdPostCompletion, &QPushButton::clicked, this, &frmPresentMsg::cmdPostCompletion_Click);
    connect(chkStopMessenger, &QCheckBox::clicked, this, &frmPresentMsg::chkStopMessenger_Click);
    connect(picDropDown0, &QToolButton::clicked, this, &frmPresentMsg::picDropDown0_Click);
    // Any change to the reply text, by typing or by code, makes Send Reply the default button of
    // the dialog.
    connect(txtMessageText, &QPlainTextEdit::textChanged, this, [this] { cmdSendReply->setDefault(true); });

    // Stands until the message is put up, when proposeReminder writes its own day here.
    txtSelect0->setText(ShortDateText(Clock::today()));
}

// The icons' row.
QHBoxLayout* frmPresentMsg::buildIcons(QWidget* main) {
    imgLogo = icon(main, "imgLogo", QStyle::SP_MessageBoxInformation, "Double Click to Show the About Box");
    OpenAboutOnClick(imgLogo);
    imgPrint = icon(main, "imgPrint", QStyle::SP_DialogSaveButton, "DoubleClick to Print Details");
    ShowPicture(imgPrint, Picture::Print, QStringLiteral("DoubleClick to Print Details"));
    imgLogbook = icon(main, "imgLogbook", QStyle::SP_FileDialogDetailedView, "DoubleClick to Open the Logbook Entry");
    imgMyMessages = icon(main, "imgMyMessages", QStyle::SP_DirHomeIcon, "DoubleClick to Send to Your Personal Message Center");
    // Starts hidden; Form_Activate brings it out for a plain message that has not been copied yet,
    // if the user has initials.
    imgMyMessages->hide();
    OnPictureClick(imgPrint, [this] { imgPrint_DblClick(); });
    OnPictureClick(imgLogbook, [this] { imgLogbook_DblClick(); });
    OnPictureClick(imgMyMessages, [this] { imgMyMessages_DblClick(); });
    auto* icons = new QHBoxLayout;
    icons->addWidget(imgLogo);
    icons->addStretch();
    icons->addWidget(imgPrint);
    icons->addWidget(imgLogbook);
    icons->addWidget(imgMyMessages);
    return icons;
}

// Who, when and from whom.
QFormLayout* frmPresentMsg::buildHeader(QWidget* main) {
    lblTarget = makeLabel(main, "lblTarget");
    lblDateTime = makeLabel(main, "lblDateTime");
    lblSender = makeLabel(main, "lblSender");
    lblCrtDateTime = makeLabel(main, "lblCrtDateTime");
    lblTimerID = makeLabel(main, "lblTimerID");
    lblLogID = makeLabel(main, "lblLogID");
    // These two labels are never meant for the eye but carry the ids: shownMessage and
    // cmdRead_Click read the timer id back from its label, and imgLogbook_DblClick the logbook id.
    lblTimerID->hide();
    lblLogID->hide();
    auto* header = new QFormLayout;
    header->addRow(makeLabel(main, "lblCaption(0)", "Message Sent To:"), lblTarget);
    header->addRow(makeLabel(main, "lblCaption(1)", "Time and Date:"), lblDateTime);
    header->addRow(makeLabel(main, "lblCaption(2)", "Message Sent From:"), lblSender);
    header->addRow(makeLabel(main, "lblCaption(3)", "Message Created:"), lblCrtDateTime);
    return header;
}

// The message's text, and the logbook entry's panel shown in its place.
void frmPresentMsg::buildTextPanels(QWidget* main) {
    // Both panels are placed in the same column and one of them is visible at a time: FillPlain
    // shows picFrame, FillLogbook shows picEntry. All their fields are read-only.
    picFrame = new QFrame(main);
    picFrame->setObjectName("picFrame");
    txtNote = new PlainTextBox(picFrame);
    txtNote->setObjectName("txtNote");
    txtNote->setReadOnly(true);
    txtNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* frameLayout = new QVBoxLayout(picFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(txtNote);

    picEntry = new QFrame(main);
    picEntry->setObjectName("picEntry");
    txtName = shownBox(picEntry, "txtName");
    txtType = shownBox(picEntry, "txtType");
    txtRefDate = shownBox(picEntry, "txtRefDate");
    txtArrivalDate = shownBox(picEntry, "txtArrivalDate");
    txtRoomNumber = shownBox(picEntry, "txtRoomNumber");
    txtDescription = new PlainTextBox(picEntry);
    txtDescription->setObjectName("txtDescription");
    txtDescription->setReadOnly(true);
    txtDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chkComplete = new QCheckBox("Entry is Complete", picEntry);
    chkComplete->setObjectName("chkComplete");
    chkComplete->setEnabled(false);
    chkComplete->setToolTip("Note:  Used only for display purposes (lighter text color)");
    auto* entry = new QGridLayout(picEntry);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->addWidget(makeLabel(picEntry, "lblCaption(4)", "Name:"), 0, 0);
    entry->addWidget(txtName, 0, 1, 1, 3);
    entry->addWidget(makeLabel(picEntry, "lblCaption(5)", "Type of Entry:"), 1, 0);
    entry->addWidget(txtType, 1, 1, 1, 3);
    entry->addWidget(makeLabel(picEntry, "lblCaption(6)", "Reference Date:"), 2, 0);
    entry->addWidget(txtRefDate, 2, 1);
    entry->addWidget(makeLabel(picEntry, "lblCaption(7)", "Arriving:"), 2, 2);
    entry->addWidget(txtArrivalDate, 2, 3);
    entry->addWidget(makeLabel(picEntry, "lblCaption(8)", "Room Number:"), 3, 0);
    entry->addWidget(txtRoomNumber, 3, 1);
    entry->addWidget(chkComplete, 3, 2, 1, 2);
    entry->addWidget(makeLabel(picEntry, "lblCaption(9)", "Descriptive Text:"), 4, 0, 1, 4);
    entry->addWidget(txtDescription, 5, 0, 1, 4);
    picEntry->hide();
}

// The dispositions.
void frmPresentMsg::buildDispositions(QWidget* main) {
    // Puts all the disposition controls on the first page of a stack whose second page is blank,
    // so that one switch of the page takes them all away while a reply is written.
    auto* buttons = new QWidget(main);
    buttons->setObjectName("picButtons");
    cmdPostCompletion = new QPushButton("Tell All Others that I have Completed this request", buttons);
    cmdPostCompletion->setObjectName("cmdPostCompletion");
    cmdReply = new QPushButton("Reply/Forward", buttons);
    cmdReply->setObjectName("cmdReply");
    picReminder = new QFrame(buttons);
    picReminder->setObjectName("picReminder");
    txtSelect0 = new QLineEdit(picReminder);
    txtSelect0->setObjectName("txtSelect(0)");
    txtSelect0->installEventFilter(this);
    picDropDown0 = new QToolButton(picReminder);
    picDropDown0->setObjectName("picDropDown(0)");
    picDropDown0->setArrowType(Qt::DownArrow);
    const QStringList items[3] = {{"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"},
                                  {"00", "10", "20", "30", "40", "50"},
                                  {"AM", "PM"}};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QComboBox(picReminder);
        box->setObjectName(QStringLiteral("cboTime(%1)").arg(i));
        box->addItems(items[i]);
        // Adding lines to an empty combo box selects the first of them; -1 takes that back, so a
        // box nobody has filled counts as no choice and cmdRemind_Click can refuse it.
        box->setCurrentIndex(-1);
        // This signal also comes when code changes the index, which is why SetTimeCombos needs
        // m_fillingCombos. It is connected after the box has been filled, because cboTime_Click
        // reads all three boxes and the later ones do not exist yet.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cboTime_Click(); });
        cboTime[size_t(i)] = box;
    }
    lblTime = makeLabel(picReminder, "lblTime", "12:00 AM");
    auto* reminder = new QGridLayout(picReminder);
    reminder->setContentsMargins(0, 0, 0, 0);
    reminder->addWidget(makeLabel(picReminder, "lblCaption(10)", "Remind me again:"), 0, 0);
    auto* day = new QHBoxLayout;
    day->addWidget(txtSelect0, 1);
    day->addWidget(picDropDown0);
    reminder->addLayout(day, 0, 1);
    reminder->addWidget(makeLabel(picReminder, "lblCaption(11)", "at:"), 1, 0, Qt::AlignRight);
    auto* time = new QHBoxLayout;
    for (QComboBox* box : cboTime) time->addWidget(box);
    time->addWidget(lblTime, 1);
    reminder->addLayout(time, 1, 1);
    cmdRemind = new QPushButton("&Remind Me Again", buttons);
    cmdRemind->setObjectName("cmdRemind");
    cmdRead = new QPushButton("Read and &Acknowledged", buttons);
    cmdRead->setObjectName("cmdRead");
    chkStopMessenger = new QCheckBox("Defer Presentation of Remaining Messages\nUntil Next Message Cycle", buttons);
    chkStopMessenger->setObjectName("chkStopMessenger");
    auto* lower = new QVBoxLayout(buttons);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(cmdPostCompletion);
    lower->addWidget(cmdReply, 0, Qt::AlignRight);
    lower->addWidget(picReminder);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(cmdRemind);
    secondRow->addWidget(cmdRead);
    lower->addLayout(secondRow);
    lower->addWidget(chkStopMessenger);
    picHide = new QWidget(main);
    picHide->setObjectName("picHide");
    picLower = new QStackedWidget(main);
    picLower->setObjectName("picLower");
    // The order matters: showReplyPanel goes back to the dispositions by taking page 0.
    picLower->addWidget(buttons);
    picLower->addWidget(picHide);
}

// The reply panel, to the right.
void frmPresentMsg::buildReplyPanel() {
    // Builds the panel hidden; showReplyPanel reveals it, and cmdReply_Click fills the list of
    // recipients each time it opens.
    picReply = new QFrame(this);
    picReply->setObjectName("picReply");
    txtMessageText = new PlainTextBox(picReply);
    txtMessageText->setObjectName("txtMessageText");
    cmdSendReply = new QPushButton("Send Reply", picReply);
    cmdSendReply->setObjectName("cmdSendReply");
    cmdForward = new QPushButton("Forward to ->", picReply);
    cmdForward->setObjectName("cmdForward");
    cboConcierges = new QComboBox(picReply);
    cboConcierges->setObjectName("cboConcierges");
    cmdCancel = new QPushButton("Cancel", picReply);
    cmdCancel->setObjectName("cmdCancel");
    auto* replyLayout = new QGridLayout(picReply);
    replyLayout->setContentsMargins(0, 0, 0, 0);
    replyLayout->addWidget(cmdCancel, 0, 1, Qt::AlignRight);
    replyLayout->addWidget(txtMessageText, 1, 0, 1, 2);
    replyLayout->addWidget(cmdSendReply, 2, 0, 1, 2);
    replyLayout->addWidget(cmdForward, 3, 0);
    replyLayout->addWidget(cboConcierges, 3, 1);
    replyLayout->setColumnStretch(1, 1);
    picReply->hide();
}

// Keeps the whole message besides showing it, because shownMessage later needs its creation time
// and send key as they were stored.
void frmPresentMsg::fillHeader(const StoredMessage& message) {
    m_message = message;
    lblTarget->setText(message.addressee);
    lblSender->setText(message.sentFrom);
    lblTimerID->setText(QString::number(message.timerId));
}

// Puts up a message that is plain text, with its due and creation times as stored; red colours the
// four header lines. The kind and the header have to be set before Form_Activate, which decides
// from them what to show. Clearing m_copiedToPage offers the personal page anew for this message.
void frmPresentMsg::FillPlain(const StoredMessage& message, bool red) {
    m_plain = true;
    m_copiedToPage = false;
    fillHeader(message);
    imgLogbook->hide();
    lblDateTime->setText(message.dueTime);
    lblCrtDateTime->setText(message.created);
    if (red)
        for (QLabel* l : {lblTarget, lblSender, lblDateTime, lblCrtDateTime}) l->setStyleSheet("color: rgb(255, 0, 0);");
    picEntry->hide();
    picFrame->show();
    txtNote->setPlainText(message.text);
    proposeReminder();
    Form_Activate();
}

// Puts up a message about a logbook entry: the entry's fields take the place of the text, and the
// stamps are reformatted for display. With m_plain false, Form_Activate offers the logbook icon,
// if that window can be launched, and hides the one for the personal page.
void frmPresentMsg::FillLogbook(const StoredMessage& message, const LinkedEntry& entry) {
    m_plain = false;
    fillHeader(message);
    lblDateTime->setText(shownStamp(message.dueTime));
    lblCrtDateTime->setText(shownStamp(message.created));
    lblLogID->setText(QString::number(message.logbookId));
    txtName->setText(entry.guestName());
    txtType->setText(entry.entryType);
    txtRefDate->setText(shortDate(entry.referDate));
    txtArrivalDate->setText(shortDate(entry.arrivalDate));
    txtRoomNumber->setText(entry.roomNumber);
    txtDescription->setPlainText(entry.presentedText);
    chkComplete->setChecked(entry.complete);
    picFrame->hide();
    picEntry->show();
    proposeReminder();
    Form_Activate();
}

// Gathers what the store functions need to answer or update the message, mostly from the controls
// that show it.
ShownMessage frmPresentMsg::shownMessage() const {
    ShownMessage m;
    m.timerId = lblTimerID->text().toInt();
    m.heldBy = App().WorkstationName;  // the messenger shows only messages this desk has claimed
    m.sender = lblSender->text();
    m.addressee = lblTarget->text();
    // Taken from the kept message and not from the label, which for a logbook entry shows the time
    // in another form.
    m.created = m_message.created;
    m.sendKey = m_message.sendKey;
    m.plain = m_plain;
    if (m_plain) m.note = txtNote->toPlainText();
    m.entryName = txtName->text();
    m.entryType = txtType->text();
    m.entryRefDate = txtRefDate->text();
    m.entryDescription = txtDescription->toPlainText();
    return m;
}

// Collects the texts as they stand on the screen. A plain message returns with its note and leaves
// the entry fields unset; an entry fills those and has no note.
MessagePrint frmPresentMsg::shownForPrint() const {
    MessagePrint p;
    p.plain = m_plain;
    p.target = lblTarget->text();
    p.sender = lblSender->text();
    p.dueTime = lblDateTime->text();
    p.created = lblCrtDateTime->text();
    if (m_plain) {
        p.note = txtNote->toPlainText();
        return p;
    }
    p.guestName = txtName->text();
    p.roomNumber = txtRoomNumber->text();
    p.entryType = txtType->text();
    p.referenceDate = txtRefDate->text();
    p.complete = chkComplete->checkState() == Qt::Checked;
    p.description = txtDescription->toPlainText();
    return p;
}

// The remind-again proposal: now plus the resend interval, date and time together. It is
// made once, when the message is put up, so that coming back from another window keeps what
// the user chose.
void frmPresentMsg::proposeReminder() {
    // The interval is in minutes. Adding it to date and time together carries past midnight: 23:50
    // plus 20 minutes proposes 00:10 on the next day.
    const QDateTime at = Clock::now().addSecs(60 * qint64(GetOption(opt::ResendInterval)));
    txtSelect0->setText(ShortDateText(at.date()));
    // The label has to be written before SetTimeCombos, which reads the time back from it.
    lblTime->setText(vb::format(at.time(), kTimeForm));
    SetTimeCombos();
}

// Decides afresh which controls this user may use on this message, so it can be called any number
// of times. Hiding also works as a lock: the handlers for reply, remind, completion and logbook
// check isHidden and do nothing for a hidden control.
void frmPresentMsg::Form_Activate() {
    const UserState& user = App().User;
    // Only the user the message is addressed to by name may have it sent again; for a message to
    // someone else the remind button and its day and time are hidden.
    const bool own = lblTarget->text() == user.CurrentConcierge;
    cmdRemind->setHidden(!own);
    picReminder->setHidden(!own);
    cmdForward->setHidden(user.IsRestricted);
    cboConcierges->setHidden(user.IsRestricted);
    const QString sender = lblSender->text();
    // The sender text carries a mark when the message went to everyone or to a group, and only
    // then are there others to tell.
    cmdPostCompletion->setVisible(sender.contains(QLatin1String("(2 ALL)")) || sender.contains(QLatin1String("(2 Group)")));
    cmdReply->setHidden(sender.left(12) == QLatin1String("Quick Viewer"));
    imgPrint->setHidden(!printOffered());
    imgLogbook->setHidden(m_plain || !Launcher::has(win::frmLogbook));
    imgMyMessages->setHidden(!m_plain || m_copiedToPage || App().User.CurrentInitials.isEmpty());
}

// Repeats the choice of controls at every showing, since the user or the options may have changed
// after the message was filled in.
void frmPresentMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// The boxes show the time of the line to the minute (now and the resend interval), so that the
// reminder comes when they show.
void frmPresentMsg::SetTimeCombos() {
    // Setting the boxes fires cboTime_Click for each index that changes; the flag stops it from
    // rebuilding the label out of boxes that are only partly set.
    m_fillingCombos = true;
    ShowTime({cboTime[0], cboTime[1], cboTime[2]}, QTime::fromString(lblTime->text(), QStringLiteral("hh:mm AP")));
    m_fillingCombos = false;
}

void frmPresentMsg::cboTime_Click() {
    if (m_fillingCombos) return;
    lblTime->setText(cboTime[0]->currentText() + QLatin1Char(':') + cboTime[1]->currentText() + QLatin1Char(' ') +
                     cboTime[2]->currentText());
}

// The page of the stack is the one record of whether a reply is being written. The three
// dispositions refuse to run while it is open, and sendAnswer refuses unless it is.
bool frmPresentMsg::replyPanelOpen() const { return picLower->currentWidget() == picHide; }

// Swaps the disposition buttons for the blank page, shows the panel and widens the window from 395
// to 697 pixels, or reverses all this. The height stays as the user left it, and the window is
// centred again only on opening.
void frmPresentMsg::showReplyPanel(bool open) {
    picLower->setCurrentWidget(open ? picHide : picLower->widget(0));
    picReply->setVisible(open);
    resize(open ? kOpenWidth : kClosedWidth, height());
    if (open) CenterForm(this);
}

void frmPresentMsg::cmdReply_Click() {
    // The busy flag turns away a second click that arrives while the panel is still being opened
    // and the list filled.
    if (m_replyBusy || cmdReply->isHidden()) return;
    m_replyBusy = true;
    showReplyPanel(true);
    GetAllConcierges(cboConcierges, false, true, false, true);
    txtMessageText->setFocus();
    m_replyBusy = false;
}

// Shared by reply and forward: checks the text, masks or keeps it by the card rules, sends it, and
// closes the panel on success. No disposition is set here, so after sending the window shows the
// disposition buttons again. An early return leaves the panel open with the text in it.
void frmPresentMsg::sendAnswer(bool forward) {
    if (!replyPanelOpen()) return;
    QString note = txtMessageText->toPlainText();
    if (note.isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter your reply."));
        txtMessageText->setFocus();
        return;
    }
    if (FollowCardProtection()) {
        // The check runs on a copy, so the note changes only through what CreditCardISM returns;
        // the box then shows that same text, which is what is sent.
        QString scanned = note, found;
        if (CheckForCCNumber(scanned, false, &found)) {
            note = CreditCardISM(note, found, false);
            txtMessageText->setPlainText(note);
        }
    }
    if (forward) {
        // Backs up Form_Activate, which hides the forward button from restricted users.
        if (App().User.IsRestricted) return;
        // No choice and a choice with an empty name are treated alike: the user is asked to select
        // a recipient.
        const std::optional<Addressee> chosen = ChosenAddressee(cboConcierges);
        const QString to = chosen ? chosen->name : QString();
        if (to.isEmpty()) {
            Ui().msgBox(QStringLiteral("Please select the message recipient(s).  Thank you."));
            cboConcierges->setFocus();
            return;
        }
        if (takenOver(ForwardMessage(shownMessage(), note, to, App().User))) return;
    } else {
        if (takenOver(ReplyToMessage(shownMessage(), note, App().User))) return;
    }
    showReplyPanel(false);
}

void frmPresentMsg::cmdSendReply_Click() { sendAnswer(false); }

void frmPresentMsg::cmdForward_Click() { sendAnswer(true); }

void frmPresentMsg::cmdCancel_Click() { showReplyPanel(false); }

// Turns the result of a store call into a decision: a lost claim tells the user, ends the dialog
// as TakenOver and returns true, upon which the caller must return at once without setting a
// disposition of its own. Any other result returns false and the caller goes on.
bool frmPresentMsg::takenOver(long result) {
    if (result != kClaimLost) return false;
    Ui().msgBox(QStringLiteral("This message has been taken over by another workstation.  Nothing was changed."),
                vb::vbExclamation);
    choose(Disposition::TakenOver);
    return true;
}

// The disposition is stored before the dialog ends, because mayClose lets a visible window go only
// once one is set.
void frmPresentMsg::choose(Disposition disposition) {
    m_disposition = disposition;
    accept();
}

// Sends the message to its reader again at the chosen day and time. The day must be readable and
// each time box must have a line chosen; otherwise the user is told, the focus goes to the control
// at fault and the message stays as it was.
void frmPresentMsg::cmdRemind_Click() {
    if (replyPanelOpen() || cmdRemind->isHidden()) return;
    const QDate date = ReadDateText(txtSelect0->text());
    if (txtSelect0->text().trimmed().isEmpty() || !date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Date for message to be delivered.  Thank you."));
        txtSelect0->setFocus();
        return;
    }
    for (QComboBox* box : cboTime)
        if (box->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Please enter a valid Time for message to be delivered.  Thank you."));
            box->setFocus();
            return;
        }
    const QTime time = ShownTime({cboTime[0], cboTime[1], cboTime[2]});
    // The new due time is one text, the day and the time with a space between. The disposition
    // follows only if this workstation still holds the message.
    if (takenOver(UpdateTheMessage(shownMessage(), vb::dateText(date) + QLatin1Char(' ') + vb::timeText(time)))) return;
    choose(Disposition::RemindAgain);
}

// Passes the workstation's name with the timer id, so that a claim lost to another desk can be
// noticed and the message left alone.
void frmPresentMsg::cmdRead_Click() {
    if (replyPanelOpen()) return;
    if (takenOver(FlagMessageRead(lblTimerID->text().toInt(), App().WorkstationName))) return;
    choose(Disposition::Read);
}

// Marks a message sent to several people as completed by the current user as of today, then ends
// the dialog.
void frmPresentMsg::cmdPostCompletion_Click() {
    if (replyPanelOpen() || cmdPostCompletion->isHidden()) return;
    if (takenOver(UpdateMessage2ALL(shownMessage(), App().User.CurrentConcierge, Clock::today()))) return;
    Ui().doEvents();
    choose(Disposition::TellAllOthers);
}

// Only notes the wish to defer the remaining messages; the current one still needs its
// disposition.
void frmPresentMsg::chkStopMessenger_Click() { m_deferred = chkStopMessenger->isChecked(); }

void frmPresentMsg::imgLogbook_DblClick() {
    if (imgLogbook->isHidden() || !Launcher::has(win::frmLogbook)) return;
    // One logbook entry window at a time: a visible top-level window with that object name stops
    // the opening with a message.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == win::frmLogbook.text() && w->isVisible()) {
            Ui().msgBox(QStringLiteral("You already have a Logbook Entry Open, we cannot display another at this time."));
            return;
        }
    // Has to be a named local: it lives to the end of the method and so spans the modal window
    // opened below.
    const FlaggedOpenerScope flagged(Opener::Messenger);
    LogbookOpenRequest request;
    request.logId = lblLogID->text().toInt();
    request.archive = false;  // a message names a current entry
    try {
        OpenModal(win::frmLogbook, this, request);
    } catch (const std::exception&) {
        // The messenger stays up whatever the entry window does.
    }
}

void frmPresentMsg::imgPrint_DblClick() {
    // The flag keeps a second click from starting another print while the first is running. It is
    // cleared after the catch, so a print that threw does not block the next one.
    if (m_printBusy || !printOffered()) return;
    m_printBusy = true;
    try {
        RequestPrint(rpt::obj::PrintMessage, shownForPrint(), this, QStringLiteral("Message"));
    } catch (const std::exception&) {
    }
    m_printBusy = false;
}

void frmPresentMsg::picDropDown0_Click() {
    if (txtSelect0->isReadOnly()) return;
    OpenCalendarFor(txtSelect0);
}

bool frmPresentMsg::txtSelect0_KeyDown(int key) { return StepDateBox(txtSelect0, key); }

// A window that is not visible may always close; a visible one needs a disposition, and without it
// the user is shown the choices and stays.
bool frmPresentMsg::mayClose() {
    if (!isVisible() || m_disposition != Disposition::None) return true;
    Ui().msgBox(DispositionRequiredText());
    return false;
}

// Covers closing from the window's frame, while reject covers the Escape key, which does not pass
// through here. Both need the check, or one of them would be a way out without a disposition.
void frmPresentMsg::closeEvent(QCloseEvent* event) {
    if (mayClose()) event->accept();
    else event->ignore();
}

void frmPresentMsg::reject() {
    if (mayClose()) QDialog::reject();
}

// Copies a plain message to the user's personal page as a row of time, sender and trimmed text. It
// sets no disposition, so the message still has to be dealt with.
void frmPresentMsg::imgMyMessages_DblClick() {
    App().LastActivityTime = Clock::now();
    if (!m_plain) return;
    const QString page = PersonalMessagePagePath(App().User.CurrentInitials);
    // Initials that yield no page path produce a failed result here, so that case and a failed
    // write share the one error message below.
    const PageWriteResult r =
        page.isEmpty() ? PageWriteResult{PageWrite::Failed, QStringLiteral("no page for these initials"), 0}
                       : PostMessageRow(page, {lblDateTime->text(), lblSender->text(), txtNote->toPlainText().trimmed()},
                                        QStringLiteral("Personal Message Center for ") + App().User.CurrentConcierge);
    if (r.outcome != PageWrite::Done) {
        Ui().msgBox(QStringLiteral("The message could not be put on your Personal Message Center (") + r.error +
                        QStringLiteral(")."),
                    vb::vbExclamation);
        return;
    }
    // The row has been written by now; the warning about the length of the page does not undo it.
    if (r.length > kPersonalPageWarnLength)
        Ui().msgBox(QStringLiteral("ATTENTION:  The first page of your Personal Message Center is approaching its "
                                   "maximum length.  Please edit your Personal Message Center to reduce the size of "
                                   "the first page.  Thank you."),
                    vb::vbExclamation);
    // Remembered besides hiding the icon, because Form_Activate runs at each showing and would
    // otherwise bring the icon back and invite a second copy.
    m_copiedToPage = true;
    imgMyMessages->hide();
}

bool frmPresentMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == txtSelect0) {
        // Queued so that the selection is made after the event that brought the focus is finished;
        // a mouse click would otherwise place the cursor and clear it again.
        QMetaObject::invokeMethod(txtSelect0, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress && watched == txtSelect0) {
        // A key that stepped the day ends here, so the line edit does not handle it too.
        if (txtSelect0_KeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPresentMsg.cpp"
