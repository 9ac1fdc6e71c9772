/*
 * Runs the window in which one logbook entry is edited: it lays out the front page and side panes,
 * joins them to helper objects that do most of the work, and routes keys, focus changes, drops and
 * closing. The constructor builds the controls, connectHandlers passes them to the helpers, and
 * Form_Load follows. Several helpers share m_state, whose change flags decide whether leaving or
 * clearing first offers to save. The Close button, Escape and the title bar meet in cmdExit_Click
 * and Form_QueryUnload, with m_closing recording that the window may go. eventFilter watches the
 * child controls and keeps placeSidePanes up to date.
 */
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/frmShowRecord.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "common/ScrollPages.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/EntryProfileLinksUi.h"
#include "logbook/EntryRecordLinksUi.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmGetContact.h"
#include "requests/frmOdsCodes.h"
#include "security/modCryption.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace brv {

using namespace entry_window;

using namespace logbook_ui;

namespace {

// Every entry window made; one held for its owner by the idle log-off is no open entry.
std::vector<frmLogbook*> s_made;

} // namespace

// ---- Window ------------------------------------------------------------------------------

bool frmLogbook::isOpen() {
    // Asks whether at least one window is not marked as held; an empty list gives false.
    return std::any_of(s_made.begin(), s_made.end(), [](const frmLogbook* w) { return !w->property(kHeldForOwner).toBool(); });
}

// The number lives in the store, which connectHandlers creates, so this cannot be called before
// buildWindow has finished.
qint32 frmLogbook::logId() const { return m_store->logId(); }

// Builds one sentence from whatever is filled in, for example "Smith, John (Dinner, 5/3/2024)."
// for a name, a category and a first date. Without either name it starts with "no guest name", and
// the brackets are left out when there is neither category nor date.
QString frmLogbook::unsavedDescription() const {
    QStringList name;
    for (const QLineEdit* box : {txtLastName, txtFirstName})
        if (!box->text().trimmed().isEmpty()) name << box->text().trimmed();
    QStringList about;
    if (cboTypes->currentIndex() >= 0) about << cboTypes->itemText(cboTypes->currentIndex());
    if (!txtSelect[0]->text().trimmed().isEmpty()) about << txtSelect[0]->text().trimmed();
    QString text = name.isEmpty() ? QStringLiteral("no guest name") : name.join(QStringLiteral(", "));
    if (!about.isEmpty()) text += QStringLiteral(" (") + about.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString booking = lblOpenTableID->text().trimmed();
    // "0" is the label's value for no booking, so it is treated like an empty one.
    if (!booking.isEmpty() && booking != QLatin1String("0")) text += QStringLiteral(", Open Table reservation #") + booking;
    const QString cancelled = property(kCancelledAtPartner).toString();
    if (!cancelled.isEmpty()) text += QStringLiteral(", Open Table reservation #") + cancelled + QStringLiteral(" cancelled at Open Table");
    return text + QLatin1Char('.');
}

bool frmLogbook::listedInMainWindow() const {
    return m_request.opener != Opener::ReportWriter && m_request.opener != Opener::Profile;
}


// The window enters s_made before it is built and leaves it in the destructor, so isOpen counts it
// from the start. The controls and helpers must exist before Form_Load runs.
frmLogbook::frmLogbook(QWidget* parent, const LogbookOpenRequest& request) : QDialog(parent), m_request(request) {
    s_made.push_back(this);
    setObjectName("frmLogbook");
    // An opener that names itself only by the opener flag it sets around the Show.
    if (m_request.opener == Opener::None) {
        // Only these five openers are taken from the flag; with another one the request keeps
        // Opener::None. An opener named in the request itself takes precedence over the flag.
        const Opener flagged = FlaggedOpener();
        if (flagged == Opener::MessageList || flagged == Opener::TimedServices || flagged == Opener::Messenger ||
            flagged == Opener::ReportWriter || flagged == Opener::Profile)
            m_request.opener = flagged;
    }
    buildWindow();
    Form_Load();
}

frmLogbook::~frmLogbook() {
    // Without this the list would keep a dangling pointer, which isOpen would follow on its next
    // call.
    s_made.erase(std::remove(s_made.begin(), s_made.end(), this), s_made.end());
}

