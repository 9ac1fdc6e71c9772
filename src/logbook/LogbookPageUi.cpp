/*
 * Builds and runs the logbook tab, where entries are selected, filtered, sorted, listed and
 * printed. The constructor creates the controls, lays them out and connects the handlers last, so
 * that the starting values run no handler. The option handlers keep the choices in fields such as
 * LogDateFrame and LogStatusIndex, and TabValues joins these with what the controls hold. Code
 * that picks an option goes through choose(), or the fields would lag behind the buttons. Captions
 * also carry state: those of cmdWhich, lblCaption4 and two of the "Select by" options are compared
 * as text, so a changed wording must be changed wherever it is compared.
 */
#include "logbook/LogbookPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/ListPages.h"
#include "common/MainIcons.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListUi.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/MainWindowSources.h"
#include "requests/frmItinerary.h"
#include "requests/frmItineraryGI.h"
#include "requests/frmLogbook.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace brv {

namespace {

const QString kFormLogbookPage = QStringLiteral("frmSearch");
constexpr int kNotifyColumn = 4; // the list header's "Notify" or "Guest ID"
void stampActivityLogbookPage() { App().LastActivityTime = Clock::now(); }
// The guest viewer is recognised by the current concierge's name alone, and the comparison is
// case-sensitive.
bool isGuestViewer() { return App().User.CurrentConcierge == QLatin1String("Guest Viewer"); }
const QString kGuestRefusal = QStringLiteral("As a Guest Viewer you are not\rauthorized to use this\rfeature.");

} // namespace

// The order here is the order in the combo, while the code travels as the item's data and need not
// equal the position: position 2 has code 3 and position 4 has code 2. Loaded picks its default by
// position, so inserting a line above "Reference Date and Name" would change the default sort. The
// list is built once, on the first call, and the returned reference stays valid.
const std::vector<LogbookSort>& LogbookSorts() {
    static const std::vector<LogbookSort> sorts = {
        {"Last Name, First Name", 0},        {"Room Number and Reference Date", 1},
        {"Logbook Category and Name", 3},    {"Notification Type or Guest ID", 4},
        {"Reference Date and Name", 2},      {"Reference Date and Category", 6},
        {"Who Entered and Name", 5},         {"Reference Date and Logbook ID", 7},
        {"Status and Date", 8},              {"Status and Name", 9},
        {"Entry Date and Time", 10},         {"Reference Date and Time", 11},
        {"Reference Date (Desc) and Name", 12},
    };
    return sorts;
}

// All three builders must run before the first addWidget, because the rows below mix controls from
// different builders. buildTimeFrames returns its row unattached, and the page's layout takes it
// over further down.
LogbookPage::LogbookPage(MainWindowHost& owner) : MainTabPage(owner, "tabPageLogbook", "Logbook") {
    buildSelectBy();
    QHBoxLayout* framesRow = buildTimeFrames();
    buildFiltersAndList();
    // A new entry is stored in the current logbook: the entry window puts the switch back.
    MainWindowLists::setCurrentLogbookSwitch([this] { backToCurrent(); });

    // The select row: the dates with "Through" between them, or the combo, or the search box.
    auto* selectRow = new QHBoxLayout;
    // Hidden widgets take no room in a Qt box layout, so the dates, the combo and the search box
    // can share one row. selectByChanged then only has to show the ones that the chosen option
    // needs.
    selectRow->addWidget(lblSelect2);
    selectRow->addWidget(imgPrintConfirmations);
    selectRow->addWidget(datepickLogFrom);
    selectRow->addWidget(pbThrough1);
    selectRow->addWidget(datepickLogTo);
    selectRow->addWidget(cboSelect2, 1);
    selectRow->addWidget(Label2);
    selectRow->addWidget(txtLogSearch, 1);
    selectRow->addWidget(cmdItinerary);
    selectRow->addSpacing(8);
    selectRow->addWidget(cmdWhich);
    selectRow->addSpacing(8);
    selectRow->addWidget(lblToday);
    selectRow->addSpacing(8);
    selectRow->addWidget(lblUpToday);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch2);
    buttons->addWidget(pbNewLogEntry);
    buttons->addWidget(cmdGetToday);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* toggles = new QVBoxLayout;
    toggles->addWidget(cmdAorD);
    toggles->addWidget(cmdEorU);
    toggles->addStretch();
    auto* selectBy = new QHBoxLayout;
    selectBy->addWidget(fraSelectBy, 1);
    selectBy->addLayout(toggles);
    left->addLayout(selectBy);
    left->addLayout(selectRow);
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(cmdCorP);
    filterRow->addWidget(lblCaption4);
    // The category and profile type combos are alternatives in the same place: cmdCorP_Click and
    // chkElement_Click show one and hide the other.
    filterRow->addWidget(cboCategory, 1);
    filterRow->addWidget(cboSearchProfileTypes, 1);
    filterRow->addWidget(imgClear);
    filterRow->addWidget(chkElement);
    filterRow->addWidget(chkNoCancels);
    filterRow->addSpacing(12);
    filterRow->addWidget(Label5);
    filterRow->addWidget(cboLogSort, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filterRow);
    layout->addLayout(framesRow);
    layout->addWidget(grdSearch2, 1);

    // Connected only now, after the combos are filled and the defaults are set. Filling cboLogSort
    // already makes its first item current, which would otherwise run cboLogSort_Click in the
    // middle of the construction.
    connectHandlers();
}

