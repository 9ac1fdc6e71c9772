// The Logbook tab's search: the count guard of an unfiltered list, the selection of the tab's
// controls, the search into the list read a page at a time, the opening of a listed entry, the
// add button, and the start on today's entries at a logon.
#include "logbook/LogbookPageUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/clsMousePtr.h"
#include "logbook/CategoryListsUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListUi.h"
#include "logbook/LogbookSearch.h"
#include "logbook/LogbookSelection.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmLogbook.h"
#include "security/DeclaredRights.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brv {

namespace {

void stampActivityLogbookPageSearch() { App().LastActivityTime = Clock::now(); }

// The profile mark the logbook list appends to a profiled guest's name: "(V)" of "Adams (V)".
// The cancelled mark "(CXL)" is not a profile's.
QString profileMarkOf(const QString& firstCell) {
    // "Adams (V)" gives "(V)", and "Adams  (CXL) (V)" also gives "(V)" because the last bracket
    // counts. "Adams  (CXL)" and plain "Adams" give an empty text, as does a name with a bracket
    // that is not at its end.
    const QString name = firstCell.trimmed();
    const qsizetype open = name.lastIndexOf('(');
    if (!name.endsWith(')') || open < 0) return QString();
    const QString mark = name.mid(open);
    return mark == QLatin1String("(CXL)") ? QString() : mark;
}

} // namespace

// ---- Search ----------------------------------------------------------------------------------------

void LogbookPage::SearchList() {
    AppState& app = App();
    // With nobody logged on, the logon is called up and this search is dropped; it is not taken up
    // again here.
    if (app.User.CurrentConcierge.trimmed().isEmpty()) {
        host.logOn();
        return;
    }
    clsMousePtr hourglass;
    stampActivityLogbookPageSearch();
    if (FlexGrid* current = MainWindowLists::currentListGrid()) current->setHighLight(false);
    // RunLogbookSearch reads this label back as the entry to show, so resetting it makes a new
    // search start on the first row instead of the entry opened last.
    MainWindowLists::setIdLabel(MainIdLabel::Logbook, QStringLiteral("0"));
    LogListKind = QStringLiteral("Search");
    LogbookCriteria criteria;
    // A search by LogID needs neither the count guard nor the tab's other selections.
    // LastLogbookCriteria keeps the earlier search's value.
    if (LogSelectBy == 8) {
        const std::optional<qint32> id = LogbookIdOf(txtLogSearch->text());
        if (!id) {
            Ui().msgBox(QStringLiteral("Please enter the Logbook ID number."));
            return;
        }
        criteria.selectBy = LogbookCriteria::SelectBy::LogID;
        criteria.logId = *id;
    } else {
        // The guard applies when none of these controls narrows the list; one narrowing choice is
        // enough to skip the count. An index of 0 or less in the profile types counts as no
        // choice, while the category has none only at -1.
        if (LogStatusIndex == 2 && LogSelectBy == 7 && cboSearchProfileTypes->currentIndex() <= 0 &&
            cboCategory->currentIndex() == -1 && LogDateFrame == 2) {
            // Whether the count passes the limits is read without counting a large logbook
            // through; the refusal, which shows the count, counts it all.
            const bool archive = cmdWhich->text() != QLatin1String("Current");
            // Counting up to 1001 is enough to tell that the limit of 1000 is passed. A result of
            // 700 is exact and goes into the question below, 300 runs the search without asking,
            // and 1001 leads to the full count for the refusal.
            qint32 n = GetLogbookCountUpTo(archive, 1001, App().User);
            if (n > 1000) n = GetLogbookCount(archive, App().User);
            const QString count = QString::number(n);
            if (n > 1000) {
                Ui().msgBox("There are " + count +
                            " entries in the Logbook\r meeting the selection requirements.\r Please refine your selection criteria");
                return;
            }
            if (n > 500 && Ui().msgBox("There are " + count +
                                           " entries in the Logbook\r meeting the selection requirements.\r Shall we list them all?",
                                       vb::vbYesNo) != vb::vbYes)
                return;
        }
        const QString selection = BuildSelectionString();
        // A caption left from an earlier search would make RunLogbookSearch read the whole list
        // instead of pages.
        DataElementCaption.clear();
        // The page's BuildSelectionString has already shown the warning and set the focus, so a
        // refusal just ends the search. Otherwise it has stored the new criteria in
        // LastLogbookCriteria, from where they are taken next.
        if (selection.trimmed() == QLatin1String("Oops")) return;
        criteria = LastLogbookCriteria;
    }
    RunLogbookSearch(LogSortCode, LogDateFrame, criteria);
}

