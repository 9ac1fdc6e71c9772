/*
 * Runs the administration tab of the main window: a column of buttons chooses among eight stacked
 * pages, and four more buttons open separate windows. What a place shows, the right it needs and
 * the work done on choosing it are kept in m_places, and cmdSelect_Click is where a click is
 * checked, the page switched and its data read. The whiteboard and message pages work in two
 * steps: a double-click loads one row into members and hidden labels, then a button acts on that
 * item. Grid columns are addressed by number, so the fill, sort and action methods must agree on
 * their order.
 */
#include "mainwindow/AdministrationPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "common/ListPages.h"
#include "common/TextBoxes.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainWindowRules.h"
#include "mainwindow/frmSearch.h"
#include "messaging/MessageLists.h"
#include "messaging/MessageQueue.h"
#include "messaging/Whiteboard.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmConfigOpt.h"
#include "requests/frmInterfaceOpt.h"
#include "requests/frmLogbook.h"
#include "requests/frmPrintOpt.h"
#include "requests/frmStaffPlus.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace brv {

namespace {
// Turns a stored colour, a decimal number kept as text, into a QColor: the lowest byte is red, the
// next green, the third blue. 33023 is 0x80FF, so it gives red 255, green 128, blue 0. Text that
// is not a number gives an invalid QColor, not black.
QColor colourOf(const QString& stored) {
    bool ok = false;
    const qint64 v = stored.trimmed().toLongLong(&ok);
    if (!ok) return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Sorts the data rows of a grid on one column, by text without regard to case: the whole
// list, not only the rows read so far.
void sortRows(FlexGrid& grid, int column) {
    grid.fetchAllRows();
    // The cell texts alone are copied out, sorted and written back from row 1 on. Row 0 keeps the
    // headings, and whatever else is set on a cell, such as colour or bold, does not travel with
    // its text.
    std::vector<QStringList> rows;
    for (int r = 1; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c);
        rows.push_back(cells);
    }
    // Rows with equal keys keep their present order. The comparison is purely textual, so "10"
    // sorts before "9"; the chosen column must exist in the grid, as it is indexed without a
    // check.
    std::stable_sort(rows.begin(), rows.end(), [column](const QStringList& a, const QStringList& b) {
        return a[column].compare(b[column], Qt::CaseInsensitive) < 0;
    });
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(r + 1, c, rows[size_t(r)][c]);
}

QString lines(std::initializer_list<QString> parts) {
    return QStringList(parts).join(QLatin1Char('\r'));
}

// An answer other than Yes counts as a refusal; the callers then return before any stored message
// is touched.
bool confirmed(const QString& text) { return Ui().msgBox(text, vb::vbYesNo) == vb::vbYes; }
} // namespace

// The order matters. buildChooser creates the buttons, headings and empty pages that the three
// build methods and placePage write into, and ApplyOffered comes last because it reads the places
// and the held-back marks to decide which buttons show. The build methods fill pages 4, 5 and 6 by
// fixed number, so AdminPageNumber has to give those numbers for the whiteboard, its usage and the
// messages.
AdministrationPage::AdministrationPage(frmSearch& owner)
    : MainTabPage(owner, "tabPageAdministration", "Administration"), form(owner) {
    QVBoxLayout* buttons = buildChooser();
    buildWhiteboardPage();
    buildUsagePage();
    buildMessagesPage();

    // The main window's own pages, each needing its place's right (AdminPageRightPosition).
    placePage(AdminPage::Whiteboard, QStringLiteral("Concierge Whiteboard"), [this] { fillNews(); });
    placePage(AdminPage::WhiteboardUsage, QStringLiteral("Check Whiteboard Usage"), [this] { fillViewLog(); });
    // Choosing the message page reads nothing: it forgets the message picked earlier but leaves
    // the rows of the last search in the grid. A new list comes from SearchMessages.
    placePage(AdminPage::Messages, QStringLiteral("Manage Messages"), [this] {
        lblTimerID->setText(QStringLiteral("0"));
        m_messageLogbookId = 0;
        txtMsgMgrText->clear();
        lblSentFrom->clear();
    });

    // The map's page waits until a map provider is known.
    m_heldBack[size_t(AdminPageNumber(AdminPage::Map))] = true;

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(tabControlAdmin, 1);
    ApplyOffered();
}

// The chooser: the column of page and window buttons, the pages behind them, and the four
// lists pages kept in their own parts. Returns the column.
QVBoxLayout* AdministrationPage::buildChooser() {
    tabControlAdmin = new QTabWidget(this);
    tabControlAdmin->setObjectName("tabControlAdmin");
    // The buttons are the chooser: the inner tabs show no headers.
    tabControlAdmin->tabBar()->hide();
    tabControlAdmin->setDocumentMode(true);

    // The frame: a button and a page with its heading at each place; what a place shows and
    // does comes with its page.
    for (int i = 0; i < 8; ++i) {
        cmdSelect[size_t(i)] = button(QStringLiteral("cmdSelect(%1)").arg(i), QString());
        connect(cmdSelect[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });

        auto* page = new QWidget;
        // The last page carries 8 in its object name although its index is 7. The name serves
        // lookups by name; arrays, tabs and places use the index.
        page->setObjectName(QStringLiteral("tabControlPageAdmin(%1)").arg(i == 7 ? 8 : i));
        adminPages[size_t(i)] = page;
        auto* heading = new QLabel(page);
        QFont bold = heading->font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 2);
        heading->setFont(bold);
        m_headings[size_t(i)] = heading;
        // The build methods and placeRegisteredPages cast this layout back to QVBoxLayout with
        // static_cast, which checks nothing at run time, so its type must not change without them.
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(heading);
        // Tabs are added in index order, which makes the tab index equal to the place number.
        // cmdSelect_Click, placePage and shownPage rely on that equality.
        tabControlAdmin->addTab(page, QString());
    }
    cmdStaff = button("cmdStaff", "Concierge Staff");
    cmdConfigOpt = button("cmdConfigOpt", "Configuration Options");
    cmdPrintOpt = button("cmdPrintOpt", "Print Options");
    cmdInterOpt = button("cmdInterOpt", "Interface Options");
    connect(cmdStaff, &QPushButton::clicked, this, &AdministrationPage::cmdStaff_Click);
    connect(cmdConfigOpt, &QPushButton::clicked, this, &AdministrationPage::cmdConfigOpt_Click);
    connect(cmdPrintOpt, &QPushButton::clicked, this, &AdministrationPage::cmdPrintOpt_Click);
    connect(cmdInterOpt, &QPushButton::clicked, this, &AdministrationPage::cmdInterOpt_Click);
    // The column: the first four pages, the staff window, the other four pages, the options.
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdSelect[0], cmdSelect[1], cmdSelect[2], cmdSelect[3], cmdStaff, cmdSelect[4], cmdSelect[5],
                           cmdSelect[6], cmdSelect[7], cmdConfigOpt, cmdPrintOpt, cmdInterOpt})
        buttons->addWidget(b);
    buttons->addStretch();
    return buttons;
}

