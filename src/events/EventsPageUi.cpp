/*
 * Runs the Events tab: choosing a search, listing the events found, opening the event editor and
 * printing the guest lists. A select-by option sets SelectBy and the sort box sets SortCode;
 * search() joins them with the type and the dates or text into an EventCriteria, and the grid
 * reads its rows from the pages opened for it. The same search stores SearchDescription, which
 * printList() uses later. Buttons are shown by what is registered or offered, while the user's
 * rights are checked on the click. Guest lists take a path of their own, through the hidden
 * grdEvents to a report.
 */
#include "events/EventsPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/ListPages.h"
#include "common/MainIcons.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "common/modFlexGridSort.h"
#include "events/EventGuestLists.h"
#include "events/EventSearch.h"
#include "events/EventTypes.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/EventPrints.h"
#include "requests/MainListPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmEvent.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QSignalBlocker>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {

// A listed event as a grid row.
FlexGridRow gridRowOfEventsPage(EventListRow&& row) {
    FlexGridRow r;
    // The texts are moved out, not copied, so the row passed in is spent after this.
    r.cells.assign(std::make_move_iterator(row.cells.begin()), std::make_move_iterator(row.cells.end()));
    r.back = vb::colorFromNumber(row.backColor);
    r.lookColumns = EventListRow::Columns;
    return r;
}

} // namespace

