/*
 * Builds fifteen panels once into one stacked widget and then only switches which of them is on
 * top. A link click runs through lblFramed_Click, which checks rights, lets the panel load itself
 * where it has an enter step, and calls showPanel; cmdClose_Click tidies up, refreshes the
 * dashboard and goes back to frame 1. Close buttons and print pictures are registered by index in
 * maps as they are made, and showPanel takes the default button from there. Two busy flags stop a
 * panel switch or a print from starting inside another.
 */
#include "quickviewer/frmQuickViewer.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/frmAbout.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "quickviewer/QuickViewerDashboard.h"
#include "quickviewer/QuickViewerDocuments.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "requests/QuickViewerPrints.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCloseEvent>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

struct PrintImage {
    const char* caption;
    const Report<QuickViewerListPrint>* report;
};
// Keyed by print picture index. makePrintImage looks its index up with at(), so a picture with an
// index not listed here throws; imgPrint_DblClick ignores such an index instead.
const std::map<int, PrintImage> kPrints = {{0, {"Task List", &rpt::obj::PrintDailyDuties}},
                                           {1, {"Quick Viewer", &rpt::obj::PrintQVList}},
                                           {4, {"Daily Diary", &rpt::obj::PrintDailyDiary}},
                                           {5, {"Document Read", &rpt::obj::PrintDocRead}},
                                           {6, {"Documents Read", &rpt::obj::PrintDocsRead}},
                                           {7, {"Documents by Concierge", &rpt::obj::PrintDocsByConcierge}}};

// The graph links' panels: their frame and Close button.
const std::map<int, std::pair<int, int>> kGraphFrames = {{6, {8, 7}},   {7, {9, 9}},    {8, {10, 8}},  {9, {12, 11}},
                                                         {10, {13, 12}}, {11, {14, 13}}, {12, {15, 14}}};

} // namespace

// Cutting the grid to one row drops any data rows, so call this before filling the grid.
void LayOutQvGrid(FlexGrid* grid, std::initializer_list<QvColumn> columns) {
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    int c = 0;
    for (const QvColumn& col : columns) {
        grid->setTextMatrix(0, c, QString::fromLatin1(col.heading));
        grid->setColWidth(c, col.width);
        // QvColumn carries the horizontal alignment; the vertical centring is added here for every
        // column.
        grid->setColAlignment(c, col.align | Qt::AlignVCenter);
        ++c;
    }
}

// The stack must exist before the panels, which take it as parent, and Form_Load must come last
// because it uses the home panel and the registered frames.
frmQuickViewer::frmQuickViewer(QWidget* parent) : QDialog(parent) {
    setObjectName("frmQuickViewer");
    setWindowTitle("The Brevane Quick Viewer");
    frames = new QStackedWidget(this);
    frames->setObjectName("frames");
    auto add = [this](int frame, QWidget* panel) {
        panel->setObjectName(QStringLiteral("fraFrame(%1)").arg(frame));
        fraFrame[frame] = panel;
        frames->addWidget(panel);
    };
    // Each pointer is set only after its panel's constructor returns, so a panel under
    // construction must not reach for itself or a later panel through this window.
    add(1, home = new QvHomePanel(*this, frames));
    add(2, cards = new QvCardFilePanel(*this, frames));
    add(3, categories = new QvCategoryPanel(*this, frames));
    add(4, tasks = new QvTaskListPanel(*this, frames));
    add(5, masters = new QvMasterTaskPanel(*this, frames));
    add(6, links = new QvDocumentLinkPanel(*this, frames));
    add(7, memos = new QvMemoPanel(*this, frames));
    // The same class serves frames 8 and 13; the last argument tells the two year tables apart.
    add(8, categoryYear = new QvYearTablePanel(*this, frames, true));
    add(9, hourGraph = new QvHourGraphPanel(*this, frames));
    add(10, dayGraph = new QvDayGraphPanel(*this, frames));
    add(11, diary = new QvDiaryPanel(*this, frames));
    add(12, logGraph = new QvLogbookGraphPanel(*this, frames));
    add(13, allYear = new QvYearTablePanel(*this, frames, false));
    add(14, staffGraph = new QvStaffGraphPanel(*this, frames));
    add(15, conEventGraph = new QvConEventGraphPanel(*this, frames));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frames);
    // At 15 twips to the pixel, 11820 / 15 = 788 and 8160 / 15 = 544.
    resize(788, 544); // 11820 x 8160 twips
    Form_Load();
}