// The whiteboard editor.
void AdministrationPage::buildWhiteboardPage() {
    // Builds the editor for one line at a time. Nothing can be saved until grdNews_DblClick has
    // opened a line; until then NewsLine and the hidden label give no line to write to.
    grdNews = grid(MainPageGrid::Whiteboard);
    txtNewsNote = new RichTextBox(this);
    txtNewsNote->setObjectName("txtNewsNote");
    // Pasted text loses its formatting, since a line is saved as plain text with one colour and
    // one bold mark for the whole line.
    txtNewsNote->setAcceptRichText(false);
    txtNewsNote->setMaximumHeight(70);
    chkUseBoldFont = checkBox("chkUseBoldFont", "Use Bold Font");
    Frame3 = frame("Frame3", "Select Display Color");
    auto* colours = new QGridLayout(Frame3);
    for (int i = 0; i < 8; ++i) {
        auto* b = option(QStringLiteral("rbColor(%1)").arg(i), kWhiteboardPalette[size_t(i)].caption);
        // Qt makes radio buttons with the same parent exclude one another, so the frame as parent
        // keeps the eight colours one group, apart from other radio buttons on the tab.
        b->setParent(Frame3);
        // The palette value rides along on the button in its stored form; rbColor_Click takes it
        // from here into NewsColor, so no conversion back from QColor is needed.
        b->setProperty("Tag", QString::fromLatin1(kWhiteboardPalette[size_t(i)].value));
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, colourOf(kWhiteboardPalette[size_t(i)].value));
        b->setPalette(p);
        rbColor[size_t(i)] = b;
        // Two rows of four: colour 6 lands in row 1, column 2.
        colours->addWidget(b, i / 4, i % 4);
        connect(b, &QRadioButton::clicked, this, [this, i] { rbColor_Click(i); });
    }
    // setChecked does not emit clicked, so this marks the button without running rbColor_Click.
    // NewsColor gets its value when a line is opened or a colour is clicked.
    rbColor[7]->setChecked(true);
    cmdSaveNews = button("cmdSaveNews", "Save");
    cmdSaveNews->setEnabled(false);
    lblWBLineNumber = label("lblWBLineNumber", "0");
    lblWBLineNumber->hide();
    auto* newsPage = static_cast<QVBoxLayout*>(adminPages[4]->layout());
    newsPage->addWidget(label("lblCaption(5)", "Concierge Whiteboard:"));
    newsPage->addWidget(grdNews, 1);
    newsPage->addWidget(label("lblCaption(7)", "Whiteboard Entry:"));
    newsPage->addWidget(txtNewsNote);
    auto* newsButtons = new QHBoxLayout;
    newsButtons->addWidget(Frame3, 1);
    newsButtons->addWidget(chkUseBoldFont);
    newsButtons->addWidget(cmdSaveNews);
    newsPage->addLayout(newsButtons);
    connect(grdNews, &FlexGrid::doubleClicked, this, [this] { grdNews_DblClick(grdNews->row()); });
    connect(chkUseBoldFont, &QCheckBox::clicked, this, [this](bool on) { NewsBold = on; });
    connect(cmdSaveNews, &QPushButton::clicked, this, &AdministrationPage::cmdSaveNews_Click);
}

// The whiteboard's usage page.
void AdministrationPage::buildUsagePage() {
    grdWBViewer = grid(MainPageGrid::WhiteboardUsage);
    lblCaption47 = label("lblCaption(47)", "Last time the Whiteboard was Viewed by the Concierge Staff");
    // The caption is also the sort state: lblWhiteBoardSort_Click compares it with this exact
    // text, so the two must be changed together.
    lblWhiteBoardSort = button("lblWhiteBoardSort", "Sorted by Date Last Viewed");
    lblWhiteBoardSort->setFlat(true);
    cmdSendWBMsg = button("cmdSendWBMsg",
                          "Send Reminder to all staff members who have not viewed the whiteboard in the last three days");
    auto* usagePage = static_cast<QVBoxLayout*>(adminPages[5]->layout());
    usagePage->addWidget(lblCaption47);
    usagePage->addWidget(label("lblCaption(43)", "(Does Not Include \"Restricted\" Staff)"));
    usagePage->addWidget(grdWBViewer, 1);
    usagePage->addWidget(lblWhiteBoardSort, 0, Qt::AlignLeft);
    usagePage->addWidget(cmdSendWBMsg);
    connect(lblWhiteBoardSort, &QPushButton::clicked, this, &AdministrationPage::lblWhiteBoardSort_Click);
    connect(cmdSendWBMsg, &QPushButton::clicked, this, &AdministrationPage::cmdSendWBMsg_Click);
}

