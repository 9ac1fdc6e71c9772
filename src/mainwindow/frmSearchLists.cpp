// The main window's searchable lists: the search of a list, the logbook tab's selection, the
// "Select by" options, what a click, double-click, pointer move or right click does on the
// placed tabs' list grids (what is the list's own, its page decides), the box that shows a
// cell's whole text, and the add buttons.
#include "mainwindow/frmSearch.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListUi.h"
#include "logbook/LogbookSearch.h"
#include "mainwindow/ContactsPageUi.h"
#include "mainwindow/LogbookPageUi.h"
#include "mainwindow/LogbookSelection.h"
#include "mainwindow/ProfilesPageUi.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmContactForm.h"
#include "requests/frmLogbook.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace brv {

namespace {

constexpr int kTwipsSearchLists = FlexGrid::TwipsPerPixel;
constexpr int kProfilesOverlay = 5; // the overlay over the profile list (the Profiles tab's own)
void stampActivitySearchLists() { App().LastActivityTime = Clock::now(); }
bool isGuestViewerSearchLists() { return App().User.CurrentConcierge == QLatin1String("Guest Viewer"); }
QRect toPixels(const QPoint& twips, const QSize& size) {
    return QRect(twips.x() / kTwipsSearchLists, twips.y() / kTwipsSearchLists, size.width() / kTwipsSearchLists, size.height() / kTwipsSearchLists);
}

// The profile mark the logbook list appends to a profiled guest's name: "(V)" of "Adams (V)".
// The cancelled mark "(CXL)" is not a profile's.
QString profileMarkOf(const QString& firstCell) {
    const QString name = firstCell.trimmed();
    const qsizetype open = name.lastIndexOf('(');
    if (!name.endsWith(')') || open < 0) return QString();
    const QString mark = name.mid(open);
    return mark == QLatin1String("(CXL)") ? QString() : mark;
}

} // namespace

// ---- Search ----------------------------------------------------------------------------------------

void frmSearch::pbSearch_Click(int index) {
    // The message page's search belongs to its page, the events' to theirs.
    if (index == 0 || index == 2) SearchList(index);
    else if (index == 3) tabPageProfiles->SearchProfiles();
}