void frmQuickViewer::Form_Load() {
    setWindowTitle(QStringLiteral("The Brevane Quick Viewer - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    showPanel(1, 4);
    refreshDashboard();
}

bool frmQuickViewer::readOnlyUser() const {
    return App().User.CurrentConcierge == QLatin1String("Guest Viewer") || App().User.IsRestricted;
}

// The search reaches the buttons of hidden panels too, so the previous panel's default is cleared
// before the new one is set. Null leaves the window without a default button.
void frmQuickViewer::makeDefault(QPushButton* button) {
    for (QPushButton* b : findChildren<QPushButton*>()) b->setDefault(false);
    if (button) button->setDefault(true);
}

QPushButton* frmQuickViewer::makeClose(int index, QWidget* owner) {
    auto* button = new QPushButton(index == 4 ? "&Close" : "&Close", owner);
    button->setObjectName(QStringLiteral("cmdClose(%1)").arg(index));
    // Buttons in a QDialog are auto-default unless told otherwise, and focus alone could then take
    // the default away from the button showPanel chose.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index] { cmdClose_Click(index); });
    cmdClose[index] = button;
    return button;
}

QToolButton* frmQuickViewer::makeLogo(int index, QWidget* owner) {
    auto* logo = new QToolButton(owner);
    logo->setObjectName(QStringLiteral("imgLogo(%1)").arg(index));
    logo->setText("Brevane");
    ShowPicture(logo, Picture::About, "About Brevane");
    OpenAboutOnClick(logo);
    return logo;
}

QToolButton* frmQuickViewer::makePrintImage(int index, QWidget* owner) {
    auto* image = new QToolButton(owner);
    image->setObjectName(QStringLiteral("imgPrint(%1)").arg(index));
    image->setText("Print");
    ShowPicture(image, Picture::Print, QStringLiteral("Print: double-click"));
    image->installEventFilter(this);
    connect(image, &QToolButton::clicked, this, [this, index] { imgPrint_DblClick(index); });
    // Visibility is settled once, at creation; imgPrint_DblClick asks again at each click.
    image->setVisible(ReportOffered(*kPrints.at(index).report));
    imgPrint[index] = image;
    return image;
}

void frmQuickViewer::refreshDashboard() { home->refreshDashboard(); }
void frmQuickViewer::refreshCardFiles() { home->fillCardFiles(); }

void frmQuickViewer::showPanel(int frame, int closeIndex) {
    frames->setCurrentWidget(fraFrame.at(frame));
    // The count test keeps operator[] from inserting a null entry for an index without a button.
    makeDefault(cmdClose.count(closeIndex) ? cmdClose[closeIndex] : nullptr);
}

void frmQuickViewer::lblDashboard_Click(int index) {
    if (index >= 1 && index <= 3) lblFramed_Click(index - 1);
}

// Links 0 to 5 have their own cases; 6 to 12 are graphs found in kGraphFrames. The read-only
// refusal comes first, so it holds even for a user with IsAuthorized set.
void frmQuickViewer::lblFramed_Click(int index) {
    const UserState& user = App().User;
    if (readOnlyUser()) {
        Ui().msgBox(QStringLiteral("As a Restricted User or Guest Viewer you are not\rauthorized to use these features."));
        return;
    }
    if (index >= 6 && !user.IsAuthorized && !CheckSecurity(right::globals::WorkWithLogbookActivityGraphs, user)) {
        Ui().msgBox(RightRefusal(right::globals::WorkWithLogbookActivityGraphs));
        return;
    }
    // An index above 5 must be in kGraphFrames, or at() in the default case would throw. The flag
    // drops clicks that arrive while a message box or a loading panel is still running.
    if (PanelSwitchBusy || index < 0 || (index > 5 && !kGraphFrames.count(index))) return;
    PanelSwitchBusy = true;
    // Clears the flag on every way out, including the early returns after a refusal; otherwise one
    // refused click would leave all links dead.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{PanelSwitchBusy};
    // True means the user was refused and has already seen the message, so the caller just
    // returns. The right is found by its position in the Globals area, so the numbers below depend
    // on that order.
    auto refused = [&user](int position, const char* message) {
        if (user.IsAuthorized || CheckSecurity(RightAt(RightsArea::Globals, position), user)) return false;
        Ui().msgBox(QString::fromLatin1(message));
        return true;
    };
    switch (index) {
    case 0:
        // The diary is shown before it is entered; the other panels with an enter step are entered
        // first and appear already loaded.
        showPanel(11, 10);
        diary->enter();
        break;
    case 1:
        tasks->enter();
        showPanel(4, 3);
        break;
    case 2:
        memos->enter();
        showPanel(7, 6);
        break;
    case 3:
        if (refused(5, "You are not authorized to maintain the Quick Viewer Categories.")) return;
        categories->enter();
        showPanel(3, 1);
        break;
    case 4:
        if (refused(6, "You are not authorized to maintain the Master Task List.")) return;
        masters->enter();
        showPanel(5, 2);
        break;
    case 5:
        if (refused(7, "You are not authorized to maintain the Document Links.")) return;
        links->enter();
        showPanel(6, 5);
        break;
    case 9:
        // Only this graph is entered here before it shows. Link 9 then falls through to frame 12
        // with Close button 11.
        logGraph->enter();
        [[fallthrough]];
    default: {
        const auto [frame, close] = kGraphFrames.at(index);
        showPanel(frame, close);
    }
    }
}

void frmQuickViewer::openCardFile(qint32 categoryId) {
    cards->open(categoryId);
    showPanel(2, 0);
}

// Index 4 closes the window by way of closeEvent; any other index leads home, with the dashboard
// refreshed before it is shown.
void frmQuickViewer::cmdClose_Click(int index) {
    if (index == 4) {
        close();
        return;
    }
    // A task list left on another day is set back to today, so it does not reopen on the old date.
    if (index == 3 && !tasks->showingToday()) tasks->cmdToday_Click(0);
    if (index == 6) memos->leave();
    App().LastActivityTime = Clock::now();
    refreshDashboard();
    showPanel(1, 4);
}

void frmQuickViewer::closeEvent(QCloseEvent* event) {
    // A memo opened and not yet answered keeps the window open until the reader says
    // whether it was read.
    if (frames->currentWidget() == memos && memos->awaitingConfirmation()) {
        Ui().msgBox(QStringLiteral("Please indicate whether or not you have read the document.  Thank you."));
        // Close events start out accepted, so returning without this would still close the window.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The one caller has already checked the index against kPrints, so the default case receives only
// 5, 6 and 7, which the document links panel tells apart itself.
QuickViewerListPrint frmQuickViewer::printValue(int index) const {
    switch (index) {
    case 0: return tasks->printValue();
    case 1: return cards->printValue();
    case 4: return diary->printValue();
    default: return links->printValue(index);
    }
}

void frmQuickViewer::imgPrint_DblClick(int index) {
    if (PrintBusy || !kPrints.count(index)) return;
    const PrintImage& image = kPrints.at(index);
    if (!ReportOffered(*image.report)) return;
    PrintBusy = true;
    try {
        // The value is gathered inside the try as well, so a failure while reading the panel's
        // data also ends quietly and the busy flag is cleared below.
        RequestPrint(*image.report, printValue(index), this, QString::fromLatin1(image.caption));
    } catch (const std::exception&) {
        // A request that fails prints nothing; the pictures keep working.
    }
    PrintBusy = false;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmQuickViewer.cpp"
