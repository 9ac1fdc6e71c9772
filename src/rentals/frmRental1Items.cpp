// The item tabs of the rental window (hourly, daily and inventory items, frame index 4, 5
// and 6): keeping the items, choosing one in the grid with the check-out or issue defaults,
// lending or issuing it to a guest (picked from a profile too), its history and, for hourly
// and daily items, the category's confirmation text.
#include "common/DeskPictures.h"
#include "rentals/frmRental1.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/frmOtherData.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalLoans.h"
#include "rentals/RentalTexts.h"
#include "rentals/frmRental1Pages.h"
#include "requests/frmGetProfile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace brv {

namespace {

// Names the widget with its frame index in brackets, so that cmdSave of frame 4 becomes
// "cmdSave(4)", and hands the same pointer back, which lets creation, naming and assignment stand
// in one expression.
template <typename T>
T* named(T* widget, const QString& name, int k) {
    widget->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(k));
    return widget;
}

// A width of 0 sets no maximum, so the box may grow with its row.
QLineEdit* box(const QString& name, int k, QWidget* parent, int width = 0) {
    auto* b = named(new QLineEdit(parent), name, k);
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

QPushButton* button(const QString& text, const QString& name, int k, QWidget* parent) {
    return named(new QPushButton(text, parent), name, k);
}

// A charge per unit times a count, or nothing when either is not a number (the box then
// shows nothing).
std::optional<double> times(const QString& rate, const QString& count) {
    // The count is weighed before it is rounded, so 32767.4 is refused while 2.5 counts as 3. A
    // rate of 4.50 and a count of 3 give 13.5.
    const auto r = AmountOf(rate), n = AmountOf(count);
    if (!r || !n || std::fabs(*n) > 32767) return std::nullopt;
    return *r * std::round(*n);
}

} // namespace