void frmSearch::SearchList(int listIndex) {
    AppState& app = App();
    if (app.User.CurrentConcierge.trimmed().isEmpty()) {
        Logon(true);
        return;
    }
    clsMousePtr hourglass;
    stampActivitySearchLists();
    if (FlexGrid* current = MainWindowLists::currentListGrid()) current->setHighLight(false);
    if (listIndex == 0) {
        tabPageContacts->search();
        return;
    }
    if (listIndex != 2) return;

    LogbookPage* page = tabPageLogbook;
    lblLogBookID->setText(QStringLiteral("0"));
    LogListKind = QStringLiteral("Search");
    LogbookCriteria criteria;
    if (LogSelectBy == 8) {
        const std::optional<qint32> id = LogbookIdOf(page->txtLogSearch->text());
        if (!id) {
            Ui().msgBox(QStringLiteral("Please enter the Logbook ID number."));
            return;
        }
        criteria.selectBy = LogbookCriteria::SelectBy::LogID;
        criteria.logId = *id;
    } else {
        if (LogStatusIndex == 2 && LogSelectBy == 7 && page->cboSearchProfileTypes->currentIndex() <= 0 &&
            page->cboCategory->currentIndex() == -1 && LogDateFrame == 2) {
            // Whether the count passes the limits is read without counting a large logbook
            // through; the refusal, which shows the count, counts it all.
            const bool archive = page->cmdWhich->text() != QLatin1String("Current");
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
        DataElementCaption.clear();
        if (selection.trimmed() == QLatin1String("Oops")) return;
        criteria = LastLogbookCriteria;
    }
    RunLogbookSearch(LogSortCode, LogDateFrame, criteria);
}

void frmSearch::RunLogbookSearch(int sortCode, int dateFrame, const LogbookCriteria& criteria) {
    LogbookPage* page = tabPageLogbook;
    LogbookSearch search;
    search.criteria = criteria;
    search.sortOrder = sortCode;
    search.dateMode = dateFrame;
    search.archive = page->cmdWhich->text() != QLatin1String("Current");
    App().Handover.LogbookArchive = search.archive;
    if (page->chkElement->isChecked() && page->cboCategory->currentIndex() >= 0) search.element = page->cboCategory->currentText();
    search.dataElementCaption = DataElementCaption;
    search.shownLogId = lblLogBookID->text().toInt();
    FlexGrid& grid = *grdSearch[2];
    // The list is read a page at a time as the user scrolls, unless its rows depend on the
    // entries' whole notes.
    if (search.element.isEmpty() && search.dataElementCaption.isEmpty()) {
        if (std::unique_ptr<LogbookPages> pages = OpenLogbookPages(search, App().User))
            ShowLogbookPages(grid, std::move(pages), search.shownLogId, [this](const QString& text) { showStatus(text); });
        return;
    }
    // A long list shows its first screen while the rest is read.
    bool firstShown = false;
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
    FillLogbookGrid(grid, *list, [this](const QString& text) { showStatus(text); });
}

QString frmSearch::BuildSelectionString() {
    LogbookPage* page = tabPageLogbook;
    const LogbookSelection selection = brv::BuildSelectionString(page->TabValues());
    SelectionDescription = selection.description;
    if (selection.shownText) page->txtLogSearch->setText(*selection.shownText);
    if (selection.outcome == LogbookSelection::Outcome::Refused) {
        Ui().msgBox(selection.warning, vb::vbExclamation);
        switch (selection.focus) {
        case SelectionFocus::DateTo: page->datepickLogTo->setFocus(); break;
        case SelectionFocus::SelectCombo: page->cboSelect2->setFocus(); break;
        case SelectionFocus::SearchText: page->txtLogSearch->setFocus(); break;
        case SelectionFocus::None: break;
        }
    } else {
        LastLogbookCriteria = selection.criteria;
    }
    return selection.outcomeText();
}

void frmSearch::optAccess_Click(int index) {
    try {
        ClearCurrentList();
        // Each list's options show and hide its own controls: an option chosen on another
        // tab leaves the logbook's itinerary button with the logbook's own choice.
        const MainList list = CurrentMainList();
        if (list == MainList::Logbook) tabPageLogbook->optAccess_Click(index);
        else if (list == MainList::Contacts) tabPageContacts->selectByChanged(index);
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("optAccess_Click"), objectName(), asProcError(e));
    }
}

// ---- Grids -----------------------------------------------------------------------------------------

void frmSearch::grdSearch_Click(int index) {
    if (SkipNextGridClick) {
        SkipNextGridClick = false;
        return;
    }
    stampActivitySearchLists();
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page || grid->rows() <= grid->fixedRows()) return;
    const int r = grid->mouseRow(), c = grid->mouseCol();
    if (c < 0) return;
    if (r == 0) {
        if (!page->headerSorts(*which, c)) return;
        // A sort orders the whole list, not only the rows read so far.
        grid->fetchAllRows();
        grid->setRow(1);
        grid->setCol(c);
        grid->setRowSel(grid->rows() - 1);
        grid->setColSel(c);
        grid->sortByColumn(c);
        RedrawRowColors(*grid);
        return;
    }
    if (r < 0) return;
    grid->setRow(r);
    grid->setRowSel(r);
    grid->setCol(c);
    grid->setColSel(c);
    showCellText(*grid, r, c, page->cellTextBox(*which, r, c));
    stampActivitySearchLists();
}