// The "Select by" options and the search row's controls.
void LogbookPage::buildSelectBy() {
    fraSelectBy = frame("fraOneOfMany(1)", "Select by");
    // The numbers are keys and not positions: they jump from 9 to 19. The same keys are the cases
    // of selectByChanged and reach TabValues through LogSelectBy, so they must stay in step.
    optAccess = selectByOptions(fraSelectBy,
                                {{0, "Arrival Date"}, {1, "Concierge"}, {2, "Last Name"}, {3, "First Name"},
                                 {4, "Room Number"}, {5, "Entry Date"}, {6, "Refer Date"}, {7, "None"},
                                 {8, "Logbook ID"}, {9, "Group"}, {19, "Guest ID"}},
                                6);
    // "None" is only marked here, as setChecked emits no clicked signal. The Guest ID option stays
    // hidden until Prepare has read whether guest IDs are in use.
    optAccess[7]->setChecked(true);
    optAccess[19]->hide();

    lblSelect2 = label("lblSelect(2)", "Search:");
    datepickLogFrom = datePicker("datepickLogFrom");
    pbThrough1 = button("pbThrough(1)", "Through", mainicon::Through);
    datepickLogTo = datePicker("datepickLogTo");
    cboSelect2 = comboBox("cboSelect(2)");
    cboSelect2->setEditable(true);
    Label2 = label("Label2", "Quick Search:");
    txtLogSearch = lineEdit("txtLogSearch");
    txtLogSearch->setText("Search");
    cmdItinerary = button("cmdItinerary", "Itinerary");
    cmdItinerary->setToolTip("Launch Itinerary Print Panel");
    // The dates and the combo show while an option that needs them is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{datepickLogFrom, pbThrough1, datepickLogTo, cboSelect2}) w->hide();
}

