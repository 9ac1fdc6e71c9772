/*
 * Builds a window of seven tabbed pages and decides when one page gives way to another. A change
 * of tab reaches tbsTab_Click, which checks the user's right, lets prepareTab fill the page and
 * then has showTab bring it forward. Tabs count from 1 while the strip's indexes start at 0, so
 * the code shifts by one between them. m_quiet marks the strip's moves made by code, so they do
 * not come back as clicks. The constructor makes the pages first, because the date boxes, the grid
 * formats and Form_Load all reach into their widgets.
 */
#include "timedservices/frmTimedService.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/Rights.h"
#include "timedservices/frmTimedServicePages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace brv {

namespace {

// The entry at position tab - 1 names that tab, so the order must match the pages built in the
// constructor and the cases of tabRight and prepareTab.
const char* const kTabCaptions[] = {"Schedule Service",           "Print Schedules", "Maintain Services",
                                    "Maintain Providers",         "Maintain Service Providers",
                                    "Logbook Links",              "Administration"};

// The AddOns right each tab needs (0: none).
qint16 tabRight(int tab) {
    switch (tab) {
    case 2: return 13;
    case 6: return 15;
    // The three maintenance pages and the purge page share one right: whoever may enter one of
    // these four may enter the others.
    case 3: case 4: case 5: case 7: return 14;
    // Tab 1 lands here and needs no right, which lets it serve as the place a refused user is sent
    // to.
    default: return 0;
    }
}

// A column of width 0 takes no room but its text can still be read; the booking page keeps each
// row's marker that way in column 3.
struct GridColumn {
    const char* header;
    int width; // twips
    bool right;
};

// The grids' columns: the booking and sheet grids, the services, the two week grids and the
// dated exceptions (with an empty last column).
struct GridLayout {
    const char* name;
    // The count includes the header: 1 is an empty grid, 8 a header with seven days.
    int rows;
    std::vector<GridColumn> columns;
};

const std::vector<GridLayout>& gridLayouts() {
    // "09:00 AM" whole; the booking page widens its grid to show every column.
    static const std::vector<GridColumn> day = {
        {"Time", 1140, false}, {"Service Information", 3330, false}, {"", 240, false}, {"0", 0, false}};
    // The time columns wide enough for "09:00" whole.
    static const std::vector<GridColumn> week = {
        {"Day of Week", 1275, false}, {"Start", 690, true}, {"End", 690, true}, {"Start", 690, true}, {"End", 690, true}};
    static const std::vector<GridLayout> layouts = {
        {"grdSAvail", 1, day},
        {"grdServices", 1,
         {{"Category", 2400, false},
          {"Service Name", 3000, false},
          {"Location", 2310, false},
          {"Price", 900, true},
          {"Minutes", 900, true},
          {"", 240, false},
          {"0", 0, false},
          {"CategoryID", 0, false},
          {"LocationID", 0, false}}},
        {"grdSchedule", 8, week},
        {"grdCalSchedule", 8, week},
        {"grdMPS", 1, {{"Master", 0, false}, {"Master Schedule Name", 2970, false}, {"", 240, false}, {"Schedule Key", 0, false}}},
        {"grdScheduleDates", 1,
         {{"Start Date", 1485, false}, {"Through Date", 1485, false}, {"", 240, true}, {"Schedule Key", 0, true}, {"", 0, false}}},
    };
    return layouts;
}

} // namespace