// Fills the window's arrays at index k, which must be 4, 5 or 6, since the title is looked up at k
// - 4. The item and guest controls come first because the layout step places the pointers they
// store. The return date box, its drop-down button and the time boxes are not made here: the rows
// take what w holds at this moment, so they have to be set before the page is built.
RentalItemPage::RentalItemPage(frmRental1& w, int k, QWidget* parent) : QWidget(parent) {
    const size_t i = size_t(k);
    static const char* const titles[] = {"Maintain Hourly Items", "Maintain Daily Items", "Maintain Inventory Items"};
    auto* title = new QLabel(QString::fromLatin1(titles[k - 4]), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    buildItemControls(w, k);
    buildGuestControls(w, k);
    QHBoxLayout* upper = layOutFields(w, k);
    if (k != 6) buildSidePanels(w, k, upper);
    auto* listHeader = new QHBoxLayout;
    listHeader->addWidget(title);
    listHeader->addStretch(1);
    listHeader->addWidget(w.imgPrint[i]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(upper);
    layout->addLayout(listHeader);
    layout->addWidget(w.grdItems[i], 1);
    // These two labels hold state rather than show it. lblStuffID carries the id of the item in
    // the fields, with "0" for an item not yet stored; lblRentalDays carries the period of the row
    // last chosen.
    for (QWidget* hidden : {static_cast<QWidget*>(w.lblStuffID[i]), static_cast<QWidget*>(w.lblRentalDays[i])}) {
        hidden->hide();
        layout->addWidget(hidden);
    }
    // What a frame does not show stays hidden, keeping its value.
    if (k == 6) {
        // The fields a frame hides still have to exist: saveItem reads the number, period, par and
        // on-hand boxes for each of the three kinds, and choosing a row writes them all.
        w.txtItemNumber[i]->hide();
        w.txtRentalPeriod[i]->hide();
    } else {
        w.txtPar[i]->hide();
        w.txtOnHand[i]->hide();
    }
}

// The item's fields, its list and its buttons.
void RentalItemPage::buildItemControls(frmRental1& w, int k) {
    const size_t i = size_t(k);
    w.cboCategory[i] = named(new QComboBox(this), "cboCategory", k);
    w.cboCategory[i]->setMinimumContentsLength(16);
    w.cboCategory[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The signal also comes when code changes the selection. m_quiet lets such a change pass
    // without reloading the confirmation text; cmdOther_Click relies on it.
    connect(w.cboCategory[i], &QComboBox::currentIndexChanged, &w, [&w, k] {
        if (!w.m_quiet) w.cboCategory_Click(k);
    });
    w.cmdOther[i] = named(new QToolButton(this), "cmdOther", k);
    w.cmdOther[i]->setText("...");
    w.cmdOther[i]->setToolTip("Maintain the List of Rental Categories");
    connect(w.cmdOther[i], &QToolButton::clicked, &w, [&w, k] { w.cmdOther_Click(k); });
    w.txtItem[i] = box("txtItem", k, this);
    LimitToColumn(w.txtItem[i], QStringLiteral("Stuff"), QStringLiteral("ItemName"));
    w.txtItemNumber[i] = box("txtItemNumber", k, this, 140);
    LimitToColumn(w.txtItemNumber[i], QStringLiteral("Stuff"), QStringLiteral("ItemNumber"));
    w.txtRentalPeriod[i] = box("txtRentalPeriod", k, this, 80);
    w.txtCharge[i] = box("txtCharge", k, this, 80);
    w.txtPar[i] = box("txtPar", k, this, 80);
    w.txtOnHand[i] = box("txtOnHand", k, this, 80);
    // Starting at "0" means that a save made before any row is chosen inserts a new item instead
    // of updating one.
    w.lblStuffID[i] = named(new QLabel("0", this), "lblStuffID", k);
    w.lblRentalDays[i] = named(new QLabel(this), "lblRentalDays", k);
    w.grdItems[i] = named(new FlexGrid(this), "grdItems", k);
    w.grdItems[i]->setSelectionByRow(false);
    // The click signal is used without its position, so the handler asks the grid for the cell
    // under the mouse. Row 0 is the heading, where a click sorts.
    connect(w.grdItems[i], &FlexGrid::clicked, &w,
            [&w, k, i] { w.grdItems_Click(k, w.grdItems[i]->mouseRow(), w.grdItems[i]->mouseCol()); });
    w.cmdSave[i] = button("&Save", "cmdSave", k, this);
    w.cmdDelete[i] = button("&Delete", "cmdDelete", k, this);
    w.cmdClear[i] = button("C&lear", "cmdClear", k, this);
    connect(w.cmdSave[i], &QPushButton::clicked, &w, [&w, k] { w.cmdSave_Click(k); });
    connect(w.cmdDelete[i], &QPushButton::clicked, &w, [&w, k] { w.cmdDelete_Click(k); });
    connect(w.cmdClear[i], &QPushButton::clicked, &w, [&w, k] { w.cmdClear_Click(k); });
}

// The guest's fields and buttons, the profile and print pictures.
void RentalItemPage::buildGuestControls(frmRental1& w, int k) {
    const size_t i = size_t(k);
    w.txtName[i] = box("txtName", k, this);
    LimitToColumn(w.txtName[i], QStringLiteral("StuffArch"), QStringLiteral("RenterName"));
    w.txtRoomNumber[i] = box("txtRoomNumber", k, this, 100);
    LimitToColumn(w.txtRoomNumber[i], QStringLiteral("StuffArch"), QStringLiteral("RoomNumber"));
    w.txtGuestCharge[i] = box("txtGuestCharge", k, this, 100);
    // textEdited reports typing and not setText, so filling these boxes from a row or from the
    // last guest does not come through here. Code that wants the same effect calls
    // guestField_Change itself, as the profile pick does.
    for (QLineEdit* guest : {w.txtName[i], w.txtRoomNumber[i], w.txtGuestCharge[i]})
        connect(guest, &QLineEdit::textEdited, &w, [&w, k] { w.guestField_Change(k); });
    w.cmdCheckOut[i] = button(k == 6 ? "Issue Item" : "Check Out Item", "cmdCheckOut", k, this);
    w.cmdUseLast[i] = button("Use Last Guest Info", "cmdUseLast", k, this);
    connect(w.cmdCheckOut[i], &QPushButton::clicked, &w, [&w, k] { w.cmdCheckOut_Click(k); });
    connect(w.cmdUseLast[i], &QPushButton::clicked, &w, [&w, k] { w.cmdUseLast_Click(k); });
    w.imgProfile[i] = named(new QToolButton(this), "imgProfile", k);
    w.imgProfile[i]->setText("Profile");
    ShowPicture(w.imgProfile[i], Picture::Profile, "DoubleClick to select a Guest Profile");
    // Without a profile window known to the launcher the button stays hidden, as there would be
    // nothing for it to open.
    w.imgProfile[i]->setVisible(Launcher::has(win::frmGetProfile));
    connect(w.imgProfile[i], &QToolButton::clicked, &w, [&w, k] { w.imgProfile_DblClick(k); });
    w.imgPrint[i] = named(new QToolButton(this), "imgPrint", k);
    w.imgPrint[i]->setText("Print");
    ShowPicture(w.imgPrint[i], Picture::Print, "DoubleClick to Print Inventory List");
    connect(w.imgPrint[i], &QToolButton::clicked, &w, [&w, k] { w.imgPrint_DblClick(k); });
}

// The item's and the guest's fields, captioned, with their buttons (the buttons only some
// frames have are made here); returns the row they stand in.
QHBoxLayout* RentalItemPage::layOutFields(frmRental1& w, int k) {
    const size_t i = size_t(k);
    auto* fields = new QGridLayout;
    int r = 0;
    // Puts the caption in the first column and up to three widgets side by side in the second,
    // then moves on to the next grid row. Null widgets are skipped, which is what the default
    // arguments rely on.
    const auto row = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        auto* label = new QLabel(caption, this);
        fields->addWidget(label, r, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* x : {a, b, c})
            if (x) line->addWidget(x);
        line->addStretch(1);
        fields->addLayout(line, r++, 1);
        return label;
    };
    row("Category:", w.cboCategory[i], w.cmdOther[i]);
    row("Item Description:", w.txtItem[i]);
    if (k != 6) row("Item Number:", w.txtItemNumber[i]);
    if (k == 4) row("Rental Period (Hours):", w.txtRentalPeriod[i]);
    if (k == 5) row("Rental Period (Days):", w.txtRentalPeriod[i]);
    row(k == 4 ? "Charge per Hour:" : k == 5 ? "Charge per Day:" : "Charge per Item:", w.txtCharge[i]);
    if (k == 6) {
        row("Par Level:", w.txtPar[i]);
        row("Number On Hand:", w.txtOnHand[i]);
    }
    auto* guest = new QGridLayout;
    int g = 0;
    // Same scheme as row, but with its own grid and row counter, so that the guest's fields are
    // numbered independently of the item's.
    const auto guestRow = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        guest->addWidget(new QLabel(caption, this), g, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* x : {a, b, c})
            if (x) line->addWidget(x);
        line->addStretch(1);
        guest->addLayout(line, g++, 1);
    };
    guestRow("Name:", w.txtName[i], w.imgProfile[i]);
    guestRow("Room Number:", w.txtRoomNumber[i]);
    if (k != 6) guestRow("Return Date:", w.txtSelect[i], w.picDropDown[i]);
    if (k == 4) guestRow("Return Time:", w.cboTime[3], w.cboTime[4], w.cboTime[5]);
    if (k == 6) {
        // The window has a single quantity box, made with the inventory page. Its signal is
        // textChanged, so a quantity set by code also recalculates the charge, provided that the
        // text really differs from what the box held.
        w.txtQuantity = box("txtQuantity", 6, this, 80);
        connect(w.txtQuantity, &QLineEdit::textChanged, &w, [&w] { w.txtQuantity_Change(); });
        guestRow("Quantity:", w.txtQuantity);
    }
    guestRow("Charge Amount:", w.txtGuestCharge[i]);

    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(w.cmdSave[i]);
    // For inventory items cmdSaveR, cmdHistory and cmdRentText keep the null they were initialised
    // with. Code shared by the three frames has to test them or check k before use.
    if (k != 6) {
        w.cmdSaveR[i] = button("Save and &Repeat", "cmdSaveR", k, this);
        connect(w.cmdSaveR[i], &QPushButton::clicked, &w, [&w, k] { w.cmdSaveR_Click(k); });
        itemButtons->addWidget(w.cmdSaveR[i]);
    }
    itemButtons->addWidget(w.cmdDelete[i]);
    itemButtons->addWidget(w.cmdClear[i]);
    auto* guestButtons = new QHBoxLayout;
    guestButtons->addWidget(w.cmdCheckOut[i]);
    guestButtons->addWidget(w.cmdUseLast[i]);
    if (k != 6) {
        w.cmdHistory[i] = button("History", "cmdHistory", k, this);
        // Save and Repeat beside it takes Alt+R: a key two buttons shared would only move between them.
        w.cmdRentText[i] = button("Rental &Text", "cmdRentText", k, this);
        connect(w.cmdHistory[i], &QPushButton::clicked, &w, [&w, k] { w.cmdHistory_Click(k); });
        connect(w.cmdRentText[i], &QPushButton::clicked, &w, [&w, k] { w.cmdRentText_Click(k); });
        itemButtons->addWidget(w.cmdRentText[i]);
        guestButtons->addWidget(w.cmdHistory[i]);
    }
    itemButtons->addStretch(1);
    guestButtons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(itemButtons);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(guest);
    right->addLayout(guestButtons);
    right->addStretch(1);
    auto* upper = new QHBoxLayout;
    upper->addLayout(left, 1);
    upper->addLayout(right, 1);
    return upper;
}

// The history and text panels, which stand beside the fields while they are shown (the
// frames with a rental period have them).
void RentalItemPage::buildSidePanels(frmRental1& w, int k, QHBoxLayout* upper) {
    // Must be called for frames 4 and 5 alone: cmdClose has six slots, so index 6 would write past
    // its end. The inventory frame therefore has null panels, history grid and out-time label.
    const size_t i = size_t(k);
    w.picHistory[i] = named(new QGroupBox("History", this), "picHistory", k);
    w.grdHistory[i] = named(new FlexGrid(w.picHistory[i]), "grdHistory", k);
    w.cmdClose[i] = button("&Close", "cmdClose", k, w.picHistory[i]);
    connect(w.cmdClose[i], &QPushButton::clicked, &w, [&w, k] { w.cmdClose_Click(k); });
    auto* h = new QVBoxLayout(w.picHistory[i]);
    h->addWidget(w.grdHistory[i], 1);
    h->addWidget(w.cmdClose[i], 0, Qt::AlignRight);
    w.picHistory[i]->hide();
    w.picHistory[i]->setMinimumWidth(410);
    w.picConfirm[i] = named(new QGroupBox("Rental Confirmation Text", this), "picConfirm", k);
    w.txtConfirmation[i] = named(new RichTextBox(w.picConfirm[i]), "txtConfirmation", k);
    // Pasted text loses its formatting, in keeping with the plain text that cboCategory_Click puts
    // into this box.
    w.txtConfirmation[i]->setAcceptRichText(false);
    // A confirmation text holds at most 500 characters.
    LimitLength(w.txtConfirmation[i], 500);
    w.cmdSaveRText[i] = button("Save Default Rental Text", "cmdSaveRText", k, w.picConfirm[i]);
    w.cmdCloseR[i] = button("&Close", "cmdCloseR", k, w.picConfirm[i]);
    connect(w.cmdSaveRText[i], &QPushButton::clicked, &w, [&w, k] { w.cmdSaveRText_Click(k); });
    connect(w.cmdCloseR[i], &QPushButton::clicked, &w, [&w, k] { w.cmdCloseR_Click(k); });
    auto* c = new QVBoxLayout(w.picConfirm[i]);
    c->addWidget(w.txtConfirmation[i], 1);
    auto* cb = new QHBoxLayout;
    cb->addWidget(w.cmdSaveRText[i]);
    cb->addStretch(1);
    cb->addWidget(w.cmdCloseR[i]);
    c->addLayout(cb);
    w.picConfirm[i]->hide();
    w.picConfirm[i]->setMinimumWidth(410);
    // Both panels share one place, kept while they are hidden: opening or closing one moves
    // neither the fields nor the window's edge.
    auto* panels = new QGridLayout;
    for (QWidget* panel : {static_cast<QWidget*>(w.picHistory[i]), static_cast<QWidget*>(w.picConfirm[i])}) {
        QSizePolicy keep = panel->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(keep);
        panels->addWidget(panel, 0, 0);
    }
    upper->addLayout(panels, 1);
    // Hidden store for the check-out time: cmdCheckOut_Click writes it and then reads it back into
    // the loan.
    w.lblOutTime[i] = named(new QLabel(this), "lblOutTime", k);
    w.lblOutTime[i]->hide();
}

// Empties the list down to its heading and drops the choice before reading, so a failed read
// leaves an empty grid with Check Out disabled rather than old rows that could still be lent. The
// choice is not restored after a reload either, since row numbers may have shifted.
void frmRental1::GetRentalItems1(int k) {
    FlexGrid* grid = grdItems[size_t(k)];
    grid->setRows(1);
    grid->setHighLight(false);
    m_chosenRow[size_t(k)] = 0;
    checkOutEnabled(k);
    // The brv:: prefix is needed: inside the class the plain name means this method, which takes
    // one argument and would hide the function that reads the rows.
    const auto rows = brv::GetRentalItems1(k, App().User);
    if (!rows) return;
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const RentalItemRow& item : *rows) {
        const QString due = item.returnDate.isEmpty() ? QString() : ShortDateText(vb::parseDateText(item.returnDate));
        // The column order is a contract with the click and charge code, which reads cells by
        // number: 0 category, 1 name, 2 item number, 3 period, 4 charge, 5 par, 6 on hand, 7
        // blank, 8 id, 9 renter, 10 room, 11 due date. Moving a column means changing
        // grdItems_Click, quantityCharge and dailyCharge as well.
        grid->addRow({item.category, item.itemName, item.itemNumber, QString::number(item.rentalDays),
                      vb::formatNumber(item.rentalCharge, "####.00"), QString::number(item.par), QString::number(item.onHand),
                      QString(), QString::number(item.id), item.renterName, item.roomNumber, due});
        const int r = grid->rows() - 1;
        // An item that is out stands in red across columns 0 to 6. Rows that are in get the
        // window's own text colour, so they follow the palette.
        for (int c = 0; c <= 6; ++c) grid->setCellForeColor(r, c, item.isOut() ? QColor(255, 0, 0) : windowText);
    }
    checkOutEnabled(k);
}