// The time frame and status options; returns their row.
QHBoxLayout* LogbookPage::buildTimeFrames() {
    auto* Label3 = label("Label3", "Entered Time Frame:");
    fraDateFrame = new QWidget(this);
    fraDateFrame->setObjectName("fraOneOfMany(0)");
    fraDateFrame->setToolTip("Select Date Entered Time Frame");
    auto* dateLayout = new QHBoxLayout(fraDateFrame);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    const char* frames[] = {"Recent", "Last 7 Days", "All Dates"};
    for (int i = 0; i < 3; ++i) {
        optSelectDate[size_t(i)] = option(QStringLiteral("optSelectDate(%1)").arg(i), frames[i]);
        // Radio buttons exclude each other among those with the same parent. The time frames and
        // the statuses each get a parent of their own, so that choosing a status does not uncheck
        // the time frame.
        optSelectDate[size_t(i)]->setParent(fraDateFrame);
        dateLayout->addWidget(optSelectDate[size_t(i)]);
    }
    optSelectDate[0]->setToolTip("Yesterday and Today");
    // Index 2, "All Dates", is also the value that the link handlers, the due list and the date
    // selections go back to. The indexes are stored in LogDateFrame and handed to the search, so
    // the order of the captions matters.
    optSelectDate[2]->setChecked(true);

    auto* Label4 = label("Label4", "Logbook Status:");
    fraStatus = new QWidget(this);
    fraStatus->setObjectName("fraOneOfMany(7)");
    auto* statusLayout = new QHBoxLayout(fraStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    // The positions are used as numbers elsewhere: cmdGetToday_Click chooses 0 for "Open" and 2
    // for "All", and lblToday_Click picks between the same two.
    const char* statuses[] = {"Open", "Closed", "All"};
    for (int i = 0; i < 3; ++i) {
        optStatus[size_t(i)] = option(QStringLiteral("optStatus(%1)").arg(i), statuses[i]);
        optStatus[size_t(i)]->setParent(fraStatus);
        statusLayout->addWidget(optStatus[size_t(i)]);
    }
    optStatus[2]->setChecked(true);

    auto* framesRow = new QHBoxLayout;
    framesRow->addWidget(Label3);
    framesRow->addWidget(fraDateFrame);
    framesRow->addSpacing(12);
    framesRow->addWidget(Label4);
    framesRow->addWidget(fraStatus);
    framesRow->addStretch();
    return framesRow;
}

// The filters, the sort, the links, the command buttons, the list and its toggles.
void LogbookPage::buildFiltersAndList() {
    Label5 = label("Label5", "Sort Selection By:");
    cboLogSort = comboBox("cboLogSort");
    cboLogSort->setMinimumContentsLength(26);
    // The code rides along as item data, which is how cboLogSort_Click gets from the chosen line
    // to LogSortCode without knowing its position.
    for (const LogbookSort& s : LogbookSorts()) cboLogSort->addItem(s.text, s.code);

    lblCaption4 = label("lblCaption(4)", "Category (Opt):");
    cboCategory = comboBox("cboCategory");
    cboSearchProfileTypes = comboBox("cboSearchProfileTypes");
    cboSearchProfileTypes->hide();
    chkElement = checkBox("chkElement", "Element");
    chkNoCancels = checkBox("chkNoCancels", "No 'Cancelled'");
    cmdWhich = button("cmdWhich", "Current");

    // Two links of the tab's own text: the one formatted text among the desk's labels.
    lblToday = label("lblToday", "<a href=\"today\">Today</a>");
    // Rich text turns the anchor into a clickable link. The href values are not read: each label
    // has its own linkActivated handler, which ignores the target.
    lblToday->setTextFormat(Qt::RichText);
    lblToday->setToolTip("Show Today's Logbook Entries");
    lblUpToday = label("lblUpToday", "<a href=\"updated\">Updated Today</a>");
    lblUpToday->setTextFormat(Qt::RichText);
    lblUpToday->setToolTip("Show All Logbook Entries Updated Today");
    cmdGetToday = button("cmdGetToday", "&Due and Overdue", mainicon::Today);
    pbSearch2 = button("pbSearch(2)", "Search", mainicon::Search);
    pbNewLogEntry = button("pbNewLogEntry", "&Add Logbook Entry", mainicon::NewLogEntry);
    grdSearch2 = grid(MainGrid::Logbook);
    cmdAorD = button("cmdAorD", "<");
    cmdAorD->setToolTip("Toggle between Arrival and Departure Date");
    cmdEorU = button("cmdEorU", "<");
    cmdEorU->setToolTip("Toggle between Entry and Update Date");
    cmdCorP = button("cmdCorP", ">");
    cmdCorP->setToolTip("Toggle between Profile Type and Category");
    for (QPushButton* b : {cmdAorD, cmdEorU, cmdCorP}) b->setMaximumWidth(24);
    imgClear = label("imgClear", QString());
    ShowPicture(imgClear, Picture::Clear, "Double-click to clear the Category and Profile Type filters");
    OnPictureClick(imgClear, [this] { imgClear_DblClick(); });
    imgPrintConfirmations = label("imgPrintConfirmations", QString());
    ShowPicture(imgPrintConfirmations, Picture::Print,
                "DoubleClick to Print Confirmations for Selected Logbook Entries (Complete and Pending Only)");
    OnPictureClick(imgPrintConfirmations, [this] { imgPrintConfirmations_DblClick(); });
    mnuContext = new QMenu(QStringLiteral("Context"), this);
    mnuContext->setObjectName("mnuContext");
    mnuContextPrintConfirmation = mnuContext->addAction(QStringLiteral("Print Confirmation"));
    mnuContextPrintConfirmation->setObjectName("mnuContextPrintConfirmation");
    txtLogSearch->installEventFilter(this);
}

// Handlers. Code that sets an option runs its handler through choose().
void LogbookPage::connectHandlers() {
    // The click signal is used for options and check boxes because setChecked does not emit it, so
    // code can set a button quietly or, with choose() or click(), run the handler too.
    for (const auto& [index, o] : optAccess) {
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy of
        // the key.
        const int i = index;
        connect(o, &QRadioButton::clicked, this, [this, i] { optAccess_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(optSelectDate[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSelectDate_Click(i); });
        connect(optStatus[size_t(i)], &QRadioButton::clicked, this, [this, i] { optStatus_Click(i); });
    }
    // This signal also fires when code changes the index, so a sort set by Loaded is stored like
    // one picked by the user. It stays silent when the index remains the same.
    connect(cboLogSort, &QComboBox::currentIndexChanged, this, [this] { cboLogSort_Click(); });
    connect(lblToday, &QLabel::linkActivated, this, [this] { lblToday_Click(); });
    connect(lblUpToday, &QLabel::linkActivated, this, [this] { lblUpToday_Click(); });
    connect(cmdGetToday, &QPushButton::clicked, this, [this] { cmdGetToday_Click(); });
    connect(cmdWhich, &QPushButton::clicked, this, [this] { cmdWhich_Click(); });
    connect(cmdCorP, &QPushButton::clicked, this, [this] { cmdCorP_Click(); });
    connect(chkElement, &QCheckBox::clicked, this, [this] { chkElement_Click(); });
    connect(chkNoCancels, &QCheckBox::clicked, this, [this] { chkNoCancels_Click(); });
    connect(cmdAorD, &QPushButton::clicked, this, [this] { cmdAorD_Click(); });
    connect(cmdEorU, &QPushButton::clicked, this, [this] { cmdEorU_Click(); });
    connect(cmdItinerary, &QPushButton::clicked, this, [this] { cmdItinerary_Click(); });
    connect(mnuContextPrintConfirmation, &QAction::triggered, this, [this] { mnuContextPrintConfirmation_Click(); });
    // Unlike currentIndexChanged, activated fires only for a choice made by the user. The combo
    // can therefore be refilled or set to -1 in code without running cboCategory_Click.
    connect(cboCategory, &QComboBox::activated, this, [this] { cboCategory_Click(); });
    connect(cboSearchProfileTypes, &QComboBox::currentIndexChanged, this, [this] { cboSearchProfileTypes_Click(); });
    connect(txtLogSearch, &QLineEdit::textChanged, this, [this] { txtLogSearch_Change(); });
    connect(datepickLogFrom, &QDateEdit::dateChanged, this, [this] { datepickLogFrom_Change(); });
    connect(datepickLogTo, &QDateEdit::dateChanged, this, [this] { datepickLogTo_Change(); });
    connect(pbSearch2, &QPushButton::clicked, this, [this] { SearchList(); });
    connect(pbThrough1, &QPushButton::clicked, this, [this] { pbThrough_Click(); });
    connect(pbNewLogEntry, &QPushButton::clicked, this, [this] { pbNewLogEntry_Click(); });
    connect(cboSelect2, &QComboBox::activated, this, [this] { cboSelect2_Click(); });
    // The handlers get the key by reference and pass it on to ComboTypeAhead, which can thus alter
    // it.
    InstallKeyPressFilter(cboSelect2, [this](int& key) { cboSelect2_KeyPress(key); });
    InstallKeyPressFilter(cboCategory, [this](int& key) { cboCategory_KeyPress(key); });
    // Entering the box selects its text, so that typing starts the name afresh.
    cboSelect2->installEventFilter(this);
}

// Handles Return in the quick search box and the selecting of text on entry; whatever is not
// consumed goes on to the base class.
bool LogbookPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == txtLogSearch) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter. Both become 13, the
        // code txtLogSearch_KeyPress tests for, and returning true ends the key here so that it
        // cannot also press a default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtLogSearch_KeyPress(13);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == txtLogSearch) {
        // The selection waits for the next turn of the event loop. Made at once, it would be lost
        // when focus comes from a mouse click, since the click that follows places the cursor and
        // drops the selection.
        QTimer::singleShot(0, txtLogSearch, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusIn && watched == cboSelect2) {
        QTimer::singleShot(0, this, [this] { cboSelect2_GotFocus(); });
    }
    return MainTabPage::eventFilter(watched, event);
}

// Fills the combo anew and, if asked, finds the former choice again by its text, because its
// position may have moved. A type chosen at position 3 that now stands at 5 is selected at 5; one
// that is gone falls back to position 0, or to -1 if the combo is empty.
void LogbookPage::RefillProfileTypes(bool keepChoice) {
    // The combo's click handler does nothing while it is being filled.
    cboSearchProfileTypes->setProperty("Tag", QStringLiteral("Loading"));
    // Position 0 counts as no choice, so only later positions are remembered. The text must be
    // read before GetOtherData refills the combo.
    const QString kept = keepChoice && cboSearchProfileTypes->currentIndex() > 0 ? cboSearchProfileTypes->currentText()
                                                                                   : QString();
    GetOtherData(QStringLiteral("ProType"), cboSearchProfileTypes, false, false, false);
    const int found = kept.isEmpty() ? -1 : cboSearchProfileTypes->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboSearchProfileTypes->setCurrentIndex(found >= 0 ? found : (cboSearchProfileTypes->count() > 0 ? 0 : -1));
    // An empty Tag lets cboSearchProfileTypes_Click clear the list again. It is reset only after
    // the index is set, because that change also runs the handler.
    cboSearchProfileTypes->setProperty("Tag", QString());
}

// Goes from the flag to the caption, while cmdWhich_Click goes from the caption to the flag.
void LogbookPage::ShowWhich() { cmdWhich->setText(App().Handover.LogbookArchive ? "Archive" : "Current"); }

void LogbookPage::Prepare() {
    const bool guestID = GetOption(opt::UseGuestID);
    optAccess[19]->setVisible(guestID);
    // Row 0 holds the headings; the same column serves for guest IDs or for notifications,
    // depending on the option.
    grdSearch2->setTextMatrix(0, kNotifyColumn, guestID ? "Guest ID" : "Notify");

    RefillProfileTypes(true);
    GetAllCategories(3, cboCategory, cboCategory->currentText());
    if (cboCategory->isVisible()) cboCategory->setFocus();
    host.setDefaultButton(pbSearch2);
}

void LogbookPage::ApplyOffered() {
    // Controls whose lists or windows another area provides stand hidden until it registers them.
    optAccess[9]->setVisible(MainWindowSources::hasGroupNames());
    chkElement->setVisible(MainWindowSources::hasElementLabels());
    const bool confirmations = ConfirmationsOffered();
    imgPrintConfirmations->setVisible(confirmations);
    mnuContextPrintConfirmation->setVisible(confirmations);
    // Both itinerary windows are needed, because the prompt decides at the click which one opens.
    // The button is only hidden here and not shown: selectByChanged shows it for last names and
    // guest IDs when both are registered.
    if (!Launcher::has(win::frmItinerary) || !Launcher::has(win::frmItineraryGI)) cmdItinerary->hide();
    // What the user may do with what is registered now.
    ApplyUser();
}

void LogbookPage::Loaded() {
    // With no option needing a prompt yet, the prompt starts empty; the category filter is
    // filled for nobody now and again at the logon.
    lblSelect2->clear();
    // Changing the first date copies it to the second, but only if it really changes, so the
    // second is set explicitly as well.
    datepickLogFrom->setDate(Clock::today());
    datepickLogTo->setDate(Clock::today());
    GetAllCategories(3, cboCategory, cboCategory->currentText());
    // Position 4 is "Reference Date and Name", whose code is 2. The index moves from 0 to 4, so
    // cboLogSort_Click runs and stores code and text; with only the heading row in the list it
    // stops there and starts no search.
    cboLogSort->setCurrentIndex(4);
}

void LogbookPage::Emptied() {
    // What the last user typed goes; the box's own handler has nothing to do for an empty list.
    const QSignalBlocker quiet(txtLogSearch);
    txtLogSearch->clear();
}

namespace {
// The bulk confirmations print on letterhead or plain paper as the confirmation style says.
const Report<GuestArrivalsPrint>& confirmationsReport() {
    // Read afresh at each call, so a changed style takes effect with the next print. Styles 0 and
    // 2 give the first report; 1 and anything else give the second.
    const qint16 style = App().Options.ConfirmationStyleSetting;
    return style == 0 || style == 2 ? rpt::lh::PrintGuestArrivals : rpt::obj::PrintGuestArrivals;
}
} // namespace

// The answer belongs to the report of the current style and can change with it. That is why the
// print handlers ask again, although ApplyOffered has already hidden or shown their controls.
bool LogbookPage::ConfirmationsOffered() const { return ReportOffered(confirmationsReport()); }

// Takes a snapshot of the tab for the search. The status, time frame, sort and "Select by" choice
// come from the fields the handlers keep, not from the buttons, so a button set without its
// handler would be missed here.
LogbookTabValues LogbookPage::TabValues() const {
    LogbookTabValues v;
    v.selectBy = LogSelectBy;
    // The captions of options 0 and 5 say which date is meant, arrival or departure and entry or
    // update, because cmdAorD_Click and cmdEorU_Click keep that state in the caption only.
    v.arrivalCaption = optAccess.at(0)->text();
    v.entryCaption = optAccess.at(5)->text();
    v.from = datepickLogFrom->date();
    v.to = datepickLogTo->date();
    v.searchText = txtLogSearch->text();
    // Tells a chosen line from none. With index -1 there is no item data, and comboData is then 0,
    // which alone would not show that nothing was chosen.
    v.comboChosen = cboSelect2->currentIndex() >= 0;
    v.comboText = cboSelect2->currentText();
    v.comboData = cboSelect2->currentData().toInt();
    // cboCategory holds categories or data-entry elements by turns, so its text has a meaning only
    // together with this caption and the element flag.
    v.filterCaption = lblCaption4->text();
    v.category = cboCategory->currentIndex() >= 0 ? cboCategory->currentText() : QString();
    v.element = chkElement->isChecked();
    v.profileTypeIndex = cboSearchProfileTypes->currentIndex();
    v.profileType = cboSearchProfileTypes->currentText();
    v.statusIndex = LogStatusIndex;
    v.noCancels = chkNoCancels->isChecked();
    v.dateFrameText = LogDateFrameText;
    v.sortText = LogSortText;
    return v;
}

// click() would do nothing on a disabled button, and such buttons are met in practice: choosing
// "Refer Date" disables the time frames, after which lblToday_Click still chooses "All Dates". The
// button is checked before the signal goes out, so that the handler finds the new state.
void LogbookPage::choose(QRadioButton* option) {
    // Also a disabled or already chosen option runs its click handler.
    option->setChecked(true);
    Q_EMIT option->clicked(true);
}

// The flag is cleared whatever the caption says, so both agree on the current logbook afterwards.
void LogbookPage::backToCurrent() {
    if (cmdWhich->text() == QLatin1String("Archive")) cmdWhich->setText(QStringLiteral("Current"));
    App().Handover.LogbookArchive = false;
}

// Changes the search row to suit a newly chosen option. Everything is first hidden and emptied,
// and then each case sets its prompt and shows what it needs; "None" has no case and leaves the
// row without a prompt or an input.
void LogbookPage::selectByChanged(int index) {
    App().User.SearchStatusTexts[2] = QStringLiteral(" 0 Entries were selected.");
    SetSearchStatus(QString::number(MainListNumber(MainList::Logbook)), false, [this](const QString& text) { host.showStatus(text); }, App().User);
    // Undoes the lock that showDates may have left from the previous option; the date cases lock
    // it again below.
    fraDateFrame->setEnabled(true);
    LogSelectBy = index;
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, txtLogSearch, datepickLogFrom, datepickLogTo, pbThrough1,
                                                      cboSelect2, cmdItinerary})
        w->hide();
    // What was typed for one option must not serve for the next, such as a last name left over as
    // a room number.
    txtLogSearch->clear();
    host.setDefaultButton(pbSearch2);
    const bool itineraries = Launcher::has(win::frmItinerary) && Launcher::has(win::frmItineraryGI);
    auto showText = [this](bool withItinerary) {
        Label2->show();
        txtLogSearch->show();
        if (withItinerary) cmdItinerary->show();
        txtLogSearch->setFocus();
    };
    auto showDates = [this] {
        datepickLogFrom->show();
        pbThrough1->show();
        datepickLogTo->show();
        // A selection by dates goes with "All Dates". Choosing it through its handler also brings
        // LogDateFrame to 2 and updates its text, and the frame then stays locked until another
        // option is chosen.
        choose(optSelectDate[2]);
        fraDateFrame->setEnabled(false);
    };
    switch (index) {
    case 0:
        // The prompts set here are compared word for word in cmdAorD_Click, cmdEorU_Click and
        // cmdItinerary_Click, so they have to be kept identical there.
        lblSelect2->setText(optAccess[0]->text() == QLatin1String("Arrival Date") ? "Select Arrival Date:"
                                                                                  : "Select Departure:");
        showDates();
        break;
    case 1:
        lblSelect2->setText("Select Concierge:");
        GetAllConcierges(cboSelect2, false, false, false, true);
        cboSelect2->show();
        cboSelect2->setFocus();
        break;
    case 2:
        lblSelect2->setText("Enter Last Name:");
        showText(itineraries);
        break;
    case 3:
        lblSelect2->setText("Enter First Name:");
        showText(false);
        break;
    case 4:
        lblSelect2->setText("Enter Room Number:");
        showText(false);
        break;
    case 5:
        lblSelect2->setText(optAccess[5]->text() == QLatin1String("Entry Date") ? "Select Entry Date:"
                                                                                : "Select Update Date:");
        showDates();
        break;
    case 6:
        lblSelect2->setText("Select Refer Date:");
        showDates();
        break;
    case 8:
        lblSelect2->setText("Enter Logbook ID:");
        showText(false);
        break;
    case 9: {
        lblSelect2->setText("Select Group Name:");
        cboSelect2->clear();
        // Without a list of groups the combo is simply left empty.
        if (const auto groups = MainWindowSources::groupNames())
            for (const GroupName& g : *groups) cboSelect2->addItem(g.name, g.id);
        // The first item added to an empty combo becomes current by itself. Setting -1 removes
        // that, so that no group counts as chosen until the user picks one.
        cboSelect2->setCurrentIndex(-1);
        cboSelect2->show();
        cboSelect2->setFocus();
        break;
    }
    case 19:
        lblSelect2->setText("Enter Guest ID:");
        showText(itineraries);
        Ui().doEvents();
        break;
    default:
        lblSelect2->setText(QString());
        break;
    }
}

