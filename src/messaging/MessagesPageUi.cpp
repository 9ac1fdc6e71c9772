/*
 * Builds the page that composes staff messages and lists the messages presented to the user, and
 * answers its buttons, double clicks and prints. Names move between the available and the selected
 * list, and a sending takes the selected ones with the text through the checks, the card screening
 * and the message queue, in that order. Only a queued message can go on to the shared
 * message-center page. Prepare and ApplyUser fit the controls to the current user, while the click
 * handlers test the rights again for themselves. The two grids feed the entry window, the message
 * text display and the prints by fixed column numbers.
 */
#include "messaging/MessagesPageUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/ListPages.h"
#include "common/MainIcons.h"
#include "common/TextBoxes.h"
#include "common/modCommon.h"
#include "messaging/MessageCenterPages.h"
#include "messaging/MessageCenterPost.h"
#include "messaging/MessageCycleUi.h"
#include "messaging/MessageQueue.h"
#include "messaging/MessageScreeningUi.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/MessagePrints.h"
#include "requests/MessagingPrints.h"
#include "requests/frmLogbook.h"
#include "security/MessageCenterPage.h"
#include "security/Rights.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace brv {

namespace {
// Knows the guest session by its exact user name, case included. ApplyUser hides the send button
// for it and pbMessageCenter_Click does nothing.
bool isGuestMessagesPage() { return App().User.CurrentConcierge == QLatin1String("Guest Viewer"); }
} // namespace