// The message manager.
void AdministrationPage::buildMessagesPage() {
    // Builds three independent radio groups (what to search for, read or unread, what to delete)
    // around one shared name box and one shared date picker. Each group has its own frame as
    // parent, so a choice in one does not clear a choice in another.
    grdMessages = grid(MainPageGrid::ManagedMessages);
    fraFrame0 = frame("fraFrame(0)", "Search Options");
    fraFrame2 = frame("fraFrame(2)", "Select");
    fraFrame1 = frame("fraFrame(1)", "Delete Options for Unread Messages");
    const char* const gets[] = {"Get ALL", "Get All Sent TO", "Get All Sent BY", "Get All by Date"};
    // The order differs from the search options above: here 2 is by date and 3 is sent by, while
    // there 2 is sent by and 3 is by date. The click handlers and the two action methods test
    // these numbers.
    const char* const deletes[] = {"Delete All READ", "Delete All Sent TO", "Delete By DATE", "Delete All Sent BY"};
    auto* search = new QGridLayout(fraFrame0);
    auto* which = new QVBoxLayout(fraFrame2);
    auto* del = new QVBoxLayout(fraFrame1);
    for (int i = 0; i < 4; ++i) {
        optGetMessage[size_t(i)] = option(QStringLiteral("optGetMessage(%1)").arg(i), gets[i]);
        optGetMessage[size_t(i)]->setParent(fraFrame0);
        search->addWidget(optGetMessage[size_t(i)], i, 0);
        connect(optGetMessage[size_t(i)], &QRadioButton::clicked, this, [this, i] { optGetMessage_Click(i); });
        optDeleteMessage[size_t(i)] = option(QStringLiteral("optDeleteMessage(%1)").arg(i), deletes[i]);
        optDeleteMessage[size_t(i)]->setParent(fraFrame1);
        del->addWidget(optDeleteMessage[size_t(i)]);
        connect(optDeleteMessage[size_t(i)], &QRadioButton::clicked, this, [this, i] { optDeleteMessage_Click(i); });
    }
    // Index 0 means read and 1 means unread, though unread is placed first on the page. readKind
    // looks at index 0.
    optWhich[1] = option("optWhich(1)", "Unread");
    optWhich[0] = option("optWhich(0)", "Read");
    for (int i : {1, 0}) {
        optWhich[size_t(i)]->setParent(fraFrame2);
        which->addWidget(optWhich[size_t(i)]);
        connect(optWhich[size_t(i)], &QRadioButton::clicked, this, [this, i] { optWhich_Click(i); });
    }
    search->addWidget(fraFrame2, 0, 1, 4, 1);
    optGetMessage[0]->setChecked(true);
    optWhich[1]->setChecked(true);
    // Unread is the starting choice, and deleting all read messages makes no sense there.
    // optWhich_Click enables this option when Read is chosen.
    optDeleteMessage[0]->setEnabled(false);
    cboMsgNames = comboBox("cboMsgNames");
    // Rows found for the previous name would mislead under a new one, so they are dropped. The
    // activated signal comes from the user's choice alone, so refilling the box in code does not
    // trigger this.
    connect(cboMsgNames, &QComboBox::activated, this, [this] { clearMessages(); });
    datepickSearchMessages = datePicker("datepickSearchMessages");
    datepickSearchMessages->setDate(Clock::today());
    pbSearch4 = button("pbSearch(4)", "Search Messages", mainicon::Search);
    // As on the usage page, the caption is the sort state, and lblMessageSort_Click compares it
    // with this exact text.
    lblMessageSort = button("lblMessageSort", "Sorted by Message Date and Time");
    lblMessageSort->setFlat(true);
    txtMsgMgrText = new RichTextBox(this);
    txtMsgMgrText->setObjectName("txtMsgMgrText");
    txtMsgMgrText->setReadOnly(true);
    txtMsgMgrText->setMaximumHeight(70);
    lblCaption46 = label("lblCaption(46)", "Message Sent from:");
    lblSentFrom = label("lblSentFrom", QString());
    lblTimerID = label("lblTimerID", "0");
    lblTimerID->hide();
    const char* const actions[] = {"Show Logbook", "Delete Selected Message", "Delete Selected Messages"};
    for (int i = 0; i < 3; ++i) pbMsgButton[size_t(i)] = button(QStringLiteral("pbMsgButton(%1)").arg(i), actions[i]);
    // Both buttons act on one picked message, so they wait for grdMessages_DblClick to enable them
    // according to that message.
    pbMsgButton[0]->setEnabled(false);
    pbMsgButton[1]->setEnabled(false);

    auto* criteria = new QGridLayout;
    criteria->addWidget(fraFrame0, 0, 0, 3, 1);
    criteria->addWidget(label("lblCaption(19)", "Concierge:"), 0, 1);
    criteria->addWidget(cboMsgNames, 0, 2);
    criteria->addWidget(label("lblCaption(6)", "Delivery Date (Opt):"), 1, 1);
    criteria->addWidget(datepickSearchMessages, 1, 2);
    criteria->addWidget(label("lblCaption(79)", "(Note: All Messages Dated PRIOR to the Selected Date)"), 2, 1, 1, 2);
    criteria->addWidget(fraFrame1, 0, 3, 3, 1);
    criteria->addWidget(pbSearch4, 3, 0);
    criteria->addWidget(lblMessageSort, 3, 1, 1, 2, Qt::AlignLeft);
    auto* sentFrom = new QHBoxLayout;
    sentFrom->addWidget(lblCaption46);
    sentFrom->addWidget(lblSentFrom, 1);
    auto* actionsRow = new QHBoxLayout;
    for (QPushButton* b : pbMsgButton) actionsRow->addWidget(b);
    actionsRow->addStretch();
    auto* messagesLayout = static_cast<QVBoxLayout*>(adminPages[6]->layout());
    messagesLayout->addLayout(criteria);
    messagesLayout->addWidget(grdMessages, 1);
    messagesLayout->addLayout(sentFrom);
    messagesLayout->addWidget(txtMsgMgrText);
    messagesLayout->addLayout(actionsRow);
    connect(pbSearch4, &QPushButton::clicked, this, &AdministrationPage::SearchMessages);
    connect(lblMessageSort, &QPushButton::clicked, this, &AdministrationPage::lblMessageSort_Click);
    connect(grdMessages, &FlexGrid::doubleClicked, this, [this] { grdMessages_DblClick(grdMessages->mouseRow()); });
    connect(pbMsgButton[0], &QPushButton::clicked, this, &AdministrationPage::pbMsgButton0_Click);
    connect(pbMsgButton[1], &QPushButton::clicked, this, &AdministrationPage::ResendOrDeleteMessage);
    connect(pbMsgButton[2], &QPushButton::clicked, this, &AdministrationPage::DeleteMessagesByOption);
}