void frmSearch::showCellText(FlexGrid& gridShown, int r, int c, const CellTextBox& how) {
    FlexGrid* grid = &gridShown;
    const QString text = grid->textMatrix(r, c);
    OverlayInput in;
    in.textWidth = QFontMetrics(font()).horizontalAdvance(text) * kTwipsSearchLists;
    in.columnWidth = grid->colWidth(c);
    in.wholeNote = how.wholeNote;
    in.alwaysShown = how.messageText;
    const OverlaySize size = OverlaySizeOf(in);
    if (!size.shown) return;
    const QPoint pointer = pointerPosition ? pointerPosition() : mapFromGlobal(QCursor::pos()) * kTwipsSearchLists;
    const QRect gridRect(grid->mapTo(this, QPoint(0, 0)) * kTwipsSearchLists, grid->size() * kTwipsSearchLists);
    if (how.messageText) {
        txtOverlay->hide();
        txtLogBookMsg->setText(text);
        const QSize box(size.width, 1400);
        txtLogBookMsg->setGeometry(toPixels(OverlayPlace(pointer, box, gridRect.right(), std::nullopt), box));
        txtLogBookMsg->raise();
        txtLogBookMsg->show();
        return;
    }
    txtLogBookMsg->hide();
    QString shown = text;
    OverlayGrid = -1;
    for (int i = 0; i < int(grdSearch.size()); ++i)
        if (grdSearch[size_t(i)] == grid) OverlayGrid = i;
    txtOverlay->setProperty("Tag", how.tag);
    QPoint place = pointer;
    const QSize box(size.width, size.height);
    if (how.wholeNote) {
        if (how.more) shown += how.more();
        const int bottom = (centralWidget()->mapTo(this, QPoint(0, 0)).y() + centralWidget()->height()) * kTwipsSearchLists;
        place = OverlayPlace(pointer, box, gridRect.right(), bottom);
    } else if (how.besideCell) {
        // Beside the cell, a little above it.
        const QRect cell = grid->cellRect(r, c);
        place = QPoint(gridRect.left() + cell.left() + 120, gridRect.top() + cell.top() - 30);
    }
    txtOverlay->setPlainText(shown);
    txtOverlay->setGeometry(toPixels(place, box));
    txtOverlay->raise();
    txtOverlay->moveCursor(QTextCursor::Start);
    txtOverlay->show();
    txtOverlay->setVerticalScrollBarPolicy(TextFitInView(shown, box.width(), font()) ? Qt::ScrollBarAlwaysOff
                                                                                        : Qt::ScrollBarAlwaysOn);
}

void frmSearch::hideCellText() {
    if (txtOverlay->isVisible()) txtOverlay->hide();
    if (txtLogBookMsg->isVisible()) txtLogBookMsg->hide();
}

void frmSearch::showMessageText(const QString& text) {
    txtLogBookMsg->setText(text);
    txtLogBookMsg->raise();
    txtLogBookMsg->show();
}

void frmSearch::showPopupMenu(QMenu* menu, QAction* defaultItem) {
    if (popupMenu) {
        popupMenu(menu, defaultItem);
    } else {
        menu->setDefaultAction(defaultItem);
        menu->exec(QCursor::pos());
    }
}

void frmSearch::grdSearch_MouseMove(int) { hideCellText(); }

void frmSearch::grdSearch_DblClick(int index) {
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page || grid->rows() < 2) return;
    // The row read is the clicked grid's: the Messages tab holds two grids under one list.
    const int row = grid->row();
    grid->setCol(0);
    grid->setRowSel(row);
    grid->setColSel(grid->cols() - 1);
    // A searched list shows the row opened.
    if (*which == MainGrid::Contacts || *which == MainGrid::Events || *which == MainGrid::Logbook) grid->setHighLight(true);
    page->listDoubleClicked(*which, row);
    stampActivitySearchLists();
}

void frmSearch::OpenLogbookEntry(int gridIndex, int row) {
    App().Handover.CurrentContactID = 0;
    LogbookOpenRequest request;
    request.archive = tabPageLogbook->cmdWhich->text() != QLatin1String("Current");
    FlexGrid* grid = grdSearch[size_t(gridIndex)];
    if (row >= grid->fixedRows() && row < grid->rows()) {
        const int idColumn = gridIndex == 2 ? 10 : 9;
        request.logId = grid->textMatrix(row, idColumn).toInt();
        if (gridIndex == 2) request.profileType = profileMarkOf(grid->textMatrix(row, 0));
        // The window steps through the whole list, not only the rows read so far.
        grid->fetchAllRows();
        request.stepIds.reserve(grid->rows() - grid->fixedRows());
        for (int r = grid->fixedRows(); r < grid->rows(); ++r) request.stepIds.append(grid->textMatrix(r, idColumn).toInt());
        request.stepIndex = row - grid->fixedRows();
    }
    lblLogBookID->setText(QString::number(request.logId));
    OpenModal(win::frmLogbook, this, request);
}

