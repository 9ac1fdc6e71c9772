// The services page of the timed services window.
#include "app/AppState.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/modCommonKeys.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmOtherData.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace brv {

namespace {

// These positions must match the order in which loadGrid() fills a row. kIdColumn is also the last
// column that a header click can sort by.
constexpr int kIdColumn = 6;
constexpr int kCategoryIdColumn = 7, kLocationIdColumn = 8;

// The price as typed: blank or ".00" is 0; nothing when it is not a number.
std::optional<double> priceOf(const QString& text) {
    // ".00" becomes "0.00" and gives 0; ".5" becomes "0.5".
    QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String(".")) return 0.0;
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (ok) return value;
    // The plain form with a decimal point is tried first, the system's own format second. "12,50"
    // fails the first and gives 12.5 where the comma is the decimal sign, while "1.234" is read as
    // 1.234 even where the point groups thousands.
    const double local = QLocale::system().toDouble(t, &ok);
    return ok ? std::optional<double>(local) : std::nullopt;
}

} // namespace

// Builds and connects the widgets; the grid and the three boxes stay empty until prepare() is
// called.
TSServicesPage::TSServicesPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    txtNameS = named(new QLineEdit(this), "txtNameS");
    LimitToColumn(txtNameS, QStringLiteral("Services"), QStringLiteral("ServiceName"));
    txtPriceS = named(new QLineEdit(this), "txtPriceS");
    cboCategoryS = named(new QComboBox(this), "cboCategoryS");
    cboVenueS = named(new QComboBox(this), "cboVenueS");
    cboDurationS = named(new QComboBox(this), "cboDurationS");
    for (int i = 0; i < 2; ++i) {
        cmdOther[size_t(i)] = named(new QPushButton("...", this), QStringLiteral("cmdOther(%1)").arg(i));
        cmdOther[size_t(i)]->setToolTip(i == 0 ? "Edit the Categories" : "Edit the Locations");
        cmdOther[size_t(i)]->setAutoDefault(false);
        connect(cmdOther[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOther_Click(i); });
    }
    grdServices = named(new FlexGrid(this), "grdServices");
    cmdSaveS = named(new QPushButton("Save", this), "cmdSaveS");
    cmdDeleteS = named(new QPushButton("Delete", this), "cmdDeleteS");
    cmdClear4 = named(new QPushButton("Clear", this), "cmdClear(4)");
    // Holds the id of the service being edited as text, "0" when none is selected. A click on a
    // grid row sets it, and save and delete read it.
    lblServiceID = named(new QLabel("0", this), "lblServiceID");
    lblServiceID->hide();

    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(cboCategoryS, 1);
    categoryRow->addWidget(cmdOther[0]);
    auto* venueRow = new QHBoxLayout;
    venueRow->addWidget(cboVenueS, 1);
    venueRow->addWidget(cmdOther[1]);
    auto* fields = new QFormLayout;
    fields->addRow("Category:", categoryRow);
    fields->addRow("Service Name:", txtNameS);
    fields->addRow("Location:", venueRow);
    fields->addRow("Price:", txtPriceS);
    fields->addRow("Duration in Minutes:", cboDurationS);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    for (QPushButton* b : {cmdSaveS, cmdDeleteS, cmdClear4}) {
        // In a dialog an auto-default button takes the Enter key when it has the focus; switched
        // off, none of these three becomes the default that way.
        b->setAutoDefault(false);
        commands->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdServices, 1);
    layout->addLayout(fields);
    layout->addLayout(commands);

    // The row is read from the mouse position at the time of the click; row 0 is the header and
    // sorts.
    connect(grdServices, &FlexGrid::clicked, this, [this] { grdServices_Click(grdServices->mouseRow()); });
    connect(cmdSaveS, &QPushButton::clicked, this, &TSServicesPage::cmdSaveS_Click);
    connect(cmdDeleteS, &QPushButton::clicked, this, &TSServicesPage::cmdDeleteS_Click);
    connect(cmdClear4, &QPushButton::clicked, this, &TSServicesPage::cmdClear_Click);
    for (QComboBox* box : {cboCategoryS, cboVenueS, cboDurationS})
        InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
    SelectAllOnFocus(txtNameS);
    SelectAllOnFocus(txtPriceS);
    txtPriceS->setText(QStringLiteral(".00"));
}