// Creates the window from the front page to the contact pane. Each pane class receives the window,
// and the lines after it place the controls it made, such as picFrame[0], so a pane has to be
// constructed before its frame is added to a layout. connectHandlers stands at the end because it
// passes on controls from all the panes.
void frmLogbook::buildWindow() {
    auto* outer = new QHBoxLayout(this);

    // Front page.
    auto* front = new LogbookFrontPage(*this, this);

    // These labels are the entry's working values, kept as text and not shown. For the IDs "0"
    // means that no record is linked, which is what Form_KeyDown and unsavedDescription test for.
    lblLogBookID = hiddenLabel(this, "lblLogBookID", "0");
    lblLogTypeID = hiddenLabel(this, "lblLogTypeID", "0");
    lblProfileID = hiddenLabel(this, "lblProfileID", "0");
    lblGroupID = hiddenLabel(this, "lblGroupID", "0");
    lblContactID = hiddenLabel(this, "lblContactID", "0");
    lblOpenTableID = hiddenLabel(this, "lblOpenTableID", "0");
    lblOTRestaurantID = hiddenLabel(this, "lblOTRestaurantID", "0");
    lblCancelValue = hiddenLabel(this, "lblCancelValue", "None");
    lblCompleteValue = hiddenLabel(this, "lblCompleteValue", "None");
    lblShowEncCC = hiddenLabel(this, "lblShowEncCC");
    lblcboType = hiddenLabel(this, "lblcboType");
    lblWebResID = hiddenLabel(this, "lblWebResID", "X");
    lblWebDNP = hiddenLabel(this, "lblWebDNP", "X");
    lblProfileType = hiddenLabel(this, "lblProfileType", "Profile Type");
    lblWhenTest = hiddenLabel(this, "lblWhenTest");
    lblKey = hiddenLabel(this, "lblKey");
    outer->addWidget(front, 3);

    // The panes beside the front page.
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // The type and profile panes share one place; the data-entry panel and the summary stand
    // there in their stead while either of them shows, unless the profile pane was opened
    // after them: one pane at a time, the last one opened.
    auto* stackHost = new QWidget(side);
    // Two widgets are put into the same grid cell, the lower panes and the overlay, so they lie on
    // top of each other. placeSidePanes shows one and hides the other.
    auto* stack = new QGridLayout(stackHost);
    stack->setContentsMargins(0, 0, 0, 0);
    m_lowerPanes = new QWidget(stackHost);
    auto* lower = new QGridLayout(m_lowerPanes);
    lower->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_lowerPanes, 0, 0);
    m_overlay = new QWidget(stackHost);
    // The overlay paints its own background, as a plain child widget would let what lies beneath
    // show through.
    m_overlay->setAutoFillBackground(true);
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);

    // Type pane.
    new LogbookTypePane(*this, side);
    lower->addWidget(picFrame[0], 0, 0);

    // Profile pane.
    new LogbookProfilePane(*this, side);
    buildProfilePane();
    picFrame[1]->hide();
    lower->addWidget(picFrame[1], 0, 0);

    // Data-entry panel.
    new LogbookEntryPanel(*this, side);
    picFrame[2]->hide();
    overlayLayout->addWidget(picFrame[2]);

    // Summary pane.
    new LogbookSummaryPane(*this, side);
    picFrame[3]->hide();
    overlayLayout->addWidget(picFrame[3]);

    // Dated status messages.
    new LogbookStatusNote(*this, side);
    picTNotes->hide();
    sideLayout->addWidget(picTNotes);
    overlayLayout->addStretch();
    stack->addWidget(m_overlay, 0, 0);
    m_overlay->hide();
    // The filter is installed after the hides above, so the building itself does not trigger
    // placeSidePanes. The type pane is not watched: it is the one left showing when none of these
    // three is in front.
    for (QWidget* w : {picFrame[1], picFrame[2], picFrame[3]}) w->installEventFilter(this);
    // A scrolling text box receives its drops on the viewport and its keys on the box itself. Each
    // note box is therefore filtered in two places, here and in connectHandlers.
    for (NoteBox* b : txtTextBox) b->viewport()->installEventFilter(this);
    // The panes scroll when they need more height than the window has (a panel of many rows
    // with the summary under it), so the window stays within the screen.
    auto* sideScroll = new QScrollArea(side);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The ignored vertical policy keeps the height of the panes out of the window's size hint; the
    // scroll area takes whatever height is left.
    sideScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    sideScroll->setWidget(stackHost);
    KeepPageWidth(sideScroll);
    sideLayout->addWidget(sideScroll, 1);
    // The contact pane stands under the panes, outside their scrolling, so that its data can be
    // dragged onto any row and its commands are in view however far the rows are scrolled.
    new LogbookContactPane(*this, side);
    picContactFrame->hide();
    sideLayout->addWidget(picContactFrame);
    // The contact's data is dragged from the pane's labels onto the rows.
    for (QLabel* l : {lblContactName, lblContactAddress, lblContactCrossStreets, lblContactCData, lblContactGuestInfo,
                      lblContactDirections, lblCuisine, lblPriceRange})
        l->installEventFilter(this);
    outer->addWidget(side, 2);

    connectHandlers();
    resize(1050, 720);
}

