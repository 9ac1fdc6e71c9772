// The first tab of the rental window: the items out and due back, the items below par, and
// the return panel where a loan is opened, its due time and charge changed, and the item
// taken back.
#include "common/DeskPictures.h"
#include "rentals/frmRental1.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalLoans.h"
#include "rentals/frmRental1Pages.h"
#include "security/Logon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Makes a label that carries a value for the code instead of showing it, such as the rate that
// grdSchedule_DblClick stores and cmdChangeDate_Click reads back.
QLabel* hiddenLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->hide();
    return l;
}
QLabel* shownLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(90);
    return l;
}
QToolButton* printImage(frmRental1& w, int index, const QString& tip, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("imgPrint(%1)").arg(index));
    b->setText(QStringLiteral("Print"));
    ShowPicture(b, Picture::Print, tip);
    // One click is enough to run the handler, in spite of its name. The index is captured by value
    // and selects the entry in kPrints; the window is the receiver, so Qt drops the connection
    // when the window is destroyed.
    QObject::connect(b, &QToolButton::clicked, &w, [&w, index] { w.imgPrint_DblClick(index); });
    return b;
}
} // namespace

// Builds the lists on the left and the return panel on the right. The constructor lays out
// txtSelect[0] and [1], their picDropDown buttons, cboTime[0] to [2] and lblReturnTime[3] without
// creating them, so the window must have set those members before it makes this page.
RentalOutPage::RentalOutPage(frmRental1& w, QWidget* parent) : QWidget(parent) {
    w.grdSchedule = new FlexGrid(this);
    w.grdSchedule->setObjectName("grdSchedule");
    w.grdSchedule->setSelectionByRow(false);
    w.grdParCheck = new FlexGrid(this);
    w.grdParCheck->setObjectName("grdParCheck");
    w.chkShowAll = new QCheckBox("Show ALL Items", this);
    w.chkShowAll->setObjectName("chkShowAll");
    // The clicked signal comes from the user's own click; a setChecked call in code does not emit
    // it and so does not reload the list.
    connect(w.chkShowAll, &QCheckBox::clicked, &w, [&w] { w.chkShowAll_Click(); });
    connect(w.grdSchedule, &FlexGrid::doubleClicked, &w,
            [&w] { w.grdSchedule_DblClick(w.grdSchedule->mouseRow(), w.grdSchedule->mouseCol()); });

    w.fraRental = new QGroupBox("Return or Check In", this);
    w.fraRental->setObjectName("fraRental");
    auto* panel = new QGridLayout(w.fraRental);
    // Index 1 is the return panel's place in arrays that the item tabs share: requestReceipt reads
    // the same arrays with 4, 5 or 6 for those tabs.
    for (int i : {1}) {
        w.txtName[size_t(i)] = new QLineEdit(w.fraRental);
        w.txtName[size_t(i)]->setObjectName("txtName(1)");
        LimitToColumn(w.txtName[size_t(i)], QStringLiteral("StuffArch"), QStringLiteral("RenterName"));
        w.txtRoomNumber[size_t(i)] = new QLineEdit(w.fraRental);
        w.txtRoomNumber[size_t(i)]->setObjectName("txtRoomNumber(1)");
        LimitToColumn(w.txtRoomNumber[size_t(i)], QStringLiteral("StuffArch"), QStringLiteral("RoomNumber"));
        w.txtGuestCharge[size_t(i)] = new QLineEdit(w.fraRental);
        w.txtGuestCharge[size_t(i)]->setObjectName("txtGuestCharge(1)");
        w.lblStuffID[size_t(i)] = hiddenLabel("lblStuffID(1)", w.fraRental);
        w.lblStuffID[size_t(i)]->setText("0");
    }
    w.lblCheckoutDate = shownLabel("lblCheckoutDate", w.fraRental);
    w.lblCheckoutTime = shownLabel("lblCheckoutTime", w.fraRental);
    w.lblStuffType = shownLabel("lblStuffType", w.fraRental);
    w.lblPeriodRate = hiddenLabel("lblPeriodRate", w.fraRental);
    w.lblGuestCharge = hiddenLabel("lblGuestCharge", w.fraRental);
    w.lblReturnDate = hiddenLabel("lblReturnDate", w.fraRental);
    w.cmdChangeDate = new QPushButton("Update Return Info", w.fraRental);
    w.cmdChangeDate->setObjectName("cmdChangeDate");
    w.cmdCheckIn = new QPushButton("Return or Check In", w.fraRental);
    w.cmdCheckIn->setObjectName("cmdCheckIn");
    connect(w.cmdChangeDate, &QPushButton::clicked, &w, [&w] { w.cmdChangeDate_Click(); });
    connect(w.cmdCheckIn, &QPushButton::clicked, &w, [&w] { w.cmdCheckIn_Click(); });
    int r = 0;
    // Adds one caption and up to three controls as a grid row, then moves r on. Arguments left out
    // are null and are skipped. Placing a control in the panel's layout also makes it a child of
    // fraRental, so the date and time boxes made elsewhere are enabled and disabled with the
    // frame.
    const auto row = [&](const char* caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        panel->addWidget(new QLabel(QString::fromLatin1(caption), w.fraRental), r, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* x : {a, b, c})
            if (x) line->addWidget(x);
        line->addStretch(1);
        panel->addLayout(line, r++, 1);
    };
    row("Name:", w.txtName[1]);
    row("Room Number:", w.txtRoomNumber[1]);
    row("Return Date:", w.txtSelect[1], w.picDropDown[1]);
    row("Return Time:", w.cboTime[0], w.cboTime[1], w.cboTime[2]);
    row("Rental Charge:", w.txtGuestCharge[1], w.lblStuffType);
    row("Checkout Date:", w.lblCheckoutDate);
    row("Checkout Time:", w.lblCheckoutTime);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.cmdChangeDate);
    buttons->addWidget(w.cmdCheckIn);
    // The seven rows above used 0 to 6, so the buttons land in row 7 across both columns and r
    // becomes 8. Row 8 takes the spare height, which keeps the fields together at the top.
    panel->addLayout(buttons, r++, 0, 1, 2);
    panel->setRowStretch(r, 1);
    // These all share the one cell in row 8, because a hidden widget takes no room in a Qt layout.
    for (QWidget* hidden : {static_cast<QWidget*>(w.lblStuffID[1]), static_cast<QWidget*>(w.lblPeriodRate),
                            static_cast<QWidget*>(w.lblGuestCharge), static_cast<QWidget*>(w.lblReturnDate),
                            static_cast<QWidget*>(w.lblReturnTime[3])})
        panel->addWidget(hidden, r, 0);

    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel("Items Due Back", this));
    dates->addSpacing(12);
    dates->addWidget(new QLabel("As of:", this));
    dates->addWidget(w.txtSelect[0]);
    dates->addWidget(w.picDropDown[0]);
    dates->addWidget(w.chkShowAll);
    dates->addStretch(1);
    dates->addWidget(w.imgPrint[1] = printImage(w, 1, "DoubleClick to Print Due Back List", this));
    dates->addWidget(w.imgPrint[2] = printImage(w, 2, "DoubleClick to Print Return Receipt", this));
    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addWidget(w.grdSchedule, 3);
    auto* par = new QHBoxLayout;
    par->addWidget(new QLabel("Items Below Par Level", this));
    par->addStretch(1);
    par->addWidget(w.imgPrint[3] = printImage(w, 3, "DoubleClick to Print Shopping List", this));
    left->addLayout(par);
    left->addWidget(w.grdParCheck, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 3);
    layout->addWidget(w.fraRental, 2);
    // The panel starts disabled because no loan is open yet; grdSchedule_DblClick enables the
    // frame and both buttons once a row is chosen.
    w.fraRental->setEnabled(false);
    w.cmdChangeDate->setEnabled(false);
    w.cmdCheckIn->setEnabled(false);
}