// Stores the sort and, if a list is showing, fetches it again in the new order. While a preset is
// under way it does nothing.
void LogbookPage::cboLogSort_Click() {
    if (presetting()) return;
    if (cboLogSort->currentIndex() < 0) cboLogSort->setCurrentIndex(0); // runs this handler again
    if (cboLogSort->currentIndex() < 0) return;
    LogSortCode = cboLogSort->currentData().toInt();
    LogSortText = cboLogSort->currentText();
    // A grid with fewer than two rows has only its headings, so there is nothing to sort and the
    // new code just waits for the next search.
    if (grdSearch2->rows() < 2) return;
    MainWindowLists::ClearCurrentList();
    // The due list is made by criteria of its own, which the controls do not show afterwards, so
    // it must be repeated by its own handler.
    if (LogListKind == QLatin1String("DueAndOver")) cmdGetToday_Click();
    else SearchList();
}

// Sets up the tab as if the user had chosen today's date by hand, then searches. The "Select by"
// option comes first because it rebuilds the search row; the dates follow, the first before the
// second, since changing the first overwrites the second.
void LogbookPage::lblToday_Click() {
    choose(optAccess[6]);
    choose(optSelectDate[2]);
    // The option decides whether the list starts with all entries or just the open ones.
    choose(optStatus[GetOption(opt::StartWithTodayAll) ? 2 : 0]);
    cboCategory->setCurrentIndex(-1);
    datepickLogFrom->setDate(Clock::today());
    datepickLogTo->setDate(Clock::today());
    backToCurrent();
    SearchList();
}