// Connects the buttons and creates the helpers, whose order is fixed by what they take. The panel
// needs the messages; the front page needs the booking links and the messages; the store needs the
// front page, the record links and the booking links; the clones need the store, the panel and
// more. Each is passed as a dereferenced pointer, so moving one above something it uses would
// dereference null.
void frmLogbook::connectHandlers() {
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        txtTextBox[k]->installEventFilter(this);
    }
    connect(cmdSave[0], &QPushButton::clicked, this, [this] { cmdSave_Click(0); });
    connect(cmdSave[1], &QPushButton::clicked, this, [this] { cmdSave_Click(1); });
    // Index 2 is the data-entry panel's own save, which clearing and closing also call before they
    // save the entry.
    connect(cmdSave[2], &QPushButton::clicked, this, [this] { cmdSave_Click(2); });
    connect(cmdSaveAndExit, &QPushButton::clicked, this, &frmLogbook::cmdSaveAndExit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLogbook::cmdExit_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmLogbook::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLogbook::cmdClose_Click);
    m_messages = std::make_unique<EntryStatusMessages>(EntryStatusMessages::Controls{picTNotes, lblTNotes, imgTNotes, cmdOK});
    // m_state goes to the panel, the front page, the store and the clones alike, so a change flag
    // set by one of them is seen by the others and by the closing code here.
    m_panel = std::make_unique<EntryDataPanel>(
        *this, m_state,
        EntryDataPanel::Controls{lblLabel, txtTextBox, cmdRolodex, lblDNP, lblC2DE, lblEncY, lblEncD, lblEntryType, lblLineCount,
                                 cmdSave, cmdExitDE, cmdClone, cboLanguage, imgDEForm, imgContact, imgODS, imgOpenTable,
                                 imgShowForm, cboTypes, lstTypes10, lstTypes, lblcboType, lblLogTypeID, txtFirstName,
                                 txtLastName, txtRoomNumber, txtReferTime, txtSelect, chkComplete, chkCancelled, chkPending,
                                 chkOnHold, txtDescription, txtLogEntry, lblLastName, lblFirstName, lblRoomNumber,
                                 lblTypeofEntry, lblReferenceDate, lblReferenceTime, lblArrivalDate, lblDepartureDate,
                                 lblComplete, lblCancelled, lblPending, lblOnHoldState, picContactFrame, lblContactName,
                                 lblContactAddress, lblContactCrossStreets, lblContactCData, lblContactGuestInfo,
                                 lblContactDirections, lblCuisine, lblPriceRange, cmdSendAll, cmdClosePane, lblContactID,
                                 lblOTRestaurantID, lblOpenTableID, lblShowEncCC, cmdShowEncCC, picFrame, picTNotes},
        *m_messages);
    // The pictures act on a click, and on a double-click once.
    for (int i = 0; i < 2; ++i) OnPictureClick(imgNext[size_t(i)], [this, i] { imgNext_DblClick(i); });
    m_links = std::make_unique<EntryRecordLinks>(
        *this, EntryRecordLinks::Controls{grdDocument, cmdDocLink, cmdRolodex, cmdOther, cmdUnsentMsg, cboNotified, imgReminder,
                                          cmdShowEncCC, lblShowEncCC, imgMap});
    m_output = std::make_unique<EntryOutput>(
        *this, EntryOutput::Controls{imgPrint, imgEmail, imgDEForm, imgCorrespondence, imgMap, imgLogo, cmdExport, cmdSpellCheck,
                                     chkEmail, chkNoPreview, chkUseLHLogo, lstDeElements, txtDescription, cmdExitDE});
    m_profile = std::make_unique<EntryProfileLinks>(
        *this, EntryProfileLinks::Controls{grdSelect, grdProfiler, grdCreditCards, lblUnit, lblPicProfileID, lblGroupID, lblName,
                                           lblAddress, lblEmailAddress, lblEMailAddressB, lblTelephone, lblCellPhone, lblBPhone,
                                           lblFacsimile, lblDecrypt, txtNotes, txtDragDrop, cmdSelect, cmdEdit, cmdShowProfile,
                                           picShowProfile, picHideCC, picFrame[0], picFrame[1], picContactFrame});
    m_booking = std::make_unique<EntryBookingLinks>(
        *this, EntryBookingLinks::Controls{lblOpenTableID, lblOTRestaurantID, imgOpenTable, imgOTEntry, imgODS, imgResCheck,
                                           picFrame[2], cmdExitDE});
    m_front = std::make_unique<EntryFrontPage>(
        *this, m_state,
        EntryFrontPage::Controls{txtLastName, txtFirstName, txtRoomNumber, txtGuestID, txtReferTime, txtSelect, picDropDown,
                                 cboTypes, cboGroup, cboNotified, chkComplete, chkCancelled, chkOnHold, chkPending,
                                 txtDescription, txtLogEntry, txtMsgNotes, lblCounterCN, {cmdSave[0], cmdSave[1]},
                                 cmdSaveAText, cmdDESelect, lblProfiled, lblProfileID, lblPicProfileID, lblGroupID,
                                 lblContactID, lblLogTypeID},
        *m_booking, *m_messages);
    m_store = std::make_unique<EntryStore>(
        *this, m_state,
        EntryStore::Controls{txtGuestID, txtFirstName, txtLastName, txtRoomNumber, txtReferTime, txtSelect, cboTypes, cboGroup,
                             cboNotified, chkComplete, chkCancelled, chkOnHold, chkPending, txtDescription, txtLogEntry,
                             txtMsgNotes, lblLogBookID, lblShowEncCC, lblProfileID, lblContactID, lblOpenTableID, lblcboType,
                             lblLogTypeID, lblGroupID, lblCancelValue, lblCompleteValue, lblWebResID, lblWebDNP, lblWhenTest,
                             lblProfileType, lblLastUpdate, lblProfiled, lblWhoEntered, lblWhenEntered, imgOTEntry, imgMap,
                             cmdExit, cmdDelete, cmdSaveAText},
        *m_front, *m_links, *m_booking);
    // Created last of the helpers, as it works on four of the others.
    m_clones = std::make_unique<EntryClones>(
        *this, m_state,
        EntryClones::Controls{lblShowEncCC, cmdShowEncCC, lblWhoEntered, lblWhenEntered, txtDescription, txtLogEntry, txtMsgNotes,
                              chkComplete, chkCancelled, chkOnHold, chkPending, cboNotified, lblCancelValue, lblCompleteValue,
                              lblArchived, lblLastUpdate, cmdSaveAText, cmdCloneEntry, cmdClone, cmdUnsentMsg, cmdClear,
                              cmdDelete, cmdSave, imgOTEntry, txtSelect, txtRoomNumber, lblOpenTableID, txtTextBox, lblKey},
        *m_front, *m_panel, *m_store, *m_booking);
    // The picture does the same as Ctrl+R, including that key's check for an existing booking.
    connect(imgContact, &QToolButton::clicked, this, [this] {
        Form_KeyDown(Qt::Key_R, 2);
    });
    for (QLineEdit* box : txtSelect) box->installEventFilter(this);
    InstallKeyPressFilter(cboNotified, [this](int& key) { m_front->cboNotified_KeyPress(key); });
    InstallKeyPressFilter(cboTypes, [this](int& key) {
        // Control characters such as Backspace and Enter keep their usual effect in the combo.
        if (key < 32 || key > 127) return;
        // The index before the key is compared with the one after, so the category's click handler
        // runs only when the typing has moved to another item, not for each letter that stays on
        // the same one.
        const int before = cboTypes->currentIndex();
        ComboTypeAhead(cboTypes, key);
        if (cboTypes->currentIndex() != before && cboTypes->currentIndex() >= 0) m_panel->cboTypes_Click();
    });
    for (QWidget* box : std::initializer_list<QWidget*>{txtReferTime, txtMsgNotes, txtDescription, txtLastName, txtFirstName,
                                                        txtRoomNumber, txtGuestID})
        box->installEventFilter(this);
}

