/*
 * Runs the frame of the key control window: it builds eight pages in a stack, lays out their grids
 * and decides which page may show. A tab change goes through a rights check, then the page's
 * preparation, and only then does the stack switch. The current page number and two flags keep the
 * strip and the stack in step and stop one switch from starting another. It also holds the grid
 * filler that the assignment window shares.
 */
#include "keycontrol/frmKeyControl.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/modCommonKeys.h"
#include "keycontrol/KeyStore.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

namespace brv {

namespace {

// Indexed by tab number less one: tab 1 takes the first caption. The order must match the page
// switch in the constructor and the numbers in tabRight.
const char* const kTabCaptions[] = {"Check Out Key",     "Check In Key",           "Show Overdue Keys", "Key Reports",
                                    "Activity Reports",  "Maintain Key List",      "Maintain Employee List",
                                    "Administration"};

// The AddOns right each page needs (0: none).
qint16 tabRight(int n) {
    // Tab 3 needs right 7, tabs 4 and 5 need right 8, and tabs 6 to 8 need right 9. Tabs 1 and 2
    // fall through to 0, which makes tab 1 a page that a refused user can always be sent to.
    if (n == 3) return 7;
    if (n == 4 || n == 5) return 8;
    if (n >= 6) return 9;
    return 0;
}

struct Column {
    const char* header;
    int width; // twips; 0 hides the column
};

// Cuts the grid back to its heading before setting the columns, so a changed layout never shows
// rows filled for the earlier one.
void layOut(FlexGrid* grid, const std::vector<Column>& columns) {
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    grid->setFixedRows(1);
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(columns[size_t(c)].header));
        grid->setColWidth(c, columns[size_t(c)].width);
        grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->setHighLight(false);
}

// fillAssigned supplies its cells in this order, and the double-click handlers read the key number
// from column 0. A change here has to be made there too.
const std::vector<Column> kAssignedKeys = {{"Key Number", 1200},    {"Key Group", 1800}, {"Key Description", 2880},
                                           {"", 240},               {"KeyEmployeeID", 0}, {"KeyMasterID", 0}};

} // namespace

void FillKeyGrid(FlexGrid& grid, const std::vector<QStringList>& rows, int shadeTo) {
    const GridColorSet& colors = App().Options.GridColors;
    // Painting is held off until the rows, colours and widths are all in place, then switched back
    // on at the end.
    grid.setRedraw(false);
    grid.setHighLight(false);
    grid.setRows(1);
    for (const QStringList& cells : rows) {
        grid.addRow(cells);
        const int r = grid.rows() - 1;
        // Row 1, the first data row, is odd and takes GridSearchAltColor2; row 2 takes
        // GridSearchAltColor1, and so on down.
        const QColor back = vb::colorFromNumber(r % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2);
        // The bound on cols() lets shadeTo exceed the grid's width, and a negative shadeTo never
        // enters the loop.
        for (int c = 0; c <= shadeTo && c < grid.cols(); ++c) grid.setCellBackColor(r, c, back);
    }
    // The shaded columns show their values whole.
    grid.widenColumnsToContents(shadeTo);
    grid.setRedraw(true);
}

