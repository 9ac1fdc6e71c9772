/*
 * Runs the dialog that shows one day as a time grid, with a column for each location or for each
 * working provider, and hands a picked free time or an existing booking to its caller. The
 * category and service choices narrow a hidden location list, whose order gives the columns of the
 * location search. That search also fills m_links, which tells a double-click whether a cell holds
 * a booking to open or a free time to look up. Free times lead to a list floating over the grid,
 * and its choice goes out through the request's selectSlot. A change of date or choice empties the
 * grid, since its cells no longer match.
 */
#include "timedservices/frmTSCalendar.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/modDatabaseOther.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "timedservices/DayGrid.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/WeekSchedule.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

QComboBox* pickList(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    // Editable, so that an entry can be found by typing; NoInsert keeps the typed text from
    // becoming an entry of its own, which would have no ID behind it.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(22);
    return box;
}

constexpr int kColumnWidth = 2550;
// Wide enough for "09:00 AM" whole.
constexpr int kTimeColumnWidth = 1140;

} // namespace

frmTSCalendar::frmTSCalendar(const TimedServiceCalendarRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request) {
    setObjectName("frmTSCalendar");
    setWindowTitle("Check Timed Services Availablility");
    txtSelect0 = named(new QLineEdit(this), "txtSelect(0)");
    picDropDown0 = named(new QToolButton(this), "picDropDown(0)");
    picDropDown0->setArrowType(Qt::DownArrow);
    cboCategory = pickList(this, "cboSelect(2)");
    cboService = pickList(this, "cboSelect(1)");
    // Never shown: this box and cboProvider serve as sorted lists of names with IDs. Entry i
    // belongs to grid column i + 1, because column 0 holds the times.
    cboLocations = named(new QComboBox(this), "cboSelect(0)");
    cboLocations->hide();
    cboProvider = named(new QComboBox(this), "cboProvider");
    cboProvider->hide();
    // Remembers which search filled the grid, "S" for locations or "P" for providers;
    // grdCalendar_DblClick reads it to decide whether booking is possible.
    lblWhich = named(new QLabel("S", this), "lblWhich");
    lblWhich->hide();
    const char* clearTips[] = {"Clear Category Selection", "Clear Service Selection"};
    for (int i = 0; i < 2; ++i) {
        imgClear[size_t(i)] = named(new QToolButton(this), QStringLiteral("imgClear(%1)").arg(i));
        imgClear[size_t(i)]->setText("x");
        ShowPicture(imgClear[size_t(i)], Picture::Clear, QString::fromLatin1(clearTips[i]));
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        connect(imgClear[size_t(i)], &QToolButton::clicked, this, [this, i] { imgClear_Click(i); });
    }
    cmdSearch = named(new QPushButton("Services", this), "cmdSearch");
    cmdProvider = named(new QPushButton("Providers", this), "cmdProvider");
    cmdClose0 = named(new QPushButton("Close", this), "cmdClose(0)");
    grdCalendar = named(new FlexGrid(this), "grdCalendar");
    grdCalendar->setCols(1);
    // One row is the header alone. Throughout the dialog a grid with a single row counts as empty.
    grdCalendar->setRows(1);
    grdCalendar->setFixedRows(1);
    grdCalendar->setFixedCols(1);
    grdCalendar->setTextMatrix(0, 0, QStringLiteral("Time"));
    grdCalendar->setColWidth(0, kTimeColumnWidth);

    picFrame = named(new QFrame(this), "picFrame");
    picFrame->setFrameShape(QFrame::Box);
    picFrame->setAutoFillBackground(true);
    auto* caption = named(new QLabel("Available Services and Providers", picFrame), "lblCaption(0)");
    grdSelect = named(new FlexGrid(picFrame), "grdSelect");
    cmdSelect = named(new QPushButton("Select", picFrame), "cmdSelect");
    cmdClose1 = named(new QPushButton("Close", picFrame), "cmdClose(1)");
    // The availability list: names shown, IDs in hidden columns.
    grdSelect->setCols(7);
    grdSelect->setRows(1);
    grdSelect->setFixedRows(1);
    // The positions are shared: grdCalendar_DblClick fills the cells in this order and
    // cmdSelect_Click reads the IDs from columns 4, 5 and 6. A column moved here has to move there
    // too.
    const std::pair<const char*, int> columns[] = {{"Category", 2100}, {"Service", 2700}, {"Provider", 2400}, {"", 240},
                                                   {"Category", 0},   {"Service", 0},    {"Provider", 0}};
    for (int c = 0; c < 7; ++c) {
        grdSelect->setTextMatrix(0, c, QString::fromLatin1(columns[c].first));
        grdSelect->setColWidth(c, columns[c].second);
        grdSelect->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The highlight doubles as the sign that a row has been picked: cmdSelect_Click does nothing
    // while it is off, and grdSelect_DblClick turns it on.
    grdSelect->setHighLight(false);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addStretch(1);
    frameButtons->addWidget(cmdSelect);
    frameButtons->addWidget(cmdClose1);
    auto* frameLayout = new QVBoxLayout(picFrame);
    frameLayout->addWidget(caption);
    frameLayout->addWidget(grdSelect, 1);
    frameLayout->addLayout(frameButtons);
    picFrame->hide();
    // In a dialog, push buttons are auto-default, so Enter in the date field would press one of
    // them. The loop has to come after the last button is made, as it finds only those that exist,
    // the frame's own included.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(0);
    dateRow->addWidget(txtSelect0);
    dateRow->addWidget(picDropDown0);
    dateRow->addStretch(1);
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(cboCategory, 1);
    categoryRow->addWidget(imgClear[0]);
    auto* serviceRow = new QHBoxLayout;
    serviceRow->addWidget(cboService, 1);
    serviceRow->addWidget(imgClear[1]);
    auto* choices = new QFormLayout;
    choices->addRow("Date:", dateRow);
    choices->addRow("Select Category:", categoryRow);
    choices->addRow("Select Service:", serviceRow);
    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignTop);
    for (QPushButton* b : {cmdSearch, cmdProvider, cmdClose0}) buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    top->addStretch(1);
    top->addLayout(buttons);
    // The availability frame floats over the calendar.
    auto* calendarArea = new QWidget(this);
    auto* stack = new QGridLayout(calendarArea);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(grdCalendar, 0, 0);
    stack->addWidget(picFrame, 0, 0, Qt::AlignCenter);
    picFrame->setMinimumSize(7845 / FlexGrid::TwipsPerPixel, 5070 / FlexGrid::TwipsPerPixel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(calendarArea, 1);
    resize(11880 / FlexGrid::TwipsPerPixel, 8175 / FlexGrid::TwipsPerPixel);

    connect(cmdSearch, &QPushButton::clicked, this, &frmTSCalendar::cmdSearch_Click);
    connect(cmdProvider, &QPushButton::clicked, this, &frmTSCalendar::cmdProvider_Click);
    connect(cmdClose0, &QPushButton::clicked, this, [this] { cmdClose_Click(0); });
    connect(cmdClose1, &QPushButton::clicked, this, [this] { cmdClose_Click(1); });
    connect(cmdSelect, &QPushButton::clicked, this, &frmTSCalendar::cmdSelect_Click);
    connect(picDropDown0, &QToolButton::clicked, this, &frmTSCalendar::picDropDown_Click);
    connect(grdCalendar, &FlexGrid::doubleClicked, this,
            [this] { grdCalendar_DblClick(grdCalendar->mouseRow(), grdCalendar->mouseCol()); });
    connect(grdSelect, &FlexGrid::doubleClicked, this, [this] { grdSelect_DblClick(grdSelect->mouseRow()); });
    InstallDateStepKeys(txtSelect0);
    // Not held back by m_quiet: every change of the date text empties the grid, whether typed,
    // stepped by key or set from code.
    connect(txtSelect0, &QLineEdit::textChanged, this, [this] { emptyCalendar(); });
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboCategory_Click();
    });
    connect(cboService, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet) cboService_Click();
    });
    // Typed text that leaves no entry chosen counts as no choice.
    connect(cboCategory, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_quiet && cboCategory->findText(text) < 0 && cboCategory->currentIndex() >= 0) cboCategory->setCurrentIndex(-1);
        emptyCalendar();
    });
    connect(cboService, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_quiet && cboService->findText(text) < 0 && cboService->currentIndex() >= 0) cboService->setCurrentIndex(-1);
        emptyCalendar();
    });

    // The booking page's date and choices.
    m_quiet = true;
    allLocations();
    GetOtherData(QStringLiteral("TService"), cboCategory, false, false, false);
    cboCategory->setCurrentIndex(-1);
    txtSelect0->setText(request.date.isValid() ? ShortDateText(request.date) : QString());
    m_quiet = false;
    // Quiet must be off by now: choosing the category runs cboCategory_Click, which fills the
    // service list, and only then can the service be found in it. A service requested without a
    // category is therefore not preselected.
    if (request.categoryId > 0) {
        const int index = cboCategory->findData(request.categoryId);
        if (index >= 0) cboCategory->setCurrentIndex(index);
        if (request.serviceId > 0) {
            const int service = cboService->findData(request.serviceId);
            if (service >= 0) cboService->setCurrentIndex(service);
        }
    }
    emptyCalendar();
}