void LogbookPage::lblUpToday_Click() {
    choose(optAccess[6]);
    choose(optSelectDate[2]);
    choose(optStatus[2]);
    cboCategory->setCurrentIndex(-1);
    datepickLogFrom->setDate(Clock::today());
    datepickLogTo->setDate(Clock::today());
    backToCurrent();
    LogbookCriteria criteria;
    criteria.selectBy = LogbookCriteria::SelectBy::UpdatedToday;
    // The two numbers are the sort code and the time frame: 2 sorts by reference date and name,
    // and 2 is "All Dates". The sort chosen in the combo is therefore not used for this list.
    RunLogbookSearch(2, 2, criteria);
}

// Lists the due and overdue entries with criteria of its own. Both refusals come before the first
// change, so a refused user keeps the list and the settings as they were.
void LogbookPage::cmdGetToday_Click() {
    if (isGuestViewer()) {
        Ui().msgBox(kGuestRefusal);
        return;
    }
    if (!HoldsRight(App().User, right::logbook::ShowDueAndOverdue)) {
        Ui().msgBox(RightRefusal(right::logbook::ShowDueAndOverdue));
        return;
    }
    // Remembered so that a later change of sort repeats this list and not an ordinary search.
    LogListKind = QStringLiteral("DueAndOver");
    stampActivityLogbookPage();
    clsMousePtr hourglass;
    backToCurrent();
    // Must come before the category is emptied: the handler refills cboCategory with categories in
    // place of elements, and only then does -1 leave it without a choice.
    if (chkElement->isChecked()) chkElement->click(); // unticked through its handler
    cboCategory->setCurrentIndex(-1);
    MainWindowLists::setIdLabel(MainIdLabel::Logbook, QStringLiteral("0"));
    choose(optStatus[0]);
    choose(optSelectDate[2]);
    choose(optAccess[7]);
    LogbookCriteria criteria;
    criteria.selectBy = LogbookCriteria::SelectBy::DueAndOverdue;
    SelectionDescription = "Where Status is Open and Reference Date is less than or equal to " +
                                QLocale::system().toString(Clock::today(), QLocale::ShortFormat);
    // The time frame is 2 by now, because choosing "All Dates" above ran its handler; the sort is
    // whatever the user last picked.
    RunLogbookSearch(LogSortCode, LogDateFrame, criteria);
    // The status goes back to "All" after the list is filled. Its handler would normally clear the
    // list, so the flag holds that back and the new rows stay.
    m_presetting = true;
    choose(optStatus[2]);
    m_presetting = false;
}

