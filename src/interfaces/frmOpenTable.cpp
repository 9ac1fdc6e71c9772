#include "interfaces/frmOpenTable.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/SettingKeys.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "security/CardScreeningUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kTimeColumn = 4; // "Earlier"; "Exact" and "Later" follow

// The wait cursor while a partner request runs, given back whatever becomes of the window.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool sameName(const OTRestaurant& a, const OTRestaurant& b) { return a.Contact.compare(b.Contact, Qt::CaseInsensitive) == 0; }

// Restaurants of one name (two branches; two long names the partner's list cut alike) show what
// tells them apart: the neighborhood where theirs differ, else the partner's number.
void tellRestaurantsApart(QComboBox* box, const std::vector<OTRestaurant>& restaurants) {
    for (int i = 0; i < box->count(); ++i) {
        const OTRestaurant& r = restaurants[size_t(box->itemData(i).toInt())];
        bool alike = false, sameNeighborhood = false;
        for (const OTRestaurant& other : restaurants) {
            if (&other == &r || !sameName(other, r)) continue;
            alike = true;
            sameNeighborhood = sameNeighborhood || other.OTNeighborhood.trimmed().compare(r.OTNeighborhood.trimmed(),
                                                                                         Qt::CaseInsensitive) == 0;
        }
        if (!alike) continue;
        const QString mark = sameNeighborhood || r.OTNeighborhood.trimmed().isEmpty()
                                 ? QStringLiteral("#") + QString::number(r.OTRestaurantID)
                                 : r.OTNeighborhood.trimmed();
        box->setItemText(i, r.Contact + QStringLiteral(" (") + mark + QLatin1Char(')'));
    }
}

// The entry's restaurant: the row of its partner number; by the name only where the entry has
// no number the list knows and one row alone bears the name.
int restaurantRow(const QComboBox* box, const std::vector<OTRestaurant>& restaurants, const OpenTableRequest& r) {
    const auto at = [&](int i) -> const OTRestaurant& { return restaurants[size_t(box->itemData(i).toInt())]; };
    if (r.restaurantId > 0)
        for (int i = 0; i < box->count(); ++i)
            if (at(i).OTRestaurantID == r.restaurantId) return i;
    if (!r.restaurant) return -1;
    int found = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (at(i).Contact != *r.restaurant) continue;
        if (found >= 0) return -1;
        found = i;
    }
    return found;
}

} // namespace

frmOpenTable::frmOpenTable(std::shared_ptr<OpenTableRequest> request, QWidget* parent)
    : QDialog(parent), m_request(request ? std::move(request) : std::make_shared<OpenTableRequest>()) {
    setObjectName(QStringLiteral("frmOpenTable"));
    buildWindow();
    Form_Load();
}