EventsPage::EventsPage(MainWindowHost& owner) : MainTabPage(owner, "tabPageEvents", "Events") {
    fraSelectBy = frame("fraOneOfMany(4)", "Select by");
    // The options are keyed by the numbers that EventCriteria::kind takes, so a chosen index can
    // go into the criteria unchanged.
    optAccess = selectByOptions(
        fraSelectBy, {{20, "Event Date"}, {21, "Event Name"}, {22, "Location"}, {23, "Updated Date"}, {24, "None"}}, 5);
    optAccess[24]->setChecked(true);

    lblSelect1 = label("lblSelect(1)", "Enter Event Name:");
    txtEventSearch = lineEdit("txtEventSearch");
    datepickEventsFrom = datePicker("datepickEventsFrom");
    pbThrough0 = button("pbThrough(0)", "Through", mainicon::Through);
    datepickEventsTo = datePicker("datepickEventsTo");
    imgClearEvent = button("imgClearEvent", QString());
    ShowPicture(imgClearEvent, Picture::Clear, "Clear the Event Type");
    imgClearEvent->setFlat(true);
    cboSelect1 = comboBox("cboSelect(1)");
    cboSelect1->hide();
    lblType = label("lblCaption(109)", "Event Type (Optional):");
    cboEventType = comboBox("cboEventType");
    lblSort = label("lblEventSort", "Sort By:");
    cboEventSort = comboBox("cboEventSort");
    pbSearch1 = button("pbSearch(1)", "Search", mainicon::Search);
    pbNewEvent = button("pbNewEvent", "Add an &Event", mainicon::NewEvent);
    pbImportEvents = button("pbImportEvents", "Import Events", mainicon::ImportEvents);
    grdSearch1 = grid(MainGrid::Events);
    grdEvents = grid(MainPageGrid::GuestEvents);
    // Stays hidden in this code: it holds the guest list rows under one heading row, and its row
    // count tells cmdPrintGL_Click whether any event was found.
    grdEvents->hide();
    grdEvents->setCols(10);
    grdEvents->setRows(1);
    fraGuestLists = frame("fraOneOfMany(8)", " Guest Lists ");
    const char* glCaptions[] = {"Continuous", "Limited Dates", "Future Events"};
    const char* glTips[] = {"Will List Events with No Starting or Ending Date",
                            "Will List Events with With Starting Date of -7 to + 21 Days (Or Selected Dates)",
                            "Will List Events with With Starting Date Greater Than 21 Days from Today"};
    auto* guestLists = new QHBoxLayout(fraGuestLists);
    for (int i = 0; i < 3; ++i) {
        cmdPrintGL[size_t(i)] = new QPushButton(QString::fromLatin1(glCaptions[i]), fraGuestLists);
        cmdPrintGL[size_t(i)]->setObjectName(QStringLiteral("cmdPrintGL(%1)").arg(i));
        cmdPrintGL[size_t(i)]->setToolTip(QString::fromLatin1(glTips[i]));
        guestLists->addWidget(cmdPrintGL[size_t(i)]);
        connect(cmdPrintGL[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPrintGL_Click(i); });
    }
    // Both paper options have the frame as parent, so Qt lets only one of them be checked. The
    // print therefore needs to ask only about optPaper[0].
    optPaper[0] = new QRadioButton("Plain Paper", fraGuestLists);
    optPaper[0]->setObjectName("optPaper(0)");
    optPaper[1] = new QRadioButton("Letterhead", fraGuestLists);
    optPaper[1]->setObjectName("optPaper(1)");
    optPaper[0]->setChecked(true);
    guestLists->addWidget(optPaper[0]);
    guestLists->addWidget(optPaper[1]);
    offerGuestLists();
    // Events are not imported: the button is its rights check only.
    pbImportEvents->setText("Import  Events");
    connect(pbImportEvents, &QPushButton::clicked, this, [this] { pbImportEvents_Click(); });
    for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int>>{
             {"Event Name", 20}, {"Event Date", 21}, {"Location", 22}, {"Type of Event", 23}, {"Low Price", 24},
             {"High Price", 25}})
        cboEventSort->addItem(text, code);
    // Uses clicked and not toggled: setChecked does not emit clicked, so checking an option in
    // selectByChanged does not run the handler again.
    for (const auto& [index, o] : optAccess)
        connect(o, &QRadioButton::clicked, this, [this, i = index] { optAccess_Click(i); });
    connect(pbSearch1, &QPushButton::clicked, this, [this] { pbSearch_Click(); });
    connect(pbNewEvent, &QPushButton::clicked, this, [this] { pbNewEvent_Click(); });
    connect(pbThrough0, &QPushButton::clicked, this, [this] { pbThrough_Click(); });
    // Connected after the items are added, because the first item put into an empty box can become
    // the current one and would already run sortChanged.
    connect(cboEventSort, &QComboBox::currentIndexChanged, this, [this] { sortChanged(); });
    // Index -1 means no type is chosen, and search() then leaves the criteria's type unset.
    connect(imgClearEvent, &QPushButton::clicked, this, [this] { cboEventType->setCurrentIndex(-1); });
    InstallKeyPressFilter(cboEventType, [this](int& key) { ComboTypeAhead(cboEventType, key); });
    connect(datepickEventsFrom, &QDateEdit::dateChanged, this, [this] { datepickEventsFrom_Change(); });
    connect(datepickEventsTo, &QDateEdit::dateChanged, this, [this] { datepickEventsTo_Change(); });
    // The dates show while a date option is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{datepickEventsFrom, pbThrough0, datepickEventsTo}) w->hide();

    // The entry row: the name box, or the two dates with the "Through" button between them.
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(lblSelect1);
    entryRow->addWidget(txtEventSearch, 1);
    entryRow->addWidget(datepickEventsFrom);
    entryRow->addWidget(pbThrough0);
    entryRow->addWidget(datepickEventsTo);
    entryRow->addWidget(cboSelect1, 1);
    entryRow->addWidget(imgClearEvent);

    auto* choices = new QHBoxLayout;
    choices->addWidget(lblType);
    choices->addWidget(cboEventType, 1);
    choices->addSpacing(12);
    choices->addWidget(lblSort);
    choices->addWidget(cboEventSort, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch1);
    buttons->addWidget(pbNewEvent);
    buttons->addWidget(pbImportEvents);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fraSelectBy);
    left->addLayout(entryRow);
    left->addLayout(choices);
    left->addWidget(fraGuestLists);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The only stretch factor in this layout, so the search grid takes the spare height. The
    // hidden grid below it takes up no room.
    layout->addWidget(grdSearch1, 1);
    layout->addWidget(grdEvents);
}

void EventsPage::Prepare() { host.setDefaultButton(pbSearch1); }