// Switches between the two logbooks. The list is cleared first, as its rows came from the one
// being left. The target is worked out before the caption changes, because the caption is the
// state; colour, weight and flag then all follow the same value.
void LogbookPage::cmdWhich_Click() {
    MainWindowLists::ClearCurrentList();
    const bool toArchive = cmdWhich->text() == QLatin1String("Current");
    cmdWhich->setText(toArchive ? QStringLiteral("Archive") : QStringLiteral("Current"));
    QPalette palette = cmdWhich->palette();
    palette.setColor(QPalette::ButtonText, toArchive ? QColor(Qt::red) : QColor(Qt::black));
    cmdWhich->setPalette(palette);
    QFont font = cmdWhich->font();
    font.setBold(toArchive);
    cmdWhich->setFont(font);
    App().Handover.LogbookArchive = toArchive;
}

// Swaps the optional filter between category and profile type. From "Category" it goes to the
// profile types; from any other caption it returns to cboCategory, filled with elements if the
// element box is ticked and with categories if not.
void LogbookPage::cmdCorP_Click() {
    try {
        if (lblCaption4->text() == QLatin1String("Category (Opt):")) {
            lblCaption4->setText(QStringLiteral("Profile Type (Opt):"));
            lblCaption4->setProperty("Tag", QStringLiteral("Profile"));
            cboSearchProfileTypes->show();
            cboCategory->hide();
        } else {
            // Forgetting the profile mark matters later: unticking the element box will then bring
            // back the categories and not the profile types.
            lblCaption4->setProperty("Tag", QString());
            if (chkElement->isChecked()) {
                lblCaption4->setText(QStringLiteral("DE Element:"));
                cboCategory->clear();
                if (const auto labels = MainWindowSources::elementLabels()) cboCategory->addItems(*labels);
                cboCategory->setCurrentIndex(-1);
            } else {
                lblCaption4->setText(QStringLiteral("Category (Opt):"));
                GetAllCategories(3, cboCategory, cboCategory->currentText());
            }
            cboCategory->show();
            cboSearchProfileTypes->hide();
        }
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdCorP_Click"), kFormLogbookPage, asProcError(e));
    }
}