// Fills only what is still empty, so it can be called again without losing a sort order or a
// choice. Qt selects the first entry added to an empty combo box, so each box is set back to no
// choice and saving demands a deliberate one.
void TSServicesPage::prepare() {
    if (grdServices->rows() <= 1) loadGrid();
    if (cboCategoryS->count() == 0) {
        GetOtherData(QStringLiteral("TService"), cboCategoryS, false, false, false);
        cboCategoryS->setCurrentIndex(-1);
    }
    if (cboVenueS->count() == 0) {
        GetOtherData(QStringLiteral("TSVenue"), cboVenueS, false, false, false);
        cboVenueS->setCurrentIndex(-1);
    }
    if (cboDurationS->count() == 0) {
        // Gives 10 to 240 minutes in steps of ten.
        for (int i = 1; i <= 24; ++i) cboDurationS->addItem(QString::number(i * 10));
        cboDurationS->setCurrentIndex(-1);
    }
}

// Reads the services again and replaces all data rows. A sort made by a header click is lost, and
// the rows return in the order GetServicesForEdit() gives.
void TSServicesPage::loadGrid() {
    std::vector<FlexGridRow> rows;
    // Columns 0 to 4 are category, name, location, price and minutes; column 5 stays blank, and 6
    // to 8 carry the service, category and location ids that grdServices_Click reads back.
    for (const ServiceListRow& s : GetServicesForEdit())
        rows.push_back({{s.category, s.name, s.location, vb::formatNumber(s.price, QStringLiteral("#.00")),
                         QString::number(s.duration), QString(), QString::number(s.id), QString::number(s.categoryId),
                         QString::number(s.locationId)}});
    grdServices->setRows(1);
    grdServices->setDataRows(std::move(rows));
    grdServices->setHighLight(false);
}

// Selects the entry whose whole text matches, so "10" does not pick "100".
void TSServicesPage::chooseText(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) box->setCurrentIndex(index);
}

// Does two jobs: a data row is loaded into the fields for editing, and the header sorts the rows.
// With only the header present there is nothing to do.
void TSServicesPage::grdServices_Click(int row, int clicked) {
    const int rows = grdServices->rows();
    if (rows <= 1 || row >= rows) return;
    if (row > 0) {
        grdServices->setRow(row);
        grdServices->setCol(0);
        grdServices->setColSel(grdServices->cols() - 1);
        grdServices->setHighLight(true);
        lblServiceID->setText(grdServices->textMatrix(row, kIdColumn));
        txtNameS->setText(grdServices->textMatrix(row, 1));
        txtPriceS->setText(grdServices->textMatrix(row, 3));
        // The row's category and location by their keys, never by the names it shows.
        cboCategoryS->setCurrentIndex(cboCategoryS->findData(grdServices->textMatrix(row, kCategoryIdColumn).toInt()));
        // findData gives -1 for an id not in the box, which leaves it without a choice;
        // cmdSaveS_Click then asks for one.
        cboVenueS->setCurrentIndex(cboVenueS->findData(grdServices->textMatrix(row, kLocationIdColumn).toInt()));
        chooseText(cboDurationS, grdServices->textMatrix(row, 4));
        return;
    }
    // The header: sort by the column (category sorts by category, then name); names as text
    // without regard to case, price and minutes as numbers.
    const int col = std::clamp(clicked < 0 ? grdServices->mouseCol() : clicked, 0, kIdColumn);
    // Holds data rows counted from 0 without the header: a grid of 4 rows starts as 0, 1, 2.
    std::vector<int> order(size_t(rows - 1));
    std::iota(order.begin(), order.end(), 0);
    // Adds 1 to step over the header row.
    auto key = [this](int dataRow, int c) { return grdServices->textMatrix(dataRow + 1, c); };
    auto less = [&](int a, int b, int c) {
        // Columns 0 to 2 compare as text, the rest by value: 90 minutes come before 100, where
        // text order would put "100" first.
        if (c >= 3) return vb::val(key(a, c)) < vb::val(key(b, c));
        return key(a, c).compare(key(b, c), Qt::CaseInsensitive) < 0;
    };
    // Rows that compare equal keep their present order, so sorting by name and then by location
    // leaves the names in order within each location.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (less(a, b, col)) return true;
        if (less(b, a, col)) return false;
        // Only the category column has a second key; for any other column a tie must answer false
        // to keep the comparison valid for the sort.
        return col == 0 && less(a, b, 1);
    });
    grdServices->reorderRows(order);
    // The rows have moved under the highlight, so it is switched off. The fields and lblServiceID
    // are not touched, and a service being edited stays loaded.
    grdServices->setHighLight(false);
}

