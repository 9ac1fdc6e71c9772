// The booking page of the timed services window.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmGetProfile.h"
#include "requests/frmLogbook.h"
#include "security/CardScreeningUi.h"
#include "timedservices/DayGrid.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TimedBookings.h"
#include "timedservices/WeekSchedule.h"
#include "timedservices/frmTimedService.h"
#include "timedservices/frmTimedServicePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>
#include <vector>

namespace brv {

namespace {

// The box asks for room for 18 characters whatever its entries are, so refilling a list does not
// shift the layout.
QComboBox* pickListTimedServiceBooking(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
    return box;
}

// With wrapping and a minimum width of 1, a long value breaks into lines instead of forcing the
// panel wider.
QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    return label;
}

// One grid row stands for ten minutes. In the default rounding mode nearbyint sends halves to the
// even number: 60 minutes cover 6 rows, 45 (4.5) cover 4 and 55 (5.5) cover 6.
int rowsCovered(qint32 minutes) { return int(std::nearbyint(double(minutes) / 10.0)); }

// Twips: the widest the booking grid's text column grows for a long line.
constexpr int kWidestInformation = 4800;
const QString kPickDate = QStringLiteral("Please select the Reference Date First.  Thank you.");
const QString kPickCategory = QStringLiteral("Please select the Category First.  Thank you.");

} // namespace