// A page is offered when its place has been filled and nobody holds it back. An index outside 0 to
// 7 gives false, so callers may pass one unchecked.
bool AdministrationPage::pageOffered(int index) const {
    return index >= 0 && index < 8 && m_places[size_t(index)].offered && !m_heldBack[size_t(index)];
}

// Lifts or sets the hold on a page, nothing more. Passing true for a place that has no content yet
// still leaves its button hidden, because pageOffered also asks for a filled place; the button
// then appears once ApplyOffered finds the place filled.
void AdministrationPage::setPageOffered(int index, bool offered) {
    if (index < 0 || index >= 8) return;
    m_heldBack[size_t(index)] = !offered;
    cmdSelect[size_t(index)]->setVisible(pageOffered(index));
}

// Fills a place: the caption goes to the button, the heading and the tab, and the right is looked
// up from the page's position in the administration area. The whole entry is replaced, including
// any content pointer, so that pointer has to be set after this call. An empty function is allowed
// for either callback; the callers test before calling.
void AdministrationPage::placePage(AdminPage page, const QString& caption, std::function<void()> chosen,
                                   std::function<void()> emptied) {
    const int place = AdminPageNumber(page);
    cmdSelect[size_t(place)]->setText(caption);
    m_headings[size_t(place)]->setText(caption);
    tabControlAdmin->setTabText(place, caption);
    m_places[size_t(place)] = {true, RightAt(RightsArea::Administration, AdminPageRightPosition(page)), std::move(chosen),
                               std::move(emptied)};
}

// Fills the places still empty with pages registered elsewhere. Filled places are skipped, so
// repeated calls are harmless: a page is made once, and one registered later is picked up by the
// next ApplyOffered. If there is no registration, no maker, or the maker returns null, the place
// stays empty and is tried again next time.
void AdministrationPage::placeRegisteredPages() {
    for (int i = 0; i < 8; ++i) {
        if (m_places[size_t(i)].offered) continue;
        const std::optional<AdminPage> place = AdminPageOfNumber(i);
        const auto page = place ? FindAdminPage(*place) : std::nullopt;
        if (!page || !page->make) continue;
        AdminPageContent* content = page->make(adminPages[size_t(i)]);
        if (!content) continue;
        // The content gets its host before it is placed, so the host is there by the time chosen()
        // can be called.
        content->setHost(form);
        static_cast<QVBoxLayout*>(adminPages[size_t(i)]->layout())->addWidget(content, 1);
        // The callbacks outlive this loop and may outlive the widget. A QPointer turns null when
        // its object is destroyed, so a late call does nothing instead of reaching a dead object.
        const QPointer<AdminPageContent> shown(content);
        placePage(*place, page->caption, [shown] { if (shown) shown->chosen(); },
                  [shown] { if (shown) shown->emptied(); });
        // Must follow placePage, which overwrites the whole entry.
        m_places[size_t(i)].content = shown;
    }
}

// Brings the buttons in line with what is available now. Registered pages are placed first, since
// that decides which page buttons may show; the four window buttons depend on whether the launcher
// knows their window. Content pages are then told to do the same for their own parts.
void AdministrationPage::ApplyOffered() {
    placeRegisteredPages();
    for (int i = 0; i < 8; ++i) cmdSelect[size_t(i)]->setVisible(pageOffered(i));
    cmdStaff->setVisible(Launcher::has(win::frmStaffPlus));
    cmdConfigOpt->setVisible(Launcher::has(win::frmConfigOpt));
    cmdPrintOpt->setVisible(Launcher::has(win::frmPrintOpt));
    cmdInterOpt->setVisible(Launcher::has(win::frmInterfaceOpt));
    for (const PagePlace& place : m_places)
        if (place.content) place.content->ApplyOffered();
}

// Gives the lowest offered place whose right the user holds, or -1 when there is none. It shows no
// refusal, unlike cmdSelect_Click.
int AdministrationPage::firstPageFor(const UserState& user) const {
    for (int i = 0; i < 8; ++i) {
        if (!pageOffered(i)) continue;
        if (HoldsRight(user, m_places[size_t(i)].right)) return i;
    }
    return -1;
}

// Opens a page when the tab is visited, unless one has been settled already. The user's first
// permitted page goes through cmdSelect_Click, so its data is read as if the button had been
// clicked.
void AdministrationPage::Prepare() {
    if (AdminPageShown) return;
    const UserState& user = App().User;
    const int page = firstPageFor(user);
    if (page < 0) return;
    cmdSelect_Click(page);
    // A user who may use the first page keeps it for the logon; any other user's first page
    // is looked for again at the next visit.
    int first = 0;
    while (first < 8 && !pageOffered(first)) ++first;
    // Suppose places 0 and 4 are offered. A user with the right to place 0 gets page 0, the flag
    // is set and later visits leave the page alone. A user with the right to 4 alone gets page 4,
    // which differs from 0, so the flag stays off and the next visit searches again.
    if (page == first) {
        cmdSelect[size_t(page)]->setFocus();
        AdminPageShown = true;
    }
}