// 0 stands for no chosen category.
qint32 frmLogbook::categoryId() const {
    return cboTypes->currentIndex() >= 0 ? cboTypes->currentData().toInt() : 0;
}

bool frmLogbook::guestViewer() const { return App().User.CurrentConcierge == kGuestViewer; }

// ---- Grids and clearing ------------------------------------------------------------------

void frmLogbook::InitLogbookGrids() {
    struct Col {
        const char* heading;
        int width; // twips; -1 the grid's default
    };
    // Sets a grid to a single heading row and as many columns as the list has, which drops the
    // rows it held. Column numbers follow from the position in the list, so inserting one in the
    // middle shifts those after it for any code that addresses them by number.
    auto layout = [](FlexGrid* g, std::initializer_list<Col> cols) {
        g->setRows(1);
        g->setFixedRows(1);
        g->setCols(int(cols.size()));
        int c = 0;
        for (const Col& col : cols) {
            g->setTextMatrix(0, c, QString::fromLatin1(col.heading));
            g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            if (col.width >= 0) g->setColWidth(c, col.width);
            ++c;
        }
    };
    layout(grdSelect, {{"Profiled Name", 2130}, {"City, State", 2130}, {"", 195}, {"0", 0}, {"", 0}, {"", 0}, {"", 0},
                       {"", 0}, {"", 0}, {"", 0}, {"", -1}});
    layout(grdCreditCards, {{"Type", 1065}, {"Credit Card Number", 2130}, {"Expires", 1065}, {"", 195}, {"", 0}, {"", 0},
                            {"", 0}, {"", 0}, {"", 0}});
    layout(grdProfiler, {{"Preference", 1420}, {"Selection", 2840}, {"", 195}, {"", 0}});
    layout(grdDocument, {{"Link Description", 3780}, {"File Name", 0}, {"", 195}, {"0", 0}});
}