// The checks run in a fixed order and the first one that fails shows its message, puts the focus
// on its field and ends the save.
void TSServicesPage::cmdSaveS_Click() {
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text, vb::vbOKOnly);
        focus->setFocus();
    };
    if (txtNameS->text().trimmed().isEmpty())
        return refuse(QStringLiteral("The Service Name is Required.  Thank you."), txtNameS);
    if (cboCategoryS->currentIndex() < 0)
        return refuse(QStringLiteral("Must select a Category for this Service."), cboCategoryS);
    if (cboVenueS->currentIndex() < 0) return refuse(QStringLiteral("Must select a Location for this Service."), cboVenueS);
    if (cboDurationS->currentIndex() < 0)
        return refuse(QStringLiteral("Must select a Duration for this Service."), cboDurationS);
    // An empty optional means text that is no number; a blank price is a valid 0 and goes through.
    const std::optional<double> price = priceOf(txtPriceS->text());
    if (!price) return refuse(QStringLiteral("Please enter the Price as a number.  Thank you."), txtPriceS);
    Service s;
    s.id = lblServiceID->text().toInt();
    s.name = txtNameS->text();
    // The ids come from the data behind the chosen entries, the same keys grdServices_Click looks
    // up.
    s.categoryId = cboCategoryS->currentData().toInt();
    s.locationId = cboVenueS->currentData().toInt();
    s.price = *price;
    s.duration = cboDurationS->currentText().toInt();
    // A failed save has shown its box; the fields stay for another try.
    if (!SaveService(s)) return;
    // The grid is read again to show the saved values, then the id goes back to 0 so that the next
    // save does not carry this service's id.
    loadGrid();
    cmdClear_Click();
}

// Needs a service loaded from the grid. When it has bookings or the delete fails, the fields and
// the id stay as they were.
void TSServicesPage::cmdDeleteS_Click() {
    const qint32 id = lblServiceID->text().toInt();
    if (id == 0) {
        Ui().msgBox(QStringLiteral("Please select the Service to Delete."), vb::vbOKOnly);
        return;
    }
    const DeleteOutcome outcome = DeleteService(id);
    if (outcome.kind == DeleteOutcome::HasBookings) {
        Ui().msgBox(outcome.serviceMessage(), vb::vbOKOnly);
        return;
    }
    if (outcome.kind == DeleteOutcome::Failed) return;
    cmdClear_Click();
    loadGrid();
}

// Puts the fields and the id back to their starting state; the ".00" is read as 0 by priceOf().
void TSServicesPage::cmdClear_Click() {
    lblServiceID->setText(QStringLiteral("0"));
    for (QComboBox* box : {cboCategoryS, cboVenueS, cboDurationS}) box->setCurrentIndex(-1);
    txtNameS->clear();
    txtPriceS->setText(QStringLiteral(".00"));
    cboCategoryS->setFocus();
}

void TSServicesPage::cmdOther_Click(int index) {
    const QString list = index == 0 ? QStringLiteral("TService") : QStringLiteral("TSVenue");
    QComboBox* box = index == 0 ? cboCategoryS : cboVenueS;
    // When the call returns false, the box keeps its entries and its choice.
    if (!EditOtherDataList(&w, list)) return;
    GetOtherData(list, box, false, false, false);
    // After a refill the old choice is not restored; the user has to pick again before saving.
    box->setCurrentIndex(-1);
}

} // namespace brv
