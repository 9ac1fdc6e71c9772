/*
 * Builds the Logbook tab and keeps it in step with the user and the options. The constructor
 * creates the controls, sets their starting choices and then arranges them in nested rows above
 * the list. Prepare adjusts what depends on the guest ID option and refills the two filter combos.
 * The current or archive state and the profile type lookup pass through the application-wide
 * Handover, which other code can see as well.
 */
#include "mainwindow/LogbookPageUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "common/OtherDataBoxes.h"
#include "common/modCommon.h"
#include "logbook/CategoryListsUi.h"
#include "mainwindow/ContactsPageUi.h"
#include "mainwindow/GridLayouts.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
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

namespace brv {

// The list is built on the first call and lives as long as the program, so the returned reference
// stays valid. Codes do not follow list positions: the third entry carries 3 while the fifth
// carries 2.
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

LogbookPage::LogbookPage(frmSearch& owner) : MainTabPage(owner, "tabPageLogbook", "Logbook") {
    fraSelectBy = frame("fraOneOfMany(1)", "Select by");
    const std::pair<int, const char*> options[] = {
        {0, "Arrival Date"}, {1, "Concierge"},  {2, "Last Name"},  {3, "First Name"}, {4, "Room Number"},
        {5, "Entry Date"},   {6, "Refer Date"}, {7, "None"},       {8, "Logbook ID"}, {9, "Group"},
        {19, "Guest ID"}};
    // The options fill rows of six in the order of the table: the eleventh, "Guest ID", has n = 10
    // and lands in row 1, column 4. The map key is the option's own index, not n, which is why
    // "Guest ID" is found at 19.
    auto* optionsLayout = new QGridLayout(fraSelectBy);
    optionsLayout->setVerticalSpacing(2);
    int n = 0;
    for (const auto& [index, caption] : options) {
        auto* o = option(QStringLiteral("optAccess(%1)").arg(index), caption);
        optionsLayout->addWidget(o, n / 6, n % 6);
        optAccess[index] = o;
        ++n;
    }
    // "None" is the starting choice, which agrees with the date pickers and the combo being hidden
    // below.
    optAccess[7]->setChecked(true);
    // Hidden until Prepare has read the guest ID option.
    optAccess[19]->hide();

    lblSelect2 = label("lblSelect(2)", "Search:");
    datepickLogFrom = datePicker("datepickLogFrom");
    pbThrough1 = button("pbThrough(1)", "Through", icon::Through);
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

    auto* Label3 = label("Label3", "Entered Time Frame:");
    fraDateFrame = new QWidget(this);
    fraDateFrame->setObjectName("fraOneOfMany(0)");
    fraDateFrame->setToolTip("Select Date Entered Time Frame");
    auto* dateLayout = new QHBoxLayout(fraDateFrame);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    const char* frames[] = {"Recent", "Last 7 Days", "All Dates"};
    for (int i = 0; i < 3; ++i) {
        optSelectDate[size_t(i)] = option(QStringLiteral("optSelectDate(%1)").arg(i), frames[i]);
        // Radio buttons with the same parent exclude one another. Each set therefore gets its own
        // parent; if the time frames and the statuses shared one, choosing a status would clear
        // the chosen time frame.
        optSelectDate[size_t(i)]->setParent(fraDateFrame);
        dateLayout->addWidget(optSelectDate[size_t(i)]);
    }
    optSelectDate[0]->setToolTip("Yesterday and Today");
    optSelectDate[2]->setChecked(true);

    auto* Label4 = label("Label4", "Logbook Status:");
    fraStatus = new QWidget(this);
    fraStatus->setObjectName("fraOneOfMany(7)");
    auto* statusLayout = new QHBoxLayout(fraStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    const char* statuses[] = {"Open", "Closed", "All"};
    for (int i = 0; i < 3; ++i) {
        optStatus[size_t(i)] = option(QStringLiteral("optStatus(%1)").arg(i), statuses[i]);
        optStatus[size_t(i)]->setParent(fraStatus);
        statusLayout->addWidget(optStatus[size_t(i)]);
    }
    optStatus[2]->setChecked(true);

    Label5 = label("Label5", "Sort Selection By:");
    cboLogSort = comboBox("cboLogSort");
    cboLogSort->setMinimumContentsLength(26);
    // The sort code travels as the item's data because the position in the combo differs from it.
    // Reading the current index instead would pick the wrong order: "Reference Date and Name" is
    // at index 4 but has code 2.
    for (const LogbookSort& s : LogbookSorts()) cboLogSort->addItem(s.text, s.code);

    lblCaption4 = label("lblCaption(4)", "Category (Opt):");
    cboCategory = comboBox("cboCategory");
    // Starts hidden and sits beside cboCategory in the filter row, so the category combo has the
    // room to itself until this one is shown.
    cboSearchProfileTypes = comboBox("cboSearchProfileTypes");
    cboSearchProfileTypes->hide();
    chkElement = checkBox("chkElement", "Element");
    chkNoCancels = checkBox("chkNoCancels", "No 'Cancelled'");
    cmdWhich = button("cmdWhich", "Current");

    // The anchor is what makes a plain label clickable: Qt emits linkActivated with the target,
    // here "today" and for the next label "updated".
    lblToday = label("lblToday", "<a href=\"today\">Today</a>");
    lblToday->setToolTip("Show Today's Logbook Entries");
    lblUpToday = label("lblUpToday", "<a href=\"updated\">Updated Today</a>");
    lblUpToday->setToolTip("Show All Logbook Entries Updated Today");
    cmdGetToday = button("cmdGetToday", "&Due and Overdue", icon::Today);
    pbSearch2 = button("pbSearch(2)", "Search", icon::Search);
    pbNewLogEntry = button("pbNewLogEntry", "&Add Logbook Entry", icon::NewLogEntry);
    grdSearch2 = grid("grdSearch(2)");

    // The select row: the dates with "Through" between them, or the combo, or the search box.
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(lblSelect2);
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
    left->addWidget(fraSelectBy);
    left->addLayout(selectRow);
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(lblCaption4);
    filterRow->addWidget(cboCategory, 1);
    filterRow->addWidget(cboSearchProfileTypes, 1);
    filterRow->addWidget(chkElement);
    filterRow->addWidget(chkNoCancels);
    filterRow->addSpacing(12);
    filterRow->addWidget(Label5);
    filterRow->addWidget(cboLogSort, 1);

    auto* framesRow = new QHBoxLayout;
    framesRow->addWidget(Label3);
    framesRow->addWidget(fraDateFrame);
    framesRow->addSpacing(12);
    framesRow->addWidget(Label4);
    framesRow->addWidget(fraStatus);
    framesRow->addStretch();

    // The rows made above have no parent until they are added here; adding them gives them to this
    // layout, and their widgets become children of the page. Only the list has a stretch factor,
    // so it takes the spare height when the window grows.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(filterRow);
    layout->addLayout(framesRow);
    layout->addWidget(grdSearch2, 1);
}

// Reloads the combo and puts the earlier choice back by its text, since positions may shift: a
// type at index 3 that is now at 5 is selected at 5, and one no longer listed falls back to index
// 0. The "Loading" tag must stay set until the final index is chosen, because that change too
// would otherwise count as a user's choice.
void LogbookPage::RefillProfileTypes(bool keepChoice) {
    // The combo's click handler does nothing while it is being filled.
    cboSearchProfileTypes->setProperty("Tag", QStringLiteral("Loading"));
    // Index 0 and an empty combo both count as no choice, so only a type further down is
    // remembered. The text has to be read before the refill.
    const QString kept = keepChoice && cboSearchProfileTypes->currentIndex() > 0 ? cboSearchProfileTypes->currentText()
                                                                                   : QString();
    App().Handover.OtherDataType = QStringLiteral("ProType");
    GetOtherData(QStringLiteral("ProType"), cboSearchProfileTypes, false, false, false);
    // Matching is exact and case-sensitive, so a type renamed only in its capitals counts as gone.
    // An empty list ends at index -1.
    const int found = kept.isEmpty() ? -1 : cboSearchProfileTypes->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboSearchProfileTypes->setCurrentIndex(found >= 0 ? found : (cboSearchProfileTypes->count() > 0 ? 0 : -1));
    cboSearchProfileTypes->setProperty("Tag", QString());
    // The type was set only for the lookup; clearing it keeps a stale value from reaching later
    // users of the shared Handover.
    App().Handover.OtherDataType.clear();
}

// Only reads the shared archive flag. Code that changes the flag must call this afterwards, or the
// button keeps its old caption.
void LogbookPage::ShowWhich() { cmdWhich->setText(App().Handover.LogbookArchive ? "Archive" : "Current"); }

// Reads the options anew on each call, so a changed guest ID setting reaches the "Select by"
// option and the list heading together.
void LogbookPage::Prepare() {
    const bool guestID = GetOptionBoolean("UseGuestID");
    optAccess[19]->setVisible(guestID);
    grdSearch2->setTextMatrix(0, gridcol::LogbookHeaderNotify, guestID ? "Guest ID" : "Notify");

    RefillProfileTypes(true);
    // This button belongs to the Contacts page. It follows whether the export file exists at this
    // moment, and for a user who is not authorized it is left as it was.
    if (App().User.IsAuthorized) form.tabPageContacts->cmdImportC->setVisible(FileExists(App().DatabaseFolder + "VI_Export.mdb"));
    GetAllCategories(3, cboCategory, cboCategory->currentText());
    // The category combo may be hidden, and a hidden widget cannot take the focus at once, so the
    // focus then stays where it is.
    if (cboCategory->isVisible()) cboCategory->setFocus();
    form.setDefaultButton(pbSearch2);
}

void LogbookPage::ApplyUser() {
    // Nobody but a read-only user (the guest viewer too) is offered the logbook's add button.
    pbNewLogEntry->setVisible(!App().User.IsReadOnly);
}

} // namespace brv
