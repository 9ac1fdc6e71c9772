/*
 * Pairs the partner's restaurants with contacts through two grids that share one flow.
 * cmdImport_Click fills grdIncoming; a double-click there puts the name in lblData[0] and starts a
 * contact search by its first word, and a double-click in grdSearch puts the contact's id in the
 * hidden lblContactID. cmdAdd_Click and cmdSelect_Click then read the restaurant from the incoming
 * grid's current row, write the contact and take the row out through markCurrentLinked.
 * FormatInterfaceGrids has to set up the columns before an import, since cells are addressed by
 * fixed column numbers.
 */
#include "interfaces/frmInterfaceOptRestaurants.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/clsMousePtr.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactPickerUi.h"
#include "contacts/ContactSearch.h"
#include "contacts/Keywords.h"
#include "interfaces/OTRestaurantList.h"
#include "interfaces/frmInterfaceOpt.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

void stampActivityInterfaceOptRestaurants() { App().LastActivityTime = Clock::now(); }

struct Column {
    const char* header;
    int width; // twips; 0 hides the column
};

// Cuts the grid to its header row, so rows listed before are lost, and makes one column for each
// entry in the order given. An entry's position is therefore the column number the rest of the
// code uses.
void layOut(FlexGrid& grid, std::initializer_list<Column> columns) {
    grid.setRows(1);
    grid.setCols(int(columns.size()));
    int c = 0;
    for (const Column& column : columns) {
        grid.setTextMatrix(0, c, QString::fromLatin1(column.header));
        grid.setColWidth(c, column.width);
        grid.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        ++c;
    }
}

// The incoming list's columns: what it shows, then the restaurant's other details hidden.
enum IncomingColumn {
    // These numbers must match the positions of the twelve entries FormatInterfaceGrids gives
    // grdIncoming. Number 5 is left out because that column is the blank narrow one; 6 to 11 are
    // the columns of width 0.
    kName = 0, kPhone = 1, kAddress = 2, kCity = 3, kCuisine = 4,
    kState = 6, kPostalCode = 7, kListId = 8, kNeighborhood = 9, kPrice = 10, kPartnerId = 11
};
// A column of width 0 in grdSearch, which grdSearch_DblClick reads to learn the contact's id.
constexpr int kContactIdColumn = 6;

void highlightRow(FlexGrid& grid, int r) {
    grid.setRow(r);
    grid.setRowSel(r);
    // The selection is stretched to the last column, number 11 in a grid of twelve, so the whole
    // row shows as chosen.
    grid.setColSel(grid.cols() - 1);
    grid.setHighLight(true);
}

// Takes the current row out of a list; the last one leaves the header row alone.
void removeCurrentRow(FlexGrid& grid) {
    // With one header row and one restaurant rows() is 2, which is not above 1 + 1, so the grid is
    // cut back to the header. With three rows the test fails and just the current row is removed.
    if (grid.rows() <= grid.fixedRows() + 1)
        grid.setRows(grid.fixedRows());
    else
        grid.removeItem(grid.row());
}

QPushButton* buttonInterfaceOptRestaurants(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QLatin1String(name));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a text box
    // could then press it.
    b->setAutoDefault(false);
    return b;
}

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // An explicit minimum replaces the width the text would ask for, so a long name wraps and does
    // not force the window wider.
    label->setMinimumWidth(1);
    return label;
}

} // namespace

// The window is only remembered here. Its category list is first read when a button is clicked, so
// it may be filled after this page is built.
InterfaceRestaurantsPage::InterfaceRestaurantsPage(frmInterfaceOpt& window) : m_window(window) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildIncoming(), 1);
    layout->addWidget(buildSearch(), 1);
}