// Chooses between two ways of reading: pages fetched on demand, or the complete list with an early
// first screen. It takes the archive choice, the element and the entry to show from the controls
// and the ID label at the moment of the call, so these must be set beforehand.
void LogbookPage::RunLogbookSearch(int sortCode, int dateFrame, const LogbookCriteria& criteria) {
    LogbookSearch search;
    search.criteria = criteria;
    search.sortOrder = sortCode;
    search.dateMode = dateFrame;
    // Any caption other than "Current" means the archive; the same test is used when the count is
    // guarded and when an entry is opened.
    search.archive = cmdWhich->text() != QLatin1String("Current");
    App().Handover.LogbookArchive = search.archive;
    // The element counts only with its box checked and a category chosen; otherwise it stays empty
    // and the list can be paged.
    if (chkElement->isChecked() && cboCategory->currentIndex() >= 0) search.element = cboCategory->currentText();
    search.dataElementCaption = DataElementCaption;
    search.shownLogId = MainWindowLists::idLabel(MainIdLabel::Logbook).toInt();
    FlexGrid& grid = *grdSearch2;
    // The list is read a page at a time as the user scrolls, unless its rows depend on the
    // entries' whole notes.
    if (search.element.isEmpty() && search.dataElementCaption.isEmpty()) {
        // Without pages the grid is not touched, and the former rows stay.
        if (std::unique_ptr<LogbookPages> pages = OpenLogbookPages(search, App().User))
            ShowLogbookPages(grid, std::move(pages), search.shownLogId, [this](const QString& text) { host.showStatus(text); });
        return;
    }
    // A long list shows its first screen while the rest is read.
    bool firstShown = false;
    // The callback captures local variables by reference, so it may be called only while
    // GetTheLogEntries is running.
    const LogbookFirstRows first{grid.rowsOnScreen(), [&](const std::vector<LogbookListRow>& rows) {
                                     ShowFirstLogbookRows(grid, rows);
                                     firstShown = true;
                                 }};
    const std::optional<LogbookList> list = GetTheLogEntries(search, App().User, first);
    if (!list) {
        // Part of a list that could not be read whole is no answer.
        if (firstShown) grid.setRows(grid.fixedRows());
        return;
    }
    // Replaces the first screen with the complete list and sets the selection and the status,
    // which the early rows did without.
    FillLogbookGrid(grid, *list, [this](const QString& text) { host.showStatus(text); });
}

QString LogbookPage::BuildSelectionString() {
    // The qualifier picks the free function, which works on the tab's values; the member of the
    // same name would hide it.
    const LogbookSelection selection = brv::BuildSelectionString(TabValues());
    SelectionDescription = selection.description;
    if (selection.shownText) txtLogSearch->setText(*selection.shownText);
    if (selection.outcome == LogbookSelection::Outcome::Refused) {
        Ui().msgBox(selection.warning, vb::vbExclamation);
        switch (selection.focus) {
        case SelectionFocus::DateTo: datepickLogTo->setFocus(); break;
        case SelectionFocus::SelectCombo: cboSelect2->setFocus(); break;
        case SelectionFocus::SearchText: txtLogSearch->setFocus(); break;
        case SelectionFocus::None: break;
        }
    } else {
        // Stored only for an accepted selection, so a refused one leaves the last usable criteria
        // in place. The description above is replaced in both cases.
        LastLogbookCriteria = selection.criteria;
    }
    return selection.outcomeText();
}

void LogbookPage::optAccess_Click(int index) {
    try {
        // The rows belong to the former choice, so the list is emptied before the selection
        // changes.
        MainWindowLists::ClearCurrentList();
        selectByChanged(index);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("optAccess_Click"), QStringLiteral("frmSearch"), asProcError(e));
    }
}

// ---- Entries ---------------------------------------------------------------------------------------