// The layout is found by object name, so a grid must be named before it comes here; a grid with
// another name is left as it is. Formatting also resets the row count, so it belongs before the
// filling.
void FormatTimedServiceGrid(FlexGrid* grid) {
    for (const GridLayout& layout : gridLayouts()) {
        if (grid->objectName() != QLatin1String(layout.name)) continue;
        grid->setCols(int(layout.columns.size()));
        grid->setRows(layout.rows);
        grid->setFixedRows(1);
        for (int c = 0; c < int(layout.columns.size()); ++c) {
            const GridColumn& col = layout.columns[size_t(c)];
            grid->setTextMatrix(0, c, QString::fromLatin1(col.header));
            grid->setColWidth(c, col.width);
            grid->setColAlignment(c, (col.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        // Eight rows are what marks a week grid. Qt counts Monday as 1 and Sunday as 7, so row 1
        // asks for day 7, row 2 for day 1 and row 7 for day 6.
        if (layout.rows == 8)
            for (int d = 1; d <= 7; ++d)
                // Sunday first, in the system's language.
                grid->setTextMatrix(d, 0, QLocale::system().standaloneDayName(d == 1 ? 7 : d - 1, QLocale::LongFormat));
        grid->setHighLight(false);
    }
}

void frmTimedService::FormatGrids() {
    for (FlexGrid* grid : findChildren<FlexGrid*>()) FormatTimedServiceGrid(grid);
}

frmTimedService::frmTimedService(QWidget* parent) : QDialog(parent) {
    setObjectName("frmTimedService");
    lblCaption11 = titleLabel(this, "lblCaption(11)", "Work with Timed Services");
    imgLogo0 = new QToolButton(this);
    imgLogo0->setObjectName("imgLogo(0)");
    imgLogo0->setText("About");
    ShowPicture(imgLogo0, Picture::About, "About Brevane");
    connect(imgLogo0, &QToolButton::clicked, this, &frmTimedService::imgLogo_Click);

    tbsTab = new QTabBar(this);
    tbsTab->setObjectName("tbsTab");
    tbsTab->setExpanding(false);
    tbsTab->setUsesScrollButtons(false);
    tbsTab->setElideMode(Qt::ElideNone);
    pages = new QStackedWidget(this);
    // Nothing listens to the strip yet, so the tab that becomes current with the first addTab does
    // not run a tab change. Slot 0 of picTSFrame stays null.
    for (int tab = 1; tab <= 7; ++tab) {
        tbsTab->addTab(QString::fromLatin1(kTabCaptions[tab - 1]));
        QWidget* page = nullptr;
        if (tab == 1) page = m_booking = new TSBookingPage(*this, pages);
        else if (tab == 2) page = m_sheets = new TSSheetsPage(*this, pages);
        else if (tab == 3) page = m_services = new TSServicesPage(*this, pages);
        else if (tab == 4) page = m_providers = new TSProvidersPage(*this, pages);
        else if (tab == 5) page = m_providerServices = new TSProviderServicesPage(*this, pages);
        else if (tab == 6) page = m_logLinks = new TSLogLinkPage(*this, pages);
        else page = m_purge = new TSPurgePage(*this, pages);
        page->setObjectName(QStringLiteral("picTSFrame(%1)").arg(tab));
        picTSFrame[size_t(tab)] = page;
        pages->addWidget(page);
    }
    // The sheets page has nothing to offer until a sheet report is registered.
    tbsTab->setTabVisible(1, m_sheets->offerPrints());
    // The strip's index moves first (mouse or keyboard); the page changes only once the tab
    // is allowed, so a refused tab never shows its page.
    connect(tbsTab, &QTabBar::currentChanged, this, [this](int index) {
        // An index of -1 means the strip has no current tab.
        if (!m_quiet && index >= 0) tbsTab_Click(index + 1);
    });
    for (QLineEdit* box : {dateBox(10), dateBox(11), dateBox(12), dateBox(13)}) InstallDateStepKeys(box);
    // The buttons belong to the pages and are found by object name, such as picDropDown(10); an
    // index without a button is passed over.
    for (int i : {10, 11, 12, 13}) {
        QToolButton* button = findChild<QToolButton*>(QStringLiteral("picDropDown(%1)").arg(i));
        if (button) connect(button, &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then close
    // the window.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmTimedService::cmdClose_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(lblCaption11, 1);
    top->addWidget(imgLogo0);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tbsTab);
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    resize(900, 660);
    FormatGrids();
    Form_Load();
}

void frmTimedService::Form_Load() {
    move(0, 0);
    setWindowTitle(QStringLiteral("Work with Timed Services - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    // The first tab is shown directly, not through tbsTab_Click: the booking page has already
    // loaded its categories in its own constructor.
    m_currentTab = 1;
    showTab(1);
    // Today's date runs the reference date's change: an empty page.
    dateBox(11)->setText(ShortDateText(Clock::today()));
}

// An index other than 10, 12 or 13 gets the booking page's box, which is number 11.
QLineEdit* frmTimedService::dateBox(int index) const {
    switch (index) {
    case 10: return m_sheets->txtSelect10;
    case 13: return m_sheets->txtSelect13;
    case 12: return m_purge->txtSelect12;
    default: return m_booking->dateBox();
    }
}

bool frmTimedService::mayEnter(int tab) const {
    const qint16 right = tabRight(tab);
    return right == 0 || App().User.IsAuthorized || CheckSecurity(RightAt(RightsArea::AddOns, right), App().User);
}

// setCurrentIndex signals before it returns, so m_quiet has to be raised around it. m_currentTab
// is left to the caller.
void frmTimedService::showTab(int tab) {
    m_quiet = true;
    tbsTab->setCurrentIndex(tab - 1);
    m_quiet = false;
    pages->setCurrentWidget(picTSFrame[size_t(tab)]);
}

void frmTimedService::tbsTab_Click(int tab) {
    if (tab < 1 || tab > 7) return;
    // Strip and page are brought back in step without preparing the page again, so its entries
    // stay.
    if (tab == m_currentTab) {
        showTab(tab);
        return;
    }
    if (!mayEnter(tab)) {
        Ui().msgBox(QStringLiteral("You are not authorized to access this tab."), vb::vbOKOnly);
        // The strip already stands on the refused tab, so it has to be moved back along with the
        // page.
        showTab(1);
        if (m_currentTab != 1) m_currentTab = 1;
        return;
    }
    try {
        prepareTab(tab);
    } catch (const std::exception&) {
        // The page is shown whatever its preparation met.
    }
    showTab(tab);
    // Set last: while a page is being prepared, currentTab() still names the tab being left.
    m_currentTab = tab;
}

// What a page gets as its tab is entered.
void frmTimedService::prepareTab(int tab) {
    const QDate today = Clock::today();
    switch (tab) {
    case 1: m_booking->refillLists(); break;
    case 2:
        dateBox(10)->setText(ShortDateText(today));
        dateBox(13)->setText(ShortDateText(today));
        break;
    case 3: m_services->prepare(); break;
    case 4: m_providers->prepare(); break;
    case 5: m_providerServices->prepare(); break;
    case 6: m_logLinks->prepare(); break;
    case 7:
        // Counting from the first of the month proposes the same date all month: anywhere in May
        // it is 1 May of the year before.
        dateBox(12)->setText(ShortDateText(FirstOfThisMonth(today).addYears(-1)));
        break;
    default:
        break;
    }
}

void frmTimedService::picDropDown_Click(int index) { OpenCalendarFor(dateBox(index)); }

// Refills a list and chooses the former entry again by its data, not its text. The box's signals
// are blocked throughout, so no handler runs and the caller must act on the result. False means a
// choice was lost: if 12 was chosen and the new list has no 12, nothing is chosen and false comes
// back. With nothing chosen before, the result is true.
bool RefillKeepingChoice(QComboBox* box, const std::function<void()>& fill) {
    const QSignalBlocker quiet(box);
    const QVariant chosen = box->currentIndex() >= 0 ? box->currentData() : QVariant();
    box->clear();
    fill();
    const int again = chosen.isValid() ? box->findData(chosen) : -1;
    // Set even when it is -1, because the first entry added to an empty combo box becomes current
    // by itself.
    box->setCurrentIndex(again);
    return again >= 0 || !chosen.isValid();
}

void frmTimedService::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

void frmTimedService::closeEvent(QCloseEvent* event) {
    App().LastActivityTime = Clock::now();
    QDialog::closeEvent(event);
}

void frmTimedService::imgLogo_Click() { ShowAboutBox(this); }

// The object names matter: the window's constructor finds the button by its name. The returned row
// has no parent until the caller adds it to a layout.
QHBoxLayout* TSDateBoxRow(QWidget* page, QLineEdit*& box, QToolButton*& button, int index) {
    box = new QLineEdit(page);
    box->setObjectName(QStringLiteral("txtSelect(%1)").arg(index));
    button = new QToolButton(page);
    button->setObjectName(QStringLiteral("picDropDown(%1)").arg(index));
    button->setArrowType(Qt::DownArrow);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(box);
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmTimedService.cpp"