void frmRental1::checkOutEnabled(int k) {
    // Check Out (Issue) only for an item of this frame that is chosen and in.
    const size_t i = size_t(k);
    // All three conditions matter. After a heading click the id label may still hold the previous
    // item while the chosen row is 0, and a chosen row may belong to an item already lent.
    const bool ready = lblStuffID[i]->text() != QLatin1String("0") && m_chosenRow[i] > 0 && !m_chosenOut[i];
    cmdCheckOut[i]->setEnabled(ready);
}

void frmRental1::guestField_Change(int k) {
    // While a row is being copied into the fields the state is incomplete; grdItems_Click calls
    // checkOutEnabled itself once it has finished.
    if (FillingFields) return;
    checkOutEnabled(k);
    cmdUseLast[size_t(k)]->setEnabled(true);
}

// Checks everything in the order the fields stand, stopping at the first refusal, and returns true
// only when the insert or update succeeded. The callers clear or reload on true alone, so a
// refused or failed save keeps the user's entries. The repeat flag changes a single thing: it lets
// a rental period of 0 through.
bool frmRental1::saveItem(int k, bool repeat) {
    const size_t i = size_t(k);
    App().LastActivityTime = Clock::now();
    if (cboCategory[i]->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Category for this Item.  Thank you."));
        cboCategory[i]->setFocus();
        return false;
    }
    if (txtItem[i]->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the Item Description.  Thank you."));
        txtItem[i]->setFocus();
        return false;
    }
    // The cleaned texts ("&" as "and") may be longer than typed: weighed before a box takes one.
    const QString itemName = StoredItemText(txtItem[i]->text()), itemNumber = StoredItemText(txtItemNumber[i]->text());
    if (!TextsFitColumns({{txtItem[i], QStringLiteral("Item Description:"), QStringLiteral("Stuff"), QStringLiteral("ItemName"),
                           itemName},
                          {txtItemNumber[i], QStringLiteral("Item Number:"), QStringLiteral("Stuff"),
                           QStringLiteral("ItemNumber"), itemNumber}}))
        return false;
    // The numbers are refused in plain words when they are none.
    const QString chargeCaption = k == 4 ? QStringLiteral("Charge per Hour:") : k == 5 ? QStringLiteral("Charge per Day:")
                                                                                    : QStringLiteral("Charge per Item:");
    // An empty charge passes here on purpose of the step further down that turns it into ".00";
    // only text that is present and not an amount is refused.
    if (!txtCharge[i]->text().trimmed().isEmpty() && !AmountOf(txtCharge[i]->text())) {
        RefuseAmount(txtCharge[i], chargeCaption);
        return false;
    }
    // The whole numbers the frame shows: the rental period, or the stock's two counts.
    std::vector<std::pair<QLineEdit*, QString>> counts;
    if (k == 6) counts = {{txtPar[i], QStringLiteral("Par Level:")}, {txtOnHand[i], QStringLiteral("Number On Hand:")}};
    else if (k == 4 || k == 5)
        counts = {{txtRentalPeriod[i], k == 4 ? QStringLiteral("Rental Period (Hours):") : QStringLiteral("Rental Period (Days):")}};
    // The limits run from 0 to the largest 32-bit signed number, 2147483647. Only boxes the frame
    // shows are checked, so a message cannot point to a hidden one.
    for (const auto& [countBox, caption] : counts)
        if (!WholeNumberIn(countBox, caption, 0, std::numeric_limits<qint32>::max(), 0)) return false;
    // The cleaned texts go into the boxes only after the length and number checks, so a refusal by
    // one of those leaves the name and number as typed.
    txtItem[i]->setText(itemName);
    txtItemNumber[i]->setText(itemNumber);
    if (txtRentalPeriod[i]->text().trimmed().isEmpty()) txtRentalPeriod[i]->setText("0");
    // The empty period was turned into "0" just above, so this one comparison catches both a
    // missing period and a typed 0. Inventory items have no period and keep the 0.
    if (!repeat && k != 6 && txtRentalPeriod[i]->text().trimmed() == QLatin1String("0")) {
        Ui().msgBox(QStringLiteral("Please enter a Rental Period for this Item.  Thank you."));
        txtRentalPeriod[i]->setFocus();
        return false;
    }
    if (txtCharge[i]->text().trimmed().isEmpty()) txtCharge[i]->setText(".00");
    if (txtPar[i]->text().trimmed().isEmpty()) txtPar[i]->setText("0");
    if (txtOnHand[i]->text().trimmed().isEmpty()) txtOnHand[i]->setText("0");
    RentalItemValues item;
    // The hidden id decides between the two writes below: 0 inserts a new item, anything else
    // updates the item chosen in the grid.
    item.id = lblStuffID[i]->text().toInt();
    item.kind = k;
    item.category = cboCategory[i]->currentText();
    item.itemName = txtItem[i]->text();
    item.itemNumber = txtItemNumber[i]->text();
    item.period = txtRentalPeriod[i]->text();
    item.charge = txtCharge[i]->text();
    item.par = txtPar[i]->text();
    item.onHand = txtOnHand[i]->text();
    // A save that failed has shown its box and keeps the fields as typed.
    return item.id == 0 ? InsertItem(item).has_value() : UpdateItem(item);
}