// Marks the chosen button bold and sets the other eleven back to normal, so page buttons and
// window buttons act as one group.
void AdministrationPage::markBold(QPushButton* chosen) {
    auto mark = [chosen](QPushButton* b) {
        QFont f = b->font();
        f.setBold(b == chosen);
        b->setFont(f);
    };
    for (QPushButton* b : cmdSelect) mark(b);
    for (QPushButton* b : {cmdStaff, cmdConfigOpt, cmdPrintOpt, cmdInterOpt}) mark(b);
}

// Tells whether a window may be opened, and shows the refusal itself, so callers just return on
// false. With skippable set, the main window's SkipAdminRightCheck lets the call through without
// looking at the user's rights.
bool AdministrationPage::mayOpen(Right right, bool skippable) {
    if (skippable && form.SkipAdminRightCheck) return true;
    if (HoldsRight(App().User, right)) return true;
    Ui().msgBox(RightRefusal(right));
    return false;
}

void AdministrationPage::cmdStaff_Click() {
    if (!Launcher::has(win::frmStaffPlus)) return;
    if (!mayOpen(right::administration::MaintainConciergeStaff, true)) return;
    markBold(cmdStaff);
    OpenModal(win::frmStaffPlus, &form);
    // Stamped after the modal call returns, so the time recorded is when the window was left, not
    // when it was opened.
    App().LastActivityTime = Clock::now();
}

void AdministrationPage::cmdConfigOpt_Click() {
    if (!Launcher::has(win::frmConfigOpt)) return;
    if (!mayOpen(right::administration::ManageConfigurationOptions, false)) return;
    markBold(cmdConfigOpt);
    OpenModal(win::frmConfigOpt, &form);
    // The window may have switched the message center on or off.
    form.ApplyWhiteboardOption();
    App().LastActivityTime = Clock::now();
}

// The button is marked before the window opens, so it stays bold even if opening fails. Exceptions
// not derived from std::exception are not caught here.
void AdministrationPage::cmdPrintOpt_Click() {
    if (!Launcher::has(win::frmPrintOpt)) return;
    if (!mayOpen(right::administration::ManagePalmAndPrintOptions, false)) return;
    // The print options stay open beside the main window; a failure to open them is passed over.
    try {
        markBold(cmdPrintOpt);
        OpenModeless(win::frmPrintOpt, &form);
    } catch (const std::exception&) {
    }
}

void AdministrationPage::cmdInterOpt_Click() {
    if (!Launcher::has(win::frmInterfaceOpt)) return;
    if (!mayOpen(right::administration::ManageInterfaceOptions, false)) return;
    markBold(cmdInterOpt);
    OpenModal(win::frmInterfaceOpt, &form);
}

// Takes the shown data off the tab and forgets the picked line and message, so that no button can
// act on an item that is no longer visible. Registered pages clear their own data through the
// emptied callbacks.
void AdministrationPage::EmptyLists() {
    for (FlexGrid* g : {grdWBViewer, grdMessages}) {
        // Cutting back to the fixed rows keeps the headings.
        g->setRows(g->fixedRows());
        g->setHighLight(false);
    }
    // The whiteboard's thirty lines stay as lines, without their texts.
    for (int r = 0; r < grdNews->rows(); ++r)
        for (int c = 0; c < grdNews->cols(); ++c) {
            grdNews->setTextMatrix(r, c, QString());
            grdNews->setCellFontBold(r, c, false);
        }
    grdNews->setHighLight(false);
    txtNewsNote->clear();
    lblWBLineNumber->setText(QStringLiteral("0"));
    NewsLine = 0;
    cmdSaveNews->setEnabled(false);
    txtMsgMgrText->clear();
    lblSentFrom->clear();
    lblTimerID->setText(QStringLiteral("0"));
    m_messageLogbookId = 0;
    cboMsgNames->clear();
    pbMsgButton[0]->setEnabled(false);
    pbMsgButton[1]->setEnabled(false);
    for (const PagePlace& place : m_places)
        if (place.emptied) place.emptied();
}

int AdministrationPage::shownPage() const { return tabControlAdmin->currentIndex(); }

// Switches to a page after checking that it is offered and that the user holds its right. A
// refusal leaves the current page, the bold mark and the activity time unchanged. While
// SkipAdminRightCheck is set, the page is switched without a rights check and without running its
// read.
void AdministrationPage::cmdSelect_Click(int index) {
    if (!pageOffered(index)) return;
    const PagePlace& place = m_places[size_t(index)];
    if (!form.SkipAdminRightCheck && !HoldsRight(App().User, place.right)) {
        Ui().msgBox(RightRefusal(place.right));
        return;
    }
    App().LastActivityTime = Clock::now();
    tabControlAdmin->setCurrentIndex(index);
    markBold(cmdSelect[size_t(index)]);
    if (form.SkipAdminRightCheck) return;  // the log-off's reset reads nothing
    if (place.chosen) place.chosen();
}

// With the option on, a message center takes the whiteboard's place: the editor's button is
// disabled, and the usage page stays in use with its texts reworded. Call it again whenever the
// option may have changed, as cmdConfigOpt_Click does.
void AdministrationPage::ApplyWhiteboardOption() {
    const bool center = GetOption(opt::Whiteboard);
    const QString what = center ? QStringLiteral("message center") : QStringLiteral("whiteboard");
    cmdSelect[4]->setEnabled(!center);
    cmdSelect[5]->setText(center ? QStringLiteral("Check Msg Center Usage") : QStringLiteral("Check Whiteboard Usage"));
    lblCaption47->setText(center ? QStringLiteral("Last time the Message Center was Viewed by the Concierge Staff")
                                 : QStringLiteral("Last time the Whiteboard was Viewed by the Concierge Staff"));
    cmdSendWBMsg->setText(QStringLiteral("Send Reminder to all staff members who have not viewed the ") + what +
                          QStringLiteral(" in the last three days"));
}

// ---- The whiteboard --------------------------------------------------------------------------

