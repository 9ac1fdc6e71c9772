// The main window's searchable lists: the search of a list, the logbook tab's selection, the
// "Select by" options, what a click, double-click, pointer move or right click does on the
// five list grids, the box that shows a cell's whole text, and the add buttons.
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
#include "mainwindow/EventsPageUi.h"
#include "mainwindow/LogbookPageUi.h"
#include "mainwindow/LogbookSelection.h"
#include "mainwindow/ProfilesPageUi.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmContactForm.h"
#include "requests/frmEvent.h"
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
    // The message page's search belongs to its page.
    if (index >= 0 && index <= 2) SearchList(index);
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
    if (listIndex == 1) {
        tabPageEvents->search();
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
        const int list = App().Handover.CurrentListIndex;
        if (list == 2) tabPageLogbook->optAccess_Click(index);
        else if (list == 1) tabPageEvents->selectByChanged(index);
        else if (list == 0) tabPageContacts->selectByChanged(index);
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
    FlexGrid* grid = grdSearch[size_t(index)];
    if (grid->rows() <= grid->fixedRows()) return;
    const int r = grid->mouseRow(), c = grid->mouseCol();
    if (c < 0) return;
    if (r == 0) {
        const bool sorts = index == 0 || (index == 2 && (c <= 7 || (c == 8 && tabPageLogbook->chkElement->isChecked())));
        if (!sorts) return;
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

    const QString text = grid->textMatrix(r, c);
    const bool messageText = index == 4 && c == 3;
    OverlayInput in;
    in.textWidth = QFontMetrics(font()).horizontalAdvance(text) * kTwipsSearchLists;
    in.columnWidth = grid->colWidth(c);
    in.wholeNote = index == 2 && c == 8;
    in.alwaysShown = messageText;
    const OverlaySize size = OverlaySizeOf(in);
    if (size.shown) {
        const QPoint pointer = pointerPosition ? pointerPosition() : mapFromGlobal(QCursor::pos()) * kTwipsSearchLists;
        const QRect gridRect(grid->mapTo(this, QPoint(0, 0)) * kTwipsSearchLists, grid->size() * kTwipsSearchLists);
        if (messageText) {
            txtOverlay->hide();
            txtLogBookMsg->setText(text);
            const QSize box(size.width, 1400);
            txtLogBookMsg->setGeometry(toPixels(OverlayPlace(pointer, box, gridRect.right(), std::nullopt), box));
            txtLogBookMsg->raise();
            txtLogBookMsg->show();
        } else {
            txtLogBookMsg->hide();
            QString shown = text;
            OverlayGrid = index;
            txtOverlay->setProperty("Tag", index == 2 ? grid->textMatrix(r, 10) : QString());
            QPoint place = pointer;
            const QSize box(size.width, size.height);
            if (index == 4) {
                const QRect cell = grid->cellRect(r, c);
                place = QPoint(gridRect.left() + cell.left() + 120, gridRect.top() + cell.top() - 30);
            } else if (in.wholeNote) {
                LogbookPage* page = tabPageLogbook;
                if (!(page->chkElement->isChecked() && page->cboCategory->currentIndex() >= 0))
                    shown += GetTheLogText(grid->textMatrix(r, 10).toInt(), page->cmdWhich->text());
                const int bottom = (centralWidget()->mapTo(this, QPoint(0, 0)).y() + centralWidget()->height()) * kTwipsSearchLists;
                place = OverlayPlace(pointer, box, gridRect.right(), bottom);
            }
            txtOverlay->setPlainText(shown);
            txtOverlay->setGeometry(toPixels(place, box));
            txtOverlay->raise();
            txtOverlay->moveCursor(QTextCursor::Start);
            txtOverlay->show();
            txtOverlay->setVerticalScrollBarPolicy(TextFitInView(shown, box.width(), font()) ? Qt::ScrollBarAlwaysOff
                                                                                                : Qt::ScrollBarAlwaysOn);
        }
    }
    stampActivitySearchLists();
}

void frmSearch::grdSearch_MouseMove(int) {
    if (txtOverlay->isVisible()) txtOverlay->hide();
    if (txtLogBookMsg->isVisible()) txtLogBookMsg->hide();
}

void frmSearch::grdSearch_DblClick(int index) {
    FlexGrid* grid = grdSearch[size_t(index)];
    if (grid->rows() < 2) return;
    // The row read is the clicked grid's: the Messages tab holds two grids under one list index.
    const int row = grid->row();
    grid->setCol(0);
    grid->setRowSel(row);
    grid->setColSel(grid->cols() - 1);
    if (index < 3) grid->setHighLight(true);
    switch (index) {
    case 0:
        lblContactID->setText(grid->textMatrix(row, 8));
        OpenModal(win::frmContactForm, this, {grid->textMatrix(row, 8).trimmed().toInt(), MainListContactNavigator()});
        break;
    case 1:
        lblEventID->setText(grid->textMatrix(row, 11));
        OpenModal(win::frmEvent, this, {grid->textMatrix(row, 11).trimmed().toInt(), MainListEventNavigator()});
        break;
    case 2:
    case 3:
        OpenLogbookEntry(index, row);
        break;
    case 4:
        txtLogBookMsg->setText(grid->textMatrix(row, 3));
        txtLogBookMsg->raise();
        txtLogBookMsg->show();
        break;
    default:
        break;
    }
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
    // The clicked grid, which on the Messages tab is not always grdSearch(CurrentListIndex).
    FlexGrid* grid = grdSearch[size_t(index)];
    const int r = grid->mouseRow();
    if (grid->rows() > grid->fixedRows() && r >= grid->fixedRows()) {
        grid->setRow(r);
        grid->setCol(0);
        grid->setRowSel(r);
        grid->setColSel(grid->cols() - 1);
    }
    if (r <= 0 || grid->rows() <= grid->fixedRows()) return;
    QMenu* menu = nullptr;
    QAction* defaultItem = nullptr;
    if (index == 2 && tabPageLogbook->ConfirmationsOffered()) {
        menu = tabPageLogbook->mnuContext;
        defaultItem = tabPageLogbook->mnuContextPrintConfirmation;
    } else if (index == 0 && Launcher::has(win::frmContactForm) && Launcher::has(win::frmLogbook)) {
        tabPageContacts->mnuDialerWebSite->setVisible(tabPageContacts->rowHasWebSite(r));
        menu = tabPageContacts->mnuDialer;
        defaultItem = tabPageContacts->mnuDialerCreateLogbook;
    }
    if (!menu) return;
    if (popupMenu) {
        popupMenu(menu, defaultItem);
    } else {
        menu->setDefaultAction(defaultItem);
        menu->exec(QCursor::pos());
    }
    SkipNextGridClick = true;
}

void frmSearch::txtOverlay_DblClick() {
    const int list = App().Handover.CurrentListIndex;
    // The overlay acts on the grid it was shown over.
    const int grid = OverlayGrid;
    if (list == 2 && grid == 2) {
        App().Handover.CurrentContactID = 0;
        const qint32 id = txtOverlay->property("Tag").toString().toInt();
        FlexGrid* g = grdSearch[2];
        int row = 0;
        for (int r = g->fixedRows(); r < g->rows() && row == 0; ++r)
            if (g->textMatrix(r, 10).toInt() == id) row = r;
        if (row > 0) OpenLogbookEntry(2, row);
    } else if (list == 5 && grid == 5) {
        tabPageProfiles->grdProfiler_DblClick(grdProfiler->row());
    } else if ((list == 0 || list == 1 || list == 3) && grid >= 0 && grid <= 4) {
        grdSearch_DblClick(grid);
    }
}

// ---- Add buttons and select combos -------------------------------------------------------------------

void frmSearch::cmdAdd_Click(int index) {
    const UserState& user = App().User;
    stampActivitySearchLists();
    auto say = [](const QString& text) { Ui().msgBox(text); };
    if (index == 0 || index == 1) {
        const bool contacts = index == 0;
        const QString window = contacts ? win::frmContactForm.text() : win::frmEvent.text();
        if (!Launcher::has(window)) return;
        const char* restricted = contacts ? "As a Restricted User you are not authorized\rto maintain contact information."
                                          : "As a Restricted User you are not authorized\rto maintain event information.";
        if (user.IsRestricted) return say(restricted);
        const Right maintain = contacts ? right::contacts::AddMaintainContacts : right::events::AddMaintainEventInformation;
        if (!user.IsAuthorized && !CheckSecurity(maintain, App().User)) return say(RightRefusal(maintain));
        if (isGuestViewerSearchLists())
            return say(contacts ? "As a Guest Viewer you are not\rauthorized to maintain contact\rinformation."
                                : "As a Guest Viewer you are not\rauthorized to maintain event\rinformation.");
        if (!user.IsAuthorized && (contacts ? App().Options.SecureContactsFlag : App().Options.SecureEventsFlag))
            return say(contacts ? "Authorization control has been selected and\ryou are not authorized to maintain contact\rinformation."
                                : "Event maintenance security has been selected\rand you are not authorized to maintain event\rinformation.");
        ClearCurrentList();
        // "Add a Contact" always starts a new contact, whatever row the list held.
        if (contacts) OpenModal(win::frmContactForm, this, {0, MainListContactNavigator()});
        else OpenModal(win::frmEvent, this, {0, MainListEventNavigator()});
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
    if (index == 0) {
        tabPageEvents->datepickEventsTo->setDate(tabPageEvents->datepickEventsFrom->date());
        tabPageEvents->pbSearch1->setFocus();
    } else if (index == 1) {
        tabPageLogbook->datepickLogTo->setDate(tabPageLogbook->datepickLogFrom->date());
        tabPageLogbook->pbSearch2->setFocus();
    }
}

} // namespace brv