// Makes the widgets, lays them out, connects them and only then loads the categories. The window
// is still under construction at this point, so w is stored here and used only by later clicks.
TSBookingPage::TSBookingPage(frmTimedService& window, QWidget* parent) : QWidget(parent), w(window) {
    txtSelect11 = named(new QLineEdit(this), "txtSelect(11)");
    picDropDown11 = named(new QToolButton(this), "picDropDown(11)");
    picDropDown11->setArrowType(Qt::DownArrow);
    cboCategorySS = pickListTimedServiceBooking(this, "cboCategorySS");
    cboServiceSS = pickListTimedServiceBooking(this, "cboServiceSS");
    cboProviderSS = pickListTimedServiceBooking(this, "cboProviderSS");
    lblDurationSS = valueLabel(this, "lblDurationSS");
    lblPriceSS = valueLabel(this, "lblPriceSS");
    lblLocationName = valueLabel(this, "lblLocationName");
    lblGenderSS = valueLabel(this, "lblGenderSS");
    lblServiceTime = valueLabel(this, "lblServiceTime");
    cmdCheckCal = named(new QPushButton("Check Calendar", this), "cmdCheckCal");

    grdSAvail = named(new FlexGrid(this), "grdSAvail");
    // The layout is looked up by object name, so this has to follow the naming of the grid.
    FormatTimedServiceGrid(grdSAvail);
    grdSAvail->setMinimumWidth(grdSAvail->widthForColumns());

    txtLastName = named(new QLineEdit(this), "txtLastName");
    txtFirstName = named(new QLineEdit(this), "txtFirstName");
    txtGratuity = named(new QLineEdit(this), "txtGratuity");
    txtInstructions = named(new RichTextBox(this), "txtInstructions");
    txtConfirmation = named(new QLineEdit(this), "txtConfirmation");
    txtPOSNumber = named(new QLineEdit(this), "txtPOSNumber");
    // These four boxes are tied to their TimedService columns; the gratuity is an amount and gets
    // a key filter further down instead.
    for (const auto& [box, column] : {std::pair{txtLastName, "LastName"}, std::pair{txtFirstName, "FirstName"},
                                      std::pair{txtConfirmation, "Confirmation"}, std::pair{txtPOSNumber, "POSNumber"}})
        LimitToColumn(box, QStringLiteral("TimedService"), QLatin1String(column));
    // The position is the meaning: loadBooking and save address the boxes as 0 for confirmed, 1
    // for paid and 2 for checked in.
    const char* checks[] = {"Confirmed", "Paid", "Checked In"};
    for (int i = 0; i < 3; ++i)
        chkStuff[size_t(i)] = named(new QCheckBox(QString::fromLatin1(checks[i]), this), QStringLiteral("chkStuff(%1)").arg(i));
    imgProfile = named(new QToolButton(this), "imgProfile");
    imgProfile->setText("Profile");
    ShowPicture(imgProfile, Picture::Profile, "Link to a Guest Profile");
    imgLogbook = named(new QToolButton(this), "imgLogbook");
    imgLogbook->setText("Logbook");
    ShowPicture(imgLogbook, Picture::Logbook, "Show the Logbook Entry");
    // The numbers are the ones cmdBookSS_Click branches on; slot 1 of cmdBookSS gets no button
    // here, so the commands row names its slots one by one.
    const std::pair<int, const char*> buttons[] = {{0, "Save"}, {2, "Clear"}, {3, "Delete"}};
    for (const auto& [i, caption] : buttons) {
        cmdBookSS[size_t(i)] = named(new QPushButton(QString::fromLatin1(caption), this), QStringLiteral("cmdBookSS(%1)").arg(i));
        // The index is copied into the lambda by name because a structured binding is not an
        // ordinary variable to capture, and the loop's value is gone by the time of the click.
        connect(cmdBookSS[size_t(i)], &QPushButton::clicked, this, [this, i = i] { cmdBookSS_Click(i); });
    }
    cmdUseLG = named(new QPushButton("Use Last Guest Info", this), "cmdUseLG");

    // The hidden labels carry the page's state between handlers. An ID of 0 means none: no stored
    // booking, no guest profile, no logbook entry.
    lblTimedServiceID = hiddenLabel(this, "lblTimedServiceID", "0");
    lblProfileID = hiddenLabel(this, "lblProfileID", "0");
    lblLogLinkID = hiddenLabel(this, "lblLogLinkID", "0");
    lblLocationID = hiddenLabel(this, "lblLocationID", "0");
    // These start with words rather than values, and are filled when a service or provider is
    // chosen. Until then the duration reads as 0, since toInt gives 0 for text that is no number.
    lblDuration = hiddenLabel(this, "lblDuration", "Duration");
    lblCommission = hiddenLabel(this, "lblCommission", "Commission");
    lblStartDate = hiddenLabel(this, "lblStartDate", "StartDate");
    lblEndDate = hiddenLabel(this, "lblEndDate", "EndDate");
    lblStartDateSM = hiddenLabel(this, "lblStartDateSM", "StartDateSM");
    lblEndDateSM = hiddenLabel(this, "lblEndDateSM", "EndDateSM");

    // Left: the choices and what they show.
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(0);
    dateRow->addWidget(txtSelect11, 1);
    dateRow->addWidget(picDropDown11);
    auto* choices = new QFormLayout;
    choices->addRow("Reference Date:", dateRow);
    choices->addRow("Select Category:", cboCategorySS);
    choices->addRow("Select Service:", cboServiceSS);
    choices->addRow("Select Provider:", cboProviderSS);
    choices->addRow("Duration:", lblDurationSS);
    choices->addRow("Price:", lblPriceSS);
    choices->addRow("Location:", lblLocationName);
    choices->addRow("Provider Gender:", lblGenderSS);
    choices->addRow("Service Time:", lblServiceTime);
    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    left->addWidget(cmdCheckCal);
    left->addStretch(1);

    // Right: the guest and the booking's values.
    // The icons keep their place while hidden, so the boxes under them never move.
    for (QToolButton* icon : {imgProfile, imgLogbook}) {
        QSizePolicy keep = icon->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        icon->setSizePolicy(keep);
    }
    auto* icons = new QHBoxLayout;
    icons->addWidget(imgProfile);
    icons->addWidget(imgLogbook);
    icons->addStretch(1);
    auto* guest = new QFormLayout;
    guest->addRow("Last Name:", txtLastName);
    guest->addRow("First Name:", txtFirstName);
    guest->addRow("Gratuity:", txtGratuity);
    guest->addRow("Confirmation:", txtConfirmation);
    guest->addRow("POS Number:", txtPOSNumber);
    auto* statusRow = new QHBoxLayout;
    for (QCheckBox* c : chkStuff) statusRow->addWidget(c);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdBookSS[0]);
    commands->addWidget(cmdBookSS[2]);
    commands->addWidget(cmdBookSS[3]);
    auto* right = new QVBoxLayout;
    right->addLayout(icons);
    right->addLayout(guest);
    right->addLayout(statusRow);
    right->addWidget(new QLabel("Special Instructions:", this));
    right->addWidget(txtInstructions, 1);
    right->addLayout(commands);
    right->addWidget(cmdUseLG);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 3);
    layout->addWidget(grdSAvail, 4);
    layout->addLayout(right, 3);

    // The filter sees key presses only, so save still tests the whole text before it uses the
    // amount.
    InstallKeyPressFilter(txtGratuity, [](int& key) { NumericKeyPress(key); });
    for (QComboBox* box : {cboCategorySS, cboServiceSS, cboProviderSS})
        InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
    for (QLineEdit* box : {txtLastName, txtFirstName, txtGratuity, txtConfirmation, txtPOSNumber}) {
        SelectAllOnFocus(box);
        // textEdited comes from the user's typing and not from setText, so loading a booking into
        // these boxes does not call fieldChanged.
        connect(box, &QLineEdit::textEdited, this, &TSBookingPage::fieldChanged);
    }
    // QTextEdit has no signal for typing alone, so filling the instructions from code calls
    // fieldChanged as well; all it does is make Save the default button.
    connect(txtInstructions, &QTextEdit::textChanged, this, &TSBookingPage::fieldChanged);
    // This box and the three lists run their handlers before setText or setCurrentIndex returns.
    // Code that wants to change them without that effect raises m_quiet around the change.
    connect(txtSelect11, &QLineEdit::textChanged, this, [this] {
        if (!m_quiet) txtSelect11_Change();
    });
    connect(cboCategorySS, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboCategorySS_Click();
    });
    connect(cboServiceSS, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboServiceSS_Click();
    });
    connect(cboProviderSS, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboProviderSS_Click();
    });
    connect(grdSAvail, &FlexGrid::clicked, this, [this] { grdSAvail_Click(grdSAvail->mouseRow()); });
    connect(cmdUseLG, &QPushButton::clicked, this, &TSBookingPage::cmdUseLG_Click);
    connect(cmdCheckCal, &QPushButton::clicked, this, &TSBookingPage::cmdCheckCal_Click);
    connect(imgProfile, &QToolButton::clicked, this, &TSBookingPage::imgProfile_DblClick);
    connect(imgLogbook, &QToolButton::clicked, this, &TSBookingPage::imgLogbook_DblClick);

    // The button is offered only when the calendar window can be opened through Launcher.
    cmdCheckCal->setVisible(Launcher::has(win::frmTSCalendar));
    // The first category added becomes current by itself; without m_quiet its handler would run
    // now, while the date box is still empty.
    m_quiet = true;
    GetOtherData(QStringLiteral("TService"), cboCategorySS, false, false, false);
    cboCategorySS->setCurrentIndex(-1);
    m_quiet = false;
    ClearBooking();
}