// The text field is the only place the date is kept, so it is read anew at each use. It may hold
// no date, which cmdProvider_Click tests before it searches.
QDate frmTSCalendar::calendarDate() const { return ReadDateText(txtSelect0->text()); }

// 0 stands for no choice, and callers test for an ID above 0.
qint32 frmTSCalendar::chosenId(const QComboBox* box) const {
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// The column headings stay; only the rows go. The links are dropped with them, so that no booking
// of the former grid can be opened from a later one.
void frmTSCalendar::emptyCalendar() {
    grdCalendar->setHighLight(false);
    grdCalendar->setRows(1);
    m_links.clear();
}

void frmTSCalendar::allLocations() {
    // Cleared before the read, so a failure leaves an empty list rather than the locations of an
    // earlier choice.
    cboLocations->clear();
    try {
        locationsOf(OtherDataItems(QStringLiteral("TSVenue"), false, false));
    } catch (const std::exception&) {
        // An unreadable list leaves no columns; "Services" says so.
    }
}

void frmTSCalendar::locationsOf(const std::vector<OtherItem>& items) {
    cboLocations->clear();
    for (const OtherItem& i : items) cboLocations->addItem(i.text, i.id);
    // Sorting the model moves each ID together with its name. Headings and IDs are both read from
    // this box afterwards, so they stay in step.
    cboLocations->model()->sort(0);
}

void frmTSCalendar::cboCategory_Click() {
    emptyCalendar();
    const qint32 category = chosenId(cboCategory);
    if (category > 0) {
        locationsOf(GetLocationsByC(category));
        // Clearing and refilling the box changes its current entry. Without quiet that would run
        // cboService_Click, which would replace the category's locations, set just above, with
        // those of the first service.
        m_quiet = true;
        cboService->clear();
        for (const OtherItem& s : GetServicesByC(category)) cboService->addItem(s.text, s.id);
        cboService->setCurrentIndex(-1);
        m_quiet = false;
        return;
    }
    // Without a category, a service still chosen keeps narrowing the columns; with neither, all
    // locations come back.
    if (chosenId(cboService) > 0) locationsOf(GetLocationsByS(chosenId(cboService)));
    else allLocations();
}

void frmTSCalendar::cboService_Click() {
    emptyCalendar();
    // A chosen service decides alone, whatever the category. When it is cleared, the columns widen
    // again to the locations of the category.
    if (const qint32 service = chosenId(cboService); service > 0) locationsOf(GetLocationsByS(service));
    else if (const qint32 category = chosenId(cboCategory); category > 0) locationsOf(GetLocationsByC(category));
}

void frmTSCalendar::imgClear_Click(int index) {
    // Clearing the category clears the service too, and the service goes first: cboCategory_Click
    // then finds neither and loads all locations.
    cboService->setCurrentIndex(-1);
    if (index == 0) {
        cboCategory->setCurrentIndex(-1);
        // Called directly because Qt sends no signal when the index was already -1. When it did
        // change, the handler runs twice with the same result.
        cboCategory_Click();
    }
}

void frmTSCalendar::picDropDown_Click() { OpenCalendarFor(txtSelect0); }

// Lays out an empty day for either search: a column for each heading after the times, a row for
// each entry of DayGridRows. Both searches build their bookings from the same span, so entry r of
// their lists belongs to grid row r + 1.
void frmTSCalendar::layOutRows(const QString& start, const QString& end, const QStringList& headers) {
    grdCalendar->setHighLight(false);
    grdCalendar->setRows(1);
    grdCalendar->setCols(int(headers.size()) + 1);
    grdCalendar->setTextMatrix(0, 0, QStringLiteral("Time"));
    grdCalendar->setColWidth(0, kTimeColumnWidth);
    grdCalendar->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < headers.size(); ++c) {
        grdCalendar->setTextMatrix(0, c + 1, headers[c]);
        grdCalendar->setColWidth(c + 1, kColumnWidth);
        grdCalendar->setColAlignment(c + 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    std::vector<FlexGridRow> rows;
    for (const GridRow& r : DayGridRows(start, end, QString())) {
        FlexGridRow row;
        // Each row gets a cell for every column, the time column included; the searches write only
        // the cells they have something for.
        row.cells.assign(size_t(headers.size()) + 1, QString());
        row.cells[0] = r.time;
        rows.push_back(std::move(row));
    }
    grdCalendar->setDataRows(std::move(rows));
}

void frmTSCalendar::cmdSearch_Click() {
    lblWhich->setText(QStringLiteral("S"));
    const std::optional<DaySpan> span = GetTimedServiceHours();
    // No span means that GetTimedServiceHours has already shown its error. An empty end means that
    // no default week holds an end time, so there are no rows to lay out.
    if (!span || span->end.isEmpty()) return;
    QStringList headers;
    std::vector<qint32> ids;
    for (int i = 0; i < cboLocations->count(); ++i) {
        headers << cboLocations->itemText(i);
        ids.push_back(cboLocations->itemData(i).toInt());
    }
    layOutRows(span->start, span->end, headers);
    // Sized from the finished grid, header row and time column included, so a cell's row and
    // column index it directly. It therefore has to follow layOutRows.
    m_links.assign(size_t(grdCalendar->rows()), std::vector<qint32>(size_t(grdCalendar->cols()), 0));
    if (ids.empty()) {
        Ui().msgBox(kNoCalendarLocations, vb::vbOKOnly);
        return;
    }
    // The IDs were collected in the order of the headings, so column c of the answer goes to grid
    // column c + 1.
    const auto columns = GetCalendarByLocation(ids, calendarDate(), DayGridRows(span->start, span->end, QString()));
    if (!columns) return;
    for (size_t c = 0; c < columns->size(); ++c) {
        const auto& column = (*columns)[c];
        for (size_t r = 0; r < column.size() && int(r) + 1 < grdCalendar->rows(); ++r) {
            // 0 means no booking takes this time. The cell stays blank with a link of 0, and a
            // double-click on it looks for availability instead.
            if (column[r].linkId == 0) continue;
            grdCalendar->setTextMatrix(int(r) + 1, int(c) + 1, column[r].text);
            grdCalendar->setCellBackColor(int(r) + 1, int(c) + 1, vb::colorFromNumber(column[r].colour));
            m_links[r + 1][c + 1] = column[r].linkId;
        }
    }
}

void frmTSCalendar::cmdProvider_Click() {
    lblWhich->setText(QStringLiteral("P"));
    // The provider view opens no bookings, so the links of an earlier location search are dropped
    // and none are made.
    m_links.clear();
    const QDate date = calendarDate();
    // Without a valid date nothing is looked up, and the grid ends up empty just as when nobody
    // works.
    const std::optional<WorkingProviders> working = date.isValid() ? GetProviderScheduleCal(date) : std::nullopt;
    cboProvider->clear();
    if (working)
        for (const OtherItem& p : working->providers) cboProvider->addItem(p.text, p.id);
    // From here on names and IDs are read from the sorted box and not from working, so column c
    // always belongs to entry c - 1.
    cboProvider->model()->sort(0);
    // Cuts the grid down to the time heading, so that no provider columns of an earlier search
    // stay behind.
    if (!working || working->span.end.isEmpty()) {
        grdCalendar->setHighLight(false);
        grdCalendar->setRows(1);
        grdCalendar->setCols(1);
        return;
    }
    QStringList headers;
    for (int i = 0; i < cboProvider->count(); ++i) headers << cboProvider->itemText(i);
    layOutRows(working->span.start, working->span.end, headers);
    // The bare times of the day, made once and painted afresh with the bookings of each provider.
    const std::vector<GridRow> base = DayGridRows(working->span.start, working->span.end, QString());
    const QColor grey = QApplication::palette().color(QPalette::Button);
    const QColor meal = vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor1);
    for (int c = 1; c < grdCalendar->cols(); ++c) {
        const qint32 provider = cboProvider->itemData(c - 1).toInt();
        const std::optional<ProviderDay> day = GetProviderDay(provider, date);
        if (!day) continue;
        // Slots go through their label to a time: "13:00" becomes "01:00 PM" and then 13:00. A
        // blank slot stays blank and gives an invalid time, which switches off the shading that
        // depends on it.
        const QTime start = TimeOfLabel(SlotLabel(day->start)), end = TimeOfLabel(SlotLabel(day->end));
        const QTime mealStart = TimeOfLabel(SlotLabel(day->mealStart)), mealEnd = TimeOfLabel(SlotLabel(day->mealEnd));
        for (int r = 1; r < grdCalendar->rows(); ++r) {
            const QTime t = TimeOfLabel(grdCalendar->textMatrix(r, 0));
            // The end itself still counts as working time: with hours from 09:00 to 17:00, a row
            // at 17:00 keeps its colour and a later one turns grey.
            if (start.isValid() && end.isValid() && (t < start || t > end)) grdCalendar->setCellBackColor(r, c, grey);
            // Both ends belong to the break, so one from 12:00 to 12:30 also marks a row at 12:30.
            // It comes after the grey and covers it where both apply.
            if (mealStart.isValid() && mealEnd.isValid() && mealStart <= t && t <= mealEnd) {
                grdCalendar->setTextMatrix(r, c, QStringLiteral("Meal Break"));
                grdCalendar->setCellBackColor(r, c, meal);
            }
        }
        const auto bookings = GetTimedServicesP(provider, date);
        // If the bookings cannot be had, this column keeps its shading and the next provider is
        // still drawn.
        if (!bookings) continue;
        const std::vector<GridRow> painted = PaintDayGrid(base, *bookings, PaintOptions{0, false, false});
        for (size_t r = 0; r < painted.size() && int(r) + 1 < grdCalendar->rows(); ++r) {
            // Bookings are written last, over grey and meal cells alike. Rows without one are
            // skipped so that their shading stays.
            if (painted[r].linkId == 0) continue;
            grdCalendar->setTextMatrix(int(r) + 1, c, painted[r].text);
            grdCalendar->setCellBackColor(int(r) + 1, c, vb::colorFromNumber(painted[r].colour));
        }
    }
}

void frmTSCalendar::grdCalendar_DblClick(int row, int col) {
    if (lblWhich->text() != QLatin1String("S")) {
        Ui().msgBox(QStringLiteral("We cannot book reservations from the Provider Search display."), vb::vbOKOnly);
        return;
    }
    // The header, an empty grid and the time column stand for no location.
    if (row < 1 || grdCalendar->rows() <= 1 || row >= grdCalendar->rows() || col < 1 || col >= grdCalendar->cols()) return;
    // The marked row is needed later: cmdSelect_Click takes the time of the slot from the grid's
    // current row.
    grdCalendar->setRow(row);
    grdCalendar->setCol(col);
    grdCalendar->setRowSel(row);
    grdCalendar->setColSel(col);
    grdCalendar->setHighLight(true);
    // A booked cell opens its booking.
    if (size_t(row) < m_links.size() && size_t(col) < m_links[size_t(row)].size() && m_links[size_t(row)][size_t(col)] > 0) {
        // The dialog closes only when the caller reports that the booking was opened; without a
        // callback, or after false, the calendar stays.
        if (m_request.openBooking && m_request.openBooking(m_links[size_t(row)][size_t(col)])) accept();
        return;
    }
    const qint32 location = cboLocations->itemData(col - 1).toInt();
    std::vector<FlexGridRow> rows;
    // A category or service that is not chosen goes in as 0. The time is the label in the first
    // column of the clicked row.
    for (const AvailabilityRow& a : GetAvailability(location, chosenId(cboCategory), chosenId(cboService), calendarDate(),
                                                    grdCalendar->textMatrix(row, 0)))
        rows.push_back({{a.category, a.service, a.provider, QString(), QString::number(a.categoryId),
                         QString::number(a.serviceId), QString::number(a.providerId)}});
    grdSelect->setRows(1);
    // Takes away the mark of an earlier pick, so that Select cannot act on the new list before a
    // row of it has been chosen.
    grdSelect->setHighLight(false);
    grdSelect->setDataRows(std::move(rows));
    if (grdSelect->rows() <= 1) {
        Ui().msgBox(QStringLiteral("There are no Providers and Services available at this time."), vb::vbOKOnly);
        return;
    }
    // While the list is open the calendar takes no clicks, so the row that gives the slot its time
    // is not moved by another double-click.
    grdCalendar->setEnabled(false);
    picFrame->show();
    picFrame->raise();
}

void frmTSCalendar::grdSelect_DblClick(int row) {
    // Row 0 is the header, and a click outside the rows gives no row to pick.
    if (row < 1 || row >= grdSelect->rows()) return;
    grdSelect->setRow(row);
    grdSelect->setCol(0);
    grdSelect->setColSel(grdSelect->cols() - 1);
    grdSelect->setHighLight(true);
}

void frmTSCalendar::cmdSelect_Click() {
    const int row = grdSelect->row();
    // A fresh list has no highlight, so Select does nothing until grdSelect_DblClick has marked a
    // row.
    if (!grdSelect->highLight() || row < 1 || row >= grdSelect->rows()) return;
    grdCalendar->setEnabled(true);
    TimedServiceSlot slot;
    slot.date = calendarDate();
    // The IDs come back from the zero-width columns, where they were stored as text.
    slot.categoryId = grdSelect->textMatrix(row, 4).toInt();
    slot.serviceId = grdSelect->textMatrix(row, 5).toInt();
    slot.providerId = grdSelect->textMatrix(row, 6).toInt();
    slot.time = grdCalendar->textMatrix(grdCalendar->row(), 0);
    // A refusal has shown its message; the calendar stays for another pick.
    if (m_request.selectSlot && m_request.selectSlot(slot)) accept();
}

// Index 1 is the button in the floating frame and only leads back to the calendar. The other one
// ends the dialog as rejected, which sets it apart from a pick, which ends as accepted.
void frmTSCalendar::cmdClose_Click(int index) {
    if (index == 1) {
        picFrame->hide();
        grdCalendar->setEnabled(true);
        return;
    }
    reject();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmTSCalendar.cpp"