MessagesPage::MessagesPage(MainWindowHost& owner) : MainTabPage(owner, "tabPageMessages", "Messages") {
    lblLogbookMessages = label("lblLogbookMessages", "Logbook Messages:");
    grdSearch3 = grid(MainGrid::LogbookMessages);
    lblStaffMessages = label("lblStaffMessages", "Staff Messages:");
    grdSearch4 = grid(MainGrid::StaffMessages);

    tabPageControls = new QWidget(this);
    tabPageControls->setObjectName("tabPageControls");
    pbSendMsg = button("pbSendMsg", "&Send Message", mainicon::SendMessage);
    pbMessageCenter = button("pbMessageCenter", "Message &Center", mainicon::MessageCenter);
    pbMessageCenter->setToolTip("DoubleClick to Launch Your Personal Message Center");
    pbMailAlert = button("pbMailAlert", "Retrieve Messages", mainicon::MailAlert);
    pbMailAlert->setToolTip("Click to Retrieve Your Messages Now");
    pbMsgButton0 = button("pbMsgButton(0)", "Messages", mainicon::MessageButton);
    // It has no command of its own.
    pbMsgButton0->hide();
    cmdSpellCheck = button("cmdSpellCheck", "Spell Check");
    cmdSpellCheck->setToolTip("Check Spelling");

    Frame2_0 = frame("Frame2(0)", "Select Message Recipient(s)");
    lstConcierges = new QListWidget(Frame2_0);
    lstConcierges->setObjectName("lstConcierges");
    lstSelected = new QListWidget(Frame2_0);
    lstSelected->setObjectName("lstSelected");
    auto* lists = new QGridLayout(Frame2_0);
    lists->addWidget(label("lblCaption(1)", "Available (Dbl-Click to add)"), 0, 0);
    lists->addWidget(label("lblCaption(3)", "Recipients(s)"), 0, 1);
    lists->addWidget(lstConcierges, 1, 0);
    lists->addWidget(lstSelected, 1, 1);

    Frame2_1 = frame("Frame2(1)", "Message Text");
    txtMessageText = new RichTextBox(Frame2_1);
    txtMessageText->setObjectName("txtMessageText");
    // Pasted formatting is dropped here, since a sending reads the box with toPlainText and would
    // lose it anyway.
    txtMessageText->setAcceptRichText(false);
    (new QVBoxLayout(Frame2_1))->addWidget(txtMessageText);

    Frame2_2 = frame("Frame2(2)", "Send Options");
    cmdNow = button("cmdNow", "Set as &Now");
    chkUrgentMsg = checkBox("chkUrgentMsg", "Flag as Urgent");
    chkWebMessage = checkBox("chkWebMessage", "Send to Message Center");
    datepickMessages = datePicker("datepickMessages");
    timepickMessages = new QTimeEdit(Frame2_2);
    timepickMessages->setObjectName("timepickMessages");
    // With AP in the format the hours run from 01 to 12, so 14:05 shows as 02 : 05 with the
    // afternoon mark. Only the display is affected: the due time is taken from time().
    timepickMessages->setDisplayFormat(" hh : mm : AP");
    auto* options = new QGridLayout(Frame2_2);
    options->addWidget(label("lblCaption(2)", "Deliver:"), 0, 0);
    options->addWidget(datepickMessages, 0, 1);
    options->addWidget(label("lblCaption(0)", "at:"), 1, 0);
    options->addWidget(timepickMessages, 1, 1);
    options->addWidget(cmdNow, 2, 0, 1, 2);
    options->addWidget(chkUrgentMsg, 3, 0, 1, 2);
    options->addWidget(chkWebMessage, 4, 0, 1, 2);
    // Stays hidden until ApplyUser finds a user who may post. pbSendMsg_Click reads the hidden
    // state too, so a hidden box posts nothing.
    chkWebMessage->hide();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {pbSendMsg, pbMessageCenter, pbMailAlert, pbMsgButton0, cmdSpellCheck}) buttons->addWidget(b);
    buttons->addStretch();
    auto* controls = new QHBoxLayout(tabPageControls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(Frame2_0, 3);
    controls->addWidget(Frame2_1, 4);
    controls->addWidget(Frame2_2, 2);
    controls->addLayout(buttons);

    connect(pbMailAlert, &QPushButton::clicked, this, [this] { MessageCycle::of(host.window()).RetrieveMessages(); });
    connect(pbSendMsg, &QPushButton::clicked, this, &MessagesPage::pbSendMsg_Click);
    connect(pbMessageCenter, &QPushButton::clicked, this, &MessagesPage::pbMessageCenter_Click);
    connect(cmdNow, &QPushButton::clicked, this, &MessagesPage::cmdNow_Click);
    connect(cmdSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckRTF(txtMessageText, host.window()->windowTitle()); });
    // Runs on changes made by code as well as on typing, such as the clear after a sending.
    connect(txtMessageText, &QTextEdit::textChanged, this, [this] { pbSendMsg->setDefault(true); });
    connect(lstConcierges, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { moveLine(lstConcierges, lstSelected, lstConcierges->row(item)); });
    connect(lstSelected, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { moveLine(lstSelected, lstConcierges, lstSelected->row(item)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPageControls, 3);
    layout->addWidget(lblLogbookMessages);
    layout->addWidget(grdSearch3, 3);
    layout->addWidget(lblStaffMessages);
    layout->addWidget(grdSearch4, 2);
    datepickMessages->setDate(Clock::today());
    timepickMessages->setTime(Clock::now().time());
}

// Moves one name by copying it to the other list and then deleting the original, so a name stands
// in one of the two lists at a time. A row outside the list, such as the -1 that row() gives for
// an unknown item, changes nothing.
void MessagesPage::moveLine(QListWidget* from, QListWidget* to, int row) {
    if (row < 0 || row >= from->count()) return;
    // The row moves with whom it stands for.
    to->addItem(CopyStaffItem(from->item(row)));
    // takeItem hands the item over to the caller, so it has to be deleted here. The copy must be
    // made before this, and the item passed to the double-click handler is gone afterwards.
    delete from->takeItem(row);
}

void MessagesPage::FillConcierges() { GetAllConcierges(lstConcierges, true, true, false, true); }

// Sets the time only. The day in the date picker stands after Prepare and after a sending;
// cmdNow_Click is what sets both.
void MessagesPage::SetMessageTimeNow() { timepickMessages->setTime(Clock::now().time()); }

void MessagesPage::cmdNow_Click() {
    datepickMessages->setDate(Clock::today());
    SetMessageTimeNow();
    txtMessageText->setFocus();
}

// Sending is hidden from the guest session, and from a restricted user only while the NoMessaging
// option is on. Hiding the button is display only: pbSendMsg_Click checks the messaging right
// itself.
void MessagesPage::ApplyUser() {
    const UserState& u = App().User;
    const bool refused = isGuestMessagesPage() || (u.IsRestricted && GetOption(opt::NoMessaging));
    pbSendMsg->setVisible(!refused);
    const bool post = OfferMessageCenterPost(u);
    chkWebMessage->setVisible(post);
    // A tick left from a user who could post must not outlast the box being hidden.
    if (!post) chkWebMessage->setChecked(false);
}

// Does not refill the available names: those moved to the selected list come back with the next
// FillConcierges, which Prepare calls.
void MessagesPage::EmptyLists() {
    // What one user typed or chose is never sent by the next.
    lstSelected->clear();
    txtMessageText->clear();
    chkUrgentMsg->setChecked(false);
    chkWebMessage->setChecked(false);
}

void MessagesPage::Prepare() {
    FillConcierges();
    SetMessageTimeNow();
    ApplyUser();
}

// Each check that fails returns before anything is queued and leaves the composer as it was. The
// right is tested first, then the recipients, then the text.
void MessagesPage::pbSendMsg_Click() {
    // Stamped ahead of the checks, so a refused click counts as activity too.
    App().LastActivityTime = Clock::now();
    if (!HoldsRight(App().User, right::messages::WorkWithAllMessageFeatures)) {
        Ui().msgBox(QStringLiteral("You are not authorized to send Messages."));
        return;
    }
    if (lstSelected->count() == 0) {
        Ui().msgBox(QStringLiteral("Please select the message recipient(s).  Thank you."));
        lstConcierges->setFocus();
        return;
    }
    QString text = txtMessageText->toPlainText();
    // Trimming serves this test alone; the queue gets the text as typed, while the shared page
    // gets it trimmed.
    if (text.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the text of your message.\r\nThank you."), vb::vbInformation);
        txtMessageText->setFocus();
        return;
    }
    // Two lists in the same order: the names are for the screening, which records the first one,
    // and the Addressee values tell the queue whom each line stands for.
    QStringList addressees;
    std::vector<Addressee> to;
    for (int i = 0; i < lstSelected->count(); ++i) {
        addressees << lstSelected->item(i)->text();
        to.push_back(AddresseeOf(lstSelected->item(i)));
    }
    const std::optional<QString> screened = ScreenMessageText(text, QStringLiteral("Messages"), addressees, host.window());
    if (!screened) return;
    // A changed text means a card number was taken out. The box takes the new text as well, so
    // that a retry after a failed sending does not start from the number again.
    if (*screened != text) {
        text = *screened;
        txtMessageText->setPlainText(text);
    }
    const QString date = vb::dateText(datepickMessages->date());
    // Day and time joined by one space form the due time. For an urgent message the queue uses the
    // current time instead, but the shared page still shows the picked day.
    const QString stamp = date + u' ' + vb::timeText(timepickMessages->time());
    // A sending that failed (its box shown) keeps the addressees and the text for another try.
    if (InsertTheMessage(text, to, stamp, chkUrgentMsg->isChecked(), App().User).error != 0) return;
    // The message is queued from here on. The recipients go first, so that even if posting to the
    // page fails and the text stays, another click asks for recipients rather than sending a
    // second copy. The names had been moved out of the available list, hence the refill.
    lstSelected->clear();
    chkUrgentMsg->setChecked(false);
    FillConcierges();
    // Only who may post reaches the shared page, whatever the box shows.
    if (chkWebMessage->isChecked() && !MayPostToMessageCenter(App().User)) {
        // The right is asked again at the click because the box was set up earlier, by ApplyUser.
        // The message itself has gone out, so the composer is still emptied below.
        chkWebMessage->setChecked(false);
        Ui().msgBox(QStringLiteral("The message was sent, but you are not authorized to put it on the Concierge "
                                   "Message Center."),
                    vb::vbExclamation);
    } else if (!chkWebMessage->isHidden() && chkWebMessage->isChecked()) {
        // The parts are joined without a separator, so DatabaseFolder has to end with one.
        const QString page = App().DatabaseFolder + QStringLiteral("WebPages/Messages.htm");
        const PageWriteResult r = PostMessageRow(page, {date, App().User.CurrentConcierge, text.trimmed()});
        if (r.outcome != PageWrite::Done) {
            Ui().msgBox(QStringLiteral("The message was sent, but it could not be put on the Concierge Message "
                                       "Center (") +
                            r.error + QStringLiteral(")."),
                        vb::vbExclamation);
            // Leaves the text and the tick in place; the recipients are already cleared.
            return;
        }
        // The row is on the page by now; this only warns about the length that resulted.
        if (r.length > kSharedPageWarnLength)
            Ui().msgBox(QStringLiteral("ATTENTION:  The first page of the Concierge Message Center is approaching its "
                                       "maximum length.  Please edit the Concierge Message Center (NOT your Personal "
                                       "Message Center) to reduce the size of the first page.  Thank you."),
                        vb::vbExclamation);
    }
    chkWebMessage->setChecked(false);
    SetMessageTimeNow();
    txtMessageText->clear();
    txtMessageText->setFocus();
}

// Makes the personal page anew at each click and opens it only once that has succeeded. The guest
// session is turned away without a box.
void MessagesPage::pbMessageCenter_Click() {
    App().LastActivityTime = Clock::now();
    if (!HoldsRight(App().User, right::messages::WorkWithAllMessageFeatures)) {
        Ui().msgBox(QStringLiteral("You are not authorized to use any Messaging Tab Features."));
        return;
    }
    if (isGuestMessagesPage()) return;
    const QString path = PersonalMessagePagePath(App().User.CurrentInitials);
    try {
        // An empty path is thrown so that it ends in the same box as a failed write; the
        // exception's own text is not shown.
        if (path.isEmpty()) throw std::runtime_error("initials");
        CreatePersonalMessagePage(App().User.CurrentInitials, App().User.CurrentConcierge);
    } catch (const std::exception&) {
        Ui().msgBox(QStringLiteral("Your Personal Message Center could not be made in the shared folder."),
                    vb::vbExclamation);
        return;
    }
    Ui().openWithDesktop(path);
}

CellTextBox MessagesPage::cellTextBox(MainGrid grid, int, int col) const {
    CellTextBox box;
    // A staff message's text shows in the one-line message box; its other cells beside the cell.
    if (grid == MainGrid::StaffMessages) {
        // Column 3 holds the message text, the same column listDoubleClicked reads.
        box.messageText = col == 3;
        box.besideCell = true;
    }
    return box;
}

void MessagesPage::listDoubleClicked(MainGrid grid, int row) {
    if (grid == MainGrid::LogbookMessages) openEntry(row);
    else host.showMessageText(grdSearch4->textMatrix(row, 3));
}

void MessagesPage::openEntry(int row) {
    // The entry of a logbook message, in the logbook the main window's switch reads; the entry
    // window steps through the whole list, not only the rows read so far.
    App().Handover.CurrentContactID = 0;
    LogbookOpenRequest request;
    request.archive = App().Handover.LogbookArchive;
    FlexGrid* grid = grdSearch3;
    constexpr int idColumn = 9;
    // A heading row or a row out of range skips this block, so the request keeps its default entry
    // and has no list to step through.
    if (row >= grid->fixedRows() && row < grid->rows()) {
        request.logId = grid->textMatrix(row, idColumn).toInt();
        grid->fetchAllRows();
        request.stepIds.reserve(grid->rows() - grid->fixedRows());
        for (int r = grid->fixedRows(); r < grid->rows(); ++r) request.stepIds.append(grid->textMatrix(r, idColumn).toInt());
        // Counts from zero below the headings, to match stepIds: with one heading row, grid row 3
        // gives index 2, and stepIds[2] is the ID of that row.
        request.stepIndex = row - grid->fixedRows();
    }
    MainWindowLists::setIdLabel(MainIdLabel::Logbook, QString::number(request.logId));
    OpenModal(win::frmLogbook, host.window(), request);
}

// One of the two reports is enough to offer printing; printList then tests each report separately.
bool MessagesPage::listPrintOffered() const {
    return ReportOffered(rpt::obj::PrintLogbookMessages) || ReportOffered(rpt::obj::PrintMessageList);
}

void MessagesPage::printList() {
    // A single row is the heading alone, so with no logbook messages neither report is printed.
    if (grdSearch3->rows() <= 1) return;
    // The print describes the logbook's last search.
    const MainTab* logbook = host.tab(MainList::Logbook);
    // Set before the prints are requested; without a logbook tab the description is empty, so an
    // earlier one does not linger.
    App().Print.SearchCriteriaText = logbook ? logbook->searchDescription() : QString();
    // Both message lists go with each print, whole; the plain messages print after the
    // logbook messages' window has closed.
    auto print = [this](const Report<MessageListPrint>& report, const char* caption) {
        if (!ReportOffered(report)) return;
        grdSearch3->fetchAllRows();
        // Filled afresh for each report, after the remaining logbook rows have been fetched, as
        // the grid may hold only those read so far.
        MessageListPrint lists;
        GridTexts(*grdSearch3, lists.logbookHeadings, lists.logbookRows);
        GridTexts(*grdSearch4, lists.messageHeadings, lists.messageRows);
        RequestPrint(report, lists, host.window(), QString::fromLatin1(caption));
    };
    print(rpt::obj::PrintLogbookMessages, "Logbook Messages");
    // The second report needs at least one staff message below the heading.
    if (grdSearch4->rows() > 1) print(rpt::obj::PrintMessageList, "Message List");
}
} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_MessagesPageUi.cpp"
