// The rental window's archive search with its extract file, the default values tab (the
// default confirmation text and the receipt options), saving a category's text, and the
// print requests of the window's print images and receipts.
#include "common/DeskPictures.h"
#include "rentals/frmRental1.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/TextBoxes.h"
#include "common/clsMousePtr.h"
#include "common/ColumnLimits.h"
#include "common/frmCalendar.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "rentals/RentalLoans.h"
#include "rentals/RentalSearch.h"
#include "rentals/RentalTexts.h"
#include "rentals/frmRental1Pages.h"
#include "requests/RentalPrints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Pairs a print image with its caption and list report. The entry's position in kPrints is the
// image index, so the order of the table must match the imgPrint numbers.
struct PrintImage {
    const char* caption;
    const Report<RentalListPrint>* list; // null for the receipt of the first tab's return
};
// By image index: 0 the search results, 1 .. 3 the first tab, 4 .. 6 the item tabs.
const PrintImage kPrints[] = {{"Rental Results", &rpt::obj::PrintRentalResults},
                              {"Items Due Back", &rpt::obj::PrintDueBack},
                              {"Rental Charges", nullptr},
                              {"Shopping List", &rpt::obj::PrintShoppingList},
                              {"Inventory List", &rpt::obj::PrintInventoryList},
                              {"Inventory List", &rpt::obj::PrintInventoryList},
                              {"Inventory List", &rpt::obj::PrintInventoryList}};

// Gives the report behind an image; index 2 has a null list and gets PrintRentalCharges. The cast
// to the shared base lets two kinds of report stand in one expression. The index is not tested
// here, so callers must keep it within 0 to 6.
const ReportId& printReport(int index) {
    return kPrints[index].list ? static_cast<const ReportId&>(*kPrints[index].list) : rpt::obj::PrintRentalCharges;
}

// Copies a row cell by cell, blanks included, so a column keeps its number in the list and
// requestReceipt can pick cells by position.
QStringList rowOf(const FlexGrid& grid, int r) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c);
    return cells;
}
} // namespace

// Builds the archive search tab. The date boxes txtSelect[2] and [3] and their drop-down buttons
// are laid out but not created here, so the window must have set them before.
RentalSearchPage::RentalSearchPage(frmRental1& w, QWidget* parent) : QWidget(parent) {
    w.optSearchBy[0] = new QRadioButton("Returned Date", this);
    w.optSearchBy[0]->setObjectName("optSearchBy(0)");
    // Both radio buttons have the same parent, so Qt lets just one be checked. A search goes by
    // return date until the user picks the other.
    w.optSearchBy[0]->setChecked(true);
    w.optSearchBy[1] = new QRadioButton("Checkout Date", this);
    w.optSearchBy[1]->setObjectName("optSearchBy(1)");
    for (QRadioButton* o : w.optSearchBy) connect(o, &QRadioButton::clicked, &w, [&w] { w.optSearchBy_Click(); });
    w.cboCategory[7] = new QComboBox(this);
    w.cboCategory[7]->setObjectName("cboCategory(7)");
    w.cboCategory[7]->setMinimumContentsLength(16);
    w.cboCategory[7]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // This signal also comes when code fills the box or changes its selection; m_quiet lets the
    // window do that without running the click handler.
    connect(w.cboCategory[7], &QComboBox::currentIndexChanged, &w, [&w] {
        if (!w.m_quiet) w.cboCategory_Click(7);
    });
    w.cmdSearch = new QPushButton("Search", this);
    w.cmdSearch->setObjectName("cmdSearch");
    connect(w.cmdSearch, &QPushButton::clicked, &w, [&w] { w.cmdSearch_Click(); });
    w.grdSearch = new FlexGrid(this);
    w.grdSearch->setObjectName("grdSearch");
    w.grdSearch->setSelectionByRow(false);
    w.imgPrint[0] = new QToolButton(this);
    w.imgPrint[0]->setObjectName("imgPrint(0)");
    w.imgPrint[0]->setText("Print");
    ShowPicture(w.imgPrint[0], Picture::Print, "DoubleClick to Print Search Results");
    connect(w.imgPrint[0], &QToolButton::clicked, &w, [&w] { w.imgPrint_DblClick(0); });
    w.imgExtract = new QToolButton(this);
    w.imgExtract->setObjectName("imgExtract");
    w.imgExtract->setText("Extract");
    ShowPicture(w.imgExtract, Picture::Extract, "Double Click to Create CSV File");
    connect(w.imgExtract, &QToolButton::clicked, &w, [&w] { w.imgExtract_Click(); });

    auto* by = new QHBoxLayout;
    by->addWidget(w.optSearchBy[0]);
    by->addWidget(w.optSearchBy[1]);
    by->addSpacing(16);
    by->addWidget(new QLabel("From Date:", this));
    by->addWidget(w.txtSelect[2]);
    by->addWidget(w.picDropDown[2]);
    by->addWidget(new QLabel("Through Date:", this));
    by->addWidget(w.txtSelect[3]);
    by->addWidget(w.picDropDown[3]);
    by->addStretch(1);
    auto* category = new QHBoxLayout;
    category->addWidget(new QLabel("Category:", this));
    category->addWidget(w.cboCategory[7]);
    category->addWidget(new QLabel("(Optional)", this));
    category->addWidget(w.cmdSearch);
    category->addStretch(1);
    category->addWidget(w.imgPrint[0]);
    category->addWidget(w.imgExtract);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(by);
    layout->addLayout(category);
    layout->addWidget(w.grdSearch, 1);
}