QWidget* InterfaceRestaurantsPage::buildIncoming() {
    auto* part = new QWidget(this);
    cmdImport = buttonInterfaceOptRestaurants(part, "cmdImport", "Search List");
    grdIncoming = new FlexGrid(part);
    grdIncoming->setObjectName("grdIncoming");
    lblData[0] = valueLabel(part, QStringLiteral("lblData(0)"));
    cmdAdd = buttonInterfaceOptRestaurants(part, "cmdAdd", "Add Restaurant");

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(lblData[0], 1);
    chosen->addWidget(cmdAdd);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cmdImport, 0, Qt::AlignLeft);
    layout->addWidget(grdIncoming, 1);
    layout->addLayout(chosen);

    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(grdIncoming, &FlexGrid::doubleClicked, this, [this] { grdIncoming_DblClick(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    return part;
}

QWidget* InterfaceRestaurantsPage::buildSearch() {
    auto* part = new QWidget(this);
    auto* frame = new QGroupBox(QStringLiteral("Select by"), part);
    frame->setObjectName("fraSelectBy");
    auto* choices = new QHBoxLayout(frame);
    const char* const captions[] = {"Primary Name", "Address", "Keyword"};
    for (int i = 0; i < 3; ++i) {
        optAccess[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        optAccess[size_t(i)]->setObjectName(QStringLiteral("optAccess(%1)").arg(i));
        choices->addWidget(optAccess[size_t(i)]);
        // clicked is not emitted by setChecked, so checking the first button below does not run
        // optAccess_Click, which uses the label, boxes and grid that are created further down.
        connect(optAccess[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAccess_Click(i); });
    }
    optAccess[0]->setChecked(true);
    lblSelect[0] = new QLabel(part);
    lblSelect[0]->setObjectName("lblSelect(0)");
    txtSelect[0] = new QLineEdit(part);
    txtSelect[0]->setObjectName("txtSelect(0)");
    SelectAllOnFocus(txtSelect[0]);
    cboSelect[0] = new QComboBox(part);
    cboSelect[0]->setObjectName("cboSelect(0)");
    cboSelect[0]->setEditable(true);
    // Text typed into the editable box is not added to the keyword list when Enter is pressed.
    cboSelect[0]->setInsertPolicy(QComboBox::NoInsert);
    cboSelect[0]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSelect[0]->hide();
    InstallKeyPressFilter(cboSelect[0], [this](int& key) { ComboTypeAhead(cboSelect[0], key); });
    cmdSearch = buttonInterfaceOptRestaurants(part, "cmdSearch", "Search BV");
    grdSearch = new FlexGrid(part);
    grdSearch->setObjectName("grdSearch");
    lblRestaurant = valueLabel(part, QStringLiteral("lblRestaurant"));
    // The text "0" means that no contact is chosen; cmdSelect_Click compares with exactly this
    // text. The label stays hidden and serves as the store for the id.
    lblContactID = new QLabel(QStringLiteral("0"), part);
    lblContactID->setObjectName("lblContactID");
    lblContactID->hide();
    cmdSelect = buttonInterfaceOptRestaurants(part, "cmdSelect", "Update Selected Restaurant");

    auto* entry = new QHBoxLayout;
    entry->addWidget(frame);
    entry->addWidget(lblSelect[0]);
    entry->addWidget(txtSelect[0], 1);
    entry->addWidget(cboSelect[0], 1);
    entry->addWidget(cmdSearch);
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(lblRestaurant, 1);
    chosen->addWidget(lblContactID);
    chosen->addWidget(cmdSelect);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(entry);
    layout->addWidget(grdSearch, 1);
    layout->addLayout(chosen);

    // textChanged also fires when code changes the text, so the clear() and setText() calls in
    // this class run txtSelect_Change too, provided the text really differs.
    connect(txtSelect[0], &QLineEdit::textChanged, this, [this] { txtSelect_Change(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(grdSearch, &FlexGrid::doubleClicked, this, [this] { grdSearch_DblClick(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    return part;
}

// Sets both grids back to their headers. The fourth search column is titled by the CrossStreets
// option, so a change of that option shows once this runs again. Adding or moving an entry means
// changing IncomingColumn or kContactIdColumn to match.
void InterfaceRestaurantsPage::FormatInterfaceGrids() {
    layOut(*grdSearch, {{"Primary Name", 2250},
                        {"Contact Data", 1350},
                        {"Address", 2250},
                        {GetOption(opt::CrossStreets) ? "Cross Streets" : "City", 1785},
                        {"Keyword Set", 1950},
                        {"", 255},
                        {"0", 0},
                        {"0", 0}});
    layOut(*grdIncoming, {{"Restaurant Name", 2250},
                          {"Telephone", 1350},
                          {"Address", 2250},
                          {"City", 1785},
                          {"Cuisine", 1950},
                          {"", 255},
                          {"0", 0},
                          {"0", 0},
                          {"0", 0},
                          {"0", 0},
                          {"0", 0},
                          {"0", 0}});
}

// Sets m_searchMode by hand because setChecked emits no clicked signal. Unlike optAccess_Click it
// neither takes the focus nor stamps the activity time.
void InterfaceRestaurantsPage::startSearchByName() {
    m_searchMode = 0;
    optAccess[0]->setChecked(true);
    lblSelect[0]->setText(QStringLiteral("Enter Primary Name:"));
    txtSelect[0]->show();
}

// ---- The restaurant list -------------------------------------------------------------------

void InterfaceRestaurantsPage::cmdImport_Click() {
    try {
        // The checks run from the outside in: first the file, then the logbook category, then the
        // area. Each failure shows its own message and leaves the list as it was.
        if (!QFileInfo::exists(RestaurantListPath(App().DatabaseFolder))) {
            Ui().msgBox(QStringLiteral("You have not downloaded the Open Table List file (%1)\r"
                                       "from our ftp site.  Please download the file and try again.")
                            .arg(RestaurantListFileName()));
            stampActivityInterfaceOptRestaurants();
            return;
        }
        // The stored area counts, not a name typed on the settings tab and not saved.
        const QString metroArea = GetOption(opt::MetroArea);
        // The import itself does not use the category; cmdAdd_Click passes its text on for each
        // new contact, so it is asked for before there is anything to add.
        if (m_window.cboCategory[0]->currentIndex() < 0) {
            Ui().msgBox(QStringLiteral("You must select the Logbook Category used for Open Table Reservations\r"
                                       "before importing the list.  Please select it and try again."));
        } else if (metroArea.trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral("You must define your Metropolitan Area before you import your restaurants.  Thank you."));
        } else {
            const std::vector<PartnerRestaurant> restaurants =
                GetOpenTableIL(RestaurantListPath(App().DatabaseFolder), metroArea);
            grdIncoming->setRedraw(false);
            // Cutting to the header first drops the rows of an earlier import with their contents.
            // Twelve restaurants then make 13 rows, and the restaurant at index i stands in row i
            // + 1.
            grdIncoming->setRows(1);
            grdIncoming->setRows(1 + int(restaurants.size()));
            for (int i = 0; i < int(restaurants.size()); ++i) {
                const PartnerRestaurant& p = restaurants[size_t(i)];
                // Pairs each column with a pointer to its text, so no string is copied for the
                // table. Every column but the blank number 5 is written, and currentRestaurant
                // reads the same set back.
                const std::pair<int, const QString*> cells[] = {
                    {kName, &p.name},   {kPhone, &p.phone},           {kAddress, &p.address},   {kCity, &p.city},
                    {kCuisine, &p.cuisine}, {kState, &p.state},       {kPostalCode, &p.postalCode},
                    {kListId, &p.listId}, {kNeighborhood, &p.neighborhood}, {kPrice, &p.price},
                    {kPartnerId, &p.partnerId}};
                for (const auto& [column, text] : cells) grdIncoming->setTextMatrix(i + 1, column, *text);
            }
            grdIncoming->setRedraw(true);
        }
    } catch (const std::exception& e) {
        // An exception from reading or listing ends here as an error box, and the activity time is
        // still stamped afterwards.
        ShowFormError(QStringLiteral("cmdImport_Click"), QStringLiteral("frmInterfaceOpt"), asProcError(e));
    }
    stampActivityInterfaceOptRestaurants();
}

// Rebuilds the restaurant from the grid's cells, the hidden ones included, so no separate list has
// to be kept in step when rows are removed. The values are given by position and all are texts:
// two swapped ones would still compile. The row is not checked here; both callers first make sure
// that it lies below the header.
PartnerRestaurant InterfaceRestaurantsPage::currentRestaurant() const {
    const int r = grdIncoming->row();
    auto cell = [&](int column) { return grdIncoming->textMatrix(r, column); };
    return {cell(kName),  cell(kPhone),       cell(kAddress), cell(kCity),  cell(kCuisine),  cell(kState),
            cell(kPostalCode), cell(kListId), cell(kNeighborhood), cell(kPrice), cell(kPartnerId)};
}

void InterfaceRestaurantsPage::grdIncoming_DblClick() {
    const int r = grdIncoming->row();
    // A double-click with the header as current row withdraws the choice, and cmdAdd_Click then
    // asks for a restaurant.
    if (r < grdIncoming->fixedRows()) {
        lblData[0]->clear();
        return;
    }
    highlightRow(*grdIncoming, r);
    const QString name = grdIncoming->textMatrix(r, kName);
    lblData[0]->setText(name);
    // The contacts are searched by the name's first word.
    optAccess[0]->setChecked(true);
    // Called directly because setChecked does not trigger it. It switches back to the name search,
    // empties the keyword box and clears the old results before the new text goes in.
    optAccess_Click(0);
    // For "Blue Door Cafe" the search text is "Blue". It must be in the box before
    // cmdSearch_Click, which reads the box and not an argument.
    txtSelect[0]->setText(name.section(QLatin1Char(' '), 0, 0));
    cmdSearch_Click();
}

// ---- The contact search --------------------------------------------------------------------

void InterfaceRestaurantsPage::optAccess_Click(int index) {
    m_searchMode = index;
    txtSelect[0]->clear();
    txtSelect[0]->hide();
    cboSelect[0]->clear();
    cboSelect[0]->hide();
    // Needed besides the clear() above: an already empty text box emits no textChanged, as after a
    // keyword search, and the old rows would stay under the new prompt.
    grdSearch->setRows(1);
    static const char* const prompts[] = {"Enter Primary Name:", "Enter Address Data:", "Select Keyword:"};
    lblSelect[0]->setText(index >= 0 && index <= 2 ? QString::fromLatin1(prompts[index]) : QString());
    if (index == 0 || index == 1) {
        txtSelect[0]->show();
        txtSelect[0]->setFocus();
    } else if (index == 2) {
        for (const KeywordItem& item : GetAllKeywords()) cboSelect[0]->addItem(item.keyword, item.id);
        // The first item added to an empty combo box becomes the current one. Without this reset
        // cmdSearch_Click would take that keyword as chosen.
        cboSelect[0]->setCurrentIndex(-1);
        cboSelect[0]->show();
        cboSelect[0]->setFocus();
    }
    stampActivityInterfaceOptRestaurants();
}

// Contact and results belong to the text they were found with, so a change of the text drops them
// together and cmdSelect_Click cannot use a contact from an earlier search.
void InterfaceRestaurantsPage::txtSelect_Change() {
    lblContactID->setText(QStringLiteral("0"));
    lblRestaurant->clear();
    emptySearchResults();
}

void InterfaceRestaurantsPage::emptySearchResults() {
    grdSearch->setRows(1);
    grdSearch->setHighLight(false);
}

// Turns the entry into a criterion, runs the query and shows its rows. The contact chosen earlier
// is dropped first, so a link needs a fresh double-click in the new results.
void InterfaceRestaurantsPage::cmdSearch_Click() {
    lblContactID->setText(QStringLiteral("0"));
    std::optional<QString> keyword;
    // The keyword stays unset when no list item is current, which keeps "none chosen" apart from
    // an empty text.
    if (cboSelect[0]->currentIndex() >= 0) keyword = cboSelect[0]->currentText();
    QString cleaned;
    // No criterion means nothing to search for: the focus goes back to the entry that belongs to
    // the mode, and the rows on show are left alone.
    const auto criterion = BuildWhereInterface(m_searchMode, txtSelect[0]->text(), keyword, &cleaned);
    if (!criterion) {
        (m_searchMode == 2 ? static_cast<QWidget*>(cboSelect[0]) : txtSelect[0])->setFocus();
        stampActivityInterfaceOptRestaurants();
        return;
    }
    // Writing the cleaned text back fires txtSelect_Change, which empties the results. It
    // therefore has to happen before ShowPickerRows; done later it would wipe the rows just found.
    if (m_searchMode < 2 && cleaned != txtSelect[0]->text()) txtSelect[0]->setText(cleaned);
    clsMousePtr hourglass;
    hourglass.MousePointer(vbptr::vbHourglass);
    const std::vector<PickerRow> rows = GetTheContactsB(*criterion, App().Options.CurrentLanguageID, App().User);
    ShowPickerRows(*grdSearch, rows);
    if (!rows.empty()) {
        // Row 1 exists only when something was found. Being the current row does not choose it:
        // lblContactID stays "0" until the double-click.
        grdSearch->setRow(1);
        grdSearch->setCol(0);
    }
    stampActivityInterfaceOptRestaurants();
}

void InterfaceRestaurantsPage::grdSearch_DblClick() {
    // A double-click while the last one is still being handled is not a second choice.
    if (m_choosingContact) return;
    m_choosingContact = true;
    const int r = grdSearch->row();
    // The header or a row outside the grid leaves the earlier choice as it is.
    if (r >= grdSearch->fixedRows() && r < grdSearch->rows()) {
        highlightRow(*grdSearch, r);
        lblContactID->setText(grdSearch->textMatrix(r, kContactIdColumn));
        lblRestaurant->setText(grdSearch->textMatrix(r, 0));
    }
    m_choosingContact = false;
}

// ---- Linking -------------------------------------------------------------------------------

void InterfaceRestaurantsPage::markCurrentLinked() {
    grdIncoming->setHighLight(false);
    // The file is marked before the row goes, because the id for it is read from the current row;
    // after the removal that row would be another restaurant or the header.
    UpdateOTList(RestaurantListPath(App().DatabaseFolder), grdIncoming->textMatrix(grdIncoming->row(), kListId));
    removeCurrentRow(*grdIncoming);
}

// Brings back the state in which both cmdAdd_Click and cmdSelect_Click ask for a choice.
void InterfaceRestaurantsPage::clearChoices() {
    lblContactID->setText(QStringLiteral("0"));
    lblRestaurant->clear();
    lblData[0]->clear();
}

void InterfaceRestaurantsPage::cmdAdd_Click() {
    if (lblData[0]->text().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please select the Restaurant to Add."));
        stampActivityInterfaceOptRestaurants();
        return;
    }
    // A name can still be shown while the grid has no restaurant row; nothing is written then, and
    // the choices are just cleared.
    if (grdIncoming->rows() > 1 && grdIncoming->row() >= grdIncoming->fixedRows()) {
        // A restaurant whose contact could not be written stays listed and unmarked; one that
        // another desk added meanwhile is linked already: no second contact, and it is marked.
        const PartnerRestaurant restaurant = currentRestaurant();
        // The new contact is given the text of the logbook category chosen on the window and the
        // stored PartnerConciergeHost setting along with the restaurant's details.
        const RestaurantContact added =
            InsertContactI(restaurant, m_window.cboCategory[0]->currentText(), GetSetting(setting::PartnerConciergeHost));
        if (added.outcome == RestaurantContact::AlreadyLinked)
            Ui().msgBox(restaurant.name + QStringLiteral(" is already linked to the contact ") + added.contactName +
                        QStringLiteral(".  No second contact was made."));
        if (added.outcome != RestaurantContact::Failed) markCurrentLinked();
    }
    // Runs after a failed write too. The restaurant is still listed then, but another try starts
    // with a new double-click.
    clearChoices();
    grdSearch->setHighLight(false);
    stampActivityInterfaceOptRestaurants();
}

void InterfaceRestaurantsPage::cmdSelect_Click() {
    if (lblContactID->text() == QLatin1String("0")) {
        Ui().msgBox(QStringLiteral("Please select the Restaurant to Update."));
        stampActivityInterfaceOptRestaurants();
        return;
    }
    if (grdIncoming->rows() > 1 && grdIncoming->row() >= grdIncoming->fixedRows()) {
        // The hidden label's text becomes the contact's number again here. When UpdateContactI
        // reports failure, the restaurant stays in the list and unmarked in the file.
        if (UpdateContactI(currentRestaurant(), lblContactID->text().toInt())) markCurrentLinked();
    }
    clearChoices();
    grdIncoming->setHighLight(false);
    grdSearch->setHighLight(false);
    stampActivityInterfaceOptRestaurants();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptRestaurants.cpp"
