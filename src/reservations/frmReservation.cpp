/*
 * Builds the window's frame (heading, tab strip, one page per tab, Close) and opens it from the
 * request it was given. The pages get a reference to the window, whose handlers then work on
 * controls held in its own members. Tabs go by number rather than by strip position: a click
 * passes the rights check, then the entry work, then the change of page. Code that fills a box or
 * moves the strip raises m_quiet meanwhile, so that the change handlers stay still; where a
 * handler is meant to run, the value is set without it.
 */
#include "reservations/frmReservation.h"

#include "app/AppState.h"
#include "app/OwnNames.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/frmLogbook.h"
#include "reservations/frmReservationPanes.h"
#include "security/Logon.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Ties a caption to the number by which the page class, picFrame and the rights check are chosen.
struct TabDef {
    int number;
    const char* caption;
};
const TabDef kTabs[] = {{1, "Reservations"},
                        {2, "Report Writer"},
                        {3, "Name Search"},
                        {4, "Unavailability/Wait List"},
                        {5, "Define Reservation Items"},
                        {6, "Define Row Limits"},
                        {7, "SignUp Sheets"}};
} // namespace

// The order counts: the date boxes exist before the pages, because the booking page puts boxes 0
// and 9 into its layout, and Form_Load comes last because it fills controls that the pages create.
frmReservation::frmReservation(const ReservationRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName("frmReservation");
    lblCaption9 = titleLabel(this, "lblCaption(9)", "The Brevane Reservation Application");
    imgLogbook = new QToolButton(this);
    imgLogbook->setObjectName("imgLogbook");
    imgLogbook->setText("Logbook");
    ShowPicture(imgLogbook, Picture::Logbook, "Open the Logbook");
    imgLogbook->setVisible(Launcher::has(win::frmLogbook));
    connect(imgLogbook, &QToolButton::clicked, this, [this] { OpenModal(win::frmLogbook, this, {}); });
    imgIcon = new QToolButton(this);
    imgIcon->setObjectName("imgIcon");
    imgIcon->setText("About");
    ShowPicture(imgIcon, Picture::About, "About Brevane");
    connect(imgIcon, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    // The date boxes of the whole window share one numbering and one handler, which goes by the
    // index: 0 is the booking date, 8 the row-limit date, 9 the booking's through date, 10 the
    // date on the sign-up tab.
    for (int i = 0; i < 11; ++i) {
        txtSelect[size_t(i)] = new QLineEdit(this);
        txtSelect[size_t(i)]->setObjectName(QStringLiteral("txtSelect(%1)").arg(i));
        InstallDateStepKeys(txtSelect[size_t(i)]);
        picDropDown[size_t(i)] = new QToolButton(this);
        picDropDown[size_t(i)]->setObjectName(QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        // textChanged also comes when code sets a different text, so putting a date into box 0
        // loads the day's lists just as typing it does.
        connect(txtSelect[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtSelect_Change(i); });
    }

    tsTab = new QTabBar(this);
    tsTab->setObjectName("tsTab");
    tsTab->setExpanding(false);
    tsTab->setUsesScrollButtons(false);
    frames = new QStackedWidget(this);
    frames->setObjectName("frames");
    for (const TabDef& t : kTabs) {
        tsTab->addTab(QString::fromLatin1(t.caption));
        // Entry i is the number of the tab at strip index i; selectTab and the strip's handler
        // translate through it.
        m_tabNumbers.push_back(t.number);
        QWidget* page = nullptr;
        // Pages 2 to 4 share one class and pages 6 and 7 another, told apart by the number handed
        // over.
        if (t.number == 1) page = new ReservationBookingPage(*this, frames);
        else if (t.number == 5) page = new ReservationSetupPage(*this, frames);
        else if (t.number <= 4) page = new ReservationSearchPage(*this, t.number, frames);
        else page = new ReservationSheetPage(*this, t.number, frames);
        page->setObjectName(QStringLiteral("picFrame(%1)").arg(t.number));
        picFrame[t.number] = page;
        frames->addWidget(page);
    }
    connect(tsTab, &QTabBar::currentChanged, this, [this](int index) {
        if (m_quiet || index < 0 || index >= int(m_tabNumbers.size())) return;
        tsTab_Click(m_tabNumbers[size_t(index)]);
    });
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &frmReservation::cmdClose_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(lblCaption9, 1);
    top->addWidget(imgLogbook);
    top->addWidget(imgIcon);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tsTab);
    layout->addWidget(frames, 1);
    layout->addLayout(bottom);
    resize(1000, 660);
    applyOffered();
    Form_Load(request);
}

// Carries the opener's request into the booking tab in a fixed order: date, list, party, name.
// Choosing a list clears the reservation name and rewrites the cost, so anything put there earlier
// would be lost.
void frmReservation::Form_Load(const ReservationRequest& request) {
    setWindowTitle(QStringLiteral("Reservation Subsystem - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat));
    m_currentTab = 1;
    m_setupInterval = 3;
    m_setupListKind = 0;
    // Goes past the rights check of tsTab_Click, so the window opens on the booking tab whatever
    // the user's tab rights.
    selectTab(1);
    // With the main window's logbook list current only the booking tab is offered.
    if (IsCurrentMainList(MainList::Logbook)) tsTab->hide();
    using From = ReservationRequest::From;
    if (request.from == From::LaunchPad) {
        // Runs txtSelect_Change, which fills the day's lists; none is chosen, as no list has been
        // remembered yet.
        txtSelect[0]->setText(ShortDateText(Clock::today()));
        return;
    }
    if (request.from == From::Logbook) imgLogbook->hide();
    // The date's change refills the lists of its weekday; the opener's list is then chosen.
    txtSelect[0]->setText(request.date);
    // The list of the opener's name; where an older database holds two of that name, none is
    // chosen for the user, and the window says so.
    std::vector<int> found;
    // Compares the stored name, since the shown text may carry a list number, as in "Pool (list
    // 12)".
    for (int i = 0; i < cboAvailType->count(); ++i)
        if (SameName(cboAvailType->itemData(i, kListNameRole).toString(), request.category)) found.push_back(i);
    // Choosing the list runs cboAvailType_Click, which loads it and draws its grid. Without a
    // match the box stays unchosen and no message appears.
    if (found.size() == 1) cboAvailType->setCurrentIndex(found.front());
    if (found.size() > 1)
        Ui().msgBox(QStringLiteral("There are %1 reservation lists named \"%2\" on this day, and which of them this entry "
                                   "means cannot be told.  None was chosen: please choose the list meant among the "
                                   "lists of the day yourself.")
                        .arg(found.size())
                        .arg(request.category.trimmed()));
    if (request.from == From::Group) {
        txtReservation->setText(request.groupName);
        return;
    }
    // cboAvailType_Click sets this caption from the list's RowTotals option, so it tells whether
    // the cost box counts guests. With no list chosen it still reads "Price per Unit:" and the
    // party is left out.
    const bool party = lblCaption[3]->text() == QLatin1String("Number in Party:");
    if (party && !request.party.isEmpty() && vb::isNumeric(request.party)) txtCost->setText(request.party);
    // Smith, Ann with a party of 4 becomes "Smith, Ann (Party of 4)"; a cost box still at "0" adds
    // nothing.
    QString name = request.lastName + QStringLiteral(", ") + request.firstName;
    if (party && txtCost->text() != QLatin1String("0"))
        name += QStringLiteral(" (Party of ") + txtCost->text() + QStringLiteral(")");
    txtReservation->setText(name);
}

// Moves strip and page together without running tsTab_Click. A refused click needs it too, because
// the strip has by then moved to the refused tab.
void frmReservation::selectTab(int n) {
    for (size_t i = 0; i < m_tabNumbers.size(); ++i)
        if (m_tabNumbers[i] == n) {
            m_quiet = true;
            tsTab->setCurrentIndex(int(i));
            m_quiet = false;
        }
    if (picFrame.count(n)) frames->setCurrentWidget(picFrame[n]);
}

void frmReservation::tsTab_Click(int n) {
    if (m_tabSwitchBusy || n == m_currentTab) return;
    const UserState& user = App().User;
    // Nobody logged on (after an idle log-off) may use no tab but the one on show.
    bool allowed = false;
    // A user marked IsAuthorized or IsRestricted and the guest viewer pass for whichever tab was
    // clicked; others need the right n + 15, so tab 4 asks for right 19.
    if (!user.CurrentConcierge.trimmed().isEmpty())
        allowed = user.IsAuthorized || user.IsRestricted || user.CurrentConcierge == kGuestViewer ||
                  CheckSecurity(RightAt(RightsArea::Others, n + 15), user);
    if (!allowed) {
        Ui().msgBox(QStringLiteral("You are not authorized to access this tab."), vb::vbOKOnly);
        selectTab(m_currentTab);
        return;
    }
    m_tabSwitchBusy = true;
    // A standard exception let through here would leave m_tabSwitchBusy set, and later clicks on
    // the strip would be ignored.
    try {
        enterTab(n);
    } catch (const std::exception&) {
        // The switch goes on whatever its entry work met.
    }
    selectTab(n);
    m_currentTab = n;
    m_tabSwitchBusy = false;
}

// What a tab does as it is entered: the combos of the look-up tabs are filled once, the
// others refill theirs.
void frmReservation::enterTab(int n) {
    switch (n) {
    case 2:
        // Empty means not yet filled or not readable last time, so a failed read is tried again at
        // the next entry.
        if (cboCategory->count() == 0) fillAllLists(cboCategory);
        break;
    case 4:
        if (cboCategoryU->count() == 0) fillAllLists(cboCategoryU);
        break;
    case 5:
        fillResTypes();
        cmdClear_Click(0);
        break;
    case 6: {
        // GetResTypes takes its selection as text: "Row" here, an empty string in fillAllLists, a
        // date in fillAvailTypes.
        const auto lists = GetResTypes(QStringLiteral("Row"));
        if (!lists) break;
        m_quiet = true;
        cboRowType->clear();
        for (const ResTypeEntry& e : *lists) cboRowType->addItem(e.name, e.id);
        // Qt makes the first entry added to an empty box current; this takes that choice back.
        cboRowType->setCurrentIndex(-1);
        m_quiet = false;
        break;
    }
    case 7:
        fillSheets();
        // Row 0 is the heading, so fewer than two rows means no document is listed yet.
        if (grdDocument->rows() < 2) fillDocuments();
        if (txtSelect[10]->text().trimmed().isEmpty()) txtSelect[10]->setText(ShortDateText(Clock::today()));
        break;
    default:
        break;
    }
}

void frmReservation::fillAllLists(QComboBox* box) {
    const auto lists = GetResTypes(QString());
    // Read before the box is cleared: after a failure the former entries and choice remain.
    if (!lists) return;
    m_quiet = true;
    box->clear();
    for (const ResTypeEntry& e : *lists) box->addItem(e.name, e.id);
    box->setCurrentIndex(-1);
    m_quiet = false;
}

void frmReservation::listTypesChanged(qint32 changedList) {
    // The search tabs' boxes, filled once as their tabs are entered: filled again now, with
    // their choice kept quietly (their results stay as searched).
    for (QComboBox* box : {cboCategory, cboCategoryU}) {
        if (box->count() == 0) continue;
        // The choice is kept by list ID, so it survives a rename or a new order; a list that is
        // gone leaves the box unchosen.
        const QVariant chosen = box->currentIndex() >= 0 ? box->currentData() : QVariant();
        fillAllLists(box);
        const int again = chosen.isValid() ? box->findData(chosen) : -1;
        m_quiet = true;
        box->setCurrentIndex(again);
        m_quiet = false;
    }
    // The booking tab: the lists offered on its date, the chosen one kept while offered.
    if (!ReadDateText(txtSelect[0]->text()).isValid()) return;
    const qint32 shown = m_list ? m_list->type.id : 0;
    if (!fillAvailTypes()) return;
    m_quiet = true;
    const int again = shown ? cboAvailType->findData(shown) : -1;
    cboAvailType->setCurrentIndex(again);
    m_quiet = false;
    if (shown && again < 0) {
        // The list shown is no longer offered on this day.
        m_bookingListId = 0;
        emptyGrid();
        // Must run while m_list is still set: it asks there whether the cost box goes back to "0".
        cmdClearRes_Click();
        hideRowFigures();
        m_list.reset();
        for (QComboBox* c : {cboVenue, cboFrom, cboThrough}) c->clear();
    } else if (shown && (changedList == 0 || changedList == shown)) {
        // The choice was restored quietly, so the reload is called directly. It also clears a
        // booking entry in progress, which may rest on the former items or price.
        cboAvailType_Click();
    }
}

void frmReservation::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

void frmReservation::picDropDown_Click(int index) {
    OpenCalendarFor(txtSelect[size_t(index)]);
    // On the row-limit tab the limit of the first row is typed next.
    if (index == 8) {
        txtRowLimit->setFocus();
        txtRowLimit->selectAll();
    }
}


// IDs are carried as label text; text that is no number reads as 0, which stands for none.
qint32 frmReservation::number(const QLabel* label) const { return label->text().trimmed().toInt(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmReservation.cpp"
