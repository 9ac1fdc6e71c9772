/*
 * Builds the rental window and steers its six tabs: the constructor makes the shared date and time
 * boxes, then the pages, and Form_Load fills them. Tabs count from 1 and frames are tab + 2, so
 * the item tabs 2 to 4 use slots 4 to 6 of the control arrays. A tab change runs through
 * tsTab_Click, which checks rights, refreshes the frame by enterFrame and then shows it. The flags
 * m_quiet, FillingFields and m_tabBusy keep changes made by code from being taken for the user's.
 */
#include "rentals/frmRental1.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalLoans.h"
#include "rentals/RentalTexts.h"
#include "rentals/frmRental1Pages.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Read by tab - 1, so the order must match the pages made in the constructor.
const char* const kTabs[] = {"Rental and Inventory", "Hourly Items",         "Daily Items",
                             "Inventory Items",      "Search Rentals by Date", "Set Default Values"};

struct Column {
    const char* header;
    int width;
    Qt::Alignment align;
};
constexpr Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;

// Leaves a grid with its header row only. Columns beyond the listed ones get width 0: the item
// grids list 8 of 12, so columns 8 to 11 exist but can't be seen.
void layOut(FlexGrid* grid, std::initializer_list<Column> columns, int totalColumns = 0) {
    grid->setRows(1);
    grid->setCols(std::max(int(columns.size()), totalColumns));
    int c = 0;
    for (const Column& col : columns) {
        grid->setTextMatrix(0, c, QString::fromLatin1(col.header));
        grid->setColWidth(c, col.width);
        grid->setColAlignment(c, col.align | Qt::AlignVCenter);
        ++c;
    }
    for (; c < grid->cols(); ++c) grid->setColWidth(c, 0);
}
} // namespace

frmRental1::frmRental1(QWidget* parent) : QDialog(parent) {
    setObjectName("frmRental1");
    auto* header = titleLabel(this, "lblHeader", "Rental and Inventory Items");
    imgIcon = new QToolButton(this);
    imgIcon->setObjectName("imgIcon");
    imgIcon->setText("About");
    ShowPicture(imgIcon, Picture::About, "About Brevane");
    connect(imgIcon, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    // Holds the current frame number as text; it starts at 3, the frame of tab 1.
    lblIndex = new QLabel("3", this);
    lblIndex->setObjectName("lblIndex");
    lblIndex->hide();
    // Never shown: it carries the time text that SetTimeCombos takes apart.
    lblTime = new QLabel(this);
    lblTime->setObjectName("lblTime");
    lblTime->hide();
    for (int i = 0; i < 8; ++i) {
        if (i == 6 || i == 7) continue;  // the inventory frame and the search have no box of these numbers
        txtSelect[size_t(i)] = new QLineEdit(this);
        txtSelect[size_t(i)]->setObjectName(QStringLiteral("txtSelect(%1)").arg(i));
        txtSelect[size_t(i)]->setMaximumWidth(110);
        txtSelect[size_t(i)]->installEventFilter(this);
        picDropDown[size_t(i)] = new QToolButton(this);
        picDropDown[size_t(i)]->setObjectName(QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtSelect_Change(i); });
    }
    // Two sets of three boxes, 0 to 2 and 3 to 5; the remainder by 3 tells hour, minutes and AM/PM
    // apart.
    for (int i = 0; i < 6; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cboTime(%1)").arg(i));
        if (i % 3 == 0) box->addItems({"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"});
        if (i % 3 == 1) box->addItems({"00", "10", "20", "30", "40", "50"});
        if (i % 3 == 2) box->addItems({"AM", "PM"});
        box->setCurrentIndex(-1);
        cboTime[size_t(i)] = box;
        // The activated signal comes only from a user's choice, so SetTimeCombos can set these
        // boxes without calling cboTime_Click.
        connect(box, &QComboBox::activated, this, [this, i] { cboTime_Click(i); });
    }
    lblReturnTime[3] = new QLabel(this);
    lblReturnTime[3]->setObjectName("lblReturnTime(3)");
    lblReturnTime[3]->hide();
    lblReturnTime[4] = new QLabel(this);
    lblReturnTime[4]->setObjectName("lblReturnTime(4)");
    lblReturnTime[4]->hide();

    tsTab = new QTabBar(this);
    tsTab->setObjectName("tsTab");
    tsTab->setExpanding(false);
    tsTab->setUsesScrollButtons(false);
    frames = new QStackedWidget(this);
    frames->setObjectName("frames");
    for (int tab = 1; tab <= 6; ++tab) {
        tsTab->addTab(QString::fromLatin1(kTabs[tab - 1]));
        QWidget* page = nullptr;
        if (tab == 1) page = new RentalOutPage(*this, frames);
        else if (tab <= 4) page = new RentalItemPage(*this, tab + 2, frames);
        else if (tab == 5) page = new RentalSearchPage(*this, frames);
        else page = new RentalDefaultsPage(*this, frames);
        page->setObjectName(QStringLiteral("picFrame(%1)").arg(tab));
        picFrame[tab] = page;
        frames->addWidget(page);
    }
    // Connected after the tabs are added, because a QTabBar makes its first tab current by itself
    // and would report that as a change. The bar counts from 0, the handler from 1.
    connect(tsTab, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_quiet && index >= 0) tsTab_Click(index + 1);
    });
    cmdClose[1] = new QPushButton("Close", this);
    cmdClose[1]->setObjectName("cmdClose(1)");
    connect(cmdClose[1], &QPushButton::clicked, this, [this] { cmdClose_Click(1); });

    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(imgIcon);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tsTab);
    layout->addWidget(frames, 1);
    layout->addLayout(bottom);
    resize(1060, 690);
    applyOffered();
    // Comes last, since it writes to the grids and boxes of the pages.
    Form_Load();
}