// Refills the list of items below par. The brv:: in the call is needed: without it the name would
// find this method itself and not the free function that reads the rows.
void frmRental1::GetReStockItems() {
    const auto rows = brv::GetReStockItems();
    // One row is left, the headings. Since this comes before the test on rows, a read that gives
    // nothing leaves an empty list and not the old one.
    grdParCheck->setRows(1);
    grdParCheck->setHighLight(false);
    if (!rows) return;
    for (const ReStockRow& r : *rows)
        grdParCheck->addRow({r.itemName, QString::number(r.par), QString::number(r.onHand), QString::number(r.toPar())});
}

// Rebuilds the due list from the date box and the Show ALL box. It runs again after a loan is
// changed, returned or found to have moved, so the list follows the stored loans.
void frmRental1::GetItemsRented() {
    grdSchedule->setRows(1);
    grdSchedule->setHighLight(false);
    const QDate listDate = ReadDateText(txtSelect[0]->text());
    const bool all = chkShowAll->isChecked();
    // With Show ALL ticked the date is not tested, so an empty date box does not stop the full
    // list.
    if (!all && !listDate.isValid()) return;  // no date typed yet: nothing is due
    const auto rows = brv::GetItemsRented(all, listDate);
    if (!rows) return;
    for (const OutItemRow& r : *rows) {
        const QString due = ShortDateText(vb::parseDateText(r.returnDate)) + " " + r.returnTime;
        // The column order is relied on elsewhere by number: grdSchedule_DblClick reads 0, 3, 4,
        // 6, 7 and 8, and requestReceipt takes 1, 2 and 9 for item name, number and category. The
        // rate in column 7 is written with 15 significant digits, because the default of 6 would
        // turn 12345.67 into 12345.7 before it is multiplied.
        grdSchedule->addRow({due, r.itemName, r.itemNumber, r.renterName, r.roomNumber, QString(), QString::number(r.stuffId),
                             QString::number(r.rentalCharge, 'g', 15), QString::number(r.kind), r.category});
    }
    // More than two rows means the headings and at least two loans. The first loan is then marked
    // across columns 0 to 5, which leaves out the id, rate, kind and category behind them.
    if (grdSchedule->rows() > 2) {
        grdSchedule->setRow(1);
        grdSchedule->setCol(0);
        grdSchedule->setRowSel(1);
        grdSchedule->setColSel(5);
    }
}