void EventsPage::ApplyOffered() {
    // The add button stands hidden until the editor is registered.
    pbNewEvent->setVisible(Launcher::has(win::frmEvent));
    // Asked again here, since the constructor's answer holds only for what was offered at that
    // time.
    offerGuestLists();
}

void EventsPage::Loaded() {
    // With no option needing a prompt yet, the prompt starts empty.
    lblSelect1->clear();
    datepickEventsFrom->setDate(Clock::today());
    datepickEventsTo->setDate(Clock::today());
    loadTypes();
    cboEventSort->setCurrentIndex(cboEventSort->count() > 0 ? 0 : -1);
}

void EventsPage::Emptied() {
    // What the last user typed goes; the box's own handler has nothing to do for an empty list.
    const QSignalBlocker quiet(txtEventSearch);
    txtEventSearch->clear();
}

void EventsPage::listDoubleClicked(MainGrid, int row) {
    MainWindowLists::setIdLabel(MainIdLabel::Event, grdSearch1->textMatrix(row, 11));
    // Column 11 holds the event's ID, as eventRow lays out the cells. Text that is no number gives
    // 0, the value pbNewEvent_Click passes for a new event.
    OpenModal(win::frmEvent, host.window(), {grdSearch1->textMatrix(row, 11).trimmed().toInt(), MainListEventNavigator()});
}

bool EventsPage::listPrintOffered() const { return ReportOffered(rpt::obj::PrintEventList); }

void EventsPage::printList() {
    // Row 0 is the heading, so a single row means an empty list.
    if (grdSearch1->rows() <= 1) return;
    // The print describes the search that filled the list.
    App().Print.SearchCriteriaText = SearchDescription;
    if (!ReportOffered(rpt::obj::PrintEventList)) return;
    // A print holds the whole list, not only the rows read so far.
    grdSearch1->fetchAllRows();
    RequestPrint(rpt::obj::PrintEventList, ListPrintOf(*grdSearch1, SearchDescription), host.window(),
                 QStringLiteral("Event List"));
}

// Catches here because an exception must not leave a slot and pass through Qt's signal code.
void EventsPage::optAccess_Click(int index) {
    try {
        MainWindowLists::ClearCurrentList();
        selectByChanged(index);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("optAccess_Click"), QStringLiteral("frmSearch"), asProcError(e));
    }
}

void EventsPage::pbSearch_Click() {
    // With nobody signed on, the click leads to the log-on and ends there; the search is not taken
    // up again afterwards.
    if (App().User.CurrentConcierge.trimmed().isEmpty()) {
        host.logOn();
        return;
    }
    clsMousePtr hourglass;
    App().LastActivityTime = Clock::now();
    if (FlexGrid* current = MainWindowLists::currentListGrid()) current->setHighLight(false);
    search();
}

void EventsPage::pbNewEvent_Click() {
    const UserState& user = App().User;
    App().LastActivityTime = Clock::now();
    if (!Launcher::has(win::frmEvent)) return;
    auto say = [](const QString& text) { Ui().msgBox(text); };
    // The order of the checks decides which refusal is shown and whom it reaches. A restricted
    // user is refused even with IsAuthorized set. IsAuthorized skips the rights check and the
    // SecureEventsFlag check, but not the one for "Guest Viewer".
    if (user.IsRestricted) return say("As a Restricted User you are not authorized\rto maintain event information.");
    const Right maintain = right::events::AddMaintainEventInformation;
    if (!user.IsAuthorized && !CheckSecurity(maintain, App().User)) return say(RightRefusal(maintain));
    if (user.CurrentConcierge == QLatin1String("Guest Viewer"))
        return say("As a Guest Viewer you are not\rauthorized to maintain event\rinformation.");
    // A second lock on top of the right: with SecureEventsFlag on, a user who passed CheckSecurity
    // is still refused without IsAuthorized.
    if (!user.IsAuthorized && App().Options.SecureEventsFlag)
        return say("Event maintenance security has been selected\rand you are not authorized to maintain event\rinformation.");
    MainWindowLists::ClearCurrentList();
    // ID 0 stands for a new event here; listDoubleClicked passes the ID of an existing one.
    OpenModal(win::frmEvent, host.window(), {0, MainListEventNavigator()});
    App().LastActivityTime = Clock::now();
}