// Loads the first tab directly, because tsTab_Click returns at once for the tab that is already
// current.
void frmRental1::Form_Load() {
    const UserState& user = App().User;
    setWindowTitle(QStringLiteral("Rental and Inventory Items - ") + user.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    SetGridHeaders();
    m_currentTab = 1;
    selectTab(1);
    GetReStockItems();
    chkPrintCheckIn->setChecked(GetOption(opt::PrintCheckIn));
    chkPrintCheckOut->setChecked(GetOption(opt::PrintCheckOut));
    // The label must have its text before SetTimeCombos reads it.
    lblTime->setText(RentalTimeText(Clock::now().time()));
    SetTimeCombos();
    txtConfirmation[0]->setPlainText(DefaultRentalConfirmation().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The list date's change fills the items out.
    txtSelect[0]->setText(ShortDateText(Clock::today()));
    for (int k : {4, 5, 6}) fillCategories(k);
    for (int k : {4, 5, 6}) ClearItemFields(k);
    // Without the right to maintain rentals (or, for a restricted user, without the option)
    // the window only shows, prints and closes.
    if (user.IsRestricted && !GetOption(opt::Rental)) hideCommands();
    // The right is looked up only for a user who is neither authorized nor restricted; the line
    // before settles the restricted ones by the option.
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::others::MaintainRentalInformation, user)) hideCommands();
}

// Reaches the push buttons on every page, at whatever depth. Tool buttons such as the calendar
// arrows are another class and stay visible. The window's Close button is hidden with the rest and
// then shown again.
void frmRental1::hideCommands() {
    for (QPushButton* b : findChildren<QPushButton*>()) b->hide();
    cmdClose[1]->show();
}

bool frmRental1::allowed(Right right) const {
    const UserState& user = App().User;
    return user.IsAuthorized || user.IsRestricted || CheckSecurity(right, user);
}

// Moves the bar and the page without entering tsTab_Click. It leaves m_currentTab alone, so the
// caller has to keep that in step.
void frmRental1::selectTab(int tab) {
    m_quiet = true;
    tsTab->setCurrentIndex(tab - 1);
    m_quiet = false;
    frames->setCurrentWidget(picFrame[tab]);
}