void frmOpenTable::buildWindow() {
    lblHeading = named(new QLabel(QStringLiteral("Open Table Reservation Availability Checker"), this), "lblHeading");
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    lblHeading->setFont(heading);
    cboRestaurant = named(new QComboBox(this), "cboRestaurant");
    cboRestaurant->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboRestaurant->setMinimumContentsLength(24);
    imgClear = named(new QToolButton(this), "imgClear");
    ShowPicture(imgClear, Picture::Clear, QStringLiteral("DoubleClick to search every restaurant"));
    OnPictureClick(imgClear, [this] { imgClear_DblClick(); });
    cboPartySize = named(new QComboBox(this), "cboPartySize");
    txtSelect = named(new QLineEdit(this), "txtSelect(0)");
    InstallDateStepKeys(txtSelect);
    picDropDown = named(new QToolButton(this), "picDropDown(0)");
    picDropDown->setArrowType(Qt::DownArrow);
    for (int i = 0; i < 3; ++i) cboTime[size_t(i)] = named(new QComboBox(this), QStringLiteral("cboTime(%1)").arg(i));
    for (const char* hour : {"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"})
        cboTime[0]->addItem(QString::fromLatin1(hour));
    cboTime[1]->addItems({"00", "15", "30", "45"});
    cboTime[2]->addItems({"AM", "PM"});
    lblStartTime = named(new QLabel(QStringLiteral("12:00 AM"), this), "lblStartTime");
    txtPhone = named(new QLineEdit(this), "txtPhone");
    txtNotes = named(new QLineEdit(this), "txtNotes");
    grdSchedule = named(new FlexGrid(this), "grdSchedule");
    cmdSearch = named(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
    cmdSave = named(new QPushButton(QStringLiteral("&Book Reservation"), this), "cmdSave");
    cmdExit = named(new QPushButton(QStringLiteral("&Close"), this), "cmdExit");
    stsStatus = named(new QStatusBar(this), "stsStatus");
    stsStatus->setSizeGripEnabled(false);

    auto* form = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    auto* restaurant = new QHBoxLayout;
    restaurant->addWidget(cboRestaurant, 1);
    restaurant->addWidget(imgClear);
    auto* date = new QHBoxLayout;
    date->addWidget(txtSelect, 1);
    date->addWidget(picDropDown);
    auto* time = new QHBoxLayout;
    for (QComboBox* box : cboTime) time->addWidget(box);
    time->addWidget(lblStartTime);
    time->addStretch();
    form->addWidget(label("Restaurant:"), 0, 0);
    form->addLayout(restaurant, 0, 1);
    form->addWidget(label("Number in Party:"), 1, 0);
    form->addWidget(cboPartySize, 1, 1, Qt::AlignLeft);
    form->addWidget(label("Reservation Date:"), 2, 0);
    form->addLayout(date, 2, 1, Qt::AlignLeft);
    form->addWidget(label("Request Time:"), 3, 0);
    form->addLayout(time, 3, 1);
    form->addWidget(label("Phone:"), 0, 2);
    form->addWidget(txtPhone, 0, 3);
    form->addWidget(label("Special Instructions:"), 1, 2);
    form->addWidget(txtNotes, 1, 3, 3, 1, Qt::AlignTop);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSearch, cmdSave, cmdExit}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addWidget(grdSchedule, 1);
    layout->addLayout(buttons);
    layout->addWidget(stsStatus);
    resize(900, 560);

    for (QComboBox* box : cboTime) connect(box, qOverload<int>(&QComboBox::activated), this, &frmOpenTable::cboTime_Click);
    connect(picDropDown, &QToolButton::clicked, this, &frmOpenTable::picDropDown_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmOpenTable::cmdSearch_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmOpenTable::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmOpenTable::cmdExit_Click);
    connect(grdSchedule, &FlexGrid::clicked, this,
            [this] { grdSchedule_Click(grdSchedule->mouseRow(), grdSchedule->mouseCol()); });
}