// Makes the window a single day: with a start of 5 March the end becomes 5 March too. The focus
// then moves to the search button, ready to be pressed.
void EventsPage::pbThrough_Click() {
    datepickEventsTo->setDate(datepickEventsFrom->date());
    pbSearch1->setFocus();
}

void EventsPage::sortChanged() {
    if (host.presettingLists()) return;
    // Going from no choice to the first item emits the signal again, so this function runs once
    // more inside itself. The inner call finds a valid index and ends; the outer one then repeats
    // the same sort.
    if (cboEventSort->currentIndex() < 0) cboEventSort->setCurrentIndex(0);
    SortCode = cboEventSort->currentData().toInt();
    SortText = cboEventSort->currentText();
    // The rows on screen follow at once: the event date by its hidden sort column, the prices
    // as numbers.
    static const std::map<int, int> columns = {{20, 0}, {21, 12}, {22, 7}, {23, 9}, {24, 5}, {25, 6}};
    // at() throws for a code without an entry, so an item added to cboEventSort needs its column
    // here as well. Code 21 leads to column 12, whose "yyyy/mm/dd" text sorts by date, and not to
    // column 2, whose short form follows the workstation's settings.
    const int column = columns.at(SortCode);
    // As text "10.00" would come before "9.00"; compared as numbers, 9 comes first.
    if (column == 5 || column == 6) SortFlexGrid(*grdSearch1, {column}, {false}, {true});
    else grdSearch1->sortByColumn(column);
}

void EventsPage::pbImportEvents_Click() {
    const UserState& user = App().User;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::events::ImportEvents, App().User))
        Ui().msgBox(RightRefusal(right::events::ImportEvents));
}

namespace {
// What one guest list button prints: its list, a report for each paper and the caption. The
// reports are held by reference, so they must outlive this table.
struct GuestHandout {
    GuestEventList list;
    const Report<GuestEventsPrint>& plain;
    const Report<GuestEventsPrint>& letterhead;
    const char* caption;
};
// The position is the button's index, so this table must keep the order of glCaptions and glTips
// in the constructor.
const GuestHandout kHandouts[] = {
    {GuestEventList::Continuous, rpt::obj::PrintEventContinuous, rpt::lh::PrintEventContinuous, "On-Going Events"},
    {GuestEventList::LimitedDates, rpt::obj::PrintEventHeadliner, rpt::lh::PrintEventHeadliner, "Headliner Events"},
    {GuestEventList::Future, rpt::obj::PrintEventFuture, rpt::lh::PrintEventFuture, "Future Events"}};
} // namespace

// A button shows when at least one of its two papers has an offered report, and the frame goes
// when no button is left. A visible button thus does not promise both papers, which is why
// cmdPrintGL_Click asks again about the one chosen.
void EventsPage::offerGuestLists() {
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const bool offered = ReportOffered(kHandouts[i].plain) || ReportOffered(kHandouts[i].letterhead);
        cmdPrintGL[size_t(i)]->setVisible(offered);
        any = any || offered;
    }
    fraGuestLists->setVisible(any);
}