// Clears the fields first and then rereads the list, which also resets the chosen row, so the next
// save starts a new item unless a row is chosen again.
void frmRental1::cmdSave_Click(int k) {
    if (!saveItem(k, false)) return;
    ClearItemFields(k);
    GetRentalItems1(k);
}

// Meant for entering several alike items in a row. The category, description, period and charge
// stay, the id goes back to "0" so that the next save inserts instead of overwriting the item just
// stored, and only the item number is emptied and given the focus. Items numbered 11, 12 and 13
// thus need one full entry and two further numbers.
void frmRental1::cmdSaveR_Click(int k) {
    if (!saveItem(k, true)) return;
    const size_t i = size_t(k);
    GetRentalItems1(k);
    lblStuffID[i]->setText("0");
    m_chosenOut[i] = false;
    checkOutEnabled(k);
    // The history button and grid are null in the inventory frame, hence the tests.
    if (cmdHistory[i]) cmdHistory[i]->setEnabled(false);
    cmdDelete[i]->setEnabled(false);
    if (grdHistory[i]) grdHistory[i]->setRows(1);
    txtItemNumber[i]->clear();
    txtItemNumber[i]->setFocus();
}

void frmRental1::cmdDelete_Click(int k) {
    const size_t i = size_t(k);
    const int answer = Ui().msgBox(
        QStringLiteral("Press <Yes> to DELETE this Item.\rPress <No> if you DO NOT wish to delete."), vb::vbYesNo);
    if (answer != vb::vbYes) return;
    // When the delete does not succeed, the fields and the list are left alone and the item stays
    // chosen.
    if (!DeleteRentalItem(lblStuffID[i]->text().toInt())) return;
    ClearItemFields(k);
    GetRentalItems1(k);
}