// The panel is cleared first because the rebuilt list may no longer hold the loan that was open in
// it.
void frmRental1::chkShowAll_Click() {
    ClearGuestFields(1);
    GetItemsRented();
}

// Sorts on the heading row and opens a loan on the others. The right is tested before the row is
// looked at, so a user without it gets the message even for a click on a heading; the guest viewer
// is turned away without one.
void frmRental1::grdSchedule_DblClick(int row, int col) {
    const UserState& user = App().User;
    if (!allowed(right::others::CheckInItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Check In Rental Items."));
        return;
    }
    if (user.CurrentConcierge == kGuestViewer) return;
    if (grdSchedule->rows() < 2 || row < 0 || row >= grdSchedule->rows()) return;
    if (row == 0) {
        if (col >= 0 && col < grdSchedule->cols()) grdSchedule->sortByColumn(col);
        return;
    }
    // Stays raised while code, not the user, fills the fields. There is no return between here and
    // the line that lowers it; an early exit added in between would have to lower it too.
    FillingFields = true;
    // Besides the marking, this sets the grid's current row, from which requestReceipt(1) later
    // takes the item's details.
    grdSchedule->setRow(row);
    grdSchedule->setCol(0);
    grdSchedule->setRowSel(row);
    grdSchedule->setColSel(grdSchedule->cols() - 1);
    grdSchedule->setHighLight(true);
    fraRental->setEnabled(true);
    txtName[1]->setText(grdSchedule->textMatrix(row, 3));
    txtRoomNumber[1]->setText(grdSchedule->textMatrix(row, 4));
    lblStuffID[1]->setText(grdSchedule->textMatrix(row, 6));
    // The due date: the first column without its time (a daily item's ends in a blank).
    static const QRegularExpression time(QStringLiteral(" ?( \\d\\d:\\d\\d [AP]M)?$"));
    // For a text such as "05/01/2024 03:00 PM" the optional group takes " 03:00 PM" and leaves the
    // date. For "05/01/2024 " the group matches nothing and the leading optional blank is removed
    // instead.
    const QString due = QString(grdSchedule->textMatrix(row, 0)).remove(time);
    txtSelect[1]->setText(due);
    lblReturnDate->setText(due);
    lblPeriodRate->setText(grdSchedule->textMatrix(row, 7));
    // Kind 4 is hourly and every other kind daily. The caption is more than display:
    // cmdChangeDate_Click compares it with "Daily" to choose between counting days and counting
    // hours.
    lblStuffType->setText(grdSchedule->textMatrix(row, 8) == QLatin1String("4") ? QStringLiteral("Hourly")
                                                                                 : QStringLiteral("Daily"));
    // Remembers which loan was opened, with archive id 0 until the lookup supplies it.
    // ChangeItemDate and CheckIn get this record and not the text in the name box, so editing the
    // name does not point them at another loan.
    m_shownLoan = {lblStuffID[1]->text().toInt(), 0, grdSchedule->textMatrix(row, 3)};
    if (const auto loan = GetStuffCheckout(lblStuffID[1]->text().toInt())) {
        m_shownLoan.archiveId = loan->archiveId;
        lblCheckoutDate->setText(ShortDateText(vb::parseDateText(loan->checkoutDate)));
        lblCheckoutTime->setText(loan->checkoutTime);
        lblGuestCharge->setText(AmountText(loan->rentalCharge));
        txtGuestCharge[1]->setText(AmountText(loan->rentalCharge));
    }
    cmdChangeDate->setEnabled(true);
    cmdCheckIn->setEnabled(true);
    cmdCheckIn->setDefault(true);
    FillingFields = false;
}

// Joins three time boxes into one label. An index below 3 uses boxes 0 to 2 and lblReturnTime[3];
// the others use boxes 3 to 5 and lblReturnTime[4]. With i = 4, first is 3, and "03", "15" and
// "PM" give "03:15 PM".
void frmRental1::composeReturnTime(int i) {
    const int first = i < 3 ? 0 : 3;
    QLabel* label = lblReturnTime[i < 3 ? 3 : 4];
    label->setText(cboTime[size_t(first)]->currentText() + ":" + cboTime[size_t(first + 1)]->currentText() + " " +
                   cboTime[size_t(first + 2)]->currentText());
}

void frmRental1::cboTime_Click(int i) { composeReturnTime(i); }

// Stores a new due date, time and charge for the open loan while the item stays out. The charge is
// worked out again from the rate where possible, then ChangeItemDate decides which of three ways
// the method ends.
void frmRental1::cmdChangeDate_Click() {
    App().LastActivityTime = Clock::now();
    // The label, not the boxes, is passed on below, so it is put together afresh before use.
    composeReturnTime(0);
    const QDate back = ReadDateText(txtSelect[1]->text());
    if (!back.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Return Date for this Item.  Thank you."));
        txtSelect[1]->setFocus();
        return;
    }
    const QString rate = lblPeriodRate->text();
    // This test has to come first, because the result of AmountOf is dereferenced below without a
    // further check. With no usable rate the charge stays as typed.
    if (!rate.isEmpty() && vb::isNumeric(rate)) {
        if (lblCheckoutDate->text().isEmpty()) lblCheckoutDate->setText(vb::dateText(Clock::today()));
        if (lblCheckoutTime->text().isEmpty()) lblCheckoutTime->setText(RentalTimeText(Clock::now().time()));
        const int count = lblStuffType->text() == QLatin1String("Daily")
                              ? DayCount(ReadDateText(lblCheckoutDate->text()), back)
                              : HourCount(lblCheckoutTime->text(), lblReturnTime[3]->text());
        // A count above zero replaces the typed charge: a rate of 12.5 over 3 days gives 37.5. A
        // count of zero or less leaves the box alone.
        if (count > 0) txtGuestCharge[1]->setText(ChargeText(*AmountOf(rate) * count));
    }
    const LoanChange result = ChangeItemDate(m_shownLoan, back, lblReturnTime[3]->text(), txtGuestCharge[1]->text());
    if (result == LoanChange::Failed) return;  // the box said why; the panel keeps what was typed
    if (result == LoanChange::NotOpen) {
        loanMovedMeanwhile();
        return;
    }
    // The room and name must be taken before ClearGuestFields(1) runs on the same panel.
    LastGuestRoom = txtRoomNumber[1]->text();
    LastGuestName = txtName[1]->text();
    ClearGuestFields(1);
    GetItemsRented();
}

// Takes the item back. Unlike cmdChangeDate_Click it does not work out the charge again but hands
// over what stands in the box.
void frmRental1::cmdCheckIn_Click() {
    App().LastActivityTime = Clock::now();
    if (!allowed(right::others::CheckInItems)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Check In Rental Items."));
        return;
    }
    const QDate back = ReadDateText(txtSelect[1]->text());
    if (!back.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Return Date for this Item.  Thank you."));
        txtSelect[1]->setFocus();
        return;
    }
    composeReturnTime(0);
    // An empty charge becomes "0" in the box itself, so CheckIn and the receipt get the same
    // figure.
    if (txtGuestCharge[1]->text().trimmed().isEmpty()) txtGuestCharge[1]->setText("0");
    const LoanChange result = CheckIn(m_shownLoan, back, lblReturnTime[3]->text(), txtGuestCharge[1]->text());
    if (result == LoanChange::Failed) return;  // the box said why; the panel keeps what was typed
    if (result == LoanChange::NotOpen) {
        loanMovedMeanwhile();
        return;
    }
    // The receipt reads the panel's fields and the grid's current row, so it has to be requested
    // before the panel is cleared and the list rebuilt.
    if (GetOption(opt::PrintCheckIn)) requestReceipt(1);
    LastGuestRoom = txtRoomNumber[1]->text();
    LastGuestName = txtName[1]->text();
    ClearGuestFields(1);
    cmdCheckIn->setEnabled(false);
    cmdChangeDate->setEnabled(false);
    GetItemsRented();
}

// The common ending of both buttons when the loan opened here is no longer open. Nothing was
// changed for it, so the panel is emptied, the buttons are turned off and the list is read again
// to show the present state.
void frmRental1::loanMovedMeanwhile() {
    Ui().msgBox(QStringLiteral("This Item was already returned or lent again.  Thank you."));
    ClearGuestFields(1);
    cmdCheckIn->setEnabled(false);
    cmdChangeDate->setEnabled(false);
    GetItemsRented();
}

} // namespace brv