// Ticking fills cboCategory with the element labels, and unticking restores the filter that stood
// there before. The Tag of lblCaption4 survives the ticking, so a user who came from "Profile Type
// (Opt):" gets that caption and its combo back.
void LogbookPage::chkElement_Click() {
    MainWindowLists::ClearCurrentList();
    const bool profile = lblCaption4->property("Tag").toString() == QLatin1String("Profile");
    if (chkElement->isChecked()) {
        cboSearchProfileTypes->hide();
        lblCaption4->setText(QStringLiteral("DE Element:"));
        cboCategory->clear();
        if (const auto labels = MainWindowSources::elementLabels()) cboCategory->addItems(*labels);
        cboCategory->setCurrentIndex(-1);
    } else if (!profile) {
        lblCaption4->setText(QStringLiteral("Category (Opt):"));
        GetAllCategories(3, cboCategory, cboCategory->currentText());
    } else {
        lblCaption4->setText(QStringLiteral("Profile Type (Opt):"));
    }
    const bool typesShown = !chkElement->isChecked() && profile;
    cboSearchProfileTypes->setVisible(typesShown);
    cboCategory->setVisible(!typesShown);
}

// Only the captions change, as they are the record of which date is meant. The prompt is adjusted
// just when it shows the matching text, so a prompt that belongs to another option, such as a room
// number, is left alone.
void LogbookPage::cmdAorD_Click() {
    const bool toDeparture = optAccess[0]->text() == QLatin1String("Arrival Date");
    optAccess[0]->setText(toDeparture ? QStringLiteral("Departure") : QStringLiteral("Arrival Date"));
    if (toDeparture && lblSelect2->text() == QLatin1String("Select Arrival Date:"))
        lblSelect2->setText(QStringLiteral("Select Departure:"));
    else if (!toDeparture && lblSelect2->text() == QLatin1String("Select Departure:"))
        lblSelect2->setText(QStringLiteral("Select Arrival Date:"));
}

void LogbookPage::cmdEorU_Click() {
    const bool toUpdate = optAccess[5]->text() == QLatin1String("Entry Date");
    optAccess[5]->setText(toUpdate ? QStringLiteral("Update Date") : QStringLiteral("Entry Date"));
    if (toUpdate && lblSelect2->text() == QLatin1String("Select Entry Date:"))
        lblSelect2->setText(QStringLiteral("Select Update Date:"));
    else if (!toUpdate && lblSelect2->text() == QLatin1String("Select Update Date:"))
        lblSelect2->setText(QStringLiteral("Select Entry Date:"));
}

void LogbookPage::cmdItinerary_Click() {
    if (!HoldsRight(App().User, right::logbook::PrintGuestItineraries)) {
        Ui().msgBox(RightRefusal(right::logbook::PrintGuestItineraries));
        return;
    }
    // The prompt tells which search is active. "Enter Guest ID:" opens the guest ID window and any
    // other prompt opens the general one; both get the typed text to start with.
    const bool byGuestID = lblSelect2->text() == QLatin1String("Enter Guest ID:");
    OpenModal(byGuestID ? win::frmItineraryGI : win::frmItinerary, host.window(), txtLogSearch->text());
    stampActivityLogbookPage();
}

void LogbookPage::showConfirmations(bool direct) {
    // Without preview only the current row; the list's entries as the logbook it reads holds them.
    const std::optional<GuestArrivalsPrint> value =
        GuestArrivalsOfList(*grdSearch2, direct, App().Handover.LogbookArchive);
    // Without a value there is nothing to print, and no print window is requested.
    if (!value) return;
    // A list of guests: mailed to no one of them.
    const QString caption = QStringLiteral("Guest Arrivals");
    if (direct) RequestPrintModeless(confirmationsReport(), *value, host.window(), caption);
    else RequestPrint(confirmationsReport(), *value, host.window(), caption);
}

void LogbookPage::imgPrintConfirmations_DblClick() {
    // Asked again here, since the style may have changed after the picture was shown.
    if (!ConfirmationsOffered()) return;
    if (isGuestViewer()) {
        Ui().msgBox(kGuestRefusal);
        return;
    }
    if (!HoldsRight(App().User, right::logbook::PrintConfirmationsForSelected)) {
        Ui().msgBox(RightRefusal(right::logbook::PrintConfirmationsForSelected));
        return;
    }
    FlexGrid* grid = grdSearch2;
    if (grid->rows() < 2) {
        Ui().msgBox(QStringLiteral("Please <Search> for the Logbook Entries\rbefore attempting to print this list.  Thank you."));
    } else if (!m_confirmationsBusy) {
        grid->setHighLight(false);
        // Keeps a second double-click from starting another print while the first is still in
        // hand. The catch below swallows a standard exception, so the flag is cleared after a
        // failure too.
        m_confirmationsBusy = true;
        try {
            showConfirmations(false);
        } catch (const std::exception&) {
        }
        m_confirmationsBusy = false;
    }
    stampActivityLogbookPage();
}

void LogbookPage::mnuContextPrintConfirmation_Click() {
    if (m_contextPrintBusy || !ConfirmationsOffered()) return;
    m_contextPrintBusy = true;
    // The flag holds just for this one print. It is set before the request and taken back after
    // it, also when a standard exception is thrown, so that later prints do not inherit it.
    App().Print.PrintDirectFlag = true;
    try {
        showConfirmations(true);
    } catch (const std::exception&) {
    }
    App().Print.PrintDirectFlag = false;
    m_contextPrintBusy = false;
}

void LogbookPage::imgClear_DblClick() {
    // The two combos express "no filter" differently: -1 for the category, but position 0 for the
    // profile type, which is only set if the combo has any items.
    cboCategory->setCurrentIndex(-1);
    if (cboSearchProfileTypes->count() > 0) cboSearchProfileTypes->setCurrentIndex(0);
}

void LogbookPage::cboCategory_Click() { MainWindowLists::ClearCurrentList(); }