void frmRental1::cmdClear_Click(int k) { ClearItemFields(k); }

void frmRental1::cmdOther_Click(int k) {
    if (EditLookupList(QStringLiteral("Category"), cboCategory[size_t(k)], this)) {
        // Resetting the box would send its signal if a category was selected and send nothing if
        // none was. Silencing it and calling the handler by hand makes the handler run exactly
        // once in both cases, which empties the confirmation text.
        m_quiet = true;
        cboCategory[size_t(k)]->setCurrentIndex(-1);
        m_quiet = false;
        cboCategory_Click(k);
    }
}

void frmRental1::cboCategory_Click(int k) {
    // Index 7 is the category box of the search: results found for another category no longer fit
    // and are dropped. Inventory items have no confirmation text, so index 6 ends at the next
    // test.
    if (k == 7) {
        grdSearch->setRows(1);
        return;
    }
    if (k != 4 && k != 5) return;
    const size_t i = size_t(k);
    const bool chosen = cboCategory[i]->currentIndex() >= 0;
    // The text is looked up by the key stored with the list entry, not by the category's name.
    // With no category selected the box becomes empty, and in both cases whatever was typed there
    // and not saved is replaced.
    const QString text = chosen ? GetRentalConfirmation(cboCategory[i]->currentData().toInt()) : QString();
    txtConfirmation[i]->setPlainText(text);
    cmdRentText[i]->setEnabled(chosen);
    cmdSaveRText[i]->setEnabled(true);
}