// Returns the window to a new, empty entry dated today and owned by the current user. It asks
// nothing, so a caller that wants edits kept must offer the save beforehand, as cmdClear_Click
// does.
void frmLogbook::ClearLogbookEntry() {
    // The flag stays raised while the controls are emptied, marking these changes as the program's
    // own and not the user's.
    m_state.loading = true;
    for (int i = 0; i < kRows; ++i) {
        const size_t k = size_t(i);
        txtTextBox[k]->setNote(QString());
        for (QLabel* l : {lblLabel[k], lblDNP[k], lblC2DE[k], lblEncY[k], lblEncD[k]}) l->clear();
        txtTextBox[k]->hide();
        lblLabel[k]->hide();
    }
    // The panel, the summary and the contact pane go with the category: the type pane stands
    // beside the empty entry again.
    for (QWidget* w : {picFrame[1], picFrame[2], picFrame[3], picContactFrame, picTNotes}) w->hide();
    cmdClone->hide();
    picFrame[0]->show();
    imgOTEntry->hide();
    cboTypes->setCurrentIndex(-1);
    cboTypes->setEditText(QString());
    cboGroup->setCurrentIndex(-1);
    cboNotified->setCurrentIndex(-1);
    cboNotified->setEditText(QString());
    for (QLabel* l : {lblLastUpdate, lblShowEncCC, lblcboType, lblWebDNP, lblWebResID}) l->clear();
    for (QLineEdit* b : {txtGuestID, txtFirstName, txtLastName, txtRoomNumber, txtReferTime, txtSelect[1], txtSelect[2]})
        b->clear();
    txtDescription->setNote(QString());
    txtLogEntry->setNote(QString());
    txtMsgNotes->setNote(QString());
    textsFilledAnew();
    // Only the first date gets a value; the other two were emptied above.
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    for (QCheckBox* b : {chkComplete, chkCancelled, chkOnHold, chkPending}) m_front->setBox(b, false);
    m_state.EntryCancelled = m_state.EntryComplete = m_state.EntryOnHold = m_state.EntryPending = false;
    lblCancelValue->setText(QStringLiteral("False"));
    imgShowForm->hide();
    lblProfiled->hide();
    // From here logId() answers 0, so the window no longer refers to the entry it showed.
    m_store->setLogId(0);
    for (QLabel* l : {lblProfileID, lblPicProfileID, lblGroupID, lblContactID, lblLogTypeID, lblOpenTableID, lblOTRestaurantID})
        l->setText(QStringLiteral("0"));
    // The contact ID is shared through the application state, so it is reset along with the label;
    // otherwise the last entry's contact could still be picked up from there.
    App().Handover.CurrentContactID = 0;
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), kEnteredFormat));
    lstTypes->setEnabled(true);
    lstTypes10->setEnabled(true);
    // The change flags are lowered after all the controls are set, so nothing raised by the
    // emptying is left to cause a save question for an empty entry.
    m_state.DataChanged = false;
    m_state.DEDataChanged = false;
    m_state.loading = false;
}

