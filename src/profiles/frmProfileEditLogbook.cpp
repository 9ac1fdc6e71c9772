// The profile editor's links to the rest of the desk: the group combo's run that turns a
// group's logbook templates into the guest's entries (offered once the groups area registers
// its creator), the "Group Logs" page, the "Logbook Entries" page with the current or archived
// entries of the guest and the logbook window opened on one of them or on a new one, and the
// trip history laid over the indicators.
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileTrips.h"
#include "requests/frmLogbook.h"
#include "security/Rights.h"

#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace brv {

namespace {

// Ties the open profile to its group links, logbook entries and trips. setupLogbookPages wires the
// controls, and loadLinkedPages refills the lists once the editor holds a stored profile. The
// grids keep row 0 as header and carry record ids in a column of their own, from which later
// clicks take them. Two button captions double as state: cmdWhich tells current from archived
// entries, and cmdTrips, compared with the constant below, tells indicators from trips. Work on
// the logbook itself is handed over in a request to a modal window.
const QString kShowTrips = QStringLiteral("Show Trip History");

// A stored "yyyy/mm/dd" in the user's short date; the text as stored when it is no such date.
QString shortDate(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? ShortDateText(d) : stored;
}

// Whether the logbook window is open already (the editor was opened from it).
bool logbookOpen() {
    // topLevelWidgets also returns hidden windows, so a logbook window that exists but is not
    // shown must not count as open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == win::frmLogbook.text() && w->isVisible()) return true;
    return false;
}

} // namespace

// Needs the pages built, as it uses their controls, and must run once per editor: a second run
// would connect the handlers again and each click would act twice.
void frmProfileEdit::setupLogbookPages() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTrips, optSort[0], optSort[1], cmdWhich, cmdRefresh, cmdGroupLog})
        w->setEnabled(true);
    imgLogbook->setEnabled(Launcher::has(win::frmLogbook));
    // setChecked does not emit clicked, so this marks the default choice without running a sort.
    optSort[0]->setChecked(true);
    cmdGroupLog->setToolTip("Create the Associated Group Logbook Entries");
    // activated comes only from a choice by the user, not from setCurrentIndex, so a group set
    // from code does not mark the profile changed by this route.
    connect(cboGroupName, qOverload<int>(&QComboBox::activated), this, &frmProfileEdit::cboGroupName_Click);
    // A group chosen by typing is chosen as by a click.
    InstallKeyPressFilter(cboGroupName, [this](int& key) {
        // The index is compared before and after, so a key that leaves the choice as it was does
        // not mark the profile changed.
        const int before = cboGroupName->currentIndex();
        ComboTypeAhead(cboGroupName, key);
        if (cboGroupName->currentIndex() != before) cboGroupName_Click();
    });
    connect(cmdGroupLog, &QPushButton::clicked, this, &frmProfileEdit::cmdGroupLog_Click);
    for (int i = 0; i < 2; ++i) connect(optSort[i], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
    connect(cmdWhich, &QPushButton::clicked, this, &frmProfileEdit::cmdWhich_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmProfileEdit::cmdRefresh_Click);
    connect(grdLogbook, &FlexGrid::doubleClicked, this, &frmProfileEdit::grdLogbook_DblClick);
    connect(imgLogbook, &QPushButton::clicked, this, &frmProfileEdit::imgLogbook_DblClick);
    connect(cmdTrips, &QPushButton::clicked, this, &frmProfileEdit::cmdTrips_Click);
}

// The id serves only as a guard; the fills read profileId(), so the editor must already hold the
// new profile. The group combo must be set as well, because applyGroupRule reads it. With an id of
// 0 or less the panels are left as they are.
void frmProfileEdit::loadLinkedPages(qint32 id) {
    if (id <= 0) return;
    // No card of the previous profile stays picked.
    lblProfileCCID->setText("0");
    CloseCardView();
    picCCViewH->hide();
    fillCards();
    fillGroupLinks();
    applyGroupRule();
    fillLogbook();
    // isHidden tells whether the grid itself was hidden, not whether its tab is in front, so an
    // open trip view is refreshed even while another page covers it.
    if (!grdTrips->isHidden()) fillTrips();
}

// ---- Group links -------------------------------------------------------------------------------