void frmRental1::tsTab_Click(int tab) {
    // m_tabBusy turns away a second switch that arrives while the first is running, for example
    // during its message box.
    if (m_tabBusy || tab == m_currentTab || tab < 1 || tab > 6) return;
    m_tabBusy = true;
    if ((tab == 5 && !allowed(right::others::SearchRentalsByDate)) || (tab == 6 && !allowed(right::others::SetDefaultValues))) {
        Ui().msgBox(tab == 5 ? QStringLiteral("You are not authorized to Search Rentals by Date.")
                             : QStringLiteral("You are not authorized to Set Default Values."),
                    vb::vbOKOnly);
        // The bar has already moved to the refused tab, so it is set back to the one whose page is
        // still showing.
        selectTab(m_currentTab);
        m_tabBusy = false;
        return;
    }
    m_currentIndex = tab + 2;
    lblIndex->setText(QString::number(m_currentIndex));
    try {
        enterFrame(m_currentIndex);
    } catch (const std::exception&) {
        // The switch goes on whatever its refresh met.
    }
    selectTab(tab);
    m_currentTab = tab;
    // Each way out after the flag is set must clear it, or later tab clicks would be ignored.
    m_tabBusy = false;
}

// Clears and reloads what a frame shows on entry. Frame 7 only gets a fresh category list, and
// frame 8 needs nothing.
void frmRental1::enterFrame(int index) {
    if (index == 3) {
        ClearGuestFields(1);
        GetItemsRented();
        GetReStockItems();
        lblTime->setText(RentalTimeText(Clock::now().time()));
        SetTimeCombos();
    } else if (index >= 4 && index <= 6) {
        ClearItemFields(index);
        ClearGuestFields(index);
        GetRentalItems1(index);
    }
    if (index >= 4 && index <= 7) fillCategories(index);
}

// Refilling would otherwise look like a choice by the user, so m_quiet covers it and the list ends
// with nothing selected. The flag is simply set to false at the end, so don't call this inside a
// stretch that still needs it true.
void frmRental1::fillCategories(int index) {
    QComboBox* box = cboCategory[size_t(index)];
    m_quiet = true;
    GetOtherData(QStringLiteral("Category"), box, false, false, false);
    box->setCurrentIndex(-1);
    m_quiet = false;
}

qint32 frmRental1::categoryId(const QString& name) const {
    return GetTheOtherIDBlanksAside(QStringLiteral("Category"), name);
}

void frmRental1::SetGridHeaders() {
    for (int k : {4, 5, 6})
        layOut(grdItems[size_t(k)], {{"Category", 2400, L}, {"Item Description", 2700, L}, {"Item Number", 1380, L},
                                     {"Rental Period", 1380, R}, {"Charge", 1380, R}, {"Par Level", 1380, R},
                                     {"Number On Hand", 1680, R}, {"", 240, L}},
               12);
    // Only the hourly and daily frames have a history grid; slot 6 gets none here.
    for (int k : {4, 5})
        layOut(grdHistory[size_t(k)], {{"Renter Name", 1800, L}, {"Room #", 840, R}, {"Checked Out", 1380, R},
                                       {"Return Date", 1380, R}, {"", 240, L}});
    layOut(grdParCheck, {{"Item Description", 2700, L}, {"Par Level", 960, R}, {"On Hand ", 960, R}, {"To Par ", 960, R},
                         {"", 240, L}});
    // The closing columns of width 0 belong to the grid but stay out of sight.
    layOut(grdSchedule, {{"Due Date & Time", 2400, C}, {"Item Description", 2400, L}, {"Item #", 840, L}, {"Who", 1800, L},
                         {"Room #", 840, L}, {"", 240, L}, {"0", 0, L}, {"0", 0, L}, {"0", 0, L}, {"0", 0, L}});
    layOut(grdSearch, {{"Checked Out", 2400, C}, {"Return Date", 1200, C}, {"Return Time", 1200, C},
                       {"Item Description", 2490, L}, {"Item #", 840, L}, {"Renter Name", 1850, L}, {"Room #", 840, L},
                       {"Rental Charge", 1380, R}, {"", 240, L}, {"0", 0, L}});
}

