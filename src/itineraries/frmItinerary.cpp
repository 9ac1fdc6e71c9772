/*
 * Finds guests by last name or by arrival date and turns the chosen one into an itinerary for the
 * base window to show and print. The grid grdGuestSearch first lists guests and then holds the
 * itinerary, and its first header cell tells which of the two it is. The vectors m_names and
 * m_arrivals mirror the two name lists, grid row r being element r - 1, so a list and its vector
 * must change together. The arrivals batch runs each guest through the same grid and the same
 * print call as a single itinerary.
 */
#include "itineraries/frmItinerary.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "common/NamedWidgets.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The first prompt goes with a list of guests to pick from, the second with lists whose rows a
// double-click takes out.
const QString kSelect = QStringLiteral("Double-Click Guest Name to Select -->");
const QString kRemove = QStringLiteral("Double-Click Guest Name to Remove -->");

} // namespace

frmItinerary::frmItinerary(const QString& searchText, QWidget* parent)
    : ItineraryWindow(QStringLiteral("frmItinerary"), false,
                      {{"English", 0}, {"French", 1}, {"German", 2}, {"Italian", 3}, {"Not Used", 4}, {"Portuguese", 5}, {"Spanish", 6}},
                      parent) {
    setWindowTitle(QStringLiteral("Select Guest for Itinerary Creation"));
    resize(900, 620);

    txtLastName = named(new QLineEdit(this), QStringLiteral("txtLastName"));
    cmdGuestSelect = named(new QPushButton(QStringLiteral("Select Guests by Last Name"), this), QStringLiteral("cmdGuestSelect"));
    cmdGuestSelect->setToolTip(QStringLiteral("Show All Guest Names with Last Name Entered"));
    cmdByADate = named(new QPushButton(QStringLiteral("Select Guests by Arrival Date"), this), QStringLiteral("cmdByADate"));

    picFrame = named(new QWidget(this), QStringLiteral("picFrame"));
    txtSelect0 = named(new QLineEdit(picFrame), QStringLiteral("txtSelect(0)"));
    picDropDown0 = named(new QToolButton(picFrame), QStringLiteral("picDropDown(0)"));
    picDropDown0->setArrowType(Qt::DownArrow);
    cmdSearch = named(new QPushButton(QStringLiteral("Search"), picFrame), QStringLiteral("cmdSearch"));
    grdANames = named(new FlexGrid(picFrame), QStringLiteral("grdANames"));
    grdANames->setSelectionByRow(true);
    cmdPrintADate = named(new QPushButton(QStringLiteral("Print All Arrivals by Date"), picFrame), QStringLiteral("cmdPrintADate"));
    cmdClose1 = named(new QPushButton(QStringLiteral("Close"), picFrame), QStringLiteral("cmdClose(1)"));
    auto* note = named(new QLabel(QStringLiteral("Note: Print Preview Not Available, Itineraries will print to default printer."),
                                  picFrame),
                       QStringLiteral("lblCaption(6)"));
    note->setWordWrap(true);
    // An explicit minimum width replaces the label's own size hint, so the long note wraps instead
    // of forcing the pane wide.
    note->setMinimumWidth(1);
    auto* p = new QVBoxLayout(picFrame);
    p->setContentsMargins(0, 0, 0, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(new QLabel(QStringLiteral("Arrival Date:"), picFrame));
    date->addWidget(txtSelect0);
    date->addWidget(picDropDown0);
    date->addWidget(cmdSearch);
    p->addLayout(date);
    p->addWidget(grdANames, 1);
    p->addWidget(note);
    auto* batch = new QHBoxLayout;
    batch->addWidget(cmdPrintADate);
    batch->addStretch();
    batch->addWidget(cmdClose1);
    p->addLayout(batch);
    // The arrivals pane stays out of sight until cmdByADate_Click shows it.
    picFrame->hide();

    QWidget* options = buildOptions();
    auto* heading = new QLabel(QStringLiteral("Create a Guest Itinerary"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Enter the Last Name:"), this));
    name->addWidget(txtLastName, 1);
    left->addLayout(name);
    auto* searches = new QHBoxLayout;
    searches->addWidget(cmdGuestSelect);
    searches->addWidget(cmdByADate);
    searches->addStretch();
    left->addLayout(searches);
    left->addWidget(lblSelectedGuest);
    left->addWidget(grdGuestSearch, 1);
    left->addWidget(lblCaption2);
    auto* right = new QVBoxLayout;
    right->addWidget(picFrame, 1);
    right->addWidget(options, 1);
    auto* l = new QHBoxLayout(this);
    l->addLayout(left, 3);
    l->addLayout(right, 2);

    connect(cmdGuestSelect, &QPushButton::clicked, this, &frmItinerary::cmdGuestSelect_Click);
    connect(cmdByADate, &QPushButton::clicked, this, &frmItinerary::cmdByADate_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmItinerary::cmdSearch_Click);
    connect(cmdPrintADate, &QPushButton::clicked, this, &frmItinerary::cmdPrintADate_Click);
    connect(cmdClose1, &QPushButton::clicked, this, [this] { cmdClose_Click(1); });
    connect(picDropDown0, &QToolButton::clicked, this, &frmItinerary::picDropDown_Click);
    connect(grdANames, &FlexGrid::doubleClicked, this, [this] { grdANames_DblClick(grdANames->mouseRow()); });
    // The clicked signal comes from the user's action and not from setChecked, so restoring the
    // remembered state below does not write the setting again.
    connect(chkNoTime, &QCheckBox::clicked, this, &frmItinerary::chkNoTime_Click);
    // The signal textEdited comes from typing and not from setText or clear, so filling the box in
    // code leaves the default button alone.
    connect(txtLastName, &QLineEdit::textEdited, this, [this] { cmdGuestSelect->setDefault(true); });
    connect(txtSelect0, &QLineEdit::textEdited, this, [this] { cmdSearch->setDefault(true); });

    // Load: the name lists, no print until a guest is chosen, the remembered time box.
    formatNames(grdGuestSearch, 6);
    formatNames(grdANames, 5);
    fraFrame->hide();
    showItineraryCommands(false);
    offerPrints();
    chkNoTime->setChecked(GetSetting(setting::ItineraryNoRefTime));
    txtLastName->setText(searchText);
    // The search runs inside the constructor, so the window opens with its list already filled.
    // Without a search text, Enter closes the window.
    if (!searchText.isEmpty()) cmdGuestSelect_Click();
    else cmdClose0->setDefault(true);
}

// Cuts a grid down to its header row. The name and ProfileID columns have width 0: they are there
// to hold values but are not seen. Both tables below have six entries, so columns may be at most
// 6.
void frmItinerary::formatNames(FlexGrid* grid, int columns) {
    grid->clear();
    grid->setCols(columns);
    grid->setRows(1);
    grid->setFixedRows(1);
    const QStringList headers{"Guest Name", "", "Last Name", "First Name", "ProfileID", ""};
    const int widths[] = {5340, 255, 0, 0, 0, 1200};
    for (int c = 0; c < columns; ++c) {
        grid->setTextMatrix(0, c, headers[c]);
        grid->setColWidth(c, widths[c]);
    }
    // Once grdGuestSearch is a guest list again, no itinerary rows may stay held behind it.
    if (grid == grdGuestSearch) m_rows.clear();
}

// Puts the names below the header and then moves them into held, which replaces the earlier
// search. Three names become rows 1 to 3 and held[0] to held[2]; the double-click handlers rely on
// that offset of one.
void frmItinerary::fillNames(FlexGrid* grid, std::vector<GuestName> names, std::vector<GuestName>& held) {
    grid->setRedraw(false);
    grid->setRows(1);
    for (const GuestName& n : names) {
        const int r = grid->rows();
        grid->setRows(r + 1);
        grid->setTextMatrix(r, 0, n.display);
        grid->setTextMatrix(r, 2, n.lastName);
        grid->setTextMatrix(r, 3, n.firstName);
    }
    grid->setRedraw(true);
    held = std::move(names);
}

// Starts a new search whatever the grid held before: formatNames brings back the "Guest Name"
// header, so a double-click picks a guest again instead of removing an entry. The busy flag turns
// away a second call that arrives while the first is still running.
void frmItinerary::cmdGuestSelect_Click() {
    if (m_searchBusy) return;
    m_searchBusy = true;
    App().LastActivityTime = Clock::now();
    picFrame->hide();
    formatNames(grdGuestSearch, 6);
    showItineraryCommands(false);
    fraFrame->hide();
    fillNames(grdGuestSearch, GetGuestList(txtLastName->text()), m_names);
    lblSelectedGuest->setText(m_names.empty() ? QStringLiteral("No Guests Found for the Last Name Selected") : kSelect);
    m_searchBusy = false;
}

// Has two meanings, by what the grid holds: in an itinerary the row is removed, in the guest list
// the guest is opened. The header row and rows outside the grid are ignored.
void frmItinerary::grdGuestSearch_DblClick(int row) {
    if (grdGuestSearch->rows() <= 1 || row < 1 || row >= grdGuestSearch->rows()) return;
    cmdPrintItinerary->setDefault(true);
    grdGuestSearch->setRow(row);
    if (grdGuestSearch->textMatrix(0, 0) != QLatin1String("Guest Name")) {
        removeEntry(row);
        return;
    }
    // Row 3 is m_names[2]. The guest is copied because the grid is about to be refilled with the
    // itinerary.
    const GuestName guest = m_names.at(size_t(row - 1));
    lblSelectedGuest->setText(guest.firstName + QLatin1Char(' ') + guest.lastName);
    showItineraryCommands(true);
    fraFrame->show();
    showItinerary(GetGuestDetails(guest.lastName, guest.firstName));
}

// Lays the main grid out as an empty itinerary while the arrivals pane is open. An earlier
// arrivals list is not touched, so it shows again as it was left.
void frmItinerary::cmdByADate_Click() {
    App().LastActivityTime = Clock::now();
    picFrame->show();
    formatDetails();
    lblSelectedGuest->setText(kRemove);
    txtLastName->clear();
    fraFrame->show();
}

// A blank or unreadable date leaves the previous list in place; a valid one replaces both
// grdANames and m_arrivals, even when no guest arrives that day.
void frmItinerary::cmdSearch_Click() {
    App().LastActivityTime = Clock::now();
    const QDate date = ReadDateText(txtSelect0->text().trimmed());
    if (txtSelect0->text().trimmed().isEmpty() || !date.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Arrival Date.  Thank you."));
        txtSelect0->setFocus();
        return;
    }
    fillNames(grdANames, GetGuestListA(date), m_arrivals);
    cmdPrintADate->setDefault(true);
}

// Takes a guest out of the coming batch. With four grid rows, a double-click on row 2 erases
// m_arrivals[1] and leaves two guests. The last guest goes by cutting the grid back to its header.
void frmItinerary::grdANames_DblClick(int row) {
    if (grdANames->rows() <= 1 || row < 1 || row >= grdANames->rows()) return;
    if (grdANames->rows() == 2) grdANames->setRows(1);
    else grdANames->removeItem(row);
    m_arrivals.erase(m_arrivals.begin() + (row - 1));
}

// The base class must run first, as the button follows the answer printOffered() gives afterwards.
void frmItinerary::offerPrints() {
    ItineraryWindow::offerPrints();
    cmdPrintADate->setVisible(printOffered());
}

void frmItinerary::cmdPrintADate_Click() {
    App().LastActivityTime = Clock::now();
    if (m_arrivals.empty()) {
        Ui().msgBox(QStringLiteral("Please select a valid Arrival Date and search for guests.  Thank you."));
        return;
    }
    if (m_batchBusy) return;
    m_batchBusy = true;
    const bool wasDirect = App().Print.PrintDirectFlag;
    formatDetails();
    // The isHidden test sees only whether the box itself was hidden, not whether a parent is. The
    // logo flag is set once for the whole batch and taken back after it, together with the tick.
    const bool logo = m_paperType == 0 && !chkUseLHLogo->isHidden() && chkUseLHLogo->isChecked();
    if (logo) App().Options.UseLHLogoFlag = true;
    const QString arrival = vb::dateText(ReadDateText(txtSelect0->text().trimmed()));
    for (const GuestName& guest : m_arrivals) {
        lblSelectedGuest->setText(guest.firstName + QLatin1Char(' ') + guest.lastName);
        std::vector<ItineraryRow> rows = GetGuestDetailsA(guest.lastName, guest.firstName, arrival);
        // A guest without entries for this arrival prints nothing, and the batch goes on with the
        // next one.
        if (rows.empty()) continue;
        showItinerary(std::move(rows));
        // Every itinerary of the batch goes to the printer without a preview.
        printItinerary(QStringLiteral("Guest Intinerary"), true);
    }
    if (logo) {
        App().Options.UseLHLogoFlag = false;
        chkUseLHLogo->setChecked(false);
    }
    formatDetails();
    lblSelectedGuest->setText(kRemove);
    // Clears the last guest's itinerary out of the grid and m_rows, so it does not stay behind as
    // if it had been chosen.
    formatNames(grdGuestSearch, 6);
    // The direct print flag is shared by the whole program, so it goes back to what it was before
    // the batch.
    App().Print.PrintDirectFlag = wasDirect;
    cmdClose1->setDefault(true);
    m_batchBusy = false;
}

// Index 0 closes the window; another index only folds the arrivals pane away and makes the last
// name search the default again.
void frmItinerary::cmdClose_Click(int index) {
    App().LastActivityTime = Clock::now();
    if (index == 0) {
        reject();
        return;
    }
    picFrame->hide();
    cmdGuestSelect->setDefault(true);
    lblSelectedGuest->setText(kSelect);
}

void frmItinerary::chkNoTime_Click() {
    SetSetting(setting::ItineraryNoRefTime, chkNoTime->isChecked());
}

void frmItinerary::picDropDown_Click() { OpenCalendarFor(txtSelect0); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmItinerary.cpp"