void frmProfileEdit::fillGroupLinks() {
    grdGroupLogs->setRows(1);
    for (const GroupLinkRow& link : GetProfileGL(profileId())) {
        const int r = grdGroupLogs->rows();
        grdGroupLogs->setRows(r + 1);
        // Column 0 shows the date in the user's format, while column 4 keeps the stored text,
        // which optSort_Click needs for sorting.
        grdGroupLogs->setTextMatrix(r, 0, shortDate(link.CreationDate));
        grdGroupLogs->setTextMatrix(r, 1, link.GroupName);
        grdGroupLogs->setTextMatrix(r, 3, QString::number(link.ProfileGLID));
        grdGroupLogs->setTextMatrix(r, 4, link.CreationDate);
    }
}

// Decides whether the run can be offered and whether it was already made. It depends on the stored
// profile and the chosen group, so it runs again on each load and each change of group.
void frmProfileEdit::applyGroupRule() {
    lblGroupLog->clear();
    // The run is offered once the groups area makes entries, for a stored profile, to users
    // who may change things, and for a chosen group.
    if (!HasGroupLogCreator() || App().User.IsReadOnly || profileId() <= 0 || cboGroupName->currentIndex() < 0) {
        cmdGroupLog->hide();
        return;
    }
    cmdGroupLog->show();
    // An empty answer means no link between this profile and group, which leaves the button
    // enabled. A date disables it, so the same group is not run twice, and is shown beside it.
    const QString linked = CheckForGroupDate(profileId(), cboGroupName->currentData().toInt());
    cmdGroupLog->setEnabled(linked.isEmpty());
    if (!linked.isEmpty()) lblGroupLog->setText("<- Created " + shortDate(linked));
}

void frmProfileEdit::cboGroupName_Click() {
    applyGroupRule();
    markChanged();
}

// Checks the right, then that the group has templates, and only then gathers the request and runs
// it. The result's parts are handled one by one, so a run that was only partly done still
// refreshes what it changed.
void frmProfileEdit::cmdGroupLog_Click() {
    if (!passes(right::profiles::CreateMaintainGroupLogs)) {
        Ui().msgBox("You are not authorized to Create Group Logbook Entries.");
        return;
    }
    if (cboGroupName->currentIndex() < 0) return;
    const qint32 groupId = cboGroupName->currentData().toInt();
    const ProfileGroupReads& groups = GetProfileGroupReads();
    // The count function may be unset; that is taken as zero templates and ends in the same
    // message as an empty group.
    const qint32 templates = groups.countGroupLogs ? groups.countGroupLogs(groupId) : 0;
    if (templates <= 0) {
        Ui().msgBox("No Logbook Entries are available for this group.");
        return;
    }
    GroupLogRunRequest request;
    request.profileId = profileId();
    request.groupId = groupId;
    request.firstName = txtFirstName->text();
    request.lastName = txtLastName->text();
    // The arrival date comes from the first indicator of that type in the grid, as text. The grid
    // is read even while the trips cover it; without such a row the request keeps its default
    // date.
    for (int r = 1; r < grdProfiler->rows(); ++r)
        if (grdProfiler->textMatrix(r, 0) == QLatin1String("Arrival Date")) {
            request.arrivalDate = grdProfiler->textMatrix(r, 1);
            break;
        }
    const GroupLogRunResult result = RunGroupLogEntries(request);
    // Only a complete run closes the button; after a partial one it stays enabled for another
    // attempt.
    if (result.complete) {
        cmdGroupLog->setEnabled(false);
        lblGroupLog->setText("<-  Created " + ShortDateText(Clock::today()));
    }
    if (result.linked) fillGroupLinks();
    // The message sends the user to the Logbook Entries tab: it lists the new entries.
    if (result.made > 0) fillLogbook();
    Ui().msgBox(QString::number(result.made) + " Logbook Entries have been created for " + txtFirstName->text() + " " +
                txtLastName->text() + "\n\nClick on the Logbook Entries tab to view the entries and \n" +
                "to add any additional information specific to this guest.");
}

// Sorts the rows already in the grid without reading them again. The order vector holds data rows
// counted from 0, so each grid access adds 1 to skip the header.
void frmProfileEdit::optSort_Click(int index) {
    const int dataRows = grdGroupLogs->rows() - 1;
    if (dataRows < 1 || index < 0 || index > 1) return;
    std::vector<int> order(size_t(dataRows), 0);
    for (int i = 0; i < dataRows; ++i) order[size_t(i)] = i;
    // Newest first by the stored date, or by group name.
    const int column = index == 0 ? 4 : 1;
    // Stored dates run year, month, day, so comparing them as text puts them in date order:
    // "2024/11/02" comes after "2024/03/15". For stored dates 2023/05/01, 2024/01/10 and
    // 2023/05/01 the order becomes 1, 0, 2; the stable sort keeps the two equal rows in their
    // earlier sequence.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int cmp = grdGroupLogs->textMatrix(a + 1, column).compare(grdGroupLogs->textMatrix(b + 1, column), Qt::CaseInsensitive);
        return index == 0 ? cmp > 0 : cmp < 0;
    });
    grdGroupLogs->reorderRows(order);
}