void frmRental1::sortItems(int k, int col) {
    // Numbers sort as numbers, other texts as texts (ignoring case); equal rows keep their order.
    FlexGrid* grid = grdItems[size_t(k)];
    // The order holds item rows counted from 0, while the grid counts its heading as row 0. Grid
    // row 1 is therefore entry 0, and the comparison adds 1 to get back to the grid's count.
    std::vector<int> order;
    for (int r = 1; r < grid->rows(); ++r) order.push_back(r - 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString x = grid->textMatrix(a + 1, col), y = grid->textMatrix(b + 1, col);
        const auto nx = AmountOf(x), ny = AmountOf(y);
        if (nx && ny) return *nx < *ny;
        // Reached when at least one cell is not a number. If exactly one is, the optionals differ
        // and the number goes first; if neither is, they are equal and the texts are compared
        // below. The cells "10", "B", "9" and "a" come out as 9, 10, a, B. The order is ascending
        // each time, so a second click on the same heading does not reverse it.
        if (nx != ny) return nx.has_value();
        return x.compare(y, Qt::CaseInsensitive) < 0;
    });
    grid->reorderRows(order);
    grid->setRow(1);
    grid->setCol(col);
    grid->setRowSel(1);
    grid->setColSel(col);
    RedrawRowColors(*grid);
}