frmKeyControl::frmKeyControl(QWidget* parent) : QDialog(parent) {
    setObjectName("frmKeyControl");
    setWindowTitle("Work with the Key Control System");
    auto* title = titleLabel(this, "lblTitle", "Key Control System");
    imgLogo = new QToolButton(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setText("About");
    ShowPicture(imgLogo, Picture::About, "About Brevane");
    connect(imgLogo, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });

    tsTab = new QTabBar(this);
    tsTab->setObjectName("tsTab");
    tsTab->setExpanding(false);
    tsTab->setUsesScrollButtons(false);
    tsTab->setElideMode(Qt::ElideNone);
    pages = new QStackedWidget(this);
    // Pages are numbered from 1 like the tabs, so picFrame[0] stays null. Each build method also
    // sets the member pointers of its own widgets, which Form_Load relies on later.
    for (int n = 1; n <= 8; ++n) {
        tsTab->addTab(QString::fromLatin1(kTabCaptions[n - 1]));
        QWidget* page = nullptr;
        switch (n) {
        case 1: page = buildCheckOutPage(); break;
        case 2: page = buildCheckInPage(); break;
        case 3: page = buildOverduePage(); break;
        case 4: page = buildKeyReportPage(); break;
        case 5: page = buildActivityPage(); break;
        case 6: page = buildKeyListPage(); break;
        case 7: page = buildEmployeePage(); break;
        default: page = buildAdministrationPage(); break;
        }
        page->setObjectName(QStringLiteral("picFrame(%1)").arg(n));
        picFrame[size_t(n)] = page;
        pages->addWidget(page);
    }
    // The strip's index moves first (mouse or keyboard); the page changes only once the tab
    // is allowed, so a refused tab never shows its page.
    connect(tsTab, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_quiet && index >= 0) tsTab_Click(index + 1);
    });
    cmdClose = makeButton("Close", "cmdClose", this);
    connect(cmdClose, &QPushButton::clicked, this, &frmKeyControl::cmdClose_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(imgLogo);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tsTab);
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    resize(960, 640);
    // Runs once all the pages exist, since it touches the grids, boxes and buttons they create.
    Form_Load();
}

QPushButton* frmKeyControl::makeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* frmKeyControl::dataBox(int index, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtData(%1)").arg(index));
    SelectAllOnFocus(box);
    // A box holds what the column it is stored in or looked up by holds (0 is the duration).
    static const std::map<int, std::pair<const char*, const char*>> columns{
        {1, {"KeyMaster", "KeyNumber"}},         {3, {"KeyMaster", "KeyNumber"}},       {4, {"KeyMaster", "KeyNumber"}},
        {5, {"KeyMaster", "Description"}},       {6, {"KeyEmployee", "EmployeeName"}}, {7, {"KeyEmployee", "JobTitle"}},
        {8, {"KeyEmployee", "EmployeeNumber"}}, {2, {"KeyEmployee", "EmployeeNumber"}}, {9, {"KeyEmployee", "EmployeeNumber"}}};
    // An index absent from the map, such as 0, gets a box without a column limit.
    if (const auto c = columns.find(index); c != columns.end())
        LimitToColumn(box, QLatin1String(c->second.first), QLatin1String(c->second.second));
    txtData[size_t(index)] = box;
    return box;
}

FlexGrid* frmKeyControl::makeGrid(const QString& name, QWidget* parent) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    return grid;
}

void frmKeyControl::Form_Load() {
    m_currentFrame = 1;
    // The grids need their columns before anything can be filled into them. The two report grids
    // begin with the layout of their first option.
    InitKeyControlGrids();
    SetKeyReportGridLayout(0);
    SetActivityGridLayout(0);
    fillSelection();
    showFrame(1);
    setDefault(cmdSave[0]);
    // Signals are blocked so that showing the stored setting is not taken for the user ticking the
    // box.
    chkRemoveZeros->blockSignals(true);
    chkRemoveZeros->setChecked(GetSetting(setting::RemoveKeyEmpZeros));
    chkRemoveZeros->blockSignals(false);
    txtData[9]->setFocus();
}

void frmKeyControl::InitKeyControlGrids() {
    for (FlexGrid* g : {grdKeysIn, grdKeysAO, grdKeysOut}) layOut(g, kAssignedKeys);
    layOut(grdKeyControl, {{"Due Back", 1800}, {"Key Group", 1500}, {"Key Number", 1200}, {"Description", 2250},
                           {"Checked Out By", 2025}, {"Job Title", 2025}, {"", 240}, {"KeyControlID", 0}});
    layOut(grdKeyMaster, {{"Key Group", 1800}, {"Key Number", 1575}, {"Description", 2400}, {"", 240},
                          {"OutDuration", 0}, {"OutHoursDays", 0}, {"KeyMasterID", 0}});
    layOut(grdEmployee,
           {{"Employee Name", 2115}, {"Number", 1575}, {"Job Title", 2100}, {"", 240}, {"EmployeeID", 0}});
    // Every column has width 0, so this grid holds its values without showing them.
    layOut(grdKeyDelete, {{"Key Group", 0}, {"Key Number", 0}, {"Date Time Out", 0}, {"Date Time Due Back", 0},
                          {"Date Time Back", 0}, {"Minutes From Due", 0}, {"Employee Name", 0}, {"Job Title", 0}});
}