RentalDefaultsPage::RentalDefaultsPage(frmRental1& w, QWidget* parent) : QWidget(parent) {
    w.txtConfirmation[0] = new RichTextBox(this);
    w.txtConfirmation[0]->setObjectName("txtConfirmation(0)");
    // Pasted text loses its formatting, which could not be kept anyway, as cmdSaveRText_Click
    // saves plain text.
    w.txtConfirmation[0]->setAcceptRichText(false);
    // A confirmation text holds at most 500 characters.
    LimitLength(w.txtConfirmation[0], 500);
    w.chkPrintCheckOut = new QCheckBox("Print Receipt for Check Out", this);
    w.chkPrintCheckOut->setObjectName("chkPrintCheckOut");
    w.chkPrintCheckIn = new QCheckBox("Print Receipt for Check In", this);
    w.chkPrintCheckIn->setObjectName("chkPrintCheckIn");
    w.cmdSaveRText[0] = new QPushButton("Save Default Rental Text and Print Options", this);
    w.cmdSaveRText[0]->setObjectName("cmdSaveRText(0)");
    // Index 0 stands for the default text; it sends cmdSaveRText_Click down the branch that also
    // saves the two receipt options.
    connect(w.cmdSaveRText[0], &QPushButton::clicked, &w, [&w] { w.cmdSaveRText_Click(0); });
    auto* options = new QGroupBox("Optional Print Receipt Selections", this);
    auto* o = new QVBoxLayout(options);
    o->addWidget(w.chkPrintCheckOut);
    o->addWidget(w.chkPrintCheckIn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Default Rental Confirmation Text", this));
    layout->addWidget(w.txtConfirmation[0], 1);
    layout->addWidget(options);
    layout->addWidget(w.cmdSaveRText[0], 0, Qt::AlignLeft);
}

// Empties the results down to the headings, because rows found by one kind of date would no longer
// match the button now chosen.
void frmRental1::optSearchBy_Click() { grdSearch->setRows(1); }

// Checks the two dates, runs the archive search and fills the grid with its rows and a total. The
// grid is then the source for both the extract file and the printed results, which do not search
// again.
void frmRental1::cmdSearch_Click() {
    App().LastActivityTime = Clock::now();
    if (m_searchBusy) return;
    QLineEdit* from = txtSelect[2];
    QLineEdit* through = txtSelect[3];
    QDate first = ReadDateText(from->text());
    // With an empty through date the search covers the one day in the from box. The date is
    // written into the box, so it is read back on the next line and also appears on the printed
    // results.
    if (through->text().trimmed().isEmpty() && first.isValid()) through->setText(from->text());
    const QDate last = ReadDateText(through->text());
    if (!first.isValid() || !last.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid date."), vb::vbExclamation);
        (first.isValid() ? through : from)->setFocus();
        return;
    }
    // The same day in both boxes gives 0 and passes; a through date one day earlier gives -1 and
    // is refused.
    if (first.daysTo(last) < 0) {
        Ui().msgBox(QStringLiteral("Through date must be greater than the From date."), vb::vbExclamation);
        from->setFocus();
        return;
    }
    // Raised after the checks, so their early returns cannot leave it set and block the next
    // search.
    m_searchBusy = true;
    clsMousePtr hourglass;
    // Without a selection the category passed is 0; the box is optional.
    const qint32 category = cboCategory[7]->currentIndex() >= 0 ? cboCategory[7]->currentData().toInt() : 0;
    // The first argument is true for a search by checkout date and false for one by return date.
    const auto found = GetStuffSearch(optSearchBy[1]->isChecked(), first, last, category);
    // The old rows go before the result is tested, so a failed search leaves the headings alone
    // and not the rows of the search before.
    grdSearch->setRows(1);
    if (found) {
        // A stored date can be empty; it then stays blank and is not sent through the date parser.
        const auto date = [](const QString& stored) {
            return stored.isEmpty() ? QString() : ShortDateText(vb::parseDateText(stored));
        };
        for (const ArchiveRow& a : found->rows)
            grdSearch->addRow({date(a.checkoutDate) + " " + a.checkoutTime, date(a.returnDate), a.returnTime, a.itemName,
                               a.itemNumber, a.renterName, a.roomNumber, AmountText(a.rentalCharge), QString(),
                               QString::number(a.stuffId)});
        // "TOTAL:" goes into column 5 and the sum into column 7, under the charges; 1234.5 shows
        // as 1,234.50. The total is an ordinary grid row, so listPrintValue passes it on with the
        // others. A total of zero adds no row.
        if (found->total > 0)
            grdSearch->addRow({QString(), QString(), QString(), QString(), QString(), QStringLiteral("TOTAL:"), QString(),
                               vb::formatNumber(found->total, "##,###.00")});
    }
    m_searchBusy = false;
    App().LastActivityTime = Clock::now();
}

// Writes the grid as it stands to a file and opens it. Fewer than two rows means there are just
// the headings, so the user is asked to search first.
void frmRental1::imgExtract_Click() {
    if (grdSearch->rows() < 2) {
        Ui().msgBox(QStringLiteral("Please select some information first.  Then create the Export file."));
        return;
    }
    const QString file = QStringLiteral("BVRentals.csv");
    // The file is opened only if it was created.
    if (!CreateCSVFile(*grdSearch, 7, file)) return;
    OpenCreatedFile(file);
}

// Saves a confirmation text: index 0 the default one, another index the text of the category
// selected on that tab.
void frmRental1::cmdSaveRText_Click(int index) {
    App().LastActivityTime = Clock::now();
    // A line break is stored as CR LF.
    const QString text = txtConfirmation[size_t(index)]->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (index == 0) {
        UpdateRentalText(text, chkPrintCheckOut->isChecked(), chkPrintCheckIn->isChecked());
        return;
    }
    QComboBox* box = cboCategory[size_t(index)];
    // The category's id is kept as data of the selected entry, so without a selection there is
    // nothing to save the text under.
    if (box->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select a Category before attempting to save.  Thank you."));
        box->setFocus();
        return;
    }
    UpdateRCRentalText(box->currentData().toInt(), text);
}

// A print image is offered while its print window and routine are there.
void frmRental1::applyOffered() {
    // An image may not have been built, so its pointer is tested first. Images 4 to 6 share one
    // report and are therefore shown or hidden alike.
    for (int i = 0; i <= 6; ++i)
        if (imgPrint[size_t(i)]) imgPrint[size_t(i)]->setVisible(ReportOffered(printReport(i)));
}

// Copies a grid and its filter settings into a value for the list reports. Index 2 must not come
// here: imgPrint_DblClick sends it to requestReceipt, while this choice would take it for an item
// tab's grid.
RentalListPrint frmRental1::listPrintValue(int index) const {
    RentalListPrint p;
    p.frameIndex = lblIndex->text();
    const FlexGrid* grid = index == 0   ? grdSearch
                           : index == 1 ? grdSchedule
                           : index == 3 ? grdParCheck
                                        : grdItems[size_t(index)];
    // Row 0 holds the headings and the data starts at row 1, so an empty list still prints with
    // its headings.
    for (int c = 0; c < grid->cols(); ++c) p.headings << grid->textMatrix(0, c);
    for (int r = 1; r < grid->rows(); ++r) p.rows.push_back(rowOf(*grid, r));
    if (index == 0) {
        p.category = cboCategory[7]->currentText();
        p.from = txtSelect[2]->text();
        p.through = txtSelect[3]->text();
    } else if (index == 1) {
        p.showAll = chkShowAll->isChecked();
        p.listDate = txtSelect[0]->text();
        // The date is passed both as typed and as parsed. The parsed one is invalid when the box
        // holds no readable date, which can happen with Show ALL ticked.
        p.listDay = ReadDateText(p.listDate);
    } else if (index >= 4) {
        // An item tab passes the chosen category and also the names of all entries in its box.
        p.category = cboCategory[size_t(index)]->currentText();
        for (int i = 0; i < cboCategory[size_t(index)]->count(); ++i) p.categories << cboCategory[size_t(index)]->itemText(i);
    }
    return p;
}

// Gathers a receipt from the return panel (index 1) or an item tab (4 to 6). It reads the controls
// directly, so it must run while they still show the loan. The offer is tested here because
// cmdCheckIn_Click calls it without going through imgPrint_DblClick.
void frmRental1::requestReceipt(int index) {
    if (!ReportOffered(rpt::obj::PrintRentalCharges)) return;
    RentalReceiptPrint p;
    const size_t i = size_t(index);
    // The return panel is passed as frame "3", while an item tab passes its own index, so 5 gives
    // "5".
    p.frameIndex = index == 1 ? QStringLiteral("3") : QString::number(index);
    p.renterName = txtName[i]->text();
    p.roomNumber = txtRoomNumber[i]->text();
    p.charge = txtGuestCharge[i]->text();
    if (index == 1) {
        const int r = grdSchedule->row();
        // Row 0 is the headings and is not taken for a loan. Without a valid row p.row stays
        // empty, and so do the item's name, number and category.
        if (r >= 1 && r < grdSchedule->rows()) p.row = rowOf(*grdSchedule, r);
        if (!p.row.isEmpty()) {
            p.itemName = p.row.value(1);
            p.itemNumber = p.row.value(2);
            p.category = p.row.value(9);
        }
        p.returnDate = txtSelect[1]->text();
        p.returnTime = lblReturnTime[3]->text();
        p.checkoutDate = lblCheckoutDate->text();
        p.checkoutTime = lblCheckoutTime->text();
        p.confirmation = GetRentalConfirmation(categoryId(p.category));
    } else {
        // The item tabs go by the remembered row in m_chosenRow and not by the grid's current row.
        // Their category is in column 0, where the due list has it in column 9.
        const int r = m_chosenRow[i];
        if (r >= 1 && r < grdItems[i]->rows()) p.row = rowOf(*grdItems[i], r);
        p.itemName = txtItem[i]->text();
        p.itemNumber = txtItemNumber[i]->text();
        p.category = p.row.value(0);
        // What a receipt carries depends on the tab: 4 has a return date and time, 5 a return date
        // alone, and 6 a quantity with no return or checkout details.
        if (index != 6) p.returnDate = txtSelect[i]->text();
        if (index == 4) p.returnTime = lblReturnTime[4]->text();
        if (index == 6) p.quantity = txtQuantity->text();
        if (index != 6) {
            // On an item tab the loan starts now, so the checkout date is today and not a stored
            // one.
            p.checkoutDate = ShortDateText(Clock::today());
            p.checkoutTime = lblOutTime[i]->text();
        }
        // An inventory item's receipt carries no confirmation text.
        if (p.printsConditions()) p.confirmation = GetRentalConfirmation(categoryId(p.category));
    }
    p.concierge = App().User.CurrentConcierge;
    RequestPrint(rpt::obj::PrintRentalCharges, p, this, QStringLiteral("Rental Charges"));
}

// Handles all seven print images. The range is tested first because printReport and kPrints are
// indexed without a check of their own.
void frmRental1::imgPrint_DblClick(int index) {
    if (index < 0 || index > 6) return;
    if (!allowed(right::others::PrintRentalReports)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Print Rental Reports."));
        return;
    }
    if (m_printBusy || !ReportOffered(printReport(index))) return;
    // Keeps a second click from making another request while one is under way. The catch below
    // lets the method reach the line that lowers the flag; without it, one failed request would
    // block the images from then on.
    m_printBusy = true;
    try {
        // This branch is needed because entry 2 has a null list, which the other branch would
        // dereference.
        if (index == 2) {
            requestReceipt(1);
        } else {
            RequestPrint(*kPrints[index].list, listPrintValue(index), this, QString::fromLatin1(kPrints[index].caption));
        }
    } catch (const std::exception&) {
        // A request that could not be made prints nothing.
    }
    m_printBusy = false;
}

} // namespace brv
