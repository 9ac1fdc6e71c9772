// The booking tab of the reservation window: the day's grid of one list, opening a booking
// from its cell, booking and unbooking, and the first waiting guest of a freed place.
#include "reservations/frmReservation.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/OwnNames.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "reservations/frmReservationPanes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {
// The button's caption is also its state: cmdBook_Click compares it with kBook to decide between
// booking and deleting, so code that changes the caption must use these two constants.
const QString kBook = QStringLiteral("Book"), kUnBook = QStringLiteral("UnBook");

QLabel* label(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}
// The box asks for room for about ten characters whatever its entries, so long list or item names
// do not widen the field column at the grid's expense.
QComboBox* combo(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    return c;
}
// Gives two decimals and no leading zero: 12.5 becomes "12.50" and 0 becomes ".00", the text
// lblCost starts with.
QString money(double v) { return vb::formatNumber(v, QStringLiteral("#.00")); }
} // namespace

// Creates the tab's controls and stores them in the window's members, where the window's handlers
// find them. Date boxes 0 and 9 with their buttons were made by the window earlier and are just
// placed here; the layout makes them children of this page.
ReservationBookingPage::ReservationBookingPage(frmReservation& w, QWidget* parent) : QWidget(parent) {
    w.cboAvailType = combo("cboAvailType", this);
    w.txtReservation = new QLineEdit(this);
    w.txtReservation->setObjectName("txtReservation");
    LimitToColumn(w.txtReservation, "Reservation", "ReservationFor");
    w.lblFrom = label("Time:", this, "lblFrom");
    w.cboFrom = combo("cboFrom", this);
    w.lblThrough = label("Through:", this, "lblThrough");
    w.cboThrough = combo("cboThrough", this);
    w.lblVenue = label("This Item:", this, "lblVenue");
    w.cboVenue = combo("cboVenue", this);
    w.lblThroughDate = label("Through Date:", this, "lblThroughDate");
    w.txtCost = new QLineEdit("0", this);
    w.txtCost->setObjectName("txtCost");
    InstallKeyPressFilter(w.txtCost, [](int& key) { NumericKeyPress(key); });
    for (int i : {3, 16, 17, 18, 19, 20, 21}) w.lblCaption[size_t(i)] = label(QString(), this, QStringLiteral("lblCaption(%1)").arg(i));
    w.lblCaption[3]->setText("Price per Unit:");
    w.lblCaption[16]->setText("Maximum:");
    w.lblCaption[18]->setText("Booked:");
    w.lblCaption[20]->setText("Available:");
    w.fraMultiplier = new QGroupBox("Multiplier", this);
    w.fraMultiplier->setObjectName("fraMultiplier");
    auto* multiplier = new QHBoxLayout(w.fraMultiplier);
    // Entry 0 of optPM is not created here and stays null, so a loop over the multiplier buttons
    // has to begin at 1.
    for (int k = 1; k <= 4; ++k) {
        w.optPM[size_t(k)] = new QRadioButton(QString::number(k), w.fraMultiplier);
        w.optPM[size_t(k)]->setObjectName(QStringLiteral("optPM(%1)").arg(k));
        multiplier->addWidget(w.optPM[size_t(k)]);
        // Qt sends clicked for the user's click but not for setChecked. Code can therefore put the
        // multiplier back to 1 without optPM_Click overwriting the cost box, which may hold a
        // stored price or a party.
        connect(w.optPM[size_t(k)], &QRadioButton::clicked, &w, [&w, k] { w.optPM_Click(k); });
    }
    w.cmdBook = new QPushButton(kBook, this);
    w.cmdBook->setObjectName("cmdBook");
    w.cmdClearRes = new QPushButton("Clear", this);
    w.cmdClearRes->setObjectName("cmdClearRes");
    w.cmdWaitList = new QPushButton("Add to Wait List", this);
    w.cmdWaitList->setObjectName("cmdWaitList");
    w.cmdIU = new QPushButton("Increment Unavailability", this);
    w.cmdIU->setObjectName("cmdIU");
    w.grdCalendar = new FlexGrid(this);
    w.grdCalendar->setObjectName("grdCalendar");
    w.grdCalendar->setSelectionByRow(false);
    // Hidden labels that carry state between handlers: the booking opened from the grid, the
    // waiting request about to be booked ("0" means none for both), and the list's price, which
    // for a list with RowTotals is its default row total.
    w.lblReservationID = label("0", this, "lblReservationID");
    w.lblWaitListID = label("0", this, "lblWaitListID");
    w.lblCost = label(".00", this, "lblCost");
    for (QLabel* hidden : {w.lblReservationID, w.lblWaitListID, w.lblCost}) hidden->hide();

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(label("Select Date:", this), row, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(w.txtSelect[0]);
    date->addWidget(w.picDropDown[0]);
    fields->addLayout(date, row++, 1);
    fields->addWidget(label("Category:", this), row, 0);
    fields->addWidget(w.cboAvailType, row++, 1);
    fields->addWidget(label("Reserve for:", this), row, 0);
    fields->addWidget(w.txtReservation, row++, 1);
    fields->addWidget(w.lblFrom, row, 0);
    fields->addWidget(w.cboFrom, row++, 1);
    fields->addWidget(w.lblThrough, row, 0);
    fields->addWidget(w.cboThrough, row++, 1);
    fields->addWidget(w.lblVenue, row, 0);
    fields->addWidget(w.cboVenue, row++, 1);
    fields->addWidget(w.lblThroughDate, row, 0);
    auto* through = new QHBoxLayout;
    through->addWidget(w.txtSelect[9]);
    through->addWidget(w.picDropDown[9]);
    fields->addLayout(through, row++, 1);
    fields->addWidget(w.lblCaption[3], row, 0);
    fields->addWidget(w.txtCost, row++, 1);
    fields->addWidget(w.fraMultiplier, row++, 0, 1, 2);
    auto* figures = new QGridLayout;
    // Puts each caption beside its figure: i = 1 pairs 18 ("Booked:") with 19, the label for its
    // number.
    for (int i = 0; i < 3; ++i) {
        figures->addWidget(w.lblCaption[size_t(16 + 2 * i)], i, 0);
        figures->addWidget(w.lblCaption[size_t(17 + 2 * i)], i, 1);
    }
    fields->addLayout(figures, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.cmdBook);
    buttons->addWidget(w.cmdClearRes);
    fields->addLayout(buttons, row++, 0, 1, 2);
    fields->setRowStretch(row++, 1);
    fields->addWidget(w.cmdWaitList, row++, 0, 1, 2);
    fields->addWidget(w.cmdIU, row++, 0, 1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(w.grdCalendar, 1);

    // Index -1 is let through here, unlike in cboFrom below: losing the chosen list has to empty
    // the grid and unload the list.
    connect(w.cboAvailType, &QComboBox::currentIndexChanged, &w, [&w] {
        if (!w.m_quiet) w.cboAvailType_Click();
    });
    connect(w.cboFrom, &QComboBox::currentIndexChanged, &w, [&w](int index) {
        if (!w.m_quiet && index >= 0) w.cboFrom_Click();
    });
    connect(w.grdCalendar, &FlexGrid::doubleClicked, &w,
            [&w] { w.grdCalendar_DblClick(w.grdCalendar->mouseRow(), w.grdCalendar->mouseCol()); });
    connect(w.cmdBook, &QPushButton::clicked, &w, &frmReservation::cmdBook_Click);
    connect(w.cmdClearRes, &QPushButton::clicked, &w, &frmReservation::cmdClearRes_Click);
    connect(w.cmdWaitList, &QPushButton::clicked, &w, &frmReservation::cmdWaitList_Click);
    connect(w.cmdIU, &QPushButton::clicked, &w, &frmReservation::cmdIU_Click);
    // A change of the name, typed or set by code, makes this the button that Enter presses,
    // whether it reads Book or UnBook at that moment.
    connect(w.txtReservation, &QLineEdit::textChanged, &w, [&w] { w.cmdBook->setDefault(true); });
    // No list is loaded yet, so the fields that depend on a list's options start hidden;
    // FillBookingGrid later shows those the chosen list calls for.
    w.hideRowFigures();
    for (QWidget* c : {static_cast<QWidget*>(w.lblThrough), static_cast<QWidget*>(w.cboThrough),
                       static_cast<QWidget*>(w.lblVenue), static_cast<QWidget*>(w.cboVenue),
                       static_cast<QWidget*>(w.lblThroughDate), static_cast<QWidget*>(w.txtSelect[9]),
                       static_cast<QWidget*>(w.picDropDown[9]), static_cast<QWidget*>(w.fraMultiplier)})
        c->hide();
    w.emptyGrid();
}

// Both answer false while no list is loaded, so a caller can ask them without testing m_list
// first.
bool frmReservation::isTimedList() const { return m_list && m_list->type.kind == ListKind::Timed; }
bool frmReservation::option(ResOption o) const { return m_list && m_list->type.option(o); }

// The keys go together with the cells. Were m_cellBooking kept, a double click in the next grid
// could open a booking of the former list or day.
void frmReservation::emptyGrid() {
    grdCalendar->setRows(1);
    grdCalendar->setCols(1);
    grdCalendar->setHighLight(false);
    m_rowPlaces.clear();
    m_columnItems.clear();
    m_cellBooking.clear();
}

void frmReservation::hideRowFigures() {
    for (int i = 16; i <= 21; ++i) lblCaption[size_t(i)]->hide();
}

// Uses m_list without a test, so it may be called only with a list loaded; its callers here ask
// for the RowTotals option first, which is false without one.
void frmReservation::showRowFigures() {
    const QDate date = ReadDateText(txtSelect[0]->text());
    const QString slot = cboFrom->currentText();
    const qint32 list = m_list->type.id;
    // For a list with RowTotals lblCost holds the default row total, handed over as a whole
    // number; halves go to the even side, so 12.5 counts as 12.
    const qint32 maximum = GetRowLimit(list, date, slot, qint32(vb::roundHalfEven(lblCost->text().toDouble())));
    const qint32 booked = GetRowCount(list, date, slot);
    // A limit of 20 with 17 booked leaves 3; a row booked beyond its limit gives a negative
    // figure. The value is kept because book() compares the party with it and passes it on with
    // the booking.
    m_shownAvailable = maximum - booked;
    lblCaption[17]->setText(QString::number(maximum));
    lblCaption[19]->setText(QString::number(booked));
    lblCaption[21]->setText(QString::number(m_shownAvailable));
    for (int i = 16; i <= 21; ++i) lblCaption[size_t(i)]->show();
}

void frmReservation::txtSelect_Change(int index) {
    if (m_quiet) return;
    // A changed date of a look-up tab empties its results and makes its search the default.
    const int searchTab = index == 1 || index == 2 ? 2 : index == 3 || index == 4 ? 4 : index == 5 || index == 6 ? 3 : 0;
    if (searchTab) {
        clearResults(searchTab);
        // The button numbers do not follow the tab numbers: tab 2 has button 0, tab 4 button 1 and
        // tab 3 button 2.
        cmdSearch[size_t(searchTab == 2 ? 0 : searchTab == 4 ? 1 : 2)]->setDefault(true);
        return;
    }
    if (index == 8) {
        // Comes before the date is checked, so limits built for the former date are reset even
        // while the new one is half typed.
        ResetRowLimits();
        const QDate day = ReadDateText(txtSelect[8]->text());
        lblDoW->setText(day.isValid() ? QLocale::system().dayName(day.dayOfWeek()) : QString());
        if (day.isValid() && cboRowType->currentIndex() >= 0 && m_rowType) weekdayCheck();
        return;
    }
    // Boxes 7, 9 and 10 end here: a change in them calls for no work.
    if (index != 0) return;
    // The handler runs at each keystroke. Until the text is a readable date, the grid, the entries
    // and the list box stay as they are.
    if (!ReadDateText(txtSelect[0]->text()).isValid()) return;
    emptyGrid();
    cmdClearRes_Click();
    refillAvailTypes();
}

bool frmReservation::fillAvailTypes() {
    const auto lists = GetResTypes(vb::dateText(ReadDateText(txtSelect[0]->text())));
    // The box is not yet cleared at this point, so a failed read leaves its entries in place.
    if (!lists) return false;
    m_quiet = true;
    cboAvailType->clear();
    // Lists an older database named alike are told apart by their numbers.
    QStringList names;
    for (const ResTypeEntry& e : *lists) names << e.name;
    for (const ResTypeEntry& e : *lists) {
        // A name counts itself, so more than one match means a namesake. Two lists named "Tennis"
        // with IDs 4 and 9 show as "Tennis (list 4)" and "Tennis (list 9)"; a name borne once
        // stays plain.
        const bool alike = std::count_if(names.begin(), names.end(), [&](const QString& n) { return SameName(n, e.name); }) > 1;
        cboAvailType->addItem(alike ? QStringLiteral("%1 (list %2)").arg(e.name.trimmed()).arg(e.id) : e.name, e.id);
        // Kept beside the shown text so that Form_Load can match the opener's category against the
        // name without the added list number.
        cboAvailType->setItemData(cboAvailType->count() - 1, e.name, kListNameRole);
    }
    cboAvailType->setCurrentIndex(-1);  // a filled box chooses nothing by itself
    m_quiet = false;
    return true;
}

void frmReservation::refillAvailTypes() {
    if (!fillAvailTypes()) return;
    // The list chosen before, by its own ID: two lists may bear one name.
    const int again = m_bookingListId == 0 ? -1 : cboAvailType->findData(m_bookingListId);
    if (again >= 0) {
        // The quiet fill left the box at -1, so this is a change of index and runs
        // cboAvailType_Click, which loads the list again for the new date.
        cboAvailType->setCurrentIndex(again);
        return;
    }
    // The list is not offered on this day: nothing is loaded.
    m_list.reset();
    // m_bookingListId is left as it was: a later date on which the list is offered chooses it
    // again.
    for (QComboBox* c : {cboVenue, cboFrom, cboThrough}) c->clear();
}

// Rebuilds the tab for the chosen list: former grid and entries go first, then the definition is
// read, then price, captions and item box are set, and the grid with its bookings comes last.
// Without a choice, a readable date or a definition, the tab stays empty.
void frmReservation::cboAvailType_Click() {
    m_bookingListId = cboAvailType->currentIndex() >= 0 ? cboAvailType->currentData().toInt() : 0;
    emptyGrid();
    cmdClearRes_Click();
    hideRowFigures();
    m_list.reset();
    const QDate date = ReadDateText(txtSelect[0]->text());
    if (cboAvailType->currentIndex() >= 0 && date.isValid()) m_list = GetResTypeSetup(cboAvailType->currentData().toInt());
    if (!m_list) {
        for (QComboBox* c : {cboVenue, cboFrom, cboThrough}) c->clear();
        return;
    }
    const ResTypeValue& t = m_list->type;
    // One price field serves two purposes: the price of a unit or, with RowTotals, the default
    // total of a row. In the second case it is no cost to offer, so the cost box starts at "0" and
    // waits for the party.
    lblCost->setText(money(t.price));
    txtCost->setText(t.option(RowTotals) ? QStringLiteral("0") : money(t.price));
    optPM[1]->setChecked(true);
    lblCaption[3]->setText(t.option(RowTotals) ? QStringLiteral("Number in Party:") : QStringLiteral("Price per Unit:"));
    // With row totals the place is chosen on the grid, not in the box.
    cboFrom->setEnabled(!t.option(RowTotals));
    m_quiet = true;
    cboVenue->clear();
    // The entries must keep the order of m_list->items, because book() takes the item from there
    // by the box's index.
    for (const ResItemRow& item : m_list->items) cboVenue->addItem(item.name, item.id);
    cboVenue->setCurrentIndex(-1);
    m_quiet = false;
    FillBookingGrid();
}

// Draws the day from nothing: headings and labels, row and column keys, colours, the fields the
// list's options call for, and finally the bookings. It also runs after a booking and when another
// desk proves to have changed something, so the grid then shows what is stored.
void frmReservation::FillBookingGrid() {
    emptyGrid();
    if (!m_list) return;
    const ResTypeValue& t = m_list->type;
    const auto& items = m_list->items;
    QStringList labels;
    // An item list has a row for each item and one column for the guest's name; a timed list has a
    // row for each slot and its items across.
    if (t.kind == ListKind::Items) {
        for (const ResItemRow& item : items) labels << item.name;
        grdCalendar->setCols(2);
        grdCalendar->setRows(int(labels.size()) + 1);
        grdCalendar->setColWidth(0, 2400);
        grdCalendar->setColWidth(1, 3600);
        grdCalendar->setTextMatrix(0, 0, t.columnHeader);
        grdCalendar->setTextMatrix(0, 1, QStringLiteral("Reserved For"));
    } else {
        labels = SlotTimes(t.availableFrom, t.availableThrough, t.minuteInterval);
        grdCalendar->setCols(int(items.size()) + 1);
        grdCalendar->setRows(int(labels.size()) + 1);
        grdCalendar->setColWidth(0, 1200);  // holds "12:00 PM" in the desk's font
        grdCalendar->setTextMatrix(0, 0, QStringLiteral("Time"));
        if (!t.option(SingleItem) && items.size() > 1) {
            for (int j = 1; j <= int(items.size()); ++j) {
                grdCalendar->setColWidth(j, 2100);
                grdCalendar->setTextMatrix(0, j, items[size_t(j - 1)].name);
            }
        } else if (!items.empty()) {
            grdCalendar->setColWidth(1, 3600);
            grdCalendar->setTextMatrix(0, 1, items.front().name);
        }
    }
    for (int i = 0; i < grdCalendar->cols(); ++i) grdCalendar->setColAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 1; i <= int(labels.size()); ++i) grdCalendar->setTextMatrix(i, 0, labels[i - 1]);
    // The two key lists count differently: grid row r is m_rowPlaces[r - 1], while m_columnItems
    // starts with a blank entry for the label column, so grid column c is m_columnItems[c].
    m_rowPlaces = labels;
    m_columnItems = QStringList{QString()};
    if (t.kind == ListKind::Timed) {
        if (!t.option(SingleItem) && items.size() > 1)
            for (const ResItemRow& item : items) m_columnItems << item.name;
        else if (!items.empty())
            m_columnItems << items.front().name;
    }
    const GridColorSet& colors = App().Options.GridColors;
    // Heading row and label column keep their own look. Of the rows below, even ones take the
    // first colour and odd ones the second.
    for (int r = 1; r < grdCalendar->rows(); ++r)
        for (int c = 1; c < grdCalendar->cols(); ++c)
            grdCalendar->setCellBackColor(
                r, c, vb::colorFromNumber(r % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2));

    // Through time and item are asked for when a booking may span slots. For a SingleSlot list
    // cboFrom_Click sets both boxes while they are hidden, because book() still reads them; an
    // item list does without them.
    const bool ranges = t.kind == ListKind::Timed && !t.option(SingleSlot);
    for (QWidget* c : {static_cast<QWidget*>(cboThrough), static_cast<QWidget*>(cboVenue),
                       static_cast<QWidget*>(lblThrough), static_cast<QWidget*>(lblVenue)})
        c->setVisible(ranges);
    lblFrom->setText(t.columnHeader + QStringLiteral(":"));
    m_quiet = true;
    cboFrom->clear();
    cboThrough->clear();
    // Entry i is grid row i + 1. The double click and the check for taken slots in book() both
    // rely on this match.
    cboFrom->addItems(labels);
    if (t.kind == ListKind::Timed) cboThrough->addItems(labels);
    cboFrom->setCurrentIndex(-1);
    cboThrough->setCurrentIndex(-1);
    m_quiet = false;
    for (QWidget* c : {static_cast<QWidget*>(lblThroughDate), static_cast<QWidget*>(txtSelect[9]),
                       static_cast<QWidget*>(picDropDown[9])})
        c->setVisible(t.option(MultipleDates));
    fraMultiplier->setVisible(t.option(PriceMultiplier));
    lblCaption[3]->setText(t.option(RowTotals) ? QStringLiteral("Number in Party:") : QStringLiteral("Price per Unit:"));
    // Comes last because placeBookings finds its cells through the row and column keys set above.
    if (const auto rows = GetReservations(t.id, ReadDateText(txtSelect[0]->text()))) placeBookings(*rows, false);
}

// The search starts at 1 to pass the blank entry of the label column, and letter case counts. An
// item without a column gives -1.
int frmReservation::calendarColumn(const QString& item) const {
    const qsizetype c = m_columnItems.indexOf(item, 1);
    return c > 0 && c < grdCalendar->cols() ? int(c) : -1;
}

// Index 0 is grid row 1, below the heading. A place that is not in the grid gives -1, such as a
// slot that went when the list's times were changed.
int frmReservation::calendarRow(const QString& place) const {
    const qsizetype r = m_rowPlaces.indexOf(place);
    return r >= 0 && r + 1 < grdCalendar->rows() ? int(r) + 1 : -1;
}

// Writes each row's name into its cell and keeps its booking there (or empties the cell); a
// row whose place is not one of the grid's is passed over.
void frmReservation::placeBookings(const std::vector<BookingRow>& rows, bool empty) {
    const QDate shown = ReadDateText(txtSelect[0]->text());
    for (const BookingRow& b : rows) {
        // Rows of another day have no cell in this grid, though their slot and item could match
        // one.
        if (b.date != shown) continue;
        const int r = calendarRow(b.availableHere);
        const int c = isTimedList() ? calendarColumn(b.listItem) : 1;
        if (r <= 0 || c <= 0 || c >= grdCalendar->cols()) continue;
        grdCalendar->setTextMatrix(r, c, empty ? QString() : b.reservationFor);
        // The key, not the cell's text, marks a place as taken: WaitListed, book() and the double
        // click look here, so erasing it frees the place.
        if (empty) m_cellBooking.erase({r, c});
        else m_cellBooking[{r, c}] = b.id;
    }
}

// A single cell without a booking key settles it as false. A grid with no cells below the heading
// has no free place and gives true.
bool frmReservation::WaitListed() const {
    for (int r = 1; r < grdCalendar->rows(); ++r)
        for (int c = 1; c < grdCalendar->cols(); ++c)
            if (!m_cellBooking.count({r, c})) return false;
    return true;
}

// A taken cell opens its booking ready for UnBook; a free one presets place and item ready for
// Book. Clicks on headings, outside the cells or without a list just hide the row figures and drop
// a waiting request.
void frmReservation::grdCalendar_DblClick(int row, int col) {
    // Picking a cell by hand gives up the waiting guest offered by unbook(); otherwise the next
    // booking would still carry that request's ID.
    lblWaitListID->setText("0");
    hideRowFigures();
    if (row < 1 || col < 1 || grdCalendar->rows() < 2 || grdCalendar->cols() < 2 || row >= grdCalendar->rows() ||
        col >= grdCalendar->cols() || !m_list)
        return;
    grdCalendar->setHighLight(true);
    grdCalendar->setRow(row);
    grdCalendar->setCol(col);
    lblReservationID->setText("0");
    for (QComboBox* c : {cboFrom, cboThrough, cboVenue}) c->setCurrentIndex(-1);
    optPM[1]->setChecked(true);
    const bool timed = isTimedList();
    const auto booked = m_cellBooking.find({row, col});
    if (booked != m_cellBooking.end()) {
        const auto b = GetReservation(booked->second);
        // The caption changes before the read is tested. If the booking cannot be had, its ID
        // stays "0" and unbook() returns without asking.
        cmdBook->setText(kUnBook);
        if (!b) return;
        lblReservationID->setText(QString::number(b->id));
        txtReservation->setText(b->reservationFor);
        if (option(MultipleDates)) {
            // availableThrough is tried as a date here and as a slot further down; a text that is
            // no date leaves the box empty.
            const QDate through = vb::parseDateText(b->availableThrough);
            txtSelect[9]->setText(through.isValid() ? vb::format(through, QStringLiteral("mm/dd/yyyy")) : QString());
        }
        // With RowTotals the price holds the number of guests, so a party of 4 shows as "4" and
        // not as "4.00".
        txtCost->setText(option(RowTotals) ? QString::number(b->price) : money(b->price));
        // This choice runs cboFrom_Click, which for a SingleSlot list puts in the first item and
        // the same through time. The booking's own item and through time therefore have to be set
        // after it.
        cboFrom->setCurrentIndex(cboFrom->findText(timed ? b->availableFrom : b->availableHere, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (timed) {
            const int item = cboVenue->findText(b->listItem, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (item >= 0) cboVenue->setCurrentIndex(item);
            const int through = cboThrough->findText(b->availableThrough, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (through >= 0) cboThrough->setCurrentIndex(through);
        }
        return;
    }
    cmdBook->setText(kBook);
    // The row's place is the box's entry of the same place in the list.
    cboFrom->setCurrentIndex(row - 1 < cboFrom->count() ? row - 1 : -1);
    if (timed) {
        // A free cell starts as a booking of one slot; the user may then choose a later through
        // time.
        cboThrough->setCurrentIndex(cboFrom->currentIndex());
        const int item = cboVenue->findText(m_columnItems.value(col), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) cboVenue->setCurrentIndex(item);
    }
}

// Runs for choices made in code as well, which is how a double click on the grid brings up the row
// figures of a list with RowTotals.
void frmReservation::cboFrom_Click() {
    if (!m_list) return;
    if (option(SingleSlot)) {
        cboThrough->setCurrentIndex(cboFrom->currentIndex());
        cboVenue->setCurrentIndex(cboVenue->count() > 0 ? 0 : -1);
    }
    if (option(RowTotals)) showRowFigures();
}

// Multiplies the list's price in lblCost, not the amount in the box, so choices do not pile up:
// with 12.50, 2 gives "25.00" and 3 after it "37.50".
void frmReservation::optPM_Click(int k) { txtCost->setText(money(lblCost->text().toDouble() * k)); }

// Brings the entry fields back to a new booking, with date, list and grid contents left alone. The
// cost returns to "0" for a list with RowTotals; for other lists the amount last shown stays, even
// though the multiplier goes back to 1.
void frmReservation::cmdClearRes_Click() {
    hideRowFigures();
    if (option(RowTotals)) txtCost->setText("0");
    cmdBook->setText(kBook);
    grdCalendar->setHighLight(false);
    lblReservationID->setText("0");
    lblWaitListID->setText("0");
    txtSelect[9]->clear();
    txtReservation->clear();
    for (QComboBox* c : {cboFrom, cboThrough, cboVenue}) c->setCurrentIndex(-1);
    optPM[1]->setChecked(true);
}

void frmReservation::cmdBook_Click() {
    // unbook() reports nothing, so the comma expression counts it as done even when the user
    // answered No; book() counts only once the booking is stored.
    const bool done = cmdBook->text() == kBook ? book() : (unbook(), true);
    if (done) App().LastActivityTime = Clock::now();
}

// The booking's checks, then the booking in one transaction; false when a check or an
// answer stopped it.
bool frmReservation::book() {
    // Shows the message, moves the focus to the field concerned and returns false, so a check can
    // hand its result straight back.
    const auto refuse = [](const QString& text, QWidget* focus, int style = vb::vbOKOnly) {
        Ui().msgBox(text, style);
        focus->setFocus();
        return false;
    };
    const QDate date = ReadDateText(txtSelect[0]->text());
    if (!date.isValid()) return refuse(QStringLiteral("Please enter a valid date."), txtSelect[0], vb::vbExclamation);
    if (txtReservation->text().trimmed().isEmpty())
        return refuse(QStringLiteral("The Reservation name is a required field.  Thank you."), txtReservation);
    if (!m_list || cboFrom->currentIndex() < 0)
        return refuse(QStringLiteral("The ") + lblFrom->text() + QStringLiteral(" is a required field.  Thank you."), cboFrom);
    const ResTypeValue& t = m_list->type;
    Booking b;
    b.resTypeId = t.id;
    b.kind = t.kind;
    b.date = date;
    b.name = txtReservation->text();
    if (t.kind == ListKind::Timed) {
        if (cboVenue->currentIndex() < 0)
            return refuse(QStringLiteral("The Item to be Reserved is a required field.  Thank you."), cboVenue);
        if (cboThrough->currentIndex() < 0)
            return refuse(QStringLiteral("The Through Time is a required field.  Thank you."), cboThrough);
        // Both boxes hold the same slots in the same order, so comparing positions compares times;
        // equal positions book one slot.
        if (cboThrough->currentIndex() < cboFrom->currentIndex())
            return refuse(QStringLiteral("The Through Time must be after or equal to the starting time.  Thank you."),
                          cboThrough);
        b.item = m_list->items.at(size_t(cboVenue->currentIndex())).name;
        const int column = calendarColumn(b.item);
        // The through slot is included: entries 2 to 4 give three slots, looked up in grid rows 3,
        // 4 and 5. This sees just what the grid last loaded; InsertReservation can still answer
        // that a slot is taken.
        for (int i = cboFrom->currentIndex(); i <= cboThrough->currentIndex(); ++i) {
            b.slotList << cboFrom->itemText(i);
            if (column > 0 && m_cellBooking.count({i + 1, column}))
                return refuse(QStringLiteral("At least one segment of the selected time frame is booked.  You may not "
                                             "replace this reservation."),
                              cboFrom);
        }
    } else {
        // An item list has no times: the chosen place is itself the item.
        b.item = m_rowPlaces.value(cboFrom->currentIndex());
    }
    const QString cost = txtCost->text().remove(QLatin1Char(','));
    if (t.option(RowTotals) && txtCost->text() == QLatin1String("0"))
        return refuse(QStringLiteral("Please enter the Number in Party.  Thank you."), txtCost);
    if (!vb::isNumeric(cost)) {
        // The price or party must be a number: refused in plain words, nothing stored.
        RefuseAmount(txtCost, lblCaption[3]->text());
        return false;
    }
    b.price = cost.toDouble();
    const QString exceeds = QStringLiteral("This reservation exceeds the limits established for this time slot.  Do you "
                                           "wish to Book it?");
    if (t.option(RowTotals)) {
        b.rowTotals = true;
        b.defaultRowTotal = qint32(vb::roundHalfEven(lblCost->text().toDouble()));
        b.shownAvailable = m_shownAvailable;
        // With 3 places left a party of 4 brings the question, and Yes books beyond the limit. The
        // figure the user saw goes along in the booking, and LimitChanged is answered with a new
        // question below.
        if (m_shownAvailable < qint32(vb::roundHalfEven(b.price)) && Ui().msgBox(exceeds, vb::vbYesNo) != vb::vbYes)
            return false;
    }
    if (t.option(MultipleDates)) {
        // An empty through date means one day; it is written into the box so that the user sees
        // what is booked.
        if (txtSelect[9]->text().trimmed().isEmpty()) txtSelect[9]->setText(txtSelect[0]->text());
        b.through = ReadDateText(txtSelect[9]->text());
        if (!b.through.isValid())
            return refuse(QStringLiteral("Please enter a valid Through date."), txtSelect[9], vb::vbExclamation);
        if (b.through < date)
            return refuse(QStringLiteral("This Date must be after or equal to the Select Date.  Thank you."), txtSelect[9]);
    }
    // 0 when no waiting request is being booked; after unbook() has offered a freed place it is
    // that guest's request.
    b.waitListId = number(lblWaitListID);
    // Goes round again only after LimitChanged and a Yes; the other outcomes return. The new
    // figure is put into the booking first, so the next try carries what the user has just agreed
    // to.
    for (;;) {
        const BookingResult result = InsertReservation(b);
        switch (result.outcome) {
        case BookingOutcome::Booked:
            lblWaitListID->setText("0");
            cmdClearRes_Click();
            // Reads the day again instead of filling in the new cells alone, so bookings made
            // meanwhile at other desks appear too.
            FillBookingGrid();
            hideRowFigures();
            return true;
        case BookingOutcome::SlotTaken:
        case BookingOutcome::DateTaken:
            // Another desk took the place since the grid was built: show what is booked now.
            Ui().msgBox(result.outcome == BookingOutcome::SlotTaken
                            ? QStringLiteral("At least one segment of the selected time frame is booked.  You may not "
                                             "replace this reservation.")
                            : QStringLiteral("At least one date of the selected time frame is booked.  You may not "
                                             "replace the existing reservation."));
            FillBookingGrid();
            return false;
        case BookingOutcome::LimitChanged:
            // The slot filled since its figures were shown: the question again, with the
            // figures as they are now.
            m_shownAvailable = result.maximum - result.booked;
            lblCaption[17]->setText(QString::number(result.maximum));
            lblCaption[19]->setText(QString::number(result.booked));
            lblCaption[21]->setText(QString::number(m_shownAvailable));
            if (Ui().msgBox(exceeds, vb::vbYesNo) != vb::vbYes) return false;
            b.shownAvailable = m_shownAvailable;
            continue;
        // The entries are left standing, so the user can try again without typing them anew.
        case BookingOutcome::Failed:
            return false;
        }
    }
}

void frmReservation::unbook() {
    // ID 0 means that no booking is open, and then the question is not put at all.
    if (number(lblReservationID) == 0 ||
        Ui().msgBox(QStringLiteral("Do You Wish to Delete this Reservation?"), vb::vbYesNoCancel) != vb::vbYes)
        return;
    const auto deleted = DeleteReservation(number(lblReservationID));
    // After a failed deletion the booking stays open in the fields and in the grid.
    if (!deleted) return;
    if (deleted->empty()) {
        // Nothing was deleted (another desk had): show what is booked now.
        cmdClearRes_Click();
        FillBookingGrid();
        return;
    }
    // The rows returned are those deleted, so their cells are emptied without reading the day
    // again.
    placeBookings(*deleted, true);
    lblWaitListID->setText("0");
    // m_list has to be set here: the double click stores an ID only with a list loaded, and
    // cmdClearRes_Click puts the ID back to "0" before a list is dropped.
    const auto waiting = GetWaitListFirst(m_list->type.id, ReadDateText(txtSelect[0]->text()));
    if (!waiting) {
        cmdClearRes_Click();
        hideRowFigures();
        return;
    }
    // The first waiting guest takes the freed place: "Book" places them there.
    txtReservation->setText(waiting->requestedBy + QStringLiteral(" ") + waiting->howToContact);
    // Place, item and cost still hold the deleted booking's values, so Book offers the guest that
    // same place, and this ID ties the booking to the request.
    lblWaitListID->setText(QString::number(waiting->id));
    lblReservationID->setText("0");
    // The deletion changed the row's count, so the figures are worked out again before the guest
    // is booked.
    if (option(RowTotals)) showRowFigures();
    cmdBook->setText(kBook);
}

} // namespace brv