// ---- Logbook entries ---------------------------------------------------------------------------

void frmProfileEdit::fillLogbook() {
    grdLogbook->setRows(1);
    // The rows are about to be replaced, so the highlight of an earlier pick would no longer point
    // at its entry.
    grdLogbook->setHighLight(false);
    const qint32 id = profileId();
    if (id <= 0) return;
    // The button's caption selects the list: "Current" passes false, and any other text passes
    // true for the archived entries.
    for (const ProfileLogbookRow& e : GetProfileLB(id, cmdWhich->text() != QLatin1String("Current"))) {
        const int r = grdLogbook->rows();
        grdLogbook->setRows(r + 1);
        grdLogbook->setTextMatrix(r, 0, shortDate(e.ReferDate));
        grdLogbook->setTextMatrix(r, 1, e.EntryType);
        grdLogbook->setTextMatrix(r, 2, e.GroupName);
        grdLogbook->setTextMatrix(r, 4, QString::number(e.LogID));
        // The colour is optional; an entry without one keeps the grid's own text colour.
        if (e.Color)
            for (int c = 0; c <= 3; ++c) grdLogbook->setCellForeColor(r, c, vb::colorFromNumber(*e.Color));
    }
    grdLogbook->widenColumnsToContents(2);
}

void frmProfileEdit::cmdWhich_Click() {
    grdLogbook->setRows(1);
    // The caption names the list on show, not the one a click leads to. It must change before the
    // refill, because fillLogbook reads it.
    cmdWhich->setText(cmdWhich->text() == QLatin1String("Current") ? "Archive" : "Current");
    fillLogbook();
}

void frmProfileEdit::cmdRefresh_Click() { fillLogbook(); }

void frmProfileEdit::grdLogbook_DblClick() {
    if (!passes(right::profiles::MaintainLogbookEntries)) {
        Ui().msgBox("You are not authorized to maintain Logbook Entries.");
        return;
    }
    if (grdLogbook->rows() < 2) return;
    int row = grdLogbook->mouseRow();
    if (row < 1 || row >= grdLogbook->rows()) row = grdLogbook->row();
    if (row < 1) return;
    grdLogbook->setHighLight(true);
    grdLogbook->setRow(row);
    grdLogbook->setCol(0);
    grdLogbook->setColSel(grdLogbook->cols() - 1);
    // The id is noted before the check for an open logbook, so it is set even when that check
    // stops the opening.
    lblLogBookID->setText(grdLogbook->textMatrix(row, 4));
    if (logbookOpen()) {
        Ui().msgBox("To RETURN to the Logbook Panel please press the Close button.  Thank you.");
        return;
    }
    LogbookOpenRequest request;
    request.logId = lblLogBookID->text().toInt();
    request.archive = cmdWhich->text() != QLatin1String("Current");
    request.opener = Opener::Profile;
    // The window gets the ids of all listed entries in grid order, so it can step through them as
    // the user sees them after the last fill.
    for (int r = 1; r < grdLogbook->rows(); ++r) request.stepIds.append(grdLogbook->textMatrix(r, 4).toInt());
    // The ids start at grid row 1 but the list counts from 0: a double-click on row 3 gives index
    // 2.
    request.stepIndex = row - 1;
    {
        // The inner block ends the opener's flag as soon as OpenModal returns, before the button
        // below is touched.
        const FlaggedOpenerScope flagged(Opener::Profile);
        OpenModal(win::frmLogbook, this, request);
    }
    // The list is not refilled here; Refresh becomes the default button instead.
    cmdRefresh->setDefault(true);
}