void AdministrationPage::fillNews() {
    // Thirty lines and no header: line n is row n - 1.
    grdNews->setFixedRows(0);
    if (grdNews->rows() < 30) grdNews->setRows(30);
    for (const WhiteboardLine& line : GetTheNews()) {
        const int r = line.id - 1;
        if (r < 0 || r >= grdNews->rows()) continue;
        for (int c = 0; c < 2; ++c) {
            if (line.colour) grdNews->setCellForeColor(r, c, colourOf(*line.colour));
            grdNews->setCellFontBold(r, c, line.bold);
        }
        grdNews->setTextMatrix(r, 0, QString::number(line.id));
        grdNews->setTextMatrix(r, 1, line.text);
    }
    grdNews->setHighLight(false);
}

// Opens a line for editing. Its text, colour and bold mark are read afresh through GetNewsItem,
// not taken from the grid, so the editor starts from the stored line. If the line cannot be had,
// the editor and NewsLine stay as they were.
void AdministrationPage::grdNews_DblClick(int row) {
    if (row < 0 || row >= grdNews->rows()) return;
    grdNews->setHighLight(true);
    const auto line = GetNewsItem(row + 1);
    if (!line) return;
    NewsLine = row + 1;
    // A line without a colour gets palette entry 7, the same one checked when the page is built.
    const int colour = line->colour ? PaletteIndexOf(*line->colour) : 7;
    rbColor[size_t(colour)]->setChecked(true);
    // Checking the button in code does not emit clicked, so the handler is called directly;
    // without it NewsColor would keep the colour of the line edited before. NewsBold is set by
    // hand below for the same reason.
    rbColor_Click(colour);
    chkUseBoldFont->setChecked(line->bold);
    NewsBold = line->bold;
    txtNewsNote->setPlainText(line->text);
    lblWBLineNumber->setText(QString::number(NewsLine));
    cmdSaveNews->setEnabled(true);
    cmdSaveNews->setDefault(true);
    txtNewsNote->setFocus();
}

void AdministrationPage::rbColor_Click(int index) {
    NewsColor = rbColor[size_t(index)]->property("Tag").toString();
}

// Saves the editor to the line in NewsLine and, once stored, repeats the change in the grid
// without reading the list again. If storing fails, NewsLine and the button stay as they are, so
// the user can press Save again.
void AdministrationPage::cmdSaveNews_Click() {
    App().LastActivityTime = Clock::now();
    // The line opened for editing, whichever row was clicked since.
    if (NewsLine < 1 || NewsLine > 30) return;
    // The cleaned text is used for both the store and the grid, so what is shown matches what was
    // saved.
    const QString text = CleanStoredText(txtNewsNote->toPlainText());
    if (!UpdateNewsBook(NewsLine, text, NewsColor, NewsBold)) return;  // the editor keeps the text
    const int r = NewsLine - 1;
    for (int c = 0; c < 2; ++c) {
        grdNews->setCellForeColor(r, c, colourOf(NewsColor));
        grdNews->setCellFontBold(r, c, NewsBold);
    }
    grdNews->setTextMatrix(r, 1, text);
    grdNews->setHighLight(false);
    txtNewsNote->clear();
    lblWBLineNumber->setText(QStringLiteral("0"));
    NewsLine = 0;
    cmdSaveNews->setEnabled(false);
}

void AdministrationPage::fillViewLog() {
    grdWBViewer->setRows(1);
    grdWBViewer->setHighLight(false);
    const QLocale locale;
    for (const WhiteboardViewer& v : GetWhiteBoardViewLog()) {
        // A viewer without a valid last date gets an empty cell here. Column 1 follows the user's
        // locale and is meant for reading; column 4 carries the separate sort text that sorting
        // and the reminder check use.
        const QString shown = v.lastViewed.isValid() ? locale.toString(v.lastViewed, QLocale::ShortFormat) : QString();
        grdWBViewer->addRow({v.name, shown, v.seconds, QString(), v.sortDate()});
    }
}

// Toggles the order. The caption names the order now in force, so "Sorted by Date Last Viewed"
// means this click sorts by name, column 0; the next click goes back to column 4.
void AdministrationPage::lblWhiteBoardSort_Click() {
    const bool byDate = lblWhiteBoardSort->text() == QLatin1String("Sorted by Date Last Viewed");
    lblWhiteBoardSort->setText(byDate ? QStringLiteral("Sorted by Concierge Name") : QStringLiteral("Sorted by Date Last Viewed"));
    sortRows(*grdWBViewer, byDate ? 0 : 4);
}

// Works from the rows in the grid, not from a new read, so it judges the staff by the view log as
// last filled. Column 4 decides whether a reminder is due, and column 1, the readable date, goes
// into its text.
void AdministrationPage::cmdSendWBMsg_Click() {
    App().LastActivityTime = Clock::now();
    QStringList sent;
    for (int r = 1; r < grdWBViewer->rows(); ++r) {
        if (!NeedsWhiteboardReminder(grdWBViewer->textMatrix(r, 4), Clock::today())) continue;
        const QString name = grdWBViewer->textMatrix(r, 0);
        // Only the reminders that were queued are reported.
        if (InsertTheWBMessage(name, WhiteboardReminderText(grdWBViewer->textMatrix(r, 1)), App().User) == 0) sent << name;
    }
    Ui().msgBox(QStringLiteral("Sent reminders to:\r\n\r\n") + sent.join(QStringLiteral("\r\n")));
}

// ---- The message manager ---------------------------------------------------------------------

bool AdministrationPage::readKind() const { return optWhich[0]->isChecked(); }
// The picker's minimum date stands for no date chosen, so a date must lie after it to count.
bool AdministrationPage::hasSearchDate() const {
    return datepickSearchMessages->date().isValid() && datepickSearchMessages->date() > datepickSearchMessages->minimumDate();
}

// Leaves the heading row. The picked message is a separate matter: its text, id and buttons are
// not touched here.
void AdministrationPage::clearMessages() {
    grdMessages->setRows(1);
    grdMessages->setHighLight(false);
}