void EventsPage::cmdPrintGL_Click(int index) {
    if (index < 0 || index > 2) return;
    // Keeps a second click, handled while a message box runs its own event loop, from refilling
    // grdEvents under the first. Such a click only renews the activity time. The rights refusal
    // returns before the flag is raised, so it has nothing to reset.
    if (!m_printingGL) {
        const UserState& user = App().User;
        if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::events::PrintGuestLists, App().User)) {
            Ui().msgBox(RightRefusal(right::events::PrintGuestLists));
            return;
        }
        m_printingGL = true;
        const GuestHandout& handout = kHandouts[index];
        if (handout.list == GuestEventList::Continuous) UpdateEventDates();
        // Back to the heading alone, so that rows left from an earlier list cannot count as found
        // when the read gives nothing.
        grdEvents->setRows(1);
        // The pickers bound the limited-dates list while they show (a date option is chosen);
        // else the list covers a week back to three weeks ahead, as its heading says.
        const bool picked = !datepickEventsFrom->isHidden();
        const QDate today = Clock::today();
        GuestEventsPrint value;
        // With the pickers hidden and today 15 March, the window runs from 8 March to 5 April.
        value.from = picked ? datepickEventsFrom->date() : today.addDays(-7);
        value.to = picked ? datepickEventsTo->date() : today.addDays(21);
        if (const auto rows = GetGuestEvents(handout.list, value.from, value.to)) {
            // One row more than the events, for the heading: event r goes to row r + 1. The same
            // rows are copied into value, which is what the report prints from.
            grdEvents->setRows(1 + int(rows->size()));
            for (int r = 0; r < int(rows->size()); ++r) {
                const GuestEventRow& row = (*rows)[size_t(r)];
                for (int c = 0; c < 10; ++c) grdEvents->setTextMatrix(r + 1, c, row[size_t(c)]);
                value.rows.emplace_back(row.begin(), row.end());
            }
        }
        const Report<GuestEventsPrint>& report = optPaper[0]->isChecked() ? handout.plain : handout.letterhead;
        // Fewer than two rows means only the heading is there.
        if (grdEvents->rows() < 2) {
            Ui().msgBox("No Event Information Found Meeting the Selected Criteria.\r"
                        "To qualify for printing on the Guest Lists the events\r"
                        "must have the 'Print on Guest Events List' box checked.\r"
                        "Thank you.");
        } else if (ReportOffered(report)) {
            RequestPrint(report, value, host.window(), QString::fromLatin1(handout.caption));
            grdEvents->setRows(1);
        }
        m_printingGL = false;
    }
    App().LastActivityTime = Clock::now();
}

void EventsPage::loadTypes() {
    cboEventType->clear();
    // After a failed read the box has been shown and the list stays empty; a search without a type
    // still works.
    if (const auto types = GetAllEventTypes())
        for (const EventTypeItem& t : *types) cboEventType->addItem(t.name, t.typeId);
    // Adding the first item can make it the current one. Without this reset the next search would
    // be narrowed to a type nobody chose.
    cboEventType->setCurrentIndex(-1);
}

void EventsPage::selectByChanged(int index) {
    // Keeps out an index that has no prompt, for which prompts.at() below would throw.
    if (index < 20 || index > 24) return;
    App().User.SearchStatusTexts[1] = QStringLiteral(" 0 Entries were selected.");
    SetSearchStatus(QString::number(MainListNumber(MainList::Events)), false,
                    [this](const QString& text) { host.showStatus(text); }, App().User);
    SelectBy = index;
    // count() is asked first because operator[] would add an empty entry for a missing index, and
    // the call would then go through a null pointer.
    if (optAccess.count(index)) optAccess[index]->setChecked(true);
    // Kinds 20 and 23 need the two dates, 21 and 22 the text box, and 24 neither, so for 24 both
    // are hidden. Whether the pickers are hidden also decides which dates cmdPrintGL_Click uses.
    const bool dates = index == 20 || index == 23;
    const bool text = index == 21 || index == 22;
    for (QWidget* w : std::initializer_list<QWidget*>{datepickEventsFrom, pbThrough0, datepickEventsTo}) w->setVisible(dates);
    txtEventSearch->setVisible(text);
    // Cleared on each change of option, so that a name typed earlier is not searched for as a
    // location.
    txtEventSearch->clear();
    host.setDefaultButton(pbSearch1);
    static const std::map<int, const char*> prompts = {{20, "Select Event Dates:"},
                                                       {21, "Enter Event Name:"},
                                                       {22, "Enter Event Location:"},
                                                       {23, "Select Updated Dates:"},
                                                       {24, ""}};
    lblSelect1->setText(QString::fromLatin1(prompts.at(index)));
    if (text) txtEventSearch->setFocus();
    else if (index == 23) datepickEventsFrom->setFocus();
}