// Gives true for Yes, false for No and nothing for any other answer. Callers take nothing as "stay
// here" and must test for it before reading the value.
std::optional<bool> frmLogbook::askToSave() {
    const int answer = Ui().msgBox(kSaveQuestion, vb::vbYesNo);
    if (answer == vb::vbYes || answer == vb::vbNo) return answer == vb::vbYes;
    return std::nullopt;
}

void frmLogbook::cmdClear_Click() {
    // Unsaved edits of the front page or of the panel are offered for saving first; Yes also
    // runs the panel's own save, as closing does.
    if (m_state.DataChanged || m_state.DEDataChanged) {
        const std::optional<bool> save = askToSave();
        if (!save) return;
        if (*save) {
            // The panel's rows are saved before the entry. SaveClickDone tells whether that save
            // went through; if it did not, clearing stops and the entry stays as it is.
            if (m_state.DEDataChanged && shown(picFrame[2])) {
                cmdSave_Click(2);
                if (!m_state.SaveClickDone) return;
            }
            if (!m_store->SaveLogEntry()) return;
        }
    }
    // Reached after a completed save, after the answer No, or when nothing had changed.
    ClearLogbookEntry();
    SetDisplayOptions();
    txtLastName->setFocus();
}

// ---- Keys, activation and closing -------------------------------------------------------

void frmLogbook::keyPressEvent(QKeyEvent* event) {
    // The window's own keys are handled first and the event then still goes to QDialog, whose
    // handling of Escape leads to reject().
    Form_KeyDown(event->key(), vb::shiftState(event->modifiers()));
    QDialog::keyPressEvent(event);
}

// The shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt, so 2 with R is Ctrl+R and 3 with T
// is Ctrl+Shift+T. The tests are for exact values: Ctrl+Alt+R gives 6 and does nothing here.
void frmLogbook::Form_KeyDown(int keyCode, int shift) {
    try {
        if (shift == 2 && keyCode == Qt::Key_R) {
            // The contact search, when the entry holds no restaurant booking.
            if (lblOpenTableID->text() == QLatin1String("0") && Launcher::has(win::frmGetContact)) {
                // Zeroed before the search opens, so that a value above 0 afterwards can only come
                // from a choice made in it. Leaving the search without choosing then opens no
                // contact pane.
                App().Handover.CurrentContactID = 0;
                OpenModal(win::frmGetContact, this, QString());
                if (App().Handover.CurrentContactID > 0) m_panel->ShowContactPane();
            }
        } else if (keyCode == Qt::Key_F10 && shift == 0 && m_limousineKeys && Launcher::has(win::frmOdsCodes)) {
            OpenModal(win::frmOdsCodes, this, std::make_shared<OdsCodesRequest>());
        }
        if (shift == 3 && keyCode == Qt::Key_T) {
            // The record dump for support, behind its code word: shown in a window from which it
            // is copied, and put on the clipboard.
            const QString answer =
                Ui().inputBox(QStringLiteral("Please enter a password to continue."), QStringLiteral("Password Entry")).toUpper();
            const QString word = DumpEntryCodeWord().toUpper();
            // Both sides were turned to upper case, so the case typed does not matter. An empty
            // answer, as from a cancelled box, ends here even if the code word were empty too.
            if (!answer.isEmpty() && answer == word) {
                const QString dump =
                    GetLogbookRecordText(QStringLiteral("Logbook"), QStringLiteral("LogID"), logId());
                Ui().clearClipboard();
                Ui().setClipboardText(dump);
                frmShowRecord record(this, dump);
                Ui().showModal(&record);
            }
        }
    } catch (const std::exception&) {
        // Keys never stop the window.
    }
}