void LogbookPage::openEntry(int row) {
    App().Handover.CurrentContactID = 0;
    LogbookOpenRequest request;
    request.archive = cmdWhich->text() != QLatin1String("Current");
    FlexGrid* grid = grdSearch2;
    // A row outside the data rows, such as the heading row 0 that the add button passes, opens the
    // window without a listed entry and without steps.
    if (row >= grid->fixedRows() && row < grid->rows()) {
        constexpr int idColumn = 10;
        request.logId = grid->textMatrix(row, idColumn).toInt();
        request.profileType = profileMarkOf(grid->textMatrix(row, 0));
        // The window steps through the whole list, not only the rows read so far.
        grid->fetchAllRows();
        request.stepIds.reserve(grid->rows() - grid->fixedRows());
        for (int r = grid->fixedRows(); r < grid->rows(); ++r) request.stepIds.append(grid->textMatrix(r, idColumn).toInt());
        // Steps count from 0 at the first data row: with one heading row, grid row 5 is step 4,
        // which matches the order in which stepIds was filled.
        request.stepIndex = row - grid->fixedRows();
    }
    MainWindowLists::setIdLabel(MainIdLabel::Logbook, QString::number(request.logId));
    OpenModal(win::frmLogbook, host.window(), request);
}

void LogbookPage::pbNewLogEntry_Click() {
    const UserState& user = App().User;
    stampActivityLogbookPageSearch();
    auto say = [](const QString& text) { Ui().msgBox(text); };
    if (!Launcher::has(win::frmLogbook)) return;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User))
        return say(RightRefusal(right::logbook::AddMaintainLogbookEntry));
    if (user.CurrentConcierge == QLatin1String("Guest Viewer"))
        return say("As a Guest Viewer you are not\rauthorized to add\rinformation to the logbook.");
    // The tab is put back to the current logbook before the window opens, because openEntry takes
    // the archive choice from cmdWhich's text.
    MainWindowLists::ClearCurrentList();
    cmdWhich->setText(QStringLiteral("Current"));
    App().Handover.LogbookArchive = false;
    cboCategory->setCurrentIndex(-1);
    MainWindowLists::setIdLabel(MainIdLabel::Logbook, QStringLiteral("0"));
    openEntry(0);
    // Stamped a second time when openEntry returns, so that time spent in the entry window counts
    // as activity.
    stampActivityLogbookPageSearch();
}

void LogbookPage::pbThrough_Click() {
    // Makes the range a single day by copying the start date to the end, then puts the focus on
    // the search button.
    datepickLogTo->setDate(datepickLogFrom->date());
    pbSearch2->setFocus();
}

void LogbookPage::cboSelect2_Click() {
    MainWindowLists::ClearCurrentList();
    // Enter then starts the search with the new choice.
    host.setDefaultButton(pbSearch2);
}

void LogbookPage::cboSelect2_GotFocus() {
    // A combo box that is not editable has no line edit.
    if (cboSelect2->lineEdit()) cboSelect2->lineEdit()->selectAll();
}

// ---- Logon -----------------------------------------------------------------------------------------

void LogbookPage::LoggedOn() {
    RefillProfileTypes(false);
    GetAllCategories(3, cboCategory, QStringLiteral(" "));
}

void LogbookPage::LogonFinished() {
    // "Start with today": the tab of today's entries, for who may open it.
    if (!GetOption(opt::StartWithToday)) return;
    if (!HoldsRight(App().User, right::tabs::Logbook)) return;
    if (!host.selectTab(MainList::Logbook)) return;
    // Set before the search, which shows the status of whichever list is current.
    SetCurrentMainList(MainList::Logbook);
    optAccess[6]->setChecked(true);
    // Checking a radio button in code does not send Qt's clicked signal, so the click handlers are
    // called directly here and for the status below.
    optAccess_Click(6);
    const int status = GetOption(opt::StartWithTodayAll) ? 2 : 0;
    optStatus[size_t(status)]->setChecked(true);
    optStatus_Click(status);
    cboCategory->setCurrentIndex(-1);
    datepickLogFrom->setDate(Clock::today());
    datepickLogTo->setDate(Clock::today());
    // Comes last because the search reads the access, status, category and dates from the controls
    // set above.
    SearchList();
}

} // namespace brv