// Reads the label by position: "02:37 PM" selects "02", then "3" plus "0" for "30", then PM.
// Minutes are thus cut down to the ten. A part that isn't found, or a text shorter than 8
// characters, leaves its box as it was.
void frmRental1::SetTimeCombos() {
    FillingFields = true;
    const QString t = lblTime->text();
    const int hour = cboTime[0]->findText(t.left(2));
    if (hour >= 0) cboTime[0]->setCurrentIndex(hour);
    const int minutes = cboTime[1]->findText(t.mid(3, 1) + QStringLiteral("0"));
    if (minutes >= 0) cboTime[1]->setCurrentIndex(minutes);
    if (t.size() >= 8) cboTime[2]->setCurrentIndex(t.mid(6, 2) == QLatin1String("AM") ? 0 : 1);
    FillingFields = false;
}

// Puts an item frame in the state of no item chosen: id "0", chosen row 0, which is the header
// row, and the commands that need an item disabled.
void frmRental1::ClearItemFields(int index) {
    const size_t k = size_t(index);
    m_quiet = true;
    cboCategory[k]->setCurrentIndex(-1);
    m_quiet = false;
    for (QLineEdit* box : {txtCharge[k], txtOnHand[k], txtPar[k], txtRentalPeriod[k]}) box->setText("0");
    txtItem[k]->clear();
    txtItemNumber[k]->clear();
    lblStuffID[k]->setText("0");
    lblRentalDays[k]->clear();
    lblStuffType->clear();
    cmdDelete[k]->setEnabled(false);
    // The history and text controls don't exist for each item frame, hence the null tests.
    if (cmdHistory[k]) cmdHistory[k]->setEnabled(false);
    if (cmdRentText[k]) cmdRentText[k]->setEnabled(false);
    grdItems[k]->setHighLight(false);
    if (grdHistory[k]) grdHistory[k]->setRows(1);
    m_chosenRow[k] = 0;
    m_chosenOut[k] = false;
    // Stands last so that it is called with the chosen row and the fields already reset.
    checkOutEnabled(index);
}

void frmRental1::ClearGuestFields(int index) {
    const size_t i = size_t(index);
    FillingFields = true;
    txtName[i]->clear();
    txtRoomNumber[i]->clear();
    txtGuestCharge[i]->clear();
    // Frame 6 has a quantity in place of a date; slot 6 of txtSelect is never given a box, so it
    // must not be touched.
    if (index == 6) {
        txtQuantity->clear();
    } else {
        txtSelect[i]->clear();
        if (index == 1) {
            lblCheckoutDate->clear();
            lblCheckoutTime->clear();
        }
    }
    FillingFields = false;
}

// Index 1 closes the whole window; another index only hides that frame's history panel, if it has
// one.
void frmRental1::cmdClose_Click(int index) {
    App().LastActivityTime = Clock::now();
    if (index == 1) {
        accept();
        return;
    }
    if (picHistory[size_t(index)]) picHistory[size_t(index)]->hide();
}

void frmRental1::picDropDown_Click(int index) { OpenCalendarFor(txtSelect[size_t(index)]); }

bool frmRental1::eventFilter(QObject* watched, QEvent* event) {
    // Sees keys before the date boxes do, through the filter installed in the constructor. Slots
    // without a box are null and skipped. A key that StepDateBox handles is swallowed, so the box
    // doesn't act on it as well.
    if (event->type() == QEvent::KeyPress)
        for (QLineEdit* box : txtSelect)
            if (box && watched == box) {
                if (StepDateBox(box, static_cast<QKeyEvent*>(event)->key())) return true;
                break;
            }
    return QDialog::eventFilter(watched, event);
}

void frmRental1::txtSelect_Change(int i) {
    if (i == 0) {
        if (FillingFields) return;
        // Empties txtSelect(1) too, which calls this handler again with 1, a number without a
        // branch.
        ClearGuestFields(1);
        GetItemsRented();
    } else if (i == 2 || i == 3) {
        // The rows found belong to the old dates, so they go as soon as a bound changes. The grid
        // is tested for null because the boxes are connected before the search page is built.
        if (grdSearch) grdSearch->setRows(1);
    } else if (i == 5) {
        dailyCharge();
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmRental1.cpp"