// Option 0 lists keys with who has them out, while options 1 and 2 share a layout with the
// permitted duration. Any other index leaves the grid as it is.
void frmKeyControl::SetKeyReportGridLayout(int index) {
    if (index == 0)
        layOut(grdReportK, {{"Key Group", 1800}, {"Key Number", 1575}, {"Description", 1875}, {"Checked Out", 1800},
                            {"Checked Out By", 1875}, {"Job Title", 1875}, {"", 240}, {"KeyControlID", 0}});
    else if (index == 1 || index == 2)
        layOut(grdReportK, {{"Key Group", 2700}, {"Key Number", 2100}, {"Description", 3000}, {"Out Duration", 1200},
                            {"Hours or Days", 1500}, {"", 240}, {"KeyControlID", 0}});
}

// Option 0 describes the key in each row and option 1 the employee, with the minutes late. The
// same grid serves both, so switching drops the rows it held.
void frmKeyControl::SetActivityGridLayout(int index) {
    if (index == 0)
        layOut(grdReportA, {{"Date/Time Out", 1800}, {"Date/Time Due", 1800}, {"Date/Time Back", 1800},
                            {"Key Group", 1860}, {"Key Number", 1590}, {"Description", 2535}, {"", 240},
                            {"KeyControlID", 0}});
    else if (index == 1)
        layOut(grdReportA, {{"Date/Time Out", 1800}, {"Date/Time Due", 1800}, {"Date/Time Back", 1800},
                            {"Minutes Late", 1500}, {"Employee", 2385}, {"Job Title", 2100}, {"", 240},
                            {"KeyControlID", 0}});
}

bool frmKeyControl::mayEnter(int n) const {
    // Tested from cheapest to dearest: a page that needs no right, then a user already marked
    // authorized, and only then the check of the single AddOns right.
    const qint16 right = tabRight(n);
    return right == 0 || App().User.IsAuthorized || CheckSecurity(RightAt(RightsArea::AddOns, right), App().User);
}

void frmKeyControl::showFrame(int n) {
    // Setting the strip's index raises currentChanged, which would call tsTab_Click again; m_quiet
    // makes the handler ignore it.
    m_quiet = true;
    tsTab->setCurrentIndex(n - 1);
    m_quiet = false;
    pages->setCurrentWidget(picFrame[size_t(n)]);
}

void frmKeyControl::setDefault(QPushButton* button) {
    // Walks all the push buttons in the window, on every page, so that just one answers Enter.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setDefault(b == button);
}

void frmKeyControl::tsTab_Click(int n) {
    // A message box or a page's preparation can let further events in; while m_inTabSwitch is set,
    // a second switch is ignored.
    if (m_inTabSwitch || n < 1 || n > 8) return;
    // The page is already the right one, so only the strip is brought into line and no preparation
    // runs.
    if (n == m_currentFrame) {
        showFrame(n);
        return;
    }
    m_inTabSwitch = true;
    if (!mayEnter(n)) {
        Ui().msgBox(QStringLiteral("You are not authorized to access this tab."), vb::vbOKOnly);
        // The flag must be cleared before the call below, or that call would return at once. For
        // example, a user on tab 2 refused tab 6 sees the strip go back to 2 and then moves to tab
        // 1, which needs no right, so the recursion ends there.
        m_inTabSwitch = false;
        showFrame(m_currentFrame);
        tsTab_Click(1);
        return;
    }
    try {
        prepareFrame(n);
    } catch (const std::exception&) {
        // The page is shown whatever its preparation met.
    }
    showFrame(n);
    // Recorded only after the page is showing, so a refused tab never becomes the one to return
    // to.
    m_currentFrame = n;
    m_inTabSwitch = false;
}

void frmKeyControl::cmdClose_Click() {
    // Closing counts as activity, so the time is stamped before the dialog ends.
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmKeyControl.cpp"