void frmOpenTable::Form_Load() {
    const OpenTableRequest& r = *m_request;
    cmdSave->setEnabled(false);
    txtSelect->setText(r.referenceDate);
    InitScheduleGrid();
    for (const OTRestaurant& restaurant : GetOpenTables()) AddContact(restaurant);
    tellRestaurantsApart(cboRestaurant, Restaurants);
    service = GetOpenTableService(App().User);
    if (!service) return;
    // The status line of a window that may be ended while a request runs.
    service->StatusChanged = [bar = QPointer<QStatusBar>(stsStatus)](const QString& status) {
        if (bar) bar->showMessage(status);
    };

    cboRestaurant->setCurrentIndex(restaurantRow(cboRestaurant, Restaurants, r));
    for (int n = 1; n <= 20; ++n) cboPartySize->addItem(QString::number(n));
    cboPartySize->setCurrentIndex(1);
    if (r.partySize) {
        const int n = r.partySize->trimmed().toInt();
        if (n >= 1 && n <= 20) cboPartySize->setCurrentIndex(n - 1);
    }
    txtPhone->setText(r.phone.value_or(QString()));
    if (txtPhone->text().trimmed().isEmpty()) txtPhone->setText(GetSetting(setting::OTResPhone));
    txtNotes->setText(r.notes.value_or(QString()));
    if (r.time) presetTime(*r.time);
    setWindowTitle(QStringLiteral("Open Table Reservations - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
}

// The entry's time ("07:30 PM") chooses the nearest quarter not before it within its hour; a
// time past a quarter to the hour asks for the full hour itself.
void frmOpenTable::presetTime(const QString& time) {
    bool ok = false;
    const int hour = time.mid(0, 2).toInt(&ok);
    if (ok && hour >= 1 && hour <= 12) cboTime[0]->setCurrentIndex(hour == 12 ? 0 : hour);
    const int minutes = time.mid(3, 2).toInt(&ok);
    if (ok && minutes >= 0 && minutes <= 59)
        cboTime[1]->setCurrentIndex(minutes == 0 || minutes > 45 ? 0 : (minutes + 14) / 15);
    cboTime[2]->setCurrentIndex(time.mid(6, 2) == QLatin1String("AM") ? 0 : 1);
    cboTime_Click();
}

void frmOpenTable::InitScheduleGrid() {
    grdSchedule->setRows(1);
    grdSchedule->setFixedRows(1);
    grdSchedule->setFixedCols(0);
    grdSchedule->setCols(9);
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"Restaurant Name", 2730}, {"Neighborhood", 2100}, {"Cuisine", 1350}, {"Price", 1050}, {"Earlier", 1050},
                   {"Exact", 1050},           {"Later", 1050},        {"", 255},         {"", 0}};
    for (int c = 0; c < 9; ++c) {
        grdSchedule->setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        grdSchedule->setColWidth(c, columns[c].width);
        grdSchedule->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grdSchedule->setHighLight(true);
}

void frmOpenTable::AddContact(const OTRestaurant& restaurant) {
    if (Restaurants.empty()) cboRestaurant->clear();
    Restaurants.push_back(restaurant);
    cboRestaurant->addItem(restaurant.Contact, int(Restaurants.size() - 1));
}

OTRestaurant frmOpenTable::FindOTRestaurant(qint32 restaurantID) const {
    for (const OTRestaurant& r : Restaurants)
        if (r.OTRestaurantID == restaurantID) return r;
    OTRestaurant stranger;
    stranger.OTRestaurantID = restaurantID;
    stranger.Contact = QStringLiteral("OpenTable #") + QString::number(restaurantID);
    return stranger;
}

void frmOpenTable::cboTime_Click() {
    lblStartTime->setText(cboTime[0]->currentText() + QLatin1Char(':') + cboTime[1]->currentText() + QLatin1Char(' ') +
                          cboTime[2]->currentText());
}

void frmOpenTable::setRequestRunning(bool running) {
    if (running) m_saveWasEnabled = cmdSave->isEnabled();
    cmdSearch->setEnabled(!running);
    cmdExit->setEnabled(!running);
    cmdSave->setEnabled(!running && m_saveWasEnabled);
}

void frmOpenTable::cmdSearch_Click() {
    if (busy()) return;
    App().LastActivityTime = Clock::now();
    const QPointer<frmOpenTable> alive(this);
    if (txtSelect->text().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please select the Reservation date.  Thank you."));
        if (alive) txtSelect->setFocus();
        return;
    }
    SearchResults.clear();
    m_rowResults.clear();
    cmdSave->setEnabled(false);
    const auto partySize = qint16(cboPartySize->currentText().toInt());
    const QString date = txtSelect->text();
    const QString time = lblStartTime->text();
    const int chosen = cboRestaurant->currentIndex();
    const qint32 restaurantID = chosen >= 0 ? Restaurants[size_t(cboRestaurant->itemData(chosen).toInt())].OTRestaurantID : 0;
    grdSchedule->setRows(1);
    // The window may be ended while the partner answers: the client lives through the request,
    // and nothing of the window is touched after it once the window has gone.
    const std::shared_ptr<OTService> client = service;
    std::vector<OTSearchResult> found;
    {
        const WaitCursor wait;
        setRequestRunning(true);
        found = chosen >= 0 ? client->SingleSearch(restaurantID, date, time, partySize)
                            : client->MultiSearch(date, time, partySize);
    }
    if (!alive) return;
    setRequestRunning(false);
    SearchResults = std::move(found);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    for (std::size_t i = 0; i < SearchResults.size(); ++i) {
        const OTSearchResult& result = SearchResults[i];
        const OTRestaurant r = FindOTRestaurant(result.RestaurantID());
        grdSchedule->addRow({r.Contact, r.OTNeighborhood, r.OTCuisine, r.OTPrice, result.ReserveTime1(), result.ReserveTime2(),
                             result.ReserveTime3()});
        const int row = grdSchedule->rows() - 1;
        grdSchedule->setRow(row);
        grdSchedule->setCol(kTimeColumn);
        grdSchedule->setColSel(kTimeColumn + 2);
        m_rowResults.push_back(r.ContactID != 0 ? int(i) : -1);
        if (r.ContactID == 0)
            for (int c = kTimeColumn; c <= kTimeColumn + 2; ++c) grdSchedule->setCellForeColor(row, c, grey);
    }
    if (SearchResults.empty()) Ui().msgBox(QStringLiteral("No times found for given Date / Restaurant."));
}

int frmOpenTable::resultOf(int row) const {
    const int i = row - 1;
    if (i < 0 || i >= int(m_rowResults.size())) return -1;
    return m_rowResults[size_t(i)];
}

bool frmOpenTable::bookable(int row, int col) const {
    if (row < 1 || row >= grdSchedule->rows() || col < kTimeColumn || col > kTimeColumn + 2) return false;
    const int result = resultOf(row);
    return result >= 0 && result < int(SearchResults.size()) && !grdSchedule->textMatrix(row, col).trimmed().isEmpty();
}

void frmOpenTable::grdSchedule_Click(int row, int col) {
    if (row < 0 || row >= grdSchedule->rows() || col < 0) return;
    grdSchedule->setRow(row);
    grdSchedule->setCol(col);
    grdSchedule->setRowSel(row);
    grdSchedule->setColSel(col);
    cmdSave->setEnabled(false);
    if (row < 1 || col < kTimeColumn || col > kTimeColumn + 2) return;
    if (resultOf(row) < 0) {
        Ui().msgBox(QStringLiteral("This restaurant is not configured as a Contact. Please configure an existing Contact to "
                                   "have this restaurant ID and try the search again."));
    } else if (bookable(row, col)) {
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
    }
}

void frmOpenTable::cmdSave_Click() {
    if (busy()) return;
    App().LastActivityTime = Clock::now();
    // The selection may have moved by keyboard since the click: only a time offered by a
    // restaurant that is a contact is booked.
    const int row = grdSchedule->row(), col = grdSchedule->col();
    if (!bookable(row, col)) {
        grdSchedule_Click(row, col);
        cmdSave->setEnabled(false);
        return;
    }
    // The window may be ended while the partner answers (its owner goes, or it is closed
    // itself) or while a box stands: what the booking needs lives in copies, and once the
    // window has gone its outcome goes to the request, which its opener still holds, and to
    // the user. Nothing of the window is read after a wait unless it still lives.
    const std::shared_ptr<OpenTableRequest> request = m_request;
    const QPointer<frmOpenTable> alive(this);
    // The screening may ask about a card number (a wait).
    if (!CheckFormCCFields(this, QStringLiteral("Open Table"), request->firstName + QLatin1Char(' ') + request->lastName,
                           {QStringLiteral("txtSelect(0)")}) ||
        !alive)
        return;
    // The entry may have been booked at another workstation since this window opened: its opener
    // says so, and may ask, before a second table is asked of the partner.
    if (request->mayBook && (!request->mayBook() || !alive)) return;
    const auto slot = qint16(col - kTimeColumn + 1);
    const OTSearchResult result = SearchResults[size_t(resultOf(row))];
    const OTRestaurant restaurant = FindOTRestaurant(result.RestaurantID());
    const QString phone = txtPhone->text(), notes = txtNotes->text();
    OpenTableBooking booking;
    booking.contactId = restaurant.ContactID;
    booking.restaurantId = result.RestaurantID();
    booking.restaurantName = restaurant.Contact;
    booking.time = result.ReserveTime(slot);
    booking.partySize = result.PartySize();
    booking.notes = notes;
    // A date of the partner's the desk cannot read leaves the entry's own date as it is.
    const QDate booked = ReadDateText(result.ReserveDate());
    booking.date = booked.isValid() ? ShortDateText(booked) : QString();
    booking.dateAsSent = result.ReserveDate();
    const std::shared_ptr<OTService> client = service;
    QString number;
    {
        const WaitCursor wait;
        setRequestRunning(true);
        // The idle log-off, and the client's boxes, wait until what came of the booking is in
        // its entry.
        client->holdBackBoxes();
        try {
            number = result.Confirm(slot, request->firstName, request->lastName, phone, notes, 0, 0);
        } catch (const std::exception& e) {
            client->tellHeldBack();
            if (alive) setRequestRunning(false);
            ShowFormError(QStringLiteral("cmdSave_Click"), QStringLiteral("frmOpenTable"), asProcError(e));
            return;
        }
    }
    const bool mayHaveBeenMade = number.isEmpty() && client->answerMissing();
    if (!number.isEmpty()) {
        booking.number = number;
        request->booking = booking;
    } else if (mayHaveBeenMade) {
        // The partner may hold the booking although no confirmation came: a second booking
        // could book the guest twice.
        request->unconfirmed = booking;
        request->mayHaveBeenMade =
            (client->answerTooLarge()    ? QStringLiteral("Open Table's answer was too large for the desk to take")
             : client->redirectRefused() ? QStringLiteral("Open Table sent the desk on to an address it did not follow")
                                         : QStringLiteral("No answer came from Open Table")) +
            QStringLiteral(", so the reservation may have been made all the same.\r\n\r\nPlease check with Open Table "
                           "whether it holds this reservation before you book again.");
    }
    if (request->keep && (request->booking || mayHaveBeenMade)) request->kept = request->keep(*request);
    // From here the boxes stand without holding the idle log-off, which may end them and the
    // window.
    client->tellHeldBack();
    if (alive) setRequestRunning(false);
    if (mayHaveBeenMade) {
        if (alive) cmdSave->setEnabled(false);
        Ui().msgBox(request->mayHaveBeenMade, vb::vbExclamation, QStringLiteral("Reservation Not Confirmed"));
        return;
    }
    if (number.isEmpty()) {
        Ui().msgBox(QStringLiteral("Unable to confirm reservation at this time."));
        return;
    }
    if (alive) ConfirmationID = number;
    QString confirmed = QStringLiteral("Reservation confirmed, confirmation #") + number + QLatin1Char('.');
    if (booking.date.isEmpty())
        confirmed += QStringLiteral("\r\n\r\nOpen Table gave the reservation's date as \"") + booking.dateAsSent +
                     QStringLiteral("\", which the desk cannot read as a date: the entry keeps its own reference date.  "
                                    "Please check the date with Open Table.");
    Ui().msgBox(confirmed);
    if (alive) done(1);
}

void frmOpenTable::cmdExit_Click() {
    if (busy()) return;
    ConfirmationID.clear();
    App().LastActivityTime = Clock::now();
    done(0);
}

void frmOpenTable::imgClear_DblClick() { cboRestaurant->setCurrentIndex(-1); }

void frmOpenTable::picDropDown_Click() {
    if (txtSelect->isReadOnly() || busy()) return;
    // The calendar gives the focus back to the date box while the window lives.
    OpenCalendarFor(txtSelect);
}

void frmOpenTable::closeEvent(QCloseEvent* event) {
    if (busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmOpenTable::reject() {
    if (busy()) return;
    ConfirmationID.clear();
    QDialog::reject();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmOpenTable.cpp"