void frmRental1::grdItems_Click(int k, int row, int col) {
    const size_t i = size_t(k);
    FlexGrid* grid = grdItems[i];
    if (!allowed(right::others::CheckOutItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Check Out Rental Items."));
        return;
    }
    if (row <= 0) {
        // Sorting needs at least one item row besides the heading.
        if (grid->rows() >= 2 && col >= 0 && col < grid->cols()) sortItems(k, col);
        // The choice is kept as a row number, and after a sort that number may point to another
        // item. Dropping it keeps Check Out disabled until a row is clicked again.
        m_chosenRow[i] = 0;
        checkOutEnabled(k);
        return;
    }
    if (row >= grid->rows()) return;
    grid->setRow(row);
    grid->setCol(0);
    grid->setRowSel(row);
    grid->setColSel(grid->cols() - 1);
    grid->setHighLight(true);
    m_chosenRow[i] = row;
    // From here to the reset at the end, guestField_Change and dailyCharge ignore the changes made
    // by code. A return added between the two would leave the flag set, and later typing would no
    // longer update the buttons or the daily charge.
    FillingFields = true;
    if (k != 6) txtSelect[i]->clear();
    txtGuestCharge[i]->clear();
    for (int t : {3, 4, 5}) cboTime[size_t(t)]->setCurrentIndex(-1);
    if (grdHistory[i]) grdHistory[i]->setRows(1);
    const auto cell = [&](int c) { return grid->textMatrix(row, c); };
    // The item's category by its key in the list, not by the name the box shows.
    const int category = cboCategory[i]->findData(categoryId(cell(0)));
    // A change of selection sends the box's signal, so in the hourly and daily frames this also
    // loads the confirmation text of the item's category.
    if (category >= 0) cboCategory[i]->setCurrentIndex(category);
    txtItem[i]->setText(cell(1));
    txtItemNumber[i]->setText(cell(2));
    txtRentalPeriod[i]->setText(cell(3));
    lblRentalDays[i]->setText(cell(3));
    lblStuffID[i]->setText(cell(8));
    txtCharge[i]->setText(cell(4));
    txtGuestCharge[i]->setText(cell(4));
    // A due date or a renter's name is enough to count as out. Inventory items are issued rather
    // than lent, so m_chosenOut stays false for them whatever these cells hold.
    const bool out = !cell(11).isEmpty() || !cell(9).isEmpty();
    m_chosenOut[i] = k != 6 && out;
    if (k != 6) {
        cmdHistory[i]->setEnabled(cell(3).toInt() > 0);
        // Both panels belong to the item shown before, so they close when another row is chosen.
        picHistory[i]->hide();
        picConfirm[i]->hide();
        // The guest's fields of an item that is out show an existing loan and are locked; choosing
        // an item that is in opens them again.
        for (QWidget* x : {static_cast<QWidget*>(txtName[i]), static_cast<QWidget*>(txtRoomNumber[i]),
                           static_cast<QWidget*>(txtGuestCharge[i]), static_cast<QWidget*>(txtSelect[i]),
                           static_cast<QWidget*>(picDropDown[i]), static_cast<QWidget*>(cmdUseLast[i])})
            x->setEnabled(!out);
        if (out) {
            txtName[i]->setText(cell(9));
            txtRoomNumber[i]->setText(cell(10));
            txtSelect[i]->setText(cell(11));
        } else {
            txtName[i]->clear();
            txtRoomNumber[i]->clear();
        }
    }
    if (k == 4) {
        const QString outTime = OutTimeText(Clock::now().time());
        lblOutTime[4]->setText(outTime);
        // Due the period after the out time, on the next day once that passes midnight.
        const HourlyDue due = HourlyDueOf(Clock::today(), outTime, cell(3).toInt());
        txtSelect[4]->setText(ShortDateText(due.date));
        const QString& back = due.time;
        // The time is cut by position, two characters each from 0, 3 and 6, so a text shaped like
        // "02:15 PM" gives "02", "15" and "PM". A part missing from its list yields -1 and leaves
        // that box without a selection.
        cboTime[3]->setCurrentIndex(cboTime[3]->findText(back.left(2)));
        cboTime[4]->setCurrentIndex(cboTime[4]->findText(back.mid(3, 2)));
        cboTime[5]->setCurrentIndex(cboTime[5]->findText(back.mid(6, 2)));
        composeReturnTime(3);
        // The proposed charge covers the whole period: at 2.50 an hour, an item with a period of 4
        // hours is offered at 10. If either cell is not a number the charge stays empty.
        const auto charge = times(cell(4), cell(3));
        txtGuestCharge[4]->setText(charge ? ChargeText(*charge) : QString());
    } else if (k == 5) {
        // The box was cleared further up, and an item that is out has had its own due date put
        // back since. An empty box therefore means that a date is to be proposed: today plus the
        // period.
        if (txtSelect[5]->text().isEmpty())
            txtSelect[5]->setText(ShortDateText(Clock::today().addDays(cell(3).toInt())));
        const auto rate = AmountOf(cell(4));
        // For an item that is in, the rate is multiplied by the day count: 12.50 over 3 days gives
        // 37.50. If the rate is 0 or the count is not positive, the plain rate entered above
        // stays.
        if (!out && rate && *rate > 0) {
            const int days = DayCount(Clock::today(), ReadDateText(txtSelect[5]->text()));
            if (days > 0) txtGuestCharge[5]->setText(ChargeText(*rate * days));
        } else if (!rate) {
            txtGuestCharge[5]->clear();
        }
    } else {
        txtQuantity->setText("1");
        // Called directly because setting "1" in a box that already holds "1" sends no signal, and
        // the charge of the newly chosen item would then not be worked out.
        quantityCharge();
    }
    txtPar[i]->setText(cell(5));
    txtOnHand[i]->setText(cell(6));
    cmdDelete[i]->setEnabled(true);
    checkOutEnabled(k);
    FillingFields = false;
}

void frmRental1::quantityCharge() {
    const int r = m_chosenRow[6];
    // An emptied quantity leaves the last charge standing while the user types a new one. A
    // quantity that is not a number, or no chosen row, clears the charge instead.
    if (txtQuantity->text().trimmed().isEmpty()) return;
    // The rate comes from the list and not from the charge box, so a rate typed there but not yet
    // saved does not count. A rate of 1.25 and a quantity of 3 give 3.75.
    const auto charge = r > 0 ? times(grdItems[6]->textMatrix(r, 4), txtQuantity->text()) : std::nullopt;
    txtGuestCharge[6]->setText(charge ? vb::formatNumber(*charge, "###.00") : QString());
}

void frmRental1::txtQuantity_Change() {
    checkOutEnabled(6);
    cmdUseLast[6]->setEnabled(true);
    quantityCharge();
}

// Reworks the charge from the return date in the box and the rate in the chosen row. It does
// nothing without a chosen row, for an item that is out, whose charge belongs to its loan, or
// while the date cannot be read, so a half-typed date brings no message.
void frmRental1::dailyCharge() {
    if (FillingFields) return;
    const int r = m_chosenRow[5];
    if (r <= 0) return;
    FlexGrid* grid = grdItems[5];
    if (!grid->textMatrix(r, 9).isEmpty() || !grid->textMatrix(r, 11).isEmpty()) return;
    const auto rate = AmountOf(grid->textMatrix(r, 4));
    const QDate due = ReadDateText(txtSelect[5]->text());
    if (!rate || !due.isValid()) return;
    const int days = DayCount(Clock::today(), due);
    // A date of today or earlier is answered with the message, and the charge shown before stays
    // in its box.
    if (days <= 0) {
        Ui().msgBox(QStringLiteral("Return Date must be a future date.  Thank you."));
        return;
    }
    txtGuestCharge[5]->setText(ChargeText(*rate * days));
}

void frmRental1::cmdCheckOut_Click(int i) {
    const size_t k = size_t(i);
    App().LastActivityTime = Clock::now();
    if (!allowed(right::others::CheckOutItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Check Out Rental Items."));
        return;
    }
    // Only a chosen item of this frame: the hourly and daily frames lend, the inventory
    // frame issues.
    if (lblStuffID[k]->text() == QLatin1String("0") || m_chosenRow[k] <= 0 || m_chosenOut[k]) return;
    // An issue needs no guest: it passes the item's id and the quantity as typed. If it is
    // refused, the fields stay for another try.
    if (i == 6) {
        if (!IssueItem(lblStuffID[6]->text().toInt(), txtQuantity->text())) return;
        // The list shows a charge of 0 as ".00", and saveItem fills an empty one the same way, so
        // an item that costs nothing brings no receipt.
        if (txtCharge[6]->text() != QLatin1String(".00") && GetOption(opt::PrintCheckOut)) requestReceipt(6);
    } else {
        if (txtName[k]->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral("Please enter the Name.  Thank you"));
            txtName[k]->setFocus();
            return;
        }
        if (txtRoomNumber[k]->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral("Please enter the Room Number.  Thank you"));
            txtRoomNumber[k]->setFocus();
            return;
        }
        const QDate due = ReadDateText(txtSelect[k]->text());
        if (!due.isValid()) {
            Ui().msgBox(QStringLiteral("Please enter a valid Return Date for this Item.  Thank you."));
            txtSelect[k]->setFocus();
            return;
        }
        // The time is taken afresh, because the row may have been chosen some while before the
        // button was pressed. In the daily frame this is the first time the label is filled for
        // the loan.
        lblOutTime[k]->setText(OutTimeText(Clock::now().time()));
        // Brings the return time label up to date from the three time boxes right before the loan
        // reads it.
        if (i == 4) composeReturnTime(3);
        LoanValues loan;
        loan.stuffId = lblStuffID[k]->text().toInt();
        // Taken from the chosen row and not from the category box, which the user may have changed
        // without saving the item.
        loan.categoryId = categoryId(grdItems[k]->textMatrix(m_chosenRow[k], 0));
        loan.renterName = txtName[k]->text();
        loan.roomNumber = txtRoomNumber[k]->text();
        loan.dueDate = due;
        loan.returnTime = i == 4 ? lblReturnTime[4]->text() : QString();
        loan.outTime = lblOutTime[k]->text();
        loan.charge = txtGuestCharge[k]->text();
        const CheckOutResult result = CheckOut(loan);
        if (result == CheckOutResult::Failed) return;  // the box said why; the fields stay
        // The list may be older than the stored data, so the item can have been lent since it was
        // read. Rereading shows it as out and drops the choice; the guest's name and room are not
        // remembered for Use Last Guest Info in this case.
        if (result == CheckOutResult::AlreadyOut) {
            Ui().msgBox(QStringLiteral("This Item is already checked out.  Thank you."));
            GetRentalItems1(i);
            return;
        }
        if (GetOption(opt::PrintCheckOut)) requestReceipt(i);
    }
    // Has to come before ClearGuestFields, which would otherwise leave nothing to remember. The
    // pair is shared by the three frames, so a guest who took an hourly item can be filled in for
    // a daily one.
    LastGuestRoom = txtRoomNumber[k]->text();
    LastGuestName = txtName[k]->text();
    cmdUseLast[k]->setEnabled(true);
    ClearGuestFields(i);
    GetRentalItems1(i);
}