// Replaces the list with a new search result and hands the pages over to the grid. A null result
// leaves the list empty.
void AdministrationPage::fillMessages(std::unique_ptr<MessagePages> pages) {
    clearMessages();
    if (!pages) return;
    // The list is read a page at a time as the user scrolls.
    ShowListPages<MessageListRow>(*grdMessages, std::move(pages), [](MessageListRow&& m) {
        FlexGridRow row;
        // The column order is a contract: 0 due time, 1 addressee, 2 text, 4 timer id, 5 sender, 6
        // logbook id. grdMessages_DblClick, ResendOrDeleteMessage and lblMessageSort_Click read
        // these by number.
        row.cells = {m.dueTime, m.addressee, m.text, QString(), QString::number(m.timerId), m.sentFrom,
                     QString::number(m.logbookId)};
        return row;
    });
}

// Runs the search picked in the option group, for read or unread messages according to readKind
// and in the order of the main window's MessageSortKey. A missing name or date ends the call with
// a request to the user, and the present list stays.
void AdministrationPage::SearchMessages() {
    App().LastActivityTime = Clock::now();
    txtMsgMgrText->clear();
    const QString& key = form.MessageSortKey;
    if (optGetMessage[0]->isChecked()) {
        fillMessages(OpenMessagesAll(key, readKind()));
    } else if (optGetMessage[1]->isChecked() || optGetMessage[2]->isChecked()) {
        if (cboMsgNames->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Please select the Concierge Name.  Thank you."));
            cboMsgNames->setFocus();
            return;
        }
        // 1 asks for messages sent to the name, 2 for those sent by it.
        fillMessages(OpenMessagesBy(key, readKind(), optGetMessage[1]->isChecked() ? 1 : 2, cboMsgNames->currentText()));
    } else if (optGetMessage[3]->isChecked()) {
        if (!hasSearchDate()) {
            Ui().msgBox(QStringLiteral("Please select the Message Date.  Will display all Messages scheduled for "
                                       "delivery PRIOR to the selected date.  Thank you."));
            datepickSearchMessages->setFocus();
            return;
        }
        fillMessages(OpenMessagesByDate(key, readKind(), datepickSearchMessages->date()));
    } else {
        Ui().msgBox(QStringLiteral("No Search Type Selected."));
    }
}

// Switching between read and unread changes what the list and the buttons mean, so the picked
// message and the rows are dropped first. A row left from the other kind could otherwise be
// deleted where it should be resent, or the reverse.
void AdministrationPage::optWhich_Click(int index) {
    optWhich[size_t(index)]->setChecked(true);
    lblTimerID->setText(QStringLiteral("0"));
    m_messageLogbookId = 0;
    txtMsgMgrText->clear();
    lblSentFrom->clear();
    clearMessages();
    pbMsgButton[1]->setEnabled(false);
    const bool read = index == 0;
    fraFrame1->setTitle(read ? QStringLiteral("Delete Read Messages") : QStringLiteral("Delete Unread Messages"));
    if (!read && optDeleteMessage[0]->isChecked()) {
        // Qt does not let the checked button of an exclusive group be unchecked in code, so
        // exclusiveness is lifted for a moment. Afterwards no delete option is chosen, and
        // DeleteMessagesByOption asks for one.
        optDeleteMessage[0]->setAutoExclusive(false);
        optDeleteMessage[0]->setChecked(false);
        optDeleteMessage[0]->setAutoExclusive(true);
    }
    optDeleteMessage[0]->setEnabled(read);
    // The same button serves both actions. ResendOrDeleteMessage decides by readKind, not by this
    // caption.
    pbMsgButton[1]->setText(read ? QStringLiteral("Resend Selected Message") : QStringLiteral("Delete Selected Message"));
}

void AdministrationPage::optGetMessage_Click(int index) {
    optGetMessage[size_t(index)]->setChecked(true);
    clearMessages();
    if (index == 1 || index == 2) {
        cboMsgNames->clear();
        cboMsgNames->addItems(GetMessagesNames(index == 1 ? QStringLiteral("NameTo") : QStringLiteral("NameBy")));
        // addItems selects the first name in an empty box. Going back to no selection makes the
        // user choose, which SearchMessages checks.
        cboMsgNames->setCurrentIndex(-1);
    }
}

// Shares the name box with the search options, so the box holds the names for whichever of those
// options was clicked last. Here the senders belong to index 3, not 2.
void AdministrationPage::optDeleteMessage_Click(int index) {
    optDeleteMessage[size_t(index)]->setChecked(true);
    clearMessages();
    if (index == 1 || index == 3) {
        cboMsgNames->clear();
        cboMsgNames->addItems(GetMessagesNames(index == 1 ? QStringLiteral("NameTo") : QStringLiteral("NameBy")));
        cboMsgNames->setCurrentIndex(-1);
    }
}

// Picks a message for the buttons below the list by copying its id, text and logbook id out of the
// row. Row 0 is the heading and is ignored.
void AdministrationPage::grdMessages_DblClick(int row) {
    if (row < 1 || row >= grdMessages->rows()) return;
    grdMessages->setHighLight(true);
    grdMessages->setRow(row);
    lblTimerID->setText(grdMessages->textMatrix(row, 4));
    txtMsgMgrText->setPlainText(grdMessages->textMatrix(row, 2));
    lblSentFrom->setText(grdMessages->textMatrix(row, 5) + QStringLiteral(" to ") + grdMessages->textMatrix(row, 1));
    // The entry a message is about is the row's own key, never read out of the text it shows.
    m_messageLogbookId = grdMessages->textMatrix(row, 6).toInt();
    // Logbook id 42 enables both buttons. 0 means no entry to show, so just the delete or resend
    // button works. -1 marks a logbook message that may be neither deleted nor resent here, so
    // both stay off.
    pbMsgButton[0]->setEnabled(m_messageLogbookId > 0);
    pbMsgButton[1]->setEnabled(m_messageLogbookId != -1);
}