// ---- Helpers --------------------------------------------------------------------------------

QDate TSBookingPage::referenceDate() const { return ReadDateText(txtSelect11->text().trimmed()); }
bool TSBookingPage::dateIsValid() const { return referenceDate().isValid(); }

// 0 stands for no choice, and the callers test for it.
qint32 TSBookingPage::chosenId(const QComboBox* box) const {
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// m_quiet is false afterwards whatever it was before, so call this ahead of a quiet stretch and
// not inside one.
void TSBookingPage::emptyCombo(QComboBox* box) {
    m_quiet = true;
    box->clear();
    m_quiet = false;
}

// Chooses the entry with the ID, which runs the box's handler; false when there is none.
bool TSBookingPage::chooseById(QComboBox* box, qint32 id) {
    const int index = box->findData(id);
    if (index < 0) return false;
    // Setting the index a box already has sends no signal, so the handler is called by hand; the
    // lists below and the grid are then rebuilt just as after a real change.
    if (box->currentIndex() == index) {
        if (box == cboCategorySS) cboCategorySS_Click();
        else if (box == cboServiceSS) cboServiceSS_Click();
        else cboProviderSS_Click();
    } else {
        box->setCurrentIndex(index);
    }
    // The handler may have refused the choice and set the box back to -1, for instance without a
    // valid date, so the index is compared once more.
    return box->currentIndex() == index;
}

// Only the header row stays, and grdSAvail_Click takes a grid of one row as having nothing to
// choose.
void TSBookingPage::cutGrid() {
    grdSAvail->setRows(1);
    grdSAvail->setHighLight(false);
}

// Row 0 is the header, so the search starts at 1. The text must match exactly, and -1 means the
// day shown has no such time.
int TSBookingPage::findTimeRow(const QString& time) const {
    for (int r = 1; r < grdSAvail->rows(); ++r)
        if (grdSAvail->textMatrix(r, 0) == time) return r;
    return -1;
}

// Builds the chosen provider's day from the slot labels, lays the bookings over it and replaces
// the grid's rows. Without a provider the grid ends up with its header alone. The slot labels, the
// location and the date must be set before the call.
void TSBookingPage::paintGrid() {
    const qint32 providerId = chosenId(cboProviderSS);
    std::vector<GridRow> rows;
    if (providerId > 0) {
        // The rows are laid out afresh each time, so a meal row a booking covered comes back.
        rows = DayGridRows(SlotOfLabel(lblStartDate->text()), SlotOfLabel(lblEndDate->text()), QString(),
                           SlotOfLabel(lblStartDateSM->text()), SlotOfLabel(lblEndDateSM->text()));
        if (!rows.empty())
            if (const auto bookings = GetTimedServices(providerId, lblLocationID->text().toInt(), referenceDate()))
                rows = PaintDayGrid(std::move(rows), *bookings, {providerId, true, true});
    }
    std::vector<FlexGridRow> out;
    out.reserve(rows.size());
    // The marker goes into column 3, where the click handlers read it: empty for a free row,
    // kMealMarker or kOtherMarker for rows that cannot be taken, otherwise the ID of a booking.
    for (const GridRow& r : rows) out.push_back({{r.time, r.text, QString(), r.marker}, {}, {}});
    grdSAvail->setRows(1);
    grdSAvail->setDataRows(std::move(out));
    // Entry i stands in grid row i + 1, below the header; colour 0 leaves the cell as it is.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].colour != 0) grdSAvail->setCellBackColor(int(i) + 1, 1, vb::colorFromNumber(rows[i].colour));
    // A booking's lines show whole, a long note up to a bound; the grid takes the width of its
    // columns from the panels beside it rather than scrolling sideways.
    grdSAvail->widenColumnsToContents(1);
    if (grdSAvail->colWidth(1) > kWidestInformation) grdSAvail->setColWidth(1, kWidestInformation);
    grdSAvail->setMinimumWidth(grdSAvail->widthForColumns());
    // A repaint ends any selection. save refuses an empty service time, so a row has to be chosen
    // again, and a caller that wants a time shown must set it after painting.
    lblServiceTime->clear();
    grdSAvail->setHighLight(false);
}

// Returns the right side to no booking: IDs at 0, no service time, empty boxes. The date, the
// three lists, the grid's rows and the remembered last guest stay.
void TSBookingPage::ClearBooking() {
    grdSAvail->setHighLight(false);
    imgLogbook->hide();
    imgProfile->hide();
    lblServiceTime->clear();
    lblTimedServiceID->setText("0");
    lblProfileID->setText("0");
    lblLogLinkID->setText("0");
    for (QLineEdit* box : {txtLastName, txtFirstName, txtGratuity, txtConfirmation, txtPOSNumber}) box->clear();
    txtInstructions->clear();
    for (QCheckBox* c : chkStuff) c->setChecked(false);
}

void TSBookingPage::captureLastGuest() {
    captureLastGuest(txtFirstName->text(), txtLastName->text(), lblProfileID->text().toInt(),
                     txtInstructions->toPlainText());
}

void TSBookingPage::captureLastGuest(const QString& first, const QString& last, qint32 profileId,
                                     const QString& instructions) {
    // The order here is that of the structure, with the instructions ahead of the profile ID,
    // unlike the parameters. ClearBooking does not touch m_last, so the guest can be brought back
    // after a clear.
    m_last = {first, last, instructions, profileId};
}

void TSBookingPage::fieldChanged() {
    // From the first edit on, Enter in the window presses Save.
    cmdBookSS[0]->setDefault(true);
}

// ---- The choices ----------------------------------------------------------------------------

void TSBookingPage::txtSelect11_Change() {
    // Runs at each change of the text, half-typed dates included. What the grid and the guest
    // boxes show belongs to the old date, so both go first.
    cutGrid();
    ClearBooking();
    // Without a provider there is no day to carry over to the new date, so the choices start over
    // from the category; m_quiet keeps the emptied lists from running their handlers.
    if (cboProviderSS->currentIndex() < 0) {
        m_quiet = true;
        cboCategorySS->setCurrentIndex(-1);
        cboServiceSS->clear();
        cboProviderSS->clear();
        m_quiet = false;
        return;
    }
    // The provider chosen again by its key: two providers may bear one name.
    const QVariant provider = cboProviderSS->currentData();
    if (cboServiceSS->currentIndex() < 0) return;
    // Providers are listed for a date, so the service's handler is run again to fetch those of the
    // new one.
    cboServiceSS_Click();
    // With an invalid date the call above has already asked for one and unselected the service, so
    // the provider is not chosen again.
    if (!dateIsValid()) return;
    const int found = cboProviderSS->findData(provider);
    // The list stands at -1 after its refill, so this is a real change and its handler paints the
    // new day. A provider missing from the new list stays unchosen and the grid stays empty.
    if (found >= 0) cboProviderSS->setCurrentIndex(found);
}

// Runs when the user comes back to this tab, since the other pages may have changed the lists. It
// works from the top down, and once a choice is lost the lists below it are not refilled.
void TSBookingPage::refillLists() {
    const qint32 category = chosenId(cboCategorySS), service = chosenId(cboServiceSS);
    const bool categoryKept = RefillKeepingChoice(cboCategorySS, [this] {
        GetOtherData(QStringLiteral("TService"), cboCategorySS, false, false, false);
    });
    // With no category chosen there are no services to fetch, which counts as kept.
    bool kept = categoryKept && (!category || RefillKeepingChoice(cboServiceSS, [this, category] {
                    for (const OtherItem& s : GetServicesByC(category)) cboServiceSS->addItem(s.text, s.id);
                }));
    if (kept && service && dateIsValid())
        kept = RefillKeepingChoice(cboProviderSS, [this, service] {
            for (const OtherItem& p : GetProvidersByS(service, referenceDate())) cboProviderSS->addItem(p.text, p.id);
            // Sorted inside the fill, so that the position looked up afterwards is the one in the
            // sorted list.
            cboProviderSS->model()->sort(0);
        });
    // When each choice is still there, the grid and a half-typed guest are left alone, so a look
    // at another tab costs the user nothing.
    if (kept) return;
    // What was chosen is gone: the lists below it and the grid start over.
    cutGrid();
    ClearBooking();
    if (!categoryKept) emptyCombo(cboServiceSS);
    // An emptied service list also stands at -1, so a lost category empties both lists, a lost
    // service only the providers. If just the provider is gone, both upper choices remain.
    if (cboServiceSS->currentIndex() < 0) emptyCombo(cboProviderSS);
}

void TSBookingPage::cboCategorySS_Click() {
    // The date comes first because the providers are fetched for it. The choice is taken back
    // quietly, or the reset would run this handler again.
    if (!dateIsValid()) {
        Ui().msgBox(kPickDate);
        txtSelect11->setFocus();
        m_quiet = true;
        cboCategorySS->setCurrentIndex(-1);
        m_quiet = false;
        return;
    }
    if (cboCategorySS->currentIndex() < 0) return;
    cutGrid();
    ClearBooking();
    // Services and providers listed so far belong to the former category, so both lists are
    // emptied before the new services come in.
    emptyCombo(cboServiceSS);
    emptyCombo(cboProviderSS);
    m_quiet = true;
    for (const OtherItem& s : GetServicesByC(chosenId(cboCategorySS))) cboServiceSS->addItem(s.text, s.id);
    // Undoes the automatic choice of the first entry, so the user has to pick a service.
    cboServiceSS->setCurrentIndex(-1);
    m_quiet = false;
}

void TSBookingPage::cboServiceSS_Click() {
    const bool valid = dateIsValid();
    // Only with both a category and a valid date does the choice count; otherwise the code below
    // asks for what is missing, the date before the category, and unselects the service.
    if (cboCategorySS->currentIndex() >= 0 && valid) {
        if (cboServiceSS->currentIndex() < 0) return;
        cutGrid();
        ClearBooking();
        emptyCombo(cboProviderSS);
        const qint32 serviceId = chosenId(cboServiceSS);
        m_quiet = true;
        for (const OtherItem& p : GetProvidersByS(serviceId, referenceDate())) cboProviderSS->addItem(p.text, p.id);
        // Sorting moves the entries together with their IDs, so chosenId still finds the right
        // provider.
        cboProviderSS->model()->sort(0);
        cboProviderSS->setCurrentIndex(-1);
        m_quiet = false;
        if (const auto service = GetServiceData(serviceId)) {
            // save reads the price back from this label, so the text shown is also the amount
            // stored.
            lblPriceSS->setText(vb::formatNumber(service->price, QStringLiteral("#.00")));
            lblDurationSS->setText(QString::number(service->duration) + QStringLiteral(" minutes"));
            // The bare number is kept beside the text with "minutes" because rowAvailable and save
            // read it with toInt, which gives 0 for text with a word in it.
            lblDuration->setText(QString::number(service->duration));
            lblLocationName->setText(GetTheOtherValue(service->locationId));
            lblLocationID->setText(QString::number(service->locationId));
        }
        return;
    }
    if (valid) {
        Ui().msgBox(kPickCategory);
        cboCategorySS->setFocus();
    } else {
        Ui().msgBox(kPickDate);
        txtSelect11->setFocus();
    }
    m_quiet = true;
    cboServiceSS->setCurrentIndex(-1);
    m_quiet = false;
}

void TSBookingPage::cboProviderSS_Click() {
    // The checks follow the order in which the page is filled in, date, category, service, and the
    // user is sent to the first one missing.
    if (!dateIsValid() || cboCategorySS->currentIndex() < 0 || cboServiceSS->currentIndex() < 0) {
        if (!dateIsValid()) {
            Ui().msgBox(kPickDate);
            txtSelect11->setFocus();
        } else if (cboCategorySS->currentIndex() < 0) {
            Ui().msgBox(kPickCategory);
            cboCategorySS->setFocus();
        } else {
            Ui().msgBox(QStringLiteral("Please select the Service First.  Thank you."));
            cboServiceSS->setFocus();
        }
        m_quiet = true;
        cboProviderSS->setCurrentIndex(-1);
        m_quiet = false;
        return;
    }
    if (cboProviderSS->currentIndex() < 0) return;
    cutGrid();
    ClearBooking();
    const auto day = GetProviderDay(chosenId(cboProviderSS), referenceDate());
    // When there is no day to be had, a default ProviderDay fills the labels instead, so nothing
    // of the provider shown before stays behind.
    const ProviderDay d = day.value_or(ProviderDay{});
    lblGenderSS->setText(d.gender);
    lblCommission->setText(d.commission);
    // The slots are stored as label texts and turned back by SlotOfLabel in paintGrid, so all four
    // have to be set before it is called.
    lblStartDate->setText(SlotLabel(d.start));
    lblEndDate->setText(SlotLabel(d.end));
    lblStartDateSM->setText(SlotLabel(d.mealStart));
    lblEndDateSM->setText(SlotLabel(d.mealEnd));
    paintGrid();
}

// ---- The grid -------------------------------------------------------------------------------

// A free row must be followed by free rows for the whole service; a meal row is never a
// booking, and a span past the day's last row does not fit.
bool TSBookingPage::rowAvailable(int row) {
    const QString marker = grdSAvail->textMatrix(row, 3);
    if (marker == kOtherMarker) {
        Ui().msgBox(kBookedByOther);
        return false;
    }
    if (marker == kMealMarker) {
        Ui().msgBox(kNotForFullDuration);
        return false;
    }
    // Any other marker is the ID of a booking, and opening one needs no free rows after it.
    if (!marker.isEmpty()) return true;
    // A 60-minute service covers 6 rows, so a click on row 10 needs rows 11 to 15 to exist and be
    // free. If the grid ends at row 14, rows() is 15 and the step k = 5 refuses it. A service of
    // ten minutes or less needs only the row itself.
    const int n = rowsCovered(lblDuration->text().toInt());
    for (int k = 1; k < n; ++k)
        if (row + k >= grdSAvail->rows() || !grdSAvail->textMatrix(row + k, 3).isEmpty()) {
            Ui().msgBox(kNotForFullDuration);
            return false;
        }
    return true;
}

void TSBookingPage::startNewBooking() {
    lblTimedServiceID->setText("0");
    lblLogLinkID->setText("0");
    imgLogbook->hide();
    // A new booking may take its guest from a profile; grdSAvail_Click hides the link again when
    // the click opens an existing booking.
    imgProfile->setVisible(Launcher::has(win::frmGetProfile));
    txtLastName->clear();
    txtFirstName->clear();
    txtGratuity->clear();
    txtInstructions->clear();
}

// Fills the right side from the stored booking, fetched anew and not taken from the grid. The date
// and the three lists are not set here, so they must already fit the booking.
void TSBookingPage::loadBooking(qint32 id) {
    const auto b = GetTimedService(id);
    // A booking that cannot be fetched leaves ID 0 and empty boxes, and with ID 0 a later Save
    // inserts instead of rewriting.
    if (!b) {
        lblTimedServiceID->setText("0");
        lblLogLinkID->setText("0");
        lblProfileID->setText("0");
        for (QLineEdit* box : {txtLastName, txtFirstName, txtGratuity, txtConfirmation, txtPOSNumber}) box->clear();
        txtInstructions->clear();
        for (QCheckBox* c : chkStuff) c->setChecked(false);
        return;
    }
    lblTimedServiceID->setText(QString::number(b->id));
    lblLogLinkID->setText(QString::number(b->logbookId));
    lblProfileID->setText(QString::number(b->profileId));
    // The booking's own time replaces the clicked row's, which grdSAvail_Click has set just
    // before, so a rewrite keeps the stored time.
    lblServiceTime->setText(b->referTime);
    txtLastName->setText(b->lastName);
    txtFirstName->setText(b->firstName);
    txtGratuity->setText(vb::formatNumber(b->gratuity, QStringLiteral("#.00")));
    txtInstructions->setPlainText(b->instructions);
    txtConfirmation->setText(b->confirmation);
    txtPOSNumber->setText(b->posNumber);
    chkStuff[0]->setChecked(b->confirmed);
    chkStuff[1]->setChecked(b->paid);
    chkStuff[2]->setChecked(b->checkedIn);
}

// Checks the row first, then either starts a new booking at its time or opens the one whose ID it
// carries. The logbook link is hidden up front and comes back only for a booking that has an
// entry.
void TSBookingPage::grdSAvail_Click(int row) {
    imgLogbook->hide();
    if (row <= 0 || grdSAvail->rows() <= 1 || row >= grdSAvail->rows()) return;
    grdSAvail->setRow(row);
    grdSAvail->setCol(0);
    // The highlight covers columns 0 to 2 and leaves out the marker column.
    grdSAvail->setColSel(2);
    grdSAvail->setHighLight(true);
    if (!rowAvailable(row)) return;
    const QString marker = grdSAvail->textMatrix(row, 3);
    lblServiceTime->setText(grdSAvail->textMatrix(row, 0));
    lblTimedServiceID->setText(marker.isEmpty() ? QStringLiteral("0") : marker);
    if (marker.isEmpty()) {
        startNewBooking();
        return;
    }
    loadBooking(marker.toInt());
    imgLogbook->setVisible(lblLogLinkID->text() != QLatin1String("0") && Launcher::has(win::frmLogbook));
    // Taken after the loading, when the boxes hold this guest, so that Use Last Guest Info can
    // carry the guest over to another time.
    captureLastGuest();
    imgProfile->hide();
}

// ---- Save, Clear, Delete --------------------------------------------------------------------

void TSBookingPage::cmdBookSS_Click(int index) {
    // Must come before the action, because Clear, Delete and a successful Save empty the boxes it
    // reads.
    captureLastGuest();
    if (index == 0) save();
    else if (index == 2) ClearBooking();
    else if (index == 3) deleteBooking();
}

// Checks the entries from the top of the page down and stops at the first one that fails, with the
// cursor put where the correction is needed. Then it gathers the booking from the boxes and hidden
// labels, stores it and repaints the day.
void TSBookingPage::save() {
    const QString dateText = txtSelect11->text().trimmed();
    auto refuse = [](const QString& text, QWidget* focus) {
        Ui().msgBox(text);
        if (focus) focus->setFocus();
    };
    if (!dateText.isEmpty() && !dateIsValid())
        return refuse(QStringLiteral("Please enter a valid Reference Date for this Service.  Thank you."), txtSelect11);
    if (cboCategorySS->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Category for this Service.  Thank you."), cboCategorySS);
    if (cboServiceSS->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Service.  Thank you."), cboServiceSS);
    if (cboProviderSS->currentIndex() < 0)
        return refuse(QStringLiteral("Please select the Provider for this Service.  Thank you."), cboProviderSS);
    if (lblServiceTime->text().isEmpty())
        return refuse(QStringLiteral("Please select the Service Time by Clicking on the Selected Time Row in the Grid."), nullptr);
    if (txtLastName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the Last Name.  Thank you."), txtLastName);
    if (txtFirstName->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the First Name.  Thank you."), txtFirstName);
    if (txtGratuity->text().trimmed().isEmpty()) txtGratuity->setText("0");
    // A gratuity that is no number is refused in plain words, never read as 0.
    if (!vb::isNumeric(txtGratuity->text())) return RefuseAmount(txtGratuity, QStringLiteral("Gratuity:"));
    // The names are shown as they will be stored; the values are bound, so an apostrophe
    // stays single. The cleaned names ("&" as "and") may be longer than typed: weighed first.
    std::vector<TextToStore> names;
    for (const auto& [box, caption, column] : {std::tuple{txtLastName, "Last Name:", "LastName"},
                                               std::tuple{txtFirstName, "First Name:", "FirstName"}}) {
        QString text = box->text();
        names.push_back({box, QLatin1String(caption), QStringLiteral("TimedService"), QLatin1String(column), CleanText(text, false)});
    }
    // A name too long for its column ends the save here, before anything is stored.
    if (!CleanedTextsFit(names)) return;
    // The booking is read from the boxes only after this step, so whatever the screening leaves in
    // them is what gets stored.
    if (FollowCardProtection())
        ScreenFormCCFields(window(), QStringLiteral("Timed Services"), txtFirstName->text() + QStringLiteral(" ") + txtLastName->text());

    TimedBooking b;
    b.id = lblTimedServiceID->text().toInt();
    b.categoryId = chosenId(cboCategorySS);
    b.serviceId = chosenId(cboServiceSS);
    b.providerId = chosenId(cboProviderSS);
    b.locationId = lblLocationID->text().toInt();
    // Duration and price are those read when the service was chosen. loadBooking does not set
    // them, so rewriting an existing booking gives it these values too.
    b.duration = lblDuration->text().toInt();
    b.price = vb::val(lblPriceSS->text());
    b.profileId = lblProfileID->text().toInt();
    b.gratuity = vb::val(txtGratuity->text());
    b.lastName = txtLastName->text();
    b.firstName = txtFirstName->text();
    b.date = referenceDate();
    b.referTime = lblServiceTime->text();
    b.confirmation = txtConfirmation->text();
    b.posNumber = txtPOSNumber->text();
    b.confirmed = chkStuff[0]->isChecked();
    b.paid = chkStuff[1]->isChecked();
    b.checkedIn = chkStuff[2]->isChecked();
    b.instructions = txtInstructions->toPlainText();
    const qint32 language = App().Options.CurrentLanguageID;
    // An ID other than 0 was put there by opening a stored booking, so that row is rewritten; 0
    // means a new one.
    if (b.id != 0) {
        // A failed rewrite keeps the page as typed (its box was shown).
        if (!UpdateTimedService(b, language, App().User)) return;
    } else {
        const BookingResult result = InsertTimedService(b, language, App().User);
        // A failed insert leaves page and grid untouched, so the user can press Save again.
        if (result.outcome == BookingOutcome::Failed) return;
        if (result.outcome != BookingOutcome::Booked) {
            // Refused: the day as it now stands, with the guest still typed in.
            Ui().msgBox(result.message());
            // Painting clears the service time, so another row must be clicked before the next
            // Save; the guest boxes are untouched because ClearBooking is not called here.
            paintGrid();
            return;
        }
    }
    paintGrid();
    ClearBooking();
    // Row 0 is the header, so no time is current any more; cmdCheckCal_Click relies on this when
    // it decides where the cursor goes.
    grdSAvail->setRow(0);
}

void TSBookingPage::deleteBooking() {
    if (!vb::isNumeric(lblTimedServiceID->text())) {
        Ui().msgBox(QStringLiteral("Please select the Timed Service you wish to Delete."));
        return;
    }
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Timed Service, \rpress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    // The booking's own entry is cancelled with it (the data procedure reads it from the row).
    const qint32 id = lblTimedServiceID->text().toInt();
    // With ID 0 there is no stored booking to remove, and only the page is reset.
    if (id > 0) DeleteTimedService(id, App().User);
    paintGrid();
    ClearBooking();
    grdSAvail->setRow(0);
}

// Brings back the names, the profile link and the instructions. Gratuity, confirmation and POS
// number belong to a single booking and are not carried over, and the chosen time and booking ID
// stay as they are.
void TSBookingPage::cmdUseLG_Click() {
    txtFirstName->setText(m_last.firstName);
    txtLastName->setText(m_last.lastName);
    lblProfileID->setText(QString::number(m_last.profileId));
    txtInstructions->setPlainText(m_last.instructions);
}

// ---- Other windows --------------------------------------------------------------------------

void TSBookingPage::imgProfile_DblClick() {
    // The request is shared with the other window, which leaves the picked guest in it; that is
    // why it is read only after OpenModal has returned.
    auto request = std::make_shared<ProfilePickRequest>();
    request->opener = Opener::TimedServices;
    OpenModal(win::frmGetProfile, &w, request);
    // Nothing picked leaves the names and the profile link as they were.
    if (!request->picked) return;
    txtFirstName->setText(request->picked->firstName);
    txtLastName->setText(request->picked->lastName);
    lblProfileID->setText(QString::number(request->picked->profileId));
}

void TSBookingPage::imgLogbook_DblClick() {
    LogbookOpenRequest request;
    // The link button is shown by grdSAvail_Click only when this ID is not 0.
    request.logId = lblLogLinkID->text().toInt();
    request.opener = Opener::TimedServices;
    OpenModal(win::frmLogbook, &w, request);
}

void TSBookingPage::cmdCheckCal_Click() {
    // The calendar starts from the page's present choices, where an ID of 0 means none was made.
    // The two callbacks work on this page while the calendar is open, and their result tells it
    // whether the page took the slot or booking.
    TimedServiceCalendarRequest request;
    request.date = referenceDate();
    request.categoryId = chosenId(cboCategorySS);
    request.serviceId = chosenId(cboServiceSS);
    request.selectSlot = [this](const TimedServiceSlot& slot) { return SelectFromCalendar(slot); };
    request.openBooking = [this](qint32 id) { return OpenFromCalendar(id); };
    OpenModal(win::frmTSCalendar, &w, request);
    // A current row below the header means a time is selected, so the guest's name is what comes
    // next.
    if (grdSAvail->row() > 0) txtLastName->setFocus();
}

// Repeats what a user would do by hand: date, category, service, provider, then the row. False
// means the page could not take the slot, and what was set up to that point stays.
bool TSBookingPage::SelectFromCalendar(const TimedServiceSlot& slot) {
    txtSelect11->setText(ShortDateText(slot.date));
    // The order is essential, as each handler fills the list the next call searches; the first
    // failure ends the chain. The provider's handler also paints the day that findTimeRow looks
    // through.
    if (!chooseById(cboCategorySS, slot.categoryId) || !chooseById(cboServiceSS, slot.serviceId) ||
        !chooseById(cboProviderSS, slot.providerId))
        return false;
    const int row = findTimeRow(slot.time);
    if (row < 0) {
        // The provider's day has no such row: the slot does not fit the day.
        Ui().msgBox(kNotForFullDuration);
        return false;
    }
    grdSAvail->setRow(row);
    grdSAvail->setCol(1);
    grdSAvail->setColSel(grdSAvail->cols() - 1);
    if (!rowAvailable(row)) return false;
    const QString marker = grdSAvail->textMatrix(row, 3);
    lblServiceTime->setText(grdSAvail->textMatrix(row, 0));
    lblTimedServiceID->setText(marker.isEmpty() ? QStringLiteral("0") : marker);
    if (marker.isEmpty()) {
        lblLogLinkID->setText("0");
        txtLastName->clear();
        txtFirstName->clear();
        txtGratuity->clear();
        txtInstructions->clear();
    } else {
        loadBooking(marker.toInt());
    }
    imgProfile->setVisible(Launcher::has(win::frmGetProfile));
    // Only the grid's text changes; the marker in column 3 stays, so a later click still reads the
    // row correctly, and the next paintGrid removes the words.
    grdSAvail->setTextMatrix(row, 1, QStringLiteral("Selected Time"));
    grdSAvail->setHighLight(true);
    return true;
}

// Brings the page to the booking's own date and choices and then loads it. It takes only the ID
// from the calendar and fetches the rest, so the booking decides which lists are chosen.
bool TSBookingPage::OpenFromCalendar(qint32 bookingId) {
    const auto b = GetTimedServiceFromCal(bookingId);
    if (!b) return false;
    txtSelect11->setText(ShortDateText(b->date));
    if (!chooseById(cboCategorySS, b->categoryId) || !chooseById(cboServiceSS, b->serviceId) ||
        !chooseById(cboProviderSS, b->providerId))
        return false;
    const int row = findTimeRow(b->referTime);
    // A time without a row in the day shown is no obstacle here, unlike in SelectFromCalendar: the
    // booking exists and is loaded anyway, just without a row to scroll to.
    if (row > 0) {
        grdSAvail->setRow(row);
        grdSAvail->setTopRow(row);
    }
    // Has to follow the choice of the provider, whose handler clears both the service time and the
    // booking ID.
    lblServiceTime->setText(b->referTime);
    lblTimedServiceID->setText(QString::number(b->id));
    loadBooking(b->id);
    grdSAvail->setHighLight(true);
    return true;
}

} // namespace brv