// With a window of 10 to 12 June, a start moved to 20 June takes the end along to 20 June; moved
// back to 5 June, it leaves the end on the 20th.
void EventsPage::datepickEventsFrom_Change() {
    // The window never ends before it starts; a start moved earlier leaves the end alone.
    if (datepickEventsTo->date() < datepickEventsFrom->date()) datepickEventsTo->setDate(datepickEventsFrom->date());
    host.setDefaultButton(pbSearch1);
}

void EventsPage::datepickEventsTo_Change() { host.setDefaultButton(pbSearch1); }

// Every check that can refuse or ask comes before the grid is emptied, so a search that is turned
// down leaves the earlier list and its SearchDescription in place.
void EventsPage::search() {
    MainWindowLists::setIdLabel(MainIdLabel::Event, QStringLiteral("0"));
    EventCriteria k;
    k.kind = SelectBy;
    k.order = SortCode;
    if (cboEventType->currentIndex() >= 0) k.type = cboEventType->currentText();
    if (k.kind == 24) {
        // Only the search without a condition is limited by the count: 2,001 events are refused,
        // 1,500 ask first and 1,000 are listed at once. GetEventCount gives 0 after an error,
        // which passes both limits and leaves it to OpenEventPages to report trouble.
        const qint32 n = GetEventCount();
        if (n > 2000) {
            Ui().msgBox(QStringLiteral("There are %1 entries in the Event List\r meeting the selection requirements.\r "
                                       "Please refine your selection criteria")
                            .arg(n));
            return;
        }
        if (n > 1000 && Ui().msgBox(QStringLiteral("There are %1 entries in the Event\r List meeting the selection "
                                                   "requirements.\r Shall we list them all?")
                                        .arg(n),
                                    vb::vbYesNo) != vb::vbYes)
            return;
    } else if (k.kind == 20 || k.kind == 23) {
        k.from = datepickEventsFrom->date();
        k.to = datepickEventsTo->date();
        if (!k.from.isValid() || !k.to.isValid()) {
            Ui().msgBox("Please enter a valid date.", vb::vbExclamation);
            (k.from.isValid() ? datepickEventsTo : datepickEventsFrom)->setFocus();
            return;
        }
    } else {
        // Kept as typed: the query trims it in conditionOf, while EventCriteriaText prints it with
        // its blanks. The check below trims too, so blanks alone do not count as a keyword.
        k.text = txtEventSearch->text();
        if (k.text.trimmed().isEmpty()) {
            Ui().msgBox("Please select the keyword you wish to use to filter your selections.", vb::vbExclamation);
            txtEventSearch->setFocus();
            return;
        }
    }
    grdSearch1->setRows(1);
    // The list is read a page at a time as the user scrolls.
    std::unique_ptr<EventPages> pages = OpenEventPages(k);
    // OpenEventPages has already shown its error. The grid is empty by now, so printList() finds
    // nothing to print under the older description.
    if (!pages) return;
    SearchDescription = EventCriteriaText(k);
    FlexGrid& grid = *grdSearch1;
    // The pages are handed over here and must not be used afterwards. Each row read passes through
    // gridRowOfEventsPage on its way into the grid.
    const std::optional<qint64> count = ShowListPages<EventListRow>(grid, std::move(pages), gridRowOfEventsPage);
    if (!count) {
        // Part of a list that could not be read is no answer.
        grid.setRows(grid.fixedRows());
        return;
    }
    App().User.SearchStatusTexts[1] = EventListStatus(*count);
    if (*count > 0) {
        // k.currentId is still 0 here, as search() does not set it. The max keeps the selection
        // off the heading if ListRowOf gives a smaller row, so the first event is selected then.
        const int row = std::max(ListRowOf(grid, 11, k.currentId), grid.fixedRows());
        grid.setRow(row);
        grid.setCol(0);
        grid.setRowSel(row);
        // The selection spans columns 0 to 3: name, telephone, starting date and through date.
        grid.setColSel(3);
    }
    // Also reached with a count of 0, so an empty result replaces the earlier status text as well.
    SetSearchStatus(QString::number(MainListNumber(MainList::Events)), false,
                    [this](const QString& text) { host.showStatus(text); }, App().User);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_EventsPageUi.cpp"