// Opens the logbook for a new entry: the request carries the guest's details in place of an entry
// id. Names, unit, group and indicators are taken from the controls as they stand, whether saved
// or not.
void frmProfileEdit::imgLogbook_DblClick() {
    if (!Launcher::has(win::frmLogbook) || profileId() <= 0) return;
    if (logbookOpen()) {
        Ui().msgBox("To RETURN to the Logbook Panel please press the Close button.  Thank you.");
        return;
    }
    lblLogBookID->setText("0");
    LogbookProfileEntry guest;
    guest.profileId = profileId();
    guest.lastName = txtLastName->text();
    guest.firstName = txtFirstName->text();
    guest.salutation = cboSalutation->currentIndex() >= 0 ? cboSalutation->currentText() : QString();
    // The unit is passed only where its box is in use. isHidden looks at the box's own setting, so
    // the result does not depend on which window or page is in front.
    if (!txtUnit->isHidden()) guest.unit = txtUnit->text();
    // Group id 0 stands for no group chosen.
    guest.groupId = cboGroupName->currentIndex() >= 0 ? cboGroupName->currentData().toInt() : 0;
    for (int r = 1; r < grdProfiler->rows(); ++r)
        guest.indicators.append({grdProfiler->textMatrix(r, 0), grdProfiler->textMatrix(r, 1)});
    LogbookOpenRequest request;
    request.opener = Opener::Profile;
    request.profile = guest;
    const FlaggedOpenerScope flagged(Opener::Profile);
    OpenModal(win::frmLogbook, this, request);
}

// ---- Trips ---------------------------------------------------------------------------------------

void frmProfileEdit::cmdTrips_Click() {
    // The caption names what the next click will show, so the trips are wanted exactly when it
    // still reads kShowTrips.
    const bool show = cmdTrips->text() == kShowTrips;
    grdTrips->setVisible(show);
    grdProfiler->setVisible(!show);
    // The trips are read each time they are shown; loadLinkedPages refreshes them only while they
    // are open.
    if (show) fillTrips();
    // The indicator buttons come back only for users who may maintain indicators.
    const bool indicatorButtons = !show && passes(right::profiles::MaintainIndicators);
    for (QPushButton* b : {cmdAddXP, cmdChangeXP, cmdDeleteXP}) b->setVisible(indicatorButtons);
    cmdTrips->setText(show ? "Show Profile Indicators" : kShowTrips);
}

// The dates go into the grid as the rows deliver them, without shortDate. The record id stands in
// column 4, and column 3 is left unfilled.
void frmProfileEdit::fillTrips() {
    grdTrips->setRows(1);
    for (const TripRow& t : GetTripHistory(profileId())) {
        const int r = grdTrips->rows();
        grdTrips->setRows(r + 1);
        grdTrips->setTextMatrix(r, 0, t.Confirmation);
        grdTrips->setTextMatrix(r, 1, t.ArrivalDate);
        grdTrips->setTextMatrix(r, 2, t.DepartureDate);
        grdTrips->setTextMatrix(r, 4, QString::number(t.ProfileTHID));
    }
}

ProfileGroupLogsPage::ProfileGroupLogsPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrame(2)");
    w.grdGroupLogs = named(new FlexGrid(this), "grdGroupLogs");
    auto* l = new QVBoxLayout(this);
    l->addWidget(w.grdGroupLogs, 1);
    auto* b = new QHBoxLayout;
    b->addWidget(new QLabel("Sort by:", this));
    // Both radio buttons have this page as parent, which makes Qt treat them as one exclusive
    // pair. Their indexes are the ones optSort_Click takes: 0 for date, 1 for name.
    w.optSort[0] = named(new QRadioButton("Creation Date", this), "optSort(0)");
    w.optSort[1] = named(new QRadioButton("Group Name", this), "optSort(1)");
    b->addWidget(w.optSort[0]);
    b->addWidget(w.optSort[1]);
    b->addStretch();
    l->addLayout(b);
}

ProfileLogbookPage::ProfileLogbookPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrame(3)");
    w.grdLogbook = named(new FlexGrid(this), "grdLogbook");
    // The starting caption makes the first fill list the current entries. fillLogbook and
    // cmdWhich_Click compare this exact text, so it cannot be reworded here alone.
    w.cmdWhich = named(new QPushButton("Current", this), "cmdWhich");
    w.cmdRefresh = named(new QPushButton("Refresh", this), "cmdRefresh");
    auto* l = new QVBoxLayout(this);
    l->addWidget(w.grdLogbook, 1);
    auto* b = new QHBoxLayout;
    b->addWidget(w.cmdWhich);
    b->addWidget(w.cmdRefresh);
    b->addStretch();
    l->addLayout(b);
}

} // namespace brv