void frmLogbook::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // This event comes both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Runs each time the window becomes active, so a changed user, date or on-hold name appears
// without reopening it.
void frmLogbook::Form_Activate() {
    setWindowTitle(QStringLiteral("The Brevane Logbook Manager - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   longDate(Clock::today()));
    QString onHold = GetSetting(setting::OnHoldName);
    // The stored name may contain a colon. It is removed because the captions differ in needing
    // one: "On Hold:" gives the check box "On Hold" and the summary "Entry is On Hold:".
    onHold.remove(QLatin1Char(':'));
    lblOnHold->setText(onHold);
    chkOnHold->setText(onHold);
    lblCaption36->setText(QStringLiteral("Entry is ") + onHold + QStringLiteral(":"));
}

// Closes the window unless something is left to settle. An entry that can be saved and an archived
// entry with a typed note are offered separately, depending on which save button shows, and the
// guest viewer is asked neither. A dismissed question or a failed save returns before closeWindow,
// so the caller can tell the result from m_closing.
void frmLogbook::cmdExit_Click() {
    try {
        // Unsaved edits of the front page or of the panel: Yes saves the panel's rows and the entry.
        if (shown(cmdSave[0]) && !guestViewer() && (m_state.DataChanged || m_state.DEDataChanged)) {
            const std::optional<bool> save = askToSave();
            if (!save) return;
            if (*save) {
                if (m_state.DEDataChanged && shown(picFrame[2])) {
                    cmdSave_Click(2);
                    // The entry is not saved when the panel's save did not complete, and the
                    // window stays open with the panel's changes still marked.
                    if (!m_state.SaveClickDone) return;
                }
                if (!m_store->SaveLogEntry()) return;
            }
        }
        // A typed note on an archived entry is offered for adding.
        if (shown(cmdSaveAText) && !guestViewer() && m_state.DataChanged && !TrimBlanks(txtDescription->note()).isEmpty()) {
            const std::optional<bool> add = askToSave();
            // No goes on to close without adding the note. Yes closes only if the note was added,
            // and a dismissed question stays here.
            if (!add || (*add && !m_store->AddArchiveNote())) return;
        }
        App().Handover.CurrentContactID = 0;
        App().LastActivityTime = Clock::now();
        m_state.DataChanged = false;
        // Comes last, so that an exception in an earlier step leaves m_closing false and the
        // window open.
        closeWindow();
    } catch (const std::exception&) {
    }
}

void frmLogbook::closeWindow() {
    // Raised before done(), so that a reject or close event arriving from now on passes straight
    // through and does not ask about saving again.
    m_closing = true;
    done(0);
    hide();
}

// Escape arrives here. Until closing is settled it is treated like the title bar's close, with the
// same questions; afterwards the base class finishes the dialog.
void frmLogbook::reject() {
    if (m_closing) {
        QDialog::reject();
        return;
    }
    if (Form_QueryUnload()) closeWindow();
}

void frmLogbook::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // The question may already have closed the window through cmdExit_Click, or may merely have
    // allowed it. Setting m_closing covers the second case, and ignoring the event keeps the
    // window open when the answer was to stay.
    if (Form_QueryUnload()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// Tells whether the window may close. Without InProgressFlag the decision is left to
// cmdExit_Click, and m_closing shows how it ended. With the flag set, unchanged data closes at
// once, and otherwise a question with Cancel is put: Cancel stays, No closes without saving, Yes
// saves first.
bool frmLogbook::Form_QueryUnload() {
    if (!m_state.InProgressFlag) {
        cmdExit_Click();
        return m_closing;
    }
    if (!m_state.DataChanged && !m_state.DEDataChanged) return true;
    const int answer = Ui().msgBox(kSaveQuestion, vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("Data has changed."));
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbYes) {
        cmdSaveAndExit_Click();
        // After Yes the window may go only if the save and exit really closed it, so a save that
        // stops halfway keeps it open.
        return m_closing;
    }
    return true;
}

void frmLogbook::cmdClose_Click() {
    picFrame[0]->show();
    // Hiding the profile pane reaches eventFilter, which gives the place back to the data-entry
    // panel or the summary if one of them is open.
    picFrame[1]->hide();
}

void frmLogbook::bringPaneToFront(QWidget* pane) {
    // Any pane but the profile pane counts as one of the overlay's panels. The flag is only a
    // preference: placeSidePanes still checks what is actually open.
    m_panelsInFront = pane != picFrame[1];
    placeSidePanes();
}

void frmLogbook::placeSidePanes() {
    // The overlay wins when it has an open pane and either came last or has no profile pane to
    // compete with. With the panel open and the profile pane opened after it, this is false and
    // the lower panes show; once the profile pane closes, it is true again.
    const bool panels = (shown(picFrame[2]) || shown(picFrame[3])) && (m_panelsInFront || !shown(picFrame[1]));
    m_overlay->setVisible(panels);
    m_lowerPanes->setVisible(!panels);
    // While the data-entry panel stands in front, Alt+S and Alt+C are its Save and Close, the pane
    // being worked in: a key two buttons shared would only move between them.
    const bool panel = panels && shown(picFrame[2]);
    cmdSave[0]->setText(panel ? QStringLiteral("Save") : QStringLiteral("&Save"));
    cmdExit->setText(panel ? QStringLiteral("Close") : QStringLiteral("&Close"));
}

// Handles events of the child controls before they do. Returning true keeps an event from its
// control; branches that only add something, such as selecting the text on focus, fall through to
// the end so that the control still gets it.
bool frmLogbook::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The ToParent events tell of a pane's own show or hide, even while the widget around it is
    // hidden. Plain show and hide events would also come whenever placeSidePanes switches the
    // overlay, and would lead back into it.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) &&
        (watched == picFrame[1] || watched == picFrame[2] || watched == picFrame[3]))
    {
        // A pane opened comes in front; the profile pane closed gives the place back to the panel.
        if (type == QEvent::ShowToParent) m_panelsInFront = watched != picFrame[1];
        else if (watched == picFrame[1]) m_panelsInFront = true;
        placeSidePanes();
    }
    if (watched == txtDescription && type == QEvent::FocusIn) {
        m_panel->txtDescription_GotFocus();
    } else if (type == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched) &&
               picContactFrame->isAncestorOf(static_cast<QWidget*>(watched))) {
        // Only labels inside the contact pane start a drag; a press on another watched control
        // goes its normal way.
        DragLabelText(static_cast<QLabel*>(watched));
        return true;
    } else if (type == QEvent::DragEnter || type == QEvent::DragMove) {
        // Both event types derive from QDropEvent, so the cast holds. The move must be accepted as
        // well as the enter, and which control takes the data is decided only at the drop.
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    } else if (type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The source is null when the drag began in another application.
        auto* source = qobject_cast<QWidget*>(drop->source());
        // The drop is matched to its row by the viewport, the widget that receives it. A drop that
        // matches none of the targets below is left to the control's own handling.
        for (int i = 0; i < kRows; ++i)
            if (watched == txtTextBox[size_t(i)]->viewport()) {
                m_panel->txtTextBox_Drop(i, source);
                drop->acceptProposedAction();
                return true;
            }
        for (int i = 0; i < 3; ++i)
            if (watched == txtSelect[size_t(i)]) {
                m_front->txtSelect_Drop(i, source);
                drop->acceptProposedAction();
                return true;
            }
        for (QLineEdit* box : {txtGuestID, txtRoomNumber})
            if (watched == box) {
                m_front->txtGuestBox_Drop(box, source);
                drop->acceptProposedAction();
                return true;
            }
    } else if (type == QEvent::FocusIn && (watched == txtFirstName || watched == txtLastName || watched == txtGuestID ||
                                           watched == txtRoomNumber)) {
        // Entering the box selects its content, so typing replaces it.
        SelectAllText(static_cast<QWidget*>(watched));
    } else if (type == QEvent::FocusOut && (watched == txtFirstName || watched == txtLastName)) {
        m_front->txtName_LostFocus(static_cast<QLineEdit*>(watched));
    } else if (watched == txtReferTime && type == QEvent::FocusIn) {
        SelectAllText(txtReferTime);
    } else if (watched == txtMsgNotes && type == QEvent::FocusIn) {
        txtMsgNotes->selectAll();
    } else if (type == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) &&
               (watched == txtSelect[0] || watched == txtSelect[1] || watched == txtSelect[2])) {
        SelectAllText(static_cast<QWidget*>(watched));
    } else if (watched == txtReferTime && type == QEvent::FocusOut) {
        m_front->txtReferTime_LostFocus();
    } else if (type == QEvent::KeyPress) {
        // In the date boxes the up, down and page keys go to the front page's handler and are
        // consumed, so the line edit does not act on them too.
        auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 3; ++i)
            if (watched == txtSelect[size_t(i)] &&
                (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
                 key->key() == Qt::Key_PageDown)) {
                m_front->txtSelect_KeyDown(i, key->key());
                return true;
            }
        // Only printable characters are put to the panel, which can reject one by returning false;
        // the key is then dropped. Cursor keys, Backspace and the like carry no printable text and
        // always reach the box.
        for (int i = 0; i < kRows; ++i)
            if (watched == txtTextBox[size_t(i)] && !key->text().isEmpty() && key->text().at(0).isPrint() &&
                !m_panel->txtTextBox_KeyPress(i, key->text().at(0)))
                return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLogbook.cpp"