// Stores the new key for later searches and reorders the present list at once. Sorting reads the
// remaining pages in first, so on a long list this click costs a full read.
void AdministrationPage::lblMessageSort_Click() {
    const bool byDate = lblMessageSort->text() == QLatin1String("Sorted by Message Date and Time");
    form.MessageSortKey = byDate ? QStringLiteral("Name") : QStringLiteral("Date");
    lblMessageSort->setText(byDate ? QStringLiteral("Sorted by Concierge Sent To") : QStringLiteral("Sorted by Message Date and Time"));
    sortRows(*grdMessages, byDate ? 1 : 0);
}

void AdministrationPage::pbMsgButton0_Click() {
    if (m_messageLogbookId <= 0) return;
    LogbookOpenRequest request;
    request.logId = m_messageLogbookId;
    request.archive = App().Handover.LogbookArchive;
    if (request.logId <= 0) return;
    OpenModal(win::frmLogbook, &form, request);
    App().LastActivityTime = Clock::now();
}

// Deletes the picked message when unread ones are listed, and queues it again when read ones are.
// Deleting here means flagging it as read. An empty text box is taken as nothing picked, and a
// failed call returns before the selection or the list changes.
void AdministrationPage::ResendOrDeleteMessage() {
    App().LastActivityTime = Clock::now();
    const QString text = txtMsgMgrText->toPlainText();
    // Taken before the label is cleared below, because the id is still needed to find the row.
    const qint32 id = lblTimerID->text().toInt();
    if (!readKind()) {
        if (text.isEmpty()) {
            Ui().msgBox(QStringLiteral("Please select a message to delete by clicking it."));
            return;
        }
        if (!confirmed(lines({"Press <Yes> to DELETE this Message.", "Press <No> if you DO NOT wish to delete."})))
            return;
        if (FlagMessageRead(id) != 0) return;
    } else {
        if (text.isEmpty()) {
            Ui().msgBox(QStringLiteral("Please select a message to resend by clicking it."));
            return;
        }
        if (m_messageLogbookId == -1) {
            Ui().msgBox(QStringLiteral("We cannot resend a logbook message."));
            return;
        }
        if (RequeueMessage(id) != 0) return;
    }
    txtMsgMgrText->clear();
    lblSentFrom->clear();
    lblTimerID->clear();
    m_messageLogbookId = 0;
    pbMsgButton[1]->setEnabled(false);
    grdMessages->setHighLight(false);
    // The row is found by timer id, not by the current row, since the list may have been sorted
    // after the message was picked. When just the heading and one row are left and no more can be
    // read, the grid is cut back to its heading.
    for (int r = 1; r < grdMessages->rows(); ++r)
        if (grdMessages->textMatrix(r, 4).toInt() == id) {
            if (grdMessages->rows() == 2 && !grdMessages->hasMoreRows()) grdMessages->setRows(1);
            else grdMessages->removeItem(r);
            break;
        }
}

// Deletes a whole set of messages. The chosen option becomes a mode and a value for
// DeleteMessages, after its input is checked and the user has confirmed; each early return leaves
// the stored messages alone.
void AdministrationPage::DeleteMessagesByOption() {
    App().LastActivityTime = Clock::now();
    txtMsgMgrText->clear();
    const QString no = QStringLiteral("Press <No> if you DO NOT wish to delete.");
    QString mode, value;
    if (optDeleteMessage[0]->isChecked()) {
        if (!confirmed(lines({"Press <Yes> to DELETE ALL READ Messages.", no}))) return;
        lblTimerID->setText(QStringLiteral("0"));
        m_messageLogbookId = 0;
        mode = QStringLiteral("All");
        // This mode needs no name or date, so a single blank is passed as its value.
        value = QStringLiteral(" ");
    } else if (optDeleteMessage[1]->isChecked() || optDeleteMessage[3]->isChecked()) {
        if (cboMsgNames->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("Please select the Concierge Name.  Thank you."));
            cboMsgNames->setFocus();
            return;
        }
        const bool to = optDeleteMessage[1]->isChecked();
        value = cboMsgNames->currentText();
        if (!confirmed(lines({"Press <Yes> to DELETE all Messages",
                              (to ? QStringLiteral("sent to ") : QStringLiteral("sent by ")) + value.toUpper(), no})))
            return;
        mode = to ? QStringLiteral("NameTo") : QStringLiteral("NameBy");
    } else if (optDeleteMessage[2]->isChecked()) {
        if (!hasSearchDate()) {
            Ui().msgBox(QStringLiteral("Please select the Message Date.  Thank you."));
            return;
        }
        // Today is still allowed: the deletion covers messages due before the chosen date.
        if (datepickSearchMessages->date() > Clock::today()) {
            Ui().msgBox(QStringLiteral("This Message Delete Function cannot be Used for Future Dates.  Thank you."));
            return;
        }
        value = vb::dateText(datepickSearchMessages->date());
        if (!confirmed(lines({"Press <Yes> to DELETE all Messages", "scheduled to be Delivered Prior to ",
                              QString(18, u' ') + value, no})))
            return;
        mode = QStringLiteral("Date");
    } else {
        Ui().msgBox(QStringLiteral("No Delete Type Selected."));
        return;
    }
    // The read or unread choice limits the by-name and by-date deletions too, so deleting by name
    // with Unread chosen asks for that name's unread messages.
    const long error = DeleteMessages(mode, value, readKind());
    if (error != 0) {
        // Nothing was deleted: the list stays as it was.
        LogErrorBox(QStringLiteral("DeleteMessages"), QStringLiteral("frmSearch"),
                    ProcError(error, QStringLiteral("The messages could not be deleted.")));
        Ui().msgBox(QStringLiteral("The messages could not be deleted (error %1).  Nothing was deleted.").arg(error),
                    vb::vbExclamation);
        return;
    }
    // The list is emptied, not filtered, because its rows may have come from a different search
    // than the deletion. The user searches again to see what is left.
    clearMessages();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdministrationPageUi.cpp"