void LogbookPage::cboCategory_KeyPress(int& key) {
    ComboTypeAhead(cboCategory, key);
    MainWindowLists::ClearCurrentList();
}

void LogbookPage::cboSelect2_KeyPress(int& key) {
    ComboTypeAhead(cboSelect2, key);
    MainWindowLists::ClearCurrentList();
}

void LogbookPage::chkNoCancels_Click() { MainWindowLists::ClearCurrentList(); }

void LogbookPage::cboSearchProfileTypes_Click() {
    // A filled Tag means that RefillProfileTypes is at work; its index changes are no choice of
    // the user and leave the list as it is.
    if (cboSearchProfileTypes->property("Tag").toString().isEmpty()) MainWindowLists::ClearCurrentList();
    host.setDefaultButton(pbSearch2);
}

// Keeps both forms of the choice: the index goes to the due list's search, and the caption goes
// out through TabValues.
void LogbookPage::optSelectDate_Click(int index) {
    LogDateFrame = index;
    LogDateFrameText = optSelectDate[size_t(index)]->text();
    MainWindowLists::ClearCurrentList();
}

void LogbookPage::optStatus_Click(int index) {
    LogStatusIndex = index;
    // A preset status is recorded like any other but spares the list, which cmdGetToday_Click
    // relies on after filling it.
    if (!presetting()) MainWindowLists::ClearCurrentList();
}

void LogbookPage::txtLogSearch_Change() { host.setDefaultButton(pbSearch2); }

void LogbookPage::txtLogSearch_KeyPress(int key) {
    if (key == 13) SearchList();
}

void LogbookPage::datepickLogFrom_Change() {
    // A new first date starts a one-day range: with 1 to 5 March showing, changing the first to 3
    // March gives 3 to 3 March. The second date can then be moved on its own, as its handler does
    // not touch the first.
    datepickLogTo->setDate(datepickLogFrom->date());
    host.setDefaultButton(pbSearch2);
}

void LogbookPage::datepickLogTo_Change() { host.setDefaultButton(pbSearch2); }

void LogbookPage::ApplyUser() {
    // Nobody but a read-only user (the guest viewer too) is offered the logbook's add button.
    pbNewLogEntry->setVisible(!App().User.IsReadOnly && Launcher::has(win::frmLogbook));
}

// Columns 0 to 7 can be sorted by their heading. Column 8 joins them only while the element box is
// ticked; otherwise it shows notes.
bool LogbookPage::headerSorts(MainGrid, int col) const { return col <= 7 || (col == 8 && chkElement->isChecked()); }

CellTextBox LogbookPage::cellTextBox(MainGrid, int row, int col) const {
    CellTextBox box;
    // Column 10 holds the entry's number, which cellTextDoubleClicked later uses to find the row
    // again.
    box.tag = grdSearch2->textMatrix(row, 10);
    box.wholeNote = col == 8;
    // The note column shows the entry's whole note, unless it shows a data-entry element.
    if (box.wholeNote && !(chkElement->isChecked() && cboCategory->currentIndex() >= 0))
        box.more = [id = box.tag.toInt(), which = cmdWhich->text()] { return GetTheLogText(id, which); };
    return box;
}

void LogbookPage::listDoubleClicked(MainGrid, int row) { openEntry(row); }

bool LogbookPage::cellTextDoubleClicked(MainGrid, const QString& tag) {
    App().Handover.CurrentContactID = 0;
    const qint32 id = tag.toInt();
    FlexGrid* g = grdSearch2;
    // Row 0 is the heading row and can stand for "not found". The loop ends at the first row whose
    // number matches, and the row is looked up afresh because only the number is handed in.
    int row = 0;
    for (int r = g->fixedRows(); r < g->rows() && row == 0; ++r)
        if (g->textMatrix(r, 10).toInt() == id) row = r;
    if (row > 0) openEntry(row);
    return true;
}

std::pair<QMenu*, QAction*> LogbookPage::listMenu(MainGrid, int) {
    // Two null pointers tell the caller that there is no menu for this list.
    if (!ConfirmationsOffered()) return {nullptr, nullptr};
    return {mnuContext, mnuContextPrintConfirmation};
}

QString LogbookPage::searchDescription() const { return SelectionDescription; }

bool LogbookPage::listPrintOffered() const { return ReportOffered(rpt::obj::PrintLogbookList); }

void LogbookPage::printList() {
    FlexGrid& grid = *grdSearch2;
    // One row is just the headings, so there is nothing to print.
    if (grid.rows() <= 1) return;
    // The print describes the search that filled the list.
    App().Print.SearchCriteriaText = SelectionDescription;
    if (!ReportOffered(rpt::obj::PrintLogbookList)) return;
    // A print holds the whole list, not only the rows read so far: its rows with the entries'
    // numbers (column 10), which logbook it reads and whether it shows a data-entry element in
    // place of the note.
    grid.fetchAllRows();
    LogbookListPrint list;
    list.criteria = SelectionDescription;
    list.whichLog = cmdWhich->text();
    // Ticking the box is not enough: an element must also be chosen, the same condition by which
    // cellTextBox decides whether column 8 shows an element.
    list.elementMode = chkElement->isChecked() && cboCategory->currentIndex() >= 0;
    std::vector<QStringList> rows;
    GridTexts(grid, list.headings, rows);
    list.rows.reserve(rows.size());
    // Values in braces are evaluated from left to right, so the number is read before the cells
    // are moved away. A row with fewer than eleven cells gives an empty text and so the number 0.
    for (QStringList& cells : rows) list.rows.push_back({cells.value(10).toInt(), std::move(cells)});
    RequestPrint(rpt::obj::PrintLogbookList, list, host.window(), QStringLiteral("Logbook List"));
}
} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_LogbookPageUi.cpp"