void frmRental1::cmdUseLast_Click(int i) {
    txtRoomNumber[size_t(i)]->setText(LastGuestRoom);
    txtName[size_t(i)]->setText(LastGuestName);
}

void frmRental1::imgProfile_DblClick(int i) {
    auto request = std::make_shared<ProfilePickRequest>();
    request->opener = Opener::Rental;
    request->workIndex = i;
    OpenModal(win::frmGetProfile, this, request);
    // Nothing picked means that the window was left without a choice, and the guest's fields stay
    // as they are.
    if (!request->picked) return;
    const size_t k = size_t(request->workIndex);
    // The index is read back from the request and checked before use. A negative one turns into a
    // very large unsigned number and fails the size test, and a frame without a name box is caught
    // by the null test.
    if (k >= txtName.size() || !txtName[k]) return;
    txtName[k]->setText(request->picked->firstName + QStringLiteral(" ") + request->picked->lastName);
    txtRoomNumber[k]->setText(request->picked->roomNumber);
    // setText does not send textEdited, so the buttons are brought up to date by hand, as if the
    // name had been typed.
    guestField_Change(int(k));
}

void frmRental1::cmdHistory_Click(int i) {
    const size_t k = size_t(i);
    if (lblStuffID[k]->text() == QLatin1String("0")) return;
    const auto rows = GetStuffHistory(lblStuffID[k]->text().toInt());
    // A failed read leaves the grid and the panels as they were. An item without any loans gives
    // an empty list and still opens the panel.
    if (!rows) return;
    grdHistory[k]->setRows(1);
    for (const HistoryRow& h : *rows)
        grdHistory[k]->addRow({h.renterName, h.roomNumber, ShortDateText(vb::parseDateText(h.checkoutDate)),
                                h.returnDate.isEmpty() ? QString() : ShortDateText(vb::parseDateText(h.returnDate))});
    // Both panels lie in the same grid cell, so the text panel has to go before the history is
    // shown.
    picConfirm[k]->hide();
    picHistory[k]->show();
}

void frmRental1::cmdRentText_Click(int n) {
    // The text belongs to a category and was put in the box when that category was selected;
    // without one there is nothing to show or save.
    if (cboCategory[size_t(n)]->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Category for the Rental Text.  Thank you"));
        return;
    }
    picHistory[size_t(n)]->hide();
    picConfirm[size_t(n)]->show();
}

// Closing only hides the panel. Text typed but not saved stays in the box until the category's
// text is loaded again.
void frmRental1::cmdCloseR_Click(int n) { picConfirm[size_t(n)]->hide(); }

} // namespace brv