void frmSearch::grdSearch_MouseUp(int index, Qt::MouseButton button) {
    if (isGuestViewerSearchLists() || button != Qt::RightButton) return;
    // The clicked grid, which on the Messages tab is not always the current list's.
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page) return;
    const int r = grid->mouseRow();
    if (grid->rows() > grid->fixedRows() && r >= grid->fixedRows()) {
        grid->setRow(r);
        grid->setCol(0);
        grid->setRowSel(r);
        grid->setColSel(grid->cols() - 1);
    }
    if (r <= 0 || grid->rows() <= grid->fixedRows()) return;
    const auto [menu, defaultItem] = page->listMenu(*which, r);
    if (!menu) return;
    showPopupMenu(menu, defaultItem);
    SkipNextGridClick = true;
}

void frmSearch::txtOverlay_DblClick() {
    // The overlay acts on the grid it was shown over, while that grid's list is on show.
    const MainList list = CurrentMainList();
    const int grid = OverlayGrid;
    if (list == MainList::Profiles && grid == kProfilesOverlay) {
        tabPageProfiles->grdProfiler_DblClick(grdProfiler->row());
        return;
    }
    const std::optional<MainGrid> which = MainGridOfNumber(grid);
    MainTab* page = pageOfGrid(grid);
    if (!which || !page || page != tab(list)) return;
    if (!page->cellTextDoubleClicked(*which, txtOverlay->property("Tag").toString())) grdSearch_DblClick(grid);
}

// ---- Add buttons and select combos -------------------------------------------------------------------

void frmSearch::cmdAdd_Click(int index) {
    const UserState& user = App().User;
    stampActivitySearchLists();
    auto say = [](const QString& text) { Ui().msgBox(text); };
    if (index == 0) {
        if (!Launcher::has(win::frmContactForm)) return;
        if (user.IsRestricted) return say("As a Restricted User you are not authorized\rto maintain contact information.");
        const Right maintain = right::contacts::AddMaintainContacts;
        if (!user.IsAuthorized && !CheckSecurity(maintain, App().User)) return say(RightRefusal(maintain));
        if (isGuestViewerSearchLists()) return say("As a Guest Viewer you are not\rauthorized to maintain contact\rinformation.");
        if (!user.IsAuthorized && App().Options.SecureContactsFlag)
            return say("Authorization control has been selected and\ryou are not authorized to maintain contact\rinformation.");
        ClearCurrentList();
        // "Add a Contact" always starts a new contact, whatever row the list held.
        OpenModal(win::frmContactForm, this, {0, MainListContactNavigator()});
        stampActivitySearchLists();
        return;
    }
    if (index != 2 || !Launcher::has(win::frmLogbook)) return;
    if (!user.IsAuthorized && !user.IsRestricted && !CheckSecurity(right::logbook::AddMaintainLogbookEntry, App().User))
        return say(RightRefusal(right::logbook::AddMaintainLogbookEntry));
    if (isGuestViewerSearchLists()) return say("As a Guest Viewer you are not\rauthorized to add\rinformation to the logbook.");
    ClearCurrentList();
    tabPageLogbook->cmdWhich->setText(QStringLiteral("Current"));
    App().Handover.LogbookArchive = false;
    tabPageLogbook->cboCategory->setCurrentIndex(-1);
    lblLogBookID->setText(QStringLiteral("0"));
    OpenLogbookEntry(2, 0);
    stampActivitySearchLists();
}

void frmSearch::cboSelect_Click(int index) {
    ClearCurrentList();
    if (auto* button = findChild<QPushButton*>(QStringLiteral("pbSearch(%1)").arg(index))) setDefaultButton(button);
}

void frmSearch::cboSelect_GotFocus(int index) {
    if (auto* box = findChild<QComboBox*>(QStringLiteral("cboSelect(%1)").arg(index)))
        if (box->lineEdit()) box->lineEdit()->selectAll();
}

void frmSearch::pbThrough_Click(int index) {
    if (index == 1) {
        tabPageLogbook->datepickLogTo->setDate(tabPageLogbook->datepickLogFrom->date());
        tabPageLogbook->pbSearch2->setFocus();
    }
}

} // namespace brv
